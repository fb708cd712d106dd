#include "desktop/yuy2_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Y, U, V of black in limited range.
constexpr std::uint8_t kBlackY = 16;
constexpr std::uint8_t kBlackC = 128;

void FillBlack(std::uint8_t* row, int pixels) {
  for (int x = 0; x + 1 < pixels; x += 2, row += 4) {
    row[0] = kBlackY;
    row[1] = kBlackC;
    row[2] = kBlackY;
    row[3] = kBlackC;
  }
}

int Luma(int r, int g, int b) {
  return ((66 * r + 129 * g + 25 * b + 128) >> 8) + 16;
}

// One row of `pairs` pixel pairs; the chroma of each pair from the sum of its two pixels.
void ConvertRow(const std::uint32_t* src, std::uint8_t* dst, int pairs) {
  for (int i = 0; i < pairs; ++i, src += 2, dst += 4) {
    const std::uint32_t p0 = src[0];
    const std::uint32_t p1 = src[1];
    const int r0 = int(p0 >> 16 & 0xff), g0 = int(p0 >> 8 & 0xff), b0 = int(p0 & 0xff);
    const int r1 = int(p1 >> 16 & 0xff), g1 = int(p1 >> 8 & 0xff), b1 = int(p1 & 0xff);
    const int r = r0 + r1, g = g0 + g1, b = b0 + b1;
    dst[0] = std::uint8_t(Luma(r0, g0, b0));
    dst[1] = std::uint8_t(((-38 * r - 74 * g + 112 * b + 256) >> 9) + 128);
    dst[2] = std::uint8_t(Luma(r1, g1, b1));
    dst[3] = std::uint8_t(((112 * r - 94 * g - 18 * b + 256) >> 9) + 128);
  }
}

}  // namespace

QSize FitEvenSize(QSize picture, QSize box) {
  if (picture.isEmpty()) return box;
  const double scale =
      std::min(double(box.width()) / picture.width(), double(box.height()) / picture.height());
  const auto even = [](double v, int limit) {
    return std::clamp(2 * int(std::lround(v / 2)), 2, std::max(2, limit & ~1));
  };
  return {even(picture.width() * scale, box.width()), even(picture.height() * scale, box.height())};
}

void ConvertXrgbToYuy2Letterboxed(const std::uint8_t* picture, std::ptrdiff_t picturePitch,
                                  QSize pictureSize, std::uint8_t* frame,
                                  std::ptrdiff_t frameStride, QSize frameSize) {
  const int frameWidth = frameSize.width() & ~1;
  const int frameHeight = frameSize.height();
  // The part of the picture that shows, and where: pairs of pixels start at even columns.
  const int width = std::min(pictureSize.width(), frameWidth) & ~1;
  const int height = std::min(pictureSize.height(), frameHeight);
  const int left = ((frameWidth - width) / 2) & ~1;
  const int top = (frameHeight - height) / 2;
  const int srcLeft = (pictureSize.width() - width) / 2;
  const int srcTop = (pictureSize.height() - height) / 2;
  for (int y = 0; y < frameHeight; ++y) {
    std::uint8_t* row = frame + std::ptrdiff_t(y) * frameStride;
    if (y < top || y >= top + height || width == 0 || !picture) {
      FillBlack(row, frameWidth);
      continue;
    }
    FillBlack(row, left);
    const auto* src = reinterpret_cast<const std::uint32_t*>(
                          picture + std::ptrdiff_t(srcTop + y - top) * picturePitch) +
                      srcLeft;
    ConvertRow(src, row + std::ptrdiff_t(left) * 2, width / 2);
    FillBlack(row + std::ptrdiff_t(left + width) * 2, frameWidth - left - width);
  }
}
