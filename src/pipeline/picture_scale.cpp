#include "pipeline/picture_scale.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <utility>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QUENVALE_X86 1
#else
#include <QPainter>
#endif

namespace {

#ifdef QUENVALE_X86
// One side of the scaling: output pixel i is the sum of `taps` source pixels from first[i], each
// weighted weights[i * taps + t], over `total`. Unused taps weigh 0.
struct Axis {
  int taps = 0;
  std::uint32_t total = 1;
  std::vector<int> first;
  std::vector<std::uint32_t> weights;
};

Axis MakeAxis(int from, int to) {
  const std::int64_t g = std::gcd(from, to), s = from / g, d = to / g;
  Axis a;
  a.first.resize(std::size_t(to));
  std::vector<int> last(static_cast<std::size_t>(to));
  std::int64_t total;
  if (s >= d) {
    // Shrinking: output pixel i covers [i s, (i + 1) s) where source pixel j covers
    // [j d, (j + 1) d); each weighs what it covers.
    total = s;
    for (int i = 0; i < to; ++i) {
      a.first[i] = int(i * s / d);
      last[i] = int(((i + 1) * s + d - 1) / d) - 1;
      a.taps = std::max(a.taps, last[i] - a.first[i] + 1);
    }
    a.weights.assign(std::size_t(to) * a.taps, 0);
    for (int i = 0; i < to; ++i)
      for (int j = a.first[i]; j <= last[i]; ++j)
        a.weights[std::size_t(i) * a.taps + (j - a.first[i])] =
            std::uint32_t(std::min((i + 1) * s, (j + 1) * d) - std::max(i * s, j * d));
  } else {
    // Growing: the centre of output pixel i lies at ((2 i + 1) s - d) / 2d in source pixels,
    // between the centres of two of them; clamped at the edges.
    total = 2 * d;
    a.taps = 2;
    a.weights.assign(std::size_t(to) * 2, 0);
    for (int i = 0; i < to; ++i) {
      const std::int64_t x = std::max<std::int64_t>((2 * i + 1) * s - d, 0);
      std::int64_t j = x / total, f = x % total;
      if (j >= from - 1) j = from - 1, f = 0;
      a.first[i] = int(j);
      a.weights[std::size_t(i) * 2] = std::uint32_t(total - f);
      a.weights[std::size_t(i) * 2 + 1] = std::uint32_t(f);
    }
  }
  a.total = std::uint32_t(total);
  return a;
}

// `a` with each pixel's weights rounded to sum `total`, none above `most`: each is the step
// between its running sum's and the one before's, rounded, so none is more than one off.
Axis Rescaled(Axis a, std::uint32_t total, std::uint32_t most) {
  for (std::size_t i = 0; i < a.first.size(); ++i) {
    std::uint32_t* w = &a.weights[i * std::size_t(a.taps)];
    std::uint64_t sum = 0, before = 0;
    for (int t = 0; t < a.taps; ++t) {
      sum += w[t];
      const std::uint64_t upTo = (sum * total + a.total / 2) / a.total;
      w[t] = std::min(std::uint32_t(upTo - before), most);
      before = upTo;
    }
  }
  a.total = total;
  return a;
}

// The row of the picture's four bytes a pixel summed over output row y's source rows, each
// weighted. Inlined into each instruction set's copy, for the compiler to vectorise.
template <typename Sum>
__attribute__((always_inline)) inline void SumRows(const QImage& from, const Axis& ay, int y,
                                                   Sum* sums) {
  const int n = from.width() * 4;
  const std::uint32_t* w = &ay.weights[std::size_t(y) * ay.taps];
  bool first = true;
  for (int t = 0; t < ay.taps; ++t) {
    if (w[t] == 0) continue;
    const std::uint8_t* row = from.constScanLine(ay.first[y] + t);
    const Sum weight = Sum(w[t]);
    if (first) {
      for (int k = 0; k < n; ++k) sums[k] = Sum(weight * row[k]);
    } else {
      for (int k = 0; k < n; ++k) sums[k] = Sum(sums[k] + weight * row[k]);
    }
    first = false;
  }
}

// Output pixels [begin, end) of a row from its summed rows: rounded to the nearest level.
template <typename Sum>
void SumColumns(const Sum* sums, const Axis& ax, std::uint32_t total, int begin, int end,
                std::uint8_t* out) {
  for (int i = begin; i < end; ++i) {
    const Sum* p = sums + 4 * ax.first[i];
    const std::uint32_t* w = &ax.weights[std::size_t(i) * ax.taps];
    std::uint32_t b = total / 2, g = b, r = b;
    for (int t = 0; t < ax.taps; ++t) {
      b += w[t] * p[4 * t];
      g += w[t] * p[4 * t + 1];
      r += w[t] * p[4 * t + 2];
    }
    out[4 * i] = std::uint8_t(b / total);
    out[4 * i + 1] = std::uint8_t(g / total);
    out[4 * i + 2] = std::uint8_t(r / total);
    out[4 * i + 3] = 0xFF;
  }
}

// Ratios whose two totals multiply to at most this fit 16-bit lanes exactly, rounding included
// (below 2^15, which the division by multiplication needs): 2:1, 3:1, 3:2, 5:3, 2:3, ... Other
// ratios take 16-bit fractions: the picture's levels times 256, each weight out of 65536.
constexpr std::uint32_t kMostExactTotal = 128;

// Products of the sums and the weights: exact, or the high half of a fraction.
enum class Lanes { Exact, Fraction };

// The columns' weights for 16-bit lanes: for each output pixel, its taps in pairs, each pair's two
// weights four times over (one for each byte of a pixel).
struct NarrowColumns {
  int pairs = 0;
  const int* first = nullptr;
  std::vector<std::uint16_t> weights;
};

NarrowColumns MakeNarrowColumns(const Axis& ax) {
  NarrowColumns c;
  c.pairs = (ax.taps + 1) / 2;
  c.first = ax.first.data();
  c.weights.assign(ax.first.size() * std::size_t(c.pairs) * 8, 0);
  for (std::size_t i = 0; i < ax.first.size(); ++i)
    for (int t = 0; t < ax.taps; ++t)
      for (int k = 0; k < 4; ++k)
        c.weights[(i * std::size_t(c.pairs) + std::size_t(t / 2)) * 8 + std::size_t(t % 2) * 4 +
                  std::size_t(k)] = std::uint16_t(ax.weights[i * std::size_t(ax.taps) + t]);
  return c;
}

// x / total rounded to nearest for x < 2^15 - total / 2: ((x + total / 2) * factor) >> (16 +
// shift), exact since factor is the quotient rounded up with at least 15 bits. Fractions end as
// (x + 128) >> 8, which is the same with factor 256.
struct Division {
  std::uint32_t total;
  std::uint16_t half, factor;
  int shift;
};

Division MakeDivision(std::uint32_t total) {
  int shift = 0;
  while ((2u << shift) < total) ++shift;  // 2^shift < total <= 2^(shift + 1)
  const std::uint32_t factor = ((1u << (16 + shift)) + total - 1) / total;
  return {total, std::uint16_t(total / 2), std::uint16_t(factor), shift};
}

constexpr Division kFractionEnd = {256, 128, 256, 0};

// Fraction rows: each byte as level * 256, times its weight out of 65536. Written out, as the
// compiler's own vectors for this took twice the time.
template <typename Vector>
__attribute__((always_inline)) inline void SumFractionRows(const QImage& from, const Axis& ay,
                                                           int y, std::uint16_t* sums,
                                                           Vector&& vector) {
  const int n = from.width() * 4;
  const std::uint32_t* w = &ay.weights[std::size_t(y) * ay.taps];
  bool first = true;
  for (int t = 0; t < ay.taps; ++t) {
    if (w[t] == 0) continue;
    const std::uint8_t* row = from.constScanLine(ay.first[y] + t);
    const int k = vector(row, std::uint16_t(w[t]), first, sums, n);
    for (int i = k; i < n; ++i)
      sums[i] =
          std::uint16_t((first ? 0 : sums[i]) + (((std::uint32_t(row[i]) << 8) * w[t]) >> 16));
    first = false;
  }
}

template <Lanes L>
void SumRowsSse2(const QImage& from, const Axis& ay, int y, std::uint16_t* sums) {
  if constexpr (L == Lanes::Exact) {
    SumRows(from, ay, y, sums);
  } else {
    SumFractionRows(
        from, ay, y, sums,
        [](const std::uint8_t* row, std::uint16_t weight, bool first, std::uint16_t* out, int n) {
          const __m128i w = _mm_set1_epi16(short(weight)), zero = _mm_setzero_si128();
          int k = 0;
          for (; k + 16 <= n; k += 16) {
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + k));
            __m128i lo = _mm_mulhi_epu16(_mm_unpacklo_epi8(zero, b), w);
            __m128i hi = _mm_mulhi_epu16(_mm_unpackhi_epi8(zero, b), w);
            auto* o = reinterpret_cast<__m128i*>(out + k);
            if (!first) {
              lo = _mm_add_epi16(lo, _mm_loadu_si128(o));
              hi = _mm_add_epi16(hi, _mm_loadu_si128(o + 1));
            }
            _mm_storeu_si128(o, lo);
            _mm_storeu_si128(o + 1, hi);
          }
          return k;
        });
  }
}

