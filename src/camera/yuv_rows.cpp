#include "camera/yuv_rows.h"

#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#define QUENVALE_AVX2 1
#include <immintrin.h>
#endif

YuvCoefficients YuvCoefficientsFor(YuvEncoding encoding) {
  double kr = 0.299, kb = 0.114;
  if (encoding.matrix == YuvEncoding::Bt709) {
    kr = 0.2126;
    kb = 0.0722;
  } else if (encoding.matrix == YuvEncoding::Bt2020) {
    kr = 0.2627;
    kb = 0.0593;
  }
  const double kg = 1.0 - kr - kb;
  const double yGain = encoding.fullRange ? 1.0 : 255.0 / 219.0;
  const double cGain = (encoding.fullRange ? 1.0 : 255.0 / 224.0) * 64.0;
  const double black = encoding.fullRange ? 0.0 : 16.0;
  YuvCoefficients c;
  c.yScale = int(std::lround(yGain * 64.0 * 256.0));
  c.yBias = int(std::lround(black * yGain * 64.0)) - 32;
  c.vr = int(std::lround(2.0 * (1.0 - kr) * cGain));
  c.ub = int(std::lround(2.0 * (1.0 - kb) * cGain));
  c.ug = int(std::lround(2.0 * kb * (1.0 - kb) / kg * cGain));
  c.vg = int(std::lround(2.0 * kr * (1.0 - kr) / kg * cGain));
  return c;
}

