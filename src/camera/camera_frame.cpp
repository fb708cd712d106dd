/*
 * Ties pixel layouts to GStreamer's names and works out the memory each one takes. One table
 * serves the name lookup both ways, while PlaneCount, PlaneRowBytes and PlaneRows give the
 * geometry that Allocate adds up into a single block. Odd sizes round up, and a plane or size out
 * of range gives 0 rather than an error.
 */
#include "camera/camera_frame.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

struct FormatName {
  FrameFormat format;
  std::string_view name;
};

// Jpeg has no entry, so it gets the empty name just as Invalid does. The names are literals, which
// is why GstFormatName can hand out data() as a null-terminated string.
constexpr FormatName kNames[] = {
    {FrameFormat::YUYV, "YUY2"},    {FrameFormat::UYVY, "UYVY"},    {FrameFormat::NV12, "NV12"},
    {FrameFormat::NV21, "NV21"},    {FrameFormat::YUV420P, "I420"}, {FrameFormat::YV12, "YV12"},
    {FrameFormat::YUV422P, "Y42B"}, {FrameFormat::Y8, "GRAY8"},     {FrameFormat::BGRX, "BGRx"},
    {FrameFormat::BGRA, "BGRA"},    {FrameFormat::XRGB, "xRGB"},    {FrameFormat::ARGB, "ARGB"},
    {FrameFormat::RGBX, "RGBx"},    {FrameFormat::RGBA, "RGBA"},    {FrameFormat::XBGR, "xBGR"},
    {FrameFormat::ABGR, "ABGR"},    {FrameFormat::RGB24, "RGB"},    {FrameFormat::BGR24, "BGR"},
};

}  // namespace

const char* GstFormatName(FrameFormat format) {
  for (const FormatName& n : kNames)
    if (n.format == format) return n.name.data();
  return "";
}

FrameFormat FrameFormatFromGstName(std::string_view name) {
  for (const FormatName& n : kNames)
    if (n.name == name) return n.format;
  return FrameFormat::Invalid;
}

int PlaneCount(FrameFormat format) {
  switch (format) {
    case FrameFormat::Invalid:
    case FrameFormat::Jpeg:
      return 0;
    case FrameFormat::NV12:
    case FrameFormat::NV21:
      return 2;
    case FrameFormat::YUV420P:
    case FrameFormat::YV12:
    case FrameFormat::YUV422P:
      return 3;
    // One packed plane is assumed for whatever is not listed; a new planar format needs its own
    // case here and in PlaneRowBytes.
    default:
      return 1;
  }
}

std::ptrdiff_t PlaneRowBytes(FrameFormat format, int plane, int width) {
  if (plane < 0 || plane >= PlaneCount(format) || width <= 0) return 0;
  const std::ptrdiff_t w = width;
  // A width of 5 gives 3 pairs: 12 bytes a row for YUYV, 6 for NV12's chroma, 3 for I420's.
  const std::ptrdiff_t halfW = (w + 1) / 2;
  switch (format) {
    case FrameFormat::YUYV:
    case FrameFormat::UYVY:
      return halfW * 4;
    case FrameFormat::NV12:
    case FrameFormat::NV21:
      return plane == 0 ? w : halfW * 2;
    case FrameFormat::YUV420P:
    case FrameFormat::YV12:
    case FrameFormat::YUV422P:
      return plane == 0 ? w : halfW;
    case FrameFormat::Y8:
      return w;
    case FrameFormat::RGB24:
    case FrameFormat::BGR24:
      return w * 3;
    case FrameFormat::Invalid:
      return 0;
    default:
      return w * 4;
  }
}

int PlaneRows(FrameFormat format, int plane, int height) {
  if (plane < 0 || plane >= PlaneCount(format) || height <= 0) return 0;
  // YUV422P halves its chroma in width only, so those planes keep the full height.
  const bool halfHeight = plane > 0 && format != FrameFormat::YUV422P;
  return halfHeight ? (height + 1) / 2 : height;
}

int RowsIn(std::ptrdiff_t bytes, std::ptrdiff_t stride, std::ptrdiff_t rowBytes) {
  if (stride <= 0 || rowBytes <= 0 || bytes < rowBytes) return 0;
  // With 1000 bytes, stride 110 and rows of 100 this is 900 / 110 + 1 = 9: the ninth row ends at
  // byte 980. The cap keeps the result within int.
  return int(std::min<std::ptrdiff_t>((bytes - rowBytes) / stride + 1, 1 << 30));
}

CameraFrame CameraFrame::Allocate(FrameFormat format, int width, int height) {
  FramePlanes planes;
  planes.format = format;
  planes.width = width;
  planes.height = height;
  std::size_t offsets[3] = {};
  std::size_t total = 0;
  // Bounded by the arrays too: GCC 14 cannot see that PlaneCount is at most 3 and warns.
  const int count = std::min<int>(PlaneCount(format), std::size(offsets));
  for (int p = 0; p < count; ++p) {
    offsets[p] = total;
    planes.stride[p] = PlaneRowBytes(format, p, width);
    planes.rows[p] = PlaneRows(format, p, height);
    total += std::size_t(planes.stride[p]) * std::size_t(planes.rows[p]);
  }
  // Jpeg and Invalid have no planes and end here too, with an invalid frame.
  if (total == 0) return {};
  auto memory = std::make_shared<std::vector<std::uint8_t>>(total, 0);
  // Pointers wait until the total is known. A 5x3 I420 frame has offsets 0, 15 and 21 in 27 bytes.
  // Moving the shared_ptr afterwards leaves the vector where it is.
  for (int p = 0; p < count; ++p) planes.data[p] = memory->data() + offsets[p];
  CameraFrame frame(planes, std::move(memory));
  frame.writable_ = true;
  return frame;
}
