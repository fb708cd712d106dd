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
  const QSize size(Pipeline.CameraBitmap->Width(), Pipeline.CameraBitmap->Height());
  const QSize expected = Viewport.LandscapeOrientation == 1
                             ? QSize(Viewport.CaptureWidth, Viewport.CaptureHeight)
                             : QSize(Viewport.CaptureHeight, Viewport.CaptureWidth);
  if (size != expected && !Capture.CaptureSettings.isEmpty()) {
    Viewport.CaptureWidth = Viewport.LandscapeOrientation == 1 ? size.width() : size.height();
    Viewport.CaptureHeight = Viewport.LandscapeOrientation == 1 ? size.height() : size.width();
    FollowFrameSize();
    Pipeline.ClearOutputPending = true;
  }

  Pipeline.Paint(OutputBitmap(), Viewport.SourceRect, OutputDestRect());
  RecordFrame();
  Pipeline.FinishFrame();
}
