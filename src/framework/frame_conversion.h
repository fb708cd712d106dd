#pragma once

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <cstddef>
#include <cstdint>

#include "framework/bitmap.h"
#include "framework/row_sink.h"

// Turns camera frames into our opaque RGB32 bitmaps (0xFFRRGGBB words). The formats webcams
// deliver are converted here in one pass with the optional mirror; anything else goes through
// QVideoFrame::toImage(). A frame of a format handled here that does not fit its planes is
// refused, never handed to Qt.

// How a frame's Y'CbCr values map to RGB.
struct YuvEncoding {
  enum Matrix { Bt601, Bt709, Bt2020 };
  Matrix matrix = Bt601;
  bool fullRange = false;
  friend bool operator==(const YuvEncoding&, const YuvEncoding&) = default;
};

// BT.601 limited range unless the format says otherwise.
YuvEncoding YuvEncodingOf(const QVideoFrameFormat& format);

// One frame's pixels as they lie in memory. Row y of plane p starts at data[p] + y * stride[p]
// (a negative stride walks a bottom-up frame); rows[p] is how many rows plane p really holds.
// Packed 4:2:2 rows and chroma planes cover ceil(width / 2) samples.
struct FramePlanes {
  QVideoFrameFormat::PixelFormat format = QVideoFrameFormat::Format_Invalid;
  int width = 0;
  int height = 0;
  const std::uint8_t* data[3] = {};
  std::ptrdiff_t stride[3] = {};
  int rows[3] = {};
  YuvEncoding encoding;
};

// The formats ConvertPlanes handles: YUYV, UYVY, NV12, NV21, YUV420P, YV12, YUV422P, Y8 and the
// 32-bit RGB formats.
bool IsDirectlyConvertible(QVideoFrameFormat::PixelFormat format);

// Writes width x height opaque pixels to dst, dstStride bytes from row to row, mirrored left to
// right when mirror is set. Alpha in the source is ignored. Returns false without writing when
// the format is not handled or a plane is too small for the frame. A 4:2:0 chroma plane with
// fewer than ceil(height / 2) rows repeats its last row. AVX2 is used where the CPU has it
// unless allowAvx2 is false (the SSE2 path, for tests and comparison). A sink is told of each row
// as soon as it is written.
bool ConvertPlanes(const FramePlanes& src, std::uint8_t* dst, std::ptrdiff_t dstStride, bool mirror,
                   bool allowAvx2 = true, const FrameRowSink* sink = nullptr);

// For a bottom-up frame: each plane starts at the picture's last row (not the buffer's, which
// may hold padding rows after the picture) and walks up with a negative stride.
void FlipPlanesVertically(FramePlanes& planes);

// Copies the frame into bitmap as TPixelFormat::RGB32, mirrored when mirror is set (a frame that
// is flagged mirrored is flipped once more). With setSize the bitmap takes the frame's size;
// without it a bitmap of another size is refused. Returns false, leaving the bitmap unchanged,
// when the frame is invalid or cannot be converted. A sink is told of each row as it is written.
bool ConvertFrameToBitmap(const QVideoFrame& frame, TBitmap& bitmap, bool setSize, bool mirror,
                          const FrameRowSink* sink = nullptr);
