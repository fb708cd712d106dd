// The outputs of the road of a frame: each takes the picture shown, computed once, at its size.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "doubles/synthetic_camera.h"
#include "pipeline/frame_pipeline.h"
#include "pipeline/picture_scale.h"
#include "support/motion_pictures.h"

namespace {

// An output that keeps what it was given.
class Sink : public PictureOutput {
 public:
  // A sink made without a size holds an invalid QSize, which isEmpty() reports as empty.
  explicit Sink(QSize size = {}) : size_(size) {}
  // Empty: the picture's own size.
  QSize PictureSize(QSize shown) const override { return size_.isEmpty() ? shown : size_; }
  // Keeps the picture's address beside its contents, so tests can tell one shared bitmap from two
  // equal ones. The callback runs last: a sink that removes itself there has already counted this
  // picture.
  void TakePicture(const TBitmap& picture, std::int64_t timeNs) override {
    bitmaps.push_back(&picture);
    pictures.push_back(picture.ToImage());
    times.push_back(timeNs);
    if (onTake) onTake();
  }
  // Compared as addresses only, never read through, since the pipeline may reuse a bitmap for the
  // next frame.
  std::vector<const TBitmap*> bitmaps;
  std::vector<QImage> pictures;
  std::vector<std::int64_t> times;
  std::function<void()> onTake;

