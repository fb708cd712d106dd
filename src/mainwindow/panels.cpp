// The settings panel (resolution chooser), the About text and the warning callout.
#include <QSignalBlocker>

#include "mainwindow/catalogue.h"
#include "mainwindow/quenvale_main_form.h"
#include "ui_quenvale_main_form.h"

namespace {

const char* const kAboutLines[] = {
    "Quenvale v.1.0",
    "",
    "Some animals, like for example many species of snakes, have poor eyesight, however their "
    "eyes are still best at detecting movement. Snakes have been known to glide past creatures "
    "that remain motionless.",
    "The program simulates vision of the snake eye and demonstrates why the snake is unable to "
    "see you when you have stopped moving.",
    "",
    "Press Enter for full screen mode.",
    "Press Ctrl+R to record a video of what you see, and again to stop.",
    "Press Esc to exit program.",
    "",
    "Made by",
    "the Quenvale team,",
    "for",
    "everyone curious how a snake sees the world.",
};

}  // namespace

void TQuenvaleMainForm::SetUpPanels() {
  ui_->AboutMemo->clear();
  for (const char* line : kAboutLines) ui_->AboutMemo->appendPlainText(QString::fromUtf8(line));
  ui_->AboutMemo->moveCursor(QTextCursor::Start);

  ApplyPanelState();
  // At start the camera icon stands alone.
  for (const TOverlayIcon& icon : Icons.OverlayIcons)
    icon.Rectangle->SetVisible(icon.VisibleAtStart || Icons.IconsShown);

  ui_->WarningCalloutRectangle->SetVisible(false);
}

void TQuenvaleMainForm::ApplyPanelState() {
  const bool settings = Panels.OpenPanel == TPanel::Settings;
  ui_->CameraResolutionsRectangle->SetVisible(settings);
  ui_->CameraResolutionsLabel->setVisible(settings);
  ui_->CameraResolutionsTrackBar->setVisible(settings);
  ui_->OKButton->setVisible(settings);
  if (settings) {
    ui_->CameraResolutionsRectangle->raise();
    ui_->CameraResolutionsTrackBar->raise();
    ui_->OKButton->raise();
    if (ui_->CameraResolutionsTrackBar->isEnabled())
      ui_->CameraResolutionsTrackBar->setFocus(Qt::OtherFocusReason);
  }
  const bool about = Panels.OpenPanel == TPanel::About;
  ui_->AboutMemo->setVisible(about);
  if (about) {
    ui_->AboutMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ui_->AboutMemo->raise();
  }
  // An open panel covers the icons; closing it leaves them hidden until the next tap.
  if (Panels.OpenPanel != TPanel::None) HideIconRow();
  StopIconFade();
}

void TQuenvaleMainForm::LayoutSettingsPanel() {
  const SettingsPanelLayout l = ::LayoutSettingsPanel(
      Viewport.ViewWidth, Viewport.ViewHeight, float(ui_->CameraResolutionsTrackBar->width()),
      float(ui_->CameraResolutionsTrackBar->height()), float(ui_->CameraResolutionsLabel->x()),
      float(ui_->CameraResolutionsLabel->y()), float(ui_->CameraResolutionsLabel->height()),
      float(ui_->OKButton->width()), float(ui_->OKButton->height()));
  ui_->CameraResolutionsTrackBar->move(int(l.TrackBar.X), int(l.TrackBar.Y));
  ui_->CameraResolutionsRectangle->SetWidth(l.Strip.Width);
  ui_->CameraResolutionsLabel->resize(int(l.LabelWidth), ui_->CameraResolutionsLabel->height());
  ui_->CameraResolutionsRectangle->SetHeight(l.Strip.Height);
  // Widgets sit on whole pixels: line the strip up with where the track bar really is.
  ui_->CameraResolutionsRectangle->SetPosition(float(ui_->CameraResolutionsTrackBar->x()),
                                               float(ui_->CameraResolutionsTrackBar->y()) -
                                                   float(ui_->CameraResolutionsTrackBar->height()) -
                                                   10);
  ui_->OKButton->move(int(l.OKButton.X), int(l.OKButton.Y));
}

