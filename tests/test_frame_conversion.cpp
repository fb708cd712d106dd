#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QVideoFrame>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "framework/frame_conversion.h"

namespace {

using PF = QVideoFrameFormat::PixelFormat;

struct Yuv {
  int y, u, v;
};
struct Rgb {
  int r, g, b;
};

void Constants(YuvEncoding e, double& kr, double& kb) {
  kr = e.matrix == YuvEncoding::Bt709 ? 0.2126 : (e.matrix == YuvEncoding::Bt2020 ? 0.2627 : 0.299);
  kb = e.matrix == YuvEncoding::Bt709 ? 0.0722 : (e.matrix == YuvEncoding::Bt2020 ? 0.0593 : 0.114);
}

// Textbook conversion in floating point, solved through luma rather than with G's coefficients.
Rgb Reference(Yuv s, YuvEncoding e) {
  double kr, kb;
  Constants(e, kr, kb);
  const double y = e.fullRange ? s.y : (s.y - 16) * 255.0 / 219.0;
  const double cs = e.fullRange ? 1.0 : 255.0 / 224.0;
  const double r = y + 2 * (1 - kr) * (s.v - 128) * cs;
  const double b = y + 2 * (1 - kb) * (s.u - 128) * cs;
  const double g = (y - kr * r - kb * b) / (1 - kr - kb);
  auto c = [](double v) { return int(std::clamp(std::lround(v), 0L, 255L)); };
  return {c(r), c(g), c(b)};
}

Yuv Encode(Rgb c, YuvEncoding e) {
  double kr, kb;
  Constants(e, kr, kb);
  const double y = kr * c.r + (1 - kr - kb) * c.g + kb * c.b;
  const double u = (c.b - y) / (2 * (1 - kb));
  const double v = (c.r - y) / (2 * (1 - kr));
  auto q = [](double x) { return int(std::clamp(std::lround(x), 0L, 255L)); };
  if (e.fullRange) return {q(y), q(128 + u), q(128 + v)};
  return {q(16 + y * 219 / 255), q(128 + u * 224 / 255), q(128 + v * 224 / 255)};
}

// A frame of one YUV format in plain buffers, with `pad` bytes after every row, and the Y'CbCr
// triple each pixel was given (chroma shared as the format subsamples it).
struct TestFrame {
  FramePlanes planes;
  std::vector<std::uint8_t> bytes[3];
  std::vector<Yuv> samples;
};

TestFrame MakeFrame(PF format, int w, int h, int pad, const std::function<Yuv(int, int)>& at) {
  TestFrame t;
  t.planes.format = format;
  t.planes.width = w;
  t.planes.height = h;
  t.samples.resize(std::size_t(w) * h);
  const int hw = (w + 1) / 2, hh = (h + 1) / 2;
  auto plane = [&](int p, int rowBytes, int rows) {
    t.planes.stride[p] = rowBytes + pad;
    t.planes.rows[p] = rows;
    t.bytes[p].assign(std::size_t(t.planes.stride[p]) * rows, 0xCD);
    t.planes.data[p] = t.bytes[p].data();
  };
  auto byteAt = [&](int p, int x, int y) -> std::uint8_t& {
    return t.bytes[p][std::size_t(y) * t.planes.stride[p] + x];
  };
  const bool packed = format == PF::Format_YUYV || format == PF::Format_UYVY;
  const bool semi = format == PF::Format_NV12 || format == PF::Format_NV21;
  const bool is422 = packed || format == PF::Format_YUV422P;
  if (packed) {
    plane(0, hw * 4, h);
  } else {
    plane(0, w, h);
    if (semi) {
      plane(1, hw * 2, hh);
    } else {
      plane(1, hw, is422 ? h : hh);
      plane(2, hw, is422 ? h : hh);
    }
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Yuv chroma = at(x & ~1, is422 ? y : (y & ~1));
      const int luma = at(x, y).y;
      t.samples[std::size_t(y) * w + x] = {luma, chroma.u, chroma.v};
      const int cx = x / 2, cy = is422 ? y : y / 2;
      if (packed) {
        const bool yuyv = format == PF::Format_YUYV;
        byteAt(0, 4 * cx + (yuyv ? 0 : 1) + 2 * (x & 1), y) = std::uint8_t(luma);
        byteAt(0, 4 * cx + (yuyv ? 1 : 0), y) = std::uint8_t(chroma.u);
        byteAt(0, 4 * cx + (yuyv ? 3 : 2), y) = std::uint8_t(chroma.v);
        // An odd width's last pair still holds a second luma sample.
        if (x == w - 1 && (w & 1)) byteAt(0, 4 * cx + (yuyv ? 2 : 3), y) = 0;
        continue;
      }
      byteAt(0, x, y) = std::uint8_t(luma);
      if (semi) {
        const bool nv12 = format == PF::Format_NV12;
        byteAt(1, 2 * cx, cy) = std::uint8_t(nv12 ? chroma.u : chroma.v);
        byteAt(1, 2 * cx + 1, cy) = std::uint8_t(nv12 ? chroma.v : chroma.u);
      } else {
        const bool yv12 = format == PF::Format_YV12;
        byteAt(yv12 ? 2 : 1, cx, cy) = std::uint8_t(chroma.u);
        byteAt(yv12 ? 1 : 2, cx, cy) = std::uint8_t(chroma.v);
      }
    }
  }
  return t;
}

