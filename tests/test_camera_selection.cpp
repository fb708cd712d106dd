#include <gst/gst.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "camera/camera_selection.h"
#include "camera/gst_video.h"
#include "support/camera_formats.h"

namespace {

constexpr FrameFormat YUYV = FrameFormat::YUYV;
constexpr FrameFormat MJPG = FrameFormat::Jpeg;

// A USB webcam: each size once per pixel format, raw YUYV capped by USB bandwidth at the large
// sizes, MJPEG at 30 throughout, every minimum 0.
CameraDeviceInfo Webcam() {
  CameraDeviceInfo d;
  d.id = "0";
  d.description = "HD Webcam";
  d.isDefault = true;
  d.formats = {
      Fmt(640, 480, YUYV, 0, 30),  Fmt(1920, 1080, YUYV, 0, 5), Fmt(1280, 720, YUYV, 0, 10),
      Fmt(320, 240, YUYV, 0, 30),  Fmt(640, 480, MJPG, 0, 30),  Fmt(1920, 1080, MJPG, 0, 30),
      Fmt(1280, 720, MJPG, 0, 30), Fmt(320, 240, MJPG, 0, 30),  Fmt(800, 600, YUYV, 0, 20)};
  return d;
}

struct Wh {
  int w, h;
  double rate;
};

std::vector<Wh> Order(const QVector<TVideoCaptureSetting>& settings) {
  std::vector<Wh> out;
  for (const auto& s : settings) out.push_back({s.Width, s.Height, s.FrameRate});
  return out;
}

bool operator==(const Wh& a, const Wh& b) {
  return a.w == b.w && a.h == b.h && a.rate == b.rate;
}
void PrintTo(const Wh& s, std::ostream* os) {
  *os << s.w << "x" << s.h << "@" << s.rate;
}

TEST(CaptureSettings, EachFormatBecomesOneSettingAtItsMaximumRate) {
  CameraFormatInfo f = Fmt(1280, 720, MJPG, 0, 30);
  TVideoCaptureSetting s = SettingOf(f);
  EXPECT_EQ(s.Width, 1280);
  EXPECT_EQ(s.Height, 720);
  EXPECT_EQ(s.FrameRate, 30);
  EXPECT_EQ(s.MaxFrameRate, 30);
  EXPECT_EQ(s.MinFrameRate, 0);  // as the camera reports it

  f = Fmt(640, 480, YUYV, 5, 29.97f);
  s = SettingOf(f);
  EXPECT_EQ(s.FrameRate, double(29.97f));
  EXPECT_EQ(s.MinFrameRate, 5);

  // Nonsense rates become 0 rather than poisoning comparisons.
  f = Fmt(640, 480, YUYV, -1, std::numeric_limits<float>::quiet_NaN());
  s = SettingOf(f);
  EXPECT_EQ(s.FrameRate, 0);
  EXPECT_EQ(s.MinFrameRate, 0);
}

TEST(CaptureSettings, ResolutionPriorityLargestAreaFirstThenFastestStable) {
  const auto settings = CaptureSettingsOf(Webcam(), TVideoCaptureSettingPriority::Resolution);
  // Every format stays, repeats included; equal settings keep the camera's order.
  const std::vector<Wh> want = {{1920, 1080, 30}, {1920, 1080, 5}, {1280, 720, 30},
                                {1280, 720, 10},  {800, 600, 20},  {640, 480, 30},
                                {640, 480, 30},   {320, 240, 30},  {320, 240, 30}};
  EXPECT_EQ(Order(settings), want);
}

TEST(CaptureSettings, FrameRatePriorityFastestFirstThenLargest) {
  const auto settings = CaptureSettingsOf(Webcam(), TVideoCaptureSettingPriority::FrameRate);
  const std::vector<Wh> want = {{1920, 1080, 30}, {1280, 720, 30}, {640, 480, 30},
                                {640, 480, 30},   {320, 240, 30},  {320, 240, 30},
                                {800, 600, 20},   {1280, 720, 10}, {1920, 1080, 5}};
  EXPECT_EQ(Order(settings), want);
}

TEST(CaptureSettings, StableForEqualKeysAndEmptyWithoutFormats) {
  // Same area, same rate, different shapes: the camera's order decides.
  CameraDeviceInfo d;
  d.formats = {Fmt(480, 640, YUYV, 0, 30), Fmt(320, 240, YUYV, 0, 30), Fmt(640, 480, YUYV, 0, 30),
               Fmt(600, 512, YUYV, 0, 30)};
  const std::vector<Wh> want = {{480, 640, 30}, {640, 480, 30}, {600, 512, 30}, {320, 240, 30}};
  EXPECT_EQ(Order(CaptureSettingsOf(d, TVideoCaptureSettingPriority::Resolution)), want);
  EXPECT_TRUE(
      CaptureSettingsOf(CameraDeviceInfo(), TVideoCaptureSettingPriority::Resolution).isEmpty());
}

TEST(CameraDevices, OneCameraListedTwiceCountsOnce) {
  CameraDeviceInfo front = Webcam();
  CameraDeviceInfo frontAgain = front;  // announced again: same camera, new id
  frontAgain.id = "2";
  CameraDeviceInfo sameId = front;  // a copy under the same id, without the default flag
  sameId.isDefault = false;
  sameId.formats.clear();
  CameraDeviceInfo other = Webcam();
  other.id = "1";
  other.description = "USB Camera";
  other.isDefault = false;
  CameraDeviceInfo otherFormats = front;  // same model name, different formats: another camera
  otherFormats.id = "3";
  otherFormats.formats.pop_back();

  const QVector<CameraDeviceInfo> listed = {frontAgain, front, other, sameId, otherFormats};
  EXPECT_EQ(DistinctDeviceIndexes(listed), (QVector<int>{0, 2, 4}));
  EXPECT_TRUE(IsSameCamera(front, frontAgain));
  EXPECT_TRUE(IsSameCamera(front, sameId));
  EXPECT_FALSE(IsSameCamera(front, other));
  EXPECT_TRUE(DistinctDeviceIndexes({}).isEmpty());
}

TEST(CameraDevices, AWebcamThatPipeWireListsTooKeepsItsOwnEntryInEitherOrder) {
  // V4L2's entry and PipeWire's node of the same device: other ids, names and formats.
  CameraDeviceInfo own = Webcam();
  own.id = "/dev/video0";
  own.devicePath = "/dev/video0";
  CameraDeviceInfo node = Webcam();
  node.id = "v4l2:/dev/video0";
  node.description = "HD Webcam (V4L2)";
  node.devicePath = "/dev/video0";
  node.throughPipeWire = true;
  node.formats.removeLast();
  CameraDeviceInfo laptop;  // libcamera's, through PipeWire only: no device node
  laptop.id = "libcamera:\\_SB_.PC00.LNK0";
  laptop.description = "Built-in Front Camera";
  laptop.throughPipeWire = true;
  CameraDeviceInfo other = own;  // a second webcam of the same model
  other.id = "/dev/video2";
  other.devicePath = "/dev/video2";
  other.formats.removeFirst();

  EXPECT_TRUE(IsSameCamera(own, node));
  EXPECT_FALSE(IsSameCamera(own, other));
  EXPECT_FALSE(IsSameCamera(laptop, node));
  EXPECT_EQ(DistinctDeviceIndexes({node, laptop, own, other}), (QVector<int>{1, 2, 3}));
  EXPECT_EQ(DistinctDeviceIndexes({own, node, laptop}), (QVector<int>{0, 2}));
  // Two PipeWire nodes of one device without its own entry: the first stands in for it.
  EXPECT_EQ(DistinctDeviceIndexes({laptop, node, node}), (QVector<int>{0, 1}));
}

TEST(CameraDevices, DeviceForEachKind) {
  auto device = [](const char* id, CameraPosition position, bool isDefault) {
    CameraDeviceInfo d;
    d.id = id;
    d.description = QString::fromLatin1(id);
    d.position = position;
    d.isDefault = isDefault;
    d.formats = {Fmt(640, 480, YUYV, 0, 30)};
    return d;
  };
  constexpr auto none = CameraPosition::Unspecified;
  constexpr auto front = CameraPosition::Front;
  constexpr auto back = CameraPosition::Back;
  const struct {
    const char* what;
    QVector<CameraDeviceInfo> devices;
    int forDefault, forFront, forBack;
  } cases[] = {
      {"no camera", {}, -1, -1, -1},
      {"one camera", {device("a", none, true)}, 0, 0, 0},
      // No positions (Linux): the default is the front camera, the other one the back camera.
      {"laptop and external webcam",
       {device("ext", none, false), device("builtin", none, true)},
       1,
       1,
       0},
      {"no default flag", {device("a", none, false), device("b", none, false)}, 0, 0, 1},
      {"phone", {device("rear", back, true), device("selfie", front, false)}, 0, 1, 0},
      // Positions known but none facing back: the default serves.
      {"front only known", {device("a", front, false), device("b", none, true)}, 1, 0, 1},
      {"second of a facing kept first",
       {device("a", back, true), device("b", back, false), device("c", front, false)},
       0,
       2,
       0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DeviceIndexForKind(c.devices, TCameraKind::Default), c.forDefault) << c.what;
    EXPECT_EQ(DeviceIndexForKind(c.devices, TCameraKind::FrontCamera), c.forFront) << c.what;
    EXPECT_EQ(DeviceIndexForKind(c.devices, TCameraKind::BackCamera), c.forBack) << c.what;
  }
}

// A camera as GStreamer's V4L2 and PipeWire providers list it: its formats come from caps.
CameraDeviceInfo Listed(const char* name, const char* caps, bool isDefault = false) {
  if (!gst_is_initialized()) gst_init(nullptr, nullptr);
  CameraDeviceInfo d;
  d.id = name;
  d.description = QString::fromLatin1(name);
  d.isDefault = isDefault;
  GstCaps* parsed = gst_caps_from_string(caps);
  d.formats = CameraFormatsOfCaps(parsed);
  if (parsed) gst_caps_unref(parsed);
  return d;
}

TEST(CameraDevices, TheInfraredNodeOfAFaceLoginCameraIsNeverTakenForTheCamera) {
  const char* colourCaps =
      "video/x-raw,format=YUY2,width=640,height=480,framerate=30/1; "
      "image/jpeg,width=1280,height=720,framerate=30/1";
  // What a UVC camera's second node offers; the GRAY16 and 10-bit ones as other sensors do.
  const char* greyCaps[] = {"video/x-raw,format=GRAY8,width=640,height=360,framerate=30/1",
                            "video/x-raw,format=GRAY16_LE,width=400,height=400,framerate=15/1; "
                            "video/x-raw,format=GRAY8,width=400,height=400,framerate=30/1",
                            "video/x-raw,format=GRAY10_LE32,width=640,height=480,framerate=30/1"};
  const CameraDeviceInfo webcam = Listed("USB Webcam", "image/jpeg,width=640,height=480");
  for (const char* grey : greyCaps) {
    SCOPED_TRACE(grey);
    const CameraDeviceInfo colour = Listed("Integrated Camera: Integrated C", colourCaps);
    // Claiming to be the default does not make it the camera either.
    const CameraDeviceInfo ir = Listed("Integrated Camera: Integrated I", grey, true);
    ASSERT_FALSE(ir.formats.isEmpty());
    const struct {
      const char* what;
      QVector<CameraDeviceInfo> devices;
      int infrared;  // index
      int forDefault, forFront, forBack;
    } cases[] = {
        {"colour first", {colour, ir}, 1, 0, 0, 0},
        {"infrared first", {ir, colour}, 0, 1, 1, 1},
        {"and a webcam", {ir, colour, webcam}, 0, 1, 1, 2},
    };
    for (auto c : cases) {
      SCOPED_TRACE(c.what);
      MarkInfraredCameras(c.devices);
      for (int i = 0; i < c.devices.size(); ++i)
        EXPECT_EQ(c.devices[i].infrared, i == c.infrared) << i;
      EXPECT_EQ(DeviceIndexForKind(c.devices, TCameraKind::Default), c.forDefault);
      EXPECT_EQ(DeviceIndexForKind(c.devices, TCameraKind::FrontCamera), c.forFront);
      EXPECT_EQ(DeviceIndexForKind(c.devices, TCameraKind::BackCamera), c.forBack);
      // Chosen by name (--camera): the front camera is the infrared one; back is a colour one.
      EXPECT_EQ(DeviceIndexForKind(c.devices, TCameraKind::FrontCamera, c.infrared), c.infrared);
      EXPECT_NE(DeviceIndexForKind(c.devices, TCameraKind::BackCamera, c.infrared), c.infrared);
    }
  }
}

TEST(CameraDevices, GreyCamerasWithoutAColourOneAreCameras) {
  const char* gray8 = "video/x-raw,format=GRAY8,width=640,height=480,framerate=30/1";
  QVector<CameraDeviceInfo> alone = {Listed("Mono", gray8)};
  MarkInfraredCameras(alone);
  EXPECT_FALSE(alone[0].infrared);
  EXPECT_EQ(DeviceIndexForKind(alone, TCameraKind::FrontCamera), 0);
  QVector<CameraDeviceInfo> two = {Listed("Mono", gray8), Listed("Other mono", gray8)};
  MarkInfraredCameras(two);
  EXPECT_FALSE(two[0].infrared || two[1].infrared);
  EXPECT_EQ(DeviceIndexForKind(two, TCameraKind::BackCamera), 1);
  // Grey among colour formats is a colour camera; a camera with no formats is not infrared.
  QVector<CameraDeviceInfo> mixed = {Listed("Mixed",
                                            "video/x-raw,format=GRAY8,width=640,height=480; "
                                            "video/x-raw,format=NV12,width=640,height=480"),
                                     CameraDeviceInfo()};
  MarkInfraredCameras(mixed);
  EXPECT_FALSE(mixed[0].infrared || mixed[1].infrared);
}

TEST(CameraFormats, RequestedSettingPicksTheFormatThatDeliversIt) {
  const CameraDeviceInfo cam = Webcam();
  const struct {
    const char* what;
    TVideoCaptureSetting request;
    int want;  // index in Webcam().formats
  } cases[] = {
      {"1080p at 30 needs MJPEG, YUYV gives 5", TVideoCaptureSetting::Make(1920, 1080, 30), 5},
      {"1080p at 5: the raw format does it", TVideoCaptureSetting::Make(1920, 1080, 5), 1},
      {"1080p at 29.97 counts as 30", TVideoCaptureSetting::Make(1920, 1080, 29.97), 5},
      {"720p at 10: the slowest that reaches it", TVideoCaptureSetting::Make(1280, 720, 10), 2},
      {"720p at 60: nothing reaches it, the fastest", TVideoCaptureSetting::Make(1280, 720, 60), 6},
      {"720p without a rate: the fastest", TVideoCaptureSetting::Make(1280, 720, 0), 6},
      {"480p at 30 twice: raw before MJPEG", TVideoCaptureSetting::Make(640, 480, 30), 0},
      {"240p: raw first", TVideoCaptureSetting::Make(320, 240, 30), 3},
      {"unknown 4:3 size: nearest 4:3 area", TVideoCaptureSetting::Make(1024, 768, 30), 8},
      {"16:10, no such aspect: nearest area", TVideoCaptureSetting::Make(1280, 800, 30), 6},
      {"tiny: nearest area of its aspect", TVideoCaptureSetting::Make(160, 120, 30), 3},
      {"huge 16:9: largest 16:9", TVideoCaptureSetting::Make(3840, 2160, 30), 5},
  };
  for (const auto& c : cases) {
    const int got = FormatIndexForSetting(cam, c.request);
    EXPECT_EQ(got, c.want) << c.what;
  }
}

TEST(CameraFormats, NoFormatForNothing) {
  EXPECT_EQ(FormatIndexForSetting(CameraDeviceInfo(), TVideoCaptureSetting::Make(640, 480, 30)),
            -1);
  EXPECT_EQ(FormatIndexForSetting(Webcam(), TVideoCaptureSetting::Make(0, 0, 30)), -1);
  EXPECT_EQ(FormatIndexForSetting(Webcam(), TVideoCaptureSetting::Make(-640, 480, 30)), -1);
  TVideoCaptureSetting nan = TVideoCaptureSetting::Make(640, 480, 0);
  nan.FrameRate = std::nan("");
  EXPECT_EQ(FormatIndexForSetting(Webcam(), nan), 0);  // no usable rate: the fastest, raw first
}

TEST(CameraFormats, EveryListedSettingMapsBackToItself) {
  // What the window writes is always a setting the camera listed: reading back must give it.
  const CameraDeviceInfo cam = Webcam();
  for (const auto& s : CaptureSettingsOf(cam, TVideoCaptureSettingPriority::Resolution)) {
    const int f = FormatIndexForSetting(cam, s);
    ASSERT_GE(f, 0);
    EXPECT_EQ(SettingOf(cam.formats[f]), s) << s.Width << "x" << s.Height << "@" << s.FrameRate;
  }
}

}  // namespace
