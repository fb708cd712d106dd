#pragma once

#include <cstddef>
#include <cstdint>

#include "camera/camera_frame.h"
#include "camera/simd_level.h"
#include "framework/bitmap.h"

// Turns camera frames into our opaque RGB32 bitmaps (0xFFRRGGBB words), in one pass with the
// optional mirror. A frame that does not fit its planes is refused.

// Writes width x height opaque pixels to dst, dstStride bytes from row to row, mirrored left to
// right when mirror is set. Alpha in the source is ignored. Returns false without writing when
// the format is not handled or a plane is too small for the frame. A 4:2:0 chroma plane with
// fewer than ceil(height / 2) rows repeats its last row. The widest vectors that the CPU has are
// used, at most `limit` (lower for tests and comparison).
// `rows`, when set, is told of each band of rows as it is written.
bool ConvertPlanes(const FramePlanes& src, std::uint8_t* dst, std::ptrdiff_t dstStride, bool mirror,
                   SimdLevel limit = SimdLevel::Avx512, const TRowsWritten& rows = {});

// Copies the frame into bitmap as TPixelFormat::RGB32. Returns false, leaving the bitmap unchanged,
// when the frame is invalid, cannot be converted or `sizing` refuses its size. A JPEG frame is
// decoded as it is converted (jpeg_frame.h): one that turns out broken midway leaves the rows it
// had written.
bool ConvertFrameToBitmap(const CameraFrame& frame, TBitmap& bitmap, TSizing sizing,
                          TMirroring mirroring, const TRowsWritten& rows = {});
