/*
 * Holds pictures of 4 bytes a pixel and draws into them. TBitmap wraps a QImage, which it keeps
 * while size and format stay the same, and hands out a TCanvas that writes into that image.
 * Between BeginScene and EndScene the canvas gathers the area it touched, writing rows itself
 * where it can and beginning a QPainter only when it must; the outermost EndScene reports that
 * area through OnChange. The buffer must not be replaced during a scene, as the assertions demand.
 * Writes through Map, SetPixel and FlipHorizontal raise no OnChange.
 */
#include "framework/bitmap.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// Pixels on a cache-line boundary. Qt's own buffers come from malloc, which puts a large block
// 16 bytes past a page start, so every other 32-byte access of the frame loops would straddle two
// cache lines; at 1080p that costs about a tenth of a frame pass.
QImage NewImage(int width, int height, QImage::Format format) {
  constexpr qsizetype kAlign = 64;
  const qsizetype bytesPerLine = qsizetype(width) * 4;
  // Dividing instead of multiplying keeps the check itself from overflowing; the width must be
  // above zero, as the callers see to.
  if (height > (std::numeric_limits<qsizetype>::max() - kAlign) / bytesPerLine)
    return QImage(width, height, format);  // too large: Qt refuses it itself
  // std::aligned_alloc wants a size that is a multiple of the alignment: 10 x 3 pixels take 120
  // bytes, rounded up to 128.
  const qsizetype bytes = (bytesPerLine * height + kAlign - 1) / kAlign * kAlign;
  void* data = std::aligned_alloc(std::size_t(kAlign), std::size_t(bytes));
  if (data == nullptr) return QImage(width, height, format);
  // The lambda gets `data` when the last QImage sharing the buffer goes, so the memory is freed
  // once.
  return QImage(
      static_cast<uchar*>(data), width, height, bytesPerLine, format, [](void* p) { std::free(p); },
      data);
}

}  // namespace

QImage::Format ToQImageFormat(TPixelFormat format) {
  switch (format) {
    case TPixelFormat::RGB32:
      return QImage::Format_RGB32;
    case TPixelFormat::ARGB32PM:
      return QImage::Format_ARGB32_Premultiplied;
    case TPixelFormat::None:
      break;
  }
  return QImage::Format_Invalid;
}

TAlphaColor PixelToAlphaColor(const void* pixel, TPixelFormat format) {
  std::uint32_t p;
  std::memcpy(&p, pixel, 4);
  switch (format) {
    case TPixelFormat::RGB32:
      return p | 0xFF000000u;
    case TPixelFormat::ARGB32PM:
      return qUnpremultiply(p);
    case TPixelFormat::None:
      break;
  }
  return 0;
}

void AlphaColorToPixel(TAlphaColor color, void* pixel, TPixelFormat format) {
  std::uint32_t p = 0;
  switch (format) {
    case TPixelFormat::RGB32:
      p = color | 0xFF000000u;
      break;
    case TPixelFormat::ARGB32PM:
      // Half-transparent red 0x80FF0000 is stored as 0x80800000. Rounding loses detail at low
      // alpha, so a colour read back can differ slightly.
      p = qPremultiply(color);
      break;
    case TPixelFormat::None:
      return;
  }
  std::memcpy(pixel, &p, 4);
}

// ---- TMatrix ----

TMatrix TMatrix::CreateRotation(float angle) {
  // The angle is in radians. As a row vector, (1, 0) turns into (cos, sin), which is clockwise
  // where y points down.
  TMatrix m;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  m.m11 = c;
  m.m12 = s;
  m.m21 = -s;
  m.m22 = c;
  return m;
}

TMatrix TMatrix::CreateScaling(float sx, float sy) {
  TMatrix m;
  m.m11 = sx;
  m.m22 = sy;
  return m;
}

TMatrix TMatrix::CreateTranslation(float dx, float dy) {
  TMatrix m;
  m.m31 = dx;
  m.m32 = dy;
  return m;
}

