// The picture is written straight into the window's pixels as each frame comes, under the icons
// and panels; paints that bring no frame show the same picture, and the outputs never see icons.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "doubles/synthetic_camera.h"
#include "pipeline/frame_pipeline.h"
#include "pipeline/picture_output.h"
#include "support/main_form_fixture.h"
#include "support/motion_pictures.h"
#include "support/wait.h"

namespace {

// An output that keeps the last picture it was given.
class Keeper : public PictureOutput {
 public:
  // Asks for the size shown, so `last` can be compared with ExpectedMotion pixel for pixel, with
  // no scaling in between.
  QSize PictureSize(QSize shown) const override { return shown; }
  // A later picture replaces the one before: after two frames `last` is the second one's, the only
  // one the tests compare.
  void TakePicture(const TBitmap& picture, std::int64_t) override { last = picture.ToImage(); }
  QImage last;
};

// The tests take the window with OnScreen(), blank the Overlays() rectangles in both images with
// Without(), and compare what is left: the picture alone.
class PictureInPlace : public MainFormTest {
 protected:
  // A frame size other than the window's is what makes a test go through scaling or bars. The
  // window gets its size before the viewport rectangles are updated, so they are worked out for
  // that size.
  void Start(QSize window, QSize frames, bool snake, bool front) {
    MakeForm();
    form().resize(window);
    camera_->SetActive(true);
    camera_->SetCaptureSetting(TVideoCaptureSetting::Make(frames.width(), frames.height(), 30));
    A::UpdateViewportRects(form());
    A::View(form()).SetSnakeVision(snake);
    A::View(form()).SetFrontCamera(front);
  }
  // The window's pixels under OutputRectangle, icons and all.
  QImage OnScreen() {
    // With no store the result is a null image, which compares unequal to a real picture.
    const QImage* store = WindowStore();
    if (store == nullptr) return {};
    // The deep copy keeps this snapshot apart from the live store, which later frames write to.
    // RGB32 is needed because QImage counts images of different formats as unequal.
    QImage shown = store->copy().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    return shown;
  }
  // Where the visible icons and panels lie, in device pixels.
  std::vector<QRect> Overlays() {
    std::vector<QRect> rects;
    const qreal dpr = form().devicePixelRatioF();
    // Direct children are enough, since a nested widget is clipped to its parent's rectangle.
    for (QWidget* w : form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // OutputRectangle is the picture itself; blanking it would leave nothing to compare.
      // Visibility is read at the time of the call, so rectangles taken before an icon is hidden
      // still cover its place.
      if (w == ui().OutputRectangle || !w->isVisible()) continue;
      const QRect g = w->geometry();
      // Widget geometry is in logical units and the store in device pixels: at a ratio of 2, an x
      // of 10 becomes 20.
      rects.emplace_back(QPoint(int(g.x() * dpr), int(g.y() * dpr)),
                         QSize(int(g.width() * dpr), int(g.height() * dpr)));
    }
    return rects;
  }
  // `image` with `rects` blanked out.
  static QImage Without(QImage image, const std::vector<QRect>& rects) {
    // Both sides of a comparison get the same colour here, so these pixels cannot differ. QRect's
    // bottom() and right() are inclusive, hence `<=`; the clamping keeps setPixel inside the image
    // when a widget reaches past the window's edge.
    for (const QRect& r : rects)
      for (int y = std::max(r.top(), 0); y <= r.bottom() && y < image.height(); ++y)
        for (int x = std::max(r.left(), 0); x <= r.right() && x < image.width(); ++x)
          image.setPixel(x, y, 0xFF123456u);
    return image;
  }
  QPoint IconCentre() {
    // In device pixels, to be used directly as a position in OnScreen().
    const QRect g = ui().CameraIconRectangle->geometry();
    return g.center() * form().devicePixelRatioF();
  }
};

// The defaults give motion vision with the back camera, so most cases need to name only their
// sizes.
struct PlaceCase {
  const char* name;
  QSize window, frames;
  bool snake = true, front = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlaceCase; without it a failure prints the raw bytes of the case.
void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << c.name;
}

class PaintWithoutAFrame : public PictureInPlace,
                           public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PaintWithoutAFrame, ShowsThePictureOfTheLastFrameBitForBit) {
  const PlaceCase& c = GetParam();
  Start(c.window, c.frames, c.snake, c.front);
  const QImage first = Noise(c.frames.width(), c.frames.height(), 1, 255);
  const QImage second = Noise(c.frames.width(), c.frames.height(), 2, 255);
  camera_->DeliverFrame(first);
  camera_->DeliverFrame(second);
  const QImage framed = OnScreen();
  ASSERT_FALSE(framed.isNull());
  const std::vector<QRect> overlays = Overlays();
  ASSERT_FALSE(overlays.empty()) << "the camera icon lies over the picture";
  // ExpectedMotion works at the frame's size, so it can be compared directly only when nothing is
  // scaled and the motion view is on. The other cases check that later paints agree with the
  // framed one.
  const bool ownSizeMotion = c.window == c.frames && c.snake;
  if (ownSizeMotion) {
    EXPECT_EQ(Without(framed, overlays), Without(ExpectedMotion(second, first), overlays));
  }
  // The output bitmap is not where the frames went; a repaint must not show it.
  form().repaint();
  // Compared without blanking: the icons must come back exactly as they were, too.
  EXPECT_EQ(OnScreen(), framed) << "a repaint of the whole window";
  // The picture painted on its own, as a grab does.
  EXPECT_EQ(Without(ShownPicture(), overlays), Without(framed, overlays));
  // The icon goes: what was under it is the last frame's picture.
  ui().CameraIconRectangle->SetVisible(false);
  // Hiding only schedules a paint, so the test waits until the pixels change. That change also
  // shows that the icon had covered something different from the picture.
  ASSERT_TRUE(WaitFor([&] { return OnScreen() != framed; }, 2000));
  const QImage uncovered = OnScreen();
  // `overlays` dates from before the icon was hidden, so its old place is blanked on both sides
  // and the rest must not have moved.
  EXPECT_EQ(Without(uncovered, overlays), Without(framed, overlays));
  EXPECT_EQ(uncovered, ShownPicture());
  if (ownSizeMotion) {
    EXPECT_EQ(uncovered, ExpectedMotion(second, first));
  }
}

