/*
 * Turns a camera frame into opaque 0xFFRRGGBB pixels, row by row. ConvertFrameToBitmap checks the
 * frame, reshapes and maps the bitmap, then passes JPEG to ConvertJpeg and other formats to
 * ConvertPlanes. That picks the plain or mirrored ConvertRows, which gives YUV rows to the
 * converters it gets from YuvRowConvertersFor and handles grey and RGB rows with the templates
 * here. PlanesFit must pass before ConvertRows runs, since the row loop relies on the plane sizes.
 */
#include "camera/frame_conversion.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "camera/jpeg_frame.h"
#include "camera/yuv_rows.h"

namespace {

using PF = FrameFormat;

// Sources are read left to right and only the target index is reversed: at width 4, x = 0 writes
// row[3].
template <bool Mirror>
inline std::uint32_t& Out(std::uint32_t* row, int width, int x) {
  return Mirror ? row[width - 1 - x] : row[x];
}

template <bool Mirror>
void RowGray(const std::uint8_t* src, std::uint32_t* row, int width) {
  // The product copies the grey byte into R, G and B without a carry: 0x80 gives 0x808080.
  for (int x = 0; x < width; ++x) Out<Mirror>(row, width, x) = 0xFF000000u | src[x] * 0x010101u;
}

// 32-bit RGB: the word as read little-endian, turned into 0xFFRRGGBB.
enum class Rgb32 { Bgrx, Xrgb, Rgbx, Xbgr };

template <Rgb32 Order, bool Mirror>
void RowRgb32(const std::uint8_t* src, std::uint32_t* row, int width) {
  for (int x = 0; x < width; ++x) {
    std::uint32_t p;
    // memcpy because src need not be aligned for a 32-bit read.
    std::memcpy(&p, src + 4 * x, 4);
    if constexpr (Order == Rgb32::Xrgb) {
      // Bytes X, R, G, B read as 0xBBGGRRXX, so reversing them gives 0xXXRRGGBB.
      p = __builtin_bswap32(p);
    } else if constexpr (Order == Rgb32::Rgbx) {
      // The word is 0xXXBBGGRR: green stays, red and blue change places.
      p = (p & 0x0000FF00u) | (p & 0xFFu) << 16 | (p >> 16 & 0xFFu);
    } else if constexpr (Order == Rgb32::Xbgr) {
      p >>= 8;
    }
    // Overwrites whatever the source's fourth byte held, so alpha never gets through.
    Out<Mirror>(row, width, x) = p | 0xFF000000u;
  }
}

// 24-bit RGB, bytes R, G, B or B, G, R.
template <bool Bgr, bool Mirror>
void RowRgb24(const std::uint8_t* src, std::uint32_t* row, int width) {
  for (int x = 0; x < width; ++x) {
    const std::uint8_t* s = src + 3 * x;
    const std::uint32_t r = Bgr ? s[2] : s[0], b = Bgr ? s[0] : s[2];
    Out<Mirror>(row, width, x) = 0xFF000000u | r << 16 | std::uint32_t(s[1]) << 8 | b;
  }
}

enum class Layout { None, Packed, SemiPlanar, Planar420, Planar422, Gray, Rgb, Rgb24 };

Layout LayoutOf(PF format) {
  switch (format) {
    case PF::YUYV:
    case PF::UYVY:
      return Layout::Packed;
    case PF::NV12:
    case PF::NV21:
      return Layout::SemiPlanar;
    case PF::YUV420P:
    case PF::YV12:
      return Layout::Planar420;
    case PF::YUV422P:
      return Layout::Planar422;
    case PF::Y8:
      return Layout::Gray;
    case PF::RGB24:
    case PF::BGR24:
      return Layout::Rgb24;
    case PF::Invalid:
    case PF::Jpeg:
      return Layout::None;
    // Any format not named above counts as 32-bit RGB, so a new one with another layout needs its
    // own case.
    default:
      return Layout::Rgb;
  }
}

Rgb32 RgbOrderOf(PF format) {
  switch (format) {
    case PF::ARGB:
    case PF::XRGB:
      return Rgb32::Xrgb;
    case PF::ABGR:
    case PF::XBGR:
      return Rgb32::Xbgr;
    case PF::RGBA:
    case PF::RGBX:
      return Rgb32::Rgbx;
    default:
      return Rgb32::Bgrx;
  }
}

bool PlanesFit(const FramePlanes& s) {
  if (LayoutOf(s.format) == Layout::None) return false;
  for (int p = 0; p < PlaneCount(s.format); ++p) {
    const std::ptrdiff_t rowBytes = PlaneRowBytes(s.format, p, s.width);
    // 4:2:0 chroma may repeat its last row, so one row is enough there.
    const int needed = (p == 0 || s.format == PF::YUV422P) ? s.height : 1;
    // The stride is compared by magnitude, so planes stored bottom-up, with a negative stride,
    // pass too.
    if (!s.data[p] || s.rows[p] < needed || std::abs(s.stride[p]) < rowBytes) return false;
  }
  return true;
}

// Rows a band of about 64 KB holds: small enough to stay in L2 until its reader has taken it.
int BandRows(int width) {
  // Width 1280 takes 5120 bytes a row, which gives 12 rows; widths up to 256 stop at 64, very wide
  // ones at 2.
  return std::clamp(65536 / std::max(1, 4 * width), 2, 64);
}

template <bool Mirror>
void ConvertRows(const FramePlanes& s, Layout layout, std::uint8_t* dst, std::ptrdiff_t dstStride,
                 SimdLevel limit, const TRowsWritten& written) {
  const YuvCoefficients c = YuvCoefficientsFor(s.encoding);
  // Mirroring and vector width are settled once per frame, so the loop only calls through the
  // chosen pointers.
  const YuvRowConverters rows = YuvRowConvertersFor(Mirror, limit);
  const int w = s.width;
  auto rowOf = [&](int plane, int y) {
    return s.data[plane] + std::ptrdiff_t(y) * s.stride[plane];
  };
  const int band = written ? BandRows(w) : s.height;
  for (int y = 0; y < s.height; ++y) {
    // Reports the band just finished, before the first row of the next; the last band never gets
    // here and is reported after the loop.
    if (written && y > 0 && y % band == 0) written(y - band, y);
    auto* row = reinterpret_cast<std::uint32_t*>(dst + std::ptrdiff_t(y) * dstStride);
    // Two picture rows share a chroma row, and the clamp repeats the last one: with 5 rows and 2
    // chroma rows, y = 4 uses row 1 instead of 2. Only the 4:2:0 cases use this value.
    const int cy = std::min(y / 2, s.rows[1] - 1);  // 4:2:0 chroma row
    switch (layout) {
      case Layout::Packed:
        (s.format == PF::YUYV ? rows.yuyv : rows.uyvy)(rowOf(0, y), row, w, c);
        break;
      case Layout::SemiPlanar:
        (s.format == PF::NV12 ? rows.nv12 : rows.nv21)(rowOf(0, y), rowOf(1, cy), row, w, c);
        break;
      case Layout::Planar420: {
        // YV12 stores V before U.
        const bool yv12 = s.format == PF::YV12;
        const std::uint8_t* p1 = rowOf(1, cy);
        const std::uint8_t* p2 = rowOf(2, std::min(y / 2, s.rows[2] - 1));
        rows.planar(rowOf(0, y), yv12 ? p2 : p1, yv12 ? p1 : p2, row, w, c);
        break;
      }
      case Layout::Planar422:
        // 4:2:2 halves chroma only across, so each picture row has its own chroma row.
        rows.planar(rowOf(0, y), rowOf(1, y), rowOf(2, y), row, w, c);
        break;
      case Layout::Gray:
        RowGray<Mirror>(rowOf(0, y), row, w);
        break;
      case Layout::Rgb:
        // The order is chosen per row and becomes a template argument, which keeps the branch out
        // of the pixel loop.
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
      case Layout::Rgb24:
        if (s.format == PF::BGR24)
          RowRgb24<true, Mirror>(rowOf(0, y), row, w);
        else
          RowRgb24<false, Mirror>(rowOf(0, y), row, w);
        break;
      case Layout::None:
        break;
    }
  }
  // height - 1 keeps the last band from being empty when the height is a multiple of band: 720
  // rows in bands of 12 end with 708 to 720.
  if (written) written((s.height - 1) / band * band, s.height);
}

}  // namespace

