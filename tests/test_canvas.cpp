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

}  // namespace
