#include "pipeline/frame_pipeline.h"

#include <algorithm>
#include <utility>

#include "pipeline/motion_kernel.h"

namespace {

QSize SizeOf(const TBitmap& b) {
  return QSize(b.Width(), b.Height());
}

// One motion row, its grey levels added to the shrunk picture when one is under way. Without a
// `motion` row only the levels are taken.
void MotionRow(MotionShrink* shrink, int y, const std::uint32_t* current,
               const std::uint32_t* previous, std::uint32_t* motion, int w) {
  std::uint32_t* sums = shrink ? shrink->RowSums(y) : nullptr;
  if (sums == nullptr) {
    if (motion) MotionKernel(current, previous, motion, w);
    return;
  }
  const bool first = shrink->StartsBlockRow(y);
  if (motion)
    MotionKernelSum(current, previous, motion, sums, w, first);
  else
    MotionLevelSum(current, previous, sums, w, first);
  shrink->EndRow(y);
}

}  // namespace

FramePipeline::FramePipeline()
    : CameraBitmap(std::make_unique<TBitmap>()),
      PreviousBitmap(std::make_unique<TBitmap>()),
      MotionBitmap(std::make_unique<TBitmap>()) {}

bool FramePipeline::TakeFrame(CameraComponent& camera) {
  // A frame that needs no seeding is copied and mirrored in one pass: nothing reads it
  // unmirrored. When only the shrunk motion picture is drawn, it is not mirrored at all: the
  // motion of two unmirrored frames is the same, mirrored, and the shrunk picture is cheap to
  // write right to left.
  const QSize frameSize = camera.LatestFrameSize();
  const bool seeded =
      !FirstFrame && frameSize == SizeOf(*PreviousBitmap) && frameSize == SizeOf(*MotionBitmap);
  const bool unmirrored = seeded && FrontCameraSelected && SnakeVision && shrinkFactor_ != 0;
  const bool mirrored = seeded && FrontCameraSelected && !unmirrored;
  if (seeded && previousUnmirrored_ != unmirrored) {
    // Both frames of a motion image alike: once when the view or its size changes.
    WriteDeferredMotion();
    PreviousBitmap->FlipHorizontal();
    previousUnmirrored_ = unmirrored;
  }
  motionDone_ = false;
  shrink_.Cancel();
  if (!camera.SampleBufferToBitmap(*CameraBitmap, TSizing::TakePictureSize,
                                   mirrored ? TMirroring::LeftRight : TMirroring::None))
    return false;
  // Only now: a failed take wrote nothing, so a motion image owed until then can still be written.
  motionOwed_ = false;
  cameraUnmirrored_ = unmirrored;
  shown_ = nullptr;

  const QSize size = SizeOf(*CameraBitmap);
  if (FirstFrame || size != SizeOf(*PreviousBitmap) || size != SizeOf(*MotionBitmap)) {
    Seed();
    motionDone_ = false;
    motionOwed_ = false;
  }
  if (FrontCameraSelected && !mirrored && !unmirrored) MirrorCameraFrame();
  if (SnakeVision && !motionDone_) MotionRows(shrinkFactor_, true);
  return true;
}

void FramePipeline::Seed() {
  // Taken before the mirror: a front camera's first frame is compared with its unmirrored self.
  PreviousBitmap->Assign(*CameraBitmap);
  MotionBitmap->Assign(*CameraBitmap);
  previousUnmirrored_ = false;
  FirstFrame = false;
}

void FramePipeline::MirrorCameraFrame() {
  WriteDeferredMotion();
  CameraBitmap->FlipHorizontal();
}

void FramePipeline::MirrorAsShown(const TBitmap* picture) {
  if (picture == CameraBitmap.get() && cameraUnmirrored_) {
    MirrorCameraFrame();
    cameraUnmirrored_ = false;
  } else if (picture == PreviousBitmap.get() && previousUnmirrored_) {
    WriteDeferredMotion();
    PreviousBitmap->FlipHorizontal();
    previousUnmirrored_ = false;
  }
}

