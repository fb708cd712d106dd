#include "pipeline/frame_pipeline.h"

#include <algorithm>
#include <utility>

#include "pipeline/motion_kernel.h"
#include "pipeline/picture_scale.h"

namespace {

QSize SizeOf(const TBitmap& b) {
  return QSize(b.Width(), b.Height());
}

const std::uint32_t* ReadRow(const TBitmapData& d, int y) {
  return reinterpret_cast<const std::uint32_t*>(d.GetScanline(y));
}

}  // namespace

FramePipeline::FramePipeline()
    : CameraBitmap(std::make_unique<TBitmap>()),
      PreviousBitmap(std::make_unique<TBitmap>()),
      MotionBitmap(std::make_unique<TBitmap>()) {}

FramePipeline::Target FramePipeline::TargetFor(TBitmap* output, const TRectF& source,
                                               const TRectF& dest, QSize frame) {
  if (!SnakeVision) return Target::None;
  if (output == nullptr) return Target::MotionBitmap;
  // Outputs take their pictures from the whole motion image: it is written, and the shrunk one
  // summed from its rows.
  if (const int factor = MotionShrink::FactorFor(source, dest); factor != 0) {
    if (!shrink_.Begin(frame.width(), frame.height(), factor, shrunk_)) return Target::MotionBitmap;
    return outputs_.empty() ? Target::Shrunk : Target::MotionAndShrunk;
  }
  // Shown at its own size at whole pixels: the output's rows are the motion image's. Not when the
  // output is cleared first.
  const QRectF d = dest.toQRectF();
  const QRect place = d.toRect();
  const bool ownSize = source.toQRectF() == QRectF(QPointF(0, 0), QSizeF(frame)) &&
                       QRectF(place) == d && place.size() == frame;
  if (ownSize && !ClearOutputPending && !ResizePending &&
      output->PixelFormat() != TPixelFormat::None && output->Image().rect().contains(place) &&
      output != CameraBitmap.get() && output != PreviousBitmap.get() &&
      output != MotionBitmap.get()) {
    output_ = output;
    outputRect_ = place;
    return Target::Output;
  }
  return Target::MotionBitmap;
}

bool FramePipeline::TakeFrame(CameraComponent& camera, TBitmap* output, const TRectF& source,
                              const TRectF& dest) {
  // A frame that needs no seeding is converted mirrored, and its motion written band by band
  // while the band is in cache.
  const QSize frameSize = camera.LatestFrameSize();
  const bool seeded =
      !FirstFrame && frameSize == SizeOf(*PreviousBitmap) && frameSize == SizeOf(*MotionBitmap);
  const bool mirrored = seeded && FrontCameraSelected;
  shrink_.Cancel();
  const Target target = seeded ? TargetFor(output, source, dest, frameSize) : Target::None;
  // What the bands need, behind one pointer: two pointers fit std::function's own storage, so a
  // frame allocates nothing for it.
  struct Bands {
    Target target;
    QSize frameSize;
    int rowsDone = 0;
  } state{target, frameSize};
  int& rowsDone = state.rowsDone;
  TRowsWritten bands;
  if (target != Target::None) {
    bands = [this, s = &state](int first, int end) {
      if (first != s->rowsDone || SizeOf(*CameraBitmap) != s->frameSize) return;
      if (first == 0) {
        // Only now: a failed take writes nothing, so the motion image of the frames before can
        // still be asked for.
        target_ = s->target;
        motionBitmapWritten_ = false;
      }
      MotionRows(s->target, first, end);
      s->rowsDone = end;
    };
  }
  if (!camera.SampleBufferToBitmap(*CameraBitmap, TSizing::TakePictureSize,
                                   mirrored ? TMirroring::LeftRight : TMirroring::None, bands)) {
    shrink_.Cancel();
    return false;
  }
  shown_ = nullptr;
  const QSize size = SizeOf(*CameraBitmap);
  if (FirstFrame || size != SizeOf(*PreviousBitmap) || size != SizeOf(*MotionBitmap)) {
    Seed();
    shrink_.Cancel();
    rowsDone = 0;
    target_ = TargetFor(output, source, dest, size);
  } else if (rowsDone == 0) {
    target_ = target;  // a camera that tells of no bands
  }
  if (FrontCameraSelected && !mirrored) CameraBitmap->FlipHorizontal();
  if (rowsDone == 0) motionBitmapWritten_ = false;
  // The rows no band brought.
  MotionRows(target_, rowsDone, size.height());
  motionBitmapWritten_ = target_ == Target::MotionBitmap || target_ == Target::MotionAndShrunk;
  return true;
}

