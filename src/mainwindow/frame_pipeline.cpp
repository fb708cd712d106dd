// Every camera frame: copy, mirror, motion picture, paint.
#include "framework/synchronize.h"
#include "mainwindow/motion_kernel.h"
#include "mainwindow/quenvale_main_form.h"

namespace {

QSize SizeOf(const TBitmap& b) {
  return QSize(b.Width(), b.Height());
}

}  // namespace

void TQuenvaleMainForm::CameraComponentSampleBufferReady(::CameraComponent*, std::int64_t) {
  SynchronizeWithGui([this] { ProcessCameraFrame(); });
}

void TQuenvaleMainForm::ProcessCameraFrame() {
  if (!CameraComponent->Active()) return;

  // A frame that needs no seeding is copied and mirrored in one pass: nothing reads it unmirrored.
  const QSize frameSize = CameraComponent->LatestFrameSize();
  const bool mayFuse =
      !FirstFrame && frameSize == SizeOf(*PreviousBitmap) && frameSize == SizeOf(*MotionBitmap);
  const bool fused = mayFuse && FrontCameraSelected;
  if (!CameraComponent->SampleBufferToBitmap(*CameraBitmap, true, fused)) return;

  const QSize size = SizeOf(*CameraBitmap);
  if (FirstFrame || size != SizeOf(*PreviousBitmap) || size != SizeOf(*MotionBitmap)) {
    PreviousBitmap->Assign(*CameraBitmap);
    MotionBitmap->Assign(*CameraBitmap);
    FirstFrame = false;
  }
  if (FrontCameraSelected && !fused) SynchronizeWithGui([this] { MirrorCameraFrame(); });

  // A camera that delivers another size than the setting it reports: follow the frames, or the
  // picture would be cropped or stretched.
  const QSize expected = LandscapeOrientation == 1 ? QSize(CaptureWidth, CaptureHeight)
                                                   : QSize(CaptureHeight, CaptureWidth);
  if (size != expected && !CaptureSettings.isEmpty()) {
    CaptureWidth = LandscapeOrientation == 1 ? size.width() : size.height();
    CaptureHeight = LandscapeOrientation == 1 ? size.height() : size.width();
    FollowFrameSize();
    ClearOutputPending = true;
  }

  if (SnakeVision) MotionPass();

  TCanvas& canvas = OutputBitmap().Canvas();
  canvas.BeginScene();
  if (ClearOutputPending || ResizePending) {
    canvas.Clear(TAlphaColors::Black);
    ClearOutputPending = false;
    ResizePending = false;
  }
  canvas.DrawBitmap(SnakeVision ? *MotionBitmap : *CameraBitmap, SourceRect, DestRect, 1.0f, false);
  canvas.EndScene();

  // The frame just shown becomes the previous one; its old buffer takes the next frame.
  PreviousBitmap->Swap(*CameraBitmap);
}

void TQuenvaleMainForm::MirrorCameraFrame() {
  CameraBitmap->FlipHorizontal();
}

void TQuenvaleMainForm::MotionPass() {
  TBitmapData current, previous, motion;
  const bool c = CameraBitmap->Map(TMapAccess::ReadWrite, current);
  const bool p = c && PreviousBitmap->Map(TMapAccess::ReadWrite, previous);
  const bool m = p && MotionBitmap->Map(TMapAccess::ReadWrite, motion);
  if (m) {
    // Seeding gave all three the frame's size; the bounds guard against anything else anyway.
    const int w = std::min({current.Width, previous.Width, motion.Width});
    const int h = std::min({current.Height, previous.Height, motion.Height});
    const bool raw = current.PixelFormat == TPixelFormat::RGB32 &&
                     previous.PixelFormat == TPixelFormat::RGB32 &&
                     motion.PixelFormat == TPixelFormat::RGB32;
    for (int y = 0; y < h; ++y) {
      const auto* cr = reinterpret_cast<const std::uint32_t*>(current.GetScanline(y));
      const auto* pr = reinterpret_cast<const std::uint32_t*>(previous.GetScanline(y));
      auto* mr = reinterpret_cast<std::uint32_t*>(motion.GetScanline(y));
      if (raw) {
        MotionKernel(cr, pr, mr, w);
        continue;
      }
      for (int x = 0; x < w; ++x) {
        const TAlphaColor cc = PixelToAlphaColor(cr + x, current.PixelFormat);
        const TAlphaColor pc = PixelToAlphaColor(pr + x, previous.PixelFormat);
        AlphaColorToPixel(MotionPixel(cc, pc), mr + x, motion.PixelFormat);
      }
    }
  }
  if (c) CameraBitmap->Unmap(current);
  if (p) PreviousBitmap->Unmap(previous);
  if (m) MotionBitmap->Unmap(motion);
}
