// The program as a user runs it, on virtual cameras that GStreamer lists like webcams.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include "e2e/picture.h"
#include "e2e/window_test.h"
#include "e2e/x11_session.h"

namespace {

using namespace picture;

const QRect kAll(0, 0, 640, 480);
const QRect kTopBar(0, 5, 640, 45);
const QRect kMarkerBand(0, 0, 640, 200);

class CameraE2E : public WindowE2ETest {
 protected:
  // `sizes`: the cameras' sizes instead of the usual list, as "WxH,WxH".
  void Launch(int cameras, const QString& sizes = {}) {
    // The plugin path and registry of the virtual cameras come with the test's environment.
    QProcessEnvironment env;
    env.insert("QUENVALE_VCAM_COUNT", QString::number(cameras));
    if (!sizes.isEmpty()) env.insert("QUENVALE_VCAM_SIZES", sizes);
    env.insert("QUENVALE_VCAM_STATS", StatsPath());
    ASSERT_TRUE(session_.Start(env));
    ASSERT_TRUE(WaitForWindow()) << session_.Output().toStdString();
  }
  // The camera picture's yellow marker in the top band, or x = -1.
  static QPoint Marker(const QImage& shot) { return Centroid(shot, kMarkerBand, Yellow); }
  // Snake view of the moving square: black but for what moves.
  bool MotionShown(const QImage& shot) {
    const QRect skip = IconRect(kCameraIcon);
    return Fraction(shot, kAll, Dark, skip) > 0.85 && Fraction(shot, kAll, Bright, skip) > 0.003;
  }
  void StartInHumanView() {
    ASSERT_TRUE(ClickIcon(kCameraIcon)) << "camera_on";
    ASSERT_TRUE(TapPicture()) << "the icon row";
    ASSERT_TRUE(ClickIcon(kEyeIcon, PictureLive)) << "the human view";
  }
};

TEST_F(CameraE2E, StartsCentredWithOnlyTheCameraIconAndTheCameraOff) {
  Launch(1);
  EXPECT_TRUE(WaitForCentredAt(QSize(640, 480)));
  const QRect g = Window();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(g.size(), QSize(640, 480));
  const QRect frame = session_.FrameGeometry();
  EXPECT_NEAR(frame.center().x(), screen.center().x(), 2);
  EXPECT_NEAR(frame.center().y(), screen.center().y(), 2);
  // Drawn once the window stands still.
  EXPECT_TRUE(
      WaitForSteadyShot(kAll, [this](const QImage& s) { return IconShown(s, kCameraIcon); }));
  const QImage shot = shot_;
  EXPECT_TRUE(IconShown(shot, kCameraIcon));
  for (QPointF icon : {kSwitchIcon, kSettingsIcon, kEyeIcon, kAboutIcon})
    EXPECT_FALSE(IconShown(shot, icon)) << icon.x() << "," << icon.y();
  EXPECT_GT(Fraction(shot, kAll, Dark, IconRect(kCameraIcon)), 0.99)
      << "nothing but the icon is drawn while the camera is off";
  session_.Key("Escape");
  ExpectCleanExit();
}

TEST_F(CameraE2E, SnakeViewShowsOnlyMotionAndHumanViewThePicture) {
  Launch(2);
  ClickIcon(kCameraIcon, [this](const QImage& s) { return MotionShown(s); });
  QImage shot = shot_;
  const QRect skip = IconRect(kCameraIcon);
  EXPECT_GT(Fraction(shot, kAll, Dark, skip), 0.85) << "the still background is black";
  EXPECT_GT(Fraction(shot, kAll, Bright, skip), 0.003) << "the moving square lights up";
  shot.save("e2e-snake-view.png");

  ASSERT_TRUE(TapPicture());
  ClickIcon(kEyeIcon, [](const QImage& s) { return PictureLive(s) && Marker(s).x() >= 0; });
  shot = shot_;
  EXPECT_LT(Fraction(shot, kAll, Dark), 0.6) << "human view shows the camera picture";
  // The marker sits top left in the camera's frame: the front camera is mirrored.
  const QPoint front = Marker(shot);
  EXPECT_GT(front.x(), 320) << "front camera mirrored";
  shot.save("e2e-human-front.png");

  ClickIcon(kSwitchIcon, [](const QImage& s) {
    const int x = Marker(s).x();
    return x >= 0 && x < 320;
  });
  shot = shot_;
  const QPoint back = Marker(shot);
  ASSERT_GE(back.x(), 0) << "marker not found";
  EXPECT_LT(back.x(), 320) << "back camera not mirrored";
  shot.save("e2e-human-back.png");

  session_.Key("Escape");
  ExpectCleanExit();
}

TEST_F(CameraE2E, IconsFadeAfterAboutFourSecondsAndComeBackOnATap) {
  Launch(1);
  QElapsedTimer sinceTap;
  sinceTap.start();
  EXPECT_TRUE(TapPicture());
  EXPECT_TRUE(IconShown(shot_, kSettingsIcon));
  // The row is held for 200 ticks of 20 ms, then fades in 10: never gone before 3.5 s, however
  // late the ticks come.
  qint64 lastShownMs = 0;
  const bool gone = X11Session::WaitUntil(
      [&] {
        const qint64 at = sinceTap.elapsed();  // the shot shows the screen then or later
        shot_ = Shot();
        const bool shown = IconShown(shot_, kSettingsIcon);
        if (shown) lastShownMs = at;
        return !shown && Fraction(shot_, IconRect(kSettingsIcon), Dark) > 0.99 &&
               Fraction(shot_, IconRect(kCameraIcon), Dark) > 0.99;
      },
      kWaitMs);
  EXPECT_TRUE(gone) << "the row never went";
  EXPECT_GE(lastShownMs, 3500) << "still held after 3.5 s";
  EXPECT_FALSE(IconShown(shot_, kSettingsIcon));
  EXPECT_FALSE(IconShown(shot_, kCameraIcon));
  EXPECT_TRUE(TapPicture());
  EXPECT_TRUE(IconShown(shot_, kSettingsIcon));
  EXPECT_TRUE(IconShown(shot_, kAboutIcon));
  session_.Key("Escape");
  ExpectCleanExit();
}

TEST_F(CameraE2E, SettingsPanelChangesTheFrameSizeAndCancelRestoresIt) {
  Launch(1);
  // Human view: the letterbox bars are plain to see.
  ASSERT_NO_FATAL_FAILURE(StartInHumanView());
  EXPECT_LT(Fraction(shot_, kTopBar, Black), 0.2) << "640 x 480 fills the window";

  ASSERT_TRUE(TapPicture());
  ASSERT_TRUE(ClickIcon(kSettingsIcon, [this](const QImage& s) { return PanelShown(s); }));
  const QRect g = Window();
  const QImage labelInUse = shot_.copy(LabelStrip());
  // The right end of the track bar is the largest resolution, 1920 x 1080.
  session_.Click(g.left() + g.width() / 2 + 135, g.top() + g.height() / 2);
  EXPECT_TRUE(WaitForShot([&](const QImage& s) { return s.copy(LabelStrip()) != labelInUse; }))
      << "the label follows the thumb";
  const QPoint ok = g.topLeft() + QPoint(g.width() / 2, g.height() / 2 + 10 + 10 + 17);
  session_.Click(ok.x(), ok.y());
  const QRect middle(0, 100, 640, 280);
  WaitForShot([&](const QImage& s) {
    return Fraction(s, kTopBar, Black) > 0.95 && Fraction(s, middle, Dark) < 0.6;
  });
  QImage shot = shot_;
  EXPECT_GT(Fraction(shot, kTopBar, Black), 0.95) << "16:9 frames leave bars at the top";
  EXPECT_LT(Fraction(shot, middle, Dark), 0.6);
  shot.save("e2e-letterbox.png");

  // Pick the smallest resolution, then cancel with a tap: the 16:9 picture stays.
  ASSERT_TRUE(TapPicture());
  ASSERT_TRUE(ClickIcon(kSettingsIcon, [this](const QImage& s) { return PanelShown(s); }));
  const QImage labelLargest = shot_.copy(LabelStrip());
  session_.Click(g.left() + g.width() / 2 - 135, g.top() + g.height() / 2);
  EXPECT_TRUE(WaitForShot([&](const QImage& s) { return s.copy(LabelStrip()) != labelLargest; }));
  ASSERT_TRUE(TapPicture([this](const QImage& s) { return !PanelShown(s); })) << "cancelled";
  // A second's frames at 1920 x 1080 after the cancel: a restart at 320 x 240 would have begun.
  EXPECT_TRUE(WaitForStreamedFrames(30, 1920, 1080)) << Stats().toStdString();
  EXPECT_GT(Fraction(Shot(), kTopBar, Black), 0.95) << "cancel keeps 1920 x 1080";
  session_.Key("Escape");
  ExpectCleanExit();
}

TEST_F(CameraE2E, WithoutVgaThePanelShowsTheSettingInForce) {
  // A 16:9 webcam: no 640 x 480 to fall back on, and no remembered choice.
  Launch(1, "1280x720,1920x1080");
  ASSERT_TRUE(
      WaitForSteadyShot(kAll, [this](const QImage& s) { return IconShown(s, kCameraIcon); }));
  session_.Key("space");
  // With nothing to prefer, the camera keeps the setting it opened with.
  ASSERT_TRUE(WaitForStreamedFrames(5, 1280, 720)) << Stats().toStdString();
  session_.Key("r");
  ASSERT_TRUE(WaitForSteadyShot(LabelStrip(), [this](const QImage& s) { return PanelShown(s); }));
  shot_.save("e2e-resolution-panel-without-vga.png");
  const QImage opened = shot_.copy(LabelStrip());
  // The thumb to the right end (1920 x 1080) and back to the left (1280 x 720, the setting in
  // force): the label comes back to what it showed when the panel opened.
  const QRect g = Window();
  session_.Click(g.left() + g.width() / 2 + 135, g.top() + g.height() / 2);
  ASSERT_TRUE(WaitForShot([&](const QImage& s) { return s.copy(LabelStrip()) != opened; }));
  session_.Click(g.left() + g.width() / 2 - 135, g.top() + g.height() / 2);
  EXPECT_TRUE(WaitForShot([&](const QImage& s) { return s.copy(LabelStrip()) == opened; }))
      << "the panel opened on a text that is no entry of the camera's";
  session_.Key("Escape");
  ExpectCleanExit();
}

TEST_F(CameraE2E, EnterGoesFullScreenKeepingTheAspectRatioAndBack) {
  Launch(1);
  ASSERT_NO_FATAL_FAILURE(StartInHumanView());
  session_.Key("Return");
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  X11Session::WaitUntil([&] { return Window().size() == screen.size(); }, kWaitMs);
  EXPECT_EQ(Window().size(), screen.size());
  // 640 x 480 in 1920 x 1080: the picture spans x 240 to 1680.
  const QRect leftBar(10, 100, 200, 800), rightBar(1710, 100, 200, 800);
  const QRect picture(260, 100, 1400, 800);
  WaitForShot([&](const QImage& s) {
    return Fraction(s, leftBar, Black) > 0.95 && Fraction(s, rightBar, Black) > 0.95 &&
           Fraction(s, picture, Dark) < 0.6;
  });
  const QImage shot = shot_;
  shot.save("e2e-full-screen.png");
  EXPECT_GT(Fraction(shot, leftBar, Black), 0.95) << "left bar";
  EXPECT_GT(Fraction(shot, rightBar, Black), 0.95) << "right bar";
  EXPECT_LT(Fraction(shot, picture, Dark), 0.6) << "the picture";
  session_.Key("Return");
  EXPECT_TRUE(WaitForCentredAt(QSize(640, 480)));
  EXPECT_EQ(Window().size(), QSize(640, 480));
  EXPECT_NEAR(session_.FrameGeometry().center().x(), screen.center().x(), 2);
  EXPECT_NEAR(session_.FrameGeometry().center().y(), screen.center().y(), 2);
  session_.Key("Escape");
  ExpectCleanExit();
}

TEST_F(CameraE2E, EscapeWhileTheCameraRunsClosesAfterAbout400Ms) {
  Launch(1);
  ASSERT_TRUE(ClickIcon(kCameraIcon));
  ASSERT_TRUE(X11Session::WaitUntil([&] { return Stat("frames") >= 15; }, kWaitMs))
      << "the camera runs";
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
    ASSERT_TRUE(ClickIcon(kCameraIcon));
    ASSERT_TRUE(TapPicture());
    ASSERT_TRUE(ClickIcon(kSwitchIcon));
    ASSERT_TRUE(TapPicture());
    ASSERT_TRUE(ClickIcon(kSettingsIcon, [this](const QImage& s) { return PanelShown(s); }));
    const QRect g = Window();
    session_.Click(g.left() + g.width() / 2 + (cycle % 2 ? 135 : -135), g.top() + g.height() / 2);
    const QPoint ok = g.topLeft() + QPoint(g.width() / 2, g.height() / 2 + 37);
    session_.Click(ok.x(), ok.y());
    ASSERT_TRUE(WaitForShot([this](const QImage& s) { return !PanelShown(s); })) << "OK";
    session_.Key("Escape");
    ExpectCleanExit();
    if (HasFatalFailure()) return;
  }
}

TEST_F(CameraE2E, WithoutCamerasTheIconDoesNothing) {
  Launch(0);
  ASSERT_TRUE(
      WaitForSteadyShot(kAll, [this](const QImage& s) { return IconShown(s, kCameraIcon); }));
  const QImage before = shot_;
  // The click is taken once the callout says that there is no camera.
  const QRect aboveIcon(0, 0, 640, IconRect(kCameraIcon).top() + 8);
  EXPECT_TRUE(ClickIcon(kCameraIcon, [&](const QImage& s) { return CalloutIn(s, aboveIcon); }))
      << "no callout";
  // The press snaps the icon to whole pixels, so allow anti-aliasing to differ; the bar of
  // "camera_off" against "camera_on" would change far more.
  EXPECT_TRUE(SameIcon(shot_, before, kCameraIcon)) << "the camera icon keeps its picture";
  ASSERT_TRUE(TapPicture());
  EXPECT_TRUE(ClickIcon(kSettingsIcon, [this](const QImage& s) { return PanelShown(s); }))
      << "the panel shows its message";
  session_.Key("Escape");
  ExpectCleanExit();
}

}  // namespace