Yuv Noise(int x, int y) {
  std::uint32_t s = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u;
  s = (s ^ (s >> 13)) * 0x5bd1e995u;
  s ^= s >> 15;
  return {int(s & 0xFF), int((s >> 8) & 0xFF), int((s >> 16) & 0xFF)};
}

std::vector<std::uint32_t> Convert(const FramePlanes& planes, bool mirror, bool* ok = nullptr,
                                   bool allowAvx2 = true) {
  std::vector<std::uint32_t> out(std::size_t(planes.width) * planes.height, 0xDEADBEEF);
  const bool done = ConvertPlanes(planes, reinterpret_cast<std::uint8_t*>(out.data()),
                                  std::ptrdiff_t(planes.width) * 4, mirror, allowAvx2);
  if (ok) *ok = done;
  return out;
}

// Largest channel difference between the output and the textbook conversion; alpha must be 255.
int WorstError(const TestFrame& t, const std::vector<std::uint32_t>& out) {
  int worst = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] >> 24 != 0xFF) return 1000;
    const Rgb want = Reference(t.samples[i], t.planes.encoding);
    worst = std::max({worst, std::abs(int(out[i] >> 16 & 0xFF) - want.r),
                      std::abs(int(out[i] >> 8 & 0xFF) - want.g),
                      std::abs(int(out[i] & 0xFF) - want.b)});
  }
  return worst;
}

std::vector<std::uint32_t> MirrorRows(std::vector<std::uint32_t> pixels, int w) {
  for (auto row = pixels.begin(); row != pixels.end(); row += w) std::reverse(row, row + w);
  return pixels;
}

const PF kYuvFormats[] = {PF::Format_YUYV,    PF::Format_UYVY, PF::Format_NV12,   PF::Format_NV21,
                          PF::Format_YUV420P, PF::Format_YV12, PF::Format_YUV422P};

const YuvEncoding kEncodings[] = {{YuvEncoding::Bt601, false},
                                  {YuvEncoding::Bt601, true},
                                  {YuvEncoding::Bt709, false},
                                  {YuvEncoding::Bt709, true},
                                  {YuvEncoding::Bt2020, false}};

