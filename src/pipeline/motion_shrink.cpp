#include "pipeline/motion_shrink.h"

#include <algorithm>
#include <cmath>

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

// Sums of `count` blocks of k, each column's sum cleared for the next block row as it is read
// (measured cheaper than a memset of the row afterwards). With K fixed the compiler unrolls the
// inner loop; K = 0 takes k as it comes.
template <int K>
void TakeBlockSums(std::uint32_t* sums, std::uint32_t* blocks, int count, int k) {
  if constexpr (K > 0) k = K;
  for (int x = 0; x < count; ++x, sums += k) {
    std::uint32_t s = 0;
    for (int i = 0; i < k; ++i) {
      s += sums[i];
      sums[i] = 0;
    }
    blocks[x] = s;
  }
}

void TakeBlockSums(std::uint32_t* sums, std::uint32_t* blocks, int count, int k) {
  switch (k) {
    case 2:
      return TakeBlockSums<2>(sums, blocks, count, k);
    case 3:
      return TakeBlockSums<3>(sums, blocks, count, k);
    case 4:
      return TakeBlockSums<4>(sums, blocks, count, k);
    default:
      return TakeBlockSums<0>(sums, blocks, count, k);
  }
}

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
  blocks_.resize(std::size_t(width / factor));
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
  TakeBlockSums(sums_.data(), blocks_.data(), whole, factor_);
  const RoundedMean mean(std::uint32_t(factor_ * rows));
  for (int x = 0; x < whole; ++x) out[x] = Grey(mean(blocks_[std::size_t(x)]));
  const int rest = width_ - whole * factor_;
  if (rest > 0) {
    std::uint32_t blockSum = 0;
    TakeBlockSums(sums_.data() + whole * factor_, &blockSum, 1, rest);
    out[whole] = Grey(RoundedMean(std::uint32_t(rest * rows))(blockSum));
  }
  out_->Unmap(data);
}