namespace {

// Luma as ((Y << 8) * yScale) >> 16 is what _mm_mulhi_epu16 computes, and saturating sums clamp
// like the scalar clamp, so every path gives the same pixels.

inline int Clamp255(int v) {
  return v < 0 ? 0 : (v > 255 ? 255 : v);
}

inline std::uint32_t YuvPixel(int y, int u, int v, const YuvCoefficients& c) {
  const int yt = (((y << 8) * c.yScale) >> 16) - c.yBias;
  u -= 128;
  v -= 128;
  const int r = (yt + v * c.vr) >> 6;
  const int g = (yt - (u * c.ug + v * c.vg)) >> 6;
  const int b = (yt + u * c.ub) >> 6;
  return 0xFF000000u | std::uint32_t(Clamp255(r)) << 16 | std::uint32_t(Clamp255(g)) << 8 |
         std::uint32_t(Clamp255(b));
}

template <bool Mirror>
inline std::uint32_t& Out(std::uint32_t* row, int width, int x) {
  return Mirror ? row[width - 1 - x] : row[x];
}

#if defined(__SSE2__)

struct SimdCoefficients {
  explicit SimdCoefficients(const YuvCoefficients& c)
      : yScale(_mm_set1_epi16(short(c.yScale))),
        yBias(_mm_set1_epi16(short(c.yBias))),
        vr(_mm_set1_epi16(short(c.vr))),
        ug(_mm_set1_epi16(short(c.ug))),
        vg(_mm_set1_epi16(short(c.vg))),
        ub(_mm_set1_epi16(short(c.ub))) {}
  __m128i yScale, yBias, vr, ug, vg, ub;
};

// One colour channel of 16 pixels: luma terms of pixels 0-7 and 8-15, chroma terms of the 8
// pixel pairs. Saturating adds keep out-of-range sums clamped exactly like the scalar path.
template <bool Subtract>
inline __m128i Channel(__m128i y0, __m128i y1, __m128i chroma) {
  const __m128i c0 = _mm_unpacklo_epi16(chroma, chroma);
  const __m128i c1 = _mm_unpackhi_epi16(chroma, chroma);
  const __m128i lo = Subtract ? _mm_subs_epi16(y0, c0) : _mm_adds_epi16(y0, c0);
  const __m128i hi = Subtract ? _mm_subs_epi16(y1, c1) : _mm_adds_epi16(y1, c1);
  return _mm_packus_epi16(_mm_srai_epi16(lo, 6), _mm_srai_epi16(hi, 6));
}

inline __m128i ReversePixels(__m128i p) {
  return _mm_shuffle_epi32(p, _MM_SHUFFLE(0, 1, 2, 3));
}

// y0, y1: luma << 8 of pixels x..x+7 and x+8..x+15 in 16-bit lanes; u, v: the 8 chroma samples.
template <bool Mirror>
inline void Emit16(__m128i y0, __m128i y1, __m128i u, __m128i v, const SimdCoefficients& k,
                   std::uint32_t* row, int width, int x) {
  const __m128i half = _mm_set1_epi16(128);
  u = _mm_sub_epi16(u, half);
  v = _mm_sub_epi16(v, half);
  const __m128i rc = _mm_mullo_epi16(v, k.vr);
  const __m128i gc = _mm_add_epi16(_mm_mullo_epi16(u, k.ug), _mm_mullo_epi16(v, k.vg));
  const __m128i bc = _mm_mullo_epi16(u, k.ub);
  y0 = _mm_sub_epi16(_mm_mulhi_epu16(y0, k.yScale), k.yBias);
  y1 = _mm_sub_epi16(_mm_mulhi_epu16(y1, k.yScale), k.yBias);
  const __m128i r = Channel<false>(y0, y1, rc);
  const __m128i g = Channel<true>(y0, y1, gc);
  const __m128i b = Channel<false>(y0, y1, bc);

  const __m128i opaque = _mm_set1_epi8(char(0xFF));
  const __m128i bgLo = _mm_unpacklo_epi8(b, g);
  const __m128i bgHi = _mm_unpackhi_epi8(b, g);
  const __m128i raLo = _mm_unpacklo_epi8(r, opaque);
  const __m128i raHi = _mm_unpackhi_epi8(r, opaque);
  const __m128i p0 = _mm_unpacklo_epi16(bgLo, raLo);
  const __m128i p1 = _mm_unpackhi_epi16(bgLo, raLo);
  const __m128i p2 = _mm_unpacklo_epi16(bgHi, raHi);
  const __m128i p3 = _mm_unpackhi_epi16(bgHi, raHi);
  if constexpr (Mirror) {
    auto* d = reinterpret_cast<__m128i*>(row + width - x - 16);
    _mm_storeu_si128(d, ReversePixels(p3));
    _mm_storeu_si128(d + 1, ReversePixels(p2));
    _mm_storeu_si128(d + 2, ReversePixels(p1));
    _mm_storeu_si128(d + 3, ReversePixels(p0));
  } else {
    auto* d = reinterpret_cast<__m128i*>(row + x);
    _mm_storeu_si128(d, p0);
    _mm_storeu_si128(d + 1, p1);
    _mm_storeu_si128(d + 2, p2);
    _mm_storeu_si128(d + 3, p3);
  }
}

inline __m128i Load(const std::uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

#endif  // __SSE2__

// The rows below convert from column x on: whole vector blocks, then the rest with scalar code.

// YUYV (Y0 U Y1 V) when LumaFirst, UYVY (U Y0 V Y1) otherwise.
template <bool LumaFirst, bool Mirror>
void RowPacked422(const std::uint8_t* src, std::uint32_t* row, int width, const YuvCoefficients& c,
                  int x = 0) {
#if defined(__SSE2__)
  const SimdCoefficients k(c);
  const __m128i lowWord = _mm_set1_epi32(0xFFFF);
  for (; x + 16 <= width; x += 16) {
    const __m128i a = Load(src + 2 * x);
    const __m128i b = Load(src + 2 * x + 16);
    __m128i y0, y1, uva, uvb;
    if constexpr (LumaFirst) {
      y0 = _mm_slli_epi16(a, 8);
      y1 = _mm_slli_epi16(b, 8);
      uva = _mm_srli_epi16(a, 8);
      uvb = _mm_srli_epi16(b, 8);
    } else {
      const __m128i high = _mm_set1_epi16(short(0xFF00));
      const __m128i low = _mm_set1_epi16(0x00FF);
      y0 = _mm_and_si128(a, high);
      y1 = _mm_and_si128(b, high);
      uva = _mm_and_si128(a, low);
      uvb = _mm_and_si128(b, low);
    }
    const __m128i u = _mm_packs_epi32(_mm_and_si128(uva, lowWord), _mm_and_si128(uvb, lowWord));
    const __m128i v = _mm_packs_epi32(_mm_srli_epi32(uva, 16), _mm_srli_epi32(uvb, 16));
    Emit16<Mirror>(y0, y1, u, v, k, row, width, x);
  }
#endif
  for (; x < width; ++x) {
    const std::uint8_t* pair = src + (x & ~1) * 2;
    const int y = LumaFirst ? src[2 * x] : src[2 * x + 1];
    const int u = LumaFirst ? pair[1] : pair[0];
    const int v = LumaFirst ? pair[3] : pair[2];
    Out<Mirror>(row, width, x) = YuvPixel(y, u, v, c);
  }
}

// NV12 (U first) or NV21 (V first).
template <bool UFirst, bool Mirror>
void RowSemiPlanar(const std::uint8_t* luma, const std::uint8_t* chroma, std::uint32_t* row,
                   int width, const YuvCoefficients& c, int x = 0) {
#if defined(__SSE2__)
  const SimdCoefficients k(c);
  const __m128i zero = _mm_setzero_si128();
  const __m128i low = _mm_set1_epi16(0x00FF);
  for (; x + 16 <= width; x += 16) {
    const __m128i y = Load(luma + x);
    const __m128i uv = Load(chroma + x);
    const __m128i first = _mm_and_si128(uv, low);
    const __m128i second = _mm_srli_epi16(uv, 8);
    Emit16<Mirror>(_mm_unpacklo_epi8(zero, y), _mm_unpackhi_epi8(zero, y), UFirst ? first : second,
                   UFirst ? second : first, k, row, width, x);
  }
#endif
  for (; x < width; ++x) {
    const std::uint8_t* pair = chroma + (x & ~1);
    const int u = UFirst ? pair[0] : pair[1];
    const int v = UFirst ? pair[1] : pair[0];
    Out<Mirror>(row, width, x) = YuvPixel(luma[x], u, v, c);
  }
}

template <bool Mirror>
void RowPlanar(const std::uint8_t* luma, const std::uint8_t* cb, const std::uint8_t* cr,
               std::uint32_t* row, int width, const YuvCoefficients& c, int x = 0) {
#if defined(__SSE2__)
  const SimdCoefficients k(c);
  const __m128i zero = _mm_setzero_si128();
  for (; x + 16 <= width; x += 16) {
    const __m128i y = Load(luma + x);
    const __m128i u =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(cb + x / 2)), zero);
    const __m128i v =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(cr + x / 2)), zero);
    Emit16<Mirror>(_mm_unpacklo_epi8(zero, y), _mm_unpackhi_epi8(zero, y), u, v, k, row, width, x);
  }
