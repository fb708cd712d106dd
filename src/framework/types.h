#pragma once

#include <QPointF>
#include <QRectF>
#include <cstdint>

// Value types shared by the window and the framework layer.

// 0xAARRGGBB: alpha in bits 24..31, red 16..23, green 8..15, blue 0..7.
using TAlphaColor = std::uint32_t;

namespace TAlphaColors {
inline constexpr TAlphaColor Null = 0x00000000;
inline constexpr TAlphaColor Black = 0xFF000000;
inline constexpr TAlphaColor White = 0xFFFFFFFF;
}  // namespace TAlphaColors

inline constexpr int AlphaOf(TAlphaColor c) {
  return int(c >> 24);
}
inline constexpr int RedOf(TAlphaColor c) {
  return int((c >> 16) & 0xFF);
}
inline constexpr int GreenOf(TAlphaColor c) {
  return int((c >> 8) & 0xFF);
}
inline constexpr int BlueOf(TAlphaColor c) {
  return int(c & 0xFF);
}
inline constexpr TAlphaColor MakeColor(int r, int g, int b, int a = 255) {
  return (TAlphaColor(a) << 24) | (TAlphaColor(r) << 16) | (TAlphaColor(g) << 8) | TAlphaColor(b);
}

struct TPointF {
  float X = 0;
  float Y = 0;
  QPointF toQPointF() const { return {X, Y}; }
  friend bool operator==(const TPointF&, const TPointF&) = default;
};

// Left, Top, Right, Bottom in single precision.
struct TRectF {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
  float Width() const { return Right - Left; }
  float Height() const { return Bottom - Top; }
  QRectF toQRectF() const { return QRectF(Left, Top, Right - Left, Bottom - Top); }
  friend bool operator==(const TRectF&, const TRectF&) = default;
};

struct TVideoCaptureSetting {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  double FrameRate = 0;
  double MinFrameRate = 0;
  double MaxFrameRate = 0;

  // Setting the frame rate sets all three rates.
  void SetFrameRate(double rate) { FrameRate = MinFrameRate = MaxFrameRate = rate; }
  static TVideoCaptureSetting Make(int w, int h, double rate) {
    TVideoCaptureSetting s;
    s.Width = w;
    s.Height = h;
    s.SetFrameRate(rate);
    return s;
  }
  friend bool operator==(const TVideoCaptureSetting&, const TVideoCaptureSetting&) = default;
};

// The capture size a camera starts with and the window prefers: offered by nearly every webcam and
// cheap to convert.
inline constexpr std::int32_t kDefaultCaptureWidth = 640;
inline constexpr std::int32_t kDefaultCaptureHeight = 480;
inline bool HasDefaultCaptureSize(const TVideoCaptureSetting& s) {
  return s.Width == kDefaultCaptureWidth && s.Height == kDefaultCaptureHeight;
}

enum class TCameraKind { Default, FrontCamera, BackCamera };
enum class TVideoCaptureSettingPriority { Resolution, FrameRate };
enum class TScreenOrientation { Portrait, Landscape, InvertedPortrait, InvertedLandscape, Unknown };
