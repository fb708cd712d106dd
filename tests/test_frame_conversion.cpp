/*
 * Checks the conversion of camera frames to 32-bit pixels, first on plain memory through
 * ConvertPlanes and then on GStreamer buffers through ConvertFrameToBitmap. MakeFrame lays out a
 * frame in a given format and records the Y'CbCr triple of each pixel; Reference turns those
 * triples into the expected colours in floating point, and WorstError measures the distance. YUV
 * results may differ from the reference by 2 per channel, while mirrored output, narrower vector
 * paths and RGB or grey input have to match exactly. Refused input must leave the destination as
 * it was.
 */
#include <gst/gst.h>
#include <gst/video/video.h>
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "camera/frame_conversion.h"
#include "camera/gst_video.h"

namespace {

using PF = FrameFormat;

// Plain ints rather than bytes, so that offsets and differences can be computed without wrapping
// at 8 bits.
struct Yuv {
  int y, u, v;
};
struct Rgb {
  int r, g, b;
};

// Gives the weights of red and blue in luma for the matrix; green's weight is the rest, 1 - kr -
// kb. Any matrix other than Bt709 and Bt2020 gets the BT.601 pair.
void Constants(YuvEncoding e, double& kr, double& kb) {
  kr = e.matrix == YuvEncoding::Bt709 ? 0.2126 : (e.matrix == YuvEncoding::Bt2020 ? 0.2627 : 0.299);
  kb = e.matrix == YuvEncoding::Bt709 ? 0.0722 : (e.matrix == YuvEncoding::Bt2020 ? 0.0593 : 0.114);
}

// Textbook conversion in floating point, solved through luma rather than with G's coefficients.
Rgb Reference(Yuv s, YuvEncoding e) {
  double kr, kb;
  Constants(e, kr, kb);
  // Limited range puts black at 16 and white at 235, so 219 steps are stretched to 255. For luma
  // 81 that gives 65 * 255 / 219, about 75.7.
  const double y = e.fullRange ? s.y : (s.y - 16) * 255.0 / 219.0;
  // Limited-range chroma spans 224 steps around 128 and needs a different stretch from luma.
  const double cs = e.fullRange ? 1.0 : 255.0 / 224.0;
  const double r = y + 2 * (1 - kr) * (s.v - 128) * cs;
  const double b = y + 2 * (1 - kb) * (s.u - 128) * cs;
  // Solves y = kr * r + (1 - kr - kb) * g + kb * b for g. It needs r and b before clamping;
  // clamped values would shift green for out-of-range input.
  const double g = (y - kr * r - kb * b) / (1 - kr - kb);
  // The limits are long because lround returns long and std::clamp takes a single type.
  auto c = [](double v) { return int(std::clamp(std::lround(v), 0L, 255L)); };
  return {c(r), c(g), c(b)};
}

// The inverse of Reference, used to make input from known colours. Pure red in limited BT.601 has
// luma 76.2, so y = 16 + 76.2 * 219 / 255, which rounds to 81; u comes to 90 and v to 240.
Yuv Encode(Rgb c, YuvEncoding e) {
  double kr, kb;
  Constants(e, kr, kb);
  const double y = kr * c.r + (1 - kr - kb) * c.g + kb * c.b;
  const double u = (c.b - y) / (2 * (1 - kb));
  const double v = (c.r - y) / (2 * (1 - kr));
  // The clamp matters in full range, where pure red puts v at about 255.5, at the very edge of a
  // byte.
  auto q = [](double x) { return int(std::clamp(std::lround(x), 0L, 255L)); };
  if (e.fullRange) return {q(y), q(128 + u), q(128 + v)};
  return {q(16 + y * 219 / 255), q(128 + u * 224 / 255), q(128 + v * 224 / 255)};
}

// A frame of one YUV format in plain buffers, with `pad` bytes after every row, and the Y'CbCr
// triple each pixel was given (chroma shared as the format subsamples it).
struct TestFrame {
  // The data pointers refer to the buffers in bytes, so the frame must outlive every use of its
  // planes. Copying a TestFrame copies the buffers but leaves the copied pointers on the
  // original's.
  FramePlanes planes;
  std::vector<std::uint8_t> bytes[3];
  // One triple per pixel, row after row without padding: pixel (x, y) is at y * width + x.
  std::vector<Yuv> samples;
};

// Sets up the planes for the format and then walks over the pixels, writing luma for each and
// chroma for the block it belongs to. The callback at() supplies the values; chroma comes from the
// block's top left pixel, so the pixels of a block write the same chroma byte again rather than
// different ones.
TestFrame MakeFrame(PF format, int w, int h, int pad, const std::function<Yuv(int, int)>& at) {
  TestFrame t;
  t.planes.format = format;
  t.planes.width = w;
  t.planes.height = h;
  t.samples.resize(std::size_t(w) * h);
  // Half sizes round up, since the last column or row of an odd frame still needs a chroma sample:
  // a width of 35 gives 18.
  const int hw = (w + 1) / 2, hh = (h + 1) / 2;
  auto plane = [&](int p, int rowBytes, int rows) {
    t.planes.stride[p] = rowBytes + pad;
    t.planes.rows[p] = rows;
    // The padding keeps the value 0xCD, so a conversion that strays into it gives wrong pixels
    // instead of harmless zeros.
    t.bytes[p].assign(std::size_t(t.planes.stride[p]) * rows, 0xCD);
    // Taken after assign, which may move the vector's memory.
    t.planes.data[p] = t.bytes[p].data();
  };
  auto byteAt = [&](int p, int x, int y) -> std::uint8_t& {
    return t.bytes[p][std::size_t(y) * t.planes.stride[p] + x];
  };
  const bool packed = format == PF::YUYV || format == PF::UYVY;
  const bool semi = format == PF::NV12 || format == PF::NV21;
  const bool is422 = packed || format == PF::YUV422P;
  if (packed) {
    // Each pair of pixels takes 4 bytes, so a row 5 pixels wide has 3 pairs and 12 bytes.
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
      // Clearing the lowest bit finds the left column of the pair. The row is halved in the same
      // way only for 4:2:0, because 4:2:2 has chroma for every row.
      const Yuv chroma = at(x & ~1, is422 ? y : (y & ~1));
      const int luma = at(x, y).y;
      t.samples[std::size_t(y) * w + x] = {luma, chroma.u, chroma.v};
      const int cx = x / 2, cy = is422 ? y : y / 2;
      if (packed) {
        const bool yuyv = format == PF::YUYV;
        // YUYV holds luma at bytes 0 and 2 of a pair and UYVY at 1 and 3. Pixel x = 5 of a YUYV
        // row lies in pair 2, at byte 4 * 2 + 0 + 2 = 10.
        byteAt(0, 4 * cx + (yuyv ? 0 : 1) + 2 * (x & 1), y) = std::uint8_t(luma);
        byteAt(0, 4 * cx + (yuyv ? 1 : 0), y) = std::uint8_t(chroma.u);
        byteAt(0, 4 * cx + (yuyv ? 3 : 2), y) = std::uint8_t(chroma.v);
        // An odd width's last pair still holds a second luma sample.
        if (x == w - 1 && (w & 1)) byteAt(0, 4 * cx + (yuyv ? 2 : 3), y) = 0;
        continue;
      }
      byteAt(0, x, y) = std::uint8_t(luma);
      if (semi) {
        const bool nv12 = format == PF::NV12;
        // NV12 and NV21 share one plane of interleaved chroma and differ only in which of the two
        // comes first.
        byteAt(1, 2 * cx, cy) = std::uint8_t(nv12 ? chroma.u : chroma.v);
        byteAt(1, 2 * cx + 1, cy) = std::uint8_t(nv12 ? chroma.v : chroma.u);
      } else {
        const bool yv12 = format == PF::YV12;
        // YV12 is YUV420P with the two chroma planes exchanged: V is plane 1 and U is plane 2.
        byteAt(yv12 ? 2 : 1, cx, cy) = std::uint8_t(chroma.u);
        byteAt(yv12 ? 1 : 2, cx, cy) = std::uint8_t(chroma.v);
      }
    }
  }
  return t;
}

