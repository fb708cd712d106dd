// Every camera frame: take, paint, finish. The pixel work is FramePipeline's.
#include "framework/synchronize.h"
#include "mainwindow/quenvale_main_form.h"

void TQuenvaleMainForm::CameraComponentSampleBufferReady(::CameraComponent*, std::int64_t time) {
  SynchronizeWithGui([this, time] { ProcessCameraFrame(time); });
}

void TQuenvaleMainForm::ProcessCameraFrame(std::int64_t time) {
  if (!CameraComponent->Active()) return;
  // Where the picture is shown now, so that the motion image is written there as it is made; a
  // frame of another size clears the output below, and is then drawn.
  const bool converted =
      Pipeline.TakeFrame(*CameraComponent, &OutputBitmap(), Viewport.SourceRect, OutputDestRect());
  NoteCameraFrame(converted);
  if (!converted) return;

  const QSize size(Pipeline.CameraBitmap->Width(), Pipeline.CameraBitmap->Height());
  if (!Capture.CaptureSettings.isEmpty() && AdoptFrameSize(size)) Pipeline.ClearOutput();

  Pipeline.Paint(OutputBitmap(), Viewport.SourceRect, OutputDestRect());
  // The outputs (a recording) take the picture as the frame is finished.
  Pipeline.FinishFrame(time);
}
