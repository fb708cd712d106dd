#include <gtest/gtest.h>

#include <QApplication>

// Runs inside the same X server as the program under test (see tests/CMakeLists.txt).
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "xcb");
  // Widgets too: the translation tests lay out text as the program does.
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
