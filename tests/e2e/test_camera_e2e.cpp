// The program as a user runs it, on virtual cameras that Qt lists like webcams.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include "e2e/picture.h"
#include "e2e/window_test.h"
#include "e2e/x11_session.h"

namespace {

using namespace picture;

class CameraE2E : public WindowE2ETest {
 protected:
  void Launch(int cameras) {
    // The plugin path and registry of the virtual cameras come with the test's environment.
    QProcessEnvironment env;
    env.insert("QUENVALE_VCAM_COUNT", QString::number(cameras));
    ASSERT_TRUE(session_.Start(env));
    ASSERT_FALSE(session_.WaitForWindow().isEmpty()) << session_.Output().toStdString();
    X11Session::Pause(600);  // the press guard after start
  }
  bool IconShown(const QImage& shot, QPointF icon) {
    // The icons' cream disc.
    const auto cream = [](QRgb p) { return qRed(p) > 235 && qGreen(p) > 225 && qBlue(p) > 200; };
    return Fraction(shot, IconRect(icon).adjusted(8, 8, -8, -8), cream) > 0.2;
  }
};

TEST_F(CameraE2E, StartsCentredWithOnlyTheCameraIconAndTheCameraOff) {
  Launch(1);
  const QRect g = Window();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(g.size(), QSize(640, 480));
  const QRect frame = session_.FrameGeometry();
  EXPECT_NEAR(frame.center().x(), screen.center().x(), 2);
  EXPECT_NEAR(frame.center().y(), screen.center().y(), 2);
  const QImage shot = Shot();
  EXPECT_TRUE(IconShown(shot, kCameraIcon));
  for (QPointF icon : {kSwitchIcon, kSettingsIcon, kEyeIcon, kAboutIcon})
    EXPECT_FALSE(IconShown(shot, icon)) << icon.x() << "," << icon.y();
  X11Session::Pause(1000);
  EXPECT_GT(Fraction(Shot(), QRect(0, 0, 640, 480), Dark, IconRect(kCameraIcon)), 0.99)
      << "nothing but the icon is drawn while the camera is off";
  session_.Key("Escape");
  ExpectCleanExit();
}

TEST_F(CameraE2E, SnakeViewShowsOnlyMotionAndHumanViewThePicture) {
  Launch(2);
  ClickIcon(kCameraIcon);
  X11Session::Pause(1500);
  QImage shot = Shot();
  const QRect all(0, 0, 640, 480);
  const QRect skip = IconRect(kCameraIcon);
  EXPECT_GT(Fraction(shot, all, Dark, skip), 0.85) << "the still background is black";
  EXPECT_GT(Fraction(shot, all, Bright, skip), 0.003) << "the moving square lights up";
  shot.save("e2e-snake-view.png");

  TapPicture();
  ClickIcon(kEyeIcon);
  X11Session::Pause(1000);
  shot = Shot();
  EXPECT_LT(Fraction(shot, all, Dark), 0.6) << "human view shows the camera picture";
  // The marker sits top left in the camera's frame: the front camera is mirrored.
  const QPoint front = Centroid(shot, QRect(0, 0, 640, 200), Yellow);
  EXPECT_GT(front.x(), 320) << "front camera mirrored";
  shot.save("e2e-human-front.png");

  ClickIcon(kSwitchIcon);
  X11Session::Pause(1500);
  shot = Shot();
  const QPoint back = Centroid(shot, QRect(0, 0, 640, 200), Yellow);
  ASSERT_GE(back.x(), 0) << "marker not found";
  EXPECT_LT(back.x(), 320) << "back camera not mirrored";
  shot.save("e2e-human-back.png");

  session_.Key("Escape");
  ExpectCleanExit();
}

TEST_F(CameraE2E, IconsFadeAfterAboutFourSecondsAndComeBackOnATap) {
  Launch(1);
  TapPicture();
  EXPECT_TRUE(IconShown(Shot(), kSettingsIcon));
  X11Session::Pause(3200);
  EXPECT_TRUE(IconShown(Shot(), kSettingsIcon)) << "still held after 3.5 s";
  X11Session::Pause(1800);
  EXPECT_FALSE(IconShown(Shot(), kSettingsIcon)) << "hidden after 5 s";
  EXPECT_FALSE(IconShown(Shot(), kCameraIcon));
  TapPicture();
  EXPECT_TRUE(IconShown(Shot(), kSettingsIcon));
  EXPECT_TRUE(IconShown(Shot(), kAboutIcon));
  session_.Key("Escape");
  ExpectCleanExit();
}

TEST_F(CameraE2E, SettingsPanelChangesTheFrameSizeAndCancelRestoresIt) {
  Launch(1);
  ClickIcon(kCameraIcon);
  TapPicture();
  ClickIcon(kEyeIcon);  // human view: the letterbox bars are plain to see
  X11Session::Pause(800);
  const QRect topBar(0, 5, 640, 45);
  EXPECT_LT(Fraction(Shot(), topBar, Black), 0.2) << "640 x 480 fills the window";

  TapPicture();
  ClickIcon(kSettingsIcon);
  const QRect g = Window();
  const QRect strip(g.width() / 2 - 140, g.height() / 2 - 40, 280, 20);
  const QImage labelInUse = Shot().copy(strip);
  // The right end of the track bar is the largest resolution, 1920 x 1080.
  session_.Click(g.left() + g.width() / 2 + 135, g.top() + g.height() / 2);
  X11Session::Pause(300);
  EXPECT_NE(Shot().copy(strip), labelInUse) << "the label follows the thumb";
  const QPoint ok = g.topLeft() + QPoint(g.width() / 2, g.height() / 2 + 10 + 10 + 17);
  session_.Click(ok.x(), ok.y());
  X11Session::Pause(1500);
  QImage shot = Shot();
  EXPECT_GT(Fraction(shot, topBar, Black), 0.95) << "16:9 frames leave bars at the top";
  EXPECT_LT(Fraction(shot, QRect(0, 100, 640, 280), Dark), 0.6);
  shot.save("e2e-letterbox.png");

  // Pick the smallest resolution, then cancel with a tap: the 16:9 picture stays.
  TapPicture();
  ClickIcon(kSettingsIcon);
  session_.Click(g.left() + g.width() / 2 - 135, g.top() + g.height() / 2);
  X11Session::Pause(300);
  TapPicture();
  X11Session::Pause(1500);
  EXPECT_GT(Fraction(Shot(), topBar, Black), 0.95) << "cancel keeps 1920 x 1080";
  session_.Key("Escape");
  ExpectCleanExit();
}

TEST_F(CameraE2E, EnterGoesFullScreenKeepingTheAspectRatioAndBack) {
  Launch(1);
  ClickIcon(kCameraIcon);
  TapPicture();
  ClickIcon(kEyeIcon);
  session_.Key("Return");
  X11Session::Pause(1500);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(Window().size(), screen.size());
  const QImage shot = Shot();
  shot.save("e2e-full-screen.png");
  // 640 x 480 in 1920 x 1080: the picture spans x 240 to 1680.
  EXPECT_GT(Fraction(shot, QRect(10, 100, 200, 800), Black), 0.95) << "left bar";
  EXPECT_GT(Fraction(shot, QRect(1710, 100, 200, 800), Black), 0.95) << "right bar";
  EXPECT_LT(Fraction(shot, QRect(260, 100, 1400, 800), Dark), 0.6) << "the picture";
  session_.Key("Return");
  X11Session::Pause(1000);
  EXPECT_EQ(Window().size(), QSize(640, 480));
  EXPECT_NEAR(session_.FrameGeometry().center().x(), screen.center().x(), 2);
  EXPECT_NEAR(session_.FrameGeometry().center().y(), screen.center().y(), 2);
  session_.Key("Escape");
  ExpectCleanExit();
}

TEST_F(CameraE2E, EscapeWhileTheCameraRunsClosesAfterAbout400Ms) {
  Launch(1);
  ClickIcon(kCameraIcon);
  X11Session::Pause(1000);
  QElapsedTimer t;
  t.start();
  session_.Key("Escape");
  int code = -1;
  ASSERT_TRUE(session_.WaitForExit(10000, &code));
  EXPECT_EQ(code, 0);
  EXPECT_GE(t.elapsed(), 300) << "the close waits for the camera to stop";
}

TEST_F(CameraE2E, TwentyCyclesOfStartSwitchResolutionAndCloseNeverHang) {
  for (int cycle = 0; cycle < 20; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle));
    Launch(2);
    ClickIcon(kCameraIcon);
    TapPicture();
    ClickIcon(kSwitchIcon);
    TapPicture();
    ClickIcon(kSettingsIcon);
    const QRect g = Window();
    session_.Click(g.left() + g.width() / 2 + (cycle % 2 ? 135 : -135), g.top() + g.height() / 2);
    const QPoint ok = g.topLeft() + QPoint(g.width() / 2, g.height() / 2 + 37);
    session_.Click(ok.x(), ok.y());
    X11Session::Pause(300);
    session_.Key("Escape");
    ExpectCleanExit();
    if (HasFatalFailure()) return;
  }
}

