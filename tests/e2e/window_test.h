#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <algorithm>

#include "e2e/x11_session.h"

// Icon centres as fractions of the view.
inline constexpr QPointF kSwitchIcon{0.3, 0.4};
inline constexpr QPointF kCameraIcon{0.5, 0.4};
inline constexpr QPointF kSettingsIcon{0.7, 0.4};
inline constexpr QPointF kEyeIcon{0.4, 0.6};
inline constexpr QPointF kAboutIcon{0.6, 0.6};

// A test that drives the program's window: where things are in it, presses and screenshots.
class WindowE2ETest : public ::testing::Test {
 protected:
  // The program goes before the fixtures' own files and folders that it may still be using.
  void TearDown() override {
    if (session_.Running()) session_.WaitForExit(0, nullptr);
  }
  QRect Window() { return session_.Geometry(); }
  // A point of the window given as fractions of its size, in screen coordinates.
  QPoint At(QPointF fraction) {
    const QRect g = Window();
    return g.topLeft() + QPoint(int(g.width() * fraction.x()), int(g.height() * fraction.y()));
  }
  // Icon presses less than half a second apart are ignored: leave room.
  void ClickIcon(QPointF icon) {
    const QPoint p = At(icon);
    session_.Click(p.x(), p.y());
    X11Session::Pause(650);
  }
  // A tap on the picture, away from the icons.
  void TapPicture() {
    const QPoint p = At({0.08, 0.92});
    session_.Click(p.x(), p.y());
    X11Session::Pause(300);
  }
  // Rectangle of an icon in window coordinates, with a margin.
  QRect IconRect(QPointF icon) {
    const QRect g = Window();
    const int side = int(std::max(g.width(), g.height()) * 0.08 * 1.4);
    const QPoint c(int(g.width() * icon.x()), int(g.height() * icon.y()));
    return QRect(c - QPoint(side / 2, side / 2), QSize(side, side));
  }
  QImage Shot() { return session_.WindowShot(); }
  void ExpectCleanExit(int timeoutMs = 10000) {
    int code = -1;
    ASSERT_TRUE(session_.WaitForExit(timeoutMs, &code)) << "the program did not end";
    EXPECT_EQ(code, 0);
  }

  X11Session session_;
};
