/*
 * Turns a video frame into a 32-bit bitmap, mirrored left to right on request, and hands each
 * finished row to an optional sink. ConvertFrameToBitmap is the way in: pixel formats that
 * LayoutOf knows are mapped, described as FramePlanes and converted row by row, while the others
 * go through QImage. PlanesFit holds strides and row counts against what the layout will read, so
 * it has to pass before ConvertRows runs. A new format needs LayoutOf, RowBytes and ConvertRows to
 * agree on it.
 */
#include "framework/frame_conversion.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "framework/yuv_rows.h"

namespace {

using PF = QVideoFrameFormat::PixelFormat;

// Mirroring is settled at compile time, so the pixel loops carry no test for it. With width 4, x =
// 0 lands in row[3] when mirrored.
template <bool Mirror>
inline std::uint32_t& Out(std::uint32_t* row, int width, int x) {
  return Mirror ? row[width - 1 - x] : row[x];
}

template <bool Mirror>
void RowGray(const std::uint8_t* src, std::uint32_t* row, int width) {
  // The multiplication copies the grey byte into all three colour channels: 0x80 becomes
  // 0xFF808080.
  for (int x = 0; x < width; ++x) Out<Mirror>(row, width, x) = 0xFF000000u | src[x] * 0x010101u;
}

// 32-bit RGB: the word as read little-endian, turned into 0xFFRRGGBB.
enum class Rgb32 { Bgrx, Xrgb, Rgbx, Xbgr };

template <Rgb32 Order, bool Mirror>
void RowRgb32(const std::uint8_t* src, std::uint32_t* row, int width) {
  for (int x = 0; x < width; ++x) {
    std::uint32_t p;
    // Copied rather than read through a cast pointer, since a source row need not be aligned for
    // 32-bit access.
    std::memcpy(&p, src + 4 * x, 4);
    if constexpr (Order == Rgb32::Xrgb) {
      // Bytes X, R, G, B read as 0xBBGGRRXX; reversing them puts red, green and blue in place.
      p = __builtin_bswap32(p);
    } else if constexpr (Order == Rgb32::Rgbx) {
      // Green already sits right; red and blue trade places. 0xFF332211 becomes 0x00112233.
      p = (p & 0x0000FF00u) | (p & 0xFFu) << 16 | (p >> 16 & 0xFFu);
    } else if constexpr (Order == Rgb32::Xbgr) {
      p >>= 8;
    }
    // Any source alpha is overwritten, and premultiplied colours are taken as they stand.
    Out<Mirror>(row, width, x) = p | 0xFF000000u;
  }
}

enum class Layout { None, Packed, SemiPlanar, Planar420, Planar422, Gray, Rgb };

// None sends a format to the QImage path.
Layout LayoutOf(PF format) {
  switch (format) {
    case PF::Format_YUYV:
    case PF::Format_UYVY:
      return Layout::Packed;
    case PF::Format_NV12:
    case PF::Format_NV21:
      return Layout::SemiPlanar;
    case PF::Format_YUV420P:
    case PF::Format_YV12:
      return Layout::Planar420;
    case PF::Format_YUV422P:
      return Layout::Planar422;
    case PF::Format_Y8:
      return Layout::Gray;
    case PF::Format_ARGB8888:
    case PF::Format_ARGB8888_Premultiplied:
    case PF::Format_XRGB8888:
    case PF::Format_BGRA8888:
    case PF::Format_BGRA8888_Premultiplied:
    case PF::Format_BGRX8888:
    case PF::Format_ABGR8888:
    case PF::Format_XBGR8888:
    case PF::Format_RGBA8888:
    case PF::Format_RGBX8888:
      return Layout::Rgb;
    default:
      return Layout::None;
  }
}

Rgb32 RgbOrderOf(PF format) {
  switch (format) {
    case PF::Format_ARGB8888:
    case PF::Format_ARGB8888_Premultiplied:
    case PF::Format_XRGB8888:
      return Rgb32::Xrgb;
    case PF::Format_ABGR8888:
    case PF::Format_XBGR8888:
      return Rgb32::Xbgr;
    case PF::Format_RGBA8888:
    case PF::Format_RGBX8888:
      return Rgb32::Rgbx;
    // The BGRA and BGRX formats end here. So would an Rgb format added to LayoutOf but not above,
    // and it would be read in this byte order.
    default:
      return Rgb32::Bgrx;
  }
}

// Bytes a row of the plane needs (0: the layout has no such plane), and the rows it must hold.
std::ptrdiff_t RowBytes(Layout layout, int plane, int width) {
  // Rounded up, because an odd last pixel still has its own chroma sample: width 5 gives 3, so a
  // packed row takes 12 bytes.
  const std::ptrdiff_t halfW = (std::ptrdiff_t(width) + 1) / 2;
  switch (layout) {
    case Layout::Packed:
      return plane == 0 ? halfW * 4 : 0;
    case Layout::SemiPlanar:
      return plane == 0 ? width : (plane == 1 ? halfW * 2 : 0);
    case Layout::Planar420:
    case Layout::Planar422:
      return plane == 0 ? width : halfW;
    case Layout::Gray:
      return plane == 0 ? width : 0;
    case Layout::Rgb:
      return plane == 0 ? std::ptrdiff_t(width) * 4 : 0;
    case Layout::None:
      break;
  }
  return 0;
}

// One chroma row is enough for 4:2:0, as ConvertRows clamps its chroma row to the last one
// present. 4:2:2 chroma is indexed by y without a clamp and needs the full height.
int RowsNeeded(Layout layout, int plane, int height) {
  return (plane == 0 || layout == Layout::Planar422) ? height : 1;
}

bool PlanesFit(const FramePlanes& s, Layout layout) {
  if (layout == Layout::None) return false;
  for (int p = 0; p < 3; ++p) {
    const std::ptrdiff_t rowBytes = RowBytes(layout, p, s.width);
    // The layout does not read this plane, so it may be missing.
    if (rowBytes == 0) continue;
    // The stride counts by magnitude, because planes flipped vertically have a negative one.
    if (!s.data[p] || s.rows[p] < RowsNeeded(layout, p, s.height) ||
        std::abs(s.stride[p]) < rowBytes)
      return false;
  }
  return true;
}

template <bool Mirror>
void ConvertRows(const FramePlanes& s, Layout layout, std::uint8_t* dst, std::ptrdiff_t dstStride,
                 bool allowAvx2, const FrameRowSink* sink) {
  const YuvCoefficients c = YuvCoefficientsFor(s.encoding);
  const YuvRowConverters rows = YuvRowConvertersFor(Mirror, allowAvx2);
  const int w = s.width;
  auto rowOf = [&](int plane, int y) {
    return s.data[plane] + std::ptrdiff_t(y) * s.stride[plane];
  };
  for (int y = 0; y < s.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(dst + std::ptrdiff_t(y) * dstStride);
    // With 3 chroma rows, picture rows 0 to 4 use 0, 0, 1, 1, 2; with only 2, the last picture row
    // reuses row 1.
    const int cy = std::min(y / 2, s.rows[1] - 1);  // 4:2:0 chroma row
    switch (layout) {
      case Layout::Packed:
        (s.format == PF::Format_YUYV ? rows.yuyv : rows.uyvy)(rowOf(0, y), row, w, c);
        break;
      case Layout::SemiPlanar:
        (s.format == PF::Format_NV12 ? rows.nv12 : rows.nv21)(rowOf(0, y), rowOf(1, cy), row, w, c);
        break;
      case Layout::Planar420: {
        // YV12 stores V before U.
        const bool yv12 = s.format == PF::Format_YV12;
        const std::uint8_t* p1 = rowOf(1, cy);
        // Clamped by its own row count, which may differ from that of plane 1.
        const std::uint8_t* p2 = rowOf(2, std::min(y / 2, s.rows[2] - 1));
        rows.planar(rowOf(0, y), yv12 ? p2 : p1, yv12 ? p1 : p2, row, w, c);
        break;
      }
      case Layout::Planar422:
        rows.planar(rowOf(0, y), rowOf(1, y), rowOf(2, y), row, w, c);
        break;
      case Layout::Gray:
        RowGray<Mirror>(rowOf(0, y), row, w);
        break;
      case Layout::Rgb:
        switch (RgbOrderOf(s.format)) {
          case Rgb32::Bgrx:
            RowRgb32<Rgb32::Bgrx, Mirror>(rowOf(0, y), row, w);
            break;
          case Rgb32::Xrgb:
            RowRgb32<Rgb32::Xrgb, Mirror>(rowOf(0, y), row, w);
            break;
          case Rgb32::Rgbx:
            RowRgb32<Rgb32::Rgbx, Mirror>(rowOf(0, y), row, w);
            break;
          case Rgb32::Xbgr:
            RowRgb32<Rgb32::Xbgr, Mirror>(rowOf(0, y), row, w);
            break;
        }
        break;
      case Layout::None:
        break;
    }
    // The sink sees the row complete and already mirrored, in order from the top.
    if (sink) (*sink)(y, row, w);
  }
}

// Rows a mapped plane holds, from its size in bytes: the last row need only be rowBytes long.
int RowsIn(qsizetype bytes, std::ptrdiff_t stride, std::ptrdiff_t rowBytes) {
  if (stride <= 0 || rowBytes <= 0 || bytes < rowBytes) return 0;
  // With stride 64 and 60 bytes used per row, 188 bytes hold (188 - 60) / 64 + 1 = 3 rows, and 187
  // only 2. The cap keeps the result within int.
  return int(std::min<qsizetype>((bytes - rowBytes) / stride + 1, 1 << 30));
}

// The frame must already be mapped. Planes that don't fit are refused before the bitmap is
// reshaped.
bool ConvertMapped(const QVideoFrame& frame, TBitmap& bitmap, bool mirror,
                   const FrameRowSink* sink) {
  const QVideoFrameFormat format = frame.surfaceFormat();
  const Layout layout = LayoutOf(frame.pixelFormat());
  FramePlanes planes;
  planes.format = frame.pixelFormat();
  planes.width = frame.width();
  planes.height = frame.height();
  planes.encoding = YuvEncodingOf(format);
  const int planeCount = std::min(frame.planeCount(), 3);
  for (int p = 0; p < planeCount; ++p) {
    planes.data[p] = frame.bits(p);
    planes.stride[p] = frame.bytesPerLine(p);
    planes.rows[p] =
        RowsIn(frame.mappedBytes(p), planes.stride[p], RowBytes(layout, p, planes.width));
  }
  if (!PlanesFit(planes, layout)) return false;
  // Flipping has to wait until the rows are counted, since RowsIn returns 0 for a negative stride.
  if (format.scanLineDirection() == QVideoFrameFormat::BottomToTop) FlipPlanesVertically(planes);
  bitmap.Reshape(planes.width, planes.height, TPixelFormat::RGB32);
  TBitmapData out;
  if (!bitmap.Map(TMapAccess::Write, out)) return false;
  // The result is kept until after Unmap, so that a failure releases the mapping too.
  const bool ok = ConvertPlanes(planes, out.Data, out.Pitch, mirror, true, sink);
  bitmap.Unmap(out);
  return ok;
}

bool ConvertWithQt(const QVideoFrame& frame, TBitmap& bitmap, bool mirror,
                   const FrameRowSink* sink) {
  QImage image = frame.toImage();
  if (image.isNull() || image.size() != frame.size()) return false;
  // ARGB32 passes unconverted because the copy below overwrites alpha anyway.
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
    image.convertTo(QImage::Format_RGB32);
  // The conversion can itself leave a null image, for instance when memory runs out.
  if (image.isNull()) return false;
  const int w = image.width();
  bitmap.Reshape(w, image.height(), TPixelFormat::RGB32);
  TBitmapData out;
  if (!bitmap.Map(TMapAccess::Write, out)) return false;
  for (int y = 0; y < image.height(); ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    auto* row = reinterpret_cast<std::uint32_t*>(out.GetScanline(y));
    for (int x = 0; x < w; ++x) row[mirror ? w - 1 - x : x] = src[x] | 0xFF000000u;
    if (sink) (*sink)(y, row, w);
  }
  bitmap.Unmap(out);
  return true;
}

}  // namespace

