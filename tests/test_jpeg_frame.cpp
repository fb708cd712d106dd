/*
 * Pushes JPEG pictures through the camera frame conversion and compares the bitmaps with a
 * reference. Encode runs a GStreamer pipeline that yields one picture twice, compressed by jpegenc
 * and decoded again by jpegdec. JpegFrame wraps compressed bytes, as they are or after a test has
 * altered them, into a CameraFrame, which ConvertFrameToBitmap then decodes. Sound pictures must
 * match a reference bitmap exactly, while damaged ones must be refused either when the frame is
 * made or when it is converted.
 */
#include <gst/app/gstappsink.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "camera/frame_conversion.h"
#include "camera/gst_video.h"
#include "camera/jpeg_frame.h"

namespace {

// A sample of what GStreamer's own elements make, owned.
struct Sample {
  // Holds one reference, or null when nothing was pulled; the destructor gives it back.
  GstSample* sample = nullptr;
  Sample() = default;
  // A copy would hold the same pointer without a reference of its own, and both destructors would
  // release it.
  Sample(const Sample&) = delete;
  Sample& operator=(const Sample&) = delete;
  ~Sample() {
    if (sample) gst_sample_unref(sample);
  }
};

// One picture of noise in `format`, as jpegenc compresses it and as jpegdec gives it back.
struct Encoded {
  Sample jpeg, decoded;
};

// Returns nothing because the ASSERT macros need a void function. A failure here ends only this
// function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
void Encode(const char* format, int width, int height, Encoded& out) {
  if (!gst_is_initialized()) gst_init(nullptr, nullptr);
  // The tee hands the same JPEG to both branches, so the decoded picture stems from exactly the
  // bytes under test. Each branch needs its queue: without a thread of its own, the first appsink
  // would block while prerolling and the second would never get its buffer.
  const std::string description =
      "videotestsrc num-buffers=1 pattern=colors ! video/x-raw,format=" + std::string(format) +
      ",width=" + std::to_string(width) + ",height=" + std::to_string(height) +
      " ! jpegenc quality=90 ! tee name=t ! queue ! appsink name=jpeg sync=false"
      " t. ! queue ! jpegdec ! appsink name=decoded sync=false";
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
  ASSERT_TRUE(pipeline && !error) << (error ? error->message : "no pipeline");
  GstElement* jpeg = gst_bin_get_by_name(GST_BIN(pipeline), "jpeg");
  GstElement* decoded = gst_bin_get_by_name(GST_BIN(pipeline), "decoded");
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  // Gives null after ten seconds or at end of stream, so a broken pipeline can't hang the test.
  out.jpeg.sample = gst_app_sink_try_pull_sample(GST_APP_SINK(jpeg), 10 * GST_SECOND);
  out.decoded.sample = gst_app_sink_try_pull_sample(GST_APP_SINK(decoded), 10 * GST_SECOND);
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(jpeg);
  gst_object_unref(decoded);
  gst_object_unref(pipeline);
  // Checked only after the pipeline is stopped and released, since a failing ASSERT returns at
  // once.
  ASSERT_TRUE(out.jpeg.sample && out.decoded.sample) << "jpegenc or jpegdec gave nothing";
}

std::vector<std::uint8_t> BytesOf(const Sample& s) {
  GstBuffer* buffer = gst_sample_get_buffer(s.sample);
  std::vector<std::uint8_t> bytes(gst_buffer_get_size(buffer));
  gst_buffer_extract(buffer, 0, bytes.data(), bytes.size());
  return bytes;
}

// The frame that an MJPEG camera's appsink hands over for these bytes.
CameraFrame JpegFrame(const std::vector<std::uint8_t>& bytes) {
  // Copies the bytes, so the frame doesn't depend on the caller's vector, which is often a
  // temporary.
  GstBuffer* buffer = gst_buffer_new_memdup(bytes.data(), bytes.size());
  // The caps carry no width or height, which leaves the JPEG's own header as the only source of
  // the frame's size.
  GstCaps* caps = gst_caps_new_empty_simple("image/jpeg");
  GstSample* sample = gst_sample_new(buffer, caps, nullptr, nullptr);
  CameraFrame frame = CameraFrameOfSample(sample);  // keeps the buffer
  gst_sample_unref(sample);
  gst_caps_unref(caps);
  gst_buffer_unref(buffer);
  return frame;
}

// Zero means that every pixel agrees in all four channels. The loops follow the size of `a`, so
// `b` must be at least as large.
int LargestChannelDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  return largest;
}

