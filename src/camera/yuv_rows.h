#pragma once

#include <cstdint>

#include "camera/camera_frame.h"
#include "camera/simd_level.h"

// Rows of Y'CbCr samples to rows of opaque 0xFFRRGGBB words, mirrored or not: the hot loops of
// frame conversion. Fixed point with 6 fractional bits; SSE2 on every x86-64 CPU, AVX2 or AVX-512
// where the CPU has them, and a scalar path for the ends of rows that give the very same results.

struct YuvCoefficients {
  int yScale = 0;  // luma gain * 64 * 256, applied as ((Y << 8) * yScale) >> 16
  int yBias = 0;   // black level * luma gain * 64, less 32 that rounds the final >> 6
  int vr = 0;      // chroma gains * 64
  int ug = 0;
  int vg = 0;
  int ub = 0;
};

YuvCoefficients YuvCoefficientsFor(YuvEncoding encoding);

// Chroma covers pixel pairs: packed rows hold ceil(width / 2) pairs, chroma rows ceil(width / 2)
// samples (interleaved for the semi-planar ones).
struct YuvRowConverters {
  using Packed = void (*)(const std::uint8_t* src, std::uint32_t* row, int width,
                          const YuvCoefficients& c);
  using SemiPlanar = void (*)(const std::uint8_t* luma, const std::uint8_t* chroma,
                              std::uint32_t* row, int width, const YuvCoefficients& c);
  using Planar = void (*)(const std::uint8_t* luma, const std::uint8_t* cb, const std::uint8_t* cr,
                          std::uint32_t* row, int width, const YuvCoefficients& c);
  Packed yuyv = nullptr;
  Packed uyvy = nullptr;
  SemiPlanar nv12 = nullptr;
  SemiPlanar nv21 = nullptr;
  Planar planar = nullptr;
};

// The converters writing rows left to right, or right to left when mirror is set, with the widest
// vectors that the CPU and `limit` allow.
YuvRowConverters YuvRowConvertersFor(bool mirror, SimdLevel limit = SimdLevel::Avx512);
