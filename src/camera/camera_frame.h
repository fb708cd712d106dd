#pragma once

#include <QSize>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

// The pixel layouts a camera frame can arrive in, named by their bytes in memory (RGB24 is
// R, G, B; BGRX is B, G, R, unused).
enum class FrameFormat : std::uint8_t {
  Invalid,
  YUYV,
  UYVY,
  NV12,
  NV21,
  YUV420P,
  YV12,
  YUV422P,
  Y8,
  BGRX,
  BGRA,
  XRGB,
  ARGB,
  RGBX,
  RGBA,
  XBGR,
  ABGR,
  RGB24,
  BGR24,
  Jpeg,  // MJPEG from a camera: data[0] holds the compressed bytes, stride[0] their count
};

// GStreamer's name of a format ("YUY2", "I420", "BGRx" ...), and back; unknown names give Invalid.
const char* GstFormatName(FrameFormat format);
FrameFormat FrameFormatFromGstName(std::string_view name);

// How a frame's Y'CbCr values map to RGB.
struct YuvEncoding {
  enum Matrix { Bt601, Bt709, Bt2020 };
  Matrix matrix = Bt601;
  bool fullRange = false;
  friend bool operator==(const YuvEncoding&, const YuvEncoding&) = default;
};

// One frame's pixels as they lie in memory. Row y of plane p starts at data[p] + y * stride[p]
// (a negative stride walks a bottom-up frame); rows[p] is how many rows plane p really holds.
// Packed 4:2:2 rows and chroma planes cover ceil(width / 2) samples.
struct FramePlanes {
  FrameFormat format = FrameFormat::Invalid;
  int width = 0;
  int height = 0;
  const std::uint8_t* data[3] = {};
  std::ptrdiff_t stride[3] = {};
  int rows[3] = {};
  YuvEncoding encoding;
};

// The planes a format has (0 for Invalid), the bytes a row of plane p needs, and the rows the
// plane must hold for a picture of that height.
int PlaneCount(FrameFormat format);
std::ptrdiff_t PlaneRowBytes(FrameFormat format, int plane, int width);
int PlaneRows(FrameFormat format, int plane, int height);

// Rows a plane of `bytes` holds at `stride`, the last row need only be rowBytes long.
int RowsIn(std::ptrdiff_t bytes, std::ptrdiff_t stride, std::ptrdiff_t rowBytes);

// One camera frame: its planes and whatever keeps them alive (a mapped GStreamer buffer, or memory
// of its own). Copies share the pixels.
class CameraFrame {
 public:
  CameraFrame() = default;
  CameraFrame(const FramePlanes& planes, std::shared_ptr<const void> owner)
      : planes_(planes), owner_(std::move(owner)) {}

  // A frame with zeroed planes of its own, rows packed without padding.
  static CameraFrame Allocate(FrameFormat format, int width, int height);

  bool IsValid() const {
    return planes_.format != FrameFormat::Invalid && planes_.width > 0 && planes_.height > 0;
  }
  FrameFormat Format() const { return planes_.format; }
  int Width() const { return planes_.width; }
  int Height() const { return planes_.height; }
  QSize Size() const { return {planes_.width, planes_.height}; }
  const FramePlanes& Planes() const { return planes_; }

  // Writable rows, for frames made by Allocate only (a camera's buffers are read-only).
  std::uint8_t* Bits(int plane) {
    return writable_ ? const_cast<std::uint8_t*>(planes_.data[plane]) : nullptr;
  }
  std::ptrdiff_t Stride(int plane) const { return planes_.stride[plane]; }

  void SetEncoding(YuvEncoding encoding) { planes_.encoding = encoding; }

 private:
  FramePlanes planes_;
  std::shared_ptr<const void> owner_;
  bool writable_ = false;
};
