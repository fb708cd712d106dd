#pragma once

#include <QSize>

#include <cstddef>
#include <cstdint>

#include "camera/simd_level.h"
#include "framework/bitmap.h"

// Motion JPEG decoded straight into our opaque RGB32 rows: libjpeg hands over the Y'CbCr samples
// a band of rows at a time and the row converters turn them into pixels while they are in cache,
// so the frame never passes through memory as planes. The samples and their conversion are those
// of jpegdec's I420 output, so the picture is the same.

// The size the JPEG's frame header gives; empty when the bytes hold none.
QSize JpegPictureSize(const std::uint8_t* data, std::size_t size);

// Decodes the JPEG into width x height pixels at dst, dstStride bytes from row to row, mirrored
// left to right when mirror is set; `rows` is told of each band as it is written. Returns false
// when the picture is not that size or is broken (anything libjpeg warns of but bytes after the
// picture's data); rows of a picture that breaks midway are then left as far as they were written.
bool ConvertJpeg(const std::uint8_t* data, std::size_t size, int width, int height,
                 std::uint8_t* dst, std::ptrdiff_t dstStride, bool mirror,
                 SimdLevel limit = SimdLevel::Avx512, const TRowsWritten& rows = {});
