// The icon artwork set (ImageBook) and the application icon.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/bitmap.h"
#include "framework/imagebook.h"

namespace {

constexpr int kSize = 128;
constexpr TAlphaColor kRing = 0xFF010101;
constexpr TAlphaColor kCream = 0xFFFFF6E1;

const ImageBook& Book() {
  static const ImageBook book;
  return book;
}

// The image of `name` from the built-in book; fails the test when it is missing.
QImage Image(const QString& name) {
  TBitmap bitmap;
  EXPECT_TRUE(Book().FindImage(name, bitmap)) << name.toStdString();
  return bitmap.ToImage();
}

TAlphaColor At(const TBitmap& b, double x, double y) {
  return b.Pixel(int(x), int(y));
}

// Pixel centre's distance from the disc's centre.
double Radius(int x, int y) {
  return std::hypot(x + 0.5 - 64.0, y + 0.5 - 64.0);
}

QByteArray Digest(const ImageBook& book) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (const QString& name : ImageBook::Names()) {
    TBitmap b;
    if (!book.FindImage(name, b)) return {};
    hash.addData(name.toUtf8());
    const int size[2] = {b.Width(), b.Height()};
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(size), sizeof size));
    for (int y = 0; y < b.Height(); ++y)
      hash.addData(QByteArrayView(reinterpret_cast<const char*>(b.Image().constScanLine(y)),
                                  qsizetype(b.Width()) * 4));
  }
  return hash.result().toHex();
}

TEST(ImageBook, NamesAreTheEightInStoredOrder) {
  EXPECT_EQ(ImageBook::Names(),
            QStringList({"eye_snake", "eye_human", "camera_on", "camera_off", "settings",
                         "about_icon", "camera_front", "camera_back"}));
}

TEST(ImageBook, EachNameYieldsA128SquareDiscWithTransparentCornersAndTheNearBlackRing) {
  for (const QString& name : ImageBook::Names()) {
    SCOPED_TRACE(name.toStdString());
    TBitmap b;
    ASSERT_TRUE(Book().FindImage(name, b));
    EXPECT_EQ(b.Width(), kSize);
    EXPECT_EQ(b.Height(), kSize);
    EXPECT_EQ(b.PixelFormat(), TPixelFormat::ARGB32PM);

    // The four corners and everything well outside the disc are fully transparent.
    EXPECT_EQ(b.Pixel(0, 0), 0u);
    EXPECT_EQ(b.Pixel(127, 0), 0u);
    EXPECT_EQ(b.Pixel(0, 127), 0u);
    EXPECT_EQ(b.Pixel(127, 127), 0u);
    // The disc touches all four edges: the middle pixels of each edge are (nearly) opaque.
    for (auto [x, y] :
         {std::pair{0, 63}, {0, 64}, {127, 63}, {127, 64}, {63, 0}, {64, 0}, {63, 127}, {64, 127}})
      EXPECT_GE(AlphaOf(b.Pixel(x, y)), 240) << x << "," << y;

    // The centre row begins, at the left edge, with the near-black ring: a few pixels in from
    // the anti-aliased rim the ring is #010101 exactly, and so it is all round at radius 59.
    for (int x = 2; x <= 8; ++x) EXPECT_EQ(b.Pixel(x, 64), kRing) << "x " << x;
    for (int k = 0; k < 32; ++k) {
      const double a = k * M_PI / 16;
      EXPECT_EQ(At(b, 64 + 59 * std::cos(a), 64 + 59 * std::sin(a)), kRing) << "angle " << k;
    }
    // Inside the ring the disc is cream (the symbols keep clear of the ring on the centre row).
    EXPECT_EQ(b.Pixel(12, 64), kCream);
    EXPECT_EQ(b.Pixel(115, 64), kCream);
  }
}