void FramePipeline::MotionRows(int shrinkFactor, bool deferred) {
  if (cameraUnmirrored_ != previousUnmirrored_)
    MirrorAsShown(cameraUnmirrored_ ? CameraBitmap.get() : PreviousBitmap.get());
  TBitmapData current, previous, motion;
  const bool c = CameraBitmap->Map(TMapAccess::Read, current);
  const bool p = c && PreviousBitmap->Map(TMapAccess::Read, previous);
  const bool m = p && MotionBitmap->Map(TMapAccess::ReadWrite, motion);
  bool mirrorMotion = false;
  if (m) {
    // Seeding gave all three the frame's size; the bounds guard against anything else anyway.
    const int w = std::min({current.Width, previous.Width, motion.Width});
    const int h = std::min({current.Height, previous.Height, motion.Height});
    const bool raw = current.PixelFormat == TPixelFormat::RGB32 &&
                     previous.PixelFormat == TPixelFormat::RGB32 &&
                     motion.PixelFormat == TPixelFormat::RGB32;
    // Unmirrored frames of the front camera give the motion image's mirror image.
    const bool flip = cameraUnmirrored_ && previousUnmirrored_;
    MotionShrink* shrink =
        raw && shrinkFactor != 0 && shrink_.Begin(w, h, shrinkFactor, shrunk_, flip) ? &shrink_
                                                                                     : nullptr;
    if (!raw) shrink_.Cancel();
    const bool owe = deferred && shrink != nullptr;
    for (int y = 0; y < h; ++y) {
      const auto* cr = reinterpret_cast<const std::uint32_t*>(current.GetScanline(y));
      const auto* pr = reinterpret_cast<const std::uint32_t*>(previous.GetScanline(y));
      auto* mr = reinterpret_cast<std::uint32_t*>(motion.GetScanline(y));
      if (raw) {
        MotionRow(shrink, y, cr, pr, owe ? nullptr : mr, w);
        continue;
      }
      for (int x = 0; x < w; ++x) {
        const TAlphaColor cc = PixelToAlphaColor(cr + x, current.PixelFormat);
        const TAlphaColor pc = PixelToAlphaColor(pr + x, previous.PixelFormat);
        AlphaColorToPixel(MotionPixel(cc, pc), mr + x, motion.PixelFormat);
      }
    }
    motionDone_ = true;
    motionOwed_ = owe;
    mirrorMotion = flip && !owe;
  }
  if (c) CameraBitmap->Unmap(current);
  if (p) PreviousBitmap->Unmap(previous);
  if (m) MotionBitmap->Unmap(motion);
  if (mirrorMotion) MotionBitmap->FlipHorizontal();
}

void FramePipeline::WriteDeferredMotion() {
  // Both frames are still there until the next one is taken. The rule is symmetric, so it does not
  // matter whether FinishFrame has swapped them since. The shrunk picture is left as it is.
  if (motionOwed_) MotionRows(0, false);
}

const TBitmap& FramePipeline::Motion() {
  WriteDeferredMotion();
  return *MotionBitmap;
}

void FramePipeline::Paint(TBitmap& output, const TRectF& source, const TRectF& dest) {
  TCanvas& canvas = output.Canvas();
  canvas.BeginScene();
  if (ClearOutputPending || ResizePending) {
    canvas.Clear(TAlphaColors::Black);
    ClearOutputPending = false;
    ResizePending = false;
  }
  const int factor = SnakeVision ? MotionShrink::FactorFor(source, dest) : 0;
  if (factor != 0 && ShrunkMotion() != nullptr && shrink_.Factor() == factor) {
    const float k = float(factor);
    canvas.DrawBitmap(shrunk_,
                      TRectF{source.Left / k, source.Top / k, source.Right / k, source.Bottom / k},
                      dest, 1.0f, false);
  } else {
    if (!SnakeVision) MirrorAsShown(CameraBitmap.get());
    canvas.DrawBitmap(SnakeVision ? Motion() : *CameraBitmap, source, dest, 1.0f, false);
  }
  canvas.EndScene();
  shown_ = SnakeVision ? MotionBitmap.get() : CameraBitmap.get();
  shrinkFactor_ = factor;
}

void FramePipeline::FinishFrame() {
  PreviousBitmap->Swap(*CameraBitmap);
  std::swap(previousUnmirrored_, cameraUnmirrored_);
  if (shown_ == CameraBitmap.get()) shown_ = PreviousBitmap.get();
}

bool FramePipeline::ProcessFrame(CameraComponent& camera, TBitmap& output, const TRectF& source,
                                 const TRectF& dest) {
  if (!TakeFrame(camera)) return false;
  Paint(output, source, dest);
  FinishFrame();
  return true;
}

const TBitmap* FramePipeline::LastShownPicture() {
  if (shown_ == MotionBitmap.get())
    WriteDeferredMotion();
  else
    MirrorAsShown(shown_);
  return shown_;
}

const TBitmap* FramePipeline::ShrunkMotion() const {
  return shrink_.Complete() ? &shrunk_ : nullptr;
}
