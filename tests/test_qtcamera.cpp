#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <functional>
#include <vector>

#include "framework/qtcamera.h"

namespace {

bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return true;
}

void Spin(int ms) {
  WaitFor([] { return false; }, ms);
}

TEST(QtCamera, WithoutACameraNothingHappens) {
  if (!QMediaDevices::videoInputs().isEmpty()) GTEST_SKIP() << "this machine has a camera";
  QtCamera camera;
  QSignalSpy activeChanged(&camera, &QtCamera::activeChanged);
  int frames = 0;
  camera.OnSampleBufferReady = [&](CameraComponent*, std::int64_t) { ++frames; };

  EXPECT_TRUE(camera.GetAvailableCaptureSettings().isEmpty());
  EXPECT_EQ(camera.CaptureSetting(), TVideoCaptureSetting());
  camera.SetCaptureSetting(TVideoCaptureSetting::Make(640, 480, 30));
  EXPECT_EQ(camera.CaptureSetting(), TVideoCaptureSetting());
  for (TCameraKind kind : {TCameraKind::BackCamera, TCameraKind::FrontCamera}) {
    camera.SetKind(kind);
    EXPECT_EQ(camera.Kind(), kind);
    camera.SetActive(true);
    EXPECT_FALSE(camera.Active());
  }
  Spin(200);
  EXPECT_FALSE(camera.Active());
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(activeChanged.count(), 0);
  EXPECT_TRUE(camera.LatestFrameSize().isEmpty());
  TBitmap bitmap(4, 4, TPixelFormat::RGB32);
  EXPECT_FALSE(camera.SampleBufferToBitmap(bitmap, true));
  EXPECT_EQ(bitmap.Width(), 4);
  camera.SetActive(false);
}

// --- End to end on the virtual cameras of tests/virtualcam. ---
//
// The checks run in a child process of this binary (started by EndToEnd, at the end of this file)
// with GStreamer pointed at the plugin: the environment must be in place before Qt Multimedia
// starts GStreamer, which an earlier test in this process may already have done.

constexpr char kChildVariable[] = "QUENVALE_QTCAMERA_VCAM_CHILD";

QString PluginFolder() {
  return QDir(QCoreApplication::applicationDirPath()).filePath("virtualcam/gst-plugins");
}

// The checks the child runs. They are registered only in the child (kChecksRegistered below), so
// that ordinary runs neither list nor skip them.
class VirtualCameraChecks : public ::testing::Test {
 public:
  void ListsEachCameraOnceWithItsFormats();
  void FramesArriveAtTheAppliedFormatAndRate();
  void PictureIsRightWayRoundAndMirrorsOnRequest();
  void StoppedMeansNoFramesAndNoStaleFrame();
  void ManyStartsAndStopsNeverHang();
  void NewSettingWhileActiveRestartsWithIt();

 protected:
  void SetUp() override {
    camera_ = std::make_unique<QtCamera>();
    camera_->OnSampleBufferReady = [this](CameraComponent* sender, std::int64_t) {
      EXPECT_EQ(sender, camera_.get());
      EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
      ++frames_;
      if (onFrame_) onFrame_();
    };
    // Let Qt announce the cameras again, as it does once its event loop runs.
    Spin(300);
  }
  void TearDown() override { camera_.reset(); }

  bool WaitForFrames(int count, int ms = 10000) {
    const int target = frames_ + count;
    return WaitFor([&] { return frames_ >= target; }, ms);
  }

  // Mean luma-ish brightness of the left and right quarter of the picture.
  static void Brightness(const TBitmap& b, int& left, int& right) {
    long long l = 0, r = 0;
    const int q = b.Width() / 4;
    for (int y = 0; y < b.Height(); y += 4)
      for (int x = 0; x < q; x += 4) {
        const TAlphaColor a = b.Pixel(x, y), c = b.Pixel(b.Width() - 1 - x, y);
        l += RedOf(a) + GreenOf(a) + BlueOf(a);
        r += RedOf(c) + GreenOf(c) + BlueOf(c);
      }
    left = int(l / 1000);
    right = int(r / 1000);
  }