template <Lanes L>
__attribute__((target("avx2"))) void SumRowsAvx2(const QImage& from, const Axis& ay, int y,
                                                 std::uint16_t* sums) {
  if constexpr (L == Lanes::Exact) {
    SumRows(from, ay, y, sums);
  } else {
    SumFractionRows(
        from, ay, y, sums,
        [](const std::uint8_t* row, std::uint16_t weight, bool first, std::uint16_t* out, int n)
            __attribute__((target("avx2"))) {
              const __m256i w = _mm256_set1_epi16(short(weight));
              int k = 0;
              for (; k + 16 <= n; k += 16) {
                const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + k));
                __m256i v = _mm256_mulhi_epu16(_mm256_slli_epi16(_mm256_cvtepu8_epi16(b), 8), w);
                auto* o = reinterpret_cast<__m256i*>(out + k);
                if (!first) v = _mm256_add_epi16(v, _mm256_loadu_si256(o));
                _mm256_storeu_si256(o, v);
              }
              _mm256_zeroupper();
              return k;
            });
  }
}

// The last pixels of a fraction row, one at a time.
void SumFractionColumns(const std::uint16_t* sums, const Axis& ax, int begin, int end,
                        std::uint8_t* out) {
  for (int i = begin; i < end; ++i) {
    const std::uint16_t* p = sums + 4 * ax.first[i];
    const std::uint32_t* w = &ax.weights[std::size_t(i) * ax.taps];
    std::uint32_t c[3] = {128, 128, 128};
    for (int t = 0; t < ax.taps; ++t)
      for (int k = 0; k < 3; ++k) c[k] += (p[4 * t + k] * w[t]) >> 16;
    for (int k = 0; k < 3; ++k) out[4 * i + k] = std::uint8_t(c[k] >> 8);
    out[4 * i + 3] = 0xFF;
  }
}

