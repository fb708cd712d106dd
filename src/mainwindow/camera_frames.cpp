// Every camera frame: from the capture thread to the view, which draws it (OutputView).
#include "framework/synchronize.h"
#include "mainwindow/quenvale_main_form.h"

void TQuenvaleMainForm::CameraComponentSampleBufferReady(::CameraComponent*, std::int64_t time) {
  SynchronizeWithGui([this, time] { ProcessCameraFrame(time); });
}

void TQuenvaleMainForm::ProcessCameraFrame(std::int64_t time) {
  if (!CameraComponent->Active()) return;
  // With a catalogue, frames of another size than the setting's become the size shown.
  NoteCameraFrame(
      View->ShowCameraFrame(*CameraComponent, time, !Capture.CaptureSettings.isEmpty()));
}
