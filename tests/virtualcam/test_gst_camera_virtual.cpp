// GstCamera on the virtual cameras of tests/virtualcam. GStreamer must find the plugin from its
// start, so these run in a binary of their own, with the environment set by ctest.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <malloc.h>
#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "camera/gst_camera.h"
#include "framework/synchronize.h"
#include "support/wait.h"

namespace {

// The virtual cameras read what to act out from this file.
class VcamControl {
 public:
  VcamControl() : path_(dir_.filePath(QStringLiteral("control"))) {
    Write("");
    qputenv("QUENVALE_VCAM_CONTROL", path_.toLocal8Bit());
  }
  ~VcamControl() { qunsetenv("QUENVALE_VCAM_CONTROL"); }
  void Write(const QByteArray& lines) {
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines);
  }

 private:
  QTemporaryDir dir_;
  QString path_;
};

class GstCameraVirtual : public ::testing::Test {
 protected:
  void SetUp() override {
    // Before any device monitor starts: the cameras watch the file only if it is named then.
    control_ = std::make_unique<VcamControl>();
    ASSERT_FALSE(GstCamera::ListCameras().isEmpty())
        << "no virtual camera: run through ctest, which points GStreamer at the plugin";
    MakeCamera();
  }
  void MakeCamera() {
    camera_ = std::make_unique<GstCamera>();
    // As the window does: the capture thread hands each frame to the GUI thread and waits.
    QObject::connect(camera_.get(), &CameraComponent::sampleBufferReady,
                     [this](CameraComponent* sender, std::int64_t timeNs) {
                       if (QThread::currentThread() == QCoreApplication::instance()->thread())
                         onGuiThread_ = true;
                       SynchronizeWithGui([&] {
                         EXPECT_EQ(sender, camera_.get());
                         ++frames_;
                         times_.push_back(timeNs);
                         if (onFrame_) onFrame_();
                       });
                     });
    QObject::connect(camera_.get(), &CameraComponent::captureFault,
                     [this](CameraComponent*, TCameraFault fault) { faults_.push_back(fault); });
  }
  void TearDown() override {
    camera_.reset();
    control_.reset();
    EXPECT_FALSE(onGuiThread_) << "frames must arrive on the capture thread";
  }

  bool WaitForFrames(int count, int ms = 10000) {
    const int target = frames_ + count;
    return WaitFor([&] { return frames_ >= target; }, ms);
  }
  // Waits until no frame has come for quietMs; false if they kept coming for `ms`.
  bool WaitForQuiet(int quietMs, int ms = 10000) {
    int seen = frames_;
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    return WaitFor(
        [&] {
          if (frames_ != seen) {
            seen = frames_;
            sinceFrame.start();
          }
          return sinceFrame.elapsed() >= quietMs;
        },
        ms);
  }

  // Mean brightness of the left and right quarter of the picture.
  static void Brightness(const TBitmap& b, int& left, int& right) {
    long long l = 0, r = 0;
    const int q = b.Width() / 4;
    for (int y = 0; y < b.Height(); y += 4)
      for (int x = 0; x < q; x += 4) {
        const TAlphaColor a = b.Pixel(x, y), c = b.Pixel(b.Width() - 1 - x, y);
        l += RedOf(a) + GreenOf(a) + BlueOf(a);
        r += RedOf(c) + GreenOf(c) + BlueOf(c);
      }
    left = int(l / 1000);
    right = int(r / 1000);
  }

  std::unique_ptr<VcamControl> control_;
  std::unique_ptr<GstCamera> camera_;
  int frames_ = 0;
  std::vector<std::int64_t> times_;
  QVector<TCameraFault> faults_;
  std::function<void()> onFrame_;
  std::atomic<bool> onGuiThread_{false};
};