TEST(FrameConversion, KnownColoursInEveryFormatAndEncoding) {
  const Rgb colours[] = {{0, 0, 0},   {255, 255, 255}, {255, 0, 0},
                         {0, 255, 0}, {0, 0, 255},     {128, 128, 128}};
  for (PF format : kYuvFormats) {
    for (YuvEncoding e : kEncodings) {
      for (Rgb c : colours) {
        const Yuv s = Encode(c, e);
        // 35 wide: two vector blocks and a scalar tail.
        TestFrame t = MakeFrame(format, 35, 4, 0, [&](int, int) { return s; });
        t.planes.encoding = e;
        const auto out = Convert(t.planes, false);
        for (std::uint32_t p : out) {
          ASSERT_EQ(p >> 24, 0xFFu);
          ASSERT_NEAR(int(p >> 16 & 0xFF), c.r, 2)
              << QVideoFrameFormat::pixelFormatToString(format).toStdString() << " matrix "
              << e.matrix << " full " << e.fullRange;
          ASSERT_NEAR(int(p >> 8 & 0xFF), c.g, 2);
          ASSERT_NEAR(int(p & 0xFF), c.b, 2);
        }
      }
    }
  }
}

TEST(FrameConversion, CanonicalBt601LimitedValues) {
  // Studio-swing black, white and primaries as cameras send them.
  const struct {
    Yuv in;
    Rgb out;
  } cases[] = {{{16, 128, 128}, {0, 0, 0}},       {{235, 128, 128}, {255, 255, 255}},
               {{81, 90, 240}, {255, 0, 0}},      {{145, 54, 34}, {0, 255, 0}},
               {{41, 240, 110}, {0, 0, 255}},     {{0, 128, 128}, {0, 0, 0}},  // below black clamps
               {{255, 128, 128}, {255, 255, 255}}};                            // above white clamps
  for (const auto& c : cases) {
    TestFrame t = MakeFrame(PF::Format_NV12, 16, 2, 0, [&](int, int) { return c.in; });
    const std::uint32_t p = Convert(t.planes, false)[0];
    EXPECT_NEAR(int(p >> 16 & 0xFF), c.out.r, 2) << c.in.y << "," << c.in.u << "," << c.in.v;
    EXPECT_NEAR(int(p >> 8 & 0xFF), c.out.g, 2);
    EXPECT_NEAR(int(p & 0xFF), c.out.b, 2);
  }
}

// Random content (extreme combinations included, so clamping is exercised) at sizes that hit
// the 32- and 16-pixel vector blocks, the scalar tail, odd widths and heights, and padded rows.
// The SSE2 path (the baseline for CPUs without AVX2) must give the very same pixels.
TEST(FrameConversion, EveryPixelMatchesReferenceAndMirrorIsExact) {
  const struct {
    int w, h, pad;
  } sizes[] = {{1, 1, 0},  {2, 2, 0},   {15, 3, 1},  {16, 2, 0}, {17, 5, 7},
               {33, 4, 0}, {50, 3, 13}, {64, 3, 13}, {77, 9, 3}};
  for (PF format : kYuvFormats) {
    for (YuvEncoding e :
         {YuvEncoding{YuvEncoding::Bt601, false}, YuvEncoding{YuvEncoding::Bt709, true}}) {
      for (const auto& s : sizes) {
        TestFrame t = MakeFrame(format, s.w, s.h, s.pad, Noise);
        t.planes.encoding = e;
        bool ok = false;
        const auto plain = Convert(t.planes, false, &ok);
        ASSERT_TRUE(ok);
        const auto mirrored = Convert(t.planes, true);
        SCOPED_TRACE(QVideoFrameFormat::pixelFormatToString(format).toStdString() + " " +
                     std::to_string(s.w) + "x" + std::to_string(s.h));
        EXPECT_LE(WorstError(t, plain), 2);
        EXPECT_EQ(mirrored, MirrorRows(plain, s.w));
        EXPECT_EQ(Convert(t.planes, false, nullptr, false), plain);
        EXPECT_EQ(Convert(t.planes, true, nullptr, false), mirrored);
      }
    }
  }
}

