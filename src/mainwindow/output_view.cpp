#include "mainwindow/output_view.h"

#include <QRegion>

#include <algorithm>
#include <utility>

#include "mainwindow/viewport_geometry.h"

namespace {

void FillBlack(TBitmap& pixels, const QRegion& region) {
  TBitmapData d;
  if (region.isEmpty() || !pixels.Map(TMapAccess::Write, d)) return;
  const QRegion inside = region.intersected(QRect(0, 0, d.Width, d.Height));
  for (const QRect& r : inside)
    for (int y = r.top(); y <= r.bottom(); ++y)
      std::fill_n(reinterpret_cast<std::uint32_t*>(d.GetScanline(y)) + r.left(), r.width(),
                  0xFF000000u);
  pixels.Unmap(d);
}

}  // namespace

OutputView::OutputView(TRectangle* surface, QObject* parent) : QObject(parent), surface_(surface) {
  surface_->SetFillColor(0);
  surface_->SetStrokeColor(0);
  surface_->SetFillKind(TBrushKind::Bitmap);
  surface_->SetStrokeKind(TBrushKind::None);
  surface_->SetFillWrapMode(TWrapMode::TileStretch);
  surface_->SetHitTest(true);
  // Opaque, so that the widget showing it paints every pixel and Qt nothing under it.
  OutputBitmap().Reshape(300, 300, TPixelFormat::RGB32);
  OutputBitmap().SetSize(300, 300);
  surface_->OnPaintPixels = [this](TBitmap* pixels, const QRegion& region) {
    return PaintPixels(pixels, region);
  };
  surface_->OnClick = [this](QObject* sender) { emit clicked(sender); };
}

void OutputView::SetAccessibleText(const QString& name, const QString& description) {
  surface_->setAccessibleName(name);
  surface_->setAccessibleDescription(description);
}

// ---- Geometry ----

void OutputView::SetViewSize(double width, double height) {
  viewport_.ViewWidth = width;
  viewport_.ViewHeight = height;
}

void OutputView::FillView() {
  viewport_.DestRect = TRectF{0, 0, float(viewport_.ViewWidth), float(viewport_.ViewHeight)};
}

void OutputView::Resized(double outputScale) {
  pipeline_.ViewResized();
  // Device pixels, so that a picture shown at its own size on a scaled screen stays sharp.
  viewport_.OutputScale = outputScale;
  OutputBitmap().SetSize(int(viewport_.ViewWidth * outputScale),
                         int(viewport_.ViewHeight * outputScale));
  viewport_.ViewLongSide = std::max(viewport_.ViewWidth, viewport_.ViewHeight);
}

void OutputView::FollowCaptureSize(int width, int height) {
  viewport_.CaptureWidth = width;
  viewport_.CaptureHeight = height;
  FollowFrameSize();
}

bool OutputView::AdoptFrameSize(QSize frame) {
  // A camera that delivers another size than the setting it reports: follow the frames, or the
  // picture would be cropped or stretched.
  const TViewport& v = viewport_;
  const QSize expected = v.LandscapeOrientation ? QSize(v.CaptureWidth, v.CaptureHeight)
                                                : QSize(v.CaptureHeight, v.CaptureWidth);
  if (frame == expected) return false;
  viewport_.CaptureWidth = v.LandscapeOrientation ? frame.width() : frame.height();
  viewport_.CaptureHeight = v.LandscapeOrientation ? frame.height() : frame.width();
  FollowFrameSize();
  return true;
}

void OutputView::FollowFrameSize() {
  TViewport& v = viewport_;
  v.FrameWidth = v.LandscapeOrientation ? v.CaptureWidth : v.CaptureHeight;
  v.FrameHeight = v.LandscapeOrientation ? v.CaptureHeight : v.CaptureWidth;
  v.SourceRect = TRectF{0, 0, float(v.FrameWidth), float(v.FrameHeight)};
  v.DestRect = LetterboxRect(v.FrameWidth, v.FrameHeight, v.ViewWidth, v.ViewHeight);
}

