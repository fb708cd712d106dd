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
    env.insert("QUENVALE_VCAM_STATS", dir_.filePath("stats"));
    if (!profile.isEmpty()) env.insert("QUENVALE_VCAM_PROFILE", profile);
    ASSERT_TRUE(session_.Start(env));
    ASSERT_FALSE(session_.WaitForWindow().isEmpty()) << session_.Output().toStdString();
    X11Session::Pause(600);                         // the press guard after start
    offIcon_ = Shot().copy(IconRect(kCameraIcon));  // the program starts with camera_off
  }
  void WriteControl(const QString& text) {
    QFile f(dir_.filePath("control"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
  }
  QString Stats() {
    QFile f(dir_.filePath("stats"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  static qint64 StatOf(const QString& stats, const QString& key) {
    for (const QString& line : stats.split('\n'))
      if (line.startsWith(key + "=")) return line.mid(key.size() + 1).toLongLong();
    return -1;
  }
  // The camera icon looks as it did at start ("camera_off"), allowing the whole-pixel snap of
  // a press; "camera_on" differs along its bar.
  bool CameraIconIsOff(const QImage& shot) {
    const QImage now = shot.copy(IconRect(kCameraIcon));
    long changed = 0;
    for (int y = 1; y < now.height() - 1; ++y)
      for (int x = 1; x < now.width() - 1; ++x) {
        int best = 255;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            best = std::min(best,
                            std::abs(Luma(now.pixel(x, y)) - Luma(offIcon_.pixel(x + dx, y + dy))));
        if (best > 60) ++changed;
      }
    return changed < now.width() * now.height() / 50;
  }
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
  bool PictureLive(const QImage& shot) {  // human view: the camera picture fills the window
    return Fraction(shot, QRect(0, 0, shot.width(), shot.height()), Dark) < 0.6;
  }
  // Polls the screen until `test` holds, up to timeoutMs; the last shot is kept in shot_.
  bool WaitFor(const std::function<bool(const QImage&)>& test, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    do {
      shot_ = Shot();
      if (test(shot_)) return true;
      X11Session::Pause(200);
    } while (t.elapsed() < timeoutMs);
    return false;
  }
  // What the person sees of a camera that is not delivering.
  void ExpectFaultShown(const char* screenshot, int withinMs) {
    const bool shown = WaitFor(
        [this](const QImage& s) { return CalloutShown(s) && CameraIconIsOff(s); }, withinMs);
    shot_.save(screenshot);
    EXPECT_TRUE(shown) << "callout and camera_off within " << withinMs << " ms: " << screenshot;
    EXPECT_TRUE(CameraIconIsOff(shot_));
    EXPECT_TRUE(CalloutShown(shot_));
    EXPECT_TRUE(PictureCleared(shot_)) << "no frozen picture";
  }
  void StartInHumanView() {
    ClickIcon(kCameraIcon);
    TapPicture();
    ClickIcon(kEyeIcon);
    const bool live = WaitFor([this](const QImage& s) { return PictureLive(s); }, 5000);
    if (!live) shot_.save("e2e-state-not-started.png");
    ASSERT_TRUE(live) << "the camera picture appears";
  }
  void EscapeEndsCleanly() {
    session_.Key("Escape");
    ExpectCleanExit();
  }

  QTemporaryDir dir_;
  QImage offIcon_;
  QImage shot_;
};

// A camera that fails as a person meets it: the icon goes to camera_off, the callout says why
// (its words are checked by the window's own tests) and the picture is cleared, within a bound.
// Once the cause is gone, clicks on the camera icon bring the picture back.
struct Failure {
  const char* name;
  const char* control;  // what the virtual camera acts out
  bool whileRunning;    // fails after the picture is live, or refuses the start
  int withinMs;         // from the click or the failure to camera_off and the callout
};

void PrintTo(const Failure& f, std::ostream* os) {
  *os << f.name;
}

class CameraFailureE2E : public CameraStateE2E, public ::testing::WithParamInterface<Failure> {};

TEST_P(CameraFailureE2E, IsShownInTimeAndClearsOnceTheCauseIsGone) {
  const Failure& f = GetParam();
  ASSERT_NO_FATAL_FAILURE(Launch(f.whileRunning ? "count=1\n" : QString::fromLatin1(f.control)));
  QElapsedTimer since;
  if (f.whileRunning) {
    ASSERT_NO_FATAL_FAILURE(StartInHumanView());
    WriteControl(QString::fromLatin1(f.control));
  } else {
    const QPoint p = At(kCameraIcon);
    session_.Click(p.x(), p.y());
  }
  since.start();
  const bool shown =
      WaitFor([this](const QImage& s) { return CalloutShown(s) && CameraIconIsOff(s); }, 10000);
  const qint64 ms = since.elapsed();
  shot_.save(QStringLiteral("e2e-state-%1.png").arg(QString::fromLatin1(f.name)));
  ASSERT_TRUE(shown) << "camera_off and the callout never came";
  EXPECT_LT(ms, f.withinMs) << "camera_off and the callout after " << ms << " ms";
  EXPECT_TRUE(PictureCleared(shot_)) << "no frozen picture";

  if (!f.whileRunning) {
    // In snake view a still scene is black: the plain picture shows that the camera runs.
    TapPicture();
    ClickIcon(kEyeIcon);
  }
  WriteControl("count=1\n");
  // A camera plugged back in is heard of within moments; until then a click finds none.
  bool live = false;
  for (int i = 0; i < 5 && !live; ++i) {
    ClickIcon(kCameraIcon);
    live = WaitFor([this](const QImage& s) { return PictureLive(s); }, 3000);
  }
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
        Failure{"removed", "count=0\n", true, 1000},
        // "The camera stopped sending pictures": a 2 s gap, one restart, 3 s more
        Failure{"silent_stall", "count=1\nstall=1\n", true, 7000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraStateE2E, ACameraPluggedInAfterStartIsUsableWithoutARestart) {
  Launch("count=0\n");
  ClickIcon(kCameraIcon);
  ExpectFaultShown("e2e-state-no-camera.png", 2000);

  WriteControl("count=1\n");
  X11Session::Pause(1500);
  StartInHumanView();
  EXPECT_FALSE(CalloutShown(shot_));
  EscapeEndsCleanly();
}

TEST_F(CameraStateE2E, AWebcamAt1080pStreamsMjpegAt30Fps) {
  Launch("count=1\n", "webcam");
  StartInHumanView();
  TapPicture();
  ClickIcon(kSettingsIcon);
  const QRect g = session_.Geometry();
  // The right end of the track bar is the largest resolution, 1920 x 1080; then OK.
  session_.Click(g.left() + g.width() / 2 + 135, g.top() + g.height() / 2);
  X11Session::Pause(300);

  session_.Click(g.left() + g.width() / 2, g.top() + g.height() / 2 + 37);
  QElapsedTimer t;
  t.start();
  while (!Stats().contains("media=image/jpeg") && t.elapsed() < 12000) X11Session::Pause(200);
  X11Session::Pause(1000);
  const QString first = Stats();
  EXPECT_EQ(StatOf(first, "width"), 1920);
  EXPECT_EQ(StatOf(first, "height"), 1080);
  EXPECT_TRUE(first.contains("media=image/jpeg")) << first.toStdString();
  X11Session::Pause(2000);
  const QString second = Stats();
  const double frames = double(StatOf(second, "frames") - StatOf(first, "frames"));
  const double seconds =
      double(StatOf(second, "microseconds") - StatOf(first, "microseconds")) / 1e6;
  ASSERT_GT(seconds, 1.0);
  EXPECT_GT(frames / seconds, 25.0) << "the 30 fps MJPEG mode, not the 5 fps YUYV one";

  // On screen: a live 16:9 picture, letterboxed, and the square moving across it.
  const QImage a = Shot();
  a.save("e2e-state-mjpeg-1080p.png");
  const QRect topBar(0, 5, a.width(), 45);
  EXPECT_GT(Fraction(a, topBar, Black), 0.95) << "16:9 frames leave bars at the top";
  EXPECT_TRUE(PictureLive(a));
  EXPECT_FALSE(CalloutShown(a));
  // Shots 300 ms apart differ.
  const QRect middle(0, a.height() / 2 - 30, a.width(), 60);
  QImage before = a;
  bool moves = false;
  for (int i = 0; i < 30 && !moves; ++i) {
    X11Session::Pause(300);
    const QImage after = Shot();
    moves = before.copy(middle) != after.copy(middle);
    before = after;
  }
  EXPECT_TRUE(moves) << "the picture moves";
  EscapeEndsCleanly();
}

}  // namespace