bool ConvertPlanes(const FramePlanes& src, std::uint8_t* dst, std::ptrdiff_t dstStride, bool mirror,
                   SimdLevel limit, const TRowsWritten& rows) {
  const Layout layout = LayoutOf(src.format);
  if (!dst || src.width <= 0 || src.height <= 0 ||
      std::abs(dstStride) < 4 * std::ptrdiff_t(src.width) || !PlanesFit(src))
    return false;
  if (mirror)
    ConvertRows<true>(src, layout, dst, dstStride, limit, rows);
  else
    ConvertRows<false>(src, layout, dst, dstStride, limit, rows);
  return true;
}

bool ConvertFrameToBitmap(const CameraFrame& frame, TBitmap& bitmap, TSizing sizing,
                          TMirroring mirroring, const TRowsWritten& rows) {
  const bool jpeg = frame.Format() == FrameFormat::Jpeg;
  // ConvertPlanes checks the planes again, but by then Reshape would have altered the bitmap. JPEG
  // is exempt because PlanesFit refuses it.
  if (!frame.IsValid() || (!jpeg && !PlanesFit(frame.Planes()))) return false;
  if (sizing == TSizing::KeepBitmapSize &&
      (bitmap.Width() != frame.Width() || bitmap.Height() != frame.Height()))
    return false;
  const bool mirror = mirroring == TMirroring::LeftRight;
  const FramePlanes& planes = frame.Planes();
  bitmap.Reshape(planes.width, planes.height, TPixelFormat::RGB32);
  TBitmapData out;
  if (!bitmap.Map(TMapAccess::Write, out)) return false;
  const bool ok =
      jpeg ? ConvertJpeg(planes.data[0], std::size_t(planes.stride[0]), planes.width, planes.height,
                         out.Data, out.Pitch, mirror, SimdLevel::Avx512, rows)
           : ConvertPlanes(planes, out.Data, out.Pitch, mirror, SimdLevel::Avx512, rows);
  // Reached on failure as well, so a mapped bitmap is always unmapped; an early return above would
  // skip this.
  bitmap.Unmap(out);
  return ok;
}
