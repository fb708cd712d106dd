// The settings panel (resolution chooser), the About text and the warning callout.
#include <QSignalBlocker>

#include "mainwindow/catalogue.h"
#include "mainwindow/quenvale_main_form.h"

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
  AboutMemo->clear();
  for (const char* line : kAboutLines) AboutMemo->appendPlainText(QString::fromUtf8(line));
  AboutMemo->moveCursor(QTextCursor::Start);

  IconHoldTicks = 200;
  ButtonsVisibleTimer->setInterval(20);
  OpenPanel = TPanel::None;
  ApplyPanelState();
  // At start the camera icon stands alone.
  for (const TOverlayIcon& icon : OverlayIcons)
    icon.Rectangle->SetVisible(icon.VisibleAtStart || IconsShown);

  WarningCalloutRectangle->SetVisible(false);
  WarningTicks = 0;
  WarningHoldTicks = 50;
  WarningTimer->stop();
}

void TQuenvaleMainForm::ApplyPanelState() {
  const bool settings = OpenPanel == TPanel::Settings;
  CameraResolutionsRectangle->SetVisible(settings);
  CameraResolutionsLabel->setVisible(settings);
  CameraResolutionsTrackBar->setVisible(settings);
  OKButton->setVisible(settings);
  if (settings) {
    CameraResolutionsRectangle->raise();
    CameraResolutionsTrackBar->raise();
    OKButton->raise();
  }
  const bool about = OpenPanel == TPanel::About;
  AboutMemo->setVisible(about);
  if (about) {
    AboutMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    AboutMemo->raise();
  }
  // An open panel covers the icons; closing it leaves them hidden until the next tap.
  if (OpenPanel != TPanel::None) HideIconRow();
  ButtonsVisibleTimer->stop();
  IconTicks = 0;
}

void TQuenvaleMainForm::LayoutSettingsPanel() {
  const SettingsPanelLayout l = ::LayoutSettingsPanel(
      ViewWidth, ViewHeight, float(CameraResolutionsTrackBar->width()),
      float(CameraResolutionsTrackBar->height()), float(CameraResolutionsLabel->x()),
      float(CameraResolutionsLabel->y()), float(CameraResolutionsLabel->height()),
      float(OKButton->width()), float(OKButton->height()));
  CameraResolutionsTrackBar->move(int(l.TrackBar.X), int(l.TrackBar.Y));
  CameraResolutionsRectangle->SetWidth(l.Strip.Width);
  CameraResolutionsLabel->resize(int(l.LabelWidth), CameraResolutionsLabel->height());
  CameraResolutionsRectangle->SetHeight(l.Strip.Height);
  // Widgets sit on whole pixels: line the strip up with where the track bar really is.
  CameraResolutionsRectangle->SetPosition(
      float(CameraResolutionsTrackBar->x()),
      float(CameraResolutionsTrackBar->y()) - float(CameraResolutionsTrackBar->height()) - 10);
  OKButton->move(int(l.OKButton.X), int(l.OKButton.Y));
}

void TQuenvaleMainForm::SettingsIconRectangleClick(QObject*) {
  if (!ClickAccepted()) return;
  if (!CaptureSettings.isEmpty()) {
    CameraResolutionsTrackBar->setEnabled(true);
    SettingBeforeSettings = CameraComponent->CaptureSetting();
    ActiveBeforeSettings = CameraComponent->Active();
    SyncResolutionTrackBar();
  } else {
    CameraResolutionsTrackBar->setEnabled(false);
    CameraResolutionsLabel->setText(QStringLiteral("Camera not available"));
  }
  OpenPanel = TPanel::Settings;
  ApplyPanelState();
}

void TQuenvaleMainForm::CameraResolutionsTrackBarTracking(QObject*) {
  const int i = TrackIndex();
  if (i < ResolutionLabels->size()) CameraResolutionsLabel->setText(ResolutionLabels->at(i));
}

void TQuenvaleMainForm::CameraResolutionsTrackBarChange(QObject* sender) {
  ResolutionChanged = true;
  CameraResolutionsTrackBarTracking(sender);
}

void TQuenvaleMainForm::OKButtonClick(QObject*) {
  IconTicks = 0;
  if (OpenPanel == TPanel::Settings) {
    OpenPanel = TPanel::None;
    ApplyPanelState();
    if (ResolutionChanged) {
      CameraWasActive = CameraComponent->Active();
      CameraComponent->SetActive(false);
      ClearOutputPending = true;
      if (!CaptureSettings.isEmpty()) {
        const int i = TrackIndex();
        CameraComponent->SetCaptureSetting(ResolutionSettings[i]);
        if (i < ResolutionLabels->size()) CameraResolutionsLabel->setText(ResolutionLabels->at(i));
        ChosenSetting = CameraComponent->CaptureSetting();
        UseDefaultSetting = false;
        if (choices_) choices_->Save({CameraComponent->Name(), ChosenSetting});
      }
      if (CameraWasActive) CameraComponent->SetActive(true);
      UpdateViewportRects();
    }
  } else if (OpenPanel == TPanel::About) {
    OpenPanel = TPanel::None;
    ApplyPanelState();
  }
}

void TQuenvaleMainForm::CancelPanels() {
  if (OpenPanel == TPanel::Settings) {
    LoadCaptureSettings();
    CameraComponent->SetActive(ActiveBeforeSettings);
    // Nothing was saved when the panel opened without a camera: there is nothing to restore.
    if (SettingBeforeSettings.Width > 0 && SettingBeforeSettings.Height > 0)
      CameraComponent->SetCaptureSetting(SettingBeforeSettings);
    UpdateViewportRects();
  }
  OpenPanel = TPanel::None;
  ApplyPanelState();
}

void TQuenvaleMainForm::AboutIconRectangleClick(QObject*) {
  if (!ClickAccepted()) return;
  IconsShown = false;
  OpenPanel = TPanel::About;
  ApplyPanelState();
}

void TQuenvaleMainForm::AboutMemoClick(QObject*) {}

void TQuenvaleMainForm::ShowWarning(const QString& text) {
  // Each message is held in full for the whole hold time, also when it replaces another.
  WarningText->setText(text);
  FitWarningCallout();
  WarningTicks = 0;
  WarningCalloutRectangle->SetOpacity(1);
  WarningCalloutRectangle->SetVisible(true);
  WarningCalloutRectangle->BringToFront();
  WarningTimer->start();
}

void TQuenvaleMainForm::WarningTimerTimer() {
  ++WarningTicks;
  if (WarningTicks > WarningHoldTicks)
    WarningCalloutRectangle->SetOpacity(WarningCalloutRectangle->Opacity() - 0.1f);
  if (WarningCalloutRectangle->Opacity() < 0.1f) {
    WarningTicks = 0;
    WarningCalloutRectangle->SetVisible(false);
    WarningTimer->stop();
  }
}

void TQuenvaleMainForm::PermissionsChangedTimerTimer() {
  PermissionsChangedTimer->stop();
  WarningCalloutRectangle->SetVisible(false);
}
