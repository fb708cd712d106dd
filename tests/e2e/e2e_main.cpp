#include <gtest/gtest.h>

#include <QGuiApplication>

// Runs inside the same X server as the program under test (see tests/CMakeLists.txt).
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