#endif
  for (; x < width; ++x) Out<Mirror>(row, width, x) = YuvPixel(luma[x], cb[x / 2], cr[x / 2], c);
}

#if defined(QUENVALE_AVX2)

// The same arithmetic 32 pixels at a time, for CPUs with AVX2 (chosen at run time). Each AVX2
// row converts what fits in 32-pixel blocks and hands the rest to the SSE2 row.
#define AVX2_FN __attribute__((target("avx2")))

struct Avx2Coefficients {
  AVX2_FN explicit Avx2Coefficients(const YuvCoefficients& c)
      : yScale(_mm256_set1_epi16(short(c.yScale))),
        yBias(_mm256_set1_epi16(short(c.yBias))),
        vr(_mm256_set1_epi16(short(c.vr))),
        ug(_mm256_set1_epi16(short(c.ug))),
        vg(_mm256_set1_epi16(short(c.vg))),
        ub(_mm256_set1_epi16(short(c.ub))) {}
  __m256i yScale, yBias, vr, ug, vg, ub;
};

template <bool Subtract>
AVX2_FN inline __m256i Channel32(__m256i y0, __m256i y1, __m256i chroma) {
  const __m256i c0 = _mm256_unpacklo_epi16(chroma, chroma);
  const __m256i c1 = _mm256_unpackhi_epi16(chroma, chroma);
  const __m256i lo = Subtract ? _mm256_subs_epi16(y0, c0) : _mm256_adds_epi16(y0, c0);
  const __m256i hi = Subtract ? _mm256_subs_epi16(y1, c1) : _mm256_adds_epi16(y1, c1);
  return _mm256_packus_epi16(_mm256_srai_epi16(lo, 6), _mm256_srai_epi16(hi, 6));
}

