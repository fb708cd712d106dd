#include "framework/paint_pixels.h"

#include <QBackingStore>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

TPaintPixels OpenPaintPixels(QWidget& widget, QPainter& painter) {
  QPaintEngine* engine = painter.isActive() ? painter.paintEngine() : nullptr;
  QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  if (device == nullptr || device->devType() != QInternal::Image) return {};
  const QImage& image = *static_cast<QImage*>(device);
  TPixelFormat format = TPixelFormat::None;
  if (image.format() == QImage::Format_RGB32) format = TPixelFormat::RGB32;
  if (image.format() == QImage::Format_ARGB32_Premultiplied) format = TPixelFormat::ARGB32PM;
  if (format == TPixelFormat::None) return {};

  // Logical pixels to the image's: the widget's own scale and a shift, nothing else.
  const QTransform toDevice = painter.deviceTransform();
  const qreal dpr = widget.devicePixelRatioF();
  if (toDevice.type() > QTransform::TxScale || toDevice.m11() != dpr || toDevice.m22() != dpr ||
      image.devicePixelRatio() != dpr)
    return {};
  const QRectF mapped = toDevice.mapRect(QRectF(widget.rect()));
  const QRect rect = mapped.toRect();
  if (rect.isEmpty() || QRectF(rect) != mapped || !image.rect().contains(rect)) return {};
  // In the window's own store the widget's place is known apart from the painter: both must agree.
  QBackingStore* store = widget.window()->backingStore();
  if (store != nullptr && store->paintDevice() == device &&
      QPointF(widget.mapTo(widget.window(), QPoint(0, 0))) * dpr != QPointF(rect.topLeft()))
    return {};

  TPaintPixels pixels;
  // The engine paints into these very bytes; constBits() never detaches the image into a copy.
  auto* data = const_cast<uchar*>(image.constBits());
  pixels.Pixels =
      TBitmapData{format, rect.width(), rect.height(),
                  data + rect.y() * image.bytesPerLine() + 4 * rect.x(), image.bytesPerLine()};
  // The engine's clip in device pixels: what this paint may write. None means all of it.
  const QRegion clip = engine->systemClip();
  pixels.Region = (clip.isEmpty() ? QRegion(rect) : clip & rect).translated(-rect.topLeft());
  return pixels;
}
