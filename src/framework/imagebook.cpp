#include "framework/imagebook.h"

#include <QPainter>
#include <QPixmap>
#include <QRgb>
#include <QSvgRenderer>

#include "framework/bitmap.h"

// The folder of the built-in artwork.
static QString BuiltInIconDirectory() {
  return QStringLiteral(":/icons");
}

namespace {

constexpr int kSize = ImageBook::kImageSize;

// Renders the whole drawing of `renderer` into a new size x size image with alpha, drawn over a
// copy of `base` when one is given. The image is made here, with a device pixel ratio of 1, so
// the result does not depend on the scale of any screen.
QImage Render(QSvgRenderer& renderer, int size, const QImage& base = QImage()) {
  QImage image;
  if (base.isNull()) {
    image = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
  } else {
    image = base.copy();
  }
  image.setDevicePixelRatio(1.0);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(0, 0, size, size));
  painter.end();
  return image;
}

// A null image when `path` is missing or is not an SVG drawing.
QImage RenderFile(const QString& path, int size, const QImage& base = QImage()) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  return Render(renderer, size, base);
}

// Copies the left half of every row, mirrored, onto the right half. The frame is drawn
// symmetric, but the rasteriser's anti-aliasing need not be to the last bit; this makes the
// shared frame exactly symmetric, so that mirroring camera_front keeps frame and alpha mask.
void MirrorLeftHalfOntoRight(QImage& image) {
  const int w = image.width();
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w / 2; ++x) row[w - 1 - x] = row[x];
  }
}

// The whole set drawn at `size`; see the class comment for the relations it keeps.
QHash<QString, QImage> RenderSet(const QString& directory, int size) {
  QHash<QString, QImage> images;
  QImage frame = RenderFile(directory + QStringLiteral("/frame.svg"), size);
  if (frame.isNull() || frame.format() != QImage::Format_ARGB32_Premultiplied) return images;
  MirrorLeftHalfOntoRight(frame);
  for (const QString& name : ImageBook::Names()) {
    if (name == QLatin1String("camera_back")) continue;  // made from camera_front below
    const QImage image = RenderFile(QStringLiteral("%1/%2.svg").arg(directory, name), size, frame);
    if (!image.isNull()) images.insert(name, image);
  }
  const QImage front = images.value(QStringLiteral("camera_front"));
  if (!front.isNull()) images.insert(QStringLiteral("camera_back"), front.mirrored(true, false));
  return images;
}

}  // namespace

ImageBook::ImageBook() : ImageBook(BuiltInIconDirectory()) {}

ImageBook::ImageBook(const QString& directory)
    : directory_(directory), images_(RenderSet(directory, kSize)) {}

bool ImageBook::FindImage(const QString& name, TBitmap& out) const {
  const auto it = images_.constFind(name);
  if (it == images_.cend() || it->isNull()) return false;
  out.Assign(*it);
  return true;
}

bool ImageBook::FindImage(const QString& name, int pixels, TBitmap& out) const {
  if (pixels <= kSize || !images_.contains(name)) return FindImage(name, out);
  if (pixels != largeSize_) {
    large_ = RenderSet(directory_, pixels);
    largeSize_ = pixels;
  }
  const auto it = large_.constFind(name);
  if (it == large_.cend() || it->isNull()) return FindImage(name, out);
  out.Assign(*it);
  return true;
}

QStringList ImageBook::Names() {
  return {QStringLiteral("eye_snake"),    QStringLiteral("eye_human"),
          QStringLiteral("camera_on"),    QStringLiteral("camera_off"),
          QStringLiteral("settings"),     QStringLiteral("about_icon"),
          QStringLiteral("camera_front"), QStringLiteral("camera_back")};
}

QList<int> ApplicationIconSizes() {
  return {16, 24, 32, 48, 64, 96, 128, 192, 256};
}

QIcon ApplicationIcon() {
  QIcon icon;
  QSvgRenderer renderer(QStringLiteral(":/appicon/quenvale.svg"));
  if (!renderer.isValid()) return icon;
  for (int size : ApplicationIconSizes())
    icon.addPixmap(QPixmap::fromImage(Render(renderer, size)));
  return icon;
}
