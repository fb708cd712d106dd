#pragma once

#include <QSize>

#include <cstddef>
#include <cstdint>

// The largest size of `picture`'s aspect that fits in `box`, in even numbers of pixels; `box`
// for an empty picture.
QSize FitEvenSize(QSize picture, QSize box);

// An xRGB32 picture (QImage::Format_RGB32 rows) centred into a YUY2 frame of `frameSize`, with
// black bars around it, in BT.601 limited range as cameras send it. A picture larger than the
// frame is cropped around its centre.
void ConvertXrgbToYuy2Letterboxed(const std::uint8_t* picture, std::ptrdiff_t picturePitch,
                                  QSize pictureSize, std::uint8_t* frame,
                                  std::ptrdiff_t frameStride, QSize frameSize);
