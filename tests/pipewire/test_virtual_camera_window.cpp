// The window's virtual camera in a private PipeWire session: P and --virtual-camera publish the
// picture shown, at a size fixed when it starts; the callout says when it starts and stops; while
// the camera is off or lost, a consumer reads the card that says so; closing removes the node.
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <memory>

#include "desktop/virtual_camera.h"
#include "support/main_form_fixture.h"
#include "support/pipewire_consumer.h"
#include "support/pipewire_environment.h"
#include "support/wait.h"

namespace {

constexpr int kWaitMs = 20000;
const QString kNodeName = QStringLiteral("quenvale-motion-camera");

// GStreamer before the session: the consumer's pipewiresrc connects in it.
class WindowPipeWireEnvironment : public PipeWireEnvironment {
 protected:
  void BeforeSession() override { gst_init(nullptr, nullptr); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new WindowPipeWireEnvironment);

// Polls the consumer, running the window's events, until a frame passes `test`.
bool WaitForFrame(PipeWireConsumer& consumer, const std::function<bool(const QImage&)>& test,
                  int ms = kWaitMs) {
  return WaitFor(
      [&] {
        const QImage frame = consumer.Frame(50);
        return !frame.isNull() && test(frame);
      },
      ms);
}

// The mean grey level of `r` in `frame`.
double Mean(const QImage& frame, const QRect& r) {
  double sum = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) sum += qGray(frame.pixel(x, y));
  return sum / (r.width() * r.height());
}

// A 640 x 480 frame: dark grey, with a white square in the left half when `square`.
QImage Scene(bool square) {
  QImage image = SolidFrame(640, 480, 0xFF202020);
  if (square)
    for (int y = 200; y < 280; ++y)
      for (int x = 100; x < 180; ++x) image.setPixel(x, y, 0xFFFFFFFF);
  return image;
}

class VirtualCameraWindow : public MainFormTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PipeWireEnvironment::Session() && PipeWireEnvironment::Session()->Running())
        << "the private PipeWire session did not start";
    MakeForm();
    form().resize(640, 480);
    PassDebounce();
  }
  PipeWireSession& Session() { return *PipeWireEnvironment::Session(); }
  void Key(Qt::Key key) { QTest::keyClick(&form(), key); }
  QString Callout() {
    return A::Callout(form()).IsShowing() ? A::Callout(form()).Text() : QString();
  }
  ::VirtualCamera* Node() { return A::VirtualCameraNode(form()); }
  // The camera on, and a frame with the square against one without: it moved in.
  void ShowMotion() {
    if (!camera_->Active()) {
      PassDebounce();
      Key(Qt::Key_Space);
    }
    ASSERT_TRUE(camera_->Active());
    camera_->DeliverFrame(Scene(false));
    camera_->DeliverFrame(Scene(true));
  }
};

TEST_F(VirtualCameraWindow, PPublishesTheNodeAndPAgainRemovesItSayingSoEachTime) {
  Key(Qt::Key_P);
  ASSERT_NE(Node(), nullptr) << Callout().toStdString();
  EXPECT_EQ(Callout(),
            "Virtual camera on: other programs can now choose “Quenvale motion camera” as their "
            "camera");
  EXPECT_EQ(Node()->NodeName(), kNodeName);
  EXPECT_TRUE(WaitFor([&] { return Session().Lists(kNodeName); }, kWaitMs));

  Key(Qt::Key_P);
  EXPECT_EQ(Node(), nullptr);
  EXPECT_EQ(Callout(), "Virtual camera off");
  EXPECT_TRUE(WaitFor([&] { return !Session().Lists(kNodeName); }, kWaitMs)) << "the node stayed";
}

// Its size is the picture's when it starts, whether the camera runs or not, and stays.
struct SizeCase {
  const char* name;
  QSize resolution;  // chosen before the start
  bool cameraOn;
  QSize published;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << c.name;
}

class VirtualCameraSizeAtStart : public VirtualCameraWindow,
                                 public ::testing::WithParamInterface<SizeCase> {};

TEST_P(VirtualCameraSizeAtStart, IsThePicturesAtTheCaptureResolutionAndStaysWhenItChanges) {
  const SizeCase& c = GetParam();
  StartOptions options;
  options.resolution = c.resolution;
  options.start = c.cameraOn;
  options.virtualCamera = true;
  form().ApplyStartOptions(options);
  ASSERT_NE(Node(), nullptr) << Callout().toStdString();
  EXPECT_EQ(Node()->Size(), c.published);
  EXPECT_EQ(Node()->Size(), VirtualCameraSize(c.published));

  // Another resolution while it runs is letterboxed into the same size.
  Key(Qt::Key_R);
  ui().CameraResolutionsTrackBar->triggerAction(QAbstractSlider::SliderToMinimum);
  form().OKButtonClick(nullptr);
  EXPECT_NE(camera_->CaptureSetting().Width, c.resolution.width());
  EXPECT_EQ(Node()->Size(), c.published);
}