// Hashes the position into three bytes. It needs no seed, so a failure can be repeated with the
// same content, and the arithmetic is unsigned, where overflow wraps by definition. The triples
// include combinations outside the RGB range, which the conversion has to clamp.
Yuv Noise(int x, int y) {
  std::uint32_t s = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u;
  s = (s ^ (s >> 13)) * 0x5bd1e995u;
  s ^= s >> 15;
  return {int(s & 0xFF), int((s >> 8) & 0xFF), int((s >> 16) & 0xFF)};
}

std::vector<std::uint32_t> Convert(const FramePlanes& planes, bool mirror, bool* ok = nullptr,
                                   SimdLevel limit = SimdLevel::Avx512) {
  // The fill has 0xDE as its top byte, so a pixel the conversion failed to write is caught by the
  // opacity check in WorstError.
  std::vector<std::uint32_t> out(std::size_t(planes.width) * planes.height, 0xDEADBEEF);
  // The destination is packed tightly at 4 bytes a pixel. The limit caps the vector instructions
  // used, and the default names the widest level.
  const bool done = ConvertPlanes(planes, reinterpret_cast<std::uint8_t*>(out.data()),
                                  std::ptrdiff_t(planes.width) * 4, mirror, limit);
  if (ok) *ok = done;
  return out;
}