TMatrix TMatrix::operator*(const TMatrix& b) const {
  // Scaling by 2 times a translation by 10 takes x = 3 to 16; the other order takes it to 26.
  const TMatrix& a = *this;
  TMatrix r;
  r.m11 = a.m11 * b.m11 + a.m12 * b.m21 + a.m13 * b.m31;
  r.m12 = a.m11 * b.m12 + a.m12 * b.m22 + a.m13 * b.m32;
  r.m13 = a.m11 * b.m13 + a.m12 * b.m23 + a.m13 * b.m33;
  r.m21 = a.m21 * b.m11 + a.m22 * b.m21 + a.m23 * b.m31;
  r.m22 = a.m21 * b.m12 + a.m22 * b.m22 + a.m23 * b.m32;
  r.m23 = a.m21 * b.m13 + a.m22 * b.m23 + a.m23 * b.m33;
  r.m31 = a.m31 * b.m11 + a.m32 * b.m21 + a.m33 * b.m31;
  r.m32 = a.m31 * b.m12 + a.m32 * b.m22 + a.m33 * b.m32;
  r.m33 = a.m31 * b.m13 + a.m32 * b.m23 + a.m33 * b.m33;
  return r;
}

QTransform TMatrix::toQTransform() const {
  // QTransform uses the same row-vector convention.
  return QTransform(m11, m12, m13, m21, m22, m23, m31, m32, m33);
}

// ---- TCanvas ----

TCanvas::TCanvas(TBitmap& owner) : owner_(owner) {}
TCanvas::~TCanvas() = default;

bool TCanvas::BeginScene() {
  // An inner scene joins the outer one and keeps its matrix and touched area; only the outermost
  // starts them afresh.
  if (sceneDepth_ > 0) {
    ++sceneDepth_;
    return true;
  }
  if (owner_.IsEmpty()) return false;
  matrix_ = TMatrix::Identity();
  touched_ = QRect();
  sceneDepth_ = 1;
  return true;
}

QPainter* TCanvas::Painter() {
  if (painter_) return painter_.get();
  painter_ = std::make_unique<QPainter>();
  // QPainter needs the QImage itself; the canvas's owner never shares its buffer.
  if (!painter_->begin(&owner_.image_)) {
    painter_.reset();
    return nullptr;
  }
  // SetMatrix only stores the matrix while there is no painter, so it is applied here.
  painter_->setTransform(matrix_.toQTransform());
  return painter_.get();
}

void TCanvas::Touch(const QRectF& r) {
  const QRectF bounds(owner_.image_.rect());
  const QRectF device = matrix_ == TMatrix::Identity() ? r : matrix_.toQTransform().mapRect(r);
  // Infinite or NaN edges have no whole-pixel form, so the whole bitmap counts as touched.
  if (!std::isfinite(device.x()) || !std::isfinite(device.y()) || !std::isfinite(device.width()) ||
      !std::isfinite(device.height())) {
    touched_ = bounds.toRect();
    return;
  }
  // One pixel more on each side for smoothing; clipped before it is made whole pixels.
  touched_ |= (device.adjusted(-1, -1, 1, 1) & bounds).toAlignedRect();
}

void TCanvas::EndScene() {
  if (sceneDepth_ == 0) return;
  if (--sceneDepth_ > 0) return;
  // The painter ends before OnChange is raised, so that whoever reads the bitmap then finds
  // finished pixels.
  if (painter_) {
    painter_->end();
    painter_.reset();
  }
  if (!touched_.isEmpty()) owner_.Changed(touched_);
}

void TCanvas::Clear(TAlphaColor color) {
  if (sceneDepth_ == 0) return;
  touched_ = owner_.image_.rect();
  if (!painter_) {
    // What the painter's fill writes: the colour premultiplied, opaque in a format without alpha.
    const QRgb pixel = qPremultiply(color);
    owner_.image_.fill(owner_.format_ == TPixelFormat::RGB32 ? pixel | 0xFF000000u : pixel);
    return;
  }
  // The fill covers the whole bitmap whatever the scene's matrix; restore brings the matrix back
  // for later drawing.
  painter_->save();
  painter_->resetTransform();
  painter_->setCompositionMode(QPainter::CompositionMode_Source);
  painter_->fillRect(QRect(0, 0, owner_.Width(), owner_.Height()), QColor::fromRgba(color));
  painter_->restore();
}

