/*
 * Runs the program once with default settings, lets its window settle, then checks the window's
 * size, its centring on the primary screen and exit code 0 after Escape.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "e2e/window_test.h"

namespace {

using WindowE2E = WindowE2ETest;

TEST_F(WindowE2E, OpensCentredAt640x480AndEscapeEndsTheProgramWithZero) {
  ASSERT_TRUE(session_.Start());
  ASSERT_TRUE(WaitForWindow()) << session_.Output().toStdString();
  // The window manager frames and places the window a moment after it is mapped.
  EXPECT_TRUE(WaitForCentredAt(QSize(640, 480)));
  const QRect g = session_.Geometry();
  EXPECT_EQ(g.size(), QSize(640, 480));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = session_.FrameGeometry();
  // The frame is what gets centred: a title bar taller than the bottom border leaves the client
  // area's centre lower.
  EXPECT_NEAR(frame.center().x(), screen.center().x(), 2);
  EXPECT_NEAR(frame.center().y(), screen.center().y(), 2);
  session_.Key("Escape");
  int exitCode = -1;
  ASSERT_TRUE(session_.WaitForExit(10000, &exitCode)) << "the program did not end on Escape";
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