TEST(ImageBook, DiscHasAnAntiAliasedRimAndIsOpaqueInside) {
  const QImage img = Image("eye_snake");
  int partial = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const int a = qAlpha(img.pixel(x, y));
      const double r = Radius(x, y);
      if (r < 62.5) {
        EXPECT_EQ(a, 255) << x << "," << y;
      }
      if (r > 65) {
        EXPECT_EQ(a, 0) << x << "," << y;
      }
      if (a > 0 && a < 255) ++partial;
    }
  EXPECT_GT(partial, 100);  // smooth edge, not a jagged one
}

TEST(ImageBook, AllEightShareOneAlphaMask) {
  const QImage first = Image(ImageBook::Names().first());
  for (const QString& name : ImageBook::Names()) {
    SCOPED_TRACE(name.toStdString());
    const QImage img = Image(name);
    int differing = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (qAlpha(img.pixel(x, y)) != qAlpha(first.pixel(x, y))) ++differing;
    EXPECT_EQ(differing, 0);
  }
}

TEST(ImageBook, AllEightShareTheFrameOutsideTheSymbolArea) {
  // The ring and the rim (radius 59 and beyond) are pixel for pixel the same in all eight.
  const QImage first = Image(ImageBook::Names().first());
  for (const QString& name : ImageBook::Names()) {
    SCOPED_TRACE(name.toStdString());
    const QImage img = Image(name);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (Radius(x, y) >= 59) {
          ASSERT_EQ(img.pixel(x, y), first.pixel(x, y)) << x << "," << y;
        }
  }
}

TEST(ImageBook, CameraBackIsCameraFrontMirroredPixelForPixel) {
  TBitmap front;
  TBitmap back;
  ASSERT_TRUE(Book().FindImage("camera_front", front));
  ASSERT_TRUE(Book().FindImage("camera_back", back));
  ASSERT_EQ(back.Width(), front.Width());
  ASSERT_EQ(back.Height(), front.Height());
  int asymmetric = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      ASSERT_EQ(back.Pixel(x, y), front.Pixel(kSize - 1 - x, y)) << x << "," << y;
      if (front.Pixel(x, y) != front.Pixel(kSize - 1 - x, y)) ++asymmetric;
    }
  EXPECT_GT(asymmetric, 500);  // the two really differ: lens hood right, lens hood left
  // The raw data agree too (same premultiplied words).
  TBitmap mirrored;
  mirrored.Assign(front);
  mirrored.FlipHorizontal();
  for (int y = 0; y < kSize; ++y)
    EXPECT_EQ(
        std::memcmp(mirrored.Image().constScanLine(y), back.Image().constScanLine(y), kSize * 4), 0)
        << "row " << y;
}

TEST(ImageBook, CameraOffDiffersFromCameraOnOnlyByTheBar) {
  TBitmap on;
  TBitmap off;
  ASSERT_TRUE(Book().FindImage("camera_on", on));
  ASSERT_TRUE(Book().FindImage("camera_off", off));
  // The bar runs from the lower left to the upper right through the centre: the line x + y = 128.
  int differing = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (on.Pixel(x, y) == off.Pixel(x, y)) continue;
      ++differing;
      const double distance = std::abs(x + 0.5 + y + 0.5 - 128.0) / std::sqrt(2.0);
      EXPECT_LE(distance, 9.0) << x << "," << y;       // the bar with its cream margin
      EXPECT_LE(Radius(x, y), 59.5) << x << "," << y;  // it stops inside the ring
    }
  EXPECT_GT(differing, 1000);
  // The bar is black and reaches the ring at both ends: along its line no cream shows between
  // the camera and the ring.
  EXPECT_EQ(off.Pixel(63, 64), 0xFF000000u);
  for (double r = 20; r <= 60; r += 0.5) {
    for (double sign : {-1.0, 1.0}) {
      const double d = sign * r / std::sqrt(2.0);
      const TAlphaColor c = At(off, 64 + d, 64 - d);
      EXPECT_LE(std::max({RedOf(c), GreenOf(c), BlueOf(c)}), 1) << "r " << r << " sign " << sign;
    }
  }
}

