// Whether the camera really delivers, and what the window shows when it does not.
#include <QFontMetrics>

#include <algorithm>

#include "mainwindow/quenvale_main_form.h"

// ---- FrameWatchdog ----

void FrameWatchdog::Start() {
  watching_ = true;
  framesSinceStart_ = false;
  restarted_ = false;
  since_ = NowMs();
}

void FrameWatchdog::Restarted() {
  Start();
  restarted_ = true;
}

void FrameWatchdog::Frame() {
  if (!watching_) return;
  framesSinceStart_ = true;
  restarted_ = false;  // it recovered: a later stall earns a restart of its own
  since_ = NowMs();
}

FrameWatchdog::Verdict FrameWatchdog::Check() {
  if (!watching_) return Verdict::Fine;
  const std::int64_t limit = framesSinceStart_ ? kFrameGapMs : kFirstFrameMs;
  if (NowMs() - since_ < limit) return Verdict::Fine;
  if (restarted_) {
    watching_ = false;
    return Verdict::Stalled;
  }
  return Verdict::Restart;
}

// ---- The window ----

QString CameraFaultText(TCameraFault fault) {
  switch (fault) {
    case TCameraFault::None:
      break;
    case TCameraFault::NotFound:
      return QStringLiteral("No camera found");
    case TCameraFault::InUse:
      return QStringLiteral("The camera is in use by another program");
    case TCameraFault::PermissionDenied:
      return QStringLiteral("Quenvale is not allowed to use the camera");
    case TCameraFault::Disconnected:
      return QStringLiteral("The camera was disconnected");
    case TCameraFault::FailedToStart:
      return QStringLiteral("The camera could not be started");
    case TCameraFault::UnsupportedFormat:
      return QStringLiteral("This camera's picture format is not supported");
    case TCameraFault::NoPictures:
      return QStringLiteral("The camera stopped sending pictures");
  }
  return {};
}

void TQuenvaleMainForm::SetUpCameraState() {
  using namespace std::placeholders;
  CameraComponent->OnActiveChanged =
      std::bind(&TQuenvaleMainForm::CameraComponentActiveChanged, this, _1, _2);
  CameraComponent->OnCaptureFault =
      std::bind(&TQuenvaleMainForm::CameraComponentCaptureFault, this, _1, _2);
  CameraComponent->OnDevicesChanged =
      std::bind(&TQuenvaleMainForm::CameraComponentDevicesChanged, this, _1);

  // A speech bubble on a dark ground, light text, sized to what it says.
  WarningCalloutRectangle->SetFillKind(TBrushKind::Solid);
  WarningCalloutRectangle->SetFillColor(0xF0262A30);
  WarningCalloutRectangle->SetStrokeKind(TBrushKind::Solid);
  WarningCalloutRectangle->SetStrokeColor(0xFFF2E6C8);
  WarningCalloutRectangle->setProperty("align", QString());  // placed by FitWarningCallout
  QFont font = WarningText->font();
  font.setPixelSize(16);
  font.setBold(true);
  WarningText->setFont(font);
  QPalette palette = WarningText->palette();
  palette.setColor(QPalette::WindowText, QColor(0xF2, 0xE6, 0xC8));
  WarningText->setPalette(palette);
  WarningText->setAlignment(Qt::AlignCenter);
  WarningText->setWordWrap(true);

  CameraWatchdogTimer = new QTimer(this);
  CameraWatchdogTimer->setInterval(250);
  connect(CameraWatchdogTimer, &QTimer::timeout, this,
          &TQuenvaleMainForm::CameraWatchdogTimerTimer);
  CameraWatchdogTimer->start();
}

void TQuenvaleMainForm::CameraComponentActiveChanged(::CameraComponent*, bool active) {
  if (active) {
    Watchdog.Start();
    UnconvertedFrames = 0;
  } else {
    Watchdog.Stop();
    StopRecording();
  }
}

void TQuenvaleMainForm::CameraComponentCaptureFault(::CameraComponent*, TCameraFault fault) {
  if (fault != TCameraFault::None) ShowCameraFault(fault);
}