INSTANTIATE_TEST_SUITE_P(
    Window, VirtualCameraSizeAtStart,
    ::testing::Values(SizeCase{"CameraOn640x480", {640, 480}, true, {640, 480}},
                      SizeCase{"CameraOff1280x720", {1280, 720}, false, {1280, 720}},
                      SizeCase{"CameraOn1920x1080IsScaledTo720", {1920, 1080}, true, {1280, 720}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VirtualCameraWindow, AConsumerReadsTheMotionShownThenTheCardWhileTheCameraIsOffOrLost) {
  Key(Qt::Key_P);
  ASSERT_NE(Node(), nullptr) << Callout().toStdString();
  ASSERT_EQ(Node()->Size(), QSize(640, 480));
  PipeWireConsumer consumer(kNodeName);
  ASSERT_TRUE(consumer.Error().isEmpty()) << consumer.Error().toStdString();

  // The square that moved in, mirrored as the front camera is shown: on the right; the rest of
  // the motion picture black.
  const QRect square(640 - 180 + 8, 200 + 8, 64, 64);
  const QRect still(100, 40, 160, 100);
  ASSERT_NO_FATAL_FAILURE(ShowMotion());
  ASSERT_TRUE(WaitForFrame(consumer,
                           [&](const QImage& f) {
                             return f.size() == QSize(640, 480) && Mean(f, square) > 200 &&
                                    Mean(f, still) < 24;
                           }))
      << "no motion picture; the last frame's square "
      << (consumer.Last().isNull() ? -1 : Mean(consumer.Last(), square));
  const QImage motion = consumer.Last();

  // Camera off: the card, on a ground that is not black (a still scene), nor the last picture.
  const QRect top(0, 0, 640, 120);
  PassDebounce();
  Key(Qt::Key_Space);
  ASSERT_FALSE(camera_->Active());
  ASSERT_TRUE(WaitForFrame(consumer, [&](const QImage& f) {
    return Mean(f, top) > 40 && DifferingPixels(f, motion) > 640 * 480 / 2;
  })) << "no card while the camera is off";
  const QImage offCard = consumer.Last();

  // The picture comes back with the camera.
  ASSERT_NO_FATAL_FAILURE(ShowMotion());
  ASSERT_TRUE(WaitForFrame(consumer, [&](const QImage& f) {
    return DifferingPixels(f, motion) < 400;
  })) << "the motion picture did not come back";

  // Lost: a card again, one that says something else than "off".
  camera_->Fail(TCameraFault::Disconnected);
  ASSERT_FALSE(camera_->Active());
  ASSERT_TRUE(WaitForFrame(consumer, [&](const QImage& f) {
    return Mean(f, top) > 40 && DifferingPixels(f, offCard) > 200;
  })) << "no card that tells of the lost camera";
  consumer.Last().save("virtual-camera-card-lost.png");
  offCard.save("virtual-camera-card-off.png");
}

// Another window's camera already there: this window's is a second one, and the callout names it.
TEST_F(VirtualCameraWindow, PBesideAnotherWindowsCameraPublishesASecondOneAndNamesIt) {
  VirtualCameraOptions first;
  first.size = QSize(640, 480);
  first.description = QStringLiteral("Quenvale motion camera");
  const std::unique_ptr<::VirtualCamera> other = ::VirtualCamera::Start(first, nullptr);
  ASSERT_TRUE(other);
  ASSERT_EQ(other->NodeName(), kNodeName);
  Key(Qt::Key_P);
  ASSERT_NE(Node(), nullptr) << Callout().toStdString();
  EXPECT_EQ(Callout(),
            "Virtual camera on: other programs can now choose “Quenvale motion camera 2” as "
            "their camera");
  EXPECT_EQ(Node()->NodeName(), kNodeName + "-2");
  EXPECT_TRUE(WaitFor([&] { return Session().Lists(kNodeName + "-2"); }, kWaitMs));
  Key(Qt::Key_P);
  EXPECT_TRUE(WaitFor([&] { return !Session().Lists(kNodeName + "-2"); }, kWaitMs));
  EXPECT_TRUE(Session().Lists(kNodeName)) << "the other window's camera went with it";
  EXPECT_EQ(other->Failure(), VirtualCameraFailure::None);
}

TEST_F(VirtualCameraWindow, ClosingTheWindowRemovesTheNode) {
  StartOptions options;
  options.start = true;
  options.virtualCamera = true;
  form().ApplyStartOptions(options);
  ASSERT_NE(Node(), nullptr) << Callout().toStdString();
  ASSERT_TRUE(WaitFor([&] { return Session().Lists(kNodeName); }, kWaitMs));
  camera_->DeliverFrame(Scene(false));
  form().close();
  EXPECT_EQ(Node(), nullptr) << "still published after the close was asked";
  // The deferred close stops the camera, then the window goes.
  EXPECT_TRUE(WaitFor([&] { return !form().isVisible(); }, kWaitMs));
  form_.reset();
  EXPECT_TRUE(WaitFor([&] { return !Session().Lists(kNodeName); }, kWaitMs)) << "the node stayed";
}

}  // namespace