// Each drawing uses the colours its description names.
TEST(ImageBook, DrawingsUseTheirNamedColours) {
  const std::vector<std::pair<QString, std::vector<QRgb>>> palettes = {
      {"eye_snake", {0xFFE0D15B, 0xFFD5C124, 0xFF2D4B09, 0xFF000000}},
      {"eye_human", {0xFFF0EFEC, 0xFF3C231B, 0xFF000000, 0xFFFFFFFF}},
      {"camera_on", {0xFF5D5D5D, 0xFF292727}},
      {"camera_off", {0xFF5D5D5D, 0xFF292727, 0xFF000000}},
      {"settings", {0xFF1E221C, 0xFF888888}},
      {"about_icon", {0xFF000000}},
      {"camera_front", {0xFF5D5D5D, 0xFF292727, 0xFF000000}},
      {"camera_back", {0xFF5D5D5D, 0xFF292727, 0xFF000000}},
  };
  for (const auto& [name, colours] : palettes) {
    SCOPED_TRACE(name.toStdString());
    const QImage img = Image(name).convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> seen;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) seen.insert(img.pixel(x, y));
    EXPECT_TRUE(seen.contains(kCream));
    EXPECT_TRUE(seen.contains(kRing));
    for (QRgb c : colours) EXPECT_TRUE(seen.contains(c)) << std::hex << c;
  }
}

TEST(ImageBook, AnUnknownNameLeavesTheTargetUnchanged) {
  TBitmap target(3, 2, TPixelFormat::RGB32);
  target.SetPixel(1, 1, 0xFF123456);
  const quint64 generation = target.Generation();
  for (const char* name : {"", "Eye_snake", "eye_snake ", "camera", "frame", "quenvale", "MAINICON",
                           ":/icons/eye_snake.svg", "icons/settings.svg"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Book().FindImage(QString::fromUtf8(name), target));
    EXPECT_EQ(target.Width(), 3);
    EXPECT_EQ(target.Height(), 2);
    EXPECT_EQ(target.PixelFormat(), TPixelFormat::RGB32);
    EXPECT_EQ(target.Pixel(1, 1), 0xFF123456u);
    EXPECT_EQ(target.Generation(), generation);
  }
}

TEST(ImageBook, AKnownNameReplacesAnyTargetAndCopiesByValue) {
  TBitmap target(640, 480, TPixelFormat::RGB32);
  ASSERT_TRUE(Book().FindImage("settings", target));
  EXPECT_EQ(target.Width(), kSize);
  EXPECT_EQ(target.Height(), kSize);
  EXPECT_EQ(target.PixelFormat(), TPixelFormat::ARGB32PM);
  // Changing the copy does not change the book.
  target.SetPixel(0, 0, 0xFFFF0000);
  TBitmap again;
  ASSERT_TRUE(Book().FindImage("settings", again));
  EXPECT_EQ(again.Pixel(0, 0), 0u);
  // Every lookup yields the same pixels (rendered once, cached).
  ImageBook other;
  EXPECT_EQ(Digest(other), Digest(Book()));
}

