/*
 * Fits a picture's size into a box in even numbers, and converts 32-bit XRGB pixels into a YUY2
 * frame, centred with black around them. The conversion never scales: what exceeds the frame is
 * cropped equally on both sides, so the picture should already have the size it is to be shown at.
 * Each frame row is written once, left to right, as black, converted pixels and black. The row
 * converter has an SSE2 form that hands its leftover pairs to the scalar one, so a change to the
 * arithmetic must be made in both.
 */
#include "desktop/yuy2_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Y, U, V of black in limited range.
constexpr std::uint8_t kBlackY = 16;
constexpr std::uint8_t kBlackC = 128;

// Writes whole pairs of 4 bytes; a count of zero writes nothing, and an odd last pixel would stay
// untouched.
void FillBlack(std::uint8_t* row, int pixels) {
  for (int x = 0; x + 1 < pixels; x += 2, row += 4) {
    row[0] = kBlackY;
    row[1] = kBlackC;
    row[2] = kBlackY;
    row[3] = kBlackC;
  }
}

// The weights add up to 220, so white gives (220 * 255 + 128) >> 8 = 219, plus 16 = 235, and black
// gives 16.
int Luma(int r, int g, int b) {
  return ((66 * r + 129 * g + 25 * b + 128) >> 8) + 16;
}

// One row of `pairs` pixel pairs; the chroma of each pair from the sum of its two pixels.
void ConvertRowScalar(const std::uint32_t* src, std::uint8_t* dst, int pairs) {
  for (int i = 0; i < pairs; ++i, src += 2, dst += 4) {
    const std::uint32_t p0 = src[0];
    const std::uint32_t p1 = src[1];
    const int r0 = int(p0 >> 16 & 0xff), g0 = int(p0 >> 8 & 0xff), b0 = int(p0 & 0xff);
    const int r1 = int(p1 >> 16 & 0xff), g1 = int(p1 >> 8 & 0xff), b1 = int(p1 & 0xff);
    const int r = r0 + r1, g = g0 + g1, b = b0 + b1;
    dst[0] = std::uint8_t(Luma(r0, g0, b0));
    // The shift is 9, not 8, because r, g and b are sums of two pixels. The weights cancel for
    // grey, leaving 128; two pure blue pixels give (112 * 510 + 256) >> 9 = 112, so 240.
    dst[1] = std::uint8_t(((-38 * r - 74 * g + 112 * b + 256) >> 9) + 128);
    dst[2] = std::uint8_t(Luma(r1, g1, b1));
    dst[3] = std::uint8_t(((112 * r - 94 * g - 18 * b + 256) >> 9) + 128);
  }
}

#if defined(__SSE2__)
// The same sums eight pixels at a time, to the same bytes. Luma fits 16 unsigned bits before its
// shift; each pair's chroma is summed by madd in 32 bits.
void ConvertRow(const std::uint32_t* src, std::uint8_t* dst, int pairs) {
  const __m128i mask = _mm_set1_epi32(0xff);
  const auto channels = [&](const std::uint32_t* p, __m128i& r, __m128i& g, __m128i& b) {
    const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4));
    r = _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(lo, 16), mask),
                        _mm_and_si128(_mm_srli_epi32(hi, 16), mask));
    g = _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(lo, 8), mask),
                        _mm_and_si128(_mm_srli_epi32(hi, 8), mask));
    b = _mm_packs_epi32(_mm_and_si128(lo, mask), _mm_and_si128(hi, mask));
  };
  const auto chroma = [](__m128i r, __m128i g, __m128i b, int cr, int cg, int cb) {
    const __m128i sum = _mm_add_epi32(
        _mm_add_epi32(_mm_madd_epi16(r, _mm_set1_epi16(std::int16_t(cr))),
                      _mm_madd_epi16(g, _mm_set1_epi16(std::int16_t(cg)))),
        _mm_add_epi32(_mm_madd_epi16(b, _mm_set1_epi16(std::int16_t(cb))), _mm_set1_epi32(256)));
    // The shift must be arithmetic, since the sum can be negative.
    return _mm_add_epi32(_mm_srai_epi32(sum, 9), _mm_set1_epi32(128));
  };
  int i = 0;
  // Four pairs are 32 bytes read and 16 written; with 6 pairs, one round runs here and 2 pairs
  // remain for the scalar loop.
  for (; i + 4 <= pairs; i += 4, src += 8, dst += 16) {
    __m128i r, g, b;
    channels(src, r, g, b);
    const __m128i y = _mm_add_epi16(
        _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(r, _mm_set1_epi16(66)),
                                                   _mm_mullo_epi16(g, _mm_set1_epi16(129))),
                                     _mm_add_epi16(_mm_mullo_epi16(b, _mm_set1_epi16(25)),
                                                   _mm_set1_epi16(128))),
                       8),
        _mm_set1_epi16(16));
    const __m128i u = chroma(r, g, b, -38, -74, 112);
    const __m128i v = chroma(r, g, b, 112, -94, -18);
    // 16-bit lanes u0 v0 u1 v1 ..., then each beside its luma: Y0 U0 Y1 V0 ...
    const __m128i uv = _mm_or_si128(u, _mm_slli_epi32(v, 16));
    // Luma stays in the low byte of each 16-bit lane and chroma moves to the high one, so in
    // memory Y comes first.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_or_si128(y, _mm_slli_epi16(uv, 8)));
  }
  ConvertRowScalar(src, dst, pairs - i);
}
#else
void ConvertRow(const std::uint32_t* src, std::uint8_t* dst, int pairs) {
  ConvertRowScalar(src, dst, pairs);
}
#endif

}  // namespace

// Enlarges as well as shrinks: 640 x 480 in 1280 x 720 has scale 1.5 and gives 960 x 720. An empty
// picture returns the box unchanged, even if odd.
QSize FitEvenSize(QSize picture, QSize box) {
  if (picture.isEmpty()) return box;
  const double scale =
      std::min(double(box.width()) / picture.width(), double(box.height()) / picture.height());
  const auto even = [](double v, int limit) {
    // Rounding to the nearest even number can pass an odd limit: 721 rounds to 722, and the clamp
    // brings it back to 720.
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
  // Rounded down to even so that the picture starts on a pair's first luma: 958 pixels in 1280
  // leave 161, so 160 on the left and 162 on the right.
  const int left = ((frameWidth - width) / 2) & ~1;
  const int top = (frameHeight - height) / 2;
  const int srcLeft = (pictureSize.width() - width) / 2;
  const int srcTop = (pictureSize.height() - height) / 2;
  for (int y = 0; y < frameHeight; ++y) {
    std::uint8_t* row = frame + std::ptrdiff_t(y) * frameStride;
    // A null picture also ends here, giving a wholly black frame.
    if (y < top || y >= top + height || width == 0 || !picture) {
      FillBlack(row, frameWidth);
      continue;
    }
    FillBlack(row, left);
    // The pitch counts bytes and srcLeft counts pixels, so the row is found before the cast and
    // the column added after it.
    const auto* src = reinterpret_cast<const std::uint32_t*>(
                          picture + std::ptrdiff_t(srcTop + y - top) * picturePitch) +
                      srcLeft;
    ConvertRow(src, row + std::ptrdiff_t(left) * 2, width / 2);
    FillBlack(row + std::ptrdiff_t(left + width) * 2, frameWidth - left - width);
  }
}