TEST(FrameConversion, WritesOnlyInsideTheDestinationRows) {
  TestFrame t = MakeFrame(PF::Format_YUYV, 19, 3, 0, Noise);
  const int pitchWords = 19 + 5;
  for (bool mirror : {false, true}) {
    std::vector<std::uint32_t> out(std::size_t(pitchWords) * 3, 0x12345678);
    ASSERT_TRUE(ConvertPlanes(t.planes, reinterpret_cast<std::uint8_t*>(out.data()), pitchWords * 4,
                              mirror));
    for (int y = 0; y < 3; ++y)
      for (int x = 19; x < pitchWords; ++x) EXPECT_EQ(out[y * pitchWords + x], 0x12345678u);
  }
}

TEST(FrameConversion, RefusesPlanesTooSmallAndUnknownFormats) {
  const TestFrame good = MakeFrame(PF::Format_YUV420P, 18, 4, 0, Noise);
  std::vector<std::function<void(FramePlanes&)>> breakers = {
      [](FramePlanes& p) { p.rows[0] = 3; },        // fewer luma rows than the height
      [](FramePlanes& p) { p.stride[0] = 17; },     // luma row shorter than the width
      [](FramePlanes& p) { p.stride[2] = 8; },      // chroma row shorter than ceil(w / 2)
      [](FramePlanes& p) { p.data[1] = nullptr; },  // missing plane
      [](FramePlanes& p) { p.rows[2] = 0; },        // empty chroma plane
      [](FramePlanes& p) { p.width = 0; },          // no pixels
      [](FramePlanes& p) { p.format = PF::Format_Y16; },
      [](FramePlanes& p) { p.format = PF::Format_Jpeg; }};
  for (std::size_t i = 0; i < breakers.size(); ++i) {
    FramePlanes p = good.planes;
    breakers[i](p);
    std::vector<std::uint32_t> out(18 * 4, 0xDEADBEEF);
    EXPECT_FALSE(ConvertPlanes(p, reinterpret_cast<std::uint8_t*>(out.data()), 18 * 4, false))
        << "case " << i;
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](auto v) { return v == 0xDEADBEEF; }));
  }
  // A packed odd-width row must hold the whole last pair.
  TestFrame odd = MakeFrame(PF::Format_UYVY, 5, 2, 0, Noise);
  odd.planes.stride[0] = 10;
  std::vector<std::uint32_t> out(10);
  EXPECT_FALSE(ConvertPlanes(odd.planes, reinterpret_cast<std::uint8_t*>(out.data()), 20, false));
}

TEST(FrameConversion, ShortChromaPlaneRepeatsItsLastRow) {
  // Qt's own buffers for odd-height 4:2:0 frames hold floor(h / 2) chroma rows.
  TestFrame t = MakeFrame(PF::Format_NV12, 16, 5, 0, Noise);
  t.planes.rows[1] = 2;
  const auto out = Convert(t.planes, false);
  TestFrame same = t;
  for (int x = 0; x < 16; ++x) {
    const Yuv row3 = t.samples[3 * 16 + x];
    same.samples[4 * 16 + x].u = row3.u;
    same.samples[4 * 16 + x].v = row3.v;
  }
  EXPECT_LE(WorstError(same, out), 2);
}