template <Lanes L>
void SumTail(const std::uint16_t* sums, const Axis& ax, const Division& d, int begin, int end,
             std::uint8_t* out) {
  if constexpr (L == Lanes::Exact)
    SumColumns(sums, ax, d.total, begin, end, out);
  else
    SumFractionColumns(sums, ax, begin, end, out);
}

template <Lanes L>
inline __m128i Product(__m128i a, __m128i b) {
  return L == Lanes::Exact ? _mm_mullo_epi16(a, b) : _mm_mulhi_epu16(a, b);
}

template <Lanes L>
__attribute__((target("avx2"))) inline __m256i Product(__m256i a, __m256i b) {
  return L == Lanes::Exact ? _mm256_mullo_epi16(a, b) : _mm256_mulhi_epu16(a, b);
}

// One pixel's weighted sum of its taps in the low four 16-bit lanes.
template <int Pairs, Lanes L>
inline __m128i Column(const std::uint16_t* sums, const NarrowColumns& c, int i) {
  const int pairs = Pairs != 0 ? Pairs : c.pairs;
  const std::uint16_t* p = sums + 4 * c.first[i];
  const std::uint16_t* w = c.weights.data() + std::size_t(i) * std::size_t(pairs) * 8;
  __m128i sum = _mm_setzero_si128();
  for (int k = 0; k < pairs; ++k)
    sum =
        _mm_add_epi16(sum, Product<L>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8 * k)),
                                      _mm_load_si128(reinterpret_cast<const __m128i*>(w + 8 * k))));
  return _mm_add_epi16(sum, _mm_srli_si128(sum, 8));
}

