#include "pipeline/motion_shrink.h"

#include <algorithm>
#include <cmath>

#include "camera/simd_level.h"

namespace {

// round(sum / n) for sums of up to kMaxFactor^2 levels, in float so that rows of them vectorise.
// (2 sum + n) / 2n is a whole number or at least 1/2n short of one; float's error here stays
// under 2^-13, so a bias of 2^-10 makes the truncation exact.
struct RoundedMean {
  explicit RoundedMean(std::uint32_t n) : n(n), scale(1.0f / float(2 * n)) {}
  std::uint32_t operator()(std::uint32_t sum) const {
    // Through int: the result is at most 255, and int conversion is one instruction.
    return std::uint32_t(std::int32_t(float(std::int32_t(2 * sum + n)) * scale + 0x1p-10f));
  }
  std::uint32_t n;
  float scale;
};

inline std::uint32_t Grey(std::uint32_t level) {
  return 0xFF000000u | level * 0x010101u;
}

// Each whole block's rounded mean from the row of column sums, written as grey pixels. The next
// block row's first row replaces the sums. With K fixed the compiler unrolls the block and
// vectorises the row; K = 0 takes k as it comes.
template <int K>
inline __attribute__((always_inline)) void EmitBlocks(std::uint32_t* sums, std::uint32_t* out,
                                                      int count, int k, RoundedMean mean) {
  if constexpr (K > 0) k = K;
  for (int x = 0; x < count; ++x) {
    std::uint32_t s = 0;
    for (int i = 0; i < k; ++i) s += sums[k * x + i];
    out[x] = Grey(mean(s));
  }
}

// Inlined into each caller, so that the loops are compiled for that caller's instruction set.
inline __attribute__((always_inline)) void EmitBlocksAnyK(std::uint32_t* sums, std::uint32_t* out,
                                                          int count, int k, RoundedMean mean) {
  switch (k) {
    case 2:
      return EmitBlocks<2>(sums, out, count, k, mean);
    case 3:
      return EmitBlocks<3>(sums, out, count, k, mean);
    case 4:
      return EmitBlocks<4>(sums, out, count, k, mean);
    default:
      return EmitBlocks<0>(sums, out, count, k, mean);
  }
}

void EmitBlocksDefault(std::uint32_t* sums, std::uint32_t* out, int count, int k,
                       RoundedMean mean) {
  EmitBlocksAnyK(sums, out, count, k, mean);
}

using EmitBlocksFn = void (*)(std::uint32_t*, std::uint32_t*, int, int, RoundedMean);

#if defined(__x86_64__) || defined(__i386__)
// The same loops at twice the width where the CPU has AVX2: about half the time at 1080p by 3.
__attribute__((target("avx2"))) void EmitBlocksAvx2(std::uint32_t* sums, std::uint32_t* out,
                                                    int count, int k, RoundedMean mean) {
  EmitBlocksAnyK(sums, out, count, k, mean);
}

EmitBlocksFn ChooseEmitBlocks() {
  return CpuSimdLevel() >= SimdLevel::Avx2 ? &EmitBlocksAvx2 : &EmitBlocksDefault;
}
#else
EmitBlocksFn ChooseEmitBlocks() {
  return &EmitBlocksDefault;
}
#endif

}  // namespace

int MotionShrink::FactorFor(const TRectF& source, const TRectF& dest) {
  const double sw = source.Width(), sh = source.Height();
  const double dw = dest.Width(), dh = dest.Height();
  if (!(sw > 0 && sh > 0 && dw > 0 && dh > 0)) return 0;
  const double ratio = std::min(sw / dw, sh / dh);
  if (!std::isfinite(ratio) || ratio < 2) return 0;
  return int(std::min(std::floor(ratio), double(kMaxFactor)));
}

bool MotionShrink::Begin(int width, int height, int factor, TBitmap& out) {
  Cancel();
  if (factor < 2 || factor > kMaxFactor || width <= 0 || height <= 0) return false;
  out.Reshape((width + factor - 1) / factor, (height + factor - 1) / factor, TPixelFormat::RGB32);
  if (out.IsEmpty()) return false;
  sums_.assign(std::size_t(width), 0);
  out_ = &out;
  width_ = width;
  height_ = height;
  factor_ = factor;
  next_ = 0;
  return true;
}

std::uint32_t* MotionShrink::RowSums(int y) {
  if (out_ == nullptr || y != next_) {
    Cancel();
    return nullptr;
  }
  return sums_.data();
}

void MotionShrink::EndRow(int y) {
  if (out_ == nullptr || y != next_) {
    Cancel();
    return;
  }
  ++next_;
  if (next_ % factor_ == 0 || next_ == height_) EmitRow(y / factor_, (y % factor_) + 1);
}

void MotionShrink::AddMotionRow(int y, const std::uint32_t* motion, int n) {
  std::uint32_t* sums = RowSums(y);
  if (sums == nullptr) return;
  n = std::min(n, width_);
  if (StartsBlockRow(y))
    for (int x = 0; x < n; ++x) sums[x] = motion[x] & 0xFFu;
  else
    for (int x = 0; x < n; ++x) sums[x] += motion[x] & 0xFFu;
  EndRow(y);
}

void MotionShrink::Cancel() {
  out_ = nullptr;
  next_ = 0;
}

void MotionShrink::EmitRow(int outY, int rows) {
  TBitmapData data;
  if (!out_->Map(TMapAccess::Write, data) || outY >= data.Height) {
    Cancel();
    return;
  }
  auto* out = reinterpret_cast<std::uint32_t*>(data.GetScanline(outY));
  const int whole = width_ / factor_;
  const int rest = width_ - whole * factor_;  // the columns of a narrower last block
  static const EmitBlocksFn emitBlocks = ChooseEmitBlocks();
  const RoundedMean wholeMean(std::uint32_t(factor_ * rows));
  const RoundedMean restMean(std::uint32_t(std::max(rest, 1) * rows));
  emitBlocks(sums_.data(), out, whole, factor_, wholeMean);
  if (rest > 0) EmitBlocksDefault(sums_.data() + whole * factor_, out + whole, 1, rest, restMean);
  out_->Unmap(data);
}