void TQuenvaleMainForm::CameraComponentDevicesChanged(::CameraComponent*) {
  // The catalogue, the track bar and the front/back choice follow the cameras there are now.
  LoadCaptureSettings();
  if (OpenPanel == TPanel::Settings) {
    CameraResolutionsTrackBar->setEnabled(!CaptureSettings.isEmpty());
    if (CaptureSettings.isEmpty())
      CameraResolutionsLabel->setText(QStringLiteral("Camera not available"));
    else
      SyncResolutionTrackBar();
  }
  // No longer true; the icon stays in sight until the camera runs.
  if (CameraFault == TCameraFault::NotFound && !CaptureSettings.isEmpty()) {
    WarningCalloutRectangle->SetVisible(false);
    WarningTimer->stop();
  }
}

void TQuenvaleMainForm::NoteCameraFrame(bool converted) {
  if (!converted) {
    ++UnconvertedFrames;
    return;
  }
  UnconvertedFrames = 0;
  Watchdog.Frame();
  if (CameraFault == TCameraFault::None) return;
  // Running again: the warning no longer holds.
  CameraFault = TCameraFault::None;
  WarningCalloutRectangle->SetVisible(false);
  WarningTimer->stop();
  LoadIconImage(CameraIconRectangle, QStringLiteral("camera_on"));
}

void TQuenvaleMainForm::CameraWatchdogTimerTimer() {
  KeepCameraIconInSight();
  // After a resize the callout's place above the camera icon has moved.
  if (WarningCalloutRectangle->Visible()) FitWarningCallout();
  switch (Watchdog.Check()) {
    case FrameWatchdog::Verdict::Fine:
      return;
    case FrameWatchdog::Verdict::Restart:
      if (UnconvertedFrames > 0) {
        ShowCameraFault(TCameraFault::UnsupportedFormat);
        return;
      }
      // Errors arrive from the camera as they happen; a stream that only went quiet gets one
      // restart.
      RestartStalledCamera();
      return;
    case FrameWatchdog::Verdict::Stalled:
      ShowCameraFault(UnconvertedFrames > 0 ? TCameraFault::UnsupportedFormat
                                            : TCameraFault::NoPictures);
      return;
  }
}

bool TQuenvaleMainForm::FindCameraAgain() {
  CameraComponent->RefreshDevices();  // reloads the catalogue if a camera came
  if (!CaptureSettings.isEmpty()) return true;
  ShowCameraFault(TCameraFault::NotFound);
  return false;
}

void TQuenvaleMainForm::RestartStalledCamera() {
  // A stream that went quiet may recover on a new pipeline.
  CameraComponent->SetActive(false);
  CameraComponent->SetActive(true);
  if (CameraComponent->Active()) Watchdog.Restarted();
}

void TQuenvaleMainForm::ShowCameraFault(TCameraFault fault) {
  CameraFault = fault;
  StopRecording();
  Watchdog.Stop();
  if (CameraComponent->Active()) CameraComponent->SetActive(false);
  LoadIconImage(CameraIconRectangle, QStringLiteral("camera_off"));
  KeepCameraIconInSight();
  // A frozen last frame would pass for a still scene.
  TCanvas& canvas = OutputBitmap().Canvas();
  canvas.BeginScene();
  canvas.Clear(TAlphaColors::Black);
  canvas.EndScene();
  ClearOutputPending = true;
  OutputRectangle->update();
  ShowWarning(CameraFaultText(fault));
}

void TQuenvaleMainForm::KeepCameraIconInSight() {
  if (CameraFault == TCameraFault::None || OpenPanel != TPanel::None) return;
  CameraIconRectangle->SetVisible(true);
  CameraIconRectangle->SetOpacity(1);
}

void TQuenvaleMainForm::FitWarningCallout() {
  const int margin = 16;
  const float pointer = WarningCalloutRectangle->CalloutLength;
  const int maxWidth = std::max(120, width() - 2 * margin);
  const QRect text = QFontMetrics(WarningText->font())
                         .boundingRect(QRect(0, 0, maxWidth - 2 * margin, 10000),
                                       Qt::AlignCenter | Qt::TextWordWrap, WarningText->text());
  const int w = std::min(maxWidth, text.width() + 2 * margin);
  const int h = text.height() + margin;
  WarningCalloutRectangle->SetSize(float(w), float(h) + pointer);
  WarningText->setGeometry(0, 0, w, h);
  // Its pointer rests on the camera icon, which shows the camera's state.
  const double iconTop = height() * 0.4 - std::max(width(), height()) * IconSizeRatio * 0.5;
  const double y = std::max(4.0, iconTop - h - pointer - 2);
  WarningCalloutRectangle->SetPosition(float((width() - w) / 2), float(y));
}
