#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "e2e/x11_session.h"

namespace {

TEST(WindowE2E, OpensCentredAt640x480AndEscapeEndsTheProgramWithZero) {
  X11Session session;
  ASSERT_TRUE(session.Start());
  ASSERT_FALSE(session.WaitForWindow().isEmpty()) << session.Output().toStdString();
  const QRect g = session.Geometry();
  EXPECT_EQ(g.size(), QSize(640, 480));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = session.FrameGeometry();
  EXPECT_NEAR(frame.center().x(), screen.center().x(), 2);
  EXPECT_NEAR(frame.center().y(), screen.center().y(), 2);
  session.Key("Escape");
  int exitCode = -1;
  ASSERT_TRUE(session.WaitForExit(10000, &exitCode)) << "the program did not end on Escape";
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
