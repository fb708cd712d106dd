/*
 * Checks the program's text interface and the choices made from it: parsing options into a
 * StartOptions or an exit with a message, finding a camera by name or index, printing the camera
 * list, and picking the nearest catalogue entry. Parsing and resolving are separate steps: the
 * parser keeps the camera as text, and ResolveCamera later matches it against the connected
 * devices. The last test covers the column count of text in a terminal. All of it runs on values
 * made by hand, without a window or a camera.
 */
#include <gtest/gtest.h>

#include <functional>

#include "desktop/command_line.h"
#include "desktop/display_width.h"
#include "mainwindow/catalogue.h"
#include "support/camera_formats.h"

namespace {

// ---- The options table ----

struct OptionsCase {
  const char* name;
  QStringList arguments;  // after the program's name
  int exitCode;           // -1: the program runs
  // Present in stdout (exiting runs) or stderr (errors); errors are one line.
  QStringList mentions;
  // Compared only for rows where the program runs. The default lets the other rows leave it out.
  StartOptions options = {};
};

void PrintTo(const OptionsCase& c, std::ostream* os) {
  *os << c.name;
}

class OptionsTable : public ::testing::TestWithParam<OptionsCase> {};

// Starts from default options and lets the row change some of them, so an option that a row does
// not set is checked to have kept its default.
StartOptions Options(std::function<void(StartOptions&)> set) {
  StartOptions o;
  set(o);
  return o;
}

// The exit status is 0 for help and version, and 2 for a usage error. Listing the cameras is no
// exit at this stage: the parser just sets a flag and leaves the listing to its caller. A good
// option beside a bad one does not rescue the line, as UnknownOptionAmongGoodOnes shows.
const OptionsCase kOptionsCases[] = {
    {"NoArguments", {}, -1, {}},
    {"Help",
     {"--help"},
     0,
     {"--list-cameras", "--camera <NAME|INDEX>", "--resolution <WxH>", "--human", "--fullscreen",
      "--start", "--virtual-camera", "--version", "Ctrl+R", "\n  P   "}},
    {"ShortHelp", {"-h"}, 0, {"Usage: quenvale [options]"}},
    {"Version", {"--version"}, 0, {"Quenvale 1.0"}},
    {"EveryRunOption",
     {"--camera", "USB Webcam", "--resolution", "1280x720", "--human", "--fullscreen", "--start",
      "--virtual-camera"},
     -1,
     {},
     Options([](StartOptions& o) {
       o.camera = "USB Webcam";
       o.resolution = QSize(1280, 720);
       o.human = o.fullscreen = o.start = o.virtualCamera = true;
     })},
    {"VirtualCameraAlone", {"--virtual-camera"}, -1, {}, Options([](StartOptions& o) {
       o.virtualCamera = true;
     })},
    {"VirtualCameraTakesNoValue", {"--virtual-camera=on"}, 2, {"'--virtual-camera'"}},
    {"ValuesWithEquals",
     {"--camera=2", "--resolution=1920X1080"},
     -1,
     {},
     Options([](StartOptions& o) {
       // The index stays a string, because only the list of connected cameras can tell whether "2"
       // is valid.
       o.camera = "2";
       // The capital X in 1920X1080 is accepted as the separator too.
       o.resolution = QSize(1920, 1080);
     })},
    {"ListCameras", {"--list-cameras"}, -1, {}, Options([](StartOptions& o) {
       o.listCameras = true;
     })},
    {"UnknownOption",
     {"--frobnicate"},
     2,
     {"\"--frobnicate\"",
      "--help, --version, --list-cameras, --camera, --resolution, --human, "
      "--fullscreen, --start, --virtual-camera"}},
    {"UnknownShortOption", {"-x"}, 2, {"unknown option \"-x\"", "--list-cameras"}},
    {"UnknownOptionAmongGoodOnes", {"--human", "--colour", "--start"}, 2, {"\"--colour\""}},
    {"CameraWithoutValue", {"--camera"}, 2, {"--camera needs a value", "NAME or INDEX"}},
    {"CameraEmptyValue", {"--camera="}, 2, {"--camera needs a value"}},
    {"ResolutionWithoutValue", {"--resolution"}, 2, {"--resolution needs a value", "WIDTHxHEIGHT"}},
    {"ResolutionNotASize", {"--resolution", "big"}, 2, {"\"big\"", "WIDTHxHEIGHT", "1280x720"}},
    {"ResolutionHalfASize", {"--resolution", "1280x"}, 2, {"\"1280x\""}},
    {"ResolutionZero", {"--resolution", "0x480"}, 2, {"\"0x480\""}},
    {"ResolutionNegative", {"--resolution", "-640x480"}, 2, {"\"-640x480\""}},
    {"StrayArgument", {"photo.png"}, 2, {"unexpected argument \"photo.png\"", "--start"}},
};

TEST_P(OptionsTable, ExitStatusAndMessages) {
  const OptionsCase& c = GetParam();
  // The program's own path comes first, as in argv. The error check below expects the prefix
  // "quenvale: ", so the directory must not appear in messages.
  const CommandLine r = ParseCommandLine(QStringList{"/usr/bin/quenvale"} + c.arguments);
  if (c.exitCode < 0) {
    EXPECT_FALSE(r.exit) << r.err.toStdString();
    EXPECT_EQ(r.options.listCameras, c.options.listCameras);
    EXPECT_EQ(r.options.camera, c.options.camera);
    EXPECT_EQ(r.options.resolution, c.options.resolution);
    EXPECT_EQ(r.options.human, c.options.human);
    EXPECT_EQ(r.options.fullscreen, c.options.fullscreen);
    EXPECT_EQ(r.options.start, c.options.start);
    EXPECT_EQ(r.options.virtualCamera, c.options.virtualCamera);
    // The remaining checks concern runs that end in the parser.
    return;
  }
  EXPECT_TRUE(r.exit);
  EXPECT_EQ(r.exitCode, c.exitCode);
  const QString& text = c.exitCode == 0 ? r.out : r.err;
  // The other stream has to stay empty: help must not leak into stderr, nor an error into stdout.
  EXPECT_TRUE((c.exitCode == 0 ? r.err : r.out).isEmpty());
  for (const QString& m : c.mentions) EXPECT_TRUE(text.contains(m)) << text.toStdString();
  if (c.exitCode != 0) {
    EXPECT_TRUE(text.startsWith("quenvale: ")) << text.toStdString();
    // One newline in the text, together with the newline required at its end, means exactly one
    // complete line.
    EXPECT_EQ(text.count('\n'), 1) << "one line: " << text.toStdString();
    EXPECT_TRUE(text.endsWith('\n'));
  }
}

INSTANTIATE_TEST_SUITE_P(CommandLine, OptionsTable, ::testing::ValuesIn(kOptionsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Cameras by name or index ----

CameraDeviceInfo Camera(const char* name, QVector<CameraFormatInfo> formats = {}) {
  CameraDeviceInfo d;
  d.id = name;
  d.description = name;
  // The list is passed by value and moved into the device, so a temporary list is not copied
  // again.
  d.formats = std::move(formats);
  return d;
}

// Two of the names share the words "Virtual Camera", which gives the ambiguous case, while
// "(back)" occurs in just one of them.
const QVector<CameraDeviceInfo> kCameras = {Camera("Quenvale Virtual Camera (front)"),
                                            Camera("Quenvale Virtual Camera (back)"),
                                            Camera("USB Webcam")};

struct CameraCase {
  const char* name;
  const char* value;
  int index;             // -1: refused
  const char* mentions;  // in the error
};

void PrintTo(const CameraCase& c, std::ostream* os) {
  *os << c.name;
}

class CameraChoice : public ::testing::TestWithParam<CameraCase> {};

// A number is treated as an index, not as part of a name. With three cameras the valid ones are 0
// to 2, so "3" and "-1" are refused with a message that names the number. A name may be given in
// part and in any case, as long as it fits a single camera.
const CameraCase kCameraCases[] = {
    {"ByIndex", "1", 1, ""},
    {"ByFullNameIgnoringCase", "usb webcam", 2, ""},
    {"ByPartOfOneName", "(back)", 1, ""},
    {"PartOfTwoNamesIsRefused", "virtual", -1, "fits more than one camera"},
    {"IndexTooLarge", "3", -1,
     "no camera 3; choose one of: 0 \"Quenvale Virtual Camera (front)\", "
     "1 \"Quenvale Virtual Camera (back)\", 2 \"USB Webcam\""},
    {"NegativeIndex", "-1", -1, "no camera -1"},
    {"UnknownName", "Garden Camera", -1, "no camera \"Garden Camera\"; choose one of: 0 "},
};

TEST_P(CameraChoice, ResolvesOrNamesTheChoices) {
  const CameraCase& c = GetParam();
  QString error;
  // The value is resolved to an index into kCameras, or to -1 with the reason written to error.
  EXPECT_EQ(ResolveCamera(c.value, kCameras, "/usr/bin/quenvale", &error), c.index);
  if (c.index >= 0) {
    EXPECT_TRUE(error.isEmpty());
    return;
  }
  EXPECT_TRUE(error.startsWith("quenvale: ")) << error.toStdString();
  EXPECT_TRUE(error.contains(c.mentions)) << error.toStdString();
  EXPECT_EQ(error.count('\n'), 1);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, CameraChoice, ::testing::ValuesIn(kCameraCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, WithoutCamerasEveryCameraIsRefusedSayingSo) {
  QString error;
  EXPECT_EQ(ResolveCamera("0", {}, "quenvale", &error), -1);
  // Compares the whole message, as there are no choices to list when no camera is connected.
  EXPECT_EQ(error, "quenvale: no camera 0; no camera is connected\n");
}

TEST(CommandLine, CameraListHasOneLinePerCameraWithItsSettings) {
  const auto yuyv = FrameFormat::YUYV;
  const auto nv12 = FrameFormat::NV12;
  const QVector<CameraDeviceInfo> cameras = {
      Camera("Front", {Fmt(640, 480, yuyv, 0, 30), Fmt(1920, 1080, yuyv, 0, 30),
                       Fmt(1920, 1080, nv12, 0, 15), Fmt(640, 480, nv12, 0, 30),
                       Fmt(1280, 720, nv12, 0, 30000.0f / 1001)}),
      Camera("Broken"),
  };
  // The sizes come largest first, and the rates of one size are merged across pixel formats,
  // highest first: 1920 x 1080 has 30 in YUYV and 15 in NV12 and prints "(30, 15 fps)". The two
  // 640 x 480 formats at 30 print the rate once, and 30000 / 1001 is shown as 29.97. The C locale
  // fixes the decimal point, whatever the machine's language.
  EXPECT_EQ(FormatCameraList(cameras, QLocale::c()),
            "0: Front: 1920x1080 (30, 15 fps), 1280x720 (29.97 fps), 640x480 (30 fps)\n"
            "1: Broken: no capture settings\n");
  EXPECT_EQ(FormatCameraList({}, QLocale::c()), "No camera found.\n");
}

TEST(CommandLine, AnInfraredNodeIsListedAsSuchAndCanBeChosen) {
  CameraDeviceInfo ir =
      Camera("Integrated Camera: Integrated I", {Fmt(640, 360, FrameFormat::Y8, 30, 30)});
  ir.infrared = true;
  const QVector<CameraDeviceInfo> cameras = {
      Camera("Integrated Camera: Integrated C", {Fmt(640, 480, FrameFormat::YUYV, 0, 30)}), ir};
  EXPECT_EQ(FormatCameraList(cameras, QLocale::c()),
            "0: Integrated Camera: Integrated C: 640x480 (30 fps)\n"
            "1: Integrated Camera: Integrated I (infrared): 640x360 (30 fps)\n");
  // Resolving also works with a null error pointer, at least where the camera is found.
  EXPECT_EQ(ResolveCamera("1", cameras, "quenvale", nullptr), 1);
  // A partial name is enough here, since the other camera's name ends in "Integrated C" and does
  // not contain "Integrated I".
  EXPECT_EQ(ResolveCamera("Integrated I", cameras, "quenvale", nullptr), 1);
}

// ---- The camera "front" selects ----

TEST(CommandLine, ChosenFrontCameraLeavesTheBackCameraReachable) {
  const QVector<CameraDeviceInfo> three = {Camera("A"), Camera("B"), Camera("C")};
  const auto front = TCameraKind::FrontCamera;
  const auto back = TCameraKind::BackCamera;
  // The third argument is the device chosen as front camera, with -1 for no choice. The back
  // camera is device 1 unless that one serves as front, in which case device 0 takes its place.
  EXPECT_EQ(DeviceIndexForKind(three, front, -1), 0);  // the usual choice
  EXPECT_EQ(DeviceIndexForKind(three, back, -1), 1);
  EXPECT_EQ(DeviceIndexForKind(three, front, 2), 2);  // the third camera
  EXPECT_EQ(DeviceIndexForKind(three, back, 2), 1);
  EXPECT_EQ(DeviceIndexForKind(three, front, 1), 1);  // the usual back camera as front
  EXPECT_EQ(DeviceIndexForKind(three, back, 1), 0);
  // With a single camera, front and back are the same device.
  EXPECT_EQ(DeviceIndexForKind({Camera("A")}, back, 0), 0);
  EXPECT_EQ(DeviceIndexForKind(three, front, 7), 0) << "a stale choice is ignored";
}

// ---- The nearest catalogue entry ----

TEST(CommandLine, ResolutionTakesTheNearestCatalogueEntry) {
  using S = TVideoCaptureSetting;
  // The last element is an unused one, as the catalogue builder leaves behind its entries. The
  // last index of 3 passed below keeps it out of the search.
  const QVector<S> catalogue = {S::Make(1920, 1080, 30), S::Make(1280, 720, 30),
                                S::Make(640, 480, 30), S::Make(320, 240, 30), S{}};
  // The shape is compared before the area. For 4000 x 3000 the two 4:3 entries remain, and 640 x
  // 480 is nearer in area than 320 x 240. For 100 x 100, with 10,000 pixels, no entry is square,
  // so the smallest one, with 76,800, is the nearest.
  const auto nearest = [&](int w, int h) { return NearestResolutionIndex(catalogue, 3, w, h); };
  EXPECT_EQ(nearest(1280, 720), 1);
  EXPECT_EQ(nearest(1000, 560), 1) << "same shape first";
  EXPECT_EQ(nearest(800, 600), 2);
  EXPECT_EQ(nearest(4000, 3000), 2) << "4:3 beats the larger 16:9 entries";
  EXPECT_EQ(nearest(100, 100), 3) << "no square entry: the nearest area";
  EXPECT_EQ(nearest(7680, 4320), 0);
  // An empty catalogue gives index 0 rather than a negative value.
  EXPECT_EQ(NearestResolutionIndex({}, 0, 640, 480), 0);
}

// ---- Display width ----

TEST(DisplayWidth, CountsTerminalColumns) {
  // East Asian wide characters and full-width forms take two columns, so the three characters of
  // the last Chinese sample, colon included, make 6. Half-width katakana take one column each, and
  // a combining accent takes none, so "e" with U+0301 counts 1. The snake emoji needs two UTF-16
  // units in a QString but is one character of two columns, so it must not be counted unit by
  // unit.
  const struct {
    const char* text;
    int columns;
  } cases[] = {
      {"Ctrl+R", 6}, {"Leertaste", 9},  {"Échap", 5},    {"Пробел", 6}, {"e\u0301", 1},
      {"空格", 4},   {"回车键", 6},     {"スペース", 8}, {"ｽﾍﾟｰｽ", 5},  {"１２", 4},
      {"한국어", 6}, {"\U0001F40D", 2}, {"用法：", 6},   {"", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DisplayWidth(QString::fromUtf8(c.text)), c.columns) << c.text;
}

}  // namespace
