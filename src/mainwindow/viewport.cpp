// The view's size and the rectangles that fit the camera picture into it.
#include "mainwindow/quenvale_main_form.h"
#include "mainwindow/viewport_geometry.h"

void TQuenvaleMainForm::UpdateScreenMetrics() {
  ScreenService* screen = Screen();
  if (screen) {
    switch (screen->GetScreenOrientation()) {
      case TScreenOrientation::Portrait:
      case TScreenOrientation::InvertedPortrait:
        LandscapeOrientation = 0;
        break;
      case TScreenOrientation::Landscape:
      case TScreenOrientation::InvertedLandscape:
        LandscapeOrientation = 1;
        break;
      case TScreenOrientation::Unknown:
        break;
    }
  }
  ViewWidth = ClientWidth();
  ViewHeight = ClientHeight();
  if (screen) ScreenScale = screen->GetScreenScale();
  // Some platforms report a borderless maximised window's client area short of the screen.
  if (WindowState() == TWindowState::wsMaximized && BorderStyle() == TFormBorderStyle::None &&
      screen && screen->HasFullScreenShortfall() && ScreenScale > 0) {
    ViewHeight = ViewHeight + 2 * CaptionHeight / ScreenScale;
    ViewWidth = ViewWidth + 16;
  }
}

void TQuenvaleMainForm::UpdateViewportRects() {
  if (CaptureSettings.isEmpty()) return;
  if (CameraComponent->Active()) {
    const TVideoCaptureSetting setting = CameraComponent->CaptureSetting();
    CaptureWidth = setting.Width;
    CaptureHeight = setting.Height;
  }
  FollowFrameSize();
}

void TQuenvaleMainForm::FollowFrameSize() {
  if (LandscapeOrientation == 1) {
    FrameWidth = CaptureWidth;
    FrameHeight = CaptureHeight;
  } else {
    FrameWidth = CaptureHeight;
    FrameHeight = CaptureWidth;
  }
  SourceRect = TRectF{0, 0, float(FrameWidth), float(FrameHeight)};
  DestRect = LetterboxRect(FrameWidth, FrameHeight, ViewWidth, ViewHeight);
}

void TQuenvaleMainForm::FormResize(QObject*) {
  ResizePending = true;
  UpdateScreenMetrics();
  // Device pixels, so that a picture shown at its own size on a scaled screen stays sharp.
  OutputScale = devicePixelRatioF();
  OutputBitmap().SetSize(int(ViewWidth * OutputScale), int(ViewHeight * OutputScale));
  ViewLongSide = ViewWidth > ViewHeight ? ViewWidth : ViewHeight;
  UpdateViewportRects();
  LayoutSettingsPanel();
  LayoutIcons();
}

TRectF TQuenvaleMainForm::OutputDestRect() const {
  if (OutputScale == 1.0) return DestRect;
  const auto device = [this](float v) { return float(qRound(v * OutputScale)); };
  return TRectF{device(DestRect.Left), device(DestRect.Top), device(DestRect.Right),
                device(DestRect.Bottom)};
}
