// Ctrl+R in the window: the callout, and every way a recording ends leaving a playable file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>

#include <functional>

#include "support/main_form_fixture.h"
#include "support/video_file.h"
#include "support/wait.h"

namespace {

class RecordingInWindow : public MainFormTest {
 public:
  void SetUp() override { videoFolder_ = dir_.filePath("Videos/Quenvale"); }
  void TearDown() override {
    form_.reset();
    if (!mounted_.isEmpty()) umount(QFile::encodeName(mounted_).constData());
  }
  void Open() {
    MakeForm();
    form().resize(640, 480);
    PassDebounce();
  }
  void CameraOn() {
    camera_->SetActive(true);
    A::UpdateViewportRects(form());
    Deliver(2);
  }
  // Frames of a square moving over black; with `noise`, frames that hardly compress.
  void Deliver(int frames, bool noise = false) {
    for (int i = 0; i < frames; ++i, ++frame_) {
      QImage image = SolidFrame(640, 480, 0xFF000000);
      if (noise)
        for (int y = 0; y < 480; ++y)
          QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(image.scanLine(y)), 640);
      for (int y = 200; y < 280; ++y)
        for (int x = 0; x < 80; ++x) image.setPixel((frame_ * 8 + x) % 640, y, qRgb(220, 220, 220));
      camera_->DeliverFrame(image);
    }
  }
  void CtrlR() { QTest::keyClick(&form(), Qt::Key_R, Qt::ControlModifier); }
  void Key(Qt::Key key) { QTest::keyClick(&form(), key); }
  SyntheticCamera& Camera() { return *camera_; }
  QString Callout() { return A::Callout(form()).Text().remove(QChar(0x200B)); }
  bool WaitForCallout(const QString& start) {
    return WaitFor([&] { return Callout().startsWith(start); }, 15000);
  }
  QStringList Videos() {
    QStringList paths;
    for (const QString& name : QDir(videoFolder_).entryList({"*.webm"}, QDir::Files))
      paths << QDir(videoFolder_).filePath(name);
    return paths;
  }
  // A small file system of its own, to fill; false where mounting is not allowed.
  bool MountSmallDisk() {
    mounted_ = dir_.filePath("small");
    QDir().mkpath(mounted_);
    if (mount("tmpfs", QFile::encodeName(mounted_).constData(), "tmpfs", 0, "size=256k") != 0) {
      mounted_.clear();
      return false;
    }
    videoFolder_ = mounted_;
    // Fine quantising: pictures of noise take up hundreds of kilobytes each.
    videoEncoder_ = QStringLiteral("vp8enc deadline=1 cpu-used=16 max-quantizer=4");
    return true;
  }

  QTemporaryDir dir_;
  QString mounted_;
  int frame_ = 0;
};

TEST_F(RecordingInWindow, WithTheCameraOffCtrlROnlySaysSoAndNeverOpensTheResolutionPanel) {
  Open();
  CtrlR();
  EXPECT_EQ(Callout(), "No camera running: turn the camera on to record.");
  EXPECT_EQ(A::OpenPanel(form()), TPanel::None);
  EXPECT_TRUE(Videos().isEmpty());
  QTest::keyClick(&form(), Qt::Key_R);
  EXPECT_EQ(A::OpenPanel(form()), TPanel::Settings) << "R alone still opens it";
}

TEST_F(RecordingInWindow, TheCalloutCountsTheSecondsAndStaysInSight) {
  Open();
  CameraOn();
  CtrlR();
  EXPECT_EQ(Callout(), "Recording 0:00");
  clock_.AdvanceMs(61'000);
  Deliver(1);  // or the watchdog takes the camera for stalled
  // Long shown, fading: the count brings it back.
  for (int i = 0; i < WarningCallout::HoldTicks + 7; ++i) A::Callout(form()).FadeStep();
  ASSERT_NEAR(ui().WarningCalloutRectangle->Opacity(), 0.3f, 1e-6);
  ASSERT_TRUE(WaitForCallout("Recording 1:01")) << Callout().toStdString();
  // The tick that wrote the count showed the callout afresh.
  EXPECT_EQ(ui().WarningCalloutRectangle->Opacity(), 1.0f);
  EXPECT_TRUE(ui().WarningCalloutRectangle->isVisible());
  CtrlR();
  ASSERT_TRUE(WaitForCallout("Video saved to"));
}

struct Ending {
  const char* name;
  bool smallDisk = false;
  bool folderBlocked = false;
  std::function<void(RecordingInWindow&)> end;
  const char* callout;  // how the callout starts afterwards; null: the window is gone
};

class RecordingEnds : public RecordingInWindow, public ::testing::WithParamInterface<Ending> {};

TEST_P(RecordingEnds, WithAPlayableFileAndACalloutThatSaysHow) {
  const Ending& ending = GetParam();
  if (ending.smallDisk && !MountSmallDisk())
    GTEST_SKIP() << "a small tmpfs cannot be mounted here (needs root)";
  if (ending.folderBlocked) {
    QDir().mkpath(dir_.filePath("Videos"));
    QFile blocker(videoFolder_);  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  Open();
  CameraOn();
  CtrlR();
  Deliver(20);
  Key(Qt::Key_V);  // human view: the same file carries on
  Deliver(10);
  ending.end(*this);
  if (ending.callout) {
    ASSERT_TRUE(WaitForCallout(ending.callout)) << Callout().toStdString();
  }
  if (ending.folderBlocked) {
    EXPECT_TRUE(Callout().contains("cannot be written to"));
    return;
  }
  const QString said = Callout();
  form_.reset();  // the program ends: any file still open is finished
  const QStringList videos = Videos();
  ASSERT_EQ(videos.size(), 1);
  if (ending.callout) {
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(videos.first()))) << said.toStdString();
  }
  const DecodedVideo v = DecodeVideo(videos.first());
  EXPECT_TRUE(v.ok) << v.error.toStdString();
  EXPECT_GE(v.pts.size(), 3u);
  EXPECT_FALSE(v.middle.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    , RecordingEnds,
    ::testing::Values(
        Ending{"CtrlR", false, false, [](RecordingInWindow& t) { t.CtrlR(); }, "Video saved to"},
        Ending{"CameraOff", false, false, [](RecordingInWindow& t) { t.Key(Qt::Key_Space); },
               "Video saved to"},
        Ending{"CameraLost", false, false, [](RecordingInWindow& t) { t.Camera().Unplug(); },
               "The camera was disconnected. Video saved to"},
        Ending{"Esc", false, false, [](RecordingInWindow& t) { t.Key(Qt::Key_Escape); },
               "Video saved to"},
        Ending{"ProgramEnd", false, false, [](RecordingInWindow&) {}, nullptr},
        Ending{"FullDisk", true, false,
               [](RecordingInWindow& t) {
                 // Pictures that hardly compress fill it within a few seconds.
                 WaitFor(
                     [&] {
                       t.Deliver(1, true);
                       return t.Callout().contains("disk is full");
                     },
                     60000);
               },
               "Recording stopped: the disk is full."},
        Ending{"FolderNotWritable", false, true, [](RecordingInWindow&) {},
               "Video not recorded: the folder"}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