TEST_F(GstCameraVirtual, ListsEachCameraOnceWithItsFormats) {
  const QVector<CameraDeviceInfo> cameras = GstCamera::ListCameras();
  ASSERT_EQ(cameras.size(), 2);
  EXPECT_EQ(cameras[0].description, "Quenvale Virtual Camera (front)");
  EXPECT_EQ(cameras[1].description, "Quenvale Virtual Camera (back)");
  EXPECT_EQ(camera_->Name(), "Quenvale Virtual Camera (front)");
  const auto settings = camera_->GetAvailableCaptureSettings();
  ASSERT_EQ(settings.size(), 10);
  // Largest first; at each size the 30 fps YUYV before the 15 fps NV12.
  const int widths[] = {1920, 1920, 1280, 1280, 800, 800, 640, 640, 320, 320};
  const int heights[] = {1080, 1080, 720, 720, 600, 600, 480, 480, 240, 240};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(settings[i].Width, widths[i]) << i;
    EXPECT_EQ(settings[i].Height, heights[i]) << i;
    EXPECT_EQ(settings[i].FrameRate, i % 2 ? 15 : 30) << i;
    EXPECT_EQ(settings[i].MinFrameRate, settings[i].FrameRate) << i;  // one fixed rate each
  }
  camera_->SetKind(TCameraKind::BackCamera);
  EXPECT_EQ(camera_->Name(), "Quenvale Virtual Camera (back)");
  camera_->SetKind(TCameraKind::FrontCamera);
  EXPECT_EQ(camera_->Name(), "Quenvale Virtual Camera (front)");
}

TEST_F(GstCameraVirtual, EveryFormatOfBothCamerasStreamsAtItsSizeAndRate) {
  for (TCameraKind kind : {TCameraKind::FrontCamera, TCameraKind::BackCamera}) {
    camera_->SetKind(kind);
    for (const TVideoCaptureSetting& setting : camera_->GetAvailableCaptureSettings()) {
      SCOPED_TRACE(camera_->Name().toStdString() + " " + std::to_string(setting.Width) + "x" +
                   std::to_string(setting.Height) + "@" + std::to_string(setting.FrameRate));
      camera_->SetCaptureSetting(setting);
      EXPECT_EQ(camera_->CaptureSetting(), setting);
      FrameFormat format = FrameFormat::Invalid;
      onFrame_ = [&] { format = camera_->LatestFrame().Format(); };
      camera_->SetActive(true);
      ASSERT_TRUE(camera_->Active());
      times_.clear();
      ASSERT_TRUE(WaitForFrames(8));
      onFrame_ = nullptr;
      EXPECT_EQ(format, setting.FrameRate == 30 ? FrameFormat::YUYV : FrameFormat::NV12);
      EXPECT_EQ(camera_->LatestFrameSize(), QSize(setting.Width, setting.Height));
      // Frame times come from the camera's clock, so the spacing shows the real rate however
      // late the frames reach us; the smallest gap is one frame.
      std::int64_t gap = 1'000'000'000;
      for (std::size_t i = 2; i < times_.size(); ++i)
        if (times_[i] > times_[i - 1]) gap = std::min(gap, times_[i] - times_[i - 1]);
      EXPECT_NEAR(1e9 / double(gap), setting.FrameRate, setting.FrameRate * 0.1);
      TBitmap bitmap;
      ASSERT_TRUE(camera_->SampleBufferToBitmap(bitmap, TSizing::TakePictureSize));
      EXPECT_EQ(bitmap.Width(), setting.Width);
      camera_->SetActive(false);
    }
  }
  EXPECT_TRUE(faults_.isEmpty());
}

TEST_F(GstCameraVirtual, PictureIsRightWayRoundAndMirrorsOnRequest) {
  camera_->SetActive(true);
  ASSERT_TRUE(WaitForFrames(3));
  TBitmap plain, mirrored;
  ASSERT_TRUE(camera_->SampleBufferToBitmap(plain, TSizing::TakePictureSize, TMirroring::None));
  ASSERT_TRUE(
      camera_->SampleBufferToBitmap(mirrored, TSizing::TakePictureSize, TMirroring::LeftRight));
  int left, right;
  Brightness(plain, left, right);
  EXPECT_LT(left + 20, right) << "the virtual camera is brighter on the right";
  Brightness(mirrored, left, right);
  EXPECT_GT(left, right + 20);

  // The front camera is tinted blue, the back camera orange.
  auto tint = [&] {
    TBitmap b;
    EXPECT_TRUE(camera_->SampleBufferToBitmap(b, TSizing::TakePictureSize));
    long long red = 0, blue = 0;
    for (int y = 0; y < b.Height(); y += 8)
      for (int x = 0; x < b.Width(); x += 8) {
        red += RedOf(b.Pixel(x, y));
        blue += BlueOf(b.Pixel(x, y));
      }
    return red - blue;
  };
  EXPECT_LT(tint(), 0);
  camera_->SetKind(TCameraKind::BackCamera);  // while active: stops, to start on the other one
  EXPECT_FALSE(camera_->Active());
  camera_->SetActive(true);
  ASSERT_TRUE(WaitForFrames(3));
  EXPECT_GT(tint(), 0);
  camera_->SetActive(false);
}

