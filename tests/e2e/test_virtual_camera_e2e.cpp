// The virtual camera as a user turns it on, read by another program: the real program on the test
// camera, P pressed in its window, and a consumer in a private PipeWire session.
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <functional>

#include "e2e/picture.h"
#include "e2e/window_test.h"
#include "e2e/x11_session.h"
#include "support/pipewire_consumer.h"
#include "support/pipewire_session.h"

namespace {

using namespace picture;

const QString kNodeName = QStringLiteral("quenvale-motion-camera");

// Polls the consumer until a frame passes `test`.
bool WaitForFrame(PipeWireConsumer& consumer, const std::function<bool(const QImage&)>& test,
                  int ms = kWaitMs) {
  return X11Session::WaitUntil(
      [&] {
        const QImage frame = consumer.Frame(100);
        return !frame.isNull() && test(frame);
      },
      ms);
}

class VirtualCameraE2E : public WindowE2ETest {
 protected:
  static void SetUpTestSuite() {
    // This process's GStreamer with PipeWire's plugin, for the consumer.
    qputenv("GST_PLUGIN_SYSTEM_PATH", QUENVALE_PIPEWIRE_PLUGINS);
    qputenv("GST_REGISTRY", QUENVALE_PIPEWIRE_REGISTRY);
    gst_init(nullptr, nullptr);
  }
  void SetUp() override {
    QString why;
    ASSERT_TRUE(pipewire_.Start(&why)) << why.toStdString();
    pipewire_.EnterSession();
  }
  // The test camera, and GStreamer with PipeWire's plugin, so that the program would see its own
  // node if it listed it; `session` as the program's PipeWire session.
  QProcessEnvironment ProgramEnvironment(const QProcessEnvironment& session) const {
    QProcessEnvironment env = session;
    env.insert("GST_PLUGIN_SYSTEM_PATH", QStringLiteral(QUENVALE_PIPEWIRE_PLUGINS));
    env.insert("GST_REGISTRY", QStringLiteral(QUENVALE_PIPEWIRE_REGISTRY));
    env.insert("QUENVALE_VCAM_COUNT", "1");
    return env;
  }
  void Launch(const QProcessEnvironment& env) {
    ASSERT_TRUE(session_.Start(env));
    ASSERT_TRUE(WaitForWindow()) << session_.Output().toStdString();
    ASSERT_TRUE(WaitForSteadyShot(QRect(QPoint(0, 0), Window().size()),
                                  [this](const QImage& s) { return IconShown(s, kCameraIcon); }));
  }
  // The callout above the camera icon.
  bool CalloutShown(const QImage& shot) {
    return CalloutIn(shot, QRect(0, 0, shot.width(), IconRect(kCameraIcon).top() + 8));
  }
  // The test camera's square in a motion picture: light in the band across the middle where it
  // sweeps, black above it.
  static bool MotionFrame(const QImage& f) {
    const QRect band(0, f.height() * 2 / 5, f.width(), f.height() / 5);
    const QRect above(0, 0, f.width(), f.height() / 4);
    return Fraction(f, band, Bright) > 0.01 && Fraction(f, above, Dark) > 0.98;
  }
  QString ListCameras() {
    QProcess list;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(ProgramEnvironment(pipewire_.ClientEnvironment()));
    list.setProcessEnvironment(env);
    list.setProcessChannelMode(QProcess::MergedChannels);
    list.start(QStringLiteral(QUENVALE_BINARY), {"--list-cameras"});
    if (!list.waitForFinished(kWaitMs)) return QStringLiteral("(did not end)");
    return QString::fromLocal8Bit(list.readAll());
  }

  PipeWireSession pipewire_;
};

TEST_F(VirtualCameraE2E, PPublishesTheMotionPictureForAnotherProgramAndQuittingRemovesIt) {
  ASSERT_NO_FATAL_FAILURE(Launch(ProgramEnvironment(pipewire_.ClientEnvironment())));
  ASSERT_TRUE(ClickIcon(kCameraIcon)) << "camera_on";
  session_.Key("p");
  const bool said = WaitForShot([this](const QImage& s) { return CalloutShown(s); });
  shot_.save("e2e-virtual-camera-on.png");
  ASSERT_TRUE(said) << "no callout after P";
  ASSERT_TRUE(X11Session::WaitUntil([&] { return pipewire_.Lists(kNodeName); }, kWaitMs))
      << "no node after P:\n"
      << session_.Output().toStdString();

  {
    PipeWireConsumer consumer(kNodeName);
    ASSERT_TRUE(consumer.Error().isEmpty()) << consumer.Error().toStdString();
    const bool motion = WaitForFrame(consumer, MotionFrame);
    if (!consumer.Last().isNull()) consumer.Last().save("e2e-virtual-camera-motion.png");
    ASSERT_TRUE(motion) << "no motion picture from the node";
    EXPECT_EQ(consumer.Last().size(), QSize(640, 480));
    const QImage motionFrame = consumer.Last();

    // Its own node is no camera of the program's.
    const QString cameras = ListCameras();
    EXPECT_TRUE(cameras.contains("Quenvale Virtual Camera")) << cameras.toStdString();
    EXPECT_FALSE(cameras.contains("Quenvale motion camera")) << cameras.toStdString();

    // Camera off: a card on a ground that is not black, which would read as a still scene.
    session_.Key("space");
    const bool card = WaitForFrame(consumer, [&](const QImage& f) {
      return Fraction(f, QRect(0, 0, f.width(), f.height() / 4), Dark) < 0.5 &&
             DifferingPixels(f, motionFrame) > f.width() * f.height() / 2;
    });
    if (!consumer.Last().isNull()) consumer.Last().save("e2e-virtual-camera-card.png");
    EXPECT_TRUE(card) << "no card while the camera is off";
  }

  session_.Key("Escape");
  ExpectCleanExit();
  EXPECT_TRUE(X11Session::WaitUntil([&] { return !pipewire_.Lists(kNodeName); }, kWaitMs))
      << "the node outlived the program";
}

TEST_F(VirtualCameraE2E, WithoutPipeWirePSaysSoAndTheCameraStillWorks) {
  QTemporaryDir noDaemon;  // a runtime folder where no PipeWire listens
  ASSERT_TRUE(noDaemon.isValid());
  QProcessEnvironment none;
  none.insert("XDG_RUNTIME_DIR", noDaemon.path());
  none.insert("PIPEWIRE_RUNTIME_DIR", noDaemon.path());
  ASSERT_NO_FATAL_FAILURE(Launch(ProgramEnvironment(none)));
  session_.Key("p");
  const bool said = WaitForShot([this](const QImage& s) { return CalloutShown(s); });
  shot_.save("e2e-virtual-camera-no-pipewire.png");
  ASSERT_TRUE(said) << "no callout after P";
  ASSERT_TRUE(X11Session::WaitUntil(
      [&] { return session_.Output().contains("The virtual camera needs PipeWire"); }, kWaitMs))
      << session_.Output().toStdString();

  // The camera starts and shows motion as ever.
  ASSERT_TRUE(ClickIcon(kCameraIcon, [this](const QImage& s) {
    const QRect skip = IconRect(kCameraIcon);
    return Fraction(s, s.rect(), Bright, skip) > 0.003;
  })) << "no motion in the window";
  session_.Key("Escape");
  ExpectCleanExit();
}

}  // namespace