// Largest channel difference between the output and the textbook conversion; alpha must be 255.
int WorstError(const TestFrame& t, const std::vector<std::uint32_t>& out) {
  int worst = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // 1000 lies above any possible channel difference, so a pixel that is not opaque fails every
    // tolerance.
    if (out[i] >> 24 != 0xFF) return 1000;
    const Rgb want = Reference(t.samples[i], t.planes.encoding);
    worst = std::max({worst, std::abs(int(out[i] >> 16 & 0xFF) - want.r),
                      std::abs(int(out[i] >> 8 & 0xFF) - want.g),
                      std::abs(int(out[i] & 0xFF) - want.b)});
  }
  return worst;
}

// Takes the pixels by value and reverses each row in place. The width must be above 0 and divide
// the number of pixels, or the loop would step over the end.
std::vector<std::uint32_t> MirrorRows(std::vector<std::uint32_t> pixels, int w) {
  for (auto row = pixels.begin(); row != pixels.end(); row += w) std::reverse(row, row + w);
  return pixels;
}

const PF kYuvFormats[] = {PF::YUYV,    PF::UYVY, PF::NV12,   PF::NV21,
                          PF::YUV420P, PF::YV12, PF::YUV422P};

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
        // One colour fills the whole frame, so sharing chroma between neighbours cannot change the
        // result, and every output pixel has to show the same colour.
        const Yuv s = Encode(c, e);
        // 35 wide: two vector blocks and a scalar tail.
        TestFrame t = MakeFrame(format, 35, 4, 0, [&](int, int) { return s; });
        // MakeFrame leaves the encoding at its default, so it has to be set before the conversion.
        t.planes.encoding = e;
        const auto out = Convert(t.planes, false);
        for (std::uint32_t p : out) {
          ASSERT_EQ(p >> 24, 0xFFu);
          // Pixels are 0xAARRGGBB. Encoding rounds to whole bytes and the conversion rounds again,
          // so the colour may come back off by a step or two.
          ASSERT_NEAR(int(p >> 16 & 0xFF), c.r, 2)
              << std::string(GstFormatName(format)) << " matrix " << e.matrix << " full "
              << e.fullRange;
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
    TestFrame t = MakeFrame(PF::NV12, 16, 2, 0, [&](int, int) { return c.in; });
    // The frame is uniform, so its first pixel stands for the rest. A luma of 0 comes to (0 - 16)
    // * 255 / 219, about -18.6, and has to end at 0 instead of wrapping to a bright value.
    const std::uint32_t p = Convert(t.planes, false)[0];
    EXPECT_NEAR(int(p >> 16 & 0xFF), c.out.r, 2) << c.in.y << "," << c.in.u << "," << c.in.v;
    EXPECT_NEAR(int(p >> 8 & 0xFF), c.out.g, 2);
    EXPECT_NEAR(int(p & 0xFF), c.out.b, 2);
  }
}

// Random content (extreme combinations included, so clamping is exercised) at sizes that hit
// the 64-, 32- and 16-pixel vector blocks, the scalar tail, odd widths and heights, and padded
// rows. The narrower paths (SSE2 for CPUs without AVX2, AVX2 for those without AVX-512) must give
// the very same pixels.
TEST(FrameConversion, EveryPixelMatchesReferenceAndMirrorIsExact) {
  const struct {
    // A width of 115 is 64 + 32 + 16 + 3, one block of every size and a tail; 50 is 32 + 16 + 2,
    // and 15 stays below the smallest block.
    int w, h, pad;
  } sizes[] = {{1, 1, 0},   {2, 2, 0},   {15, 3, 1}, {16, 2, 0},  {17, 5, 7}, {33, 4, 0},
               {50, 3, 13}, {64, 3, 13}, {77, 9, 3}, {115, 3, 5}, {130, 2, 0}};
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
        SCOPED_TRACE(std::string(GstFormatName(format)) + " " + std::to_string(s.w) + "x" +
                     std::to_string(s.h));
        EXPECT_LE(WorstError(t, plain), 2);
        // Mirroring may not alter a value, only its place, so no tolerance is allowed.
        EXPECT_EQ(mirrored, MirrorRows(plain, s.w));
        for (SimdLevel limit : {SimdLevel::Sse2, SimdLevel::Avx2}) {
          // Compared with the output at the default limit rather than with the reference, so the
          // paths may not differ even within the tolerance of 2.
          EXPECT_EQ(Convert(t.planes, false, nullptr, limit), plain) << int(limit);
          EXPECT_EQ(Convert(t.planes, true, nullptr, limit), mirrored) << int(limit);
        }
      }
    }
  }
}

