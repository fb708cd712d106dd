// The window's size, screen and camera setting, told to the view (OutputView), which keeps the
// picture's rectangles.
#include "mainwindow/quenvale_main_form.h"
#include "ui_quenvale_main_form.h"

TBitmap& TQuenvaleMainForm::OutputBitmap() {
  return View->OutputBitmap();
}

// The metrics come first, so the view already has its size and scale when it is filled.
void TQuenvaleMainForm::SetUpViewport() {
  UpdateScreenMetrics();
  View->FillView();
}

void TQuenvaleMainForm::UpdateScreenMetrics() {
  ScreenService* screen = Screen();
  if (screen) {
    switch (screen->GetScreenOrientation()) {
      case TScreenOrientation::Portrait:
      case TScreenOrientation::InvertedPortrait:
        View->SetLandscape(false);
        break;
      case TScreenOrientation::Landscape:
      case TScreenOrientation::InvertedLandscape:
        View->SetLandscape(true);
        break;
      // An unknown orientation keeps the last one the view was told.
      case TScreenOrientation::Unknown:
        break;
    }
    View->SetScreenScale(screen->GetScreenScale());
  }
  double width = ClientWidth(), height = ClientHeight();
  // Read back after SetScreenScale, so it is the current scale. The check for a scale above 0
  // guards the division below: a caption height of 30 at scale 1.5 adds 40 to the height.
  const double scale = View->Viewport().ScreenScale;
  // Some platforms report a borderless maximised window's client area short of the screen.
  if (WindowState() == TWindowState::wsMaximized && BorderStyle() == TFormBorderStyle::None &&
      screen && screen->HasFullScreenShortfall() && scale > 0) {
    height += 2 * Lifecycle.CaptionHeight / scale;
    width += 16;
  }
  View->SetViewSize(width, height);
}

void TQuenvaleMainForm::UpdateViewportRects() {
  // With no capture settings the view keeps the rectangles it has.
  if (Capture.CaptureSettings.isEmpty()) return;
  if (CameraComponent->Active()) {
    const TVideoCaptureSetting setting = CameraComponent->CaptureSetting();
    View->FollowCaptureSize(setting.Width, setting.Height);
  } else {
    View->FollowFrameSize();
  }
}

// The order matters: size and scale first, then the picture's rectangles, then the controls. The
// icons are laid out from the view's size, not the client area's, so they include the correction
// for a maximised window.
void TQuenvaleMainForm::FormResize(QObject*) {
  UpdateScreenMetrics();
  View->Resized(devicePixelRatioF());
  UpdateViewportRects();
  const OutputView::TViewport& v = View->Viewport();
  LayoutSettingsPanel();
  if (Panels.OpenPanel == TPanel::About) FitAboutPanel();
  Icons->LayoutIcons(v.ViewWidth, v.ViewHeight, v.ViewLongSide);
}
