// The virtual camera's plain parts: its size, the letterbox, the YUY2 conversion and the mailbox
// between the GUI thread and PipeWire's. Publishing in PipeWire is tested in tests/pipewire.
#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <cmath>
#include <vector>

#include "desktop/picture_mailbox.h"
#include "desktop/virtual_camera.h"
#include "desktop/yuy2_conversion.h"

namespace {

// A picture's size and the size the virtual camera should publish for it; `name` becomes part of
// the test's name.
struct SizeCase {
  const char* name;
  QSize picture;
  QSize published;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << c.name;
}

class VirtualCameraSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(VirtualCameraSizes, FitWithin720pEvenWithTheAspectKept) {
  EXPECT_EQ(VirtualCameraSize(GetParam().picture), GetParam().published);
}

// The 720p bound turns with the picture, so 1080x1920 becomes 720x1280. Scaling 3840x1600 by a
// third gives 533.3 rows, and 534 is the nearest even number. Small pictures are not enlarged, and
// an empty size falls back to 1280x720.
INSTANTIATE_TEST_SUITE_P(
    Pictures, VirtualCameraSizes,
    ::testing::Values(SizeCase{"Vga", {640, 480}, {640, 480}},
                      SizeCase{"Hd", {1280, 720}, {1280, 720}},
                      SizeCase{"FullHdScaledDown", {1920, 1080}, {1280, 720}},
                      SizeCase{"FourByThreeScaledDown", {2592, 1944}, {960, 720}},
                      SizeCase{"UprightScaledDown", {1080, 1920}, {720, 1280}},
                      SizeCase{"UltraWideRoundedToEven", {3840, 1600}, {1280, 534}},
                      SizeCase{"OddSidesMadeEven", {641, 481}, {640, 480}},
                      SizeCase{"NoPictureYet", {}, {1280, 720}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first size is fitted into the second, which is a fixed box here: it does not turn for an
// upright picture, and a small picture grows to fill it. 1080x1920 at a height of 720 is 405 wide,
// which becomes 406. An empty picture gives the box itself.
TEST(VirtualCameraLetterbox, TakesTheLargestEvenSizeOfThePicturesAspect) {
  EXPECT_EQ(FitEvenSize({640, 480}, {1280, 720}), QSize(960, 720));
  EXPECT_EQ(FitEvenSize({1280, 720}, {640, 480}), QSize(640, 360));
  EXPECT_EQ(FitEvenSize({1920, 1080}, {1280, 720}), QSize(1280, 720));
  EXPECT_EQ(FitEvenSize({1080, 1920}, {1280, 720}), QSize(406, 720));
  EXPECT_EQ(FitEvenSize({}, {640, 480}), QSize(640, 480));
}

// BT.601 limited range from the standard's own coefficients.
std::array<double, 3> Bt601(QRgb c) {
  const double r = qRed(c) / 255.0, g = qGreen(c) / 255.0, b = qBlue(c) / 255.0;
  // The order is Y, Cb, Cr. White sums to 16 + 219 = 235, and for any grey the chroma weights
  // cancel out to 128.
  return {16 + 65.481 * r + 128.553 * g + 24.966 * b, 128 - 37.797 * r - 74.203 * g + 112.0 * b,
          128 + 112.0 * r - 93.786 * g - 18.214 * b};
}

std::vector<std::uint8_t> Convert(const QImage& picture, QSize frame) {
  // Two bytes a pixel with no row padding, then 64 guard bytes. The fill value 0xAB is neither
  // black, white nor neutral chroma, so a byte the conversion skips or writes too far shows up.
  std::vector<std::uint8_t> out(std::size_t(frame.width()) * 2 * frame.height() + 64, 0xAB);
  ConvertXrgbToYuy2Letterboxed(picture.constBits(), picture.bytesPerLine(), picture.size(),
                               out.data(), frame.width() * 2, frame);
  return out;
}

TEST(VirtualCameraConversion, GivesCameraColoursWithinRounding) {
  for (QRgb c : {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 255, 0),
                 qRgb(0, 0, 255), qRgb(128, 128, 128), qRgb(12, 200, 99)}) {
    SCOPED_TRACE(QString::number(c, 16).toStdString());
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.fill(c);
    const std::vector<std::uint8_t> yuy2 = Convert(picture, {2, 1});
    const std::array<double, 3> want = Bt601(c);
    // Two pixels share four bytes in the order Y0, Cb, Y1, Cr: luma sits at 0 and 2, chroma at 1
    // and 3.
    EXPECT_NEAR(yuy2[0], want[0], 1.0);
    EXPECT_NEAR(yuy2[2], want[0], 1.0);
    EXPECT_NEAR(yuy2[1], want[1], 1.0);
    EXPECT_NEAR(yuy2[3], want[2], 1.0);
  }
}

// Red has Cb 90.2 and blue 240, so the shared byte should be near 165.1, while the lumas stay
// apart at about 81.5 and 41.
TEST(VirtualCameraConversion, SharesEachPairsChromaAndKeepsEachPixelsLuma) {
  QImage picture(2, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(255, 0, 0));
  picture.setPixel(1, 0, qRgb(0, 0, 255));
  const std::vector<std::uint8_t> yuy2 = Convert(picture, {2, 1});
  const auto red = Bt601(qRgb(255, 0, 0)), blue = Bt601(qRgb(0, 0, 255));
  EXPECT_NEAR(yuy2[0], red[0], 1.0);
  EXPECT_NEAR(yuy2[2], blue[0], 1.0);
  EXPECT_NEAR(yuy2[1], (red[1] + blue[1]) / 2, 1.0);
  EXPECT_NEAR(yuy2[3], (red[2] + blue[2]) / 2, 1.0);
}

// Wide enough that most of each row goes eight pixels at a time, with a few pairs after them.
TEST(VirtualCameraConversion, GivesEveryPixelOfAWideRowWithinRounding) {
  // 70 is eight blocks of eight and three pairs more, so both ways through a row are compared with
  // the reference.
  const QSize size(70, 3);
  QImage picture(size, QImage::Format_RGB32);
  // A fixed seed gives the same pixels on each run, so a failure can be repeated.
  std::uint32_t seed = 12345;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      // The low bits of such a generator repeat after short periods, so the upper 24 become the
      // colour.
      picture.setPixel(x, y, 0xff000000u | (seed >> 8));
    }
  const std::vector<std::uint8_t> yuy2 = Convert(picture, size);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); x += 2) {
      SCOPED_TRACE(QStringLiteral("%1,%2").arg(x).arg(y).toStdString());
      const std::uint8_t* pair = &yuy2[std::size_t(y) * size.width() * 2 + x * 2];
      const auto left = Bt601(picture.pixel(x, y)), right = Bt601(picture.pixel(x + 1, y));
      EXPECT_NEAR(pair[0], left[0], 1.0);
      EXPECT_NEAR(pair[2], right[0], 1.0);
      EXPECT_NEAR(pair[1], (left[1] + right[1]) / 2, 1.0);
      EXPECT_NEAR(pair[3], (left[2] + right[2]) / 2, 1.0);
    }
}

