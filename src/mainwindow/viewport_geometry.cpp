/*
 * Fits the frame to the view's full width, or to its full height when that comes out too tall,
 * then centres it.
 */
#include "mainwindow/viewport_geometry.h"

#include <cstdint>

TRectF LetterboxRect(int frameWidth, int frameHeight, double viewWidth, double viewHeight) {
  const std::int32_t fw = frameWidth != 0 ? frameWidth : 1;
  const std::int32_t fh = frameHeight != 0 ? frameHeight : 1;
  const auto W = std::int32_t(viewWidth);
  const auto H = std::int32_t(viewHeight);
  // 64-bit products: a 4K frame in an 8K view overflows 32 bits.
  std::int32_t w = W;
  auto h = std::int32_t(std::int64_t(W) * fh / fw);
  // A 640x480 frame in an 800x480 view gives h = 600, over 480, so w becomes 640 and left 80.
  if (H < h) {
    h = H;
    w = std::int32_t(std::int64_t(fw) * H / fh);
  }
  const std::int32_t left = (W - w) / 2;
  const std::int32_t top = (H - h) / 2;
  return TRectF{float(left), float(top), float(left + w), float(top + h)};
}