void FramePipeline::Seed() {
  // Taken before the mirror: a front camera's first frame is compared with its unmirrored self.
  PreviousBitmap->Assign(*CameraBitmap);
  MotionBitmap->Assign(*CameraBitmap);
  FirstFrame = false;
}

void FramePipeline::MotionRows(Target target, int first, int end) {
  if (target == Target::None || first >= end) return;
  TBitmapData current, previous, out;
  if (!CameraBitmap->Map(TMapAccess::Read, current)) return;
  if (PreviousBitmap->Map(TMapAccess::Read, previous)) {
    // Seeding gave both the frame's size; the bounds guard against anything else anyway.
    const int w = std::min(current.Width, previous.Width);
    end = std::min({end, current.Height, previous.Height});
    TBitmap* dest = target == Target::Output   ? output_
                    : target == Target::Shrunk ? nullptr
                                               : MotionBitmap.get();
    const QPoint at = target == Target::Output ? outputRect_.topLeft() : QPoint(0, 0);
    if (dest == nullptr || dest->Map(TMapAccess::ReadWrite, out)) {
      for (int y = first; y < end; ++y) {
        const std::uint32_t* cr = ReadRow(current, y);
        const std::uint32_t* pr = ReadRow(previous, y);
        if (dest == nullptr) {
          std::uint32_t* sums = shrink_.RowSums(y);
          if (sums == nullptr) break;
          MotionLevelSum(cr, pr, sums, w, shrink_.StartsBlockRow(y));
          shrink_.EndRow(y);
          ++motionRows_;
        } else if (at.y() + y < out.Height && at.x() + w <= out.Width) {
          auto* row = reinterpret_cast<std::uint32_t*>(out.GetScanline(at.y() + y)) + at.x();
          MotionKernel(cr, pr, row, w);
          // Summed while the row is in cache.
          if (target == Target::MotionAndShrunk) shrink_.AddMotionRow(y, row, w);
          ++motionRows_;
        }
      }
      if (dest) dest->Unmap(out);
    }
    PreviousBitmap->Unmap(previous);
  }
  CameraBitmap->Unmap(current);
}

const TBitmap& FramePipeline::Motion() {
  // Both frames are still there until the next one is taken. The rule is symmetric, so it does not
  // matter whether FinishFrame has swapped them since.
  if (!motionBitmapWritten_ && !FirstFrame && SizeOf(*CameraBitmap) == SizeOf(*MotionBitmap)) {
    MotionRows(Target::MotionBitmap, 0, MotionBitmap->Height());
    motionBitmapWritten_ = true;
  }
  return *MotionBitmap;
}

void FramePipeline::Paint(TBitmap& output, const TRectF& source, const TRectF& dest) {
  TCanvas& canvas = output.Canvas();
  canvas.BeginScene();
  const bool cleared = ClearOutputPending || ResizePending;
  if (cleared) {
    canvas.Clear(TAlphaColors::Black);
    ClearOutputPending = false;
    ResizePending = false;
  }
  if (!SnakeVision) {
    canvas.DrawBitmap(*CameraBitmap, source, dest, 1.0f, false);
  } else if (!cleared && target_ == Target::Output && output_ == &output &&
             QRectF(outputRect_) == dest.toQRectF()) {
    canvas.MarkWritten(dest);  // written there as the frame was taken
  } else {
    DrawMotion(canvas, source, dest);
  }
  canvas.EndScene();
  shown_ = SnakeVision ? MotionBitmap.get() : CameraBitmap.get();
}

void FramePipeline::Redraw(TBitmap& output, const TRectF& source, const TRectF& dest) {
  TCanvas& canvas = output.Canvas();
  if (!canvas.BeginScene()) return;
  canvas.Clear(TAlphaColors::Black);
  if (!ClearOutputPending && !ResizePending && shown_ != nullptr) {
    // Written in place by the frame, the motion image is the same pixels drawn 1:1.
    if (shown_ == MotionBitmap.get())
      DrawMotion(canvas, source, dest);
    else
      canvas.DrawBitmap(*shown_, source, dest, 1.0f, false);
  }
  canvas.EndScene();
}

void FramePipeline::DrawMotion(TCanvas& canvas, const TRectF& source, const TRectF& dest) {
  if (const int factor = MotionShrink::FactorFor(source, dest);
      factor != 0 && (target_ == Target::Shrunk || target_ == Target::MotionAndShrunk) &&
      ShrunkMotion() != nullptr && shrink_.Factor() == factor) {
    const float k = float(factor);
    canvas.DrawBitmap(shrunk_,
                      TRectF{source.Left / k, source.Top / k, source.Right / k, source.Bottom / k},
                      dest, 1.0f, false);
  } else {
    canvas.DrawBitmap(Motion(), source, dest, 1.0f, false);
  }
}