void TQuenvaleMainForm::SettingsIconRectangleClick(QObject*) {
  if (!ClickAccepted()) return;
  if (!Capture.CaptureSettings.isEmpty()) {
    ui_->CameraResolutionsTrackBar->setEnabled(true);
    Panels.SettingBeforeSettings = CameraComponent->CaptureSetting();
    Panels.ActiveBeforeSettings = CameraComponent->Active();
    SyncResolutionTrackBar();
  } else {
    ui_->CameraResolutionsTrackBar->setEnabled(false);
    ui_->CameraResolutionsLabel->setText(QStringLiteral("Camera not available"));
  }
  Panels.OpenPanel = TPanel::Settings;
  ApplyPanelState();
}

void TQuenvaleMainForm::CameraResolutionsTrackBarTracking(QObject*) {
  const int i = TrackIndex();
  if (i < Capture.ResolutionLabels.size())
    ui_->CameraResolutionsLabel->setText(Capture.ResolutionLabels.at(i));
}

void TQuenvaleMainForm::CameraResolutionsTrackBarChange(QObject* sender) {
  Panels.ResolutionChanged = true;
  CameraResolutionsTrackBarTracking(sender);
}

void TQuenvaleMainForm::OKButtonClick(QObject*) {
  RestartIconHold();
  if (Panels.OpenPanel == TPanel::Settings) {
    Panels.OpenPanel = TPanel::None;
    ApplyPanelState();
    if (Panels.ResolutionChanged) {
      const bool cameraWasActive = CameraComponent->Active();
      CameraComponent->SetActive(false);
      Pipeline.ClearOutput();
      if (!Capture.CaptureSettings.isEmpty()) {
        const int i = TrackIndex();
        ChooseCaptureSetting(i);
        if (i < Capture.ResolutionLabels.size())
          ui_->CameraResolutionsLabel->setText(Capture.ResolutionLabels.at(i));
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

void TQuenvaleMainForm::CancelPanels() {
  if (Panels.OpenPanel == TPanel::Settings) {
    LoadCaptureSettings();
    CameraComponent->SetActive(Panels.ActiveBeforeSettings);
    // Nothing was saved when the panel opened without a camera: there is nothing to restore.
    if (Panels.SettingBeforeSettings.Width > 0 && Panels.SettingBeforeSettings.Height > 0)
      CameraComponent->SetCaptureSetting(Panels.SettingBeforeSettings);
    UpdateViewportRects();
  }
  Panels.OpenPanel = TPanel::None;
  ApplyPanelState();
}

void TQuenvaleMainForm::AboutIconRectangleClick(QObject*) {
  if (!ClickAccepted()) return;
  Icons.IconsShown = false;
  Panels.OpenPanel = TPanel::About;
  ApplyPanelState();
}

void TQuenvaleMainForm::ShowWarning(const QString& text, TCalloutCause cause) {
  // Each message is held in full for the whole hold time, also when it replaces another.
  Panels.WarningCause = cause;
  ui_->WarningText->setText(text);
  FitWarningCallout();
  Panels.WarningTicks = 0;
  ui_->WarningCalloutRectangle->SetOpacity(1);
  ui_->WarningCalloutRectangle->SetVisible(true);
  ui_->WarningCalloutRectangle->BringToFront();
  Panels.WarningTimer->start();
}

void TQuenvaleMainForm::HideWarning() {
  Panels.WarningTicks = 0;
  ui_->WarningCalloutRectangle->SetVisible(false);
  Panels.WarningTimer->stop();
}

void TQuenvaleMainForm::CalloutCauseEnded(TCalloutCause cause) {
  if (Panels.WarningCause == cause && ui_->WarningCalloutRectangle->Visible()) HideWarning();
}

void TQuenvaleMainForm::WarningTimerTimer() {
  ++Panels.WarningTicks;
  if (Panels.WarningTicks > Panels.WarningHoldTicks)
    ui_->WarningCalloutRectangle->SetOpacity(ui_->WarningCalloutRectangle->Opacity() - 0.1f);
  if (ui_->WarningCalloutRectangle->Opacity() < 0.1f) HideWarning();
}

void TQuenvaleMainForm::PermissionsChangedTimerTimer() {
  Panels.PermissionsChangedTimer->stop();
  ui_->WarningCalloutRectangle->SetVisible(false);
}
