// The program as a laptop user runs it, with a camera that only PipeWire offers: a node of a
// private PipeWire session, published by GStreamer's pipewiresink.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "e2e/picture.h"
#include "e2e/window_test.h"
#include "e2e/x11_session.h"
#include "support/pipewire_session.h"

namespace {

using namespace picture;

// The node: videotestsrc's colour bars, 640 x 480, the window's own size.
PipeWireCameraNode BarsNode() {
  PipeWireCameraNode node;
  node.name = QStringLiteral("quenvale-test-laptop");
  node.description = QStringLiteral("Quenvale PipeWire Camera (laptop)");
  node.media = QStringLiteral("YUY2");
  node.pattern = QStringLiteral("smpte");
  return node;
}

class PipeWireE2E : public WindowE2ETest {
 protected:
  void SetUp() override {
    QString why;
    ASSERT_TRUE(pipewire_.Start(&why)) << why.toStdString();
  }
  // GStreamer with its PipeWire plugin and no virtual cameras; `session` as the program's
  // PipeWire session, or none at all.
  static QProcessEnvironment ProgramEnvironment(const QProcessEnvironment& session) {
    QProcessEnvironment env = session;
    env.insert("GST_PLUGIN_SYSTEM_PATH", QStringLiteral(QUENVALE_PIPEWIRE_PLUGINS));
    env.insert("GST_REGISTRY", QStringLiteral(QUENVALE_PIPEWIRE_REGISTRY));
    env.insert("QUENVALE_VCAM_COUNT", "0");
    return env;
  }
  void Launch(const QProcessEnvironment& env) {
    ASSERT_TRUE(session_.Start(env));
    ASSERT_TRUE(WaitForWindow()) << session_.Output().toStdString();
  }
  // The top two thirds of the bars from left to right, mirrored as the front camera is shown:
  // blue, red, magenta, green, cyan, yellow, grey.
  static bool BarsShown(const QImage& shot) {
    static constexpr bool kBars[7][3] = {{0, 0, 1}, {1, 0, 0}, {1, 0, 1}, {0, 1, 0},
                                         {0, 1, 1}, {1, 1, 0}, {1, 1, 1}};
    for (int bar = 0; bar < 7; ++bar) {
      const int x = shot.width() * (2 * bar + 1) / 14;
      const QRgb p = shot.pixel(x, shot.height() / 5);
      const int channels[3] = {qRed(p), qGreen(p), qBlue(p)};
      for (int c = 0; c < 3; ++c)
        if (kBars[bar][c] ? channels[c] < 150 : channels[c] > 60) return false;
    }
    return true;
  }
  bool CameraIconIsOff(const QImage& shot) { return SameIcon(shot, offShot_, kCameraIcon); }
  // The callout above the camera icon and the icon back at camera_off.
  bool FaultShown(const QImage& shot) {
    const QRect above(0, 0, shot.width(), IconRect(kCameraIcon).top() + 8);
    return CalloutIn(shot, above) && CameraIconIsOff(shot);
  }

  PipeWireSession pipewire_;
  QImage offShot_;
};

TEST_F(PipeWireE2E, ShowsTheNodesPictureSaysWhenItGoesAndShowsItAgain) {
  QString why;
  ASSERT_TRUE(pipewire_.Publish(BarsNode(), &why)) << why.toStdString();
  ASSERT_NO_FATAL_FAILURE(Launch(ProgramEnvironment(pipewire_.ClientEnvironment())));
  ASSERT_TRUE(WaitForSteadyShot(QRect(QPoint(0, 0), Window().size()),
                                [this](const QImage& s) { return IconShown(s, kCameraIcon); }));
  offShot_ = shot_;

  ASSERT_TRUE(ClickIcon(kCameraIcon, [this](const QImage& s) { return !CameraIconIsOff(s); }))
      << "camera_on";
  ASSERT_TRUE(TapPicture()) << "the icon row";
  const bool bars = ClickIcon(kEyeIcon, BarsShown);
  shot_.save("e2e-pipewire-human.png");
  ASSERT_TRUE(bars) << "the node's colour bars, mirrored, in human view";

  QElapsedTimer sinceGone;
  sinceGone.start();
  ASSERT_TRUE(pipewire_.Unpublish(BarsNode().name));
  const bool fault = WaitForShot([this](const QImage& s) { return FaultShown(s); });
  const qint64 faultMs = sinceGone.elapsed();
  shot_.save("e2e-pipewire-gone.png");
  ASSERT_TRUE(fault) << "camera_off and the callout never came";
  EXPECT_LT(faultMs, 3000) << "shown after " << faultMs << " ms";

  // Published again, a click brings the picture back.
  ASSERT_TRUE(pipewire_.Publish(BarsNode(), &why)) << why.toStdString();
  bool again = false;
  for (int i = 0; i < 5 && !again; ++i) again = ClickIcon(kCameraIcon, BarsShown, 3000);
  EXPECT_TRUE(again) << "the picture after the node came back";
  session_.Key("Escape");
  ExpectCleanExit();
}

TEST_F(PipeWireE2E, WithoutAPipeWireDaemonTheWindowComesAsSoon) {
  QString why;
  ASSERT_TRUE(pipewire_.Publish(BarsNode(), &why)) << why.toStdString();
  QTemporaryDir noDaemon;  // a runtime folder where no PipeWire listens
  ASSERT_TRUE(noDaemon.isValid());
  QProcessEnvironment none;
  none.insert("XDG_RUNTIME_DIR", noDaemon.path());
  none.insert("PIPEWIRE_RUNTIME_DIR", noDaemon.path());

  // Time from the start of the program to its window, taken in turns with and without.
  std::vector<qint64> with, without;
  for (int round = 0; round < 3; ++round) {
    for (bool daemon : {true, false}) {
      QElapsedTimer t;
      t.start();
      ASSERT_NO_FATAL_FAILURE(
          Launch(ProgramEnvironment(daemon ? pipewire_.ClientEnvironment() : none)));
      (daemon ? with : without).push_back(t.elapsed());
      session_.Key("Escape");
      ExpectCleanExit();
    }
  }
  std::sort(with.begin(), with.end());
  std::sort(without.begin(), without.end());
  std::printf(
      "time to the window (ms), sorted: with a PipeWire daemon %lld %lld %lld, without "
      "one %lld %lld %lld\n",
      with[0], with[1], with[2], without[0], without[1], without[2]);
  RecordProperty("with_daemon_median_ms", int(with[1]));
  RecordProperty("without_daemon_median_ms", int(without[1]));
  // A connection that waited for a daemon would cost seconds.
  EXPECT_LT(without[1], with[1] + 1000);
}

}  // namespace