TEST_F(GstCameraVirtual, StoppedMeansNoFramesAndNoStaleFrame) {
  int activeChanged = 0;
  const QMetaObject::Connection counting =
      QObject::connect(camera_.get(), &CameraComponent::activeChanged,
                       [&](CameraComponent*, bool) { ++activeChanged; });
  camera_->SetActive(true);
  ASSERT_TRUE(WaitForFrames(3));
  camera_->SetActive(false);
  EXPECT_FALSE(camera_->Active());
  EXPECT_TRUE(camera_->LatestFrameSize().isEmpty());
  TBitmap bitmap;
  EXPECT_FALSE(camera_->SampleBufferToBitmap(bitmap, TSizing::TakePictureSize));
  const int before = frames_;
  Spin(300);  // nothing to wait for: the time in which nine frames would come, and none may
  EXPECT_EQ(frames_, before);
  EXPECT_EQ(activeChanged, 2);
  QObject::disconnect(counting);

  // Stopped from inside the frame's handler, while the capture thread waits for it.
  camera_->SetActive(true);
  onFrame_ = [&] { camera_->SetActive(false); };
  ASSERT_TRUE(WaitForFrames(1));
  const int after = frames_;
  Spin(300);  // as above: a time in which none of nine frames may come
  EXPECT_EQ(frames_, after);
  EXPECT_FALSE(camera_->Active());
  EXPECT_TRUE(camera_->LatestFrameSize().isEmpty());
  onFrame_ = nullptr;
  camera_->SetActive(true);
  EXPECT_TRUE(WaitForFrames(2)) << "restarts after a stop from the handler";

  // Stopped and started again from inside the handler: capture goes on.
  bool restarted = false;
  onFrame_ = [&] {
    if (restarted) return;
    restarted = true;
    camera_->SetActive(false);
    camera_->SetActive(true);
  };
  ASSERT_TRUE(WaitForFrames(1));
  EXPECT_TRUE(restarted);
  EXPECT_TRUE(WaitForFrames(3)) << "no frames after a restart from the handler";
  EXPECT_TRUE(camera_->Active());
  onFrame_ = nullptr;
  EXPECT_TRUE(faults_.isEmpty());
}

TEST_F(GstCameraVirtual, ManyStartsAndStopsWhileFramesFlowNeverHang) {
  // A slow GUI thread holds each frame a while, so stops often find one in flight.
  onFrame_ = [] { QThread::msleep(3); };
  auto* random = QRandomGenerator::global();
  for (int i = 0; i < 60; ++i) {
    camera_->SetActive(true);
    ASSERT_TRUE(camera_->Active()) << i;
    if (i % 3 == 0) WaitForFrames(1, 2000);
    Spin(int(random->bounded(40)));  // a stop at a random moment of the stream
    if (i % 10 == 9)
      camera_->SetCaptureSetting(
          TVideoCaptureSetting::Make(i % 20 ? 640 : 1920, i % 20 ? 480 : 1080, 30));
    camera_->SetActive(false);
    ASSERT_FALSE(camera_->Active()) << i;
  }
  onFrame_ = nullptr;
  camera_->SetActive(true);
  EXPECT_TRUE(WaitForFrames(3));
  EXPECT_TRUE(faults_.isEmpty());
}

TEST_F(GstCameraVirtual, ALateGuiThreadCostsFramesButNeverTheStream) {
  camera_->SetCaptureSetting(TVideoCaptureSetting::Make(1920, 1080, 30));
  camera_->SetActive(true);
  ASSERT_TRUE(WaitForFrames(2));
  bool held = false;
  onFrame_ = [&] {
    if (held) return;
    held = true;
    QThread::msleep(500);  // the GUI thread busy elsewhere for half a second
  };
  ASSERT_TRUE(WaitForFrames(1));
  onFrame_ = nullptr;
  times_.clear();
  EXPECT_TRUE(WaitForFrames(15, 3000)) << "the stream goes on at its rate after a late frame";
  EXPECT_TRUE(camera_->Active());
  EXPECT_TRUE(faults_.isEmpty());
}