TEST(FrameConversion, RgbFormatsAreSwizzledExactlyAndMadeOpaque) {
  // Qt names these formats by their byte order in memory: where red, green, blue and alpha lie.
  const struct {
    PF format;
    int r, g, b, a;
  } cases[] = {{PF::Format_BGRX8888, 2, 1, 0, 3},
               {PF::Format_BGRA8888, 2, 1, 0, 3},
               {PF::Format_BGRA8888_Premultiplied, 2, 1, 0, 3},
               {PF::Format_XRGB8888, 1, 2, 3, 0},
               {PF::Format_ARGB8888, 1, 2, 3, 0},
               {PF::Format_ARGB8888_Premultiplied, 1, 2, 3, 0},
               {PF::Format_RGBX8888, 0, 1, 2, 3},
               {PF::Format_RGBA8888, 0, 1, 2, 3},
               {PF::Format_XBGR8888, 3, 2, 1, 0},
               {PF::Format_ABGR8888, 3, 2, 1, 0}};
  for (const auto& c : cases) {
    const int w = 21, h = 3, stride = w * 4 + 8;
    std::vector<std::uint8_t> src(stride * h, 0xEE);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* px = &src[y * stride + 4 * x];
        px[c.r] = std::uint8_t(10 + x);
        px[c.g] = std::uint8_t(20 + y);
        px[c.b] = 30;
        px[c.a] = 7;
      }
    FramePlanes p;
    p.format = c.format;
    p.width = w;
    p.height = h;
    p.data[0] = src.data();
    p.stride[0] = stride;
    p.rows[0] = h;
    const auto out = Convert(p, false);
    SCOPED_TRACE(QVideoFrameFormat::pixelFormatToString(c.format).toStdString());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) ASSERT_EQ(out[y * w + x], MakeColor(10 + x, 20 + y, 30));
    EXPECT_EQ(Convert(p, true), MirrorRows(out, w));
  }
}

TEST(FrameConversion, GreyIsCopiedToEveryChannel) {
  std::vector<std::uint8_t> src(3 * 8);
  for (std::size_t i = 0; i < src.size(); ++i) src[i] = std::uint8_t(i * 11);
  FramePlanes p;
  p.format = PF::Format_Y8;
  p.width = 7;
  p.height = 3;
  p.data[0] = src.data();
  p.stride[0] = 8;
  p.rows[0] = 3;
  const auto out = Convert(p, false);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 7; ++x) {
      const int g = src[y * 8 + x];
      EXPECT_EQ(out[y * 7 + x], MakeColor(g, g, g));
    }
}

TEST(FrameConversion, EncodingFollowsTheFrameFormat) {
  using F = QVideoFrameFormat;
  const struct {
    F::ColorSpace space;
    F::ColorRange range;
    YuvEncoding want;
  } cases[] = {{F::ColorSpace_Undefined, F::ColorRange_Unknown, {YuvEncoding::Bt601, false}},
               {F::ColorSpace_BT601, F::ColorRange_Video, {YuvEncoding::Bt601, false}},
               {F::ColorSpace_BT601, F::ColorRange_Full, {YuvEncoding::Bt601, true}},
               {F::ColorSpace_BT709, F::ColorRange_Unknown, {YuvEncoding::Bt709, false}},
               {F::ColorSpace_BT709, F::ColorRange_Full, {YuvEncoding::Bt709, true}},
               {F::ColorSpace_BT2020, F::ColorRange_Video, {YuvEncoding::Bt2020, false}},
               {F::ColorSpace_AdobeRgb, F::ColorRange_Full, {YuvEncoding::Bt601, true}}};
  for (const auto& c : cases) {
    F format(QSize(4, 4), F::Format_NV12);
    format.setColorSpace(c.space);
    format.setColorRange(c.range);
    EXPECT_EQ(YuvEncodingOf(format), c.want) << c.space << " " << c.range;
  }
}

// --- Through QVideoFrame, with the plane layout Qt gives its own buffers. ---

QVideoFrame ToVideoFrame(const TestFrame& t, QVideoFrameFormat format) {
  QVideoFrame frame(format);
  EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
  for (int p = 0; p < frame.planeCount(); ++p) {
    const int rows = std::min(t.planes.rows[p], frame.mappedBytes(p) / frame.bytesPerLine(p));
    const int rowBytes = std::min<int>(t.planes.stride[p], frame.bytesPerLine(p));
    for (int y = 0; y < rows; ++y)
      std::memcpy(frame.bits(p) + y * frame.bytesPerLine(p),
                  t.planes.data[p] + y * t.planes.stride[p], rowBytes);
  }
  frame.unmap();
  return frame;
}

std::vector<std::uint32_t> Pixels(const TBitmap& bitmap) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) out.push_back(bitmap.Pixel(x, y));
  return out;
}