// Reverses the four pixels in each 128-bit lane.
AVX2_FN inline __m256i ReverseInLanes(__m256i p) {
  return _mm256_shuffle_epi32(p, _MM_SHUFFLE(0, 1, 2, 3));
}

// AVX2 unpacks work within 128-bit lanes: y0 holds luma << 8 of pixels x..x+7 and x+16..x+23,
// y1 of x+8..x+15 and x+24..x+31; u and v hold the 16 chroma samples in order. With `Split`, the
// order packed rows give without lane moves: y0 holds pixels x..x+15, y1 x+16..x+31, and u and
// v the chroma samples 0-3, 8-11 | 4-7, 12-15.
template <bool Mirror, bool Split = false>
AVX2_FN inline void Emit32(__m256i y0, __m256i y1, __m256i u, __m256i v, const Avx2Coefficients& k,
                           std::uint32_t* row, int width, int x) {
  const __m256i half = _mm256_set1_epi16(128);
  u = _mm256_sub_epi16(u, half);
  v = _mm256_sub_epi16(v, half);
  const __m256i rc = _mm256_mullo_epi16(v, k.vr);
  const __m256i gc = _mm256_add_epi16(_mm256_mullo_epi16(u, k.ug), _mm256_mullo_epi16(v, k.vg));
  const __m256i bc = _mm256_mullo_epi16(u, k.ub);
  y0 = _mm256_sub_epi16(_mm256_mulhi_epu16(y0, k.yScale), k.yBias);
  y1 = _mm256_sub_epi16(_mm256_mulhi_epu16(y1, k.yScale), k.yBias);
  const __m256i r = Channel32<false>(y0, y1, rc);
  const __m256i g = Channel32<true>(y0, y1, gc);
  const __m256i b = Channel32<false>(y0, y1, bc);

  const __m256i opaque = _mm256_set1_epi8(char(0xFF));
  const __m256i bgLo = _mm256_unpacklo_epi8(b, g);
  const __m256i bgHi = _mm256_unpackhi_epi8(b, g);
  const __m256i raLo = _mm256_unpacklo_epi8(r, opaque);
  const __m256i raHi = _mm256_unpackhi_epi8(r, opaque);
  const __m256i p0 = _mm256_unpacklo_epi16(bgLo, raLo);  // pixels 0-3 | 16-19
  const __m256i p1 = _mm256_unpackhi_epi16(bgLo, raLo);  // 4-7 | 20-23
  const __m256i p2 = _mm256_unpacklo_epi16(bgHi, raHi);  // 8-11 | 24-27
  const __m256i p3 = _mm256_unpackhi_epi16(bgHi, raHi);  // 12-15 | 28-31
  // With Split, p0-p3 hold pixels 0-3 | 8-11, 4-7 | 12-15, 16-19 | 24-27, 20-23 | 28-31: the
  // middle two 8-pixel groups change places.
  constexpr int second = Split ? 2 : 1, third = Split ? 1 : 2;
  if constexpr (Mirror) {
    // Reversed within lanes, then the lanes put in reverse order by the lane selection.
    const __m256i r0 = ReverseInLanes(p0), r1 = ReverseInLanes(p1);
    const __m256i r2 = ReverseInLanes(p2), r3 = ReverseInLanes(p3);
    auto* d = reinterpret_cast<__m256i*>(row + width - x - 32);
    _mm256_storeu_si256(d, _mm256_permute2x128_si256(r3, r2, 0x31));
    _mm256_storeu_si256(d + second, _mm256_permute2x128_si256(r1, r0, 0x31));
    _mm256_storeu_si256(d + third, _mm256_permute2x128_si256(r3, r2, 0x20));
    _mm256_storeu_si256(d + 3, _mm256_permute2x128_si256(r1, r0, 0x20));
  } else {
    auto* d = reinterpret_cast<__m256i*>(row + x);
    _mm256_storeu_si256(d, _mm256_permute2x128_si256(p0, p1, 0x20));
    _mm256_storeu_si256(d + second, _mm256_permute2x128_si256(p2, p3, 0x20));
    _mm256_storeu_si256(d + third, _mm256_permute2x128_si256(p0, p1, 0x31));
    _mm256_storeu_si256(d + 3, _mm256_permute2x128_si256(p2, p3, 0x31));
  }
}