TEST_F(GstCameraVirtual, NewSettingWhileActiveRestartsWithIt) {
  camera_->SetCaptureSetting(TVideoCaptureSetting::Make(640, 480, 30));
  camera_->SetActive(true);
  ASSERT_TRUE(WaitForFrames(2));
  camera_->SetCaptureSetting(TVideoCaptureSetting::Make(1280, 720, 15));
  EXPECT_EQ(camera_->CaptureSetting(), (TVideoCaptureSetting{1280, 720, 15, 15, 15}));
  EXPECT_TRUE(camera_->Active());
  ASSERT_TRUE(WaitForFrames(2));
  EXPECT_EQ(camera_->LatestFrameSize(), QSize(1280, 720));
  EXPECT_EQ(camera_->LatestFrame().Format(), FrameFormat::NV12);
}

TEST_F(GstCameraVirtual, ACameraPluggedInLaterIsListedAndUsableAndAnUnplugIsReported) {
  VcamControl& control = *control_;
  control.Write("count=1\n");
  ASSERT_TRUE(WaitFor([&] { return GstCamera::ListCameras().size() == 1; }, 5000));
  MakeCamera();  // one camera when the program starts
  int devicesChanged = 0;
  QObject::connect(camera_.get(), &CameraComponent::devicesChanged,
                   [&](CameraComponent*) { ++devicesChanged; });
  camera_->SetKind(TCameraKind::BackCamera);
  EXPECT_EQ(camera_->Name(), "Quenvale Virtual Camera (front)") << "the only one there is";

  control.Write("count=2\n");
  ASSERT_TRUE(WaitFor([&] { return devicesChanged > 0; }, 5000)) << "plug-in not heard";
  camera_->SetKind(TCameraKind::BackCamera);
  EXPECT_EQ(camera_->Name(), "Quenvale Virtual Camera (back)");
  camera_->SetActive(true);
  ASSERT_TRUE(WaitForFrames(3)) << "the camera plugged in later streams";

  QElapsedTimer sinceUnplug;
  control.Write("count=1\n");
  sinceUnplug.start();
  ASSERT_TRUE(WaitFor([&] { return !faults_.isEmpty(); }, 5000));
  EXPECT_EQ(faults_.front(), TCameraFault::Disconnected);
  EXPECT_FALSE(camera_->Active());
  EXPECT_LT(sinceUnplug.elapsed(), 1000);
}

TEST_F(GstCameraVirtual, TheCameraLostWhileCapturingIsSelectedAgainWhenItReturns) {
  VcamControl& control = *control_;
  int returned = 0;
  QObject::connect(camera_.get(), &CameraComponent::deviceReturned, [&](CameraComponent*) {
    ++returned;
    EXPECT_EQ(camera_->Name(), "Quenvale Virtual Camera (back)") << "selected before it is said";
  });
  camera_->SetKind(TCameraKind::BackCamera);
  ASSERT_EQ(camera_->Name(), "Quenvale Virtual Camera (back)");
  camera_->SetCaptureSetting(TVideoCaptureSetting::Make(800, 600, 15));
  const TVideoCaptureSetting setting = camera_->CaptureSetting();
  camera_->SetActive(true);
  ASSERT_TRUE(WaitForFrames(2));

  control.Write("count=1\n");
  ASSERT_TRUE(WaitFor([&] { return !faults_.isEmpty(); }, 5000));
  EXPECT_EQ(camera_->Name(), "Quenvale Virtual Camera (front)") << "the kind's choice meanwhile";
  control.Write("count=2\n");
  ASSERT_TRUE(WaitFor([&] { return returned > 0; }, 5000)) << "the return not heard";
  EXPECT_EQ(returned, 1);
  EXPECT_EQ(camera_->CaptureSetting(), setting) << "with the setting it had";
  EXPECT_FALSE(camera_->Active()) << "the window decides whether it starts";
  camera_->SetActive(true);
  ASSERT_TRUE(WaitForFrames(2));
  EXPECT_EQ(camera_->LatestFrameSize(), QSize(800, 600));

  // Turned off, then unplugged and back: nothing to return to.
  camera_->SetActive(false);
  int changes = 0;
  QObject::connect(camera_.get(), &CameraComponent::devicesChanged,
                   [&](CameraComponent*) { ++changes; });
  control.Write("count=1\n");
  ASSERT_TRUE(WaitFor([&] { return changes > 0; }, 5000));
  control.Write("count=2\n");
  ASSERT_TRUE(WaitFor([&] { return changes > 1; }, 5000));
  EXPECT_EQ(returned, 1);
}

