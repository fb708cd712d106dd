// An output's picture scaled from the one shown: against a plain reference, pixel by pixel.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

#include "pipeline/picture_scale.h"

namespace {

// Source pixel j's weight in output pixel i along one side: the share of the output pixel's span
// that j covers when it shrinks, else linear between the two nearest pixel centres.
std::vector<double> ReferenceWeights(int from, int to, int i) {
  std::vector<double> w(std::size_t(from), 0.0);
  const double scale = double(from) / to;
  if (from >= to) {
    const double a = i * scale, b = (i + 1) * scale;
    for (int j = 0; j < from; ++j)
      w[j] = std::max(0.0, std::min(b, j + 1.0) - std::max(a, 1.0 * j));
    for (double& v : w) v /= scale;
  } else {
    const double x = std::clamp((i + 0.5) * scale - 0.5, 0.0, from - 1.0);
    const int j = std::min(int(x), from - 1);
    const double f = x - j;
    w[j] += 1 - f;
    if (f > 0) w[j + 1] += f;
  }
  return w;
}

// The most that any byte of `scaled` differs from the reference's unrounded value.
double WorstError(const QImage& from, const QImage& scaled) {
  // Each output row's and column's source pixels with their weights, the ones that count.
  using Taps = std::vector<std::pair<int, double>>;
  const auto taps = [](int from, int to) {
    std::vector<Taps> side(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
      const std::vector<double> w = ReferenceWeights(from, to, i);
      for (int j = 0; j < from; ++j)
        if (w[j] > 0) side[i].push_back({j, w[j]});
    }
    return side;
  };
  const std::vector<Taps> wx = taps(from.width(), scaled.width());
  const std::vector<Taps> wy = taps(from.height(), scaled.height());
  double worst = 0;
  for (int y = 0; y < scaled.height(); ++y)
    for (int x = 0; x < scaled.width(); ++x) {
      double c[3] = {0, 0, 0};
      for (const auto& [j, v] : wy[y])
        for (const auto& [k, u] : wx[x]) {
          const QRgb p = from.pixel(k, j);
          c[0] += u * v * qRed(p);
          c[1] += u * v * qGreen(p);
          c[2] += u * v * qBlue(p);
        }
      const QRgb s = scaled.pixel(x, y);
      if (qAlpha(s) != 255) return 999;
      worst = std::max(
          {worst, std::abs(qRed(s) - c[0]), std::abs(qGreen(s) - c[1]), std::abs(qBlue(s) - c[2])});
    }
  return worst;
}

// A photo-like picture, its colour gradients under noise, read through a view whose rows are
// longer than the picture (as the output the window paints into is).
struct Source {
  QImage wide;
  QImage view;
};

Source Picture(int w, int h, bool grey) {
  Source s{QImage(w + 3, h, QImage::Format_RGB32), {}};
  std::mt19937 random(std::uint32_t(w * 7919 + h));
  std::uniform_int_distribution<int> noise(-40, 40);
  const auto level = [&](int v) { return std::clamp(v + noise(random), 0, 255); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w + 3; ++x) {
      const int r = level(255 * x / (w + 3)), g = grey ? r : level(255 * y / h);
      s.wide.setPixel(x, y, qRgb(r, g, grey ? r : level(128)));
    }
  s.view = QImage(s.wide.constScanLine(0) + 4, w, h, s.wide.bytesPerLine(), QImage::Format_RGB32);
  return s;
}

struct ScaleCase {
  const char* name;
  QSize from, to;
  bool exact = false;  // a small ratio: the exact average, rounded (either way at a tie)
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << c.name;
}

class ScalePictureTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScalePictureTest, EachPixelIsTheRoundedReference) {
  const ScaleCase c = GetParam();
  for (const bool grey : {false, true}) {
    const Source source = Picture(c.from.width(), c.from.height(), grey);
    QImage first;
    for (SimdLevel limit : {SimdLevel::Sse2, SimdLevel::Avx512}) {
      SCOPED_TRACE(testing::Message() << (grey ? "grey " : "colour ") << int(limit));
      TBitmap out(c.to.width(), c.to.height(), TPixelFormat::RGB32);
      ScalePicture(source.view, out, limit);
      const QImage scaled = out.ToImage();
      ASSERT_EQ(scaled.size(), c.to);
      EXPECT_LE(WorstError(source.view, scaled), c.exact ? 0.5 + 1e-9 : 0.6);
      // Every vector width gives the same pixels.
      if (first.isNull())
        first = scaled;
      else
        EXPECT_EQ(scaled, first);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScalePictureTest,
                         ::testing::Values(
                             // Small ratios, exact.
                             ScaleCase{"Full_HD_to_720p_by_3_2", {1920, 1080}, {1280, 720}, true},
                             ScaleCase{"QHD_to_720p_by_2", {2560, 1440}, {1280, 720}, true},
                             ScaleCase{"Full_HD_by_3", {1920, 1080}, {640, 360}, true},
                             ScaleCase{"By_5_3", {1600, 1200}, {960, 720}, true},
                             ScaleCase{"VGA_up_by_2_3", {640, 480}, {960, 720}, true},
                             ScaleCase{"VGA_up_to_720p", {640, 480}, {1280, 720}, true},
                             ScaleCase{"One_side_only", {1280, 720}, {1280, 480}, true},
                             ScaleCase{"Tiny_by_3_2", {3, 3}, {2, 2}, true},
                             ScaleCase{"One_pixel_up", {1, 1}, {4, 3}, true},
                             ScaleCase{"One_pixel_wide", {1, 9}, {1, 4}, true},
                             ScaleCase{"One_pixel_high", {9, 1}, {4, 1}, true},
                             ScaleCase{"One_pixel_wide_up", {1, 4}, {2, 9}, true},
                             // Other ratios, in fractions.
                             ScaleCase{"Full_HD_to_1366x768", {1920, 1080}, {1366, 768}},
                             ScaleCase{"Odd_sizes_down", {101, 37}, {63, 20}},
                             ScaleCase{"Narrower_taller", {13, 11}, {20, 7}},
                             ScaleCase{"To_one_pixel", {33, 17}, {1, 1}},
                             ScaleCase{"Prime_by_almost_14", {4099, 5}, {300, 3}}),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(ScalePicture, CopiesAtTheSameSize) {
  const Source source = Picture(37, 5, false);
  TBitmap out(37, 5, TPixelFormat::RGB32);
  ScalePicture(source.view, out);
  EXPECT_EQ(out.ToImage(), source.view);
}

}  // namespace