TEST_F(CameraE2E, WithoutCamerasTheIconDoesNothing) {
  Launch(0);
  const QImage before = Shot();
  ClickIcon(kCameraIcon);
  X11Session::Pause(800);
  // The press snaps the icon to whole pixels, so allow anti-aliasing to differ; the bar of
  // "camera_off" against "camera_on" would change far more.
  const QImage after = Shot();
  const QRect icon = IconRect(kCameraIcon);
  long changed = 0;
  for (int y = icon.top() + 1; y < icon.bottom(); ++y)
    for (int x = icon.left() + 1; x < icon.right(); ++x) {
      int best = 255;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          best = std::min(best,
                          std::abs(Luma(after.pixel(x, y)) - Luma(before.pixel(x + dx, y + dy))));
      if (best > 60) ++changed;
    }
  EXPECT_LT(changed, icon.width() * icon.height() / 50) << "the camera icon keeps its picture";
  TapPicture();
  ClickIcon(kSettingsIcon);
  const QRect g = Window();
  const QRect strip(g.width() / 2 - 140, g.height() / 2 - 40, 280, 20);
  const auto ink = [](QRgb p) { return Luma(p) < 100; };
  EXPECT_GT(Fraction(Shot(), strip, ink), 0.01) << "the panel shows its message";
  session_.Key("Escape");
  ExpectCleanExit();
}

}  // namespace