TEST(FrameToBitmap, EveryFormatThroughQtBuffers) {
  // Qt 6.4 lays out its own YUV422P buffers with quarter-width chroma rows, which the converter
  // refuses; camera frames come with GStreamer's layout, covered by the plane tests above.
  for (PF format : {PF::Format_YUYV, PF::Format_UYVY, PF::Format_NV12, PF::Format_NV21,
                    PF::Format_YUV420P, PF::Format_YV12}) {
    // 34 x 6: vector body plus tail; Qt pads each row to 16 bytes.
    const TestFrame t = MakeFrame(format, 34, 6, 0, Noise);
    const QVideoFrame frame = ToVideoFrame(t, QVideoFrameFormat(QSize(34, 6), format));
    TBitmap bitmap;
    ASSERT_TRUE(ConvertFrameToBitmap(frame, bitmap, true, false));
    EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::RGB32);
    ASSERT_EQ(bitmap.Width(), 34);
    ASSERT_EQ(bitmap.Height(), 6);
    const auto plain = Pixels(bitmap);
    EXPECT_LE(WorstError(t, plain), 2)
        << QVideoFrameFormat::pixelFormatToString(format).toStdString();
    ASSERT_TRUE(ConvertFrameToBitmap(frame, bitmap, true, true));
    EXPECT_EQ(Pixels(bitmap), MirrorRows(plain, 34));
  }
}

TEST(FrameToBitmap, OddSizedQtFrames) {
  for (PF format : {PF::Format_YUYV, PF::Format_NV12, PF::Format_YUV420P, PF::Format_YUV422P}) {
    const TestFrame t = MakeFrame(format, 17, 5, 0, Noise);
    const QVideoFrame frame = ToVideoFrame(t, QVideoFrameFormat(QSize(17, 5), format));
    TBitmap bitmap;
    ASSERT_TRUE(ConvertFrameToBitmap(frame, bitmap, true, false));
    ASSERT_EQ(bitmap.Width(), 17);
    ASSERT_EQ(bitmap.Height(), 5);
    // Rows 0-3 never depend on how many chroma rows Qt's buffer keeps for the odd last row.
    const auto pixels = Pixels(bitmap);
    TestFrame top = t;
    top.samples.resize(17 * 4);
    EXPECT_LE(WorstError(top, {pixels.begin(), pixels.begin() + 17 * 4}), 2)
        << QVideoFrameFormat::pixelFormatToString(format).toStdString();
  }
}

TEST(FrameToBitmap, SizeRulesAndSteadyStateReuse) {
  const TestFrame t = MakeFrame(PF::Format_NV12, 32, 4, 0, Noise);
  const QVideoFrame frame = ToVideoFrame(t, QVideoFrameFormat(QSize(32, 4), PF::Format_NV12));

  TBitmap other(8, 8, TPixelFormat::RGB32);
  other.SetPixel(1, 1, MakeColor(1, 2, 3));
  EXPECT_FALSE(ConvertFrameToBitmap(frame, other, false, false));
  EXPECT_EQ(other.Width(), 8);
  EXPECT_EQ(other.Pixel(1, 1), MakeColor(1, 2, 3));

  TBitmap bitmap;
  ASSERT_TRUE(ConvertFrameToBitmap(frame, bitmap, true, false));
  const auto generation = bitmap.Generation();
  ASSERT_TRUE(ConvertFrameToBitmap(frame, bitmap, false, true));
  ASSERT_TRUE(ConvertFrameToBitmap(frame, bitmap, true, false));
  EXPECT_EQ(bitmap.Generation(), generation) << "the buffer was reallocated";

  EXPECT_FALSE(ConvertFrameToBitmap(QVideoFrame(), bitmap, true, false));
  EXPECT_EQ(bitmap.Width(), 32);
}

