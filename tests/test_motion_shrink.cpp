#include <gtest/gtest.h>

#include <QImage>
#include <QRandomGenerator>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

#include "doubles/synthetic_camera.h"
#include "mainwindow/viewport_geometry.h"
#include "pipeline/frame_pipeline.h"
#include "pipeline/motion_kernel.h"
#include "pipeline/motion_shrink.h"
#include "support/motion_pictures.h"

namespace {

// Each block's mean grey level, rounded half up, from the motion image's blue bytes.
QImage ReferenceShrink(const QImage& motion, int k) {
  QImage out((motion.width() + k - 1) / k, (motion.height() + k - 1) / k, QImage::Format_RGB32);
  for (int by = 0; by < out.height(); ++by) {
    for (int bx = 0; bx < out.width(); ++bx) {
      unsigned sum = 0, n = 0;
      for (int y = by * k; y < std::min(motion.height(), by * k + k); ++y)
        for (int x = bx * k; x < std::min(motion.width(), bx * k + k); ++x, ++n)
          sum += qBlue(motion.pixel(x, y));
      const unsigned level = (2 * sum + n) / (2 * n);
      out.setPixel(bx, by, 0xFF000000u | level * 0x010101u);
    }
  }
  return out;
}

// ---- Shrinking the motion rows as they are written ----

struct ShrinkCase {
  const char* name;
  int w, h, k;
  int range;  // channel values drawn from 0..range; small ranges give many half-way means
};

void PrintTo(const ShrinkCase& c, std::ostream* os) {
  *os << c.name;
}

class MotionShrinkTest : public ::testing::TestWithParam<ShrinkCase> {};

TEST_P(MotionShrinkTest, EachPixelIsItsBlocksRoundedMeanGrey) {
  const ShrinkCase c = GetParam();
  const QImage current = Noise(c.w, c.h, 1, c.range), previous = Noise(c.w, c.h, 2, c.range);
  const auto shrinkRows = [&](TBitmap& out, SimdLevel limit) {
    MotionShrink shrink;
    ASSERT_TRUE(shrink.Begin(c.w, c.h, c.k, out));
    for (int y = 0; y < c.h; ++y) {
      std::uint32_t* sums = shrink.RowSums(y);
      ASSERT_NE(sums, nullptr);
      const auto* cr = reinterpret_cast<const std::uint32_t*>(current.constScanLine(y));
      const auto* pr = reinterpret_cast<const std::uint32_t*>(previous.constScanLine(y));
      MotionLevelSum(cr, pr, sums, c.w, shrink.StartsBlockRow(y), limit);
      EXPECT_EQ(shrink.Complete(), false);
      shrink.EndRow(y);
    }
    ASSERT_TRUE(shrink.Complete());
  };
  // The SSE2 kernels and the widest that the CPU has give the same pictures.
  for (SimdLevel limit : {SimdLevel::Sse2, SimdLevel::Avx512}) {
    SCOPED_TRACE(int(limit));
    QImage motion(c.w, c.h, QImage::Format_RGB32);
    for (int y = 0; y < c.h; ++y)
      MotionKernel(reinterpret_cast<const std::uint32_t*>(current.constScanLine(y)),
                   reinterpret_cast<const std::uint32_t*>(previous.constScanLine(y)),
                   reinterpret_cast<std::uint32_t*>(motion.scanLine(y)), c.w, limit);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        ASSERT_EQ(motion.pixel(x, y), MotionPixel(current.pixel(x, y), previous.pixel(x, y)))
            << x << "," << y;
    TBitmap out;
    shrinkRows(out, limit);
    EXPECT_EQ(out.Image(), ReferenceShrink(motion, c.k));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, MotionShrinkTest,
    ::testing::Values(ShrinkCase{"Full_HD_by_3", 1920, 1080, 3, 255},
                      ShrinkCase{"HD_by_2_near_black", 1280, 720, 2, 3},
                      ShrinkCase{"Ragged_edges_by_4", 643, 481, 4, 255},
                      ShrinkCase{"Ragged_edges_by_5_near_black", 101, 57, 5, 2},
                      ShrinkCase{"Largest_factor", 70, 37, MotionShrink::kMaxFactor, 255},
                      ShrinkCase{"Smaller_than_one_block", 3, 2, 4, 255}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MotionShrink, RowsOutOfOrderOrFactorsOutOfRangeGiveNoPicture) {
  MotionShrink shrink;
  TBitmap out;
  EXPECT_FALSE(shrink.Begin(64, 48, 1, out));
  EXPECT_FALSE(shrink.Begin(64, 48, MotionShrink::kMaxFactor + 1, out));
  EXPECT_FALSE(shrink.Begin(0, 48, 2, out));

  ASSERT_TRUE(shrink.Begin(8, 4, 2, out));
  ASSERT_NE(shrink.RowSums(0), nullptr);
  shrink.EndRow(0);
  EXPECT_EQ(shrink.RowSums(2), nullptr);  // row 1 skipped
  EXPECT_EQ(shrink.RowSums(1), nullptr);  // and the picture is given up
  shrink.EndRow(1);
  EXPECT_FALSE(shrink.Complete());
}

struct FactorCase {
  const char* name;
  TRectF source, dest;
  int factor;
};

void PrintTo(const FactorCase& c, std::ostream* os) {
  *os << c.name;
}

class ShrinkFactorTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(ShrinkFactorTest, IsTheWholeFactorThatKeepsTheDestinationCovered) {
  EXPECT_EQ(MotionShrink::FactorFor(GetParam().source, GetParam().dest), GetParam().factor);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Rectangles, ShrinkFactorTest,
    ::testing::Values(FactorCase{"Full_HD_into_640x360", {0, 0, 1920, 1080}, {0, 60, 640, 420}, 3},
                      FactorCase{"Full_HD_into_800x450", {0, 0, 1920, 1080}, {0, 0, 800, 450}, 2},
                      FactorCase{"Narrow_side_decides", {0, 0, 1920, 1080}, {0, 0, 400, 540}, 2},
                      FactorCase{"Own_size", {0, 0, 1280, 720}, {0, 0, 1280, 720}, 0},
                      FactorCase{"Less_than_half", {0, 0, 1280, 720}, {0, 0, 700, 400}, 0},
                      FactorCase{"Enlarged", {0, 0, 640, 480}, {0, 0, 1936, 1452}, 0},
                      FactorCase{"Tiny_window_stops_at_the_largest",
                                 {0, 0, 3840, 2160},
                                 {0, 0, 64, 36},
                                 MotionShrink::kMaxFactor},
                      FactorCase{"Empty_destination", {0, 0, 640, 480}, {10, 10, 10, 10}, 0},
                      FactorCase{"Not_a_number", {0, 0, 640, 480}, {0, 0, kNaN, 100}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- In the pipeline ----

QImage Region(const TBitmap& b, const TRectF& r) {
  return b.Image()
      .copy(int(r.Left), int(r.Top), int(r.Width()), int(r.Height()))
      .convertToFormat(QImage::Format_RGB32);
}

// The motion image of two noise frames, by the pixel rule.
TEST(FramePipelineShrink, AShrunkPictureIsDrawnFromTheMotionRows) {
  SyntheticCamera camera(SyntheticCamera::Options{TypicalWebcamSettings(), {}, false, {}});
  camera.SetActive(true);
  for (bool front : {true, false}) {
    SCOPED_TRACE(front ? "front camera" : "back camera");
    FramePipeline pipeline;
    pipeline.FrontCameraSelected = front;
    TBitmap output(640, 480);
    const TRectF source{0, 0, 1920, 1080};
    const TRectF dest = LetterboxRect(1920, 1080, 640, 480);
    quint32 seed = 10;
    QImage previous, current;
    const auto deliver = [&] {
      previous = current;
      current = Noise(1920, 1080, seed++, 255);
      camera.DeliverFrame(current);
    };
    // The front camera's frames, and so their motion image, are mirrored.
    const auto expectedMotion = [&] {
      const QImage motion = ExpectedMotion(current, previous);
      return front ? motion.mirrored(true, false) : motion;
    };
    const auto next = [&](const TRectF& d) {
      deliver();
      return pipeline.ProcessFrame(camera, output, source, d);
    };
    ASSERT_TRUE(next(dest));
    EXPECT_NE(pipeline.ShrunkMotion(), nullptr);  // the first frame's place asks for it already
    ASSERT_TRUE(next(dest));
    ASSERT_NE(pipeline.ShrunkMotion(), nullptr);
    const QImage motion = expectedMotion();
    const QImage expected = ReferenceShrink(motion, 3);
    EXPECT_EQ(pipeline.ShrunkMotion()->Image(), expected);
    EXPECT_EQ(Region(output, dest), expected);  // drawn 1:1
    // The full-size image, left for later, is still there to ask for after the frame ended.
    ASSERT_EQ(pipeline.LastShownPicture(), pipeline.MotionBitmap.get());
    EXPECT_EQ(pipeline.LastShownPicture()->Image(), motion);

    // Asked for before the frame ends, and with the frames swapped: the same image.
    deliver();
    ASSERT_TRUE(pipeline.TakeFrame(camera));
    pipeline.Paint(output, source, dest);
    EXPECT_EQ(pipeline.Motion().Image(), expectedMotion());
    pipeline.FinishFrame();
    EXPECT_EQ(pipeline.Motion().Image(), expectedMotion());

    // A larger destination asks for another factor, from its first frame.
    const TRectF larger{0, 0, 800, 450};
    output.SetSize(800, 450);
    ASSERT_TRUE(next(larger));
    EXPECT_EQ(pipeline.Motion().Image(), expectedMotion());
    ASSERT_NE(pipeline.ShrunkMotion(), nullptr);
    EXPECT_EQ(pipeline.ShrunkMotion()->Image(), ReferenceShrink(expectedMotion(), 2));
    ASSERT_TRUE(next(larger));
    ASSERT_NE(pipeline.ShrunkMotion(), nullptr);
    EXPECT_EQ(pipeline.ShrunkMotion()->Image(), ReferenceShrink(expectedMotion(), 2));

    // The human view has no shrunk motion picture.
    pipeline.SnakeVision = false;
    ASSERT_TRUE(next(larger));
    EXPECT_EQ(pipeline.ShrunkMotion(), nullptr);
  }
}

// A front camera's frames are kept unmirrored while only the shrunk motion picture is drawn, and
// mirrored again for anything else. Whatever the order of views, sizes and cameras, what is shown
// must be what mirroring every frame gives.
struct ViewStep {
  bool front, snake, shrunk;
  bool look;  // ask for the full picture shown, which writes a motion image left for later
  int w = 970, h = 541;
};

void PrintTo(const ViewStep& s, std::ostream* os) {
  *os << s.w << "x" << s.h << (s.front ? " front" : " back") << (s.snake ? " snake" : " human")
      << (s.shrunk ? " shrunk" : " whole") << (s.look ? " look" : "");
}

TEST(FramePipelineShrink, EveryViewAndSizeShowsThePictureOfTheFramesAsShown) {
  const ViewStep steps[] = {{true, true, true, true},
                            {true, true, true, false},
                            {true, true, true, false},
                            {true, true, false, true},
                            {true, true, false, false},
                            {true, true, true, false},
                            {true, false, true, true},
                            {true, true, true, true},
                            {true, true, true, false},
                            {false, true, true, true},
                            {false, true, true, false},
                            {true, true, true, false},
                            {true, true, true, true},
                            {true, true, true, false, 661, 373},
                            {true, true, true, false, 661, 373},
                            {true, true, true, true, 661, 373},
                            {true, false, false, true, 661, 373}};
  SyntheticCamera camera(SyntheticCamera::Options{TypicalWebcamSettings(), {}, false, {}});
  camera.SetActive(true);
  FramePipeline pipeline;
  // Each frame as shown: seeded unmirrored, mirrored for the front camera.
  QImage previous, motion;
  TBitmap output(970, 541);
  quint32 seed = 70;
  int shrunkSeen = 0;
  for (const ViewStep& step : steps) {
    SCOPED_TRACE(::testing::PrintToString(step));
    QImage frame = Noise(step.w, step.h, seed++, 255);
    camera.DeliverFrame(frame);
    pipeline.FrontCameraSelected = step.front;
    pipeline.SnakeVision = step.snake;
    const TRectF source{0, 0, float(step.w), float(step.h)};
    const TRectF dest = step.shrunk ? LetterboxRect(step.w, step.h, 320, 240) : source;
    ASSERT_TRUE(pipeline.ProcessFrame(camera, output, source, dest));

    if (previous.size() != frame.size()) previous = motion = frame;
    if (step.front) frame = frame.mirrored(true, false);
    if (step.snake) motion = ExpectedMotion(frame, previous);
    previous = frame;

    const int factor = MotionShrink::FactorFor(source, dest);
    const TBitmap* shrunk = pipeline.ShrunkMotion();
    if (step.snake && factor != 0) {
      ASSERT_NE(shrunk, nullptr);
      ASSERT_EQ(shrunk->Image(), ReferenceShrink(motion, factor));
      ++shrunkSeen;
    } else if (step.snake) {
      ASSERT_EQ(Region(output, dest), motion);  // at its own size
    }
    if (step.look) {
      ASSERT_NE(pipeline.LastShownPicture(), nullptr);
      ASSERT_EQ(pipeline.LastShownPicture()->Image(), step.snake ? motion : frame);
    }
  }
  EXPECT_EQ(shrunkSeen, 13);  // every shrunk step in snake view
}

TEST(FramePipelineShrink, AViewSwitchedBetweenTakeAndPaintShowsTheMirroredPicture) {
  SyntheticCamera camera(SyntheticCamera::Options{TypicalWebcamSettings(), {}, false, {}});
  camera.SetActive(true);
  FramePipeline pipeline;
  TBitmap output(970, 541);
  const TRectF whole{0, 0, 970, 541};
  const TRectF shrunk = LetterboxRect(970, 541, 320, 240);
  QImage frames[5];
  for (quint32 i = 0; i < 5; ++i) frames[i] = Noise(970, 541, 90 + i, 255);
  for (int i = 0; i < 3; ++i) {  // the third frame is kept unmirrored
    camera.DeliverFrame(frames[i]);
    ASSERT_TRUE(pipeline.ProcessFrame(camera, output, whole, shrunk));
  }
  camera.DeliverFrame(frames[3]);
  ASSERT_TRUE(pipeline.TakeFrame(camera));
  pipeline.SnakeVision = false;
  pipeline.Paint(output, whole, whole);
  pipeline.FinishFrame();
  const QImage shown = frames[3].mirrored(true, false);
  EXPECT_EQ(Region(output, whole), shown);
  EXPECT_EQ(pipeline.LastShownPicture()->Image(), shown);
  // The next motion image is against that frame as it was shown.
  pipeline.SnakeVision = true;
  camera.DeliverFrame(frames[4]);
  ASSERT_TRUE(pipeline.ProcessFrame(camera, output, whole, whole));
  EXPECT_EQ(pipeline.Motion().Image(), ExpectedMotion(frames[4].mirrored(true, false), shown));
}

// A running back camera's pipeline, its frames pushed by the test.
class BackCameraPipeline : public ::testing::Test {
 protected:
  BackCameraPipeline() {
    camera.SetActive(true);
    pipeline.FrontCameraSelected = false;
  }
  SyntheticCamera camera{SyntheticCamera::Options{TypicalWebcamSettings(), {}, false, {}}};
  FramePipeline pipeline;
};

TEST_F(BackCameraPipeline, AMotionImageLeftForLaterOutlivesAFrameThatCouldNotBeTaken) {
  TBitmap output(320, 240);
  const TRectF source{0, 0, 960, 540};
  const TRectF dest = LetterboxRect(960, 540, 320, 240);
  QImage frames[3];
  for (quint32 i = 0; i < 3; ++i) {
    frames[i] = Noise(960, 540, 40 + i, 255);
    camera.DeliverFrame(frames[i]);
    ASSERT_TRUE(pipeline.ProcessFrame(camera, output, source, dest));
  }
  ASSERT_NE(pipeline.ShrunkMotion(), nullptr);
  camera.DeliverFrame(CameraFrame());  // nothing to convert
  EXPECT_FALSE(pipeline.TakeFrame(camera));
  EXPECT_EQ(pipeline.Motion().Image(), ExpectedMotion(frames[2], frames[1]));
}

TEST_F(BackCameraPipeline, AThinMovingLineKeepsItsBrightnessAtEveryStep) {
  // A one-pixel line moving a pixel per frame lights two motion columns. Shrunk by 3 they must
  // give a row the same total at every step, or fine motion edges shimmer.
  TBitmap output(640, 480);
  const TRectF source{0, 0, 1920, 1080};
  const TRectF dest = LetterboxRect(1920, 1080, 640, 480);
  for (int step = 0; step < 8; ++step) {
    QImage frame(1920, 1080, QImage::Format_RGB32);
    frame.fill(Qt::black);
    for (int y = 0; y < 1080; ++y) frame.setPixel(900 + step, y, 0xFFFFFFFFu);
    camera.DeliverFrame(frame);
    ASSERT_TRUE(pipeline.ProcessFrame(camera, output, source, dest));
    if (step < 2) continue;  // the first frame is black, the second the first shrunk
    const QImage row = Region(output, dest).copy(0, 180, 640, 1);
    int total = 0, brightest = 0;
    for (int x = 0; x < row.width(); ++x) {
      total += qBlue(row.pixel(x, 0));
      brightest = std::max(brightest, qBlue(row.pixel(x, 0)));
    }
    SCOPED_TRACE(step);
    EXPECT_NEAR(total, 2 * 255 / 3, 1);
    EXPECT_LE(brightest, 170);
  }
}

}  // namespace
