/*
 * Checks the signs Orientation returns and the strict inside test of PointInTriangle from tables,
 * then draws a four-coloured bitmap through DrawRotatedBitmap and reads the canvas pixels back,
 * and last runs DetectFacesFromImage against a fake detector. The drawing tests get a new source
 * and target per test, but the rows of a table share them, so each row sets up its own scene. The
 * face tests replace a creation function and a cached detector that outlive a test, so the fixture
 * resets both before and after each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/bitmap.h"
#include "grijjywrapper/grijjywrapper.h"

namespace {

// ---- Orientation and PointInTriangle ----

TEST(GrijjyGeometry, Orientation) {
  struct Case {
    double x1, y1, x2, y2, x3, y3;
    // The sign of D = (x2 - x1)(y3 - y1) - (y2 - y1)(x3 - x1). The first row gives 1 * 1 - 0 * 0 =
    // 1, and swapping its B and C gives -1.
    int expected;
  };
  const Case cases[] = {
      {0, 0, 1, 0, 0, 1, 1},
      {0, 0, 0, 1, 1, 0, -1},
      {0, 0, 1, 1, 2, 2, 0},
      {3, 4, 3, 4, 7, 1, 0},  // A = B
      {1, 2, 5, 6, 1, 2, 0},  // A = C
      {5, 6, 1, 2, 1, 2, 0},  // B = C
      // D is 1 here, but 0 if the coordinates were rounded to single precision.
      {0, 0, 1, 1, 1e8, 1e8 + 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " "
                                    << c.x3 << "," << c.y3);
    EXPECT_EQ(Orientation(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.expected);
  }
}

TEST(GrijjyGeometry, PointInTriangle) {
  struct Case {
    double px, py, x1, y1, x2, y2, x3, y3;
    bool expected;
  };
  // The expectations fit a test for equal orientations. The triangle 0,0 10,0 0,10 has 1, while
  // (5, 0) with its bottom edge gives 0, so points on the border are outside. In the last row the
  // triangle has 0 but (5, 6) is off the line and gives 1.
  const Case cases[] = {
      {2, 2, 0, 0, 10, 0, 0, 10, true},
      {2, 2, 0, 10, 10, 0, 0, 0, true},   // corners the other way round
      {5, 0, 0, 0, 10, 0, 0, 10, false},  // on an edge
      {5, 5, 0, 0, 10, 0, 0, 10, false},  // on the slanted edge
      {0, 0, 0, 0, 10, 0, 0, 10, false},  // a corner
      {20, 20, 0, 0, 10, 0, 0, 10, false},
      {5, 5, 0, 0, 1, 1, 2, 2, true},  // all four on one line: every orientation is 0
      {5, 6, 0, 0, 1, 1, 2, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "P " << c.px << "," << c.py << " in " << c.x1 << "," << c.y1
                                    << " " << c.x2 << "," << c.y2 << " " << c.x3 << "," << c.y3);
    EXPECT_EQ(PointInTriangle(c.px, c.py, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.expected);
  }
}

// ---- DrawRotatedBitmap ----

constexpr TAlphaColor kTopLeft = 0xFFFF0000;
constexpr TAlphaColor kTopRight = 0xFF00FF00;
constexpr TAlphaColor kBottomLeft = 0xFF0000FF;
constexpr TAlphaColor kBottomRight = 0xFFFFFF00;

// 50 x 20, one colour per quadrant, so every corner can be found on the canvas.
void FillQuadrants(TBitmap& b) {
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      // In the 50 x 20 source the right half starts at x = 25 and the bottom half at y = 10, so no
      // source pixel mixes two colours.
      const bool right = x >= b.Width() / 2;
      const bool bottom = y >= b.Height() / 2;
      b.SetPixel(x, y,
                 bottom ? (right ? kBottomRight : kBottomLeft) : (right ? kTopRight : kTopLeft));
    }
}

// Starts as an inverted box, so the first pixel found sets all four sides. If nothing was drawn,
// right stays -1, which the matrix test uses as its sign of an empty canvas.
struct Bounds {
  // top is initialised from left, so left has to be declared before it.
  int left = std::numeric_limits<int>::max(), top = left, right = -1, bottom = -1;
};

// The box around the drawn (mostly opaque) pixels; right and bottom exclusive.
Bounds DrawnBounds(const TBitmap& b) {
  Bounds r;
  // The threshold of 128 leaves out faint edge pixels, so a smoothed edge moves the box by a pixel
  // at most in the cases here.
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (AlphaOf(b.Pixel(x, y)) >= 128) {
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        // The + 1 makes the side exclusive: a last drawn column of 74 gives 75, which can be
        // compared directly with a corner at x = 75.
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
      }
  return r;
}

// The 160 x 100 target has room for the largest placement in the table, whose bottom-right corner
// is at (135, 70), so no side of the box is cut off by the canvas.
class DrawRotatedBitmapTest : public ::testing::Test {
 protected:
  DrawRotatedBitmapTest() : source_(50, 20), target_(160, 100) { FillQuadrants(source_); }

  TBitmap source_;
  TBitmap target_;
};

TEST_F(DrawRotatedBitmapTest, CornersLandAlongTheLine) {
  struct Case {
    const char* name;
    TPointF p1, p2, o;
    float s;
    // Where the bitmap's corners land on the canvas.
    TPointF topLeft, topRight, bottomLeft, bottomRight;
  };
  // The bitmap is centred on the middle of P1-P2 with its top edge on the line, then moved by O.
  // Upright: 50 - 25 = 25 to 75. Quarter turn: y runs 25 to 75 along the line and x from -20 to 0,
  // which O moves to 20 to 40. Scaled: the left side is 50 - 25 + 10 = 35 and the right 35 + 50 *
  // 2 = 135.
  const Case cases[] = {
      {"upright", {0, 0}, {100, 0}, {0, 0}, 1, {25, 0}, {75, 0}, {25, 20}, {75, 20}},
      // A quarter turn clockwise over x -20..0, moved right by O so that it is on the canvas.
      {"quarter turn", {0, 0}, {0, 100}, {40, 0}, 1, {40, 25}, {40, 75}, {20, 25}, {20, 75}},
      {"upside down", {100, 0}, {0, 0}, {0, 40}, 1, {75, 40}, {25, 40}, {75, 20}, {25, 20}},
      // Grows about its top-left corner; the anchor keeps the unscaled half width, O is unscaled.
      {"scaled", {0, 0}, {100, 0}, {10, 30}, 2, {35, 30}, {135, 30}, {35, 70}, {135, 70}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TCanvas& canvas = target_.Canvas();
    ASSERT_TRUE(canvas.BeginScene());
    // The rows share target_, so pixels left by the row before would widen the measured box.
    canvas.Clear(TAlphaColors::Null);
    DrawRotatedBitmap(canvas, source_, c.p1, c.p2, c.o, c.s);
    canvas.EndScene();

    const Bounds b = DrawnBounds(target_);
    // Turning the bitmap changes which corner is leftmost or topmost, so the expected box is taken
    // from the extremes of all four corners.
    const float xs[] = {c.topLeft.X, c.topRight.X, c.bottomLeft.X, c.bottomRight.X};
    const float ys[] = {c.topLeft.Y, c.topRight.Y, c.bottomLeft.Y, c.bottomRight.Y};
    const float left = *std::min_element(std::begin(xs), std::end(xs));
    const float right = *std::max_element(std::begin(xs), std::end(xs));
    const float top = *std::min_element(std::begin(ys), std::end(ys));
    const float bottom = *std::max_element(std::begin(ys), std::end(ys));
    // One pixel of slack allows for smoothing along the edges.
    EXPECT_NEAR(b.left, left, 1);
    EXPECT_NEAR(b.right, right, 1);
    EXPECT_NEAR(b.top, top, 1);
    EXPECT_NEAR(b.bottom, bottom, 1);

    // A few pixels in from each corner, towards the middle, the corner's own colour shows.
    const float midX = (left + right) / 2, midY = (top + bottom) / 2;
    // Steps 3 pixels inwards on both axes, clear of blended edge pixels. For the upright top-left
    // corner (25, 0) with the middle at (50, 10) it reads (28, 3); for the bottom-right corner
    // (75, 20) it reads (72, 17). This also catches a mirrored bitmap, which would have the same
    // box.
    auto near = [&](TPointF corner) {
      const float x = corner.X + (midX > corner.X ? 3 : -3);
      const float y = corner.Y + (midY > corner.Y ? 3 : -3);
      return target_.Pixel(int(std::floor(x)), int(std::floor(y)));
    };
    EXPECT_EQ(near(c.topLeft), kTopLeft);
    EXPECT_EQ(near(c.topRight), kTopRight);
    EXPECT_EQ(near(c.bottomLeft), kBottomLeft);
    EXPECT_EQ(near(c.bottomRight), kBottomRight);
  }
}

TEST_F(DrawRotatedBitmapTest, ResamplesBilinearly) {
  TCanvas& canvas = target_.Canvas();
  ASSERT_TRUE(canvas.BeginScene());
  canvas.Clear(TAlphaColors::Null);
  // Twice the size from (25, 0): the red-green seam of the top half lies at canvas x 75.
  DrawRotatedBitmap(canvas, source_, {0, 0}, {100, 0}, {0, 0}, 2);
  canvas.EndScene();
  // Nearest-neighbour would give pure red here; linear interpolation mixes in the green.
  const TAlphaColor seam = target_.Pixel(74, 10);
  // The centre of pixel 74 is at 74.5, which maps back to source x (74.5 - 25) / 2 = 24.75. That
  // lies between the centres of the last red column (24.5) and the first green one (25.5), so
  // about a quarter of the colour is green.
  EXPECT_GT(RedOf(seam), 0);
  EXPECT_LT(RedOf(seam), 255);
  EXPECT_GT(GreenOf(seam), 0);
  EXPECT_LT(GreenOf(seam), 255);
}

TEST_F(DrawRotatedBitmapTest, RestoresTheCanvasMatrix) {
  TCanvas& canvas = target_.Canvas();
  ASSERT_TRUE(canvas.BeginScene());
  // A matrix other than the identity, so that resetting the canvas instead of restoring it would
  // fail the test.
  const TMatrix before = TMatrix::CreateRotation(0.3f) * TMatrix::CreateTranslation(7, 9);
  canvas.SetMatrix(before);
  DrawRotatedBitmap(canvas, source_, {0, 0}, {100, 40}, {5, 5}, 1.5f);
  EXPECT_EQ(canvas.Matrix(), before);
  // Without this check a call that returned early would pass, since it would leave the matrix
  // alone too.
  EXPECT_NE(DrawnBounds(target_).right, -1) << "nothing was drawn";
  canvas.EndScene();
}

// Nothing inside DrawRotatedBitmap throws on its own, so the guard it relies on is checked with a
// failure of our making.
TEST_F(DrawRotatedBitmapTest, MatrixSaverRestoresWhenAFailurePasses) {
  TCanvas& canvas = target_.Canvas();
  ASSERT_TRUE(canvas.BeginScene());
  const TMatrix before = TMatrix::CreateTranslation(3, 4);
  canvas.SetMatrix(before);
  // Unwinding destroys the saver before EXPECT_THROW catches the exception, so the scaling must
  // already be undone when the matrix is compared below.
  EXPECT_THROW(
      {
        const TCanvasMatrixSaver saver(canvas);
        canvas.SetMatrix(TMatrix::CreateScaling(2, 2));
        throw std::runtime_error("draw failed");
      },
      std::runtime_error);
  EXPECT_EQ(canvas.Matrix(), before);
  canvas.EndScene();
}

TEST_F(DrawRotatedBitmapTest, WithoutADirectionDrawsNothing) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    TPointF p1, p2, o;
    float s;
  };
  // Equal points give a vector of length 0, which has no direction, and infinity or NaN cannot be
  // normalised to a usable one. The NaN scale has a good direction, but must be turned away as
  // well.
  const Case cases[] = {
      {"coincident", {30, 40}, {30, 40}, {0, 0}, 1},
      {"coincident at the origin", {0, 0}, {0, 0}, {10, 10}, 2},
      {"infinite point", {0, 0}, {inf, 0}, {0, 0}, 1},
      {"NaN point", {nan, 0}, {10, 0}, {0, 0}, 1},
      {"NaN scale", {0, 0}, {100, 0}, {0, 0}, nan},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TCanvas& canvas = target_.Canvas();
    ASSERT_TRUE(canvas.BeginScene());
    // An opaque grey ground, unlike any of the quadrant colours, so that a stray draw would change
    // the image.
    canvas.Clear(0xFF808080);
    const TMatrix before = TMatrix::CreateTranslation(12, 3);
    canvas.SetMatrix(before);
    // Taken after the clear and before the call. The second image is taken after EndScene, so it
    // also contains anything that ending the scene would bring out.
    const QImage pixelsBefore = target_.ToImage();
    DrawRotatedBitmap(canvas, source_, c.p1, c.p2, c.o, c.s);
    EXPECT_EQ(canvas.Matrix(), before);
    canvas.EndScene();
    EXPECT_EQ(target_.ToImage(), pixelsBefore);
  }
}

// ---- DetectFacesFromImage ----

const TgoFace kFace{{10, 20, 110, 140}, {40, 60}, {80, 61}, 40.0f};

// Returns the same face for any bitmap and notes which bitmap it was handed, so the tests can tell
// both that the result is passed back and that the input is passed on.
class FakeDetector : public TgoCustomFaceDetector {
 public:
  std::vector<TgoFace> DetectFaces(const TBitmap& bitmap) override {
    seen.push_back(&bitmap);
    return {kFace};
  }
  // Addresses in call order, not owned; the tests compare them and do not follow them.
  std::vector<const TBitmap*> seen;
};

class FaceDetection : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFaceDetectorCache();
    // The empty function leaves creation to the default, which DesktopDetectorFindsNoFaces relies
    // on. The one in place before is kept for TearDown.
    previous_ = TgoFaceDetector::SetCreateFunction({});
  }
  void TearDown() override {
    // The function set by UseFake captures this fixture, so it must be gone before the fixture is.
    // The cache is reset after that, so that a fake detector does not reach the next test.
    TgoFaceDetector::SetCreateFunction(previous_);
    ResetFaceDetectorCache();
  }

  // Counts creations and records their arguments; throws on the creations listed in failAt.
  void UseFake(std::vector<int> failAt = {}) {
    // failAt is captured by value because the parameter ends with UseFake, while the function is
    // called later.
    TgoFaceDetector::SetCreateFunction(
        [this, failAt](TgoFaceDetectionAccuracy accuracy, std::int32_t maxFaces) {
          // Counted before the possible throw, so failed creations count too and the numbers in
          // failAt start at 1.
          ++creations;
          lastAccuracy = accuracy;
          lastMaxFaces = maxFaces;
          if (std::find(failAt.begin(), failAt.end(), creations) != failAt.end())
            throw std::runtime_error("no detector");
          // The test keeps a share in the detector, so it can read seen while the cache still uses
          // it. After a throw fake keeps its old value.
          fake = std::make_shared<FakeDetector>();
          return IgoFaceDetector(fake);
        });
  }

  int creations = 0;
  // Starts different from the High that is expected, so the check cannot pass unless the argument
  // was really handed over. The same goes for lastMaxFaces, 0 against 1.
  TgoFaceDetectionAccuracy lastAccuracy = TgoFaceDetectionAccuracy::Low;
  std::int32_t lastMaxFaces = 0;
  std::shared_ptr<FakeDetector> fake;

 private:
  TgoFaceDetector::CreateFunction previous_;
};

TEST_F(FaceDetection, OneDetectorServesEveryCall) {
  UseFake();
  TBitmap a(32, 24), b(8, 8);
  EXPECT_EQ(DetectFacesFromImage(a), std::vector<TgoFace>{kFace});
  EXPECT_EQ(DetectFacesFromImage(b), std::vector<TgoFace>{kFace});
  EXPECT_EQ(DetectFacesFromImage(a), std::vector<TgoFace>{kFace});

  // Three calls with two bitmaps of different sizes make one detector: the cache does not depend
  // on the picture.
  EXPECT_EQ(creations, 1);
  EXPECT_EQ(lastAccuracy, TgoFaceDetectionAccuracy::High);
  EXPECT_EQ(lastMaxFaces, 1);
  // Handed on as it is, not a copy.
  EXPECT_EQ(fake->seen, (std::vector<const TBitmap*>{&a, &b, &a}));
}

TEST_F(FaceDetection, CreationFailureReachesCallerAndIsRetried) {
  UseFake({1});
  TBitmap bitmap(16, 16);
  EXPECT_THROW(DetectFacesFromImage(bitmap), std::runtime_error);
  EXPECT_EQ(fake, nullptr);

  EXPECT_EQ(DetectFacesFromImage(bitmap), std::vector<TgoFace>{kFace});
  EXPECT_EQ(DetectFacesFromImage(bitmap), std::vector<TgoFace>{kFace});
  // The failed first creation and the successful second one. The third call reuses the cached
  // detector, so a failure is not cached but a success is.
  EXPECT_EQ(creations, 2);
}

TEST_F(FaceDetection, DesktopDetectorFindsNoFaces) {
  const TBitmap empty;
  TBitmap picture(64, 48);
  picture.Canvas().BeginScene();
  picture.Canvas().Clear(TAlphaColors::White);
  picture.Canvas().EndScene();
  EXPECT_TRUE(DetectFacesFromImage(picture).empty());
  // A bitmap without a size must give an empty list too, not an error.
  EXPECT_TRUE(DetectFacesFromImage(empty).empty());

  // Asking the factory directly, past the cache, must still give an object: having no detection
  // shows as an empty list, not as a null detector.
  const IgoFaceDetector detector = TgoFaceDetector::Create(TgoFaceDetectionAccuracy::Low, 10);
  ASSERT_NE(detector, nullptr);
  EXPECT_TRUE(detector->DetectFaces(picture).empty());
}

}  // namespace
