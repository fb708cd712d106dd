/*
 * Drives a camera object on a machine with no video input and checks that setting, kind and
 * activation requests leave it idle and silent.
 */
#include <gtest/gtest.h>

#include <QMediaDevices>
#include <QSignalSpy>

#include "framework/qtcamera.h"
#include "support/wait.h"

namespace {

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
  // The signal and frame counts are read only after this wait, so a late one would still be
  // counted.
  Spin(200);
  EXPECT_FALSE(camera.Active());
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(activeChanged.count(), 0);
  EXPECT_TRUE(camera.LatestFrameSize().isEmpty());
  // A failed fetch must leave the caller's bitmap alone; its width of 4 shows it was not resized.
  TBitmap bitmap(4, 4, TPixelFormat::RGB32);
  EXPECT_FALSE(camera.SampleBufferToBitmap(bitmap, true));
  EXPECT_EQ(bitmap.Width(), 4);
  camera.SetActive(false);
}

}  // namespace
