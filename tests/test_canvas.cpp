#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QPainter>
#include <QRandomGenerator>

#include "framework/bitmap.h"
#include "framework/controls.h"
#include "support/wait.h"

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

TBitmap& RandomPicture(TBitmap& b, quint32 seed, bool opaque) {
  QRandomGenerator rng(seed);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      const TAlphaColor c = rng.generate();
      b.SetPixel(x, y, opaque ? c | 0xFF000000u : (c & 0x00FFFFFFu) | ((x * 37u) & 0xFF) << 24);
    }
  return b;
}

// Every way of drawing gives the pixels that Qt's painter gives, whether the canvas copies the
// rows itself or hands the draw to a painter.
TEST(CanvasDrawBitmap, GivesThePixelsOfQtsPainter) {
  struct Case {
    const char* name;
    TPixelFormat source;
    TRectF src, dst;
    float opacity;
    TMatrix matrix;
    bool scaledFirst;  // a scaled draw first, so that the scene already has a painter
  };
  const TMatrix id = TMatrix::Identity();
  const Case cases[] = {
      {"opaque at its own size", TPixelFormat::RGB32, {2, 1, 22, 16}, {9, 4, 29, 19}, 1, id, false},
      {"after a painter's draw", TPixelFormat::RGB32, {2, 1, 22, 16}, {9, 4, 29, 19}, 1, id, true},
      {"out over the edge", TPixelFormat::RGB32, {0, 0, 24, 18}, {30, 20, 54, 38}, 1, id, false},
      {"from beyond the source",
       TPixelFormat::RGB32,
       {10, 5, 34, 23},
       {0, 0, 24, 18},
       1,
       id,
       false},
      {"half opacity", TPixelFormat::RGB32, {0, 0, 24, 18}, {3, 3, 27, 21}, 0.5f, id, false},
      {"translucent pixels", TPixelFormat::ARGB32PM, {0, 0, 24, 18}, {3, 3, 27, 21}, 1, id, false},
      {"scaled", TPixelFormat::RGB32, {0, 0, 24, 18}, {0, 0, 36, 27}, 1, id, false},
      {"between pixels", TPixelFormat::RGB32, {0, 0, 24, 18}, {2.5f, 1, 26.5f, 19}, 1, id, false},
      {"moved by the matrix",
       TPixelFormat::RGB32,
       {0, 0, 24, 18},
       {0, 0, 24, 18},
       1,
       TMatrix::CreateTranslation(5, 2),
       false},
  };
  for (const Case& c : cases) {
    for (const TPixelFormat out : {TPixelFormat::ARGB32PM, TPixelFormat::RGB32}) {
      SCOPED_TRACE(testing::Message() << c.name << (out == TPixelFormat::RGB32 ? ", RGB32" : ""));
      TBitmap picture(24, 18, c.source);
      RandomPicture(picture, 11, c.source == TPixelFormat::RGB32);
      const TAlphaColor background = 0x80204060u;

      TBitmap output(40, 30, out);
      TCanvas& canvas = output.Canvas();
      ASSERT_TRUE(canvas.BeginScene());
      canvas.Clear(background);
      if (c.scaledFirst)
        canvas.DrawBitmap(picture, TRectF{0, 0, 24, 18}, TRectF{0, 0, 12, 9}, 1, false);
      canvas.SetMatrix(c.matrix);
      canvas.DrawBitmap(picture, c.src, c.dst, c.opacity, false);
      canvas.EndScene();

      QImage expected(40, 30, ToQImageFormat(out));
      {
        QPainter p(&expected);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(expected.rect(), QColor::fromRgba(background));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (c.scaledFirst) p.drawImage(QRectF(0, 0, 12, 9), picture.Image(), QRectF(0, 0, 24, 18));
        p.setTransform(c.matrix.toQTransform());
        p.setOpacity(c.opacity);
        p.drawImage(c.dst.toQRectF(), picture.Image(), c.src.toQRectF());
      }
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
          ASSERT_EQ(output.Image().pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    }
  }
}

// Clear fills the whole bitmap, alpha and all, in either format and with or without a painter.
TEST(CanvasClear, FillsEveryPixelAsQtsSourceFill) {
  for (const TPixelFormat format : {TPixelFormat::ARGB32PM, TPixelFormat::RGB32})
    for (const TAlphaColor color : {TAlphaColors::Black, TAlphaColors::Null, 0x80FF2000u})
      for (const bool painterFirst : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << int(format) << " " << std::hex << color << " " << painterFirst);
        TBitmap picture(4, 4, TPixelFormat::RGB32);
        TBitmap output(9, 7, format);
        TCanvas& canvas = output.Canvas();
        canvas.BeginScene();
        if (painterFirst) canvas.DrawBitmap(picture, TRectF{0, 0, 4, 4}, TRectF{1, 1, 3, 3}, 1, 0);
        canvas.Clear(color);
        canvas.EndScene();
        QImage expected(9, 7, ToQImageFormat(format));
        {
          QPainter p(&expected);
          p.setCompositionMode(QPainter::CompositionMode_Source);
          p.fillRect(expected.rect(), QColor::fromRgba(color));
        }
        EXPECT_EQ(output.Image(), expected);
      }
}