TEST(FrameToBitmap, BottomUpAndMirroredFlagsAreHonoured) {
  const TestFrame t = MakeFrame(PF::Format_YUYV, 20, 4, 0, Noise);
  QVideoFrameFormat format(QSize(20, 4), PF::Format_YUYV);
  TBitmap bitmap;
  ASSERT_TRUE(ConvertFrameToBitmap(ToVideoFrame(t, format), bitmap, true, false));
  const auto upright = Pixels(bitmap);

  format.setScanLineDirection(QVideoFrameFormat::BottomToTop);
  ASSERT_TRUE(ConvertFrameToBitmap(ToVideoFrame(t, format), bitmap, true, false));
  auto flipped = upright;
  for (int y = 0; y < 4; ++y)
    std::copy_n(upright.begin() + (3 - y) * 20, 20, flipped.begin() + y * 20);
  EXPECT_EQ(Pixels(bitmap), flipped);

  QVideoFrame mirroredFrame = ToVideoFrame(t, QVideoFrameFormat(QSize(20, 4), PF::Format_YUYV));
  mirroredFrame.setMirrored(true);
  ASSERT_TRUE(ConvertFrameToBitmap(mirroredFrame, bitmap, true, false));
  EXPECT_EQ(Pixels(bitmap), MirrorRows(upright, 20));
  ASSERT_TRUE(ConvertFrameToBitmap(mirroredFrame, bitmap, true, true));
  EXPECT_EQ(Pixels(bitmap), upright);
}

// A bottom-up buffer with padding rows after the picture: the picture still starts at its own
// last row. Each format with the layout a camera buffer has.
TEST(FrameConversion, BottomUpFramesWithPaddingRowsAreNotShifted) {
  for (PF format :
       {PF::Format_YUYV, PF::Format_NV12, PF::Format_YUV420P, PF::Format_YUV422P, PF::Format_Y8}) {
    SCOPED_TRACE(QVideoFrameFormat::pixelFormatToString(format).toStdString());
    const int w = 20, h = 6, padRows = 3;
    const TestFrame t =
        MakeFrame(format == PF::Format_Y8 ? PF::Format_YUV420P : format, w, h, 0, Noise);
    FramePlanes upright = t.planes;
    upright.format = format;
    std::vector<std::uint32_t> want(std::size_t(w) * h);
    ASSERT_TRUE(ConvertPlanes(upright, reinterpret_cast<std::uint8_t*>(want.data()), 4 * w, false));

    // The same rows stored bottom-up, then padding rows of garbage.
    FramePlanes bottomUp = upright;
    std::vector<std::uint8_t> bytes[3];
    for (int p = 0; p < 3; ++p) {
      if (!upright.data[p]) continue;
      const int rows = upright.rows[p];
      bytes[p].assign(std::size_t(upright.stride[p]) * (rows + padRows), 0xEE);
      for (int y = 0; y < rows; ++y)
        std::memcpy(bytes[p].data() + std::size_t(rows - 1 - y) * upright.stride[p],
                    upright.data[p] + std::size_t(y) * upright.stride[p], upright.stride[p]);
      bottomUp.data[p] = bytes[p].data();
      bottomUp.rows[p] = rows + padRows;
    }
    FlipPlanesVertically(bottomUp);
    std::vector<std::uint32_t> got(std::size_t(w) * h);
    ASSERT_TRUE(ConvertPlanes(bottomUp, reinterpret_cast<std::uint8_t*>(got.data()), 4 * w, false));
    EXPECT_EQ(got, want);
  }
}

TEST(FrameConversion, AWidthWhoseByteCountOverflowsIntIsRefused) {
  // 4 * width wraps to 4 in 32 bits; the destination row holds 2 pixels.
  std::uint8_t source[16] = {};
  std::uint32_t dst[2] = {0x12345678u, 0x12345678u};
  FramePlanes planes;
  planes.format = PF::Format_BGRX8888;
  planes.width = 0x40000001;
  planes.height = 1;
  planes.data[0] = source;
  planes.stride[0] = std::ptrdiff_t(planes.width) * 4;
  planes.rows[0] = 1;
  EXPECT_FALSE(ConvertPlanes(planes, reinterpret_cast<std::uint8_t*>(dst), 8, false));
  EXPECT_EQ(dst[0], 0x12345678u);
}

