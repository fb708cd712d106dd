#include "pipeline/motion_kernel.h"

#include <algorithm>

#include "camera/simd_level.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QUENVALE_X86 1
#endif

namespace {

void MotionScalar(const std::uint32_t* c, const std::uint32_t* p, std::uint32_t* m, int n) {
  for (int i = 0; i < n; ++i) m[i] = MotionPixel(c[i], p[i]);
}

// First: the levels replace the sums instead of being added to them.
template <bool First>
void MotionSumScalar(const std::uint32_t* c, const std::uint32_t* p, std::uint32_t* sums, int n) {
  for (int i = 0; i < n; ++i) sums[i] = (First ? 0 : sums[i]) + (MotionPixel(c[i], p[i]) & 0xFF);
}

#ifdef QUENVALE_X86
// Per 32-bit lane: absolute byte differences, the three colour bytes summed (at most 765), then
// s / 3 as (s * 21846) >> 16, which is exact for s < 32768.

__attribute__((target("sse2"))) inline __m128i Grey4(__m128i c, __m128i p) {
  const __m128i absdiff = _mm_or_si128(_mm_subs_epu8(c, p), _mm_subs_epu8(p, c));
  const __m128i lowByte = _mm_set1_epi32(0xFF);
  const __m128i sum =
      _mm_add_epi32(_mm_add_epi32(_mm_and_si128(absdiff, lowByte),
                                  _mm_and_si128(_mm_srli_epi32(absdiff, 8), lowByte)),
                    _mm_and_si128(_mm_srli_epi32(absdiff, 16), lowByte));
  const __m128i g = _mm_mulhi_epu16(sum, _mm_set1_epi32(21846));
  return _mm_or_si128(_mm_or_si128(g, _mm_slli_epi32(g, 8)),
                      _mm_or_si128(_mm_slli_epi32(g, 16), _mm_set1_epi32(int(0xFF000000u))));
}

void MotionSse2(const std::uint32_t* c, const std::uint32_t* p, std::uint32_t* m, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i vc = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
    const __m128i vp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(m + i), Grey4(vc, vp));
  }
  MotionScalar(c + i, p + i, m + i, n - i);
}

template <bool First>
void MotionSumSse2(const std::uint32_t* c, const std::uint32_t* p, std::uint32_t* sums, int n) {
  int i = 0;
  const __m128i lowByte = _mm_set1_epi32(0xFF);
  for (; i + 4 <= n; i += 4) {
    const __m128i vc = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
    const __m128i vp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i out = Grey4(vc, vp);
    __m128i* s = reinterpret_cast<__m128i*>(sums + i);
    const __m128i level = _mm_and_si128(out, lowByte);
    _mm_storeu_si128(s, First ? level : _mm_add_epi32(_mm_loadu_si128(s), level));
  }
  MotionSumScalar<First>(c + i, p + i, sums + i, n - i);
}

// The grey level of 8 pixels, one per 32-bit lane. The three changes are added by multiplies
// with weights 1, 1, 1, 0 (alpha), two instructions instead of three masks, two shifts and two
// adds.
__attribute__((target("avx2"))) inline __m256i Level8(const std::uint32_t* c,
                                                      const std::uint32_t* p) {
  const __m256i vc = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c));
  const __m256i vp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i d = _mm256_or_si256(_mm256_subs_epu8(vc, vp), _mm256_subs_epu8(vp, vc));
  // Blue + green and red in 16 bits (at most 510: no saturation), then their sum in 32.
  const __m256i pairs = _mm256_maddubs_epi16(d, _mm256_set1_epi32(0x00010101));
  const __m256i sum = _mm256_madd_epi16(pairs, _mm256_set1_epi16(1));
  return _mm256_mulhi_epu16(sum, _mm256_set1_epi32(21846));
}

__attribute__((target("avx2"))) inline __m256i GreyPixels8(__m256i g) {
  return _mm256_or_si256(
      _mm256_or_si256(g, _mm256_slli_epi32(g, 8)),
      _mm256_or_si256(_mm256_slli_epi32(g, 16), _mm256_set1_epi32(int(0xFF000000u))));
}

__attribute__((target("avx2"))) void MotionAvx2(const std::uint32_t* c, const std::uint32_t* p,
                                                std::uint32_t* m, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(m + i), GreyPixels8(Level8(c + i, p + i)));
  }
  // The compiler leaves out vzeroupper before this tail call. With the upper halves of the vector
  // registers left dirty, SSE code after it ran at half speed here, ours and the libraries'.
  _mm256_zeroupper();
  MotionSse2(c + i, p + i, m + i, n - i);
}

template <bool First>
__attribute__((target("avx2"))) void MotionSumAvx2(const std::uint32_t* c, const std::uint32_t* p,
                                                   std::uint32_t* sums, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i g = Level8(c + i, p + i);
    __m256i* s = reinterpret_cast<__m256i*>(sums + i);
    _mm256_storeu_si256(s, First ? g : _mm256_add_epi32(_mm256_loadu_si256(s), g));
  }
  _mm256_zeroupper();
  MotionSumSse2<First>(c + i, p + i, sums + i, n - i);
}
#endif

using Kernel = void (*)(const std::uint32_t*, const std::uint32_t*, std::uint32_t*, int);
using SumKernel = void (*)(const std::uint32_t*, const std::uint32_t*, std::uint32_t*, int);

// The kernels of one instruction set: the motion pixels, and the level sums indexed by whether
// the levels replace the sums.
struct Kernels {
  Kernel motion;
  SumKernel sum[2];
};

const Kernels& KernelsFor(SimdLevel limit) {
#ifdef QUENVALE_X86
  static constexpr Kernels sse2 = {&MotionSse2, {&MotionSumSse2<false>, &MotionSumSse2<true>}};
  static constexpr Kernels avx2 = {&MotionAvx2, {&MotionSumAvx2<false>, &MotionSumAvx2<true>}};
  // AVX2 also where the CPU has AVX-512: 512-bit kernels measured slower on Zen 5 (level sums at
  // 1080p: 298 against 254 us with 64-byte aligned frames, 554 against 268 us without).
  // Called for every row: the CPU's level is looked up once.
  static const SimdLevel cpu = CpuSimdLevel();
  return std::min(cpu, limit) == SimdLevel::Sse2 ? sse2 : avx2;
#else
  (void)limit;
  static constexpr Kernels scalar = {&MotionScalar,
                                     {&MotionSumScalar<false>, &MotionSumScalar<true>}};
  return scalar;
#endif
}

}  // namespace

void MotionKernel(const std::uint32_t* current, const std::uint32_t* previous,
                  std::uint32_t* motion, int n, SimdLevel limit) {
  KernelsFor(limit).motion(current, previous, motion, n);
}

void MotionLevelSum(const std::uint32_t* current, const std::uint32_t* previous,
                    std::uint32_t* sums, int n, bool first, SimdLevel limit) {
  KernelsFor(limit).sum[first](current, previous, sums, n);
}