TRectF OutputView::OutputDestRect() const {
  const TViewport& v = viewport_;
  if (v.OutputScale == 1.0) return v.DestRect;
  const auto device = [&v](float value) { return float(qRound(value * v.OutputScale)); };
  return TRectF{device(v.DestRect.Left), device(v.DestRect.Top), device(v.DestRect.Right),
                device(v.DestRect.Bottom)};
}

// ---- Frames ----

bool OutputView::ShowCameraFrame(CameraComponent& camera, std::int64_t timeNs, bool followFrames) {
  framePaint_.Camera = &camera;
  framePaint_.FollowFrames = followFrames;
  framePaint_.Time = timeNs;
  framePaint_.Converted = false;
  framePaint_.Pending = true;
  // Drawn by the picture's own paint, before the icons and panels over it paint theirs.
  if (framePaint_.InPlace && surface_->isVisible())
    surface_->repaint(FrameWritesAll() ? surface_->rect()
                                       : viewport_.DestRect.toQRectF().toAlignedRect());
  // Not drawn in place (a minimised window, a paint into anything but the window's pixels): into
  // the output bitmap, which Qt then paints; the outputs still take the frame.
  if (std::exchange(framePaint_.Pending, false)) framePaint_.Converted = ShowFrame(OutputBitmap());
  framePaint_.Camera = nullptr;
  return framePaint_.Converted;
}

void OutputView::ShowBlack() {
  TCanvas& canvas = OutputBitmap().Canvas();
  canvas.BeginScene();
  canvas.Clear(TAlphaColors::Black);
  canvas.EndScene();
  pipeline_.ClearOutput();
  surface_->update();
}

bool OutputView::FrameWritesAll() const {
  // A clear does, and a frame of another size than the view expects, which clears.
  return pipeline_.ClearOutputPending || pipeline_.ResizePending ||
         framePaint_.Camera->LatestFrameSize() !=
             QSize(viewport_.FrameWidth, viewport_.FrameHeight);
}

bool OutputView::PaintPixels(TBitmap* pixels, const QRegion& region) {
  TBitmap& bitmap = OutputBitmap();
  const bool fits =
      pixels != nullptr && pixels->Width() == bitmap.Width() && pixels->Height() == bitmap.Height();
  framePaint_.InPlace = fits;
  if (framePaint_.Pending && fits) {
    // Every pixel the frame may write is in this paint.
    const QRect written = FrameWritesAll() ? QRect(0, 0, bitmap.Width(), bitmap.Height())
                                           : OutputDestRect().toQRectF().toAlignedRect();
    if ((QRegion(written) - region).isEmpty()) {
      framePaint_.Pending = false;
      framePaint_.Converted = ShowFrame(*pixels);
      if (framePaint_.Converted) {
        // The rest of this paint is letterbox bars.
        FillBlack(*pixels, region - written);
        return true;
      }
    }
  }
  // Any other paint shows the output bitmap: the picture as the frames last left it.
  if (framePaint_.OutputBitmapStale) {
    pipeline_.Redraw(bitmap, viewport_.SourceRect, OutputDestRect());
    framePaint_.OutputBitmapStale = false;
  }
  return false;
}

bool OutputView::ShowFrame(TBitmap& output) {
  // Where the picture is shown now, so that the motion image is written there as it is made; a
  // frame of another size clears the output below, and is then drawn.
  if (!pipeline_.TakeFrame(*framePaint_.Camera, &output, viewport_.SourceRect, OutputDestRect()))
    return false;
  const QSize size(pipeline_.CameraBitmap->Width(), pipeline_.CameraBitmap->Height());
  if (framePaint_.FollowFrames && AdoptFrameSize(size)) pipeline_.ClearOutput();

  pipeline_.Paint(output, viewport_.SourceRect, OutputDestRect());
  // The outputs (a recording) take the picture as the frame is finished: when drawn in place,
  // before anything is drawn over it.
  pipeline_.FinishFrame(framePaint_.Time);
  framePaint_.OutputBitmapStale = &output != &OutputBitmap();
  return true;
}