AVX2_FN inline __m256i Load32(const std::uint8_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

template <bool LumaFirst, bool Mirror>
AVX2_FN void RowPacked422Avx2(const std::uint8_t* src, std::uint32_t* row, int width,
                              const YuvCoefficients& c, int x = 0) {
  const Avx2Coefficients k(c);
  const __m256i lowWord = _mm256_set1_epi32(0xFFFF);
  for (; x + 32 <= width; x += 32) {
    const __m256i a = Load32(src + 2 * x);       // pixels 0-15
    const __m256i b = Load32(src + 2 * x + 32);  // pixels 16-31
    __m256i ya, yb, uva, uvb;
    if constexpr (LumaFirst) {
      ya = _mm256_slli_epi16(a, 8);
      yb = _mm256_slli_epi16(b, 8);
      uva = _mm256_srli_epi16(a, 8);
      uvb = _mm256_srli_epi16(b, 8);
    } else {
      const __m256i high = _mm256_set1_epi16(short(0xFF00));
      const __m256i low = _mm256_set1_epi16(0x00FF);
      ya = _mm256_and_si256(a, high);
      yb = _mm256_and_si256(b, high);
      uva = _mm256_and_si256(a, low);
      uvb = _mm256_and_si256(b, low);
    }
    // Packing within lanes leaves the chroma quarters in the order 0 2 1 3: each lane's samples
    // are those of its own luma, so nothing crosses lanes until the pixels are stored.
    const __m256i u =
        _mm256_packs_epi32(_mm256_and_si256(uva, lowWord), _mm256_and_si256(uvb, lowWord));
    const __m256i v = _mm256_packs_epi32(_mm256_srli_epi32(uva, 16), _mm256_srli_epi32(uvb, 16));
    Emit32<Mirror, true>(ya, yb, u, v, k, row, width, x);
  }
  RowPacked422<LumaFirst, Mirror>(src, row, width, c, x);
}

template <bool UFirst, bool Mirror>
AVX2_FN void RowSemiPlanarAvx2(const std::uint8_t* luma, const std::uint8_t* chroma,
                               std::uint32_t* row, int width, const YuvCoefficients& c, int x = 0) {
  const Avx2Coefficients k(c);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low = _mm256_set1_epi16(0x00FF);
  for (; x + 32 <= width; x += 32) {
    const __m256i y = Load32(luma + x);
    const __m256i uv = Load32(chroma + x);
    const __m256i first = _mm256_and_si256(uv, low);
    const __m256i second = _mm256_srli_epi16(uv, 8);
    Emit32<Mirror>(_mm256_unpacklo_epi8(zero, y), _mm256_unpackhi_epi8(zero, y),
                   UFirst ? first : second, UFirst ? second : first, k, row, width, x);
  }
  RowSemiPlanar<UFirst, Mirror>(luma, chroma, row, width, c, x);
}

template <bool Mirror>
AVX2_FN void RowPlanarAvx2(const std::uint8_t* luma, const std::uint8_t* cb, const std::uint8_t* cr,
                           std::uint32_t* row, int width, const YuvCoefficients& c, int x = 0) {
  const Avx2Coefficients k(c);
  const __m256i zero = _mm256_setzero_si256();
  for (; x + 32 <= width; x += 32) {
    const __m256i y = Load32(luma + x);
    const __m256i u =
        _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cb + x / 2)));
    const __m256i v =
        _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cr + x / 2)));
    Emit32<Mirror>(_mm256_unpacklo_epi8(zero, y), _mm256_unpackhi_epi8(zero, y), u, v, k, row,
                   width, x);
  }
  RowPlanar<Mirror>(luma, cb, cr, row, width, c, x);
}

#undef AVX2_FN

// The same arithmetic 64 pixels at a time with AVX-512: at 1080p about a third less time than
// AVX2 on Zen 5, where the motion kernels measured no gain. Every loader brings luma in the packed
// rows' order, so that one store step serves all: y0 holds luma << 8 of pixels x..x+31, 8 per
// 128-bit lane in order, y1 those of x+32..x+63; lane l of u and v holds the 4 chroma samples of
// y0's lane l, then the 4 of y1's lane l.
#define AVX512_FN __attribute__((target("avx512f,avx512bw")))

