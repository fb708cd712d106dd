#pragma once

#include <QImage>

#include "camera/simd_level.h"
#include "framework/bitmap.h"

// `from` (32-bit, opaque) into `to` at `to`'s size, which the caller sets (RGB32): copied at the
// same size, else each side on its own averaged over the area that each output pixel covers when
// it shrinks, or interpolated linearly between the two nearest pixel centres when it grows. For
// small ratios (the two sides' reduced ratios' sources or twice their destinations multiply to at
// most 128: 2:1, 3:1, 3:2, 5:3, 2:3 and the like) each byte is that exact average rounded to the
// nearest level; for others, in 16-bit fractions, within 0.6 of it (each of a side's source
// pixels may lose 1/256 of a level: far more than 16 to one output pixel lose more). On one thread,
// row by row, with the widest vectors that the CPU and `limit` allow; every width gives the same
// pixels.
void ScalePicture(const QImage& from, TBitmap& to, SimdLevel limit = SimdLevel::Avx512);