  std::unique_ptr<QtCamera> camera_;
  int frames_ = 0;
  std::function<void()> onFrame_;
};

void VirtualCameraChecks::ListsEachCameraOnceWithItsFormats() {
  EXPECT_EQ(camera_->Device().description(), "Quenvale Virtual Camera (front)");
  const auto settings = camera_->GetAvailableCaptureSettings();
  ASSERT_EQ(settings.size(), 10);
  // Largest first; at each size the 30 fps YUYV before the 15 fps NV12.
  const int widths[] = {1920, 1920, 1280, 1280, 800, 800, 640, 640, 320, 320};
  const int heights[] = {1080, 1080, 720, 720, 600, 600, 480, 480, 240, 240};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(settings[i].Width, widths[i]) << i;
    EXPECT_EQ(settings[i].Height, heights[i]) << i;
    EXPECT_EQ(settings[i].FrameRate, i % 2 ? 15 : 30) << i;
    EXPECT_EQ(settings[i].MinFrameRate, 0) << i;  // what Qt 6.4 reports
  }
  camera_->SetKind(TCameraKind::BackCamera);
  EXPECT_EQ(camera_->Device().description(), "Quenvale Virtual Camera (back)");
  camera_->SetKind(TCameraKind::FrontCamera);
  EXPECT_EQ(camera_->Device().description(), "Quenvale Virtual Camera (front)");
}

void VirtualCameraChecks::FramesArriveAtTheAppliedFormatAndRate() {
  const struct {
    TVideoCaptureSetting request;
    QVideoFrameFormat::PixelFormat format;
    double rate;
  } cases[] = {{TVideoCaptureSetting::Make(640, 480, 30), QVideoFrameFormat::Format_YUYV, 30},
               {TVideoCaptureSetting::Make(640, 480, 15), QVideoFrameFormat::Format_NV12, 15},
               {TVideoCaptureSetting::Make(1280, 720, 0), QVideoFrameFormat::Format_YUYV, 30},
               {TVideoCaptureSetting::Make(320, 240, 60), QVideoFrameFormat::Format_YUYV, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request.Height);
    camera_->SetCaptureSetting(c.request);
    const TVideoCaptureSetting applied = camera_->CaptureSetting();
    EXPECT_EQ(applied.Width, c.request.Width);
    EXPECT_EQ(applied.Height, c.request.Height);
    EXPECT_EQ(applied.FrameRate, c.rate);

    camera_->SetActive(true);
    ASSERT_TRUE(camera_->Active());
    // Frame times come from the camera's clock, so the spacing shows the real rate however
    // late the frames reach us; the smallest gap is one frame.
    std::vector<qint64> starts;
    onFrame_ = [&] { starts.push_back(camera_->LatestFrame().startTime()); };
    ASSERT_TRUE(WaitForFrames(12));
    onFrame_ = nullptr;
    const QVideoFrame frame = camera_->LatestFrame();
    EXPECT_EQ(frame.pixelFormat(), c.format);
    EXPECT_EQ(camera_->LatestFrameSize(), QSize(applied.Width, applied.Height));
    qint64 gap = 1'000'000;
    for (std::size_t i = 2; i < starts.size(); ++i)
      if (starts[i] > starts[i - 1]) gap = std::min(gap, starts[i] - starts[i - 1]);
    EXPECT_NEAR(1e6 / double(gap), applied.FrameRate, applied.FrameRate * 0.1);

    TBitmap bitmap;
    ASSERT_TRUE(camera_->SampleBufferToBitmap(bitmap, true));
    EXPECT_EQ(bitmap.Width(), applied.Width);
    EXPECT_EQ(bitmap.Height(), applied.Height);
    camera_->SetActive(false);
  }
}