// All lanes. The few intrinsics below that GCC 12 defines with an undefined pass-through vector
// warn of an uninitialised value at -O2; their zero-masking forms, with every lane kept, are the
// same instruction.
constexpr __mmask8 kAll8 = 0xFF;
constexpr __mmask16 kAll16 = 0xFFFF;

struct Avx512Coefficients {
  AVX512_FN explicit Avx512Coefficients(const YuvCoefficients& c)
      : yScale(_mm512_set1_epi16(short(c.yScale))),
        yBias(_mm512_set1_epi16(short(c.yBias))),
        vr(_mm512_set1_epi16(short(c.vr))),
        ug(_mm512_set1_epi16(short(c.ug))),
        vg(_mm512_set1_epi16(short(c.vg))),
        ub(_mm512_set1_epi16(short(c.ub))) {}
  __m512i yScale, yBias, vr, ug, vg, ub;
};

template <bool Subtract>
AVX512_FN inline __m512i Channel64(__m512i y0, __m512i y1, __m512i chroma) {
  const __m512i c0 = _mm512_unpacklo_epi16(chroma, chroma);
  const __m512i c1 = _mm512_unpackhi_epi16(chroma, chroma);
  const __m512i lo = Subtract ? _mm512_subs_epi16(y0, c0) : _mm512_adds_epi16(y0, c0);
  const __m512i hi = Subtract ? _mm512_subs_epi16(y1, c1) : _mm512_adds_epi16(y1, c1);
  return _mm512_packus_epi16(_mm512_srai_epi16(lo, 6), _mm512_srai_epi16(hi, 6));
}

// Pixels x..x+15 (Half 0) or x+16..x+31 (Half 1) from p0 and p1, where lane l of p0 holds pixels
// 8l..8l+3 and lane l of p1 pixels 8l+4..8l+7; in reverse order with Mirror.
template <int Half, bool Mirror>
AVX512_FN inline __m512i Gather16(__m512i p0, __m512i p1) {
  constexpr int b = 8 * Half;  // the first word of the half's lanes in p0; p1's are 16 later
  constexpr int i[16] = {b,     b + 1, b + 2, b + 3, b + 16, b + 17, b + 18, b + 19,
                         b + 4, b + 5, b + 6, b + 7, b + 20, b + 21, b + 22, b + 23};
  const __m512i index =
      Mirror ? _mm512_setr_epi32(i[15], i[14], i[13], i[12], i[11], i[10], i[9], i[8], i[7], i[6],
                                 i[5], i[4], i[3], i[2], i[1], i[0])
             : _mm512_setr_epi32(i[0], i[1], i[2], i[3], i[4], i[5], i[6], i[7], i[8], i[9], i[10],
                                 i[11], i[12], i[13], i[14], i[15]);
  return _mm512_permutex2var_epi32(p0, index, p1);
}