struct Sampling {
  const char* name;
  const char* format;  // what jpegenc is given, and so how it samples chroma
  int width, height;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Sampling& s, std::ostream* os) {
  *os << s.name;
}

class JpegSampling : public ::testing::TestWithParam<Sampling> {};

TEST_P(JpegSampling, ThePictureIsJpegdecsOutputConvertedBandByBand) {
  const Sampling& s = GetParam();
  Encoded encoded;
  ASSERT_NO_FATAL_FAILURE(Encode(s.format, s.width, s.height, encoded));
  const CameraFrame jpeg = JpegFrame(BytesOf(encoded.jpeg));
  ASSERT_TRUE(jpeg.IsValid());
  EXPECT_EQ(jpeg.Format(), FrameFormat::Jpeg);
  EXPECT_EQ(jpeg.Size(), QSize(s.width, s.height)) << "the size comes from the JPEG's header";
  const CameraFrame decoded = CameraFrameOfSample(encoded.decoded.sample);
  for (const TMirroring mirroring : {TMirroring::None, TMirroring::LeftRight}) {
    SCOPED_TRACE(mirroring == TMirroring::None ? "as it is" : "mirrored");
    TBitmap reference, bitmap;
    ASSERT_TRUE(ConvertFrameToBitmap(decoded, reference, TSizing::TakePictureSize, mirroring));
    // The bands come in order, each written when told of, and cover the picture.
    int next = 0;
    // A failing ASSERT leaves only the lambda, with `next` not advanced, so the check against the
    // height below fails too. Bands (0, 16) and (16, 32) would move `next` from 0 to 16 to 32; a
    // gap, overlap or empty band is caught.
    const TRowsWritten told = [&](int first, int end) {
      ASSERT_EQ(first, next);
      ASSERT_GT(end, first);
      next = end;
    };
    ASSERT_TRUE(ConvertFrameToBitmap(jpeg, bitmap, TSizing::TakePictureSize, mirroring, told));
    EXPECT_EQ(next, s.height);
    EXPECT_EQ(LargestChannelDifference(bitmap.Image(), reference.Image()), 0);
  }
}