template <int Pairs, Lanes L>
void ColumnsSse2(const std::uint16_t* sums, const NarrowColumns& c, const Axis& ax,
                 const Division& d, int width, std::uint8_t* out) {
  const __m128i half = _mm_set1_epi16(short(d.half)), factor = _mm_set1_epi16(short(d.factor));
  const __m128i shift = _mm_cvtsi32_si128(d.shift), alpha = _mm_set1_epi32(int(0xFF000000u));
  int i = 0;
  for (; i + 2 <= width; i += 2) {
    __m128i v = _mm_unpacklo_epi64(Column<Pairs, L>(sums, c, i), Column<Pairs, L>(sums, c, i + 1));
    v = _mm_srl_epi16(_mm_mulhi_epu16(_mm_add_epi16(v, half), factor), shift);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 4 * i),
                     _mm_or_si128(_mm_packus_epi16(v, v), alpha));
  }
  SumTail<L>(sums, ax, d, i, width, out);
}

// Pixels i and j's weighted sums in the low four lanes of each half.
template <int Pairs, Lanes L>
__attribute__((target("avx2"))) inline __m256i Columns2(const std::uint16_t* sums,
                                                        const NarrowColumns& c, int i, int j) {
  const int pairs = Pairs != 0 ? Pairs : c.pairs;
  const std::uint16_t* pi = sums + 4 * c.first[i];
  const std::uint16_t* pj = sums + 4 * c.first[j];
  const std::uint16_t* wi = c.weights.data() + std::size_t(i) * std::size_t(pairs) * 8;
  const std::uint16_t* wj = c.weights.data() + std::size_t(j) * std::size_t(pairs) * 8;
  __m256i sum = _mm256_setzero_si256();
  for (int k = 0; k < pairs; ++k) {
    const __m256i p = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pi + 8 * k))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(pj + 8 * k)), 1);
    const __m256i w = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(wi + 8 * k))),
        _mm_load_si128(reinterpret_cast<const __m128i*>(wj + 8 * k)), 1);
    sum = _mm256_add_epi16(sum, Product<L>(p, w));
  }
  return _mm256_add_epi16(sum, _mm256_srli_si256(sum, 8));
}

template <int Pairs, Lanes L>
__attribute__((target("avx2"))) void ColumnsAvx2(const std::uint16_t* sums, const NarrowColumns& c,
                                                 const Axis& ax, const Division& d, int width,
                                                 std::uint8_t* out) {
  const __m256i half = _mm256_set1_epi16(short(d.half));
  const __m256i factor = _mm256_set1_epi16(short(d.factor));
  const __m128i shift = _mm_cvtsi32_si128(d.shift), alpha = _mm_set1_epi32(int(0xFF000000u));
  int i = 0;
  for (; i + 4 <= width; i += 4) {
    // Halves: pixels i and i + 1, then i + 2 and i + 3.
    __m256i v = _mm256_unpacklo_epi64(Columns2<Pairs, L>(sums, c, i, i + 2),
                                      Columns2<Pairs, L>(sums, c, i + 1, i + 3));
    v = _mm256_srl_epi16(_mm256_mulhi_epu16(_mm256_add_epi16(v, half), factor), shift);
    const __m256i bytes = _mm256_packus_epi16(v, v);
    const __m128i four =
        _mm_unpacklo_epi64(_mm256_castsi256_si128(bytes), _mm256_extracti128_si256(bytes, 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * i), _mm_or_si128(four, alpha));
  }
  // The compiler leaves out vzeroupper before this call; the SSE code after it would run slow.
  _mm256_zeroupper();
  SumTail<L>(sums, ax, d, i, width, out);
}

