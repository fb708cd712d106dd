/*
 * Checks that motion is the mean absolute change of red, green and blue between two consecutive
 * camera frames, and that the right picture reaches the window. The rule is pinned first on single
 * pixels, then serves as the yardstick for the vector kernels and for a slow reference pipeline.
 * The form tests push a frame through the camera and then read the motion bitmap, the previous
 * bitmap and the window. What a frame yields depends on the state left by the one before it, so
 * the order of deliveries matters in nearly every test. The last test runs the capture thread
 * against the event loop.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include <ostream>
#include <string>

#include "camera/frame_conversion.h"
#include "pipeline/frame_pipeline.h"
#include "pipeline/motion_kernel.h"
#include "support/main_form_fixture.h"

namespace {

// ---- The motion pixel ----

struct PixelCase {
  const char* name;
  TAlphaColor current, previous, motion;
};

// GoogleTest calls this to describe a failing parameter. The hex flag stays set on a stream, so it
// is switched back to decimal for whatever is printed next.
void PrintTo(const PixelCase& c, std::ostream* os) {
  *os << std::hex << "0x" << c.current << " after 0x" << c.previous << std::dec;
}

class MotionPixelTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(MotionPixelTest, IsTheMeanAbsoluteChangeAsOpaqueGrey) {
  const PixelCase& c = GetParam();
  EXPECT_EQ(MotionPixel(c.current, c.previous), c.motion);
  std::uint32_t out[1];
  // A run of one pixel must agree with the scalar rule, so the kernel is also held to lengths far
  // shorter than a vector.
  MotionKernel(&c.current, &c.previous, out, 1);
  EXPECT_EQ(out[0], c.motion);
}

// The first case changes by 100, 50 and 0, so 150 / 3 = 50 = 0x32 in each channel. In the
// truncating case 2 / 3 gives 0. The names become part of the test names, where GoogleTest accepts
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MotionPixelTest,
    ::testing::Values(
        PixelCase{"Mean_of_the_channel_changes", MakeColor(200, 100, 50), MakeColor(100, 150, 50),
                  0xFF323232},
        PixelCase{"Mean_truncates", MakeColor(1, 1, 0), MakeColor(0, 0, 0), 0xFF000000},
        PixelCase{"White_after_black_is_white", TAlphaColors::White, TAlphaColors::Black,
                  0xFFFFFFFF},
        PixelCase{"Alpha_change_is_no_motion", MakeColor(9, 9, 9, 0), MakeColor(9, 9, 9, 255),
                  0xFF000000},
        PixelCase{"Still_pixel_is_black", MakeColor(7, 7, 7), MakeColor(7, 7, 7), 0xFF000000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MotionKernel, IsBitExactWithThePixelRule) {
  // Every pair of channel values in each channel, with the other channels carrying every sum.
  std::vector<std::uint32_t> cur, prev;
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) {
      // Only red changes here, so the sum is |a - b|, from 0 to 255. Alpha differs as well and
      // must not count.
      cur.push_back(MakeColor(a, 0, 0, a));
      prev.push_back(MakeColor(b, 0, 0, b));
      // Red and blue each change by 255, so the sum runs from 510 up to the maximum of 765, where
      // narrow arithmetic would overflow.
      cur.push_back(MakeColor(0, a, 255, 0));
      prev.push_back(MakeColor(255, b, 0, 255));
      cur.push_back(MakeColor(a, 255 - a, b, 17));
      prev.push_back(MakeColor(b, a, 255 - b, 200));
    }
  auto* rng = QRandomGenerator::global();
  for (int i = 0; i < 100000; ++i) {
    cur.push_back(rng->generate());
    prev.push_back(rng->generate());
  }
  // Odd lengths and offsets exercise the vector tails; the SSE2 kernels and the widest that the
  // CPU has give the same pixels.
  for (SimdLevel limit : {SimdLevel::Sse2, SimdLevel::Avx512}) {
    for (int offset : {0, 1, 3}) {
      // Stopping five pixels early keeps every offset inside the input. The 296608 pixels give
      // lengths of 296603, 296602 and 296600, which leave 11, 10 and 8 pixels after the last full
      // group of 16.
      const int n = int(cur.size()) - offset - 5;
      std::vector<std::uint32_t> out(n);
      MotionKernel(cur.data() + offset, prev.data() + offset, out.data(), n, limit);
      // The assertion ends the test at the first wrong pixel, which avoids hundreds of thousands
      // of messages from one broken kernel.
      for (int i = 0; i < n; ++i)
        ASSERT_EQ(out[i], MotionPixel(cur[offset + i], prev[offset + i]))
            << "pixel " << i << ", level " << int(limit);
    }
  }
}

// ---- The pipeline ----

class FramePipelineTest : public MainFormTest {
 protected:
  // The capture setting is in place before the viewport rectangles are updated. Tests start from
  // the front camera and the snake view unless they switch.
  void SetUp() override {
    MakeForm();
    camera_->SetActive(true);
    camera_->SetCaptureSetting(TVideoCaptureSetting::Make(640, 480, 30));
    A::UpdateViewportRects(form());
  }
  // The tests read their results right after this call, so they rely on the frame having been
  // processed by the time it returns.
  void Deliver(const QImage& frame) { camera_->DeliverFrame(frame); }
  const TBitmap& Motion() { return A::Motion(form()); }
  // Needs a previous bitmap to exist. Its pixel buffer trades places with the camera's, so an
  // address taken before a delivery may belong to the other bitmap afterwards.
  TBitmap& Previous() { return *A::PreviousBitmap(form()); }
  // What the window shows there, away from the icons.
  TAlphaColor OutputAt(int x, int y) { return WindowPixel(x, y); }

  // A frame whose left half and right half differ.
  static QImage TwoHalves(int w, int h, TAlphaColor left, TAlphaColor right) {
    // The whole image starts in the right colour and the left half is painted over. With 64
    // columns, 0 to 31 are left and 32 to 63 right; an odd middle column stays right.
    QImage image = SolidFrame(w, h, right);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w / 2; ++x) image.setPixel(x, y, left);
    return image;
  }
};

TEST_F(FramePipelineTest, StillSceneIsBlackAndMotionShowsGrey) {
  A::View(form()).SetFrontCamera(false);
  Deliver(SolidFrame(640, 480, MakeColor(100, 150, 50)));
  Deliver(SolidFrame(640, 480, MakeColor(100, 150, 50)));
  EXPECT_EQ(Motion().Pixel(10, 10), 0xFF000000u);
  Deliver(SolidFrame(640, 480, MakeColor(200, 100, 50)));
  EXPECT_EQ(Motion().Pixel(639, 479), 0xFF323232u);
  EXPECT_EQ(OutputAt(320, 240), 0xFF323232u);
  // No memory beyond one frame.
  Deliver(SolidFrame(640, 480, MakeColor(200, 100, 50)));
  EXPECT_EQ(OutputAt(320, 240), 0xFF000000u);
}

// The seed is the first frame itself, so without mirroring each pixel is compared with itself.
// Unequal halves matter here: a stray mirroring would turn both corners white.
TEST_F(FramePipelineTest, FirstFrameSeedsBlackForTheBackCamera) {
  A::View(form()).SetFrontCamera(false);
  Deliver(TwoHalves(64, 48, TAlphaColors::White, TAlphaColors::Black));
  EXPECT_FALSE(A::FirstFrame(form()));
  EXPECT_EQ(Motion().Pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(Motion().Pixel(63, 47), 0xFF000000u);
}

// A fresh form uses the front camera, and the seed is taken before mirroring. Column 0 is then
// black against white: 765 / 3 = 255.
TEST_F(FramePipelineTest, FirstFrontFrameIsComparedWithItsUnmirroredSelf) {
  Deliver(TwoHalves(64, 48, TAlphaColors::White, TAlphaColors::Black));
  // Mirrored, white is on the right; against the unmirrored seed every pixel changed fully.
  EXPECT_EQ(Motion().Pixel(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(Motion().Pixel(63, 0), 0xFFFFFFFFu);
  EXPECT_EQ(Previous().Pixel(63, 0), TAlphaColors::White);  // kept as mirrored
  // From the next frame on, consecutive mirrored frames are compared.
  Deliver(TwoHalves(64, 48, TAlphaColors::White, TAlphaColors::Black));
  EXPECT_EQ(Motion().Pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(Motion().Pixel(63, 0), 0xFF000000u);
}

TEST_F(FramePipelineTest, HumanViewPaintsTheMirroredCameraPicture) {
  // Window, setting and frame share one size, so picture and window columns match one to one.
  // Columns 2 and 61 mirror each other, since 63 - 2 = 61.
  form().resize(64, 48);
  camera_->SetCaptureSetting(TVideoCaptureSetting::Make(64, 48, 30));
  A::UpdateViewportRects(form());
  A::View(form()).SetSnakeVision(false);
  Deliver(TwoHalves(64, 48, MakeColor(255, 0, 0), MakeColor(0, 0, 255)));
  EXPECT_EQ(OutputAt(2, 24), MakeColor(0, 0, 255));
  EXPECT_EQ(OutputAt(61, 24), MakeColor(255, 0, 0));
  // Back camera: not mirrored.
  A::View(form()).SetFrontCamera(false);
  Deliver(TwoHalves(64, 48, MakeColor(255, 0, 0), MakeColor(0, 0, 255)));
  EXPECT_EQ(OutputAt(2, 24), MakeColor(255, 0, 0));
}

// The human view must keep updating the previous frame although it shows no motion. The result is
// 43 - 40 = 3; a previous frame left over from the first delivery would give 33, or 0x21.
TEST_F(FramePipelineTest, SwitchingToSnakeViewComparesWithTheFrameJustBefore) {
  A::View(form()).SetFrontCamera(false);
  A::View(form()).SetSnakeVision(false);
  Deliver(SolidFrame(32, 32, MakeColor(10, 10, 10)));
  Deliver(SolidFrame(32, 32, MakeColor(40, 40, 40)));
  A::View(form()).SetSnakeVision(true);
  Deliver(SolidFrame(32, 32, MakeColor(43, 43, 43)));
  EXPECT_EQ(Motion().Pixel(5, 5), 0xFF030303u);
}

TEST_F(FramePipelineTest, EachRaisedFlagClearsOnce) {
  form().resize(800, 480);  // letterbox bars at the left and right
  A::View(form()).SetFrontCamera(false);
  Deliver(SolidFrame(640, 480, TAlphaColors::White));
  EXPECT_EQ(OutputAt(5, 5), TAlphaColors::Black);  // bars cleared to opaque black
  EXPECT_FALSE(A::ClearOutputPending(form()));
  EXPECT_FALSE(A::ResizePending(form()));

  // Paint into a bar by hand; only a raised flag clears it again.
  QImage* store = WindowStore();
  ASSERT_NE(store, nullptr);
  store->setPixel(5, 5, MakeColor(0, 255, 0));
  Deliver(SolidFrame(640, 480, TAlphaColors::White));
  EXPECT_EQ(OutputAt(5, 5), MakeColor(0, 255, 0));

  // Each flag is raised alone, which shows that either one is enough to clear the bars and that
  // both are down afterwards.
  for (bool* flag : {&A::ClearOutputPending(form()), &A::ResizePending(form())}) {
    store->setPixel(5, 5, MakeColor(0, 255, 0));
    *flag = true;
    Deliver(SolidFrame(640, 480, TAlphaColors::White));
    EXPECT_EQ(OutputAt(5, 5), TAlphaColors::Black);
    EXPECT_FALSE(A::ClearOutputPending(form()));
    EXPECT_FALSE(A::ResizePending(form()));
  }
}

// The size shrinks and then grows, so buffers must follow in both directions. The colour flips
// each time, so any comparison with the old frame would show white instead of black.
TEST_F(FramePipelineTest, ANewFrameSizeReseeds) {
  A::View(form()).SetFrontCamera(false);
  Deliver(SolidFrame(64, 48, TAlphaColors::Black));
  Deliver(SolidFrame(32, 24, TAlphaColors::White));
  EXPECT_EQ(Motion().Width(), 32);
  EXPECT_EQ(Previous().Width(), 32);
  EXPECT_EQ(Motion().Pixel(31, 23), 0xFF000000u);  // seeded, not compared with the old size
  Deliver(SolidFrame(96, 72, TAlphaColors::Black));
  EXPECT_EQ(Motion().Width(), 96);
  EXPECT_EQ(Motion().Pixel(95, 71), 0xFF000000u);
}

TEST_F(FramePipelineTest, FrameOfAnotherSizeThanTheSettingIsShownWhole) {
  // The setting says 640 x 480, the camera delivers 320 x 240.
  A::View(form()).SetFrontCamera(false);
  A::View(form()).SetSnakeVision(false);
  Deliver(SolidFrame(320, 240, TAlphaColors::White));
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(A::View(form()).Viewport().SourceRect, (TRectF{0, 0, 320, 240}));
  EXPECT_EQ(OutputAt(639, 479), TAlphaColors::White);
  EXPECT_EQ(OutputAt(0, 0), TAlphaColors::White);
}

TEST_F(FramePipelineTest, InactiveCameraChangesNothing) {
  Deliver(SolidFrame(64, 48, TAlphaColors::Black));
  camera_->SetActive(false);
  // Raising the flag first gives the call something to consume. It must still be pending
  // afterwards, because a frame step with an inactive camera has to stop before it paints.
  A::View(form()).ClearOutput();
  const quint64 generation = A::CameraBitmap(form())->Generation();
  A::ProcessCameraFrame(form());
  EXPECT_TRUE(A::ClearOutputPending(form()));
  EXPECT_EQ(A::CameraBitmap(form())->Generation(), generation);
}

TEST_F(FramePipelineTest, SteadyStateReusesTheBuffers) {
  // Two frames go first so that the camera, previous and motion buffers are in place before their
  // addresses are recorded. constBits() is used because bits() could detach a shared QImage and
  // change the address.
  Deliver(SolidFrame(640, 480, TAlphaColors::Black));
  Deliver(SolidFrame(640, 480, TAlphaColors::White));
  const void* buffers[] = {A::CameraBitmap(form())->Image().constBits(),
                           Previous().Image().constBits(), Motion().Image().constBits()};
  for (int i = 0; i < 4; ++i) Deliver(SolidFrame(640, 480, i % 2 ? 0xFF102030 : 0xFF405060));
  const void* after[] = {A::CameraBitmap(form())->Image().constBits(),
                         Previous().Image().constBits(), Motion().Image().constBits()};
  // The camera and previous buffers trade places; no new one appears.
  EXPECT_TRUE((after[0] == buffers[0] && after[1] == buffers[1]) ||
              (after[0] == buffers[1] && after[1] == buffers[0]));
  EXPECT_EQ(after[2], buffers[2]);
}

// ---- The pipeline on its own, with camera frames in a webcam's format ----

// An I420 frame of noise, as a webcam delivers it.
CameraFrame NoiseFrame(int w, int h, quint32 seed) {
  CameraFrame frame = CameraFrame::Allocate(FrameFormat::YUV420P, w, h);
  // A fixed seed gives the same noise on every run, so a failing step can be repeated.
  QRandomGenerator rng(seed);
  for (int p = 0; p < 3; ++p) {
    // The chroma planes have half the rows, rounded up: 21 luma rows go with 11 chroma rows. Each
    // row is filled over its full stride, so padding holds noise too.
    const int rows = p == 0 ? h : (h + 1) / 2;
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < frame.Stride(p); ++x)
        frame.Bits(p)[y * frame.Stride(p) + x] = std::uint8_t(rng.generate());
  }
  return frame;
}

// The frame road step by step with separate passes: copy, seed, mirror, motion by the pixel
// rule, previous := camera.
struct ReferencePipeline {
  QImage previous, motion;
  bool first = true;

  // Returns void because ASSERT_TRUE needs that; a failure leaves this method only, not the
  // calling test.
  void Take(const CameraFrame& frame, bool front, bool snake) {
    TBitmap copy;
    ASSERT_TRUE(ConvertFrameToBitmap(frame, copy, TSizing::TakePictureSize, TMirroring::None));
    QImage camera = copy.ToImage();
    // Seeding comes before mirroring, so a first front frame is compared with its unmirrored self,
    // as in the pipeline.
    if (first || camera.size() != previous.size()) {
      previous = camera;
      // Gives the motion image the right size for setPixel. The images share pixels until the
      // first write, when QImage detaches, so previous and camera stay intact.
      motion = camera;
      first = false;
    }
    if (front) camera = camera.mirrored(true, false);
    if (snake) {
      for (int y = 0; y < camera.height(); ++y)
        for (int x = 0; x < camera.width(); ++x)
          motion.setPixel(x, y, MotionPixel(camera.pixel(x, y), previous.pixel(x, y)));
    }
    // Runs in both views, so a snake frame after a human one is compared with its direct
    // predecessor.
    previous = camera;
  }
};

struct FrameStep {
  int w, h;
  bool front, snake;
};

void PrintTo(const FrameStep& s, std::ostream* os) {
  *os << s.w << "x" << s.h << (s.front ? " front" : " back") << (s.snake ? " snake" : " human");
}

TEST(FramePipelineClass, IsBitExactWithThePixelRule) {
  // Seeding on the first frame and on each new size, both cameras, both views, odd sizes for the
  // vector tails.
  const FrameStep steps[] = {
      {64, 48, true, true},   {64, 48, true, true},    {64, 48, false, true},
      {64, 48, false, true},  {33, 21, false, true},   {33, 21, false, true},
      {33, 21, true, false},  {33, 21, true, true},    {33, 21, true, true},
      {130, 66, true, true},  {130, 66, false, false}, {130, 66, false, true},
      {130, 66, false, true}, {64, 48, true, true}};
  SyntheticCamera camera(SyntheticCamera::Options{TypicalWebcamSettings(), {}, false, {}});
  camera.SetActive(true);
  FramePipeline pipeline;
  ReferencePipeline reference;
  // Large enough for the biggest step, 130 x 66. Source and target rectangles are equal, so
  // nothing is scaled.
  TBitmap output(200, 100);
  // Each step takes the next seed, so consecutive frames of equal size differ and the motion image
  // has content to compare.
  quint32 seed = 1;
  for (const FrameStep& step : steps) {
    SCOPED_TRACE(::testing::PrintToString(step));
    const CameraFrame frame = NoiseFrame(step.w, step.h, seed++);
    ASSERT_TRUE(frame.IsValid());
    camera.DeliverFrame(frame);
    // The camera and view choices are read while the frame is processed, so they are set before
    // ProcessFrame.
    pipeline.FrontCameraSelected = step.front;
    pipeline.SnakeVision = step.snake;
    const TRectF rect{0, 0, float(step.w), float(step.h)};
    ASSERT_TRUE(pipeline.ProcessFrame(camera, output, rect, rect));
    reference.Take(frame, step.front, step.snake);
    // The human view writes no motion image; the next snake frame's is against its frame.
    if (step.snake) {
      ASSERT_EQ(pipeline.Motion().Image(), reference.motion);
    }
    ASSERT_EQ(pipeline.PreviousBitmap->Image(), reference.previous);
  }
}

TEST(FramePipelineClass, LastShownPictureIsWhatWasPainted) {
  SyntheticCamera camera(SyntheticCamera::Options{TypicalWebcamSettings(), {}, false, {}});
  camera.SetActive(true);
  FramePipeline pipeline;
  TBitmap output(64, 48);
  const TRectF rect{0, 0, 64, 48};
  EXPECT_EQ(pipeline.LastShownPicture(), nullptr);

  QImage frame = SolidFrame(64, 48, MakeColor(0, 0, 255));
  frame.setPixel(0, 0, MakeColor(255, 0, 0));
  pipeline.SnakeVision = false;
  camera.DeliverFrame(frame);
  ASSERT_TRUE(pipeline.ProcessFrame(camera, output, rect, rect));
  ASSERT_NE(pipeline.LastShownPicture(), nullptr);
  EXPECT_EQ(pipeline.LastShownPicture()->Pixel(63, 0), MakeColor(255, 0, 0));  // mirrored
  // QImage equality also compares formats, so the output is converted before the comparison.
  EXPECT_EQ(pipeline.LastShownPicture()->Image(),
            output.Image().convertToFormat(QImage::Format_RGB32));

  pipeline.SnakeVision = true;
  camera.DeliverFrame(SolidFrame(64, 48, MakeColor(0, 0, 255)));
  ASSERT_TRUE(pipeline.ProcessFrame(camera, output, rect, rect));
  EXPECT_EQ(pipeline.LastShownPicture(), pipeline.MotionBitmap.get());
  EXPECT_EQ(pipeline.LastShownPicture()->Pixel(63, 0), 0xFFAAAAAAu);  // red to blue: 510 / 3
}

// ---- The capture thread ----

TEST(CaptureThread, StartAndStopWhileFramesFlowNeverDeadlocks) {
  SyntheticCamera::Options options;
  options.frontSettings = {TVideoCaptureSetting::Make(160, 120, 1000)};
  auto camera = std::make_unique<SyntheticCamera>(options);
  // The form takes over the camera through the services, so this raw pointer is for use only while
  // the form lives.
  SyntheticCamera* cam = camera.get();
  TQuenvaleMainFormServices services;
  services.camera = std::move(camera);
  TQuenvaleMainForm form(nullptr, std::move(services));
  form.show();

  QElapsedTimer elapsed;
  elapsed.start();
  int framesSeen = 0;
  for (int i = 0; i < 300; ++i) {
    cam->SetActive(true);
    const std::int64_t before = cam->FramesProduced();
    // Let a frame or two reach the GUI thread, then stop while the next one waits for it.
    QElapsedTimer cycle;
    cycle.start();
    // The loop must keep processing events, since frames wait for the GUI thread. Two seconds
    // without two new frames ends the wait.
    while (cam->FramesProduced() < before + 2 && cycle.elapsed() < 2000) {
      QCoreApplication::processEvents();
      QThread::usleep(100);
    }
    framesSeen += int(cam->FramesProduced() - before);
    cam->SetActive(false);
    ASSERT_LT(elapsed.elapsed(), 120000) << "start/stop cycle " << i << " took too long";
  }
  // 300 cycles with at least two frames each make 600.
  EXPECT_GE(framesSeen, 600);
  EXPECT_FALSE(A::FirstFrame(form));  // frames really went through the window
}

}  // namespace
