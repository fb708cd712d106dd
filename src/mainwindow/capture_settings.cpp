// The catalogue of capture resolutions, the setting in force and the choice of camera.
#include <QSignalBlocker>

#include "mainwindow/catalogue.h"
#include "mainwindow/quenvale_main_form.h"

void TQuenvaleMainForm::LoadCaptureSettings() {
  CaptureSettings = CameraComponent->GetAvailableCaptureSettings();
  ResolutionCatalogue catalogue = BuildResolutionCatalogue(CaptureSettings);
  PreferredSetting = catalogue.PreferredSetting;
  ResolutionSettings = std::move(catalogue.ResolutionSettings);
  LastResolutionIndex = catalogue.LastResolutionIndex;
  // Without settings the labels keep the lines they had.
  if (!CaptureSettings.isEmpty()) *ResolutionLabels = std::move(catalogue.Labels);
  {
    const QSignalBlocker detach(CameraResolutionsTrackBar);
    CameraResolutionsTrackBar->SetMin(0);
    CameraResolutionsTrackBar->SetMax(float(LastResolutionIndex));
  }
  ApplyCaptureSetting();
}

void TQuenvaleMainForm::ApplyCaptureSetting() {
  if (CaptureSettings.isEmpty()) return;
  if (UseDefaultSetting) {
    if (PreferredSetting.FrameRate != 0) CameraComponent->SetCaptureSetting(PreferredSetting);
  } else {
    CameraComponent->SetCaptureSetting(ChosenSetting);
  }
  SyncResolutionTrackBar();
  if (CameraComponent->Active()) UpdateViewportRects();
}

void TQuenvaleMainForm::SyncResolutionTrackBar() {
  if (CaptureSettings.isEmpty()) return;
  const TVideoCaptureSetting inForce =
      UseDefaultSetting ? TVideoCaptureSetting{} : CameraComponent->CaptureSetting();
  int found = -1;
  for (int i = 0; i <= LastResolutionIndex && found < 0; ++i) {
    const TVideoCaptureSetting& entry = ResolutionSettings[i];
    const bool fits = UseDefaultSetting
                          ? HasDefaultCaptureSize(entry)
                          : (entry.Width == inForce.Width && entry.Height == inForce.Height &&
                             entry.FrameRate == inForce.FrameRate);
    if (fits) found = i;
  }
  if (found < 0) return;
  if (found < ResolutionLabels->size())
    CameraResolutionsLabel->setText(ResolutionLabels->at(found));
  const QSignalBlocker detach(CameraResolutionsTrackBar);
  CameraResolutionsTrackBar->SetValue(
      float(TrackValueForResolutionIndex(found, LastResolutionIndex)));
}

void TQuenvaleMainForm::SelectCamera(TCameraKind kind, bool front) {
  const bool wasActive = CameraComponent->Active();
  CameraComponent->SetActive(false);
  CameraComponent->SetKind(kind);
  FrontCameraSelected = front;
  LoadCaptureSettings();
  if (wasActive) CameraComponent->SetActive(true);
  UpdateViewportRects();
}

void TQuenvaleMainForm::SelectFrontCamera() {
  SelectCamera(TCameraKind::FrontCamera, true);
}

void TQuenvaleMainForm::SelectBackCamera() {
  SelectCamera(TCameraKind::BackCamera, false);
}

int TQuenvaleMainForm::TrackIndex() const {
  return ResolutionIndexForTrackValue(CameraResolutionsTrackBar->Value(), LastResolutionIndex);
}
