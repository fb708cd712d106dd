// The view's size and the rectangles that fit the camera picture into it.
#include "mainwindow/quenvale_main_form.h"
#include "mainwindow/viewport_geometry.h"
#include "ui_quenvale_main_form.h"

TBitmap& TQuenvaleMainForm::OutputBitmap() {
  return ui_->OutputRectangle->FillBitmap();
}

void TQuenvaleMainForm::UpdateScreenMetrics() {
  ScreenService* screen = Screen();
  if (screen) {
    switch (screen->GetScreenOrientation()) {
      case TScreenOrientation::Portrait:
      case TScreenOrientation::InvertedPortrait:
        Viewport.LandscapeOrientation = 0;
        break;
      case TScreenOrientation::Landscape:
      case TScreenOrientation::InvertedLandscape:
        Viewport.LandscapeOrientation = 1;
        break;
      case TScreenOrientation::Unknown:
        break;
    }
  }
  Viewport.ViewWidth = ClientWidth();
  Viewport.ViewHeight = ClientHeight();
  if (screen) Viewport.ScreenScale = screen->GetScreenScale();
  // Some platforms report a borderless maximised window's client area short of the screen.
  if (WindowState() == TWindowState::wsMaximized && BorderStyle() == TFormBorderStyle::None &&
      screen && screen->HasFullScreenShortfall() && Viewport.ScreenScale > 0) {
    Viewport.ViewHeight = Viewport.ViewHeight + 2 * Lifecycle.CaptionHeight / Viewport.ScreenScale;
    Viewport.ViewWidth = Viewport.ViewWidth + 16;
  }
}

void TQuenvaleMainForm::UpdateViewportRects() {
  if (Capture.CaptureSettings.isEmpty()) return;
  if (CameraComponent->Active()) {
    const TVideoCaptureSetting setting = CameraComponent->CaptureSetting();
    Viewport.CaptureWidth = setting.Width;
    Viewport.CaptureHeight = setting.Height;
  }
  FollowFrameSize();
}

void TQuenvaleMainForm::FollowFrameSize() {
  if (Viewport.LandscapeOrientation == 1) {
    Viewport.FrameWidth = Viewport.CaptureWidth;
    Viewport.FrameHeight = Viewport.CaptureHeight;
  } else {
    Viewport.FrameWidth = Viewport.CaptureHeight;
    Viewport.FrameHeight = Viewport.CaptureWidth;
  }
  Viewport.SourceRect = TRectF{0, 0, float(Viewport.FrameWidth), float(Viewport.FrameHeight)};
  Viewport.DestRect = LetterboxRect(Viewport.FrameWidth, Viewport.FrameHeight, Viewport.ViewWidth,
                                    Viewport.ViewHeight);
}

void TQuenvaleMainForm::FormResize(QObject*) {
  Pipeline.ResizePending = true;
  UpdateScreenMetrics();
  // Device pixels, so that a picture shown at its own size on a scaled screen stays sharp.
  Viewport.OutputScale = devicePixelRatioF();
  OutputBitmap().SetSize(int(Viewport.ViewWidth * Viewport.OutputScale),
                         int(Viewport.ViewHeight * Viewport.OutputScale));
  Viewport.ViewLongSide =
      Viewport.ViewWidth > Viewport.ViewHeight ? Viewport.ViewWidth : Viewport.ViewHeight;
  UpdateViewportRects();
  LayoutSettingsPanel();
  if (Panels.OpenPanel == TPanel::About) FitAboutPanel();
  LayoutIcons();
}

TRectF TQuenvaleMainForm::OutputDestRect() const {
  if (Viewport.OutputScale == 1.0) return Viewport.DestRect;
  const auto device = [this](float v) { return float(qRound(v * Viewport.OutputScale)); };
  return TRectF{device(Viewport.DestRect.Left), device(Viewport.DestRect.Top),
                device(Viewport.DestRect.Right), device(Viewport.DestRect.Bottom)};
}
