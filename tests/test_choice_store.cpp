/*
 * Checks what the program remembers between runs: a camera name and a picture size in an INI file,
 * how they are weighed against the command line and the connected cameras at start, and when the
 * window saves them. The store tests build a new ChoiceStore for each step, so a value can pass
 * from Save to Load only through the file. The ChooseAtStart tests work on lists made by hand, and
 * the last fixture ties a store to a real form. Throughout, a default-constructed result stands
 * for nothing remembered or nothing chosen.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "desktop/choice_store.h"
#include "support/main_form_fixture.h"

namespace {

using S = TVideoCaptureSetting;

// Each test gets a new temporary directory, which is removed with the fixture, so no test sees
// another's file. The file does not exist until a test writes it.
class ChoiceStoreTest : public ::testing::Test {
 protected:
  QString File() const { return dir_.filePath("Quenvale.conf"); }
  // Replaces the whole file, as WriteOnly truncates it. The QFile closes and flushes when it goes
  // out of scope, so the bytes are on disk before a following Load. A failed ASSERT leaves only
  // this helper, not the calling test.
  void WriteFile(const QByteArray& bytes) {
    QFile f(File());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QTemporaryDir dir_;
};

TEST_F(ChoiceStoreTest, RoundTrip) {
  const RememberedChoices choices{"USB Webcam", QSize(1280, 720)};
  EXPECT_TRUE(ChoiceStore(File()).Save(choices));
  EXPECT_EQ(ChoiceStore(File()).Load(), choices);
  // Reads the file with plain QSettings, past the store, to prove that no rate is written; the key
  // means frameRate in the section camera.
  EXPECT_FALSE(QSettings(File(), QSettings::IniFormat).contains("camera/frameRate"));
}

TEST_F(ChoiceStoreTest, AFrameRateFromAnEarlierVersionIsIgnored) {
  // A valid number, two values that are no usable rate and a blank: none of them may affect the
  // name and size beside it.
  for (const char* rate : {"30", "nan", "fast", ""}) {
    SCOPED_TRACE(rate);
    WriteFile(QByteArray("[camera]\nname=Cam\nwidth=800\nheight=600\nframeRate=") + rate + "\n");
    EXPECT_EQ(ChoiceStore(File()).Load(), (RememberedChoices{"Cam", QSize(800, 600)}));
  }
}

TEST_F(ChoiceStoreTest, NoFileRemembersNothing) {
  EXPECT_EQ(ChoiceStore(File()).Load(), RememberedChoices{});
}

struct CorruptCase {
  const char* name;
  // A QByteArray rather than a C string, because the binary case contains zero bytes.
  QByteArray content;
};

void PrintTo(const CorruptCase& c, std::ostream* os) {
  *os << c.name;
}

class CorruptFile : public ChoiceStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFile, FallsBackToDefaultsAndCanBeWrittenAgain) {
  WriteFile(GetParam().content);
  // One bad value discards the whole record: with a width of "wide" the valid name is dropped as
  // well, rather than kept with a partial size.
  EXPECT_EQ(ChoiceStore(File()).Load(), RememberedChoices{});
  const RememberedChoices choices{"Cam", QSize(640, 480)};
  // Saving over the damaged content has to work without deleting the file first; the Load that
  // follows proves it.
  ChoiceStore(File()).Save(choices);
  EXPECT_EQ(ChoiceStore(File()).Load(), choices);
}

// The first case gives its length explicitly, since it begins with a zero byte, where a C string
// would end. In NameAList the unquoted comma makes QSettings read a list instead of a string.
const CorruptCase kCorruptCases[] = {
    {"Binary", QByteArray("\x00\xff\xfe[[\x01\nname\x00=\xff", 15) + QByteArray(300, '\x9c')},
    {"WidthNotANumber", "[camera]\nname=Cam\nwidth=wide\nheight=480\nframeRate=30\n"},
    {"NegativeHeight", "[camera]\nname=Cam\nwidth=640\nheight=-480\nframeRate=30\n"},
    {"AbsurdSize", "[camera]\nname=Cam\nwidth=999999\nheight=480\nframeRate=30\n"},
    {"NameMissing", "[camera]\nwidth=640\nheight=480\nframeRate=30\n"},
    {"NameAList", "[camera]\nname=a, b\nwidth=640\nheight=480\nframeRate=30\n"},
    {"SizeMissing", "[camera]\nname=Cam\n"},
};

INSTANTIATE_TEST_SUITE_P(ChoiceStore, CorruptFile, ::testing::ValuesIn(kCorruptCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the name for both id and description, and leaves the infrared flag at its default.
CameraDeviceInfo Camera(const char* name) {
  CameraDeviceInfo d;
  d.id = name;
  d.description = name;
  return d;
}

TEST(ChooseAtStart, ARememberedInfraredNodeIsNotTakenButOneOnTheCommandLineIs) {
  CameraDeviceInfo ir = Camera("Integrated I");
  ir.infrared = true;
  const QVector<CameraDeviceInfo> cameras = {Camera("Integrated C"), ir};
  const RememberedChoices remembered{"Integrated I", QSize(640, 360)};
  // The -1 means no camera on the command line and the empty second argument no resolution there.
  // The infrared camera matches by name but is passed over, and its remembered size goes with it.
  EXPECT_EQ(ChooseAtStart(-1, {}, remembered, cameras), StartChoice{});
  // Index 1 names the infrared camera outright, so it is taken, and the remembered size applies
  // because the names match.
  EXPECT_EQ(ChooseAtStart(1, {}, remembered, cameras), (StartChoice{1, QSize(640, 360)}));
}

TEST(ChooseAtStart, RememberedCameraAndResolutionWhenThatCameraIsConnected) {
  const QVector<CameraDeviceInfo> cameras = {Camera("Front"), Camera("Back"), Camera("USB")};
  const RememberedChoices usb{"USB", QSize(1280, 720)};
  EXPECT_EQ(ChooseAtStart(-1, {}, usb, cameras), (StartChoice{2, QSize(1280, 720)}));
  // Unplugged: the usual camera and the usual resolution, no failure.
  EXPECT_EQ(ChooseAtStart(-1, {}, usb, {Camera("Front")}), StartChoice{});
  EXPECT_EQ(ChooseAtStart(-1, {}, usb, {}), StartChoice{});
  EXPECT_EQ(ChooseAtStart(-1, {}, RememberedChoices{}, cameras), StartChoice{});
  // The command line wins; a remembered resolution stays with its own camera.
  EXPECT_EQ(ChooseAtStart(0, {}, usb, cameras), (StartChoice{0, {}}));
  EXPECT_EQ(ChooseAtStart(2, {}, usb, cameras), (StartChoice{2, QSize(1280, 720)}));
  EXPECT_EQ(ChooseAtStart(-1, QSize(320, 240), usb, cameras), (StartChoice{2, QSize(320, 240)}));
  // With no camera to match, the index stays -1, but the resolution from the command line is kept.
  EXPECT_EQ(ChooseAtStart(-1, QSize(320, 240), usb, {}), (StartChoice{-1, QSize(320, 240)}));
}

TEST(ChooseAtStart, RememberedNameMatchesWhateverSpaceSurroundsEitherName) {
  const struct {
    const char* remembered;
    const char* listed;
  } cases[] = {{" Front Camera ", "Front Camera"},
               {"Front Camera\n", "Front Camera"},
               {"Front Camera", "Front Camera  "},
               {"\tFront Camera", "\nFront Camera\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.remembered);
    const QVector<CameraDeviceInfo> cameras = {Camera("Back"), Camera(c.listed)};
    EXPECT_EQ(ChooseAtStart(-1, {}, RememberedChoices{c.remembered, QSize(1280, 720)}, cameras),
              (StartChoice{1, QSize(1280, 720)}));
  }
  // Through the settings file, with the name as the camera lists it.
  const QVector<CameraDeviceInfo> cameras = {Camera("Back"), Camera("Front Camera ")};
  QTemporaryDir dir;
  ChoiceStore store(dir.filePath("Quenvale.conf"));
  // Saves the name with its trailing space. Whether the space survives the file or not, the loaded
  // name still has to match the listed one.
  ASSERT_TRUE(store.Save({cameras[1].description, QSize(1280, 720)}));
  EXPECT_EQ(ChooseAtStart(-1, {}, store.Load(), cameras), (StartChoice{1, QSize(1280, 720)}));
  // Inner space and case still count.
  EXPECT_EQ(ChooseAtStart(-1, {}, RememberedChoices{"Front  Camera", QSize(1280, 720)}, cameras),
            StartChoice{});
  EXPECT_EQ(ChooseAtStart(-1, {}, RememberedChoices{"front camera", QSize(1280, 720)}, cameras),
            StartChoice{});
}

// ---- The window remembers what OK confirms and starts with it ----

class RememberedInWindow : public MainFormTest {
 protected:
  // The order matters: choices_ has to point to the store before MakeForm builds the form that
  // saves into it.
  void SetUp() override {
    store_ = std::make_unique<ChoiceStore>(dir_.filePath("Quenvale.conf"));
    choices_ = store_.get();
    MakeForm();
    form().resize(640, 480);
    PassDebounce();
  }
  QTemporaryDir dir_;
  // Owns the store, while choices_ is a plain pointer to it. It is declared after dir_ and so is
  // destroyed before the directory.
  std::unique_ptr<ChoiceStore> store_;
};

TEST_F(RememberedInWindow, OkWithAChangedResolutionIsRemembered) {
  form().SettingsIconRectangleClick(nullptr);
  ui().OKButton->click();
  EXPECT_EQ(store_->Load(), RememberedChoices{}) << "OK without a choice remembers nothing";

  form().SettingsIconRectangleClick(nullptr);
  TTrackBar* bar = ui().CameraResolutionsTrackBar;
  // Press, move and release imitate a user's drag, which the panel counts as a choice, unlike the
  // earlier OK without a move. Bar value 2 with last index 3 is entry 1.
  bar->setSliderDown(true);
  bar->setSliderPosition(2);  // 1280 x 720
  bar->setSliderDown(false);
  ui().OKButton->click();
  EXPECT_EQ(store_->Load(), (RememberedChoices{"Synthetic camera (front)", QSize(1280, 720)}));
}

TEST_F(RememberedInWindow, StartResolutionIsTheNearestEntryAndHoldsLikeAChoice) {
  form().ApplyStartOptions([] {
    StartOptions o;
    // 1000 / 560 is about 1.79, close to the 1.78 of 1280 x 720, so that entry wins over the 4:3
    // sizes. It is entry 1, hence bar value 3 - 1 = 2.
    o.resolution = QSize(1000, 560);
    return o;
  }());
  EXPECT_EQ(camera_->CaptureSetting(), S::Make(1280, 720, 30));
  EXPECT_FALSE(A::UseDefaultSetting(form()));
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 1280, height = 720");
  EXPECT_EQ(ui().CameraResolutionsTrackBar->Value(), 2);
  EXPECT_FALSE(camera_->Active()) << "the camera stays off without --start";
  EXPECT_TRUE(A::View(form()).SnakeVision());
}

TEST_F(RememberedInWindow, HumanAndStart) {
  StartOptions o;
  o.human = true;
  o.start = true;
  form().ApplyStartOptions(o);
  EXPECT_FALSE(A::View(form()).SnakeVision());
  EXPECT_TRUE(camera_->Active());
  EXPECT_EQ(A::View(form()).Viewport().SourceRect, (TRectF{0, 0, 640, 480}));
  // No resolution was given, so the form stays in its default mode and the view shows the
  // preferred 640 x 480.
  EXPECT_TRUE(A::UseDefaultSetting(form()));
}

}  // namespace