TEST(FrameToBitmap, AFrameTooSmallForItsPlanesIsRefusedNotHandedToQt) {
  // Qt 6.4's own YUV422P buffers have chroma rows a quarter of the width: too small for a
  // 4:2:2 picture. Qt's toImage() would read past them; the frame is refused instead.
  const TestFrame t = MakeFrame(PF::Format_YUV422P, 34, 6, 0, Noise);
  const QVideoFrame frame = ToVideoFrame(t, QVideoFrameFormat(QSize(34, 6), PF::Format_YUV422P));
  QVideoFrame mapped = frame;
  ASSERT_TRUE(mapped.map(QVideoFrame::ReadOnly));
  const int chromaBytesPerLine = mapped.bytesPerLine(1);
  mapped.unmap();
  ASSERT_LT(chromaBytesPerLine, 17) << "the buffer would fit; the test needs a smaller one";
  TBitmap kept(3, 3, TPixelFormat::RGB32);
  kept.SetPixel(0, 0, MakeColor(9, 9, 9));
  EXPECT_FALSE(ConvertFrameToBitmap(frame, kept, true, false));
  EXPECT_EQ(kept.Width(), 3);
  EXPECT_EQ(kept.Pixel(0, 0), MakeColor(9, 9, 9));
}

TEST(FrameToBitmap, OtherFormatsGoThroughQtAndFailuresLeaveTheBitmapAlone) {
  // Y16 is left to Qt: the result must be what toImage() gives, opaque, and mirrored on request.
  QVideoFrame grey(QVideoFrameFormat(QSize(9, 3), PF::Format_Y16));
  ASSERT_TRUE(grey.map(QVideoFrame::WriteOnly));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 9; ++x) {
      const quint16 v = quint16((x * 7000 + y * 9000) & 0xFFFF);
      std::memcpy(grey.bits(0) + y * grey.bytesPerLine(0) + 2 * x, &v, 2);
    }
  grey.unmap();
  const QImage viaQt = grey.toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(viaQt.isNull());
  TBitmap bitmap;
  ASSERT_TRUE(ConvertFrameToBitmap(grey, bitmap, true, true));
  ASSERT_EQ(bitmap.Width(), 9);
  EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::RGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 9; ++x) EXPECT_EQ(bitmap.Pixel(8 - x, y), viaQt.pixel(x, y) | 0xFF000000u);

  // A JPEG frame decodes through Qt.
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(QColor(200, 40, 40));
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(picture.save(&buffer, "JPG", 95));
  auto jpegFrame = [](const QByteArray& bytes) {
    QVideoFrame f(QVideoFrameFormat(QSize(64, 48), PF::Format_Jpeg));
    if (f.map(QVideoFrame::WriteOnly)) {
      std::memset(f.bits(0), 0, f.mappedBytes(0));
      std::memcpy(f.bits(0), bytes.constData(),
                  std::min<qsizetype>(bytes.size(), f.mappedBytes(0)));
      f.unmap();
    }
    return f;
  };
  TBitmap decoded;
  ASSERT_TRUE(ConvertFrameToBitmap(jpegFrame(jpeg), decoded, true, false));
  ASSERT_EQ(decoded.Width(), 64);
  EXPECT_NEAR(RedOf(decoded.Pixel(30, 20)), 200, 6);
  EXPECT_NEAR(GreenOf(decoded.Pixel(30, 20)), 40, 6);

  // Garbage that Qt cannot decode: false, bitmap untouched.
  TBitmap kept(3, 3, TPixelFormat::RGB32);
  kept.SetPixel(0, 0, MakeColor(9, 9, 9));
  EXPECT_FALSE(ConvertFrameToBitmap(jpegFrame(QByteArray(64, 'x')), kept, true, false));
  EXPECT_EQ(kept.Width(), 3);
  EXPECT_EQ(kept.Pixel(0, 0), MakeColor(9, 9, 9));
}

}  // namespace
