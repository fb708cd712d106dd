// Whether the camera really delivers, and what the window shows when it does not.
#include <utility>

#include "mainwindow/quenvale_main_form.h"

QString CameraFaultText(TCameraFault fault) {
  switch (fault) {
    case TCameraFault::None:
      break;
    case TCameraFault::NotFound:
      //: Said in the callout over the camera icon, which wraps its lines.
      return TQuenvaleMainForm::tr("No camera found");
    case TCameraFault::InUse:
      return TQuenvaleMainForm::tr("The camera is in use by another program");
    case TCameraFault::PermissionDenied:
      return TQuenvaleMainForm::tr("Quenvale is not allowed to use the camera");
    case TCameraFault::Disconnected:
      return TQuenvaleMainForm::tr("The camera was disconnected");
    case TCameraFault::FailedToStart:
      return TQuenvaleMainForm::tr("The camera could not be started");
    case TCameraFault::UnsupportedFormat:
      return TQuenvaleMainForm::tr("This camera's picture format is not supported");
    case TCameraFault::NoPictures:
      return TQuenvaleMainForm::tr("The camera stopped sending pictures");
  }
  return {};
}

void TQuenvaleMainForm::SetUpCameraState() {
  ::CameraComponent* camera = CameraComponent.get();
  connect(camera, &::CameraComponent::activeChanged, this,
          &TQuenvaleMainForm::CameraComponentActiveChanged);
  connect(camera, &::CameraComponent::captureFault, this,
          &TQuenvaleMainForm::CameraComponentCaptureFault);
  connect(camera, &::CameraComponent::devicesChanged, this,
          &TQuenvaleMainForm::CameraComponentDevicesChanged);

  CameraState.CameraWatchdogTimer = new QTimer(this);
  CameraState.CameraWatchdogTimer->setInterval(250);
  connect(CameraState.CameraWatchdogTimer, &QTimer::timeout, this,
          &TQuenvaleMainForm::CameraWatchdogTimerTimer);
  CameraState.CameraWatchdogTimer->start();
}

void TQuenvaleMainForm::CameraComponentActiveChanged(::CameraComponent*, bool active) {
  if (active) {
    CameraState.Watchdog.Start();
    CameraState.UnconvertedFrames = 0;
    Callout->CauseEnded(TCalloutCause::CameraOff);
  } else {
    CameraState.Watchdog.Stop();
    StopRecording();
  }
  ApplyCameraLook();
}

void TQuenvaleMainForm::CameraComponentCaptureFault(::CameraComponent*, TCameraFault fault) {
  if (fault != TCameraFault::None) ShowCameraFault(fault);
}

void TQuenvaleMainForm::CameraComponentDevicesChanged(::CameraComponent*) {
  // The catalogue, the track bar and the front/back choice follow the cameras there are now.
  LoadCaptureSettings();
  if (Panels.OpenPanel == TPanel::Settings) {
    ResolutionPanel->SetAvailable(!Capture.CaptureSettings.isEmpty());
    SyncResolutionTrackBar();
  }
  // No longer true; the icon stays in sight until the camera runs.
  if (CameraState.CameraFault == TCameraFault::NotFound && !Capture.CaptureSettings.isEmpty())
    Callout->CauseEnded(TCalloutCause::CameraFault);
}

void TQuenvaleMainForm::NoteCameraFrame(bool converted) {
  if (!converted) {
    ++CameraState.UnconvertedFrames;
    return;
  }
  CameraState.UnconvertedFrames = 0;
  CameraState.Watchdog.Frame();
  if (CameraState.CameraFault == TCameraFault::None) return;
  // Running again: the warning no longer holds.
  CameraState.CameraFault = TCameraFault::None;
  Callout->CauseEnded(TCalloutCause::CameraFault);
}

void TQuenvaleMainForm::CameraWatchdogTimerTimer() {
  KeepCameraIconInSight();
  // After a resize the callout's place above the camera icon has moved.
  if (Callout->IsShowing()) Callout->Fit();
  switch (CameraState.Watchdog.Check()) {
    case FrameWatchdog::Verdict::Fine:
      return;
    case FrameWatchdog::Verdict::Restart:
      if (CameraState.UnconvertedFrames > 0) {
        ShowCameraFault(TCameraFault::UnsupportedFormat);
        return;
      }
      // Errors arrive from the camera as they happen; a stream that only went quiet gets one
      // restart.
      RestartStalledCamera();
      return;
    case FrameWatchdog::Verdict::Stalled:
      ShowCameraFault(CameraState.UnconvertedFrames > 0 ? TCameraFault::UnsupportedFormat
                                                        : TCameraFault::NoPictures);
      return;
  }
}

bool TQuenvaleMainForm::FindCameraAgain() {
  CameraComponent->RefreshDevices();  // reloads the catalogue if a camera came
  if (!Capture.CaptureSettings.isEmpty()) return true;
  ShowCameraFault(TCameraFault::NotFound);
  return false;
}

void TQuenvaleMainForm::RestartStalledCamera() {
  // A stream that went quiet may recover on a new pipeline.
  CameraComponent->SetActive(false);
  CameraComponent->SetActive(true);
  if (CameraComponent->Active()) CameraState.Watchdog.Restarted();
}

void TQuenvaleMainForm::ShowCameraFault(TCameraFault fault) {
  CameraState.CameraFault = fault;
  CameraState.FaultToAnnounce = true;
  StopRecording();
  CameraState.Watchdog.Stop();
  // Stopping raises the stopped event, whose look shows the fault; a camera that is not running
  // raises none.
  if (CameraComponent->Active()) CameraComponent->SetActive(false);
  if (CameraState.FaultToAnnounce) ApplyCameraLook();
}

void TQuenvaleMainForm::ApplyCameraLook() {
  const bool on = CameraComponent->Active() && !Lifecycle.ExitCameraTimer->isActive();
  Icons->SetIconOn(kCamera, on);
  ShowVirtualCameraCard();
  if (!std::exchange(CameraState.FaultToAnnounce, false)) return;
  KeepCameraIconInSight();
  // A frozen last frame would pass for a still scene.
  View->ShowBlack();
  Callout->Show(CameraFaultText(CameraState.CameraFault), TCalloutCause::CameraFault);
}

void TQuenvaleMainForm::KeepCameraIconInSight() {
  if (CameraState.CameraFault == TCameraFault::None || Panels.OpenPanel != TPanel::None) return;
  Icons->KeepInSight(kCamera);
}