YuvEncoding YuvEncodingOf(const QVideoFrameFormat& format) {
  YuvEncoding e;
  // Other colour spaces keep the default matrix of YuvEncoding.
  if (format.colorSpace() == QVideoFrameFormat::ColorSpace_BT709)
    e.matrix = YuvEncoding::Bt709;
  else if (format.colorSpace() == QVideoFrameFormat::ColorSpace_BT2020)
    e.matrix = YuvEncoding::Bt2020;
  // A range the frame leaves unspecified counts as not full.
  e.fullRange = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
  return e;
}

bool IsDirectlyConvertible(QVideoFrameFormat::PixelFormat format) {
  return LayoutOf(format) != Layout::None;
}

// Each plane is made to start at its last picture row and step backwards: 4 rows of stride 100
// become an offset of 300 and a stride of -100. No pixels move.
void FlipPlanesVertically(FramePlanes& planes) {
  const Layout layout = LayoutOf(planes.format);
  for (int p = 0; p < 3; ++p) {
    if (!planes.data[p] || planes.rows[p] <= 0) continue;
    // The buffer may hold padding rows after the picture: start from the picture's last row.
    const int pictureRows = (p == 0 || layout == Layout::Planar422 || layout == Layout::Packed)
                                ? planes.height
                                : (planes.height + 1) / 2;
    // A plane shorter than the picture is flipped within the rows it has, which keeps the new
    // start inside the buffer.
    const int rows = std::min(planes.rows[p], pictureRows);
    planes.data[p] += std::ptrdiff_t(rows - 1) * planes.stride[p];
    planes.stride[p] = -planes.stride[p];
    planes.rows[p] = rows;
  }
}