void VirtualCameraChecks::PictureIsRightWayRoundAndMirrorsOnRequest() {
  camera_->SetActive(true);
  ASSERT_TRUE(WaitForFrames(3));
  TBitmap plain, mirrored;
  ASSERT_TRUE(camera_->SampleBufferToBitmap(plain, true, false));
  ASSERT_TRUE(camera_->SampleBufferToBitmap(mirrored, true, true));
  int left, right;
  Brightness(plain, left, right);
  EXPECT_LT(left + 20, right) << "the virtual camera is brighter on the right";
  Brightness(mirrored, left, right);
  EXPECT_GT(left, right + 20);

  // The front camera is tinted blue, the back camera orange.
  auto tint = [&] {
    TBitmap b;
    EXPECT_TRUE(camera_->SampleBufferToBitmap(b, true));
    long long red = 0, blue = 0;
    for (int y = 0; y < b.Height(); y += 8)
      for (int x = 0; x < b.Width(); x += 8) {
        red += RedOf(b.Pixel(x, y));
        blue += BlueOf(b.Pixel(x, y));
      }
    return red - blue;
  };
  EXPECT_LT(tint(), 0);
  camera_->SetKind(TCameraKind::BackCamera);  // while active: switches and keeps running
  EXPECT_TRUE(camera_->Active());
  ASSERT_TRUE(WaitForFrames(3));
  EXPECT_GT(tint(), 0);
  camera_->SetActive(false);
}

void VirtualCameraChecks::StoppedMeansNoFramesAndNoStaleFrame() {
  QSignalSpy activeChanged(camera_.get(), &QtCamera::activeChanged);
  camera_->SetActive(true);
  ASSERT_TRUE(WaitForFrames(3));
  camera_->SetActive(false);
  EXPECT_FALSE(camera_->Active());
  EXPECT_TRUE(camera_->LatestFrameSize().isEmpty());
  TBitmap bitmap;
  EXPECT_FALSE(camera_->SampleBufferToBitmap(bitmap, true));
  const int before = frames_;
  Spin(400);
  EXPECT_EQ(frames_, before);
  EXPECT_EQ(activeChanged.count(), 2);

  // Stopping from inside the frame handler: nothing more arrives, nothing breaks.
  camera_->SetActive(true);
  onFrame_ = [&] { camera_->SetActive(false); };
  ASSERT_TRUE(WaitForFrames(1));
  const int after = frames_;
  Spin(400);
  EXPECT_EQ(frames_, after);
  EXPECT_FALSE(camera_->Active());
  onFrame_ = nullptr;
  camera_->SetActive(true);
  EXPECT_TRUE(WaitForFrames(2)) << "restarts after a stop from the handler";

  // Stopped and started again from inside the handler: capture goes on.
  bool restarted = false;
  onFrame_ = [&] {
    if (restarted) return;
    restarted = true;
    camera_->SetActive(false);
    camera_->SetActive(true);
  };
  ASSERT_TRUE(WaitForFrames(1));
  EXPECT_TRUE(restarted);
  EXPECT_TRUE(WaitForFrames(3)) << "no frames after a restart from the handler";
  EXPECT_TRUE(camera_->Active());
  onFrame_ = nullptr;
}

void VirtualCameraChecks::ManyStartsAndStopsNeverHang() {
  // Stops soon after a start (while the pipeline is still negotiating) used to deadlock Qt 6.4.
  auto* random = QRandomGenerator::global();
  for (int i = 0; i < 40; ++i) {
    camera_->SetActive(true);
    ASSERT_TRUE(camera_->Active()) << i;
    Spin(int(random->bounded(80)));
    if (i % 10 == 9)
      camera_->SetCaptureSetting(
          TVideoCaptureSetting::Make(i % 20 ? 640 : 320, i % 20 ? 480 : 240, 30));
    camera_->SetActive(false);
    ASSERT_FALSE(camera_->Active()) << i;
  }
  camera_->SetActive(true);
  EXPECT_TRUE(WaitForFrames(3));
}