// A face-login laptop: the colour camera and its infrared node, GRAY8 alone. The profile is set
// before the first device monitor starts, as the cameras are made then.
class GstCameraLaptop : public GstCameraVirtual {
 protected:
  void SetUp() override {
    qputenv("QUENVALE_VCAM_PROFILE", "laptop");
    GstCameraVirtual::SetUp();
  }
  void TearDown() override {
    GstCameraVirtual::TearDown();
    qunsetenv("QUENVALE_VCAM_PROFILE");
  }
};

TEST_F(GstCameraLaptop, TheInfraredNodeIsListedButNeverTakenAndRunsWhenChosen) {
  const QVector<CameraDeviceInfo> cameras = GstCamera::ListCameras();
  ASSERT_EQ(cameras.size(), 2);
  EXPECT_EQ(cameras[0].description, "Integrated Camera: Integrated C");
  EXPECT_FALSE(cameras[0].infrared);
  EXPECT_EQ(cameras[1].description, "Integrated Camera: Integrated I");
  EXPECT_TRUE(cameras[1].infrared);
  for (TCameraKind kind : {TCameraKind::FrontCamera, TCameraKind::BackCamera}) {
    camera_->SetKind(kind);
    EXPECT_EQ(camera_->Name(), "Integrated Camera: Integrated C") << int(kind);
  }
  // Chosen by name, as --camera does: it streams its grey picture.
  camera_->SetFrontCamera(cameras[1]);
  camera_->SetKind(TCameraKind::FrontCamera);
  EXPECT_EQ(camera_->Name(), "Integrated Camera: Integrated I");
  camera_->SetActive(true);
  ASSERT_TRUE(WaitForFrames(2));
  EXPECT_EQ(camera_->LatestFrameSize(), QSize(640, 360));
  TBitmap bitmap;
  ASSERT_TRUE(camera_->SampleBufferToBitmap(bitmap, TSizing::TakePictureSize));
  const TAlphaColor p = bitmap.Pixel(320, 20);
  EXPECT_TRUE(RedOf(p) == GreenOf(p) && GreenOf(p) == BlueOf(p)) << "grey";
  camera_->SetKind(TCameraKind::BackCamera);
  EXPECT_EQ(camera_->Name(), "Integrated Camera: Integrated C");
}

// ---- Errors, each reported by the camera as it happens ----

struct CameraError {
  const char* name;
  const char* control;  // what the virtual camera acts out
  TCameraFault fault;
};

void PrintTo(const CameraError& e, std::ostream* os) {
  *os << e.name;
}

class GstCameraError : public GstCameraVirtual,
                       public ::testing::WithParamInterface<CameraError> {};

