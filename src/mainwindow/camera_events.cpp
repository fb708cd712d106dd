// The camera's events as the window meets them, and the camera's look as CameraState decides it.
#include "mainwindow/quenvale_main_form.h"

void TQuenvaleMainForm::SetUpCameraState() {
  CameraState = new ::CameraState(CameraComponent.get(), *clock_, this);
  ::CameraComponent* camera = CameraComponent.get();
  connect(camera, &::CameraComponent::activeChanged, this,
          &TQuenvaleMainForm::CameraComponentActiveChanged);
  connect(camera, &::CameraComponent::captureFault, this,
          &TQuenvaleMainForm::CameraComponentCaptureFault);
  connect(camera, &::CameraComponent::devicesChanged, this,
          &TQuenvaleMainForm::CameraComponentDevicesChanged);
  connect(camera, &::CameraComponent::deviceReturned, this,
          &TQuenvaleMainForm::CameraComponentDeviceReturned);
  connect(&CameraState->WatchdogTimer(), &QTimer::timeout, this,
          &TQuenvaleMainForm::CameraWatchdogTimerTimer);

  connect(CameraState, &::CameraState::lookChanged, this, &TQuenvaleMainForm::ShowCameraLook);
  connect(CameraState, &::CameraState::stopped, this, &TQuenvaleMainForm::StopRecording);
  connect(CameraState, &::CameraState::faultEnded, this,
          [this] { Callout->CauseEnded(TCalloutCause::CameraFault); });
  connect(CameraState, &::CameraState::resumed, this, [this](const QString&) {
    UpdateViewportRects();
    //: Said in the callout over the camera icon when the camera that was unplugged is plugged
    //: in again and starts by itself.
    Callout->Show(tr("The camera is back"));
  });
}

void TQuenvaleMainForm::CameraComponentActiveChanged(::CameraComponent*, bool active) {
  if (active) Callout->CauseEnded(TCalloutCause::CameraOff);
  CameraState->ActiveChanged(active);
}

void TQuenvaleMainForm::CameraComponentCaptureFault(::CameraComponent*, TCameraFault fault) {
  CameraState->CaptureFault(fault);
}

void TQuenvaleMainForm::CameraComponentDevicesChanged(::CameraComponent*) {
  // The catalogue, the track bar and the front/back choice follow the cameras there are now.
  LoadCaptureSettings();
  if (Panels.OpenPanel == TPanel::Settings) {
    ResolutionPanel->SetAvailable(!Capture.CaptureSettings.isEmpty());
    SyncResolutionTrackBar();
  }
  CameraState->DevicesChanged(!Capture.CaptureSettings.isEmpty());
}

void TQuenvaleMainForm::CameraComponentDeviceReturned(::CameraComponent*) {
  // Started at the setting in force, which the catalogue just loaded applied again; not while
  // the window closes.
  if (Lifecycle.ExitCameraTimer->isActive()) return;
  CameraState->DeviceReturned();
}

void TQuenvaleMainForm::NoteCameraFrame(bool converted) {
  CameraState->NoteFrame(converted);
}

void TQuenvaleMainForm::CameraWatchdogTimerTimer() {
  KeepCameraIconInSight();
  // After a resize the callout's place above the camera icon has moved.
  if (Callout->IsShowing()) Callout->Fit();
  CameraState->CheckWatchdog();
}

bool TQuenvaleMainForm::FindCameraAgain() {
  CameraComponent->RefreshDevices();  // reloads the catalogue if a camera came
  if (!Capture.CaptureSettings.isEmpty()) return true;
  CameraState->ShowFault(TCameraFault::NotFound);
  return false;
}

void TQuenvaleMainForm::ShowCameraLook(bool running, TCameraFault announce) {
  Icons->SetIconOn(kCamera, running && !Lifecycle.ExitCameraTimer->isActive());
  ShowVirtualCameraCard();
  if (announce == TCameraFault::None) return;
  KeepCameraIconInSight();
  // A frozen last frame would pass for a still scene.
  View->ShowBlack();
  Callout->Show(CameraFaultText(announce), TCalloutCause::CameraFault);
}

void TQuenvaleMainForm::KeepCameraIconInSight() {
  if (CameraState->Fault() == TCameraFault::None || Panels.OpenPanel != TPanel::None) return;
  Icons->KeepInSight(kCamera);
}