// A scene reports once, at its end, the part of the bitmap it drew on; one that drew nothing
// reports nothing.
TEST(CanvasScene, ReportsTheAreaItDrewOn) {
  TBitmap picture(10, 10, TPixelFormat::RGB32);
  TBitmap output(100, 50);
  std::vector<QRect> reported;
  output.OnChange = [&](const QRect& area) { reported.push_back(area); };
  TCanvas& canvas = output.Canvas();
  const auto scene = [&](const std::function<void()>& draw) {
    reported.clear();
    canvas.BeginScene();
    canvas.BeginScene();
    draw();
    canvas.EndScene();
    EXPECT_TRUE(reported.empty());  // not before the outer scene ends
    canvas.EndScene();
    return reported;
  };
  using Areas = std::vector<QRect>;
  EXPECT_EQ(scene([&] { canvas.Clear(TAlphaColors::Black); }), Areas{QRect(0, 0, 100, 50)});
  EXPECT_EQ(scene([&] {
              canvas.DrawBitmap(picture, TRectF{0, 0, 10, 10}, TRectF{20, 10, 30, 20}, 1, false);
              canvas.DrawBitmap(picture, TRectF{0, 0, 10, 10}, TRectF{95, 45, 105, 55}, 1, false);
            }),
            Areas{QRect(QPoint(19, 9), QPoint(99, 49))});
  EXPECT_EQ(scene([] {}), Areas{});
  output.SetSize(30, 20);
  EXPECT_EQ(reported, Areas{QRect(0, 0, 30, 20)});
}

// A rectangle that stretches its bitmap repaints the part of itself that shows what changed.
class PaintRecorder : public TRectangle {
 public:
  using TRectangle::TRectangle;
  QRegion painted;

 protected:
  void paintEvent(QPaintEvent* event) override {
    painted += event->region();
    TRectangle::paintEvent(event);
  }
};

TEST(RectangleFill, RepaintsWhereItsBitmapChanged) {
  QWidget window;
  window.resize(200, 100);
  auto* rect = new PaintRecorder(&window);
  rect->SetSize(200, 100);
  rect->SetFillKind(TBrushKind::Bitmap);
  rect->SetFillWrapMode(TWrapMode::TileStretch);
  rect->SetStrokeKind(TBrushKind::None);
  rect->FillBitmap().SetSize(100, 50);
  window.show();
  ASSERT_TRUE(WaitFor([&] { return !rect->painted.isEmpty(); }, 5000));
  TBitmap picture(10, 10, TPixelFormat::RGB32);
  const auto repaintAfter = [&](const std::function<void(TCanvas&)>& draw) {
    rect->painted = QRegion();
    TCanvas& canvas = rect->FillBitmap().Canvas();
    canvas.BeginScene();
    draw(canvas);
    canvas.EndScene();
    EXPECT_TRUE(WaitFor([&] { return !rect->painted.isEmpty(); }, 5000));
    return rect->painted.boundingRect();
  };
  // Bitmap pixels 19 to 30 (the draw and a pixel of margin) are widget pixels 38 to 61, and a
  // pixel more for the stretch's smoothing.
  EXPECT_EQ(repaintAfter([&](TCanvas& c) {
              c.DrawBitmap(picture, TRectF{0, 0, 10, 10}, TRectF{20, 10, 30, 20}, 1, false);
            }),
            QRect(QPoint(37, 17), QPoint(62, 42)));
  EXPECT_EQ(repaintAfter([](TCanvas& c) { c.Clear(TAlphaColors::Black); }), rect->rect());
}

}  // namespace
