// Every camera frame: copy, mirror, motion picture, paint. The pixel work is FramePipeline's.
#include "framework/synchronize.h"
#include "mainwindow/quenvale_main_form.h"

void TQuenvaleMainForm::CameraComponentSampleBufferReady(::CameraComponent*, std::int64_t time) {
  SynchronizeWithGui([this, time] {
    Recording.FrameTimeNs = time;
    ProcessCameraFrame();
  });
}

void TQuenvaleMainForm::ProcessCameraFrame() {
  if (!CameraComponent->Active()) return;
  const bool converted = Pipeline.TakeFrame(*CameraComponent);
  NoteCameraFrame(converted);
  if (!converted) return;

  // A camera that delivers another size than the setting it reports: follow the frames, or the
  // picture would be cropped or stretched.
  const QSize size(CameraBitmap->Width(), CameraBitmap->Height());
  const QSize expected = LandscapeOrientation == 1 ? QSize(CaptureWidth, CaptureHeight)
                                                   : QSize(CaptureHeight, CaptureWidth);
  if (size != expected && !CaptureSettings.isEmpty()) {
    CaptureWidth = LandscapeOrientation == 1 ? size.width() : size.height();
    CaptureHeight = LandscapeOrientation == 1 ? size.height() : size.width();
    FollowFrameSize();
    ClearOutputPending = true;
  }

  Pipeline.Paint(OutputBitmap(), SourceRect, OutputDestRect());
  RecordFrame();
  Pipeline.FinishFrame();
}

void TQuenvaleMainForm::MirrorCameraFrame() {
  Pipeline.MirrorCameraFrame();
}

void TQuenvaleMainForm::MotionPass() {
  Pipeline.MotionPass();
}