TEST(FrameConversion, WritesOnlyInsideTheDestinationRows) {
  TestFrame t = MakeFrame(PF::YUYV, 19, 3, 0, Noise);
  // Each destination row has room for 24 pixels, of which the conversion may write 19. The 5
  // behind them hold a marker that has to survive, in both directions and in the last row too.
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
  // The frame is 18 x 4, so each chroma plane has 2 rows of 9 bytes. Every breaker below spoils a
  // single property of this valid description.
  const TestFrame good = MakeFrame(PF::YUV420P, 18, 4, 0, Noise);
  std::vector<std::function<void(FramePlanes&)>> breakers = {
      [](FramePlanes& p) { p.rows[0] = 3; },        // fewer luma rows than the height
      [](FramePlanes& p) { p.stride[0] = 17; },     // luma row shorter than the width
      [](FramePlanes& p) { p.stride[2] = 8; },      // chroma row shorter than ceil(w / 2)
      [](FramePlanes& p) { p.data[1] = nullptr; },  // missing plane
      [](FramePlanes& p) { p.rows[2] = 0; },        // empty chroma plane
      [](FramePlanes& p) { p.width = 0; },          // no pixels
      [](FramePlanes& p) { p.format = PF::Invalid; }};
  for (std::size_t i = 0; i < breakers.size(); ++i) {
    // Copies only the description; the pointers still lead to the buffers of the good frame, which
    // the breakers do not touch.
    FramePlanes p = good.planes;
    breakers[i](p);
    std::vector<std::uint32_t> out(18 * 4, 0xDEADBEEF);
    EXPECT_FALSE(ConvertPlanes(p, reinterpret_cast<std::uint8_t*>(out.data()), 18 * 4, false))
        << "case " << i;
    // The refusal has to come before the first pixel is written, so that no half-converted picture
    // is left behind.
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](auto v) { return v == 0xDEADBEEF; }));
  }
  // A packed odd-width row must hold the whole last pair.
  TestFrame odd = MakeFrame(PF::UYVY, 5, 2, 0, Noise);
  // Five pixels need 3 pairs, or 12 bytes; 10 bytes would cover the pixels themselves but cut off
  // the chroma of the last pair.
  odd.planes.stride[0] = 10;
  std::vector<std::uint32_t> out(10);
  EXPECT_FALSE(ConvertPlanes(odd.planes, reinterpret_cast<std::uint8_t*>(out.data()), 20, false));
}

TEST(FrameConversion, ShortChromaPlaneRepeatsItsLastRow) {
  // Some buffers for odd-height 4:2:0 frames hold only floor(h / 2) chroma rows.
  TestFrame t = MakeFrame(PF::NV12, 16, 5, 0, Noise);
  // Five rows would have 3 chroma rows. The third is still in the buffer with other noise, so
  // reading it in spite of the count would show in the comparison.
  t.planes.rows[1] = 2;
  const auto out = Convert(t.planes, false);
  // Only the samples of this copy are used, as the expected values. Row 4 keeps its own luma and
  // takes the chroma of row 3, which comes from chroma row 1, the last one declared.
  TestFrame same = t;
  for (int x = 0; x < 16; ++x) {
    const Yuv row3 = t.samples[3 * 16 + x];
    same.samples[4 * 16 + x].u = row3.u;
    same.samples[4 * 16 + x].v = row3.v;
  }
  EXPECT_LE(WorstError(same, out), 2);
}

