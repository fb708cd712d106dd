#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "framework/bitmap.h"

namespace {

// The output bitmap's draw of a picture at its own size is a plain copy, whatever the smooth
// flag: no resampling blurs it, and the letterbox around it stays untouched.
TEST(CanvasDrawBitmap, AtItsOwnSizeCopiesEveryPixel) {
  TBitmap picture(61, 31, TPixelFormat::RGB32);
  QRandomGenerator rng(7);
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 61; ++x) picture.SetPixel(x, y, rng.generate() | 0xFF000000u);
  for (bool highSpeed : {false, true}) {
    SCOPED_TRACE(highSpeed);
    TBitmap output(100, 50);
    TCanvas& canvas = output.Canvas();
    canvas.BeginScene();
    canvas.Clear(MakeColor(0, 255, 0));
    canvas.DrawBitmap(picture, TRectF{0, 0, 61, 31}, TRectF{7, 3, 68, 34}, 1.0f, highSpeed);
    canvas.EndScene();
    for (int y = 0; y < 31; ++y)
      for (int x = 0; x < 61; ++x)
        ASSERT_EQ(output.Pixel(7 + x, 3 + y), picture.Pixel(x, y)) << x << "," << y;
    EXPECT_EQ(output.Pixel(6, 3), MakeColor(0, 255, 0));
    EXPECT_EQ(output.Pixel(68, 33), MakeColor(0, 255, 0));
    EXPECT_EQ(output.Pixel(7, 34), MakeColor(0, 255, 0));
  }
}

// The frame loops rely on pixels starting on a cache line, and the buffers behind that must
// behave as Qt's own: copies detach, and a copy outlives the bitmap it came from.
TEST(BitmapPixels, StartOnACacheLineAndBehaveAsQtImages) {
  const auto aligned = [](const TBitmap& b) {
    return reinterpret_cast<std::uintptr_t>(b.Image().constBits()) % 64 == 0;
  };
  for (const QSize size : {QSize(1920, 1080), QSize(1, 1), QSize(641, 479)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    TBitmap fresh(size.width(), size.height(), TPixelFormat::RGB32);
    EXPECT_TRUE(aligned(fresh));
    EXPECT_EQ(fresh.Pixel(size.width() - 1, size.height() - 1), TAlphaColors::Black);
    TBitmap reshaped;
    reshaped.Assign(fresh);
    EXPECT_TRUE(aligned(reshaped));
  }
  QImage copy;
  {
    TBitmap b(8, 4, TPixelFormat::RGB32);
    b.SetPixel(3, 2, MakeColor(10, 20, 30));
    copy = b.Image();
    b.SetPixel(3, 2, MakeColor(40, 50, 60));  // detaches from the copy
    EXPECT_EQ(b.Pixel(3, 2), MakeColor(40, 50, 60));
  }
  EXPECT_EQ(copy.pixel(3, 2), MakeColor(10, 20, 30));
}

}  // namespace
