// HiDpi* runs only in ctest's hidpi_scale_2 entry, under QT_SCALE_FACTOR=2; IconsOnScreen runs
// there and at scale 1.
#include <gtest/gtest.h>

#include <cmath>

#include "support/main_form_fixture.h"

namespace {

// One-pixel cells: any upscaling from logical pixels shows as 2 x 2 blocks of one colour.
QImage Checkerboard(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.setPixel(x, y, (x + y) % 2 ? MakeColor(230, 40, 40) : MakeColor(20, 20, 200));
  return image;
}

class HiDpiTest : public MainFormTest {};

TEST_F(HiDpiTest, APictureAtItsOwnSizeInDevicePixelsShowsEveryPixel) {
  MakeForm();
  form().resize(640, 480);
  // A run at another scale would check nothing: fail rather than pass unseen.
  ASSERT_EQ(form().devicePixelRatioF(), 2.0)
      << "runs under QT_SCALE_FACTOR=2 (ctest: hidpi_scale_2)";
  camera_->SetActive(true);
  camera_->SetCaptureSetting(TVideoCaptureSetting::Make(1280, 720, 30));
  A::UpdateViewportRects(form());
  A::View(form()).SetFrontCamera(false);
  A::View(form()).SetSnakeVision(false);
  const QImage frame = Checkerboard(1280, 720);
  camera_->DeliverFrame(frame);

  // The window keeps its logical geometry; the output bitmap has its device pixels.
  EXPECT_EQ(form().ClientWidth(), 640);
  EXPECT_EQ(A::View(form()).Viewport().DestRect, (TRectF{0, 60, 640, 420}));
  EXPECT_EQ(form().OutputBitmap().Width(), 1280);
  EXPECT_EQ(form().OutputBitmap().Height(), 960);
  const QImage* store = WindowStore();
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(store->size(), QSize(1280, 960));
  const QRect icon = ui().CameraIconRectangle->geometry();
  const QRect iconPixels(icon.topLeft() * 2, icon.size() * 2);
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x)
      if (!iconPixels.contains(x, 120 + y)) {
        ASSERT_EQ(store->pixel(x, 120 + y), frame.pixel(x, y)) << x << "," << y;
      }
  EXPECT_EQ(store->pixel(640, 119), TAlphaColors::Black);  // letterbox bar
  // A paint without a frame shows the same device pixels.
  const QImage framed = store->copy();
  form().repaint();
  EXPECT_EQ(*store, framed);

  // On screen too, above the icons: the window's rendering has the frame's pixels, no 2 x 2
  // blocks.
  const QImage shot = form().grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shot.size(), QSize(1280, 960));
  int repeats = 0;
  for (int y = 120; y < 320; ++y)
    for (int x = 0; x < 1279; ++x) repeats += shot.pixel(x, y) == shot.pixel(x + 1, y);
  EXPECT_EQ(repeats, 0);
  EXPECT_EQ(shot.pixel(501, 201), frame.pixel(501, 81));
}

// Icons are drawn for their size in device pixels, never upscaled.
class IconsOnScreen : public MainFormTest {};

TEST_F(IconsOnScreen, AreDrawnAtTheirSizeInDevicePixels) {
  MakeForm();
  const double dpr = form().devicePixelRatioF();
  TRectangle* icon = ui().CameraIconRectangle;
  for (const QSize window : {QSize(640, 480), QSize(1920, 1080), QSize(2560, 1440)}) {
    form().resize(window);
    const int pixels = int(std::ceil(icon->Width() * dpr));
    const TBitmap& image = icon->FillBitmap();
    EXPECT_EQ(image.Width(), std::max(128, pixels)) << window.width();
    EXPECT_EQ(image.Height(), image.Width());
    // A whole icon: the disc opaque in the middle, the corners outside it transparent.
    EXPECT_EQ(AlphaOf(image.Pixel(image.Width() / 2, image.Height() / 2)), 255);
    EXPECT_EQ(AlphaOf(image.Pixel(0, 0)), 0);
  }
  // The camera_back relation holds at any size: it is camera_front mirrored.
  TBitmap front, back;
  ASSERT_TRUE(form().ImageBook->FindImage(QStringLiteral("camera_front"), 300, front));
  ASSERT_TRUE(form().ImageBook->FindImage(QStringLiteral("camera_back"), 300, back));
  ASSERT_EQ(front.Width(), 300);
  EXPECT_EQ(back.Image(), front.Image().mirrored(true, false));
}

}  // namespace
