#pragma once

// The widest vector instructions that a hot loop may use. Each loop takes the widest that both
// the CPU and the limit allow; tests and benchmarks lower the limit to reach the narrower paths
// on CPUs that have the wider ones.
enum class SimdLevel { Sse2, Avx2, Avx512 };

// The widest level this CPU runs, at most `limit`. Avx512 needs AVX-512 F and BW on a CPU of Ice
// Lake's or Zen 4's generation or later (told by VBMI2): the ones before slow their clock for
// 512-bit work.
SimdLevel CpuSimdLevel(SimdLevel limit = SimdLevel::Avx512);