bool ConvertPlanes(const FramePlanes& src, std::uint8_t* dst, std::ptrdiff_t dstStride, bool mirror,
                   bool allowAvx2, const FrameRowSink* sink) {
  const Layout layout = LayoutOf(src.format);
  // The destination stride may be negative too, for a bitmap stored bottom-up. Nothing is written
  // unless all these checks pass.
  if (!dst || src.width <= 0 || src.height <= 0 ||
      std::abs(dstStride) < 4 * std::ptrdiff_t(src.width) || !PlanesFit(src, layout))
    return false;
  if (mirror)
    ConvertRows<true>(src, layout, dst, dstStride, allowAvx2, sink);
  else
    ConvertRows<false>(src, layout, dst, dstStride, allowAvx2, sink);
  return true;
}

bool ConvertFrameToBitmap(const QVideoFrame& frame, TBitmap& bitmap, bool setSize, bool mirror,
                          const FrameRowSink* sink) {
  if (!frame.isValid() || frame.width() <= 0 || frame.height() <= 0) return false;
  // Without setSize the bitmap must already match the frame; it is never scaled to fit.
  if (!setSize && (bitmap.Width() != frame.width() || bitmap.Height() != frame.height()))
    return false;
  if (frame.mirrored()) mirror = !mirror;
  if (IsDirectlyConvertible(frame.pixelFormat())) {
    // Never handed on to Qt: its toImage() reads planes too small for the frame unchecked.
    QVideoFrame mapped = frame;  // shares the buffer; map() needs a non-const frame
    if (!mapped.map(QVideoFrame::ReadOnly)) return false;
    const bool ok = ConvertMapped(mapped, bitmap, mirror, sink);
    mapped.unmap();
    return ok;
  }
  return ConvertWithQt(frame, bitmap, mirror, sink);
}