// The odd sizes leave partly filled blocks and rounded-up chroma at the right and bottom edges: 99
// x 51 in I420 has chroma planes of 50 x 26.
INSTANTIATE_TEST_SUITE_P(FromJpegenc, JpegSampling,
                         ::testing::Values(Sampling{"Yuv420", "I420", 320, 240},
                                           Sampling{"Yuv420OddSize", "I420", 99, 51},
                                           Sampling{"Yuv422", "Y42B", 1280, 720},
                                           Sampling{"Yuv422OddSize", "Y42B", 37, 9},
                                           Sampling{"Grey", "GRAY8", 97, 33},
                                           Sampling{"Yuv444", "Y444", 64, 48},
                                           Sampling{"Yuv444OddSize", "Y444", 41, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JpegFrame, BrokenFramesAreRefusedAndLeaveNoPictureBehind) {
  Encoded encoded;
  ASSERT_NO_FATAL_FAILURE(Encode("I420", 64, 48, encoded));
  const std::vector<std::uint8_t> whole = BytesOf(encoded.jpeg);
  const std::vector<std::uint8_t> cut(whole.begin(),
                                      whole.begin() + std::ptrdiff_t(whole.size() / 2));
  std::vector<std::uint8_t> scrambled = whole;
  // XOR with a non-zero value changes each byte it touches. Starting halfway spares the header,
  // and the bound `i + 2` spares the last two bytes, the end marker.
  for (std::size_t i = scrambled.size() / 2; i + 2 < scrambled.size(); i += 7) scrambled[i] ^= 0x5A;
  // Without a single 0xFF byte there can be no JPEG marker.
  const std::vector<std::uint8_t> noise(4096, 0x37);
  const std::vector<std::uint8_t> headerOnly(whole.begin(), whole.begin() + 200);

  EXPECT_FALSE(JpegFrame(noise).IsValid()) << "no JPEG header";
  EXPECT_FALSE(JpegFrame({}).IsValid());
  int decoded = 0;
  for (const std::vector<std::uint8_t>* broken :
       std::initializer_list<const std::vector<std::uint8_t>*>{&cut, &scrambled, &headerOnly}) {
    const CameraFrame frame = JpegFrame(*broken);
    if (!frame.IsValid()) continue;  // its header broken too
    ++decoded;
    TBitmap bitmap;
    EXPECT_FALSE(ConvertFrameToBitmap(frame, bitmap, TSizing::TakePictureSize, TMirroring::None))
        << broken->size() << " of " << whole.size() << " bytes";
  }
  // Without this count the `continue` above could skip all three pictures and the test would pass
  // without converting any.
  EXPECT_EQ(decoded, 3) << "each has its header whole";
  // A picture whose header says another size than the frame claims.
  std::vector<std::uint32_t> pixels(32 * 48);
  // The header says 64 x 48. A row of 64 pixels takes 256 bytes, but the stride here is 128, so
  // decoding at the header's size would overrun the buffer.
  EXPECT_FALSE(ConvertJpeg(whole.data(), whole.size(), 32, 48,
                           reinterpret_cast<std::uint8_t*>(pixels.data()), 32 * 4, false));
}

TEST(JpegFrame, BytesBeforeTheEndMarkerSpoilNothing) {
  // Some webcams pad their frames; libjpeg warns of it, and the picture is whole.
  Encoded encoded;
  ASSERT_NO_FATAL_FAILURE(Encode("I420", 64, 48, encoded));
  const std::vector<std::uint8_t> whole = BytesOf(encoded.jpeg);
  ASSERT_GE(whole.size(), 2u);
  ASSERT_EQ(whole[whole.size() - 2], 0xFF);
  ASSERT_EQ(whole[whole.size() - 1], 0xD9);
  // Takes off the end marker, to put it back after three zero bytes.
  std::vector<std::uint8_t> padded(whole.begin(), whole.end() - 2);
  padded.insert(padded.end(), {0x00, 0x00, 0x00, 0xFF, 0xD9});
  TBitmap expected, bitmap;
  ASSERT_TRUE(
      ConvertFrameToBitmap(JpegFrame(whole), expected, TSizing::TakePictureSize, TMirroring::None));
  ASSERT_TRUE(
      ConvertFrameToBitmap(JpegFrame(padded), bitmap, TSizing::TakePictureSize, TMirroring::None));
  EXPECT_EQ(bitmap.Image(), expected.Image());
}

// The frame without its Huffman tables (DHT segments), as many UVC cameras send MJPEG: they count
// on the standard tables of the JPEG standard's annex K, which jpegenc uses too.
std::vector<std::uint8_t> WithoutHuffmanTables(const std::vector<std::uint8_t>& jpeg) {
  // The start marker has no length field, so it is copied before the walk over the segments.
  std::vector<std::uint8_t> out(jpeg.begin(), jpeg.begin() + 2);
  std::size_t at = 2;
  while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
    const std::uint8_t marker = jpeg[at + 1];
    if (marker == 0xDA) break;  // the scan and everything after it stay
    // The big-endian length counts its own two bytes but not the marker, so a segment takes 2 +
    // length bytes: 0x01 0xA2 is 418, and the next marker lies 420 bytes on.
    const std::size_t length = std::size_t(jpeg[at + 2]) << 8 | jpeg[at + 3];
    if (marker != 0xC4) out.insert(out.end(), jpeg.begin() + at, jpeg.begin() + at + 2 + length);
    at += 2 + length;
  }
  // Compressed scan data isn't divided into segments with lengths, so the rest is copied whole.
  out.insert(out.end(), jpeg.begin() + at, jpeg.end());
  return out;
}

TEST(JpegFrame, FramesWithoutHuffmanTablesDecodeWithTheStandardOnes) {
  for (const char* format : {"I420", "Y42B"}) {
    SCOPED_TRACE(format);
    Encoded encoded;
    ASSERT_NO_FATAL_FAILURE(Encode(format, 64, 48, encoded));
    const std::vector<std::uint8_t> whole = BytesOf(encoded.jpeg);
    const std::vector<std::uint8_t> bare = WithoutHuffmanTables(whole);
    // Makes sure tables were really removed; otherwise the comparison would be of two identical
    // inputs.
    ASSERT_LT(bare.size(), whole.size()) << "jpegenc wrote no Huffman tables to take out";
    const CameraFrame frame = JpegFrame(bare);
    ASSERT_TRUE(frame.IsValid());
    EXPECT_EQ(frame.Size(), QSize(64, 48));
    TBitmap expected, bitmap;
    ASSERT_TRUE(ConvertFrameToBitmap(JpegFrame(whole), expected, TSizing::TakePictureSize,
                                     TMirroring::None));
    ASSERT_TRUE(ConvertFrameToBitmap(frame, bitmap, TSizing::TakePictureSize, TMirroring::None));
    EXPECT_EQ(bitmap.Image(), expected.Image());
  }
}

}  // namespace