void VirtualCameraChecks::NewSettingWhileActiveRestartsWithIt() {
  camera_->SetCaptureSetting(TVideoCaptureSetting::Make(640, 480, 30));
  camera_->SetActive(true);
  ASSERT_TRUE(WaitForFrames(2));
  camera_->SetCaptureSetting(TVideoCaptureSetting::Make(1280, 720, 15));
  EXPECT_EQ(camera_->CaptureSetting(), (TVideoCaptureSetting{1280, 720, 15, 0, 15}));
  EXPECT_TRUE(camera_->Active());
  ASSERT_TRUE(WaitForFrames(2));
  EXPECT_EQ(camera_->LatestFrameSize(), QSize(1280, 720));
  EXPECT_EQ(camera_->LatestFrame().pixelFormat(), QVideoFrameFormat::Format_NV12);
}

// One registered test: runs one of the checks.
class VirtualCameraCheck : public VirtualCameraChecks {
 public:
  explicit VirtualCameraCheck(void (VirtualCameraChecks::*check)()) : check_(check) {}
  void TestBody() override { (this->*check_)(); }

 private:
  void (VirtualCameraChecks::*check_)();
};

const struct {
  const char* name;
  void (VirtualCameraChecks::*check)();
} kChecks[] = {
    {"ListsEachCameraOnceWithItsFormats", &VirtualCameraChecks::ListsEachCameraOnceWithItsFormats},
    {"FramesArriveAtTheAppliedFormatAndRate",
     &VirtualCameraChecks::FramesArriveAtTheAppliedFormatAndRate},
    {"PictureIsRightWayRoundAndMirrorsOnRequest",
     &VirtualCameraChecks::PictureIsRightWayRoundAndMirrorsOnRequest},
    {"StoppedMeansNoFramesAndNoStaleFrame",
     &VirtualCameraChecks::StoppedMeansNoFramesAndNoStaleFrame},
    {"ManyStartsAndStopsNeverHang", &VirtualCameraChecks::ManyStartsAndStopsNeverHang},
    {"NewSettingWhileActiveRestartsWithIt",
     &VirtualCameraChecks::NewSettingWhileActiveRestartsWithIt}};

const bool kChecksRegistered = [] {
  if (!qEnvironmentVariableIsSet(kChildVariable)) return false;
  for (const auto& c : kChecks) {
    auto check = c.check;
    ::testing::RegisterTest(
        "QtCameraVirtualChild", c.name, nullptr, nullptr, __FILE__, __LINE__,
        [check]() -> VirtualCameraChecks* { return new VirtualCameraCheck(check); });
  }
  return true;
}();

TEST(QtCameraVirtual, EndToEnd) {
  if (qEnvironmentVariableIsSet(kChildVariable)) GTEST_SKIP() << "inside the child";
  if (!QFileInfo::exists(PluginFolder() + "/libgstquenvalevcam.so"))
    GTEST_SKIP() << "virtual camera plugin not built";
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("GST_PLUGIN_PATH", PluginFolder());
  env.insert("GST_REGISTRY", scratch.filePath("registry.bin"));
  env.insert("QUENVALE_VCAM_COUNT", "2");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert(kChildVariable, "1");
  // The system's plugins without those that reach real cameras, where the build made that set.
  const QString systemPlugins =
      QDir(QCoreApplication::applicationDirPath()).filePath("gst-system-plugins");
  if (QFileInfo(systemPlugins).isDir()) env.insert("GST_PLUGIN_SYSTEM_PATH", systemPlugins);
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=QtCameraVirtualChild.*", "--gtest_brief=0"});
  ASSERT_TRUE(child.waitForStarted());
  // A hang inside Qt's pipeline shows here as a timeout.
  const bool finished = child.waitForFinished(150000);
  if (!finished) child.kill();
  const QString output = QString::fromLocal8Bit(child.readAll());
  EXPECT_TRUE(finished) << "hung:\n" << output.toStdString();
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  const QString passed = QString("[  PASSED  ] %1 tests.").arg(std::size(kChecks));
  EXPECT_TRUE(output.contains(passed)) << output.toStdString();
}

}  // namespace