// Kept in proportion, 640x480 in an 800x480 window leaves 160 columns of bars, and in 500x400 it
// becomes 500x375, leaving 25 rows. The names use underscores because GoogleTest accepts only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Places, PaintWithoutAFrame,
    ::testing::Values(PlaceCase{"Own_size", {640, 480}, {640, 480}},
                      PlaceCase{"Scaled", {500, 400}, {640, 480}},
                      PlaceCase{"Shrunk_by_two", {640, 480}, {1280, 960}},
                      PlaceCase{"Letterboxed", {800, 480}, {640, 480}},
                      PlaceCase{"Human_view_mirrored", {640, 480}, {640, 480}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureInPlace, IconsAndPanelsStayOverThePictureAsFramesCome) {
  Start({640, 480}, {640, 480}, true, false);
  QWidget* panel = ui().CameraResolutionsRectangle;
  panel->setVisible(true);
  // Raised above its siblings, so that no other widget covers its centre, where the pixel is read.
  panel->raise();
  const QPoint icon = IconCentre();
  const QPoint inPanel = panel->geometry().center() * form().devicePixelRatioF();
  const QPoint bare(5, 5);
  TAlphaColor iconPixel = 0, panelPixel = 0;
  for (int level : {0, 90, 30, 200}) {
    camera_->DeliverFrame(SolidFrame(640, 480, MakeColor(level, level, level)));
    const QImage shown = OnScreen();
    // The first frame has none before it to compare with, so it only records the icon and panel
    // pixels. They must then hold while the picture behind them turns to grey 90, 60 and 170; a
    // pixel that let the picture through would change.
    if (level == 0) {
      iconPixel = shown.pixel(icon);
      panelPixel = shown.pixel(inPanel);
      continue;
    }
    // The change from the frame before, as grey, where nothing lies over the picture.
    const int grey = std::abs(level - (level == 90 ? 0 : level == 30 ? 90 : 30));
    EXPECT_EQ(shown.pixel(bare), MakeColor(grey, grey, grey)) << level;
    EXPECT_EQ(shown.pixel(icon), iconPixel) << level;
    EXPECT_EQ(shown.pixel(inPanel), panelPixel) << level;
  }
}

TEST_F(PictureInPlace, AFramePaintThatTakesInTheBarsPaintsThemBlack) {
  Start({800, 480}, {640, 480}, true, false);
  camera_->DeliverFrame(SolidFrame(640, 480, TAlphaColors::White));
  QImage* store = WindowStore();
  ASSERT_NE(store, nullptr);
  // A green mark in the left bar, put straight into the store. Writing it schedules no paint, so
  // it stays until something paints the bar.
  store->setPixel(5, 5, MakeColor(0, 255, 0));
  // Asked for by something else; the frame's paint takes it in.
  ui().OutputRectangle->update();
  // The same white again means no change, so the picture is black at (400, 400) as well, while a
  // bar left out of the paint would still be green at (5, 5).
  camera_->DeliverFrame(SolidFrame(640, 480, TAlphaColors::White));
  EXPECT_EQ(WindowPixel(5, 5), TAlphaColors::Black);
  EXPECT_EQ(WindowPixel(400, 400), TAlphaColors::Black);  // a still scene
}

TEST_F(PictureInPlace, OutputsAndSnapshotsTakeThePictureWithoutIcons) {
  Start({640, 480}, {640, 480}, true, false);
  Keeper output;
  A::View(form()).AddOutput(&output);
  const QImage first = Noise(640, 480, 3, 255);
  const QImage second = Noise(640, 480, 4, 255);
  camera_->DeliverFrame(first);
  camera_->DeliverFrame(second);
  const QImage expected = ExpectedMotion(second, first);
  ASSERT_TRUE(ui().CameraIconRectangle->isVisible());
  // Makes sure that there is an icon to leave out; otherwise the comparisons below would prove
  // nothing about it.
  EXPECT_NE(OnScreen().pixel(IconCentre()), expected.pixel(IconCentre())) << "the icon is shown";
  EXPECT_EQ(output.last.convertToFormat(QImage::Format_RGB32), expected);
  EXPECT_EQ(A::ShownPicture(form()).convertToFormat(QImage::Format_RGB32), expected);
  // Kept by the pipeline, never a view of the window's pixels.
  const TBitmap* shown = A::View(form()).LastShownPicture();
  ASSERT_NE(shown, nullptr);
  const uchar* bits = shown->Image().constBits();
  const QImage* store = WindowStore();
  // The two pixel ranges must not overlap: the kept picture ends before the store begins, or
  // begins at or after its end.
  EXPECT_TRUE(bits + shown->Image().sizeInBytes() <= store->constBits() ||
              bits >= store->constBits() + store->sizeInBytes());
  // The view was given the address of a local, so it must let go before `output` is destroyed.
  A::View(form()).RemoveOutput(&output);
}

TEST_F(PictureInPlace, AWindowNotShownStillFeedsTheOutputsAndShowsTheFrameWhenBack) {
  Start({640, 480}, {640, 480}, true, false);
  Keeper output;
  A::View(form()).AddOutput(&output);
  form().hide();
  const QImage first = Noise(640, 480, 7, 255);
  const QImage second = Noise(640, 480, 8, 255);
  camera_->DeliverFrame(first);
  camera_->DeliverFrame(second);
  const QImage expected = ExpectedMotion(second, first);
  EXPECT_EQ(output.last.convertToFormat(QImage::Format_RGB32), expected);
  form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  // Taken only after the window is shown: children of a hidden window are not visible, and the
  // list would come out empty.
  const std::vector<QRect> overlays = Overlays();
  EXPECT_TRUE(
      WaitFor([&] { return Without(OnScreen(), overlays) == Without(expected, overlays); }, 2000));
  EXPECT_EQ(ShownPicture(), expected);
  A::View(form()).RemoveOutput(&output);
}

TEST_F(PictureInPlace, AFaultBlacksThePictureOnScreen) {
  Start({640, 480}, {640, 480}, true, false);
  camera_->DeliverFrame(Noise(640, 480, 9, 255));
  camera_->DeliverFrame(Noise(640, 480, 10, 255));
  // Guards the wait below, which would succeed at once if this pixel were black already.
  ASSERT_NE(WindowPixel(5, 5), TAlphaColors::Black);
  camera_->Fail(TCameraFault::Disconnected);
  // No frozen frame, not even where no icon or callout lies.
  EXPECT_TRUE(WaitFor([&] { return WindowPixel(5, 5) == TAlphaColors::Black; }, 2000));
  // Near the opposite corner and read without another wait: the one paint must have blacked both.
  EXPECT_EQ(WindowPixel(635, 475), TAlphaColors::Black);
}

// A store with alpha (a translucent window's) holds transparent pixels until the picture is
// written there: every pixel written must come out opaque, with the colours an opaque store gets.
class PixelsWithAlpha : public ::testing::TestWithParam<PlaceCase> {
 protected:
  SyntheticCamera camera_{SyntheticCamera::Options{TypicalWebcamSettings(), {}, false, {}}};
};

// Two pipelines get the same frames and settings, one writing into the borrowed alpha store and
// the other into an opaque bitmap of its own. Only the kind of target differs, so any difference
// in colour comes from it.
TEST_P(PixelsWithAlpha, AreWrittenOpaqueWithTheColoursOfAnOpaqueStore) {
  const PlaceCase& c = GetParam();
  camera_.SetActive(true);
  const QSize out = c.window;
  QImage store(out, QImage::Format_ARGB32_Premultiplied);
  // Fully transparent, so a pixel that is never written keeps alpha 0 and is counted below.
  store.fill(0x00000000u);
  TBitmap inPlace, opaque(out.width(), out.height(), TPixelFormat::RGB32);
  // The bitmap writes through to the memory of `store`, which must therefore outlive it and not be
  // reallocated. The stride is passed along because rows may be padded.
  inPlace.Borrow(TBitmapData{TPixelFormat::ARGB32PM, out.width(), out.height(), store.bits(),
                             store.bytesPerLine()});
  FramePipeline pipeline, reference;
  const TRectF source{0, 0, float(c.frames.width()), float(c.frames.height())};
  // Fitted at the top left, not centred: 80x60 into 100x48 is scaled by 0.8 to 64x48, leaving
  // columns 64 to 99 as a bar.
  const QRectF fitted =
      QRectF(QPointF(0, 0), QSizeF(c.frames).scaled(QSizeF(out), Qt::KeepAspectRatio));
  const TRectF dest{float(fitted.x()), float(fitted.y()), float(fitted.right()),
                    float(fitted.bottom())};
  for (FramePipeline* p : {&pipeline, &reference}) {
    p->SetSnakeVision(c.snake);
    p->SetFrontCamera(c.front);
  }
  for (int i = 0; i < 3; ++i) {
    const QImage frame = Noise(c.frames.width(), c.frames.height(), 20 + i, 255);
    camera_.DeliverFrame(frame);
    ASSERT_TRUE(pipeline.ProcessFrame(camera_, inPlace, source, dest));
    // Delivered again, so that the reference processes the same sequence of frames.
    camera_.DeliverFrame(frame);
    ASSERT_TRUE(reference.ProcessFrame(camera_, opaque, source, dest));
  }
  int seeThrough = 0;
  // Goes over the whole store, so the bars must be opaque as well as the picture.
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) seeThrough += qAlpha(store.pixel(x, y)) != 255;
  EXPECT_EQ(seeThrough, 0);
  EXPECT_EQ(store.convertToFormat(QImage::Format_RGB32), opaque.ToImage());
}

INSTANTIATE_TEST_SUITE_P(
    Places, PixelsWithAlpha,
    ::testing::Values(PlaceCase{"Own_size", {64, 48}, {64, 48}},
                      PlaceCase{"Scaled_letterboxed", {100, 48}, {80, 60}},
                      PlaceCase{"Shrunk_by_two", {64, 48}, {128, 96}},
                      PlaceCase{"Human_view_mirrored", {64, 48}, {64, 48}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
