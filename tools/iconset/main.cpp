// quenvale_iconset: renders the application icon into the files that installers need.
//
//   quenvale_iconset <icon.svg> <output-dir> <size>...
//
// writes <output-dir>/quenvale-<size>.png for every size (square, 8-bit RGBA). Run by the build
// (tools/iconset/CMakeLists.txt). It uses no platform plugin and needs no display; the output
// depends only on the SVG and the sizes.

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

namespace {

QImage Render(QSvgRenderer& renderer, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(0, 0, size, size));
  painter.end();
  // Files store straight (not premultiplied) alpha, and a fixed 96 dpi rather than a screen's.
  QImage straight = image.convertToFormat(QImage::Format_ARGB32);
  straight.setDotsPerMeterX(3780);
  straight.setDotsPerMeterY(3780);
  return straight;
}

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return bytes;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    std::fprintf(stderr, "quenvale_iconset: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 4) {
    std::fprintf(stderr, "usage: quenvale_iconset <icon.svg> <output-dir> <size>...\n");
    return 2;
  }
  QSvgRenderer renderer(args.at(1));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "quenvale_iconset: %s is not a valid SVG drawing\n",
                 qPrintable(args.at(1)));
    return 1;
  }
  const QDir out(args.at(2));
  if (!QDir().mkpath(out.path())) {
    std::fprintf(stderr, "quenvale_iconset: cannot create %s\n", qPrintable(out.path()));
    return 1;
  }
  for (int i = 3; i < args.size(); ++i) {
    bool ok = false;
    const int size = args.at(i).toInt(&ok);
    if (!ok || size < 1 || size > 256) {
      std::fprintf(stderr, "quenvale_iconset: bad size %s (1 to 256)\n", qPrintable(args.at(i)));
      return 2;
    }
    const QImage image = Render(renderer, size);
    const QByteArray png = Png(image);
    if (png.isEmpty()) {
      std::fprintf(stderr, "quenvale_iconset: cannot encode the %d px image\n", size);
      return 1;
    }
    if (!WriteFile(out.filePath(QStringLiteral("quenvale-%1.png").arg(size)), png)) return 1;
  }
  return 0;
}