void TCanvas::DrawBitmap(const TBitmap& bitmap, const TRectF& src, const TRectF& dst, float opacity,
                         bool highSpeed) {
  if (sceneDepth_ == 0 || bitmap.IsEmpty()) return;
  const QRectF s = src.toQRectF();
  const QRectF d = dst.toQRectF();
  // Written as a negation so that NaN sizes are refused along with empty and negative ones.
  if (!(s.width() > 0 && s.height() > 0 && d.width() > 0 && d.height() > 0)) return;
  if (!std::isfinite(d.x()) || !std::isfinite(d.y()) || !std::isfinite(d.width()) ||
      !std::isfinite(d.height()))
    return;
  Touch(d);
  // An opaque bitmap drawn 1:1 at whole pixels, inside both bitmaps, is a copy of its rows: what
  // Qt's own blit does, without a painter for the scene.
  if (!painter_ && opacity >= 1 && matrix_ == TMatrix::Identity() &&
      bitmap.PixelFormat() == TPixelFormat::RGB32 && &bitmap != &owner_ &&
      QRectF(bitmap.image_.rect()).contains(s) && QRectF(owner_.image_.rect()).contains(d)) {
    const QRect si = s.toRect(), di = d.toRect();
    // toRect rounds, so comparing back finds fractional edges: 10.5 becomes 11 and goes to the
    // painter. Different sizes need scaling and go there too.
    if (QRectF(si) == s && QRectF(di) == d && si.size() == di.size()) {
      const std::size_t bytes = std::size_t(si.width()) * 4;
      for (int y = 0; y < si.height(); ++y)
        std::memcpy(owner_.image_.scanLine(di.y() + y) + 4 * di.x(),
                    bitmap.image_.constScanLine(si.y() + y) + 4 * si.x(), bytes);
      return;
    }
  }
  QPainter* painter = Painter();
  if (!painter) return;
  painter->setOpacity(std::clamp(double(opacity), 0.0, 1.0));
  painter->setRenderHint(QPainter::SmoothPixmapTransform, !highSpeed);
  painter->drawImage(d, bitmap.Image(), s);
}

void TCanvas::SetMatrix(const TMatrix& m) {
  matrix_ = m;
  if (painter_) painter_->setTransform(m.toQTransform());
}

// ---- TBitmap ----

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height, TPixelFormat format) {
  Allocate(width, height, format);
}

TBitmap::~TBitmap() = default;

void TBitmap::Allocate(int width, int height, TPixelFormat format) {
  if (format == TPixelFormat::None) format = TPixelFormat::ARGB32PM;
  format_ = format;
  // Counts even for an unchanged size, since the buffer is made anew.
  ++generation_;
  if (width <= 0 || height <= 0) {
    image_ = QImage();
    return;
  }
  image_ = NewImage(width, height, ToQImageFormat(format));
  // Qt leaves new pixels uninitialised.
  image_.fill(format == TPixelFormat::RGB32 ? TAlphaColors::Black : TAlphaColors::Null);
}

void TBitmap::SetSize(int width, int height) {
  // A scene's painter points at image_, so the image must not be replaced under it.
  Q_ASSERT(!canvas_ || !canvas_->InScene());
  Allocate(std::max(width, 0), std::max(height, 0), format_);
  Changed();
}

void TBitmap::Reshape(int width, int height, TPixelFormat format) {
  // A repeated 1920 x 1080 RGB32 frame returns here, with the old pixels, the buffer and the
  // generation kept; a borrowed buffer of that shape is kept too and then written in place.
  if (width == Width() && height == Height() && format == format_ && !image_.isNull()) return;
  Q_ASSERT(!canvas_ || !canvas_->InScene());
  format_ = format;
  ++generation_;
  image_ = (width > 0 && height > 0) ? NewImage(width, height, ToQImageFormat(format)) : QImage();
}

