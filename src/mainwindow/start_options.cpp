// What the command line and the remembered choices change at start, and remembering them.
#include "mainwindow/catalogue.h"
#include "mainwindow/quenvale_main_form.h"

void TQuenvaleMainForm::ApplyStartOptions(const StartOptions& options) {
  if (options.resolution && !CaptureSettings.isEmpty()) {
    const int i = NearestResolutionIndex(ResolutionSettings, LastResolutionIndex,
                                         options.resolution->width(), options.resolution->height());
    // As OK applies a choice: from now on the chosen setting holds.
    CameraComponent->SetCaptureSetting(ResolutionSettings[i]);
    ChosenSetting = CameraComponent->CaptureSetting();
    UseDefaultSetting = false;
    SyncResolutionTrackBar();
  }
  if (options.human) {
    SnakeVision = false;
    LoadIconImage(EyeIconRectangle, QStringLiteral("eye_human"));
  }
  if (options.start && !CaptureSettings.isEmpty()) {
    CameraComponent->SetActive(true);
    if (CameraComponent->Active()) UpdateViewportRects();
    LoadIconImage(CameraIconRectangle, CameraComponent->Active() ? QStringLiteral("camera_on")
                                                                 : QStringLiteral("camera_off"));
  }
  if (options.fullscreen && WindowState() != TWindowState::wsMaximized) ToggleFullScreen();
}
