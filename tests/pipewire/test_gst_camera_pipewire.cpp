// GstCamera on cameras that a private PipeWire session lists: nodes published by GStreamer's
// pipewiresink, as PipeWire lists a laptop's camera that libcamera drives. GStreamer's PipeWire
// plugin connects once, when the process's device monitor starts, so one session serves the whole
// process and each test publishes the nodes it needs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

#include "camera/gst_camera.h"
#include "framework/synchronize.h"
#include "support/pipewire_environment.h"
#include "support/pipewire_session.h"
#include "support/wait.h"

namespace {

constexpr int kWaitMs = 20000;

// The virtual cameras' control file, which must be in place before the first device monitor
// starts, as the session must.
class GstPipeWireEnvironment : public PipeWireEnvironment {
 public:
  static void SetVirtualCameras(int count) {
    QFile file(control_->filePath(QStringLiteral("control")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("count=" + QByteArray::number(count) + "\n");
  }

 protected:
  void BeforeSession() override {
    control_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(control_->isValid());
    SetVirtualCameras(0);
    qputenv("QUENVALE_VCAM_CONTROL", control_->filePath(QStringLiteral("control")).toLocal8Bit());
  }

 private:
  static inline std::unique_ptr<QTemporaryDir> control_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GstPipeWireEnvironment);

PipeWireCameraNode Node(const QString& name, const QString& media = QStringLiteral("YUY2"),
                        int width = 640, int height = 480, int fps = 30) {
  PipeWireCameraNode node;
  node.name = "quenvale-test-" + name;
  node.description = "Quenvale PipeWire Camera (" + name + ")";
  node.media = media;
  node.width = width;
  node.height = height;
  node.fps = fps;
  return node;
}

class GstCameraPipeWire : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PipeWireEnvironment::Session() && Session().Running())
        << "the private PipeWire session did not start";
    GstPipeWireEnvironment::SetVirtualCameras(0);
    // Each test starts without cameras; the monitor hears the last test's nodes go.
    ASSERT_TRUE(WaitFor([] { return GstCamera::ListCameras().isEmpty(); }, kWaitMs))
        << "cameras left over";
  }
  void TearDown() override {
    camera_.reset();
    if (PipeWireEnvironment::Session())
      for (const PipeWireCameraNode& node : published_) Session().Unpublish(node.name);
  }

  static PipeWireSession& Session() { return *PipeWireEnvironment::Session(); }
  void Publish(const PipeWireCameraNode& node) {
    QString why;
    ASSERT_TRUE(Session().Publish(node, &why)) << why.toStdString();
    published_.push_back(node);
  }
  // Waits until the process's device monitor lists a camera of that name.
  static bool WaitForListed(const QString& description) {
    return WaitFor(
        [&] {
          const auto cameras = GstCamera::ListCameras();
          return std::any_of(cameras.begin(), cameras.end(),
                             [&](const auto& c) { return c.description == description; });
        },
        kWaitMs);
  }
  void MakeCamera() {
    camera_ = std::make_unique<GstCamera>();
    // As the window does: the capture thread hands each frame to the GUI thread and waits.
    QObject::connect(camera_.get(), &CameraComponent::sampleBufferReady,
                     [this](CameraComponent*, std::int64_t timeNs) {
                       SynchronizeWithGui([&] {
                         ++frames_;
                         times_.push_back(timeNs);
                       });
                     });
    QObject::connect(camera_.get(), &CameraComponent::captureFault,
                     [this](CameraComponent*, TCameraFault fault) { faults_.push_back(fault); });
    QObject::connect(camera_.get(), &CameraComponent::devicesChanged,
                     [this](CameraComponent*) { ++devicesChanged_; });
  }
  bool WaitForFrames(int count) {
    const int target = frames_ + count;
    return WaitFor([&] { return frames_ >= target; }, kWaitMs);
  }
  // The rate the frames' time stamps show over the whole run. PipeWire stamps a frame as it
  // passes, so single gaps scatter around the frame time on a busy machine.
  double MeasuredRate() const {
    if (times_.size() < 2 || times_.back() <= times_.front()) return 0;
    return double(times_.size() - 1) * 1e9 / double(times_.back() - times_.front());
  }
  // Mean red minus mean blue of the latest frame.
  int Tint() {
    TBitmap b;
    if (!camera_->SampleBufferToBitmap(b, TSizing::TakePictureSize)) return 0;
    long long red = 0, blue = 0, n = 0;
    for (int y = 0; y < b.Height(); y += 8)
      for (int x = 0; x < b.Width(); x += 8, ++n) {
        red += RedOf(b.Pixel(x, y));
        blue += BlueOf(b.Pixel(x, y));
      }
    return n ? int((red - blue) / n) : 0;
  }