void TBitmap::Borrow(const TBitmapData& pixels) {
  Q_ASSERT(!canvas_ || !canvas_->InScene());
  ++generation_;
  if (pixels.Data == nullptr || pixels.Width <= 0 || pixels.Height <= 0 ||
      pixels.PixelFormat == TPixelFormat::None) {
    image_ = QImage();
    return;
  }
  format_ = pixels.PixelFormat;
  // A QImage of its own over the memory: never shared, so writing through it never detaches.
  image_ = QImage(pixels.Data, pixels.Width, pixels.Height, pixels.Pitch, ToQImageFormat(format_));
}

void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) return;
  if (source.IsEmpty()) {
    format_ = source.format_;
    ++generation_;
    image_ = QImage();
    return;
  }
  Reshape(source.Width(), source.Height(), source.format_);
  const qsizetype n = source.image_.sizeInBytes();
  // With equal pitches one copy takes all rows. A borrowed bitmap may have padding after each row,
  // say a pitch of 8192 for the 7680 bytes of 1920 pixels; where pitches differ, only the pixels
  // are copied.
  if (image_.bytesPerLine() == source.image_.bytesPerLine()) {
    std::memcpy(image_.bits(), source.image_.constBits(), size_t(n));
  } else {
    const size_t row = size_t(Width()) * 4;
    for (int y = 0; y < Height(); ++y)
      std::memcpy(image_.scanLine(y), source.image_.constScanLine(y), row);
  }
  Changed();
}

void TBitmap::Assign(const QImage& source) {
  if (source.isNull()) {
    ++generation_;
    image_ = QImage();
    return;
  }
  const bool opaque = !source.hasAlphaChannel();
  const TPixelFormat format = opaque ? TPixelFormat::RGB32 : TPixelFormat::ARGB32PM;
  // convertToFormat may return an image that shares the source's pixels; copying the rows keeps
  // this bitmap's buffer its own.
  const QImage converted = source.convertToFormat(ToQImageFormat(format));
  Reshape(converted.width(), converted.height(), format);
  for (int y = 0; y < Height(); ++y)
    std::memcpy(image_.scanLine(y), converted.constScanLine(y), size_t(Width()) * 4);
  Changed();
}

void TBitmap::Swap(TBitmap& other) noexcept {
  Q_ASSERT(!canvas_ || !canvas_->InScene());
  Q_ASSERT(!other.canvas_ || !other.canvas_->InScene());
  // Only pixels and format change places: each bitmap keeps its own OnChange and canvas, and
  // neither OnChange is called.
  image_.swap(other.image_);
  std::swap(format_, other.format_);
  ++generation_;
  ++other.generation_;
}

void TBitmap::FlipHorizontal() {
  if (image_.isNull()) return;
  const int w = Width();
  for (int y = 0; y < Height(); ++y) {
    // A pixel is one 32-bit word, so reversing words mirrors the row and leaves the channels in
    // order.
    auto* row = reinterpret_cast<std::uint32_t*>(image_.scanLine(y));
    std::reverse(row, row + w);
  }
}

bool TBitmap::Map(TMapAccess access, TBitmapData& data) {
  if (image_.isNull()) return false;
  data.PixelFormat = format_;
  data.Width = Width();
  data.Height = Height();
  data.Pitch = image_.bytesPerLine();
  // constBits never detaches a shared image; bits does, so that writes do not reach copies taken
  // of Image(). Memory mapped for Read must not be written to.
  data.Data =
      access == TMapAccess::Read ? const_cast<std::uint8_t*>(image_.constBits()) : image_.bits();
  return true;
}

void TBitmap::Unmap(TBitmapData& data) {
  // Writes went straight into the bitmap, so there is nothing to copy back; this just drops the
  // pointer.
  data = TBitmapData{};
}

TAlphaColor TBitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
  return PixelToAlphaColor(image_.constScanLine(y) + 4 * x, format_);
}

void TBitmap::SetPixel(int x, int y, TAlphaColor color) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  AlphaColorToPixel(color, image_.scanLine(y) + 4 * x, format_);
}

TCanvas& TBitmap::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<TCanvas>(*this);
  return *canvas_;
}
