#pragma once

#include <QImage>
#include <QTransform>

#include <cstddef>
#include <functional>
#include <memory>

#include "framework/types.h"

// Pixel formats of our bitmaps. Both store one TAlphaColor-shaped 32-bit word per pixel;
// they are the two formats Qt's raster painter handles fastest.
enum class TPixelFormat {
  None,
  RGB32,     // opaque: alpha is always 255 (QImage::Format_RGB32)
  ARGB32PM,  // alpha premultiplied (QImage::Format_ARGB32_Premultiplied)
};

enum class TMapAccess { Read, Write, ReadWrite };

// Whether a picture copied into a bitmap gives the bitmap its size, or is refused when its size
// differs from the bitmap's.
enum class TSizing { TakePictureSize, KeepBitmapSize };
// Whether a picture is copied mirrored left to right.
enum class TMirroring { None, LeftRight };
// Told while a picture is copied into a bitmap, band by band, that rows [first, end) are written,
// so that a reader can take them while they are still in cache.
using TRowsWritten = std::function<void(int first, int end)>;

struct TBitmapData {
  TPixelFormat PixelFormat = TPixelFormat::None;
  int Width = 0;
  int Height = 0;
  std::uint8_t* Data = nullptr;
  std::ptrdiff_t Pitch = 0;
  std::uint8_t* GetScanline(int y) const { return Data + std::ptrdiff_t(y) * Pitch; }
};

TAlphaColor PixelToAlphaColor(const void* pixel, TPixelFormat format);
void AlphaColorToPixel(TAlphaColor color, void* pixel, TPixelFormat format);

QImage::Format ToQImageFormat(TPixelFormat format);

// 3 x 3 matrix for row vectors: (x, y, 1) * M. A * B applies A first.
struct TMatrix {
  float m11 = 1, m12 = 0, m13 = 0;
  float m21 = 0, m22 = 1, m23 = 0;
  float m31 = 0, m32 = 0, m33 = 1;

  static TMatrix Identity() { return {}; }
  static TMatrix CreateRotation(float angle);
  static TMatrix CreateScaling(float sx, float sy);
  static TMatrix CreateTranslation(float dx, float dy);
  TMatrix operator*(const TMatrix& b) const;
  QTransform toQTransform() const;
  friend bool operator==(const TMatrix&, const TMatrix&) = default;
};

class TBitmap;

// Drawing surface of one bitmap. Drawing happens only between BeginScene and EndScene; outside a
// scene Clear and DrawBitmap do nothing.
class TCanvas {
 public:
  explicit TCanvas(TBitmap& owner);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // False for a bitmap without pixels; the matching EndScene is then a no-op.
  bool BeginScene();
  void EndScene();
  bool InScene() const { return sceneDepth_ > 0; }

  void Clear(TAlphaColor color);
  void DrawBitmap(const TBitmap& bitmap, const TRectF& src, const TRectF& dst, float opacity,
                  bool highSpeed);

  // Pixels of `dst` that the caller wrote itself through TBitmap::Map during the scene: reported
  // as changed at its end, as drawn ones are.
  void MarkWritten(const TRectF& dst) {
    if (sceneDepth_ > 0) Touch(dst.toQRectF());
  }

  TMatrix Matrix() const { return matrix_; }
  void SetMatrix(const TMatrix& m);

 private:
  // The scene's painter, begun on first use: a scene of clears and 1:1 copies of opaque bitmaps
  // writes the pixels itself and never pays for one.
  class QPainter* Painter();
  // The part of the bitmap that `r` (in device pixels of the scene) may touch.
  void Touch(const QRectF& r);

  TBitmap& owner_;
  std::unique_ptr<class QPainter> painter_;
  int sceneDepth_ = 0;
  TMatrix matrix_;
  QRect touched_;
};

// A bitmap of 4 bytes a pixel. Copies are deep (Assign); buffers are reused when the size and
// format already match, so a steady stream of frames allocates nothing.
class TBitmap {
 public:
  TBitmap();
  TBitmap(int width, int height, TPixelFormat format = TPixelFormat::ARGB32PM);
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  bool IsEmpty() const { return image_.isNull(); }
  TPixelFormat PixelFormat() const { return format_; }

  // New pixels are fully transparent (or opaque black for RGB32). Existing content is lost.
  void SetSize(int width, int height);

  // Makes the buffer width x height in the given format, keeping it when it already matches.
  // The content is undefined afterwards unless the buffer was kept: for writers that fill it all.
  void Reshape(int width, int height, TPixelFormat format);

  // Shows `pixels` (RGB32 or ARGB32PM, someone else's memory) without copying them, so that they
  // are read and written in place, until the next Borrow, SetSize or Reshape to another shape.
  // Borrowing nothing ({}) leaves the bitmap empty.
  void Borrow(const TBitmapData& pixels);

  void Assign(const TBitmap& source);
  void Assign(const QImage& source);
  void Swap(TBitmap& other) noexcept;
  void FlipHorizontal();

  bool Map(TMapAccess access, TBitmapData& data);
  void Unmap(TBitmapData& data);

  TAlphaColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TAlphaColor color);

  TCanvas& Canvas();
  const QImage& Image() const { return image_; }
  // A copy that shares nothing with this bitmap.
  QImage ToImage() const { return image_.copy(); }

  // Raised after the content changed through Assign, SetSize or the end of a scene, so that
  // whoever shows the bitmap can repaint: with the changed area in pixels, or the whole bitmap.
  std::function<void(const QRect& area)> OnChange;

  // Bumped on every change of the buffer's identity (size, format or reallocation).
  quint64 Generation() const { return generation_; }

 private:
  void Allocate(int width, int height, TPixelFormat format);
  void Changed() { Changed(image_.rect()); }
  void Changed(const QRect& area) {
    if (OnChange) OnChange(area);
  }
  friend class TCanvas;

  QImage image_;
  TPixelFormat format_ = TPixelFormat::None;
  std::unique_ptr<TCanvas> canvas_;
  quint64 generation_ = 0;
};