  std::unique_ptr<GstCamera> camera_;
  std::vector<PipeWireCameraNode> published_;
  int frames_ = 0;
  std::vector<std::int64_t> times_;
  QVector<TCameraFault> faults_;
  int devicesChanged_ = 0;
};

// ---- One node in each format: listed with it, streamed in it ----

struct NodeFormat {
  const char* name;
  const char* media;
  int width, height, fps;
  FrameFormat listed;     // as the camera lists the format
  FrameFormat delivered;  // as frames reach the conversion
};

void PrintTo(const NodeFormat& f, std::ostream* os) {
  *os << f.name;
}

class PipeWireNodeFormat : public GstCameraPipeWire,
                           public ::testing::WithParamInterface<NodeFormat> {};

TEST_P(PipeWireNodeFormat, IsListedOnceWithItAndStreamsAtTheNodesSizeAndRate) {
  const NodeFormat& f = GetParam();
  const PipeWireCameraNode node = Node(f.name, f.media, f.width, f.height, f.fps);
  ASSERT_NO_FATAL_FAILURE(Publish(node));
  ASSERT_TRUE(WaitForListed(node.description));

  const QVector<CameraDeviceInfo> cameras = GstCamera::ListCameras();
  ASSERT_EQ(cameras.size(), 1) << "listed once";
  EXPECT_TRUE(cameras[0].throughPipeWire);
  ASSERT_EQ(cameras[0].formats.size(), 1) << "the node's one format";
  const CameraFormatInfo& listed = cameras[0].formats[0];
  EXPECT_EQ(listed.pixelFormat, f.listed);
  EXPECT_EQ(QSize(listed.width, listed.height), QSize(f.width, f.height));
  EXPECT_FLOAT_EQ(listed.maxFps, float(f.fps));

  MakeCamera();
  EXPECT_EQ(camera_->Name(), node.description);
  camera_->SetCaptureSetting(TVideoCaptureSetting::Make(f.width, f.height, f.fps));
  // PipeWire 0.3.65's pipewiresink (Debian 12) now and then crashes as a consumer's buffers are
  // set up for an MJPEG node (the daemon logs "invalid memory type 12"). Such a publisher is
  // published anew; while the node is there, the camera must stream every time.
  int crashes = 0;
  for (;;) {
    camera_->SetActive(true);
    if (!WaitFor([&] { return frames_ >= 2 || !Session().Publishing(node.name); }, kWaitMs)) {
      // No frames while the node was there: the program's fault, unless PipeWire passes none to
      // GStreamer's own pipewiresrc either, as PipeWire 1.4 (Debian 13) does for MJPEG from
      // pipewiresink. Asked of a node published anew, as the first consumer ends the old one there.
      camera_->SetActive(false);
      Session().Unpublish(node.name);
      ASSERT_TRUE(WaitFor([&] { return camera_->Name().isEmpty(); }, kWaitMs)) << "still listed";
      ASSERT_NO_FATAL_FAILURE(Publish(node));
      const QString caps = f.listed == FrameFormat::Jpeg ? "image/jpeg" : "video/x-raw";
      if (!Session().Delivers(node.name, caps))
        GTEST_SKIP()
            << "this PipeWire passes no " << f.name
            << " frames from pipewiresink to pipewiresrc (gst-launch-1.0 got none in 10 s)";
      FAIL() << "no frames while the node was there, though gst-launch-1.0's pipewiresrc gets them";
    }
    if (frames_ >= 2) break;
    // The crashes come in runs, often so under AddressSanitizer; after eight in a row the case is
    // left, saying why.
    if (++crashes == 8)
      GTEST_SKIP() << "PipeWire's pipewiresink crashed on each of " << crashes << " " << f.name
                   << " connections (the daemon logs \"invalid memory type\"), a fault of this "
                      "PipeWire, not of the camera";
    camera_->SetActive(false);
    Session().Unpublish(node.name);
    ASSERT_TRUE(WaitFor([&] { return camera_->Name().isEmpty(); }, kWaitMs)) << "still listed";
    ASSERT_NO_FATAL_FAILURE(Publish(node));
    ASSERT_TRUE(WaitFor([&] { return camera_->Name() == node.description; }, kWaitMs));
    faults_.clear();
  }
  RecordProperty("publisher_crashes", crashes);
  times_.clear();
  ASSERT_TRUE(WaitForFrames(f.fps));  // a second's frames
  EXPECT_EQ(camera_->LatestFrameSize(), QSize(f.width, f.height));
  EXPECT_EQ(camera_->LatestFrame().Format(), f.delivered);
  EXPECT_NEAR(MeasuredRate(), f.fps, f.fps * 0.1);
  camera_->SetActive(false);
  EXPECT_TRUE(faults_.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(PipeWire, PipeWireNodeFormat,
                         ::testing::Values(NodeFormat{"YUY2", "YUY2", 640, 480, 30,
                                                      FrameFormat::YUYV, FrameFormat::YUYV},
                                           NodeFormat{"NV12", "NV12", 320, 240, 15,
                                                      FrameFormat::NV12, FrameFormat::NV12},
                                           NodeFormat{"MJPEG", "jpeg", 1280, 720, 30,
                                                      FrameFormat::Jpeg, FrameFormat::Jpeg}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Nodes that come and go ----

TEST_F(GstCameraPipeWire, ANodeThatGoesWhileRunningIsReportedWithinASecondAndComesBackLater) {
  const PipeWireCameraNode node = Node("front");
  ASSERT_NO_FATAL_FAILURE(Publish(node));
  ASSERT_TRUE(WaitForListed(node.description));
  MakeCamera();
  camera_->SetActive(true);
  ASSERT_TRUE(WaitForFrames(3));

  QElapsedTimer sinceGone;
  sinceGone.start();
  ASSERT_TRUE(Session().Unpublish(node.name));
  ASSERT_TRUE(WaitFor([&] { return !faults_.isEmpty(); }, kWaitMs)) << "the loss went unheard";
  EXPECT_LT(sinceGone.elapsed(), 1000);
  EXPECT_EQ(faults_, QVector<TCameraFault>{TCameraFault::Disconnected});
  EXPECT_FALSE(camera_->Active());
  EXPECT_TRUE(camera_->Name().isEmpty()) << "no camera left";

  // Published again: the same camera, started again without a restart of the program.
  ASSERT_NO_FATAL_FAILURE(Publish(node));
  ASSERT_TRUE(WaitFor([&] { return camera_->Name() == node.description; }, kWaitMs));
  faults_.clear();
  camera_->SetActive(true);
  EXPECT_TRUE(WaitForFrames(3));
  EXPECT_TRUE(faults_.isEmpty());
}

TEST_F(GstCameraPipeWire, ANodePublishedAfterTheStartIsUsableWithoutARestart) {
  MakeCamera();
  EXPECT_TRUE(camera_->Name().isEmpty());
  camera_->SetActive(true);
  EXPECT_EQ(faults_, QVector<TCameraFault>{TCameraFault::NotFound});
  faults_.clear();

  const PipeWireCameraNode node = Node("later", QStringLiteral("YUY2"), 800, 600, 30);
  ASSERT_NO_FATAL_FAILURE(Publish(node));
  ASSERT_TRUE(WaitFor([&] { return devicesChanged_ > 0; }, kWaitMs)) << "not heard";
  EXPECT_EQ(camera_->Name(), node.description);
  camera_->SetActive(true);
  ASSERT_TRUE(WaitForFrames(3));
  EXPECT_EQ(camera_->LatestFrameSize(), QSize(800, 600));
  EXPECT_TRUE(faults_.isEmpty());
}

// ---- Two nodes ----

struct TwoNodes {
  const char* name;
  bool located;  // the nodes say where they face, as libcamera's do through PipeWire
};

void PrintTo(const TwoNodes& t, std::ostream* os) {
  *os << t.name;
}

class PipeWireTwoNodes : public GstCameraPipeWire,
                         public ::testing::WithParamInterface<TwoNodes> {};

TEST_P(PipeWireTwoNodes, AreTwoCamerasFrontAndBack) {
  PipeWireCameraNode front = Node("front");
  front.pattern = QStringLiteral("red");
  PipeWireCameraNode back = Node("back");
  back.pattern = QStringLiteral("blue");
  if (GetParam().located) {
    front.properties = {QStringLiteral("api.libcamera.location=front")};
    back.properties = {QStringLiteral("api.libcamera.location=back")};
    // Published back first: the location decides, not the order.
    ASSERT_NO_FATAL_FAILURE(Publish(back));
    ASSERT_NO_FATAL_FAILURE(Publish(front));
  } else {
    ASSERT_NO_FATAL_FAILURE(Publish(front));
    ASSERT_NO_FATAL_FAILURE(Publish(back));
  }
  ASSERT_TRUE(WaitFor([] { return GstCamera::ListCameras().size() == 2; }, kWaitMs));
  MakeCamera();

  camera_->SetKind(TCameraKind::FrontCamera);
  const QString frontName = camera_->Name();
  camera_->SetActive(true);
  ASSERT_TRUE(WaitForFrames(3));
  const int frontTint = Tint();
  camera_->SetKind(TCameraKind::BackCamera);  // while running: stops, to start on the other one
  const QString backName = camera_->Name();
  EXPECT_FALSE(camera_->Active());
  camera_->SetActive(true);
  ASSERT_TRUE(WaitForFrames(3));
  const int backTint = Tint();
  EXPECT_NE(frontName, backName);
  if (GetParam().located) {
    EXPECT_EQ(frontName, front.description);
    EXPECT_EQ(backName, back.description);
  }
  // Each kind streams its own node's picture.
  EXPECT_EQ(frontTint > 0, frontName == front.description) << frontTint;
  EXPECT_EQ(backTint > 0, backName == front.description) << backTint;
  EXPECT_GT(std::abs(frontTint - backTint), 100);
  EXPECT_TRUE(faults_.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(PipeWire, PipeWireTwoNodes,
                         ::testing::Values(TwoNodes{"Located", true},
                                           TwoNodes{"WithoutLocation", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A camera that PipeWire and the device's own provider both list ----

TEST_F(GstCameraPipeWire, ADeviceBothListIsListedOnceThroughItsOwnProvider) {
  // The virtual camera stands for a webcam that V4L2 lists; PipeWire lists its node too, under
  // its own name and with fewer formats, as PipeWire's V4L2 monitor does.
  GstPipeWireEnvironment::SetVirtualCameras(1);
  const QString own = QStringLiteral("Quenvale Virtual Camera (front)");
  ASSERT_TRUE(WaitForListed(own));
  PipeWireCameraNode node = Node("webcam");
  node.description = QStringLiteral("Quenvale Webcam (V4L2)");
  node.properties = {QStringLiteral("api.v4l2.path=quenvale-vcam-0"),
                     QStringLiteral("object.path=v4l2:quenvale-vcam-0")};
  ASSERT_NO_FATAL_FAILURE(Publish(node));
  // A node published after it: once it is listed, the monitor has heard of the first one too.
  const PipeWireCameraNode after = Node("after");
  ASSERT_NO_FATAL_FAILURE(Publish(after));
  ASSERT_TRUE(WaitForListed(after.description));

  QVector<CameraDeviceInfo> cameras = GstCamera::ListCameras();
  ASSERT_EQ(cameras.size(), 2);
  const auto webcam = std::find_if(cameras.begin(), cameras.end(), [&](const auto& c) {
    return c.devicePath == "quenvale-vcam-0";
  });
  ASSERT_NE(webcam, cameras.end());
  EXPECT_EQ(webcam->description, own);
  EXPECT_FALSE(webcam->throughPipeWire);
  EXPECT_EQ(webcam->formats.size(), 10) << "the device's own formats";

  // Without the device's own entry, PipeWire's stands in for it.
  GstPipeWireEnvironment::SetVirtualCameras(0);
  ASSERT_TRUE(WaitFor(
      [&] {
        cameras = GstCamera::ListCameras();
        return std::any_of(cameras.begin(), cameras.end(),
                           [&](const auto& c) { return c.description == node.description; });
      },
      kWaitMs));
  EXPECT_EQ(cameras.size(), 2);
}

}  // namespace
