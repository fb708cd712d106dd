// quenvale_iconset: renders the application icon into the files that installers need.
//
//   quenvale_iconset <icon.svg> <output-dir> <size>...
//
// writes <output-dir>/quenvale-<size>.png for every size (square, 8-bit RGBA) and
// <output-dir>/quenvale.ico, a Windows icon holding every size with 32 bits per pixel: sizes
// below 256 as DIB images (BGRA plus AND mask), 256 as PNG, as Windows expects. Run by the build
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

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

void PutU8(QByteArray& b, unsigned v) {
  b.append(char(v & 0xFF));
}
void PutU16(QByteArray& b, unsigned v) {
  PutU8(b, v);
  PutU8(b, v >> 8);
}
void PutU32(QByteArray& b, std::uint32_t v) {
  PutU16(b, v & 0xFFFF);
  PutU16(b, v >> 16);
}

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

// The image as an ICO resource in DIB form: BITMAPINFOHEADER (height doubled for the XOR and AND
// masks), 32-bit BGRA rows bottom-up, then a 1-bit AND mask (set where fully transparent), rows
// padded to 32 bits.
QByteArray Dib(const QImage& image) {
  const int w = image.width();
  const int h = image.height();
  const int maskStride = ((w + 31) / 32) * 4;
  QByteArray b;
  PutU32(b, 40);                                         // biSize
  PutU32(b, std::uint32_t(w));                           // biWidth
  PutU32(b, std::uint32_t(2 * h));                       // biHeight: XOR and AND masks
  PutU16(b, 1);                                          // biPlanes
  PutU16(b, 32);                                         // biBitCount
  PutU32(b, 0);                                          // biCompression = BI_RGB
  PutU32(b, std::uint32_t(w * h * 4 + maskStride * h));  // biSizeImage
  PutU32(b, 0);                                          // biXPelsPerMeter
  PutU32(b, 0);                                          // biYPelsPerMeter
  PutU32(b, 0);                                          // biClrUsed
  PutU32(b, 0);                                          // biClrImportant
  for (int y = h - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      PutU8(b, unsigned(qBlue(row[x])));
      PutU8(b, unsigned(qGreen(row[x])));
      PutU8(b, unsigned(qRed(row[x])));
      PutU8(b, unsigned(qAlpha(row[x])));
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    QByteArray mask(maskStride, '\0');
    for (int x = 0; x < w; ++x)
      if (qAlpha(row[x]) == 0) mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
    b.append(mask);
  }
  return b;
}

// ICONDIR, one ICONDIRENTRY per image, then the image data.
QByteArray Ico(const std::vector<std::pair<int, QByteArray>>& images) {
  QByteArray b;
  PutU16(b, 0);  // reserved
  PutU16(b, 1);  // type: icon
  PutU16(b, unsigned(images.size()));
  std::uint32_t offset = std::uint32_t(6 + 16 * images.size());
  for (const auto& [size, data] : images) {
    PutU8(b, size >= 256 ? 0 : unsigned(size));  // width, 0 means 256
    PutU8(b, size >= 256 ? 0 : unsigned(size));  // height
    PutU8(b, 0);                                 // colours in palette: none
    PutU8(b, 0);                                 // reserved
    PutU16(b, 1);                                // colour planes
    PutU16(b, 32);                               // bits per pixel
    PutU32(b, std::uint32_t(data.size()));
    PutU32(b, offset);
    offset += std::uint32_t(data.size());
  }
  for (const auto& image : images) b.append(image.second);
  return b;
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
  std::vector<std::pair<int, QByteArray>> icoImages;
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
    icoImages.emplace_back(size, size >= 256 ? png : Dib(image));
  }
  return WriteFile(out.filePath(QStringLiteral("quenvale.ico")), Ico(icoImages)) ? 0 : 1;
}