TEST(FrameConversion, RgbFormatsAreSwizzledExactlyAndMadeOpaque) {
  // The formats are named by their byte order in memory: where red, green, blue and alpha lie.
  const struct {
    PF format;
    int r, g, b, a;
  } cases[] = {{PF::BGRX, 2, 1, 0, 3}, {PF::BGRA, 2, 1, 0, 3}, {PF::XRGB, 1, 2, 3, 0},
               {PF::ARGB, 1, 2, 3, 0}, {PF::RGBX, 0, 1, 2, 3}, {PF::RGBA, 0, 1, 2, 3},
               {PF::XBGR, 3, 2, 1, 0}, {PF::ABGR, 3, 2, 1, 0}};
  for (const auto& c : cases) {
    // The rows are 84 bytes of pixels and 8 of padding, so a conversion that takes the width for
    // the stride would drift from the second row on.
    const int w = 21, h = 3, stride = w * 4 + 8;
    std::vector<std::uint8_t> src(stride * h, 0xEE);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* px = &src[y * stride + 4 * x];
        // Red varies with the column and green with the row, so a shifted row or column shows as
        // well as a swapped channel.
        px[c.r] = std::uint8_t(10 + x);
        px[c.g] = std::uint8_t(20 + y);
        px[c.b] = 30;
        // A source alpha of 7 has to be replaced: the expected colours are opaque, also for
        // formats that carry alpha.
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
    SCOPED_TRACE(std::string(GstFormatName(c.format)));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) ASSERT_EQ(out[y * w + x], MakeColor(10 + x, 20 + y, 30));
    EXPECT_EQ(Convert(p, true), MirrorRows(out, w));
  }
}

TEST(FrameConversion, GreyIsCopiedToEveryChannel) {
  // Rows of 7 pixels at a stride of 8 leave one padding byte each. The largest value, 23 * 11 =
  // 253, still fits a byte.
  std::vector<std::uint8_t> src(3 * 8);
  for (std::size_t i = 0; i < src.size(); ++i) src[i] = std::uint8_t(i * 11);
  FramePlanes p;
  p.format = PF::Y8;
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

TEST(FrameConversion, AWidthWhoseByteCountOverflowsIntIsRefused) {
  // 4 * width wraps to 4 in 32 bits; the destination row holds 2 pixels.
  std::uint8_t source[16] = {};
  std::uint32_t dst[2] = {0x12345678u, 0x12345678u};
  FramePlanes planes;
  planes.format = PF::BGRX;
  planes.width = 0x40000001;
  planes.height = 1;
  planes.data[0] = source;
  // Widened before the multiplication, so the stride itself is correct and passes for a long
  // enough row; the refusal has to come from the byte count. Accepting the frame would run far
  // past both small arrays.
  planes.stride[0] = std::ptrdiff_t(planes.width) * 4;
  planes.rows[0] = 1;
  EXPECT_FALSE(ConvertPlanes(planes, reinterpret_cast<std::uint8_t*>(dst), 8, false));
  EXPECT_EQ(dst[0], 0x12345678u);
}

// --- Through GStreamer buffers, laid out as GStreamer lays out each format ---

void EnsureGst() {
  if (!gst_is_initialized()) gst_init(nullptr, nullptr);
}

// A buffer of `format` at w x h in GStreamer's layout, `padding` bytes after every row, with
// video meta that states the layout when `meta` is set. Rows are copied from `planes`.
struct GstTestBuffer {
  // Describes the layout of the buffer: the stride and offset of each plane and the total size.
  GstVideoInfo info;
  GstBuffer* buffer = nullptr;
  GstTestBuffer(const FramePlanes& planes, int padding, bool meta) {
    EnsureGst();
    // GStreamer fills in its own default strides and offsets here, which may be larger than the
    // tight rows of the source planes.
    gst_video_info_set_format(&info, gst_video_format_from_string(GstFormatName(planes.format)),
                              guint(planes.width), guint(planes.height));
    if (padding > 0) {
      GstVideoAlignment align;
      gst_video_alignment_reset(&align);
      align.padding_right = guint(padding);
      // Recomputes strides, offsets and size for the padding, so it has to run before the buffer
      // is allocated from info.size.
      gst_video_info_align(&info, &align);
    }
    buffer = gst_buffer_new_allocate(nullptr, info.size, nullptr);
    GstMapInfo map;
    gst_buffer_map(buffer, &map, GST_MAP_WRITE);
    // Marks the bytes that the row copies below do not reach, such as padding.
    std::memset(map.data, 0xCD, map.size);
    for (int p = 0; p < PlaneCount(planes.format); ++p) {
      // Copies just the bytes that hold pixels. The source and the buffer have different strides,
      // so each row is addressed on its own.
      const std::ptrdiff_t rowBytes = PlaneRowBytes(planes.format, p, planes.width);
      for (int y = 0; y < PlaneRows(planes.format, p, planes.height); ++y)
        std::memcpy(map.data + info.offset[p] + std::size_t(y) * std::size_t(info.stride[p]),
                    planes.data[p] + y * planes.stride[p], std::size_t(rowBytes));
    }
    gst_buffer_unmap(buffer, &map);
    if (meta)
      gst_buffer_add_video_meta_full(
          buffer, GST_VIDEO_FRAME_FLAG_NONE, GST_VIDEO_INFO_FORMAT(&info), guint(planes.width),
          guint(planes.height), GST_VIDEO_INFO_N_PLANES(&info), info.offset, info.stride);
  }
  // Drops the one reference taken at allocation. A copy of this struct would drop it a second
  // time, so the tests keep each one in a single local variable.
  ~GstTestBuffer() { gst_buffer_unref(buffer); }
  CameraFrame Frame() const { return CameraFrameOfBuffer(info, buffer); }
};

// Reads the bitmap pixel by pixel in row order, the order of TestFrame::samples, so the result can
// go straight to WorstError and MirrorRows.
std::vector<std::uint32_t> Pixels(const TBitmap& bitmap) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) out.push_back(bitmap.Pixel(x, y));
  return out;
}

