#pragma once

#include <cstdint>

#include "camera/simd_level.h"

// The motion picture's pixel: an opaque grey whose level is the mean of the absolute changes of
// red, green and blue, the fraction dropped. Alpha takes no part.
inline std::uint32_t MotionPixel(std::uint32_t current, std::uint32_t previous) {
  const auto diff = [](std::uint32_t a, std::uint32_t b, int shift) {
    const int x = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
    return x < 0 ? -x : x;
  };
  const std::uint32_t g = std::uint32_t(diff(current, previous, 16) + diff(current, previous, 8) +
                                        diff(current, previous, 0)) /
                          3;
  return 0xFF000000u | (g << 16) | (g << 8) | g;
}

// MotionPixel over n pixels of 32-bit words, vectorised with the widest vectors that the CPU and
// `limit` allow (the same pixels at every width). `motion` may not alias the inputs.
void MotionKernel(const std::uint32_t* current, const std::uint32_t* previous,
                  std::uint32_t* motion, int n, SimdLevel limit = SimdLevel::Avx512);

// Adds each motion pixel's grey level to sums[i], for a picture shrunk as the motion rows are
// made; the motion pixels are not written. With `first` the levels replace what sums[i] held.
void MotionLevelSum(const std::uint32_t* current, const std::uint32_t* previous,
                    std::uint32_t* sums, int n, bool first, SimdLevel limit = SimdLevel::Avx512);