TEST(ImageBook, ADrawingThatIsMissingOrNotAnSvgIsLeftOut) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.path();
  // A copy of the artwork, with eye_snake broken, settings a PNG and camera_front missing.
  const ImageBook builtIn;  // registers the resources
  for (const QString& file : QDir(":/icons").entryList(QDir::Files))
    ASSERT_TRUE(QFile::copy(":/icons/" + file, path + "/" + file)) << file.toStdString();
  auto replace = [&](const QString& file, const QByteArray& bytes) {
    QFile::remove(path + "/" + file);
    QFile f(path + "/" + file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  replace("eye_snake.svg", "this is not an SVG drawing");
  QByteArray png;
  {
    QImage img(8, 8, QImage::Format_ARGB32);
    img.fill(Qt::red);
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
  }
  replace("settings.svg", png);
  QFile::remove(path + "/camera_front.svg");

  const ImageBook book(path);
  TBitmap target(5, 5);
  target.SetPixel(2, 2, 0xFF00FF00);
  for (const char* name : {"eye_snake", "settings", "camera_front", "camera_back"}) {
    EXPECT_FALSE(book.FindImage(name, target)) << name;
    EXPECT_EQ(target.Width(), 5);
    EXPECT_EQ(target.Pixel(2, 2), 0xFF00FF00u);
  }
  for (const char* name : {"eye_human", "camera_on", "camera_off", "about_icon"}) {
    TBitmap b;
    EXPECT_TRUE(book.FindImage(name, b)) << name;
    TBitmap expected;
    ASSERT_TRUE(builtIn.FindImage(name, expected));
    EXPECT_EQ(b.Image(), expected.Image()) << name;
  }
  // Without the frame nothing can be drawn.
  QFile::remove(path + "/frame.svg");
  const ImageBook frameless(path);
  TBitmap b;
  for (const QString& name : ImageBook::Names()) EXPECT_FALSE(frameless.FindImage(name, b));
}

// On a screen with a scale of 2.0 the lookup still yields the 128 x 128 bitmap.
// The scale of a running application cannot be changed, so the test runs itself again in a
// child process with QT_SCALE_FACTOR=2. The child checks that its screen really has a device
// pixel ratio of 2, looks all eight names up and prints a digest of their pixels; the parent
// requires the child's digest to equal its own, at scale 1.
TEST(ImageBook, LookupOnAScreenOfScale2StillYieldsThe128Bitmaps) {
  if (qEnvironmentVariableIsSet("QUENVALE_IMAGEBOOK_SCALE_CHILD")) {
    ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 2.0);
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    for (const QString& name : ImageBook::Names()) {
      TBitmap b;
      ASSERT_TRUE(Book().FindImage(name, b));
      EXPECT_EQ(b.Width(), kSize);
      EXPECT_EQ(b.Height(), kSize);
      EXPECT_EQ(b.Image().devicePixelRatio(), 1.0);
    }
    std::printf("IMAGEBOOK-DIGEST %s\n", Digest(Book()).constData());
    std::fflush(stdout);
    return;
  }
  ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 1.0);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QUENVALE_IMAGEBOOK_SCALE_CHILD", "1");
  env.insert("QT_SCALE_FACTOR", "2");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  for (const char* v : {"GTEST_OUTPUT", "GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS",
                        "XML_OUTPUT_FILE", "GTEST_SHARD_STATUS_FILE"})
    env.remove(v);
  QProcess child;
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=ImageBook.LookupOnAScreenOfScale2StillYieldsThe128Bitmaps"});
  ASSERT_TRUE(child.waitForFinished(120000));
  const QByteArray output = child.readAll();
  ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
  ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
  const QByteArray expected = "IMAGEBOOK-DIGEST " + Digest(Book());
  EXPECT_TRUE(output.contains(expected)) << output.toStdString();
}