// In the tables below, each layout with padding also carries video meta.
struct GstLayout {
  const char* name;
  int width, height, padding;
  bool meta;
};

TEST(FrameToBitmap, EveryYuvFormatFromGStreamerBuffers) {
  // 34 x 6: vector body plus tail; 17 x 5: odd sizes, whose last chroma sample covers one pixel.
  const GstLayout layouts[] = {{"plain", 34, 6, 0, false},
                               {"padded rows, video meta", 34, 6, 24, true},
                               {"odd size", 17, 5, 0, false},
                               {"odd size, padded rows, video meta", 17, 5, 8, true}};
  for (PF format : kYuvFormats) {
    for (const GstLayout& l : layouts) {
      SCOPED_TRACE(std::string(GstFormatName(format)) + ", " + l.name);
      // The source is laid out tightly; padding and strides come in when GstTestBuffer copies its
      // rows.
      const TestFrame t = MakeFrame(format, l.width, l.height, 0, Noise);
      const GstTestBuffer buffer(t.planes, l.padding, l.meta);
      const CameraFrame frame = buffer.Frame();
      ASSERT_TRUE(frame.IsValid());
      ASSERT_EQ(frame.Format(), format);
      TBitmap bitmap;
      ASSERT_TRUE(ConvertFrameToBitmap(frame, bitmap, TSizing::TakePictureSize, TMirroring::None));
      ASSERT_EQ(bitmap.Width(), l.width);
      ASSERT_EQ(bitmap.Height(), l.height);
      // Copied out now, because the mirrored conversion below writes into the same bitmap.
      const auto plain = Pixels(bitmap);
      // GStreamer's default colorimetry at this size is BT.601 limited range, as the frame's.
      EXPECT_LE(WorstError(t, plain), 2);
      ASSERT_TRUE(
          ConvertFrameToBitmap(frame, bitmap, TSizing::TakePictureSize, TMirroring::LeftRight));
      EXPECT_EQ(Pixels(bitmap), MirrorRows(plain, l.width));
    }
  }
}

TEST(FrameToBitmap, GreyAndEveryRgbOrderFromGStreamerBuffers) {
  // Where red, green and blue lie in a pixel's bytes.
  const struct {
    PF format;
    int bytes, r, g, b;
  } cases[] = {{PF::Y8, 1, 0, 0, 0},   {PF::RGB24, 3, 0, 1, 2}, {PF::BGR24, 3, 2, 1, 0},
               {PF::BGRX, 4, 2, 1, 0}, {PF::BGRA, 4, 2, 1, 0},  {PF::XRGB, 4, 1, 2, 3},
               {PF::ARGB, 4, 1, 2, 3}, {PF::RGBX, 4, 0, 1, 2},  {PF::RGBA, 4, 0, 1, 2},
               {PF::XBGR, 4, 3, 2, 1}, {PF::ABGR, 4, 3, 2, 1}};
  for (const auto& c : cases) {
    for (const GstLayout& l : {GstLayout{"odd size", 17, 5, 0, false},
                               GstLayout{"odd size, padded rows, video meta", 17, 5, 12, true}}) {
      SCOPED_TRACE(std::string(GstFormatName(c.format)) + ", " + l.name);
      std::vector<std::uint8_t> bytes(std::size_t(l.width) * l.height * c.bytes);
      // Noise fills the alpha or unused bytes as well, so the comparison with an opaque colour
      // also proves that they are ignored.
      for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(Noise(int(i), 3).y);
      FramePlanes planes;
      planes.format = c.format;
      planes.width = l.width;
      planes.height = l.height;
      planes.data[0] = bytes.data();
      planes.stride[0] = std::ptrdiff_t(l.width) * c.bytes;
      planes.rows[0] = l.height;
      const GstTestBuffer buffer(planes, l.padding, l.meta);
      TBitmap bitmap;
      ASSERT_TRUE(
          ConvertFrameToBitmap(buffer.Frame(), bitmap, TSizing::TakePictureSize, TMirroring::None));
      for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < l.width; ++x) {
          const std::uint8_t* px = bytes.data() + (std::size_t(y) * l.width + x) * c.bytes;
          ASSERT_EQ(bitmap.Pixel(x, y), MakeColor(px[c.r], px[c.g], px[c.b])) << x << "," << y;
        }
    }
  }
}

