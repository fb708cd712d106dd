// Every camera frame: take, paint, finish. The pixel work is FramePipeline's; it runs inside
// OutputRectangle's paint, writing the picture straight into the pixels the window shows.
#include <QRegion>

#include <algorithm>
#include <utility>

#include "framework/synchronize.h"
#include "mainwindow/quenvale_main_form.h"
#include "ui_quenvale_main_form.h"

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

void TQuenvaleMainForm::CameraComponentSampleBufferReady(::CameraComponent*, std::int64_t time) {
  SynchronizeWithGui([this, time] { ProcessCameraFrame(time); });
}

void TQuenvaleMainForm::ProcessCameraFrame(std::int64_t time) {
  if (!CameraComponent->Active()) return;
  FramePaint.Time = time;
  FramePaint.Converted = false;
  FramePaint.Pending = true;
  // Drawn by the picture's own paint, before the icons and panels over it paint theirs.
  if (FramePaint.InPlace && ui_->OutputRectangle->isVisible())
    ui_->OutputRectangle->repaint(FrameWritesAll() ? ui_->OutputRectangle->rect()
                                                   : Viewport.DestRect.toQRectF().toAlignedRect());
  // Not drawn in place (a minimised window, a paint into anything but the window's pixels): into
  // the output bitmap, which Qt then paints; the outputs still take the frame.
  if (std::exchange(FramePaint.Pending, false)) FramePaint.Converted = ShowFrame(OutputBitmap());
  NoteCameraFrame(FramePaint.Converted);
}

bool TQuenvaleMainForm::FrameWritesAll() const {
  // A clear does, and a frame of another size than the view expects, which clears.
  return Pipeline.ClearOutputPending || Pipeline.ResizePending ||
         CameraComponent->LatestFrameSize() != QSize(Viewport.FrameWidth, Viewport.FrameHeight);
}

bool TQuenvaleMainForm::PaintOutputPixels(TBitmap* pixels, const QRegion& region) {
  TBitmap& bitmap = OutputBitmap();
  const bool fits =
      pixels != nullptr && pixels->Width() == bitmap.Width() && pixels->Height() == bitmap.Height();
  FramePaint.InPlace = fits;
  if (FramePaint.Pending && fits) {
    // Every pixel the frame may write is in this paint.
    const QRect written = FrameWritesAll() ? QRect(0, 0, bitmap.Width(), bitmap.Height())
                                           : OutputDestRect().toQRectF().toAlignedRect();
    if ((QRegion(written) - region).isEmpty()) {
      FramePaint.Pending = false;
      FramePaint.Converted = ShowFrame(*pixels);
      if (FramePaint.Converted) {
        // The rest of this paint is letterbox bars.
        FillBlack(*pixels, region - written);
        return true;
      }
    }
  }
  // Any other paint shows the output bitmap: the picture as the frames last left it.
  if (FramePaint.OutputBitmapStale) {
    Pipeline.Redraw(bitmap, Viewport.SourceRect, OutputDestRect());
    FramePaint.OutputBitmapStale = false;
  }
  return false;
}

bool TQuenvaleMainForm::ShowFrame(TBitmap& output) {
  // Where the picture is shown now, so that the motion image is written there as it is made; a
  // frame of another size clears the output below, and is then drawn.
  if (!Pipeline.TakeFrame(*CameraComponent, &output, Viewport.SourceRect, OutputDestRect()))
    return false;
  const QSize size(Pipeline.CameraBitmap->Width(), Pipeline.CameraBitmap->Height());
  if (!Capture.CaptureSettings.isEmpty() && AdoptFrameSize(size)) Pipeline.ClearOutput();

  Pipeline.Paint(output, Viewport.SourceRect, OutputDestRect());
  // The outputs (a recording) take the picture as the frame is finished: when drawn in place,
  // before anything is drawn over it.
  Pipeline.FinishFrame(FramePaint.Time);
  FramePaint.OutputBitmapStale = &output != &OutputBitmap();
  return true;
}