TEST_P(GstCameraError, IsReportedWithinASecondOfTheStart) {
  VcamControl& control = *control_;
  control.Write(GetParam().control);
  QElapsedTimer sinceStart;
  sinceStart.start();
  camera_->SetActive(true);
  ASSERT_TRUE(WaitFor([&] { return !faults_.isEmpty(); }, 5000));
  EXPECT_LT(sinceStart.elapsed(), 1000);
  EXPECT_EQ(faults_, QVector<TCameraFault>{GetParam().fault});
  EXPECT_FALSE(camera_->Active());
  EXPECT_EQ(frames_, 0);

  // Once the cause is gone, the next start runs.
  control.Write("");
  faults_.clear();
  camera_->SetActive(true);
  EXPECT_TRUE(WaitForFrames(2));
  EXPECT_TRUE(faults_.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Vcam, GstCameraError,
                         ::testing::Values(CameraError{"Busy", "busy=1\n", TCameraFault::InUse},
                                           CameraError{"PermissionDenied", "denied=1\n",
                                                       TCameraFault::PermissionDenied},
                                           CameraError{"UnsupportedCaps", "badcaps=1\n",
                                                       TCameraFault::UnsupportedFormat}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- What the camera writes on the terminal ----

struct Logged {
  QString category;
  QString text;
};

// The bus's thread writes the camera's messages.
std::mutex g_logMutex;
std::vector<Logged> g_log;

void KeepMessage(QtMsgType, const QMessageLogContext& context, const QString& text) {
  std::lock_guard lock(g_logMutex);
  g_log.push_back({QString::fromUtf8(context.category ? context.category : ""), text});
}

// The camera's messages, taken out of the log.
std::vector<Logged> CameraMessages() {
  std::lock_guard lock(g_logMutex);
  std::vector<Logged> camera;
  for (const Logged& l : g_log)
    if (l.text.startsWith(QLatin1String("Camera: "))) camera.push_back(l);
  g_log.clear();
  return camera;
}

TEST_F(GstCameraVirtual, ItsErrorsGoThroughQuenvaleCameraWhichARuleTurnsOff) {
  struct Restore {
    QtMessageHandler previous = qInstallMessageHandler(&KeepMessage);
    ~Restore() {
      QLoggingCategory::setFilterRules({});
      qInstallMessageHandler(previous);
    }
  } restore;
  control_->Write("busy=1\n");
  camera_->SetActive(true);
  ASSERT_TRUE(WaitFor([&] { return !faults_.isEmpty(); }, 5000));
  const std::vector<Logged> shown = CameraMessages();
  ASSERT_FALSE(shown.empty()) << "a busy camera is said on the terminal by default";
  for (const Logged& l : shown)
    EXPECT_EQ(l.category.toStdString(), "quenvale.camera") << l.text.toStdString();

  QLoggingCategory::setFilterRules(QStringLiteral("quenvale.camera.warning=false"));
  faults_.clear();
  camera_->SetActive(true);
  ASSERT_TRUE(WaitFor([&] { return !faults_.isEmpty(); }, 5000));
  EXPECT_EQ(faults_, QVector<TCameraFault>{TCameraFault::InUse}) << "still reported to listeners";
  EXPECT_TRUE(CameraMessages().empty());
}

TEST_F(GstCameraVirtual, ASilentStallIsNoErrorAndARestartRecovers) {
  VcamControl& control = *control_;
  camera_->SetActive(true);
  ASSERT_TRUE(WaitForFrames(2));
  control.Write("stall=1\n");
  // Frames already under way may still arrive; then half a second, 15 frames' time, without any.
  EXPECT_TRUE(WaitForQuiet(500)) << "stalled";
  EXPECT_TRUE(camera_->Active()) << "a stall says nothing: only the frames tell";
  EXPECT_TRUE(faults_.isEmpty());
  // Stopping a stalled stream never hangs; once the device sends again a restart brings frames.
  camera_->SetActive(false);
  control.Write("");
  camera_->SetActive(true);
  EXPECT_TRUE(WaitForFrames(2));
}

// ---- One instance over a long run: memory must level off ----

// The resident size of what the process holds. glibc keeps freed frame-sized blocks in the arena of
// the thread that freed them (each start brings new streaming threads), which lifts the raw reading
// by 10-20 MB in steps on a busy machine; trimming first gives that back, and a leak still shows.
long ResidentKb() {
  malloc_trim(0);
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return 0;
}

TEST_F(GstCameraVirtual, LongRunMemoryLevelsOff) {
  const TVideoCaptureSetting small = TVideoCaptureSetting::Make(640, 480, 30);
  const TVideoCaptureSetting large = TVideoCaptureSetting::Make(1920, 1080, 30);
  // The resident size each time the large setting's first frame is in: the same point of every
  // cycle. Frames in flight and the sanitizer's quarantine move single readings by more than 8 MB,
  // so the test compares the lowest of many: a leak lifts the lowest reading with the rest.
  std::vector<long> early, late;
  for (int op = 1; op <= 500; ++op) {
    switch (op % 4) {
      case 0:
        camera_->SetActive(false);
        break;
      case 1:
        camera_->SetActive(true);
        ASSERT_TRUE(WaitForFrames(1)) << op;
        break;
      default:
        camera_->SetCaptureSetting(op % 4 == 2 ? large : small);
        ASSERT_TRUE(WaitForFrames(1)) << op;
        break;
    }
    if (op % 4 != 2) continue;
    const long kb = ResidentKb();
    if (op > 100 && op <= 250) early.push_back(kb);
    if (op > 350) late.push_back(kb);
    if (op % 50 == 2) {
      std::printf("after %3d operations: %ld KB resident\n", op, kb);
      std::fflush(stdout);
    }
  }
  ASSERT_EQ(early.size(), 38u);
  ASSERT_EQ(late.size(), 37u);
  const long earlyLow = *std::min_element(early.begin(), early.end());
  const long lateLow = *std::min_element(late.begin(), late.end());
  std::printf("lowest: %ld KB over operations 101-250, %ld KB over 351-500\n", earlyLow, lateLow);
  // The last 150 operations grow by no more than a few MB: what is allocated is given back.
  EXPECT_LT(lateLow - earlyLow, 8 * 1024)
      << "still growing: lowest " << earlyLow << " KB, then " << lateLow << " KB";
  EXPECT_TRUE(faults_.isEmpty());
}

}  // namespace