TEST(FrameToBitmap, ABufferTooSmallForItsPlanesIsRefused) {
  const TestFrame t = MakeFrame(PF::YUV420P, 34, 6, 0, Noise);
  for (bool meta : {false, true}) {
    SCOPED_TRACE(meta ? "with video meta" : "without video meta");
    const GstTestBuffer whole(t.planes, 0, meta);
    // The same layout in a buffer cut short in its last plane.
    GstBuffer* cut =
        gst_buffer_copy_region(whole.buffer, GST_BUFFER_COPY_ALL, 0, whole.info.size - 20);
    // The info still describes the full 336 bytes, so the check has to look at the real size of
    // the buffer. At 34 x 6 a chroma row holds 17 bytes at a stride of 20, so the missing 20 bytes
    // are the third row of the last plane.
    const CameraFrame frame = CameraFrameOfBuffer(whole.info, cut);
    TBitmap kept(3, 3, TPixelFormat::RGB32);
    kept.SetPixel(0, 0, MakeColor(9, 9, 9));
    EXPECT_FALSE(ConvertFrameToBitmap(frame, kept, TSizing::TakePictureSize, TMirroring::None));
    // The bitmap keeps its 3 x 3 size even though the call asked it to take the picture's, so the
    // frame is checked before the bitmap is resized.
    EXPECT_EQ(kept.Width(), 3);
    EXPECT_EQ(kept.Pixel(0, 0), MakeColor(9, 9, 9));
    gst_buffer_unref(cut);
  }
}

TEST(FrameToBitmap, EncodingFollowsTheCapsColorimetry) {
  EnsureGst();
  const struct {
    const char* colorimetry;
    YuvEncoding want;
  } cases[] = {{"bt601", {YuvEncoding::Bt601, false}},
               {"bt709", {YuvEncoding::Bt709, false}},
               {"bt2020", {YuvEncoding::Bt2020, false}},
               {"1:4:0:0", {YuvEncoding::Bt601, true}},  // what jpegdec says of JPEG
               {"1:3:0:0", {YuvEncoding::Bt709, true}}};
  // In the numeric form the first field is the range, where 1 is full, and the second the matrix,
  // 4 for BT.601 and 3 for BT.709. The zeros leave the transfer function and the primaries
  // unknown, which must not keep the matrix from being used.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colorimetry);
    const std::string text = std::string(
                                 "video/x-raw,format=NV12,width=4,height=4,framerate=30/1,"
                                 "colorimetry=") +
                             c.colorimetry;
    GstCaps* caps = gst_caps_from_string(text.c_str());
    ASSERT_NE(caps, nullptr);
    // A 4 x 4 NV12 picture takes 16 bytes of luma and 8 of chroma.
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, 24, nullptr);
    // The sample takes its own references to the buffer and the caps, so the test still has to
    // release all three at the end.
    GstSample* sample = gst_sample_new(buffer, caps, nullptr, nullptr);
    const CameraFrame frame = CameraFrameOfSample(sample);
    ASSERT_TRUE(frame.IsValid());
    EXPECT_EQ(frame.Planes().encoding, c.want);
    gst_sample_unref(sample);
    gst_buffer_unref(buffer);
    gst_caps_unref(caps);
  }
}