template <bool Mirror>
AVX512_FN inline void Emit64(__m512i y0, __m512i y1, __m512i u, __m512i v,
                             const Avx512Coefficients& k, std::uint32_t* row, int width, int x) {
  const __m512i half = _mm512_set1_epi16(128);
  u = _mm512_sub_epi16(u, half);
  v = _mm512_sub_epi16(v, half);
  const __m512i rc = _mm512_mullo_epi16(v, k.vr);
  const __m512i gc = _mm512_add_epi16(_mm512_mullo_epi16(u, k.ug), _mm512_mullo_epi16(v, k.vg));
  const __m512i bc = _mm512_mullo_epi16(u, k.ub);
  y0 = _mm512_sub_epi16(_mm512_mulhi_epu16(y0, k.yScale), k.yBias);
  y1 = _mm512_sub_epi16(_mm512_mulhi_epu16(y1, k.yScale), k.yBias);
  const __m512i r = Channel64<false>(y0, y1, rc);
  const __m512i g = Channel64<true>(y0, y1, gc);
  const __m512i b = Channel64<false>(y0, y1, bc);

  const __m512i opaque = _mm512_set1_epi8(char(0xFF));
  const __m512i bgLo = _mm512_unpacklo_epi8(b, g);
  const __m512i bgHi = _mm512_unpackhi_epi8(b, g);
  const __m512i raLo = _mm512_unpacklo_epi8(r, opaque);
  const __m512i raHi = _mm512_unpackhi_epi8(r, opaque);
  // Lane l: p0 and p1 pixels 8l..8l+7 of y0, p2 and p3 those of y1.
  const __m512i p0 = _mm512_unpacklo_epi16(bgLo, raLo);
  const __m512i p1 = _mm512_unpackhi_epi16(bgLo, raLo);
  const __m512i p2 = _mm512_unpacklo_epi16(bgHi, raHi);
  const __m512i p3 = _mm512_unpackhi_epi16(bgHi, raHi);
  auto* d = reinterpret_cast<__m512i*>(Mirror ? row + width - x - 64 : row + x);
  _mm512_storeu_si512(d + (Mirror ? 3 : 0), Gather16<0, Mirror>(p0, p1));
  _mm512_storeu_si512(d + (Mirror ? 2 : 1), Gather16<1, Mirror>(p0, p1));
  _mm512_storeu_si512(d + (Mirror ? 1 : 2), Gather16<0, Mirror>(p2, p3));
  _mm512_storeu_si512(d + (Mirror ? 0 : 3), Gather16<1, Mirror>(p2, p3));
}

AVX512_FN inline __m512i Load64(const std::uint8_t* p) {
  return _mm512_loadu_si512(p);
}

// 32 luma bytes as luma << 8 in 16-bit lanes, in order.
AVX512_FN inline __m512i Luma32(const std::uint8_t* p) {
  return _mm512_slli_epi16(
      _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))), 8);
}

// 32 chroma samples in 16-bit lanes, in order, to the lanes that Emit64 takes them in.
AVX512_FN inline __m512i ChromaToLanes(__m512i c) {
  return _mm512_maskz_permutexvar_epi64(kAll8, _mm512_setr_epi64(0, 4, 1, 5, 2, 6, 3, 7), c);
}

template <bool LumaFirst, bool Mirror>
AVX512_FN void RowPacked422Avx512(const std::uint8_t* src, std::uint32_t* row, int width,
                                  const YuvCoefficients& c) {
  const Avx512Coefficients k(c);
  const __m512i lowWord = _mm512_set1_epi32(0xFFFF);
  int x = 0;
  for (; x + 64 <= width; x += 64) {
    const __m512i a = Load64(src + 2 * x);       // pixels 0-31
    const __m512i b = Load64(src + 2 * x + 64);  // pixels 32-63
    __m512i y0, y1, uva, uvb;
    if constexpr (LumaFirst) {
      y0 = _mm512_slli_epi16(a, 8);
      y1 = _mm512_slli_epi16(b, 8);
      uva = _mm512_srli_epi16(a, 8);
      uvb = _mm512_srli_epi16(b, 8);
    } else {
      const __m512i high = _mm512_set1_epi16(short(0xFF00));
      const __m512i low = _mm512_set1_epi16(0x00FF);
      y0 = _mm512_and_si512(a, high);
      y1 = _mm512_and_si512(b, high);
      uva = _mm512_and_si512(a, low);
      uvb = _mm512_and_si512(b, low);
    }
    // Packing within lanes puts each lane's chroma beside its own luma's, as Emit64 wants.
    const __m512i u =
        _mm512_packs_epi32(_mm512_and_si512(uva, lowWord), _mm512_and_si512(uvb, lowWord));
    const __m512i v = _mm512_packs_epi32(_mm512_maskz_srli_epi32(kAll16, uva, 16),
                                         _mm512_maskz_srli_epi32(kAll16, uvb, 16));
    Emit64<Mirror>(y0, y1, u, v, k, row, width, x);
  }
  RowPacked422Avx2<LumaFirst, Mirror>(src, row, width, c, x);
}

