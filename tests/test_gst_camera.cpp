/*
 * Checks how the camera class behaves when no device exists, and the translation between GStreamer
 * caps and the list of camera formats. The caps tests parse a caps string, turn it into formats
 * and compare them as short texts; the last test goes back from a format to caps. They need
 * GStreamer initialised but no device, and release the caps they parse or receive. The camera test
 * skips itself where a camera is found.
 */
#include <gst/gst.h>
#include <gst/video/video.h>
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "camera/gst_camera.h"
#include "camera/gst_video.h"

namespace {

TEST(GstCamera, WithoutACameraNothingStartsAndNoneIsFound) {
  if (!GstCamera::ListCameras().isEmpty()) GTEST_SKIP() << "this machine has a camera";
  int activeChanged = 0;
  GstCamera camera;
  // Counts signals rather than just reading Active() at the end, so a camera that started and
  // stopped again would be noticed.
  QObject::connect(&camera, &CameraComponent::activeChanged,
                   [&](CameraComponent*, bool) { ++activeChanged; });
  int frames = 0;
  QVector<TCameraFault> faults;
  QObject::connect(&camera, &CameraComponent::sampleBufferReady,
                   [&](CameraComponent*, std::int64_t) { ++frames; });
  QObject::connect(&camera, &CameraComponent::captureFault,
                   [&](CameraComponent*, TCameraFault fault) { faults.push_back(fault); });

  EXPECT_TRUE(camera.GetAvailableCaptureSettings().isEmpty());
  EXPECT_EQ(camera.CaptureSetting(), TVideoCaptureSetting());
  // With no settings to choose from, the request must leave the default-constructed setting in
  // place.
  camera.SetCaptureSetting(TVideoCaptureSetting::Make(640, 480, 30));
  EXPECT_EQ(camera.CaptureSetting(), TVideoCaptureSetting());
  for (TCameraKind kind : {TCameraKind::BackCamera, TCameraKind::FrontCamera}) {
    camera.SetKind(kind);
    EXPECT_EQ(camera.Kind(), kind);
    camera.SetActive(true);
    EXPECT_FALSE(camera.Active());
  }
  // One fault for each start, and before events are processed: it is raised within SetActive(true)
  // itself.
  EXPECT_EQ(faults, (QVector<TCameraFault>{TCameraFault::NotFound, TCameraFault::NotFound}));
  // Without a device there is no capture thread: whatever the starts set off is posted by now.
  QCoreApplication::processEvents();
  EXPECT_FALSE(camera.Active());
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(activeChanged, 0);
  EXPECT_TRUE(camera.LatestFrameSize().isEmpty());
  TBitmap bitmap(4, 4, TPixelFormat::RGB32);
  // A failed copy must leave the bitmap as it was. TakePictureSize would otherwise let it take the
  // picture's size, so the width of 4 is checked.
  EXPECT_FALSE(camera.SampleBufferToBitmap(bitmap, TSizing::TakePictureSize));
  EXPECT_EQ(bitmap.Width(), 4);
  camera.SetActive(false);
}

// ---- What a device's caps offer ----

struct CapsCase {
  // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
  // and underscores.
  const char* name;
  const char* caps;
  // Each format as "WxH FORMAT min-max num/den".
  std::vector<std::string> want;
};

// GoogleTest finds this by argument lookup and uses it in messages; without it the struct would be
// printed as raw bytes.
void PrintTo(const CapsCase& c, std::ostream* os) {
  *os << c.name;
}

std::string Describe(const CameraFormatInfo& f) {
  // JPEG frames are named by their pixelFormat; the others go by the format name GStreamer gave.
  const std::string format =
      f.pixelFormat == FrameFormat::Jpeg ? "MJPG" : f.gstFormat.toStdString();
  char text[128];
  // %g keeps six significant digits, so 30000/1001 = 29.97002... is written as 29.97 and a whole
  // rate as 30.
  std::snprintf(text, sizeof text, "%dx%d %s %g-%g %d/%d", f.width, f.height, format.c_str(),
                double(f.minFps), double(f.maxFps), f.fpsNumerator, f.fpsDenominator);
  return text;
}

class CapsToFormats : public ::testing::TestWithParam<CapsCase> {};

TEST_P(CapsToFormats, EachSizeFormatAndRateRange) {
  // Each case can be run alone through a filter, so each makes sure of the initialisation itself.
  if (!gst_is_initialized()) gst_init(nullptr, nullptr);
  GstCaps* caps = gst_caps_from_string(GetParam().caps);
  ASSERT_NE(caps, nullptr) << GetParam().caps;
  std::vector<std::string> got;
  for (const CameraFormatInfo& f : CameraFormatsOfCaps(caps)) got.push_back(Describe(f));
  // The texts in got are copies, so the caps can be released before the comparison.
  gst_caps_unref(caps);
  EXPECT_EQ(got, GetParam().want);
}

// The fraction wanted is the highest rate, wherever it stands in the list: 10/1, 5/1 and 15/2 give
// 5-10 and 10/1. A missing rate and an open range both give 0-0 and 0/1. A size range yields the
// known sizes that fit both sides, largest first. The order of the results is compared too.
const CapsCase kCapsCases[] = {
    {"SingleRate",
     "video/x-raw,format=YUY2,width=640,height=480,framerate=30/1",
     {"640x480 YUY2 30-30 30/1"}},
    {"RateList",
     "video/x-raw,format=YUY2,width=1280,height=720,framerate={ (fraction)10/1, "
     "(fraction)5/1, (fraction)15/2 }",
     {"1280x720 YUY2 5-10 10/1"}},
    {"NtscFraction",
     "image/jpeg,width=1920,height=1080,framerate=30000/1001",
     {"1920x1080 MJPG 29.97-29.97 30000/1001"}},
    {"RateRange",
     "video/x-raw,format=NV12,width=800,height=600,framerate=[ 1/1, 60/1 ]",
     {"800x600 NV12 1-60 60/1"}},
    {"OpenRateRangeSaysNothing",
     "video/x-raw,format=NV12,width=800,height=600,framerate=[ 0/1, 2147483647/1 ]",
     {"800x600 NV12 0-0 0/1"}},
    {"NoRate", "video/x-raw,format=GRAY8,width=320,height=240", {"320x240 GRAY8 0-0 0/1"}},
    {"FormatList",
     "video/x-raw,format={ I420, YV12 },width=320,height=240,framerate=15/1",
     {"320x240 I420 15-15 15/1", "320x240 YV12 15-15 15/1"}},
    {"SizeRangeGivesCommonSizes",
     "video/x-raw,format=BGRx,width=[ 640, 1280 ],height=[ 480, 720 ],framerate=30/1",
     {"1280x720 BGRx 30-30 30/1", "800x600 BGRx 30-30 30/1", "640x480 BGRx 30-30 30/1"}},
    {"UnknownRawFormatKeptForGStreamerToConvert",
     "video/x-raw,format=Y444,width=640,height=480,framerate=30/1",
     {"640x480 Y444 30-30 30/1"}},
    {"OtherMediaAndMemoryLeftOut",
     "video/x-h264,width=640,height=480; video/x-raw(memory:DMABuf),format=NV12,width=640,"
     "height=480; video/x-raw,format=RGB,width=2,height=2,framerate=1/1",
     {"2x2 RGB 1-1 1/1"}},
};

INSTANTIATE_TEST_SUITE_P(GstCaps, CapsToFormats, ::testing::ValuesIn(kCapsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The trip from caps to a format and back must lose and add nothing. The last text has no rate, so
// the caps asked for must leave framerate out rather than request 0/1.
TEST(GstCaps, AFormatAsksForExactlyItself) {
  if (!gst_is_initialized()) gst_init(nullptr, nullptr);
  for (const char* text : {"video/x-raw,format=YUY2,width=640,height=480,framerate=30000/1001",
                           "image/jpeg,width=1920,height=1080,framerate=30/1",
                           "video/x-raw,format=NV12,width=320,height=240"}) {
    GstCaps* offered = gst_caps_from_string(text);
    const QVector<CameraFormatInfo> formats = CameraFormatsOfCaps(offered);
    ASSERT_EQ(formats.size(), 1) << text;
    GstCaps* asked = CapsForFormat(formats[0]);
    // Compares the meaning of the caps, so the order of the fields does not matter.
    EXPECT_TRUE(gst_caps_is_equal(asked, offered)) << text;
    gst_caps_unref(asked);
    gst_caps_unref(offered);
  }
}

}  // namespace
