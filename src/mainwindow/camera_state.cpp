// Whether the camera really delivers, and what the window shows when it does not.
#include <QFontMetrics>

#include <algorithm>
#include <utility>

#include "mainwindow/quenvale_main_form.h"
#include "ui_quenvale_main_form.h"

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

  // A speech bubble on a dark ground, light text, sized to what it says.
  ui_->WarningCalloutRectangle->SetFillKind(TBrushKind::Solid);
  ui_->WarningCalloutRectangle->SetFillColor(0xF0262A30);
  ui_->WarningCalloutRectangle->SetStrokeKind(TBrushKind::Solid);
  ui_->WarningCalloutRectangle->SetStrokeColor(0xFFF2E6C8);
  ui_->WarningCalloutRectangle->setProperty("align", QString());  // placed by FitWarningCallout
  QFont font = ui_->WarningText->font();
  font.setPixelSize(16);
  font.setBold(true);
  ui_->WarningText->setFont(font);
  QPalette palette = ui_->WarningText->palette();
  palette.setColor(QPalette::WindowText, QColor(0xF2, 0xE6, 0xC8));
  ui_->WarningText->setPalette(palette);
  ui_->WarningText->setAlignment(Qt::AlignCenter);
  ui_->WarningText->setWordWrap(true);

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
    CalloutCauseEnded(TCalloutCause::CameraOff);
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
    ui_->CameraResolutionsTrackBar->setEnabled(!Capture.CaptureSettings.isEmpty());
    if (Capture.CaptureSettings.isEmpty())
      ui_->CameraResolutionsLabel->setText(tr("Camera not available"));
    else
      SyncResolutionTrackBar();
  }
  // No longer true; the icon stays in sight until the camera runs.
  if (CameraState.CameraFault == TCameraFault::NotFound && !Capture.CaptureSettings.isEmpty())
    CalloutCauseEnded(TCalloutCause::CameraFault);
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
  CalloutCauseEnded(TCalloutCause::CameraFault);
}

void TQuenvaleMainForm::CameraWatchdogTimerTimer() {
  KeepCameraIconInSight();
  // After a resize the callout's place above the camera icon has moved.
  if (ui_->WarningCalloutRectangle->Visible()) FitWarningCallout();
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
  TCanvas& canvas = OutputBitmap().Canvas();
  canvas.BeginScene();
  canvas.Clear(TAlphaColors::Black);
  canvas.EndScene();
  Pipeline.ClearOutput();
  ui_->OutputRectangle->update();
  ShowWarning(CameraFaultText(CameraState.CameraFault), TCalloutCause::CameraFault);
}

void TQuenvaleMainForm::KeepCameraIconInSight() {
  if (CameraState.CameraFault == TCameraFault::None || Panels.OpenPanel != TPanel::None) return;
  Icons->KeepInSight(kCamera);
}

void TQuenvaleMainForm::FitWarningCallout() {
  const int margin = 16;
  const float pointer = ui_->WarningCalloutRectangle->CalloutLength;
  const int maxWidth = std::max(120, width() - 2 * margin);
  const QRect text =
      QFontMetrics(ui_->WarningText->font())
          .boundingRect(QRect(0, 0, maxWidth - 2 * margin, 10000),
                        Qt::AlignCenter | Qt::TextWordWrap, ui_->WarningText->text());
  const int w = std::min(maxWidth, text.width() + 2 * margin);
  const int h = text.height() + margin;
  ui_->WarningCalloutRectangle->SetSize(float(w), float(h) + pointer);
  ui_->WarningText->setGeometry(0, 0, w, h);
  // Its pointer rests on the camera icon, which shows the camera's state.
  const double iconTop = Icons->RestingTop(kCamera, width(), height());
  const double y = std::max(4.0, iconTop - h - pointer - 2);
  ui_->WarningCalloutRectangle->SetPosition(float((width() - w) / 2), float(y));
}