TEST(ApplicationIcon, HoldsTheNineSizes) {
  const QList<int> sizes = {16, 24, 32, 48, 64, 96, 128, 192, 256};
  EXPECT_EQ(ApplicationIconSizes(), sizes);
  const QIcon icon = ApplicationIcon();
  ASSERT_FALSE(icon.isNull());
  QList<QSize> available = icon.availableSizes();
  std::sort(available.begin(), available.end(),
            [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
  QList<QSize> expected;
  for (int n : sizes) expected.append(QSize(n, n));
  EXPECT_EQ(available, expected);
  for (int n : sizes) {
    SCOPED_TRACE(n);
    const QImage img = icon.pixmap(QSize(n, n), 1.0).toImage();
    ASSERT_EQ(img.size(), QSize(n, n));
    EXPECT_TRUE(img.hasAlphaChannel());
    // The eye alone on a transparent background: no disc, so the corners and the middle of
    // the top edge are transparent, and the centre shows the eye.
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(img.pixel(n - 1, n - 1)), 0);
    EXPECT_EQ(qAlpha(img.pixel(n / 2, 0)), 0);
    EXPECT_EQ(qAlpha(img.pixel(0, n / 2)), 0);
    EXPECT_EQ(qAlpha(img.pixel(n / 2, n / 2)), 255);
  }
  // The large one shows the eye's colours: yellow iris, green lid, black slit.
  const QImage big =
      icon.pixmap(QSize(256, 256), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
  QSet<QRgb> seen;
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) seen.insert(big.pixel(x, y));
  for (QRgb c : {0xFFE0D15Bu, 0xFFD5C124u, 0xFF2D4B09u, 0xFF000000u})
    EXPECT_TRUE(seen.contains(c)) << std::hex << c;
}

#ifdef QUENVALE_APPICON_DIR
// The build renders the icon's files with tools/iconset: nine PNGs.
TEST(ApplicationIcon, BuildMadeTheNinePngs) {
  const QDir dir(QStringLiteral(QUENVALE_APPICON_DIR));
  const QList<int> sizes = ApplicationIconSizes();
  for (int n : sizes) {
    SCOPED_TRACE(n);
    QImage png(dir.filePath(QStringLiteral("quenvale-%1.png").arg(n)));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), QSize(n, n));
    EXPECT_TRUE(png.hasAlphaChannel());
    EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(png.pixel(n / 2, n / 2)), 255);
  }
}
#endif

// Writes one PNG showing all eight icons at 128 and at 48 pixels on a light and on a dark
// background, and the application icon at its nine sizes, so a person can judge the drawings at
// a glance. The 48-pixel icons are scaled the way the window scales them (smooth stretch).
TEST(ImageBook, WritesTheContactSheet) {
#ifdef QUENVALE_CONTACT_SHEET
  const QString path = QStringLiteral(QUENVALE_CONTACT_SHEET);
#else
  const QString path =
      QDir(QCoreApplication::applicationDirPath()).filePath("icon-contact-sheet.png");
#endif
  const QStringList names = ImageBook::Names();
  const int cell = 144;
  const int bandHeight = 128 + 48 + 3 * 12;
  const int appBand = 256 + 24;
  QImage sheet(cell * int(names.size()), 2 * bandHeight + 2 * appBand, QImage::Format_RGB32);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QColor backgrounds[2] = {QColor(0xEE, 0xEE, 0xEE), QColor(0x1C, 0x1C, 0x1C)};
  for (int band = 0; band < 2; ++band) {
    const int y0 = band * bandHeight;
    p.fillRect(0, y0, sheet.width(), bandHeight, backgrounds[band]);
    for (int i = 0; i < names.size(); ++i) {
      const QImage img = Image(names[i]);
      const int x0 = i * cell + (cell - 128) / 2;
      p.drawImage(x0, y0 + 12, img);
      p.drawImage(QRectF(i * cell + (cell - 48) / 2, y0 + 12 + 128 + 12, 48, 48), img);
    }
  }
  const QIcon icon = ApplicationIcon();
  for (int band = 0; band < 2; ++band) {
    const int y0 = 2 * bandHeight + band * appBand;
    p.fillRect(0, y0, sheet.width(), appBand, backgrounds[band]);
    int x = 12;
    for (int n : ApplicationIconSizes()) {
      p.drawPixmap(x, y0 + 12 + (256 - n), icon.pixmap(QSize(n, n), 1.0));
      x += n + 12;
    }
  }
  p.end();
  ASSERT_TRUE(sheet.save(path, "PNG")) << path.toStdString();
  std::printf("icon contact sheet: %s\n", qPrintable(path));
}

}  // namespace
