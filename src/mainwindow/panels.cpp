// Which panel is open over the picture, and the handlers that open, apply and cancel them. The
// panels and the callout are parts of their own; this joins them to the camera and the icons.
#include <algorithm>

#include "mainwindow/quenvale_main_form.h"
#include "ui_quenvale_main_form.h"

// Runs from BindDescription, after setupUi has made the widgets and after Icons is set, since the
// callout's anchor function goes through Icons.
void TQuenvaleMainForm::MakePanels() {
  ResolutionPanel = std::make_unique<::ResolutionPanel>(
      ui_->CameraResolutionsRectangle, ui_->CameraResolutionsLabel, ui_->CameraResolutionsTrackBar,
      ui_->OKButton);
  connect(ResolutionPanel.get(), &ResolutionPanel::accepted, this,
          [this] { OKButtonClick(ResolutionPanel.get()); });
  AboutPanel = std::make_unique<::AboutPanel>(ui_->AboutMemo);
  Callout = std::make_unique<WarningCallout>(ui_->WarningCalloutRectangle, ui_->WarningText,
                                             [this] { return CalloutAnchorTop(); });
}

void TQuenvaleMainForm::SetUpPanels() {
  ApplyPanelState();
}

// Callers write Panels.OpenPanel first, then call this to bring the widgets in line. With None
// both SetOpen calls get false, so one call closes whichever panel was open.
void TQuenvaleMainForm::ApplyPanelState() {
  ResolutionPanel->SetOpen(Panels.OpenPanel == TPanel::Settings);
  AboutPanel->SetOpen(Panels.OpenPanel == TPanel::About);
  // An open panel covers the icons; closing it leaves them hidden until the next tap.
  if (Panels.OpenPanel != TPanel::None) Icons->HideIconRow();
  Icons->StopIconFade();
}

void TQuenvaleMainForm::LayoutSettingsPanel() {
  ResolutionPanel->Layout(View->Viewport().ViewWidth, View->Viewport().ViewHeight);
}

void TQuenvaleMainForm::FitAboutPanel() {
  AboutPanel->Fit();
}

void TQuenvaleMainForm::SettingsIconRectangleClick(QObject*) {
  // A refused click leaves here, before the saved camera state or OpenPanel changes.
  if (!Icons->ClickAccepted()) return;
  const bool camera = !Capture.CaptureSettings.isEmpty();
  ResolutionPanel->SetAvailable(camera);
  if (camera) {
    // Taken before the panel opens, while the camera still runs as the user left it; CancelPanels
    // puts both values back.
    Panels.SettingBeforeSettings = CameraComponent->CaptureSetting();
    Panels.ActiveBeforeSettings = CameraComponent->Active();
    SyncResolutionTrackBar();
  }
  Panels.OpenPanel = TPanel::Settings;
  ApplyPanelState();
}

void TQuenvaleMainForm::CameraResolutionsTrackBarTracking(QObject*) {
  ResolutionPanel->FollowThumb();
}

// Moving the thumb does not touch the camera here: the pick reaches it in OKButtonClick.
void TQuenvaleMainForm::CameraResolutionsTrackBarChange(QObject*) {
  ResolutionPanel->TakeUserMove();
}

void TQuenvaleMainForm::OKButtonClick(QObject*) {
  Icons->RestartIconHold();
  if (Panels.OpenPanel == TPanel::Settings) {
    Panels.OpenPanel = TPanel::None;
    ApplyPanelState();
    // Read after ApplyPanelState has closed the panel, so closing must keep UserMoved and Index.
    // If the user left the thumb alone, OK only closes the panel: the camera is not restarted and
    // nothing is saved.
    if (ResolutionPanel->UserMoved()) {
      // Must be read before the stop below, or a running camera would stay off; one that was off
      // is not started by OK.
      const bool cameraWasActive = CameraComponent->Active();
      CameraComponent->SetActive(false);
      View->ClearOutput();
      if (!Capture.CaptureSettings.isEmpty()) {
        const int i = ResolutionPanel->Index();
        ChooseCaptureSetting(i);
        ResolutionPanel->ShowEntry(i);
        if (choices_) choices_->Save({CameraComponent->Name(), Capture.ChosenSetting});
      }
      if (cameraWasActive) CameraComponent->SetActive(true);
      UpdateViewportRects();
    }
  } else if (Panels.OpenPanel == TPanel::About) {
    Panels.OpenPanel = TPanel::None;
    ApplyPanelState();
  }
}

// For the About panel, or with none open, this only closes and applies; the camera is touched for
// Settings alone.
void TQuenvaleMainForm::CancelPanels() {
  if (Panels.OpenPanel == TPanel::Settings) {
    LoadCaptureSettings();
    CameraComponent->SetActive(Panels.ActiveBeforeSettings);
    // Nothing was saved when the panel opened without a camera: there is nothing to restore.
    if (Panels.SettingBeforeSettings.Width > 0 && Panels.SettingBeforeSettings.Height > 0)
      CameraComponent->SetCaptureSetting(Panels.SettingBeforeSettings);
    UpdateViewportRects();
  }
  // Reset only now, because the branch above tests OpenPanel to decide whether to restore the
  // camera.
  Panels.OpenPanel = TPanel::None;
  ApplyPanelState();
}

void TQuenvaleMainForm::AboutIconRectangleClick(QObject*) {
  if (!Icons->ClickAccepted()) return;
  Icons->ForgetIconRow();
  Panels.OpenPanel = TPanel::About;
  ApplyPanelState();
}

void TQuenvaleMainForm::WarningTimerTimer() {
  Callout->FadeStep();
}

void TQuenvaleMainForm::PermissionsChangedTimerTimer() {
  Callout->PermissionsChanged();
}

double TQuenvaleMainForm::CalloutAnchorTop() const {
  // Uses the resting place, not the widget's current position, so the anchor holds even before the
  // icons are laid out.
  return Icons->RestingTop(kCamera, width(), height());
}
