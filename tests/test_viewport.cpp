/*
 * Checks where a camera frame lands in the window, first as bare arithmetic on a table of sizes,
 * then on a whole form. The form tests set the fake screen and camera first, then resize the form
 * or call its handlers directly, and read the result back from the view's viewport and the output
 * bitmap. Rectangles hold left, top, right and bottom edges, not a width and height, so {80, 0,
 * 720, 480} is 640 wide.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "mainwindow/viewport_geometry.h"
#include "support/main_form_fixture.h"

namespace {

struct LetterboxCase {
  const char* name;
  double viewW, viewH;
  int frameW, frameH;
  TRectF dest;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const LetterboxCase& c, std::ostream* os) {
  *os << c.frameW << "x" << c.frameH << " frame in a " << c.viewW << "x" << c.viewH << " view";
}

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, FitsTheFrameToThePixel) {
  const LetterboxCase& c = GetParam();
  EXPECT_EQ(LetterboxRect(c.frameW, c.frameH, c.viewW, c.viewH), c.dest);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, LetterboxTest,
    ::testing::Values(
        LetterboxCase{"Same_size_fills_the_view", 640, 480, 640, 480, {0, 0, 640, 480}},
        LetterboxCase{"Wider_view_gets_side_bars", 800, 480, 640, 480, {80, 0, 720, 480}},
        LetterboxCase{
            "Taller_view_gets_top_and_bottom_bars", 640, 600, 640, 480, {0, 60, 640, 540}},
        LetterboxCase{"Frame_scales_up_to_the_height", 1280, 720, 640, 480, {160, 0, 1120, 720}},
        LetterboxCase{"Half_pixel_bars_vanish", 641, 480, 640, 480, {0, 0, 641, 480}},
        LetterboxCase{
            "Fractional_view_lands_on_whole_pixels", 640, 479.9, 640, 480, {1, 0, 639, 479}},
        LetterboxCase{"Unknown_frame_size_is_a_square", 640, 480, 0, 0, {80, 0, 560, 480}},
        LetterboxCase{
            "Full_screen_with_caption_compensation", 1936, 1116.8, 1280, 720, {0, 13, 1936, 1102}},
        // A view exactly as tall as the width fit keeps the width fit.
        LetterboxCase{"Exact_fit_keeps_the_width_fit", 800, 600, 640, 480, {0, 0, 800, 600}},
        LetterboxCase{"Portrait_frame_fits_a_portrait_view", 480, 640, 480, 640, {0, 0, 480, 640}},
        LetterboxCase{"Large_sizes_do_not_overflow", 7680, 4320, 3840, 2160, {0, 0, 7680, 4320}}),
    [](const auto& info) { return std::string(info.param.name); });

class ViewportTest : public MainFormTest {
 protected:
  void SetUp() override {
    MakeForm();
    form().resize(640, 480);
  }
  // Sets the camera state, then updates the rectangles by hand, since no resize takes place here.
  // Anything the rectangles depend on, such as the screen's orientation, has to be set before this
  // call.
  void StartCamera(int w, int h) {
    camera_->SetActive(true);
    camera_->SetCaptureSetting(TVideoCaptureSetting::Make(w, h, 30));
    A::UpdateViewportRects(form());
  }
};

// The 640x480 frame leaves (800 - 640) / 2 = 80 pixels on each side, while the bitmap and the long
// side take the whole view, bars included.
TEST_F(ViewportTest, RectanglesFollowTheRunningCameraAndTheWindow) {
  StartCamera(640, 480);
  form().resize(800, 480);
  EXPECT_EQ(A::View(form()).Viewport().SourceRect, (TRectF{0, 0, 640, 480}));
  EXPECT_EQ(A::View(form()).Viewport().DestRect, (TRectF{80, 0, 720, 480}));
  EXPECT_EQ(form().OutputBitmap().Width(), 800);
  EXPECT_EQ(form().OutputBitmap().Height(), 480);
  EXPECT_EQ(A::View(form()).Viewport().ViewLongSide, 800);
  EXPECT_TRUE(A::ResizePending(form()));

  // With the camera off a resize keeps the capture size from the last run.
  camera_->SetActive(false);
  form().resize(640, 600);
  EXPECT_EQ(A::View(form()).Viewport().SourceRect, (TRectF{0, 0, 640, 480}));
  EXPECT_EQ(A::View(form()).Viewport().DestRect, (TRectF{0, 60, 640, 540}));
  EXPECT_EQ(A::View(form()).Viewport().ViewLongSide, 640);
}

// The camera still delivers 640x480; the orientation alone turns the source rectangle into
// 480x640, which then fills the upright view without bars.
TEST_F(ViewportTest, PortraitSwapsTheFrame) {
  screen_->orientation = TScreenOrientation::Portrait;
  StartCamera(640, 480);
  form().resize(480, 640);
  EXPECT_EQ(A::View(form()).Viewport().LandscapeOrientation, 0);
  EXPECT_EQ(A::View(form()).Viewport().SourceRect, (TRectF{0, 0, 480, 640}));
  EXPECT_EQ(A::View(form()).Viewport().DestRect, (TRectF{0, 0, 480, 640}));
}

// The source stays empty, yet the destination is a centred square as high as the view: (640 - 480)
// / 2 = 80, up to 560.
TEST_F(ViewportTest, CameraThatNeverRanLetterboxesASquare) {
  form().resize(640, 480);
  EXPECT_EQ(A::View(form()).Viewport().SourceRect, (TRectF{0, 0, 0, 0}));
  EXPECT_EQ(A::View(form()).Viewport().DestRect, (TRectF{80, 0, 560, 480}));
}

TEST_F(ViewportTest, NewOutputBitmapIsOpaqueBlack) {
  // Opaque, so that Qt paints nothing under the picture; black, as a still scene.
  form().resize(321, 123);
  const TBitmap& out = form().OutputBitmap();
  ASSERT_EQ(out.Width(), 321);
  EXPECT_EQ(out.PixelFormat(), TPixelFormat::RGB32);
  // A coarse grid is enough for a uniform fill, and the assertion stops at the first wrong pixel
  // instead of reporting thousands.
  for (int y = 0; y < out.Height(); y += 7)
    for (int x = 0; x < out.Width(); x += 5)
      ASSERT_EQ(out.Pixel(x, y), 0xFF000000u) << x << "," << y;
}

// With a caption of 23 and a scale of 1.25 the extra height is 2 * 23 / 1.25 = 36.8. A client area
// of 1920x1080 would thus give the 1936x1116.8 view of the table above.
TEST_F(ViewportTest, FullScreenCompensationOnAPlatformWithAShortfall) {
  screen_->shortfall = true;
  screen_->captionHeight = 23;
  screen_->scale = 1.25f;
  form().show();
  quint16 enter = TForm::vkReturn;
  QChar none;
  form().FormKeyDown(&form(), enter, none, Qt::NoModifier);
  // The compensation depends on both conditions, so the test ends here if the key did not bring
  // the form to full screen.
  ASSERT_EQ(form().WindowState(), TWindowState::wsMaximized);
  ASSERT_EQ(form().BorderStyle(), TFormBorderStyle::None);
  A::UpdateScreenMetrics(form());
  EXPECT_DOUBLE_EQ(A::View(form()).Viewport().ViewWidth, form().ClientWidth() + 16);
  EXPECT_DOUBLE_EQ(A::View(form()).Viewport().ViewHeight, form().ClientHeight() + 2 * 23 / 1.25);
  // The fractional view height is truncated for the bitmap, never rounded.
  form().FormResize(&form());
  EXPECT_EQ(form().OutputBitmap().Width(), form().ClientWidth() + 16);
  EXPECT_EQ(form().OutputBitmap().Height(), int(form().ClientHeight() + 36.8));
}

TEST_F(ViewportTest, NoCompensationWhereFullScreenCoversTheScreen) {
  screen_->shortfall = false;
  form().show();
  quint16 enter = TForm::vkReturn;
  QChar none;
  form().FormKeyDown(&form(), enter, none, Qt::NoModifier);
  ASSERT_EQ(form().WindowState(), TWindowState::wsMaximized);
  form().FormResize(&form());
  EXPECT_EQ(A::View(form()).Viewport().ViewWidth, form().ClientWidth());
  EXPECT_EQ(A::View(form()).Viewport().ViewHeight, form().ClientHeight());
}

// Maximised but still with its border: the shortfall is set, so only the border style keeps the
// extra width away.
TEST_F(ViewportTest, MaximisedWithBorderGetsNoCompensation) {
  screen_->shortfall = true;
  form().showMaximized();
  ASSERT_EQ(form().WindowState(), TWindowState::wsMaximized);
  ASSERT_EQ(form().BorderStyle(), TFormBorderStyle::Sizeable);
  form().FormResize(&form());
  EXPECT_EQ(A::View(form()).Viewport().ViewWidth, form().ClientWidth());
}

// Unlike the camera that never ran, this one has no settings to work from. Had the resize been
// applied, the square would lie at {160, 0, 640, 480}.
TEST_F(ViewportTest, NothingChangesWithoutCaptureSettings) {
  MakeForm(SyntheticCamera::Options{});
  form().resize(800, 480);
  EXPECT_EQ(A::View(form()).Viewport().SourceRect, (TRectF{0, 0, 0, 0}));
  // DestRect keeps the whole view set at construction.
  EXPECT_EQ(A::View(form()).Viewport().DestRect, (TRectF{0, 0, 640, 480}));
}

}  // namespace