using SumRowsFn = void (*)(const QImage&, const Axis&, int, std::uint16_t*);
using ColumnsFn = void (*)(const std::uint16_t*, const NarrowColumns&, const Axis&, const Division&,
                           int, std::uint8_t*);

// The kernels of one instruction set and kind of lanes; the columns' by their pairs of taps.
template <Lanes L>
struct Kernels {
  SumRowsFn rows;
  ColumnsFn columns[3];  // any, 1, 2 pairs
};

template <Lanes L>
const Kernels<L>& KernelsFor(SimdLevel level) {
  static constexpr Kernels<L> sse2 = {&SumRowsSse2<L>,
                                      {&ColumnsSse2<0, L>, &ColumnsSse2<1, L>, &ColumnsSse2<2, L>}};
  static constexpr Kernels<L> avx2 = {&SumRowsAvx2<L>,
                                      {&ColumnsAvx2<0, L>, &ColumnsAvx2<1, L>, &ColumnsAvx2<2, L>}};
  return level >= SimdLevel::Avx2 ? avx2 : sse2;
}

// 16-bit sums, eight or sixteen lanes at a time, over rows that stay in the first cache.
template <Lanes L>
void ScaleNarrow(const QImage& from, const Axis& ax, const Axis& ay, const Division& division,
                 const TBitmapData& out, SimdLevel level) {
  const NarrowColumns columns = MakeNarrowColumns(ax);
  // The pairs of the last pixels read past the row's end: zeros there.
  std::vector<std::uint16_t> sums(std::size_t(from.width() + 2 * columns.pairs + 1) * 4, 0);
  const Kernels<L>& kernels = KernelsFor<L>(level);
  const ColumnsFn sumColumns = kernels.columns[columns.pairs <= 2 ? columns.pairs : 0];
  for (int y = 0; y < out.Height; ++y) {
    kernels.rows(from, ay, y, sums.data());
    sumColumns(sums.data(), columns, ax, division, out.Width, out.GetScanline(y));
  }
}
#endif

void Scale(const QImage& from, const TBitmapData& out, SimdLevel limit) {
  Axis ax = MakeAxis(from.width(), out.Width), ay = MakeAxis(from.height(), out.Height);
#ifdef QUENVALE_X86
  const SimdLevel level = CpuSimdLevel(limit);
  if (ax.total * ay.total <= kMostExactTotal) {
    ScaleNarrow<Lanes::Exact>(from, ax, ay, MakeDivision(ax.total * ay.total), out, level);
  } else {
    // A lone weight of 65536 would not fit: 65535 is near enough.
    ScaleNarrow<Lanes::Fraction>(from, Rescaled(std::move(ax), 65536, 65535),
                                 Rescaled(std::move(ay), 65536, 65535), kFractionEnd, out, level);
  }
#else
  (void)limit;
  // Qt's smooth painter over the bitmap's own rows.
  QImage target(out.Data, out.Width, out.Height, out.Pitch, QImage::Format_RGB32);
  QPainter painter(&target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target.rect(), from);
#endif
}

}  // namespace

void ScalePicture(const QImage& from, TBitmap& to, SimdLevel limit) {
  if (!from.isNull() && from.depth() != 32) {
    ScalePicture(from.convertToFormat(QImage::Format_RGB32), to, limit);
    return;
  }
  TBitmapData out;
  if (from.isNull() || !to.Map(TMapAccess::Write, out)) return;
  if (from.size() == QSize(out.Width, out.Height)) {
    const std::size_t bytes = std::size_t(out.Width) * 4;
    for (int y = 0; y < out.Height; ++y)
      std::memcpy(out.GetScanline(y), from.constScanLine(y), bytes);
  } else if (out.Width > 0 && out.Height > 0) {
    Scale(from, out, limit);
  }
  to.Unmap(out);
}