// A frame of memory of its own holding t's rows.
CameraFrame OwnFrame(const TestFrame& t) {
  // The frame chooses its own strides, which may differ from those of the source, so the rows are
  // copied one at a time.
  CameraFrame frame = CameraFrame::Allocate(t.planes.format, t.planes.width, t.planes.height);
  for (int p = 0; p < PlaneCount(t.planes.format); ++p)
    for (int y = 0; y < PlaneRows(t.planes.format, p, t.planes.height); ++y)
      std::memcpy(frame.Bits(p) + y * frame.Stride(p), t.planes.data[p] + y * t.planes.stride[p],
                  std::size_t(PlaneRowBytes(t.planes.format, p, t.planes.width)));
  return frame;
}

TEST(FrameToBitmap, SizeRulesAndSteadyStateReuse) {
  // The temporary TestFrame is gone after this line; the frame can be used further because
  // OwnFrame copied the rows.
  const CameraFrame frame = OwnFrame(MakeFrame(PF::NV12, 32, 4, 0, Noise));

  TBitmap other(8, 8, TPixelFormat::RGB32);
  other.SetPixel(1, 1, MakeColor(1, 2, 3));
  // KeepBitmapSize refuses a picture of another size: 32 x 4 does not go into 8 x 8, and the
  // bitmap keeps its content.
  EXPECT_FALSE(ConvertFrameToBitmap(frame, other, TSizing::KeepBitmapSize, TMirroring::None));
  EXPECT_EQ(other.Width(), 8);
  EXPECT_EQ(other.Pixel(1, 1), MakeColor(1, 2, 3));

  TBitmap bitmap;
  ASSERT_TRUE(ConvertFrameToBitmap(frame, bitmap, TSizing::TakePictureSize, TMirroring::None));
  // The generation serves as the sign of a reallocation. Once the size fits, neither sizing rule
  // nor mirroring may change it, so a running camera reuses one buffer.
  const auto generation = bitmap.Generation();
  ASSERT_TRUE(ConvertFrameToBitmap(frame, bitmap, TSizing::KeepBitmapSize, TMirroring::LeftRight));
  ASSERT_TRUE(ConvertFrameToBitmap(frame, bitmap, TSizing::TakePictureSize, TMirroring::None));
  EXPECT_EQ(bitmap.Generation(), generation) << "the buffer was reallocated";

  EXPECT_FALSE(
      ConvertFrameToBitmap(CameraFrame(), bitmap, TSizing::TakePictureSize, TMirroring::None));
  // An empty frame is refused without clearing the bitmap, which still has the last picture's
  // size.
  EXPECT_EQ(bitmap.Width(), 32);
}

TEST(FrameToBitmap, TellsOfEveryRowOnceInOrderAndOnlyOnceItIsWritten) {
  // A reader of the bands takes the rows as they come: each band must be written when told of.
  const QSize sizes[] = {{32, 1}, {32, 2}, {33, 17}, {640, 480}, {1920, 1080}, {4000, 3}};
  for (const QSize size : sizes) {
    SCOPED_TRACE(::testing::PrintToString(size.width()) + "x" +
                 ::testing::PrintToString(size.height()));
    const CameraFrame frame = OwnFrame(MakeFrame(PF::YUYV, size.width(), size.height(), 0, Noise));
    // Converted in one go without a callback, to compare each band with.
    TBitmap reference;
    ASSERT_TRUE(
        ConvertFrameToBitmap(frame, reference, TSizing::TakePictureSize, TMirroring::LeftRight));
    TBitmap bitmap;
    int next = 0, bands = 0;
    // Called during the conversion with a half-open range of rows, from first up to but not
    // including end. A failed ASSERT leaves only this lambda; next then stays behind, so the
    // following checks fail as well.
    const TRowsWritten told = [&](int first, int end) {
      // Each band has to start where the previous one ended, which rules out gaps, overlaps and
      // any other order. Together with the final check that next equals the height, every row is
      // told of exactly once.
      ASSERT_EQ(first, next);
      ASSERT_GT(end, first);
      for (int y = first; y < end; ++y)
        ASSERT_EQ(std::memcmp(bitmap.Image().constScanLine(y), reference.Image().constScanLine(y),
                              std::size_t(size.width()) * 4),
                  0)
            << "row " << y;
      next = end;
      ++bands;
    };
    ASSERT_TRUE(
        ConvertFrameToBitmap(frame, bitmap, TSizing::TakePictureSize, TMirroring::LeftRight, told));
    EXPECT_EQ(next, size.height());
    // Bands of some rows, not a call a row nor one for the whole of a large frame.
    if (size.height() >= 480) {
      EXPECT_GT(bands, 1);
      EXPECT_LT(bands, size.height() / 2);
    }
  }
}

}  // namespace