 private:
  QSize size_;
};

// Expected pictures come from ScalePicture itself, so comparing with them checks which picture was
// scaled and to what size, not how good the scaling is.
QImage Scaled(const QImage& picture, QSize size) {
  TBitmap out(size.width(), size.height(), TPixelFormat::RGB32);
  ScalePicture(picture, out);
  return out.ToImage();
}

// Cuts out the destination, leaving any bars around it out of the comparison.
QImage Region(const TBitmap& b, const TRectF& r) {
  return b.Image().copy(r.toQRectF().toRect()).convertToFormat(QImage::Format_RGB32);
}

// Chosen sizes follow from these: 60x40 is exactly half, and 150x100 is larger by a quarter.
constexpr int kW = 120, kH = 80;

// Where the window shows the frame: each place takes another road for the motion rows.
struct Place {
  const char* name;
  QSize output;
  TRectF dest;
};

struct OutputCase {
  Place place;
  bool front, snake;
};

// Puts the camera side and the view beside the place, as one place occurs in several cases.
void PrintTo(const OutputCase& c, std::ostream* os) {
  *os << c.place.name << (c.front ? " front" : " back") << (c.snake ? " snake" : " human");
}

class PictureOutputs : public ::testing::TestWithParam<OutputCase> {
 protected:
  SyntheticCamera camera_{SyntheticCamera::Options{TypicalWebcamSettings(), {}, false, {}}};
};

TEST_P(PictureOutputs, EachSizeIsMadeOnceFromTheOneMotionPassAndTheWindowShowsTheSame) {
  const OutputCase& c = GetParam();
  camera_.SetActive(true);
  // Beside it, the same road with no outputs: the window's picture must not change.
  FramePipeline pipeline, alone;
  for (FramePipeline* p : {&pipeline, &alone}) {
    p->SetFrontCamera(c.front);
    p->SetSnakeVision(c.snake);
  }
  TBitmap output(c.place.output.width(), c.place.output.height());
  TBitmap aloneOutput(c.place.output.width(), c.place.output.height());
  const TRectF source{0, 0, kW, kH};
  // Two pairs share a size, to show that a bitmap is shared; the fifth asks for more pixels than
  // the frame has.
  Sink full1, full2, half1(QSize(60, 40)), half2(QSize(60, 40)), large(QSize(150, 100));
  // Added before any frame, so no sink gets a picture on joining and each must end with exactly
  // four.
  for (Sink* s : {&full1, &full2, &half1, &half2, &large}) pipeline.AddOutput(s);

  QImage previous, current;
  for (int i = 0; i < 4; ++i) {
    // Null in the first round, but read only after the loop, when it holds the third frame and
    // `current` the fourth.
    previous = current;
    current = Noise(kW, kH, 40 + i, 255);
    const std::int64_t rowsBefore = pipeline.MotionRowsComputed();
    camera_.DeliverFrame(current);
    ASSERT_TRUE(pipeline.ProcessFrame(camera_, output, source, c.place.dest, 1000 + i));
    camera_.DeliverFrame(current);
    ASSERT_TRUE(alone.ProcessFrame(camera_, aloneOutput, source, c.place.dest));
    // The count grows by the frame's 80 rows, whatever the window's size and despite five outputs;
    // a second pass for some output would make it 160. The human view computes none.
    EXPECT_EQ(pipeline.MotionRowsComputed() - rowsBefore, c.snake ? kH : 0)
        << "the motion pass runs once, frame " << i;
    EXPECT_EQ(Region(output, c.place.dest), Region(aloneOutput, c.place.dest)) << "frame " << i;
  }
  // The seeding frame is compared with its unmirrored self; the later ones with the one before.
  const QImage shownFrame = c.front ? current.mirrored(true, false) : current;
  // With the front camera both frames are flipped left to right before they are compared, so the
  // difference is in the orientation shown.
  const QImage shown =
      c.snake ? ExpectedMotion(shownFrame, c.front ? previous.mirrored(true, false) : previous)
              : shownFrame;
  for (Sink* s : {&full1, &full2, &half1, &half2, &large}) {
    ASSERT_EQ(s->pictures.size(), 4u);
    EXPECT_EQ(s->times, (std::vector<std::int64_t>{1000, 1001, 1002, 1003}));
  }
  EXPECT_EQ(full1.pictures.back(), shown);
  // Compares the addresses frame by frame, over all four frames, not just the last.
  EXPECT_EQ(full1.bitmaps, full2.bitmaps) << "one bitmap for one size";
  EXPECT_EQ(half1.bitmaps, half2.bitmaps);
  EXPECT_NE(half1.bitmaps.back(), full1.bitmaps.back());
  // Scaled from the finished picture; motion computed on frames already scaled down would not have
  // to match.
  EXPECT_EQ(half1.pictures.back(), Scaled(shown, {60, 40}));
  EXPECT_EQ(large.pictures.back(), Scaled(shown, {150, 100}));
}

const Place kOwnSize{"Own_size", {kW, kH}, {0, 0, kW, kH}};
// The output is 60x46 and the picture takes rows 3 to 42, leaving three rows free above and below.
const Place kShrunkByTwo{"Shrunk_by_two", {kW / 2, kH / 2 + 6}, {0, 3, kW / 2, kH / 2 + 3}};
// Whole-number division gives 80x53, so the height is not exactly two thirds.
const Place kScaled{
    "Scaled_by_two_thirds", {kW * 2 / 3, kH * 2 / 3}, {0, 0, kW * 2 / 3, kH * 2 / 3}};

INSTANTIATE_TEST_SUITE_P(
    Places, PictureOutputs,
    ::testing::Values(OutputCase{kOwnSize, true, true}, OutputCase{kOwnSize, false, true},
                      OutputCase{kOwnSize, true, false}, OutputCase{kShrunkByTwo, true, true},
                      OutputCase{kShrunkByTwo, false, true}, OutputCase{kShrunkByTwo, false, false},
                      OutputCase{kScaled, true, true}, OutputCase{kScaled, false, false}),
    [](const auto& info) {
      // Names must be unique within the suite, and a place alone repeats, so side and view are
      // added.
      const OutputCase& c = info.param;
      return std::string(c.place.name) + (c.front ? "_front" : "_back") +
             (c.snake ? "_snake" : "_human");
    });

class OutputFeed : public ::testing::Test {
 protected:
  void SetUp() override {
    camera_.SetActive(true);
    pipeline_.SetFrontCamera(false);
  }
  // Source, destination and output are all the frame's size, so nothing is scaled for the window.
  // The seed moves on before it is used as the time: the first call draws with seed 1 and stamps
  // 2.
  bool Frame(int w = kW, int h = kH) {
    camera_.DeliverFrame(Noise(w, h, seed_++, 255));
    output_.SetSize(w, h);
    const TRectF rect{0, 0, float(w), float(h)};
    return pipeline_.ProcessFrame(camera_, output_, rect, rect, seed_);
  }
  SyntheticCamera camera_{SyntheticCamera::Options{TypicalWebcamSettings(), {}, false, {}}};
  FramePipeline pipeline_;
  TBitmap output_;
  quint32 seed_ = 1;
};

TEST_F(OutputFeed, AnOutputAddedTakesThePictureOnScreenAtOnceAndRemovedTakesNoMore) {
  Sink sink;
  pipeline_.AddOutput(&sink);
  EXPECT_TRUE(sink.pictures.empty()) << "nothing shown yet";
  ASSERT_TRUE(Frame());
  ASSERT_TRUE(Frame());
  pipeline_.RemoveOutput(&sink);
  ASSERT_EQ(sink.pictures.size(), 2u);

  // A recording started between two frames has the picture on screen, stamped with its frame.
  Sink late;
  pipeline_.AddOutput(&late);
  ASSERT_EQ(late.pictures.size(), 1u);
  EXPECT_EQ(late.pictures[0], pipeline_.LastShownPicture()->Image());
  // After two calls of Frame() both times are 3, the stamp of the frame on screen and not a time
  // of joining.
  EXPECT_EQ(late.times[0], sink.times.back());
  pipeline_.AddOutput(&late);  // twice is once
  ASSERT_TRUE(Frame());
  // One picture on joining and one from the new frame. A second entry in the list, or another
  // hand-over on the repeated add, would give more.
  EXPECT_EQ(late.pictures.size(), 2u);
  EXPECT_EQ(sink.pictures.size(), 2u);
}

TEST_F(OutputFeed, AnOutputMayRemoveItselfOrAnotherWhileTakingAPicture) {
  Sink first, second, added;
  // Changes the list of outputs while the pipeline is handing out a picture. `first` has to be
  // added before `second`, so that `second` is still waiting for its turn when it is removed.
  first.onTake = [&] {
    pipeline_.RemoveOutput(&first);
    pipeline_.RemoveOutput(&second);
    pipeline_.AddOutput(&added);  // from the next frame on
  };
  pipeline_.AddOutput(&first);
  pipeline_.AddOutput(&second);
  ASSERT_TRUE(Frame());
  ASSERT_TRUE(Frame());
  EXPECT_EQ(first.pictures.size(), 1u);
  // Removal holds at once, even for the frame being handed out.
  EXPECT_TRUE(second.pictures.empty());
  // Two frames but one picture: an output added during a hand-over gets nothing extra for that
  // frame.
  EXPECT_EQ(added.pictures.size(), 1u);
}

TEST_F(OutputFeed, AFrameOfANewSizeIsHandedAtTheSizeAskedForIt) {
  // Half the picture, whatever its size.
  class Half : public Sink {
    // Depends on the size passed in, so the pipeline has to ask again when frames change: 120x80
    // gives 60x40, and 64x48 gives 32x24.
    QSize PictureSize(QSize shown) const override { return shown / 2; }
  } half;
  Sink full;
  pipeline_.AddOutput(&half);
  pipeline_.AddOutput(&full);
  ASSERT_TRUE(Frame(kW, kH));
  ASSERT_TRUE(Frame(64, 48));
  ASSERT_TRUE(Frame(64, 48));
  ASSERT_EQ(half.pictures.size(), 3u);
  EXPECT_EQ(half.pictures[0].size(), QSize(kW / 2, kH / 2));
  EXPECT_EQ(half.pictures[1].size(), QSize(32, 24));
  EXPECT_EQ(full.pictures[1].size(), QSize(64, 48));
  EXPECT_EQ(full.pictures[2], pipeline_.LastShownPicture()->Image());
  // Content is checked after the change of size too: the half picture must be made from the new
  // full one, not from an older one.
  EXPECT_EQ(half.pictures[2], Scaled(full.pictures[2], {32, 24}));
}

TEST(ScalePicture, CopiesAtTheSameSizeAndKeepsFlatAreasWhenScaling) {
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(qRgb(200, 10, 10));
  // Red on the left and blue on the right, meeting at x = 20.
  for (int y = 0; y < 20; ++y)
    for (int x = 20; x < 40; ++x) picture.setPixel(x, y, qRgb(10, 10, 200));
  EXPECT_EQ(Scaled(picture, {40, 20}), picture);
  const QImage small = Scaled(picture, {20, 10});
  // At half size the colours meet at x = 10, and at 60x30 at x = 30. The pixels read lie well away
  // from there, as those next to the edge may blend.
  EXPECT_EQ(small.pixel(2, 5), qRgb(200, 10, 10));
  EXPECT_EQ(small.pixel(17, 5), qRgb(10, 10, 200));
  const QImage large = Scaled(picture, {60, 30});
  EXPECT_EQ(large.pixel(5, 15), qRgb(200, 10, 10));
  EXPECT_EQ(large.pixel(55, 15), qRgb(10, 10, 200));
}

}  // namespace
