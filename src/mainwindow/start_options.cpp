// What the command line and the remembered choices (read by main) change at start. OK in the
// settings panel saves a choice.
#include "mainwindow/catalogue.h"
#include "mainwindow/quenvale_main_form.h"
#include "ui_quenvale_main_form.h"

void TQuenvaleMainForm::ApplyStartOptions(const StartOptions& options) {
  if (options.resolution && !Capture.CaptureSettings.isEmpty()) {
    const int i = NearestResolutionIndex(Capture.ResolutionSettings, Capture.LastResolutionIndex,
                                         options.resolution->width(), options.resolution->height());
    ChooseCaptureSetting(i);  // as OK applies a choice
    SyncResolutionTrackBar();
  }
  if (options.human) {
    View->SetSnakeVision(false);
    Icons->SetIconOn(kEye, View->SnakeVision());
  }
  if (options.start && !Capture.CaptureSettings.isEmpty()) {
    CameraComponent->SetActive(true);
    if (CameraComponent->Active()) UpdateViewportRects();
  }
  // At the size of the picture the camera was just started with, if it was.
  if (options.virtualCamera) StartVirtualCamera();
  if (options.fullscreen && WindowState() != TWindowState::wsMaximized) ToggleFullScreen();
}
