/*
 * Probes the CPU on the first call only, widest level first, then caps the cached answer by each
 * caller's limit.
 */
#include "camera/simd_level.h"

namespace {

SimdLevel Detect() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
      __builtin_cpu_supports("avx512vbmi2"))
    return SimdLevel::Avx512;
  if (__builtin_cpu_supports("avx2")) return SimdLevel::Avx2;
#endif
  return SimdLevel::Sse2;
}

}  // namespace

SimdLevel CpuSimdLevel(SimdLevel limit) {
  static const SimdLevel cpu = Detect();
  // Needs SimdLevel declared narrowest first: cpu Avx2 (1) with limit Avx512 (2) gives Avx2.
  return int(cpu) < int(limit) ? cpu : limit;
}
