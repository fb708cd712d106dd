#include "pipeline/frame_pipeline.h"

#include <algorithm>

#include "mainwindow/motion_kernel.h"

namespace {

QSize SizeOf(const TBitmap& b) {
  return QSize(b.Width(), b.Height());
}

// Where the fused pass writes: the previous frame's rows are read, the motion rows written.
struct MotionRows {
  TBitmapData previous;
  TBitmapData motion;
  MotionShrink* shrink = nullptr;
};

// One motion row, its grey levels added to the shrunk picture when one is under way.
void MotionRow(MotionShrink* shrink, int y, const std::uint32_t* current,
               const std::uint32_t* previous, std::uint32_t* motion, int w) {
  std::uint32_t* sums = shrink ? shrink->RowSums(y) : nullptr;
  if (sums == nullptr) {
    MotionKernel(current, previous, motion, w);
    return;
  }
  MotionKernelSum(current, previous, motion, sums, w);
  shrink->EndRow(y);
}

void MotionRowSink(void* context, int y, const std::uint32_t* current, int width) {
  const auto& rows = *static_cast<const MotionRows*>(context);
  if (y >= rows.motion.Height || y >= rows.previous.Height) {
    if (rows.shrink) rows.shrink->Cancel();
    return;
  }
  const int w = std::min({width, rows.previous.Width, rows.motion.Width});
  MotionRow(rows.shrink, y, current,
            reinterpret_cast<const std::uint32_t*>(rows.previous.GetScanline(y)),
            reinterpret_cast<std::uint32_t*>(rows.motion.GetScanline(y)), w);
}

}  // namespace

FramePipeline::FramePipeline()
    : CameraBitmap(std::make_unique<TBitmap>()),
      PreviousBitmap(std::make_unique<TBitmap>()),
      MotionBitmap(std::make_unique<TBitmap>()) {}

bool FramePipeline::TakeFrame(CameraComponent& camera) {
  // A frame that needs no seeding is copied and mirrored in one pass: nothing reads it
  // unmirrored.
  const QSize frameSize = camera.LatestFrameSize();
  const bool seeded =
      !FirstFrame && frameSize == SizeOf(*PreviousBitmap) && frameSize == SizeOf(*MotionBitmap);
  const bool mirrored = seeded && FrontCameraSelected;
  motionDone_ = false;
  shrink_.Cancel();
  const bool fuse = OnePass && seeded && SnakeVision &&
                    PreviousBitmap->PixelFormat() == TPixelFormat::RGB32 &&
                    MotionBitmap->PixelFormat() == TPixelFormat::RGB32;
  if (fuse) {
    if (!TakeFrameAndMotion(camera, mirrored)) return false;
  } else if (!camera.SampleBufferToBitmap(*CameraBitmap, true, mirrored)) {
    return false;
  }
  shown_ = nullptr;

  const QSize size = SizeOf(*CameraBitmap);
  if (FirstFrame || size != SizeOf(*PreviousBitmap) || size != SizeOf(*MotionBitmap)) {
    Seed();
    motionDone_ = false;
  }
  if (FrontCameraSelected && !mirrored) MirrorCameraFrame();
  if (SnakeVision && !motionDone_) MotionPass();
  return true;
}

bool FramePipeline::TakeFrameAndMotion(CameraComponent& camera, bool mirror) {
  MotionRows rows;
  const bool p = PreviousBitmap->Map(TMapAccess::Read, rows.previous);
  const bool m = p && MotionBitmap->Map(TMapAccess::Write, rows.motion);
  bool ok;
  if (m) {
    const int w = std::min(rows.previous.Width, rows.motion.Width);
    const int h = std::min(rows.previous.Height, rows.motion.Height);
    if (shrink_.Begin(w, h, shrinkFactor_, shrunk_)) rows.shrink = &shrink_;
    const FrameRowSink sink{&MotionRowSink, &rows};
    ok = camera.SampleBufferToBitmap(*CameraBitmap, true, mirror, &sink);
    motionDone_ = ok;
    if (!ok) shrink_.Cancel();
  } else {
    ok = camera.SampleBufferToBitmap(*CameraBitmap, true, mirror);
  }
  if (p) PreviousBitmap->Unmap(rows.previous);
  if (m) MotionBitmap->Unmap(rows.motion);
  return ok;
}

void FramePipeline::Seed() {
  // Taken before the mirror: a front camera's first frame is compared with its unmirrored self.
  PreviousBitmap->Assign(*CameraBitmap);
  MotionBitmap->Assign(*CameraBitmap);
  FirstFrame = false;
}

void FramePipeline::MirrorCameraFrame() {
  CameraBitmap->FlipHorizontal();
}

void FramePipeline::MotionPass() {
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
    MotionShrink* shrink = raw && shrink_.Begin(w, h, shrinkFactor_, shrunk_) ? &shrink_ : nullptr;
    if (!raw) shrink_.Cancel();
    for (int y = 0; y < h; ++y) {
      const auto* cr = reinterpret_cast<const std::uint32_t*>(current.GetScanline(y));
      const auto* pr = reinterpret_cast<const std::uint32_t*>(previous.GetScanline(y));
      auto* mr = reinterpret_cast<std::uint32_t*>(motion.GetScanline(y));
      if (raw) {
        MotionRow(shrink, y, cr, pr, mr, w);
        continue;
      }
      for (int x = 0; x < w; ++x) {
        const TAlphaColor cc = PixelToAlphaColor(cr + x, current.PixelFormat);
        const TAlphaColor pc = PixelToAlphaColor(pr + x, previous.PixelFormat);
        AlphaColorToPixel(MotionPixel(cc, pc), mr + x, motion.PixelFormat);
      }
    }
    motionDone_ = true;
  }
  if (c) CameraBitmap->Unmap(current);
  if (p) PreviousBitmap->Unmap(previous);
  if (m) MotionBitmap->Unmap(motion);
}

void FramePipeline::Paint(TBitmap& output, const TRectF& source, const TRectF& dest) {
  TCanvas& canvas = output.Canvas();
  canvas.BeginScene();
  if (ClearOutputPending || ResizePending) {
    canvas.Clear(TAlphaColors::Black);
    ClearOutputPending = false;
    ResizePending = false;
  }
  const TBitmap& picture = SnakeVision ? *MotionBitmap : *CameraBitmap;
  const int factor = SnakeVision ? MotionShrink::FactorFor(source, dest) : 0;
  if (factor != 0 && ShrunkMotion() != nullptr && shrink_.Factor() == factor) {
    const float k = float(factor);
    canvas.DrawBitmap(shrunk_,
                      TRectF{source.Left / k, source.Top / k, source.Right / k, source.Bottom / k},
                      dest, 1.0f, false);
  } else {
    canvas.DrawBitmap(picture, source, dest, 1.0f, false);
  }
  canvas.EndScene();
  shown_ = &picture;
  shrinkFactor_ = factor;
}

void FramePipeline::FinishFrame() {
  PreviousBitmap->Swap(*CameraBitmap);
  if (shown_ == CameraBitmap.get()) shown_ = PreviousBitmap.get();
}

bool FramePipeline::ProcessFrame(CameraComponent& camera, TBitmap& output, const TRectF& source,
                                 const TRectF& dest) {
  if (!TakeFrame(camera)) return false;
  Paint(output, source, dest);
  FinishFrame();
  return true;
}

const TBitmap* FramePipeline::LastShownPicture() const {
  return shown_;
}

const TBitmap* FramePipeline::ShrunkMotion() const {
  return shrink_.Complete() ? &shrunk_ : nullptr;
}