template <bool UFirst, bool Mirror>
AVX512_FN void RowSemiPlanarAvx512(const std::uint8_t* luma, const std::uint8_t* chroma,
                                   std::uint32_t* row, int width, const YuvCoefficients& c) {
  const Avx512Coefficients k(c);
  const __m512i low = _mm512_set1_epi16(0x00FF);
  int x = 0;
  for (; x + 64 <= width; x += 64) {
    const __m512i uv = Load64(chroma + x);
    const __m512i first = ChromaToLanes(_mm512_and_si512(uv, low));
    const __m512i second = ChromaToLanes(_mm512_srli_epi16(uv, 8));
    Emit64<Mirror>(Luma32(luma + x), Luma32(luma + x + 32), UFirst ? first : second,
                   UFirst ? second : first, k, row, width, x);
  }
  RowSemiPlanarAvx2<UFirst, Mirror>(luma, chroma, row, width, c, x);
}

template <bool Mirror>
AVX512_FN void RowPlanarAvx512(const std::uint8_t* luma, const std::uint8_t* cb,
                               const std::uint8_t* cr, std::uint32_t* row, int width,
                               const YuvCoefficients& c) {
  const Avx512Coefficients k(c);
  int x = 0;
  for (; x + 64 <= width; x += 64) {
    const __m512i u = ChromaToLanes(
        _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(cb + x / 2))));
    const __m512i v = ChromaToLanes(
        _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(cr + x / 2))));
    Emit64<Mirror>(Luma32(luma + x), Luma32(luma + x + 32), u, v, k, row, width, x);
  }
  RowPlanarAvx2<Mirror>(luma, cb, cr, row, width, c, x);
}

#undef AVX512_FN

#endif

// The SSE2 and AVX2 rows take a start column that the wider rows use for their tails; these
// converters start them at column 0, with the common signature.
template <auto Yuyv, auto Uyvy, auto Nv12, auto Nv21, auto Planar>
YuvRowConverters FromColumn0() {
  YuvRowConverters rows;
  rows.yuyv = [](const std::uint8_t* s, std::uint32_t* r, int w, const YuvCoefficients& c) {
    Yuyv(s, r, w, c, 0);
  };
  rows.uyvy = [](const std::uint8_t* s, std::uint32_t* r, int w, const YuvCoefficients& c) {
    Uyvy(s, r, w, c, 0);
  };
  rows.nv12 = [](const std::uint8_t* l, const std::uint8_t* ch, std::uint32_t* r, int w,
                 const YuvCoefficients& c) { Nv12(l, ch, r, w, c, 0); };
  rows.nv21 = [](const std::uint8_t* l, const std::uint8_t* ch, std::uint32_t* r, int w,
                 const YuvCoefficients& c) { Nv21(l, ch, r, w, c, 0); };
  rows.planar = [](const std::uint8_t* l, const std::uint8_t* u, const std::uint8_t* v,
                   std::uint32_t* r, int w,
                   const YuvCoefficients& c) { Planar(l, u, v, r, w, c, 0); };
  return rows;
}

template <bool Mirror>
YuvRowConverters ConvertersFor(SimdLevel limit) {
#if defined(QUENVALE_AVX2)
  const SimdLevel level = CpuSimdLevel(limit);
  if (level == SimdLevel::Avx512) {
    YuvRowConverters rows;
    rows.yuyv = RowPacked422Avx512<true, Mirror>;
    rows.uyvy = RowPacked422Avx512<false, Mirror>;
    rows.nv12 = RowSemiPlanarAvx512<true, Mirror>;
    rows.nv21 = RowSemiPlanarAvx512<false, Mirror>;
    rows.planar = RowPlanarAvx512<Mirror>;
    return rows;
  }
  if (level == SimdLevel::Avx2)
    return FromColumn0<RowPacked422Avx2<true, Mirror>, RowPacked422Avx2<false, Mirror>,
                       RowSemiPlanarAvx2<true, Mirror>, RowSemiPlanarAvx2<false, Mirror>,
                       RowPlanarAvx2<Mirror>>();
#else
  (void)limit;
#endif
  return FromColumn0<RowPacked422<true, Mirror>, RowPacked422<false, Mirror>,
                     RowSemiPlanar<true, Mirror>, RowSemiPlanar<false, Mirror>,
                     RowPlanar<Mirror>>();
}

}  // namespace

YuvRowConverters YuvRowConvertersFor(bool mirror, SimdLevel limit) {
  return mirror ? ConvertersFor<true>(limit) : ConvertersFor<false>(limit);
}