// Y of each pixel of a YUY2 frame, one character a pixel: '#' for white, '.' for black.
std::vector<std::string> LumaMap(const std::vector<std::uint8_t>& yuy2, QSize frame) {
  std::vector<std::string> rows;
  for (int y = 0; y < frame.height(); ++y) {
    std::string row;
    for (int x = 0; x < frame.width(); ++x) {
      // Rounds x down to its pair, then picks that pixel's own luma. For x = 5 the pair starts at
      // byte 8 of the row and the luma is byte 10.
      const std::uint8_t* pair = &yuy2[std::size_t(y) * frame.width() * 2 + (x & ~1) * 2];
      const int luma = pair[(x & 1) * 2];
      // Black must have neutral chroma too, so a bar merely filled with zeros gives '?' and fails
      // the comparison.
      row += luma == 235 ? '#' : luma == 16 && pair[1] == 128 && pair[3] == 128 ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// The expected frame as text, one string a row. The struct of the same name in the viewport tests
// does not clash, as each lies in an unnamed namespace.
struct LetterboxCase {
  const char* name;
  QSize picture;
  QSize frame;
  std::vector<std::string> luma;
};

void PrintTo(const LetterboxCase& c, std::ostream* os) {
  *os << c.name;
}

class VirtualCameraLetterboxing : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(VirtualCameraLetterboxing, CentresThePictureWithBlackBarsAndWritesNothingBeyond) {
  const LetterboxCase& c = GetParam();
  QImage picture(c.picture, QImage::Format_RGB32);
  picture.fill(qRgb(255, 255, 255));
  const std::vector<std::uint8_t> yuy2 = Convert(picture, c.frame);
  EXPECT_EQ(LumaMap(yuy2, c.frame), c.luma);
  // The guard bytes begin right after the last row and must still hold their fill value.
  const std::size_t end = std::size_t(c.frame.width()) * 2 * c.frame.height();
  for (std::size_t i = end; i < yuy2.size(); ++i)
    ASSERT_EQ(yuy2[i], 0xAB) << "written past the end";
}

// The converter centres and crops but does not scale. A 2 wide picture in 8 columns would start at
// (8 - 2) / 2 = 3, which moves left to 2. A 3 wide one keeps 2 columns, and its offset of 1
// becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Shapes, VirtualCameraLetterboxing,
    ::testing::Values(
        LetterboxCase{
            "PillarBoxed", {4, 4}, {8, 4}, {"..####..", "..####..", "..####..", "..####.."}},
        LetterboxCase{
            "LetterBoxed", {8, 2}, {8, 4}, {"........", "########", "########", "........"}},
        // Pairs start at even columns: a bar of an odd width gives its pixel to the right one.
        LetterboxCase{"OffsetKeptEven", {2, 2}, {8, 2}, {"..##....", "..##...."}},
        LetterboxCase{"OddWidthLosesItsLastColumn", {3, 2}, {4, 2}, {"##..", "##.."}},
        LetterboxCase{"LargerPictureCropped", {12, 6}, {4, 2}, {"####", "####"}},
        LetterboxCase{"NoPictureAllBlack", {}, {4, 2}, {"....", "...."}}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs on one thread, so it checks the order of hand-over and not the locking. The same `taken` is
// used throughout, as a reader would keep it between frames.
TEST(VirtualCameraMailbox, HandsOverTheNewestPictureOnce) {
  PictureMailbox mailbox;
  MailboxPicture taken;
  EXPECT_FALSE(mailbox.Take(taken)) << "nothing put yet";
  // Rows with padding after them, as a QImage of an odd width may have.
  const std::uint32_t first[] = {1, 2, 0xDEAD, 3, 4, 0xDEAD};
  const std::uint32_t second[] = {5, 6, 0xDEAD, 7, 8, 0xDEAD};
  // The stride of 12 bytes covers two pixels and one padding word, so 0xDEAD must not turn up in
  // what is taken. The second put replaces the first before anyone has read it.
  mailbox.Put(reinterpret_cast<const std::uint8_t*>(first), 12, {2, 2});
  mailbox.Put(reinterpret_cast<const std::uint8_t*>(second), 12, {2, 2});
  ASSERT_TRUE(mailbox.Take(taken));
  EXPECT_EQ(taken.size, QSize(2, 2));
  EXPECT_EQ(taken.pixels, (std::vector<std::uint32_t>{5, 6, 7, 8})) << "the newest, rows packed";
  EXPECT_FALSE(mailbox.Take(taken)) << "taken twice";
  EXPECT_EQ(taken.pixels, (std::vector<std::uint32_t>{5, 6, 7, 8})) << "kept by the reader";
  // A refused take must not block the mailbox: the next put is delivered again, even with a
  // picture that was replaced earlier.
  mailbox.Put(reinterpret_cast<const std::uint8_t*>(first), 12, {2, 2});
  ASSERT_TRUE(mailbox.Take(taken));
  EXPECT_EQ(taken.pixels, (std::vector<std::uint32_t>{1, 2, 3, 4}));
}

}  // namespace
