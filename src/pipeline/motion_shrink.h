#pragma once

#include <cstdint>
#include <vector>

#include "framework/bitmap.h"
#include "framework/types.h"

// The motion image shrunk by a whole factor while its rows are written: each pixel is the rounded
// mean grey level of its factor x factor block (fewer pixels at the right and bottom edges). Qt's
// smooth painter is then left at most a factor of two to shrink, so the picture stays free of
// aliasing without a second pass over the full-size image, and is often drawn 1:1.
class MotionShrink {
 public:
  static constexpr int kMaxFactor = 16;

  // The factor for drawing `source` into `dest` (output pixels): the largest whole one that
  // leaves the picture at least as large as `dest`, at most kMaxFactor; 0 when under 2.
  static int FactorFor(const TRectF& source, const TRectF& dest);

  // Starts the rows of a width x height motion image, shrunk by `factor` (2 to kMaxFactor)
  // into `out`, which takes the shrunk size. False, and nothing started, for other factors.
  bool Begin(int width, int height, int factor, TBitmap& out);
  // Row y's place for the grey levels (MotionLevelSum adds them), or null when nothing was
  // started or rows arrive out of order from the top.
  std::uint32_t* RowSums(int y);
  // Row y starts a row of blocks: its levels replace what RowSums holds (`first` of the kernels),
  // which saves clearing the sums after each row of blocks.
  bool StartsBlockRow(int y) const { return factor_ != 0 && y % factor_ == 0; }
  // Row y's levels have been added.
  void EndRow(int y);
  // Row y of a motion image already written (its grey levels): RowSums, the sums and EndRow.
  void AddMotionRow(int y, const std::uint32_t* motion, int n);
  // Every row has been added, and `out` holds the shrunk picture.
  bool Complete() const { return out_ != nullptr && next_ == height_; }
  int Factor() const { return factor_; }
  // Forgets the picture under way; Complete() is false until the next Begin.
  void Cancel();

 private:
  void EmitRow(int outY, int rows);

  TBitmap* out_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int factor_ = 0;
  int next_ = 0;
  std::vector<std::uint32_t> sums_;  // per column, the levels of the block row so far
};
