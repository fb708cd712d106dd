// A camera that stops delivering, as a user meets it, on virtual cameras that act it out.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "e2e/picture.h"
#include "e2e/window_test.h"
#include "e2e/x11_session.h"

namespace {

using namespace picture;

class CameraStateE2E : public WindowE2ETest {
 protected:
  // Starts the program; `control` is the virtual cameras' control file at start.
  void Launch(const QString& control, const QString& profile = {}) {
    ASSERT_TRUE(dir_.isValid());
    WriteControl(control);
    QProcessEnvironment env;
    env.insert("QUENVALE_VCAM_CONTROL", dir_.filePath("control"));
    env.insert("QUENVALE_VCAM_STATS", StatsPath());
    if (!profile.isEmpty()) env.insert("QUENVALE_VCAM_PROFILE", profile);
    ASSERT_TRUE(session_.Start(env));
    ASSERT_TRUE(WaitForWindow()) << session_.Output().toStdString();
    // The program starts with camera_off; kept once it is drawn and stands still.
    ASSERT_TRUE(WaitForSteadyShot(QRect(QPoint(0, 0), Window().size()),
                                  [this](const QImage& s) { return IconShown(s, kCameraIcon); }));
    offShot_ = shot_;
  }
  void WriteControl(const QString& text) {
    QFile f(dir_.filePath("control"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
  }
  // The camera icon looks as it did at start ("camera_off"); "camera_on" differs along its bar.
  bool CameraIconIsOff(const QImage& shot) { return SameIcon(shot, offShot_, kCameraIcon); }
  // The callout above the camera icon, with readable light text on its dark ground.
  bool CalloutShown(const QImage& shot) {
    const QRect above(0, 0, shot.width(), IconRect(kCameraIcon).top() + 8);
    return CalloutIn(shot, above);
  }
  // Nothing of the picture is left: black beside the callout and the icon.
  bool PictureCleared(const QImage& shot) {
    const QRect below(0, IconRect(kCameraIcon).bottom(), shot.width(),
                      shot.height() - IconRect(kCameraIcon).bottom());
    return Fraction(shot, below, Dark) > 0.95;  // the eye and about icons may show there
  }
  bool FaultShown(const QImage& shot) { return CalloutShown(shot) && CameraIconIsOff(shot); }
  // Clicks the camera icon until `started` holds: a camera plugged in is heard of within
  // moments, and until then a click finds none.
  bool ClickCameraUntil(const ShotTest& started) {
    bool done = false;
    for (int i = 0; i < 5 && !done; ++i) done = ClickIcon(kCameraIcon, started, 3000);
    return done;
  }
  void StartInHumanView() {
    ASSERT_TRUE(ClickCameraUntil([this](const QImage& s) { return !CameraIconIsOff(s); }))
        << "camera_on";
    ASSERT_TRUE(TapPicture()) << "the icon row";
    const bool live = ClickIcon(kEyeIcon, PictureLive);
    if (!live) shot_.save("e2e-state-not-started.png");
    ASSERT_TRUE(live) << "the camera picture appears";
  }
  void EscapeEndsCleanly() {
    session_.Key("Escape");
    ExpectCleanExit();
  }

  QTemporaryDir dir_;
  QImage offShot_;
};

// A camera that fails as a person meets it: the icon goes to camera_off, the callout says why
// (its words are checked by the window's own tests) and the picture is cleared, within a bound.
// Once the cause is gone, clicks on the camera icon bring the picture back; an unplugged camera
// plugged in again brings it back by itself.
struct Failure {
  const char* name;
  const char* control;   // what the virtual camera acts out
  bool whileRunning;     // fails after the picture is live, or refuses the start
  int withinMs;          // from the click or the failure to camera_off and the callout
  bool resumes = false;  // comes back with no click once the cause is gone
};

void PrintTo(const Failure& f, std::ostream* os) {
  *os << f.name;
}

class CameraFailureE2E : public CameraStateE2E, public ::testing::WithParamInterface<Failure> {};

TEST_P(CameraFailureE2E, IsShownInTimeAndClearsOnceTheCauseIsGone) {
  const Failure& f = GetParam();
  ASSERT_NO_FATAL_FAILURE(Launch(f.whileRunning ? "count=1\n" : QString::fromLatin1(f.control)));
  const ShotTest faultShown = [this](const QImage& s) { return FaultShown(s); };
  bool shown = false;
  qint64 ms = 0;
  if (f.whileRunning) {
    ASSERT_NO_FATAL_FAILURE(StartInHumanView());
    QElapsedTimer since;
    WriteControl(QString::fromLatin1(f.control));
    since.start();
    shown = WaitForShot(faultShown);
    ms = since.elapsed();
  } else {
    shown = ClickIcon(kCameraIcon, faultShown);
    ms = landedAfterMs_;
  }
  shot_.save(QStringLiteral("e2e-state-%1.png").arg(QString::fromLatin1(f.name)));
  ASSERT_TRUE(shown) << "camera_off and the callout never came";
  EXPECT_LT(ms, f.withinMs) << "camera_off and the callout after " << ms << " ms";
  EXPECT_TRUE(PictureCleared(shot_)) << "no frozen picture";

  if (!f.whileRunning) {
    // In snake view a still scene is black: the plain picture shows that the camera runs.
    ASSERT_TRUE(TapPicture());
    ASSERT_TRUE(ClickIcon(kEyeIcon));
  }
  if (f.resumes) {
    QElapsedTimer since;
    WriteControl("count=1\n");
    since.start();
    const bool live = WaitForShot(PictureLive);
    const qint64 back = since.elapsed();
    shot_.save(QStringLiteral("e2e-state-%1-back.png").arg(QString::fromLatin1(f.name)));
    EXPECT_TRUE(live) << "the picture comes back with no click";
    EXPECT_LT(back, 2000) << "the picture came back after " << back << " ms";
    EXPECT_TRUE(CalloutShown(shot_)) << "the callout says that the camera is back";
    EscapeEndsCleanly();
    return;
  }
  WriteControl("count=1\n");
  const bool live = ClickCameraUntil(PictureLive);
  EXPECT_TRUE(live) << "the picture comes back with a click";
  EXPECT_FALSE(CalloutShown(shot_));
  EscapeEndsCleanly();
}

INSTANTIATE_TEST_SUITE_P(
    Camera, CameraFailureE2E,
    ::testing::Values(
        // "The camera is in use by another program"
        Failure{"busy", "count=1\nbusy=1\n", false, 1000},
        // "Quenvale is not allowed to use the camera"
        Failure{"permission_denied", "count=1\ndenied=1\n", false, 1000},
        // "This camera's picture format is not supported"
        Failure{"unsupported_caps", "count=1\nbadcaps=1\n", false, 1000},
        // "The camera was disconnected"
        Failure{"removed", "count=0\n", true, 1000, true},
        // "The camera stopped sending pictures": a 2 s gap, one restart, 3 s more
        Failure{"silent_stall", "count=1\nstall=1\n", true, 7000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraStateE2E, ACameraPluggedInAfterStartIsUsableWithoutARestart) {
  Launch("count=0\n");
  const bool shown = ClickIcon(kCameraIcon, [this](const QImage& s) { return FaultShown(s); });
  shot_.save("e2e-state-no-camera.png");
  EXPECT_TRUE(shown) << "callout and camera_off";
  EXPECT_LT(landedAfterMs_, 2000) << "callout and camera_off after " << landedAfterMs_ << " ms";
  EXPECT_TRUE(CameraIconIsOff(shot_));
  EXPECT_TRUE(CalloutShown(shot_));
  EXPECT_TRUE(PictureCleared(shot_)) << "no frozen picture";

  WriteControl("count=1\n");
  ASSERT_NO_FATAL_FAILURE(StartInHumanView());
  EXPECT_FALSE(CalloutShown(shot_));
  EscapeEndsCleanly();
}

TEST_F(CameraStateE2E, AWebcamAt1080pStreamsMjpegAt30Fps) {
  Launch("count=1\n", "webcam");
  ASSERT_NO_FATAL_FAILURE(StartInHumanView());
  ASSERT_TRUE(TapPicture());
  ASSERT_TRUE(ClickIcon(kSettingsIcon, [this](const QImage& s) { return PanelShown(s); }));
  const QImage labelInUse = shot_.copy(LabelStrip());
  const QRect g = session_.Geometry();
  // The right end of the track bar is the largest resolution, 1920 x 1080; then OK.
  session_.Click(g.left() + g.width() / 2 + 135, g.top() + g.height() / 2);
  EXPECT_TRUE(WaitForShot([&](const QImage& s) { return s.copy(LabelStrip()) != labelInUse; }));

  session_.Click(g.left() + g.width() / 2, g.top() + g.height() / 2 + 37);
  // A second of the new mode, then two more to measure its rate by the camera's own clock.
  X11Session::WaitUntil(
      [&] { return Stats().contains("media=image/jpeg") && Stat("frames") >= 30; }, kWaitMs);
  const QString first = Stats();
  EXPECT_EQ(StatOf(first, "width"), 1920);
  EXPECT_EQ(StatOf(first, "height"), 1080);
  EXPECT_TRUE(first.contains("media=image/jpeg")) << first.toStdString();
  X11Session::WaitUntil([&] { return Stat("frames") >= StatOf(first, "frames") + 60; }, kWaitMs);
  const QString second = Stats();
  const double frames = double(StatOf(second, "frames") - StatOf(first, "frames"));
  const double seconds =
      double(StatOf(second, "microseconds") - StatOf(first, "microseconds")) / 1e6;
  ASSERT_GT(seconds, 1.0);
  EXPECT_GT(frames / seconds, 25.0) << "the 30 fps MJPEG mode, not the 5 fps YUYV one";

  // On screen: a live 16:9 picture, letterboxed, and the square moving across it.
  const QRect topBar(0, 5, g.width(), 45);
  WaitForShot([&](const QImage& s) {
    return Fraction(s, topBar, Black) > 0.95 && PictureLive(s) && !CalloutShown(s);
  });
  const QImage a = shot_;
  a.save("e2e-state-mjpeg-1080p.png");
  EXPECT_GT(Fraction(a, topBar, Black), 0.95) << "16:9 frames leave bars at the top";
  EXPECT_TRUE(PictureLive(a));
  EXPECT_FALSE(CalloutShown(a));
  // Shots in a row differ.
  const QRect middle(0, a.height() / 2 - 30, a.width(), 60);
  QImage before = a.copy(middle);
  const bool moves = WaitForShot([&](const QImage& s) {
    const QImage now = s.copy(middle);
    const bool differs = now != before;
    before = now;
    return differs;
  });
  EXPECT_TRUE(moves) << "the picture moves";
  EscapeEndsCleanly();
}

}  // namespace
