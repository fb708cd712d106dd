// The view's size and the rectangles that fit the camera picture into it.
#include "mainwindow/quenvale_main_form.h"
#include "mainwindow/viewport_geometry.h"
#include "ui_quenvale_main_form.h"

TBitmap& TQuenvaleMainForm::OutputBitmap() {
  return ui_->OutputRectangle->FillBitmap();
}

void TQuenvaleMainForm::SetUpViewport() {
  ui_->OutputRectangle->SetFillColor(0);
  ui_->OutputRectangle->SetStrokeColor(0);
  ui_->OutputRectangle->SetFillKind(TBrushKind::Bitmap);
  ui_->OutputRectangle->SetStrokeKind(TBrushKind::None);
  ui_->OutputRectangle->SetFillWrapMode(TWrapMode::TileStretch);
  ui_->OutputRectangle->SetHitTest(true);
  // Opaque, so that the widget showing it paints every pixel and Qt nothing under it.
  OutputBitmap().Reshape(300, 300, TPixelFormat::RGB32);
  OutputBitmap().SetSize(300, 300);
  ui_->OutputRectangle->OnPaintPixels = [this](TBitmap* pixels, const QRegion& region) {
    return PaintOutputPixels(pixels, region);
  };
  UpdateScreenMetrics();
  // Until a camera's size is known the picture would fill the view.
  Viewport.DestRect = TRectF{0, 0, float(Viewport.ViewWidth), float(Viewport.ViewHeight)};
}

void TQuenvaleMainForm::UpdateScreenMetrics() {
  ScreenService* screen = Screen();
  if (screen) {
    switch (screen->GetScreenOrientation()) {
      case TScreenOrientation::Portrait:
      case TScreenOrientation::InvertedPortrait:
        Viewport.LandscapeOrientation = false;
        break;
      case TScreenOrientation::Landscape:
      case TScreenOrientation::InvertedLandscape:
        Viewport.LandscapeOrientation = true;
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

bool TQuenvaleMainForm::AdoptFrameSize(QSize frame) {
  // A camera that delivers another size than the setting it reports: follow the frames, or the
  // picture would be cropped or stretched.
  const QSize expected = Viewport.LandscapeOrientation
                             ? QSize(Viewport.CaptureWidth, Viewport.CaptureHeight)
                             : QSize(Viewport.CaptureHeight, Viewport.CaptureWidth);
  if (frame == expected) return false;
  Viewport.CaptureWidth = Viewport.LandscapeOrientation ? frame.width() : frame.height();
  Viewport.CaptureHeight = Viewport.LandscapeOrientation ? frame.height() : frame.width();
  FollowFrameSize();
  return true;
}

void TQuenvaleMainForm::FollowFrameSize() {
  if (Viewport.LandscapeOrientation) {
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
  Pipeline.ViewResized();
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
  Icons->LayoutIcons(Viewport.ViewWidth, Viewport.ViewHeight, Viewport.ViewLongSide);
}

TRectF TQuenvaleMainForm::OutputDestRect() const {
  if (Viewport.OutputScale == 1.0) return Viewport.DestRect;
  const auto device = [this](float v) { return float(qRound(v * Viewport.OutputScale)); };
  return TRectF{device(Viewport.DestRect.Left), device(Viewport.DestRect.Top),
                device(Viewport.DestRect.Right), device(Viewport.DestRect.Bottom)};
}
