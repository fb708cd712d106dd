// QtCamera on the virtual cameras of tests/virtualcam. GStreamer must find the plugin before Qt
// Multimedia starts it, so these run in a binary of their own, with the environment set by ctest.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMediaDevices>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QThread>

#include <algorithm>
#include <functional>
#include <vector>

#include "framework/qtcamera.h"
#include "support/wait.h"

namespace {

class QtCameraVirtual : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(QMediaDevices::videoInputs().isEmpty())
        << "no virtual camera: run through ctest, which points GStreamer at the plugin";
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

TEST_F(QtCameraVirtual, ListsEachCameraOnceWithItsFormats) {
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

TEST_F(QtCameraVirtual, FramesArriveAtTheAppliedFormatAndRate) {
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

TEST_F(QtCameraVirtual, PictureIsRightWayRoundAndMirrorsOnRequest) {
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

TEST_F(QtCameraVirtual, StoppedMeansNoFramesAndNoStaleFrame) {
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

TEST_F(QtCameraVirtual, ManyStartsAndStopsNeverHang) {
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

TEST_F(QtCameraVirtual, NewSettingWhileActiveRestartsWithIt) {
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

}  // namespace
