// The catalogue of capture resolutions, the setting in force and the choice of camera.
#include "mainwindow/catalogue.h"
#include "mainwindow/quenvale_main_form.h"

// The order counts: the list is read, the catalogue built from it and shown, and only then is a
// setting applied, because ApplyCaptureSetting works on these fields. A camera that reports
// nothing leaves the list empty, and the camera's setting is then not touched.
void TQuenvaleMainForm::LoadCaptureSettings() {
  Capture.CaptureSettings = CameraComponent->GetAvailableCaptureSettings();
  ResolutionCatalogue catalogue = BuildResolutionCatalogue(Capture.CaptureSettings);
  Capture.PreferredSetting = catalogue.PreferredSetting;
  Capture.ResolutionSettings = std::move(catalogue.ResolutionSettings);
  Capture.LastResolutionIndex = catalogue.LastResolutionIndex;
  ResolutionPanel->ShowCatalogue(catalogue.Labels, Capture.LastResolutionIndex);
  ApplyCaptureSetting();
}

// Puts the default or the user's choice in force on the camera. Nothing happens while no settings
// are known.
void TQuenvaleMainForm::ApplyCaptureSetting() {
  if (Capture.CaptureSettings.isEmpty()) return;
  if (Capture.UseDefaultSetting) {
    // Rate 0 marks a catalogue without a preferred setting; the camera then keeps the setting it
    // has.
    if (Capture.PreferredSetting.FrameRate != 0)
      CameraComponent->SetCaptureSetting(Capture.PreferredSetting);
  } else {
    CameraComponent->SetCaptureSetting(Capture.ChosenSetting);
  }
  // After the setting, since the track bar follows what the camera reports back.
  SyncResolutionTrackBar();
  if (CameraComponent->Active()) UpdateViewportRects();
}

// The index must lie within 0..LastResolutionIndex; it is not checked here.
void TQuenvaleMainForm::ChooseCaptureSetting(int resolutionIndex) {
  CameraComponent->SetCaptureSetting(Capture.ResolutionSettings[resolutionIndex]);
  // Read back from the camera, so that SyncResolutionTrackBar later compares with what the camera
  // reports.
  Capture.ChosenSetting = CameraComponent->CaptureSetting();
  Capture.UseDefaultSetting = false;
}

// Only switches the mode; the camera changes at the next ApplyCaptureSetting.
void TQuenvaleMainForm::UseDefaultCaptureSetting() {
  Capture.UseDefaultSetting = true;
}

// Moves the track bar to the entry in force. The default mode compares the size alone; a chosen
// setting must also match in frame rate. A chosen setting that is not in the catalogue leaves the
// panel as it was.
void TQuenvaleMainForm::SyncResolutionTrackBar() {
  if (Capture.CaptureSettings.isEmpty()) return;
  const TVideoCaptureSetting inForce = CameraComponent->CaptureSetting();
  int found = -1;
  for (int i = 0; i <= Capture.LastResolutionIndex && found < 0; ++i) {
    const TVideoCaptureSetting& entry = Capture.ResolutionSettings[i];
    const bool fits = Capture.UseDefaultSetting
                          ? HasDefaultCaptureSize(entry)
                          : (entry.Width == inForce.Width && entry.Height == inForce.Height &&
                             entry.FrameRate == inForce.FrameRate);
    if (fits) found = i;
  }
  // Without a default-size entry the default mode shows what the camera runs at, so the label
  // never keeps the window description's text.
  if (found < 0 && Capture.UseDefaultSetting)
    found = NearestResolutionIndex(Capture.ResolutionSettings, Capture.LastResolutionIndex,
                                   inForce.Width, inForce.Height);
  if (found >= 0) ResolutionPanel->ShowEntry(found);
}

// The camera is stopped before its kind changes and started again only if it ran before.
void TQuenvaleMainForm::SelectCamera(TCameraKind kind) {
  CameraState->UserTookOver();  // a camera lost before stays gone
  const bool wasActive = CameraComponent->Active();
  CameraComponent->SetActive(false);
  CameraComponent->SetKind(kind);
  // The camera owns front or back; the pipeline mirrors the front camera's frames.
  View->SetFrontCamera(kind == TCameraKind::FrontCamera);
  // Before the restart, so that the camera starts with its new setting.
  LoadCaptureSettings();
  if (wasActive) CameraComponent->SetActive(true);
  // ApplyCaptureSetting leaves the rectangles alone while the camera is stopped, so they are
  // brought up to date here.
  UpdateViewportRects();
}

void TQuenvaleMainForm::SelectFrontCamera() {
  SelectCamera(TCameraKind::FrontCamera);
}

void TQuenvaleMainForm::SelectBackCamera() {
  SelectCamera(TCameraKind::BackCamera);
}