void FramePipeline::FinishFrame(std::int64_t timeNs) {
  lastTimeNs_ = timeNs;
  if (!outputs_.empty()) {
    const TBitmap* bitmap = nullptr;
    const QImage full = ShownImage(&bitmap);
    if (!full.isNull()) Serve(full, bitmap, timeNs, 0, outputs_.size());
  }
  PreviousBitmap->Swap(*CameraBitmap);
  if (shown_ == CameraBitmap.get()) shown_ = PreviousBitmap.get();
}

bool FramePipeline::ProcessFrame(CameraComponent& camera, TBitmap& output, const TRectF& source,
                                 const TRectF& dest, std::int64_t timeNs) {
  if (!TakeFrame(camera, &output, source, dest)) return false;
  Paint(output, source, dest);
  FinishFrame(timeNs);
  return true;
}

QImage FramePipeline::ShownImage(const TBitmap** bitmap) {
  *bitmap = nullptr;
  if (shown_ == nullptr || shown_->IsEmpty()) return {};
  if (shown_ == MotionBitmap.get() && !motionBitmapWritten_ && target_ == Target::Output &&
      output_ != nullptr && output_->Image().rect().contains(outputRect_)) {
    // Written into the output as the frame was taken: read there, in place.
    const QImage& o = output_->Image();
    return QImage(o.constScanLine(outputRect_.y()) + 4 * outputRect_.x(), outputRect_.width(),
                  outputRect_.height(), o.bytesPerLine(), o.format());
  }
  // Motion() writes nothing when the frame's road wrote MotionBitmap already; it computes only
  // for a frame taken before the first output came.
  *bitmap = shown_ == MotionBitmap.get() ? &Motion() : shown_;
  return (*bitmap)->Image();
}

void FramePipeline::Serve(const QImage& full, const TBitmap* fullBitmap, std::int64_t timeNs,
                          std::size_t first, std::size_t end) {
  serving_ = true;
  ++servings_;
  // Outputs added meanwhile wait for the next frame; removed ones are skipped.
  for (std::size_t i = first; i < end && i < outputs_.size(); ++i) {
    PictureOutput* output = outputs_[i];
    if (output == nullptr) continue;
    if (const TBitmap* picture = PictureAt(output->PictureSize(full.size()), full, fullBitmap))
      output->TakePicture(*picture, timeNs);
  }
  serving_ = false;
  std::erase(outputs_, nullptr);
  // A size no output asked for lately lets its buffer go.
  std::erase_if(sized_, [this](const Sized& s) { return servings_ - s.serving > 8; });
}

const TBitmap* FramePipeline::PictureAt(QSize size, const QImage& full, const TBitmap* fullBitmap) {
  if (size.isEmpty()) return nullptr;
  if (fullBitmap != nullptr && size == full.size()) return fullBitmap;
  const auto sameSize = [size](const Sized& s) {
    return s.bitmap->Width() == size.width() && s.bitmap->Height() == size.height();
  };
  auto slot = std::find_if(sized_.begin(), sized_.end(), sameSize);
  if (slot != sized_.end() && slot->serving == servings_) return slot->bitmap.get();
  if (slot == sized_.end()) {
    sized_.push_back({std::make_unique<TBitmap>(), 0});
    slot = sized_.end() - 1;
  }
  slot->bitmap->Reshape(size.width(), size.height(), TPixelFormat::RGB32);
  ScalePicture(full, *slot->bitmap);
  slot->serving = servings_;
  return slot->bitmap.get();
}

void FramePipeline::AddOutput(PictureOutput* output) {
  if (output == nullptr || std::find(outputs_.begin(), outputs_.end(), output) != outputs_.end())
    return;
  outputs_.push_back(output);
  if (serving_) return;
  // The picture on screen now: an output stopped before the next frame still has one.
  const TBitmap* shown = LastShownPicture();
  if (shown != nullptr && !shown->IsEmpty())
    Serve(shown->Image(), shown, lastTimeNs_, outputs_.size() - 1, outputs_.size());
}

void FramePipeline::RemoveOutput(PictureOutput* output) {
  const auto it = std::find(outputs_.begin(), outputs_.end(), output);
  if (it == outputs_.end()) return;
  if (serving_)
    *it = nullptr;
  else
    outputs_.erase(it);
}

const TBitmap* FramePipeline::LastShownPicture() {
  if (shown_ == MotionBitmap.get()) Motion();
  return shown_;
}

const TBitmap* FramePipeline::ShrunkMotion() const {
  return shrink_.Complete() ? &shrunk_ : nullptr;
}
