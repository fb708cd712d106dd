/*
 * Checks how the program notices, reports and gets over camera trouble, from the inside out: first
 * the stall timer by itself, then the fault state fed by a synthetic camera, then the whole
 * window. Time moves when a test advances a manual clock, and the check is then called by hand, so
 * limits are tested to the millisecond without sleeping. The clock must move before the check,
 * which judges the silence since the last start, restart or frame. The tests hold two limits: 3000
 * ms for a first picture and 2000 ms between pictures. The closing test uses a recording camera
 * instead, to pin the order of steps in the window's destructor.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaMethod>

#include "support/main_form_fixture.h"

namespace {

using Verdict = FrameWatchdog::Verdict;

// ---- The watchdog alone, on a driven clock ----

struct WatchdogStep {
  const char* name;
  // Selects the limit under test: without a frame the 3000 ms start limit applies, with one the
  // 2000 ms gap limit.
  bool frameFirst;      // one frame right after the start
  std::int64_t waitMs;  // then this long without frames
  Verdict expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const WatchdogStep& s, std::ostream* os) {
  *os << s.name;
}

class WatchdogTiming : public ::testing::TestWithParam<WatchdogStep> {};

// Each limit is tried from both sides: 2999 and 1999 ms are still fine, while 3000 and 2000 ms
// already ask for a restart, so reaching the limit counts as overdue.
TEST_P(WatchdogTiming, RestartsWhenFramesAreOverdue) {
  ManualClock clock;
  FrameWatchdog dog(clock);
  dog.Start();
  if (GetParam().frameFirst) dog.Frame();
  clock.AdvanceMs(GetParam().waitMs);
  EXPECT_EQ(dog.Check(), GetParam().expected);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Watchdog, WatchdogTiming,
    ::testing::Values(WatchdogStep{"FirstFrameStillDueAt2999Ms", false, 2999, Verdict::Fine},
                      WatchdogStep{"NoFirstFrameIn3s", false, 3000, Verdict::Restart},
                      WatchdogStep{"GapOf1999MsWhileRunning", true, 1999, Verdict::Fine},
                      WatchdogStep{"GapOf2sWhileRunning", true, 2000, Verdict::Restart}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Watchdog, ASecondStallAfterTheRestartIsFinal) {
  ManualClock clock;
  FrameWatchdog dog(clock);
  dog.Start();
  clock.AdvanceMs(3000);
  ASSERT_EQ(dog.Check(), Verdict::Restart);
  // Check only gives the verdict; the caller reports with this call that it has restarted the
  // camera, which begins a new 3000 ms wait.
  dog.Restarted();
  clock.AdvanceMs(2999);
  EXPECT_EQ(dog.Check(), Verdict::Fine) << "the restart gets a full 3 s";
  // Completes exactly 3000 ms since the restart. No frame came in between, so the verdict is now
  // Stalled rather than a second Restart.
  clock.AdvanceMs(1);
  EXPECT_EQ(dog.Check(), Verdict::Stalled);
  EXPECT_FALSE(dog.Watching());
  clock.AdvanceMs(10000);
  EXPECT_EQ(dog.Check(), Verdict::Fine) << "reported once";
}

// Unlike the test above, a frame arrives 500 ms after the restart. It clears the memory of that
// restart, so the next 2000 ms gap yields Restart again and not Stalled.
TEST(Watchdog, FramesAfterARestartEarnTheNextStallARestartOfItsOwn) {
  ManualClock clock;
  FrameWatchdog dog(clock);
  dog.Start();
  dog.Frame();
  clock.AdvanceMs(2000);
  ASSERT_EQ(dog.Check(), Verdict::Restart);
  dog.Restarted();
  clock.AdvanceMs(500);
  dog.Frame();
  clock.AdvanceMs(2000);
  EXPECT_EQ(dog.Check(), Verdict::Restart);
}

TEST(Watchdog, StoppedOrNeverStartedSaysNothing) {
  ManualClock clock;
  FrameWatchdog dog(clock);
  clock.AdvanceMs(60000);
  EXPECT_EQ(dog.Check(), Verdict::Fine);
  dog.Start();
  dog.Stop();
  // A late frame after Stop must not set the watch going again, or the 60 s that follow would
  // count as a stall.
  dog.Frame();
  clock.AdvanceMs(60000);
  EXPECT_EQ(dog.Check(), Verdict::Fine);
}

// ---- The part alone, on a synthetic camera ----

class CameraStatePart : public ::testing::Test {
 protected:
  CameraStatePart() : camera_(SyntheticCamera::Options{TypicalWebcamSettings(), {}, false, {}}) {
    // The camera's events reach the part as the window's handlers pass them on.
    QObject::connect(&camera_, &CameraComponent::activeChanged,
                     [this](CameraComponent*, bool active) { state_.ActiveChanged(active); });
    QObject::connect(&camera_, &CameraComponent::captureFault,
                     [this](CameraComponent*, TCameraFault f) { state_.CaptureFault(f); });
    QObject::connect(&camera_, &CameraComponent::deviceReturned,
                     [this](CameraComponent*) { state_.DeviceReturned(); });
    // Looks are kept in the order they are signalled, so a test can compare the whole sequence and
    // catch an extra, missing or misplaced announcement.
    QObject::connect(&state_, &CameraState::lookChanged, [this](bool running, TCameraFault f) {
      looks_.push_back({running, f});
    });
    QObject::connect(&state_, &CameraState::faultEnded, [this] { ++faultsEnded_; });
    QObject::connect(&state_, &CameraState::stopped, [this] { ++stops_; });
    QObject::connect(&state_, &CameraState::resumed,
                     [this](const QString& name) { resumed_.push_back(name); });
  }
  // One signalled appearance: whether the camera runs, and the fault to announce with it, None
  // when there is nothing to say. The defaulted comparison lets whole vectors be compared.
  struct Look {
    bool running;
    TCameraFault announce;
    bool operator==(const Look&) const = default;
  };

  ManualClock clock_;
  SyntheticCamera camera_;
  // Must stay below the clock and the camera: members are built in declaration order, and this one
  // is given both.
  CameraState state_{&camera_, clock_};
  std::vector<Look> looks_;
  int faultsEnded_ = 0;
  int stops_ = 0;
  QStringList resumed_;
};

TEST_F(CameraStatePart, AFaultIsAnnouncedOnceAndEndsWithTheFirstGoodFrame) {
  EXPECT_TRUE(state_.WatchdogTimer().isActive());
  camera_.SetActive(true);
  camera_.Fail(TCameraFault::InUse);
  EXPECT_EQ(state_.Fault(), TCameraFault::InUse);
  // Three looks in order: the start, the stop with nothing to announce yet, then the fault itself.
  // InUse appears once, although the stop and the fault reach the state as separate events.
  EXPECT_EQ(looks_, (std::vector<Look>{{true, TCameraFault::None},
                                       {false, TCameraFault::None},
                                       {false, TCameraFault::InUse}}));
  EXPECT_GE(stops_, 1) << "a recording ends with the camera";
  EXPECT_FALSE(state_.WaitingForReturn()) << "only a lost camera comes back by itself";
  camera_.SetActive(true);
  // The camera is active again here, yet the fault stays until a frame is noted with true;
  // starting alone is no proof that pictures come.
  state_.NoteFrame(false);
  EXPECT_EQ(faultsEnded_, 0) << "a frame that cannot be shown ends nothing";
  state_.NoteFrame(true);
  EXPECT_EQ(faultsEnded_, 1);
  EXPECT_EQ(state_.Fault(), TCameraFault::None);
}

TEST_F(CameraStatePart, TheWatchdogRestartsAQuietCameraOnceThenGivesUp) {
  camera_.SetActive(true);
  state_.NoteFrame(true);
  clock_.AdvanceMs(2000);
  state_.CheckWatchdog();
  // The first start is the test's own SetActive, the second the watchdog's restart after 2000 ms
  // of silence.
  EXPECT_EQ(camera_.StartCount(), 2);
  // The restarted camera is given the longer first-picture limit. It stays silent for all of it,
  // so this check switches it off and sets NoPictures.
  clock_.AdvanceMs(3000);
  state_.CheckWatchdog();
  EXPECT_FALSE(camera_.Active());
  EXPECT_EQ(state_.Fault(), TCameraFault::NoPictures);
  EXPECT_EQ(looks_.back(), (Look{false, TCameraFault::NoPictures}));
}

TEST_F(CameraStatePart, ALostCameraResumesWhenItReturnsUnlessTheUserTookOver) {
  camera_.SetActive(true);
  camera_.Unplug();
  EXPECT_EQ(state_.Fault(), TCameraFault::Disconnected);
  EXPECT_TRUE(state_.WaitingForReturn());
  camera_.PlugIn();
  EXPECT_TRUE(camera_.Active());
  EXPECT_EQ(resumed_, QStringList{camera_.Name()});
  EXPECT_FALSE(state_.WaitingForReturn());

  // The same loss again, but now the user acts before the camera returns. That cancels the pending
  // resume, so the camera stays off and the list of resumed names still holds one entry.
  camera_.Unplug();
  state_.UserTookOver();
  camera_.PlugIn();
  EXPECT_FALSE(camera_.Active());
  EXPECT_EQ(resumed_.size(), 1);
}

// ---- The window on a synthetic camera ----

class CameraStateTest : public MainFormTest {
 protected:
  void SetUp() override {
    MakeForm();
    form().resize(640, 480);
    A::View(form()).SetSnakeVision(false);  // a solid frame shows as itself, not as black
    PassDebounce();
  }
  // Calls the icon's handlers directly in the order of a real click. The clock also moves 600 ms
  // past the click, so a test that needs an exact gap delivers a frame afterwards to restart the
  // count.
  void ClickCamera() {
    TRectangle* icon = ui().CameraIconRectangle;
    icon->OnMouseDown(icon, Qt::LeftButton, {}, 1, 1);
    clock_.AdvanceMs(50);
    icon->OnMouseUp(icon, Qt::LeftButton, {}, 1, 1);
    icon->OnClick(icon);
    clock_.AdvanceMs(600);
  }
  // The default is white so that OutputIsBlack can tell a delivered picture from a cleared one.
  void Deliver(TAlphaColor color = TAlphaColors::White) {
    camera_->DeliverFrame(SolidFrame(640, 480, color));
  }
  // The watchdog's timer after `ms`, with queued replies handled.
  void WaitMs(std::int64_t ms) {
    // One call makes a single watchdog check, at the end of the wait, however long that is. A
    // restart followed by a final report therefore needs two calls.
    clock_.AdvanceMs(ms);
    form().CameraWatchdogTimerTimer();
    QCoreApplication::processEvents();
  }
  // Compares pixels with the named image from the book, so it tests what is drawn and not a flag
  // kept by the window.
  bool IconShows(const char* name) {
    TBitmap image;
    form().ImageBook->FindImage(name, image);
    return ui().CameraIconRectangle->FillBitmap().ToImage() == image.ToImage();
  }
  bool OutputIsBlack() {
    // Samples every seventh pixel in both directions, which is enough for solid frames, and masks
    // out alpha so that only colour counts. A picture with no pixels would pass as black.
    const QImage out = ShownPicture();
    for (int y = 0; y < out.height(); y += 7)
      for (int x = 0; x < out.width(); x += 7)
        if ((out.pixel(x, y) & 0xFFFFFF) != 0) return false;
    return true;
  }
  // What the person sees when the camera is not delivering.
  void ExpectFaultShown(const char* text) {
    EXPECT_FALSE(camera_->Active());
    EXPECT_TRUE(IconShows("camera_off"));
    EXPECT_TRUE(ui().CameraIconRectangle->Visible());
    EXPECT_EQ(ui().CameraIconRectangle->Opacity(), 1.0f);
    EXPECT_TRUE(OutputIsBlack()) << "no frozen frame";
    EXPECT_TRUE(A::Callout(form()).IsShowing());
    EXPECT_EQ(A::Callout(form()).Text(), QString::fromUtf8(text));
  }
  // The callout holds the whole text, inside the window.
  void ExpectCalloutFitsItsText() {
    const TCalloutRectangle* callout = ui().WarningCalloutRectangle;
    const QRect box(int(callout->X()), int(callout->Y()), int(callout->Width()),
                    int(callout->Height()));
    EXPECT_TRUE(form().rect().contains(box));
    const QRect text =
        QFontMetrics(ui().WarningText->font()).boundingRect(A::Callout(form()).Text());
    // Text wider than the box cannot fit on one line, so the label then only has to fill the box
    // to within 8 pixels.
    EXPECT_GE(ui().WarningText->width(), std::min(text.width(), box.width() - 8));
    // The window is 640 wide in these tests, so a callout stretched across it would exceed this
    // bound.
    EXPECT_LT(callout->Width(), 600) << "sized to the text, not the window";
  }
};

TEST_F(CameraStateTest, AStreamThatStopsIsRestartedOnceThenReported) {
  ClickCamera();
  Deliver();
  ASSERT_FALSE(OutputIsBlack());
  // One millisecond under the gap limit, counted from the delivered frame; the next wait brings it
  // to exactly 2000 and triggers the restart.
  WaitMs(1999);
  EXPECT_EQ(camera_->StartCount(), 1);
  WaitMs(1);
  EXPECT_EQ(camera_->StartCount(), 2) << "restarted by itself";
  EXPECT_TRUE(camera_->Active());
  EXPECT_FALSE(A::Callout(form()).IsShowing());
  WaitMs(3000);
  ExpectFaultShown("The camera stopped sending pictures");
  ExpectCalloutFitsItsText();
}

TEST_F(CameraStateTest, AStreamThatRecoversAfterTheRestartGoesOnUnannounced) {
  ClickCamera();
  Deliver();
  WaitMs(2000);
  Deliver();
  // After the restart 3000 ms pass in all, but a frame splits them into two gaps of 1500, each
  // below 2000. If frames did not reset the count, the second check would find a stall.
  WaitMs(1500);
  Deliver();
  WaitMs(1500);
  EXPECT_TRUE(camera_->Active());
  EXPECT_TRUE(IconShows("camera_on"));
  EXPECT_FALSE(A::Callout(form()).IsShowing());
}

// An error the camera reports: at the start, or while it runs. Either is shown at once, with no
// watchdog wait and no restart.
struct CameraError {
  const char* name;
  TCameraFault fault;
  const char* text;
};

void PrintTo(const CameraError& e, std::ostream* os) {
  *os << e.name;
}

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class CameraErrorShown : public CameraStateTest,
                         public ::testing::WithParamInterface<CameraError> {};

TEST_P(CameraErrorShown, AtTheStartAndThenOneClickRunsItOnceFreed) {
  camera_->SetDeviceFault(GetParam().fault);
  ClickCamera();
  ExpectFaultShown(GetParam().text);
  // A start that the device refuses is not counted, and zero also shows that nothing tried again
  // successfully behind the user's back.
  EXPECT_EQ(camera_->StartCount(), 0);

  // Clearing the device's fault starts nothing by itself; the click below does, and the callout
  // must be gone once a picture has arrived.
  camera_->SetDeviceFault(TCameraFault::None);
  ClickCamera();
  Deliver();
  EXPECT_TRUE(camera_->Active());
  EXPECT_TRUE(IconShows("camera_on"));
  EXPECT_FALSE(A::Callout(form()).IsShowing());
}

// Here the fault strikes after a good picture, so the helper also proves that the last frame is
// wiped from the output.
TEST_P(CameraErrorShown, WhileRunning) {
  ClickCamera();
  Deliver();
  ASSERT_FALSE(OutputIsBlack());
  camera_->Fail(GetParam().fault);
  ExpectFaultShown(GetParam().text);
  EXPECT_EQ(camera_->StartCount(), 1) << "an error is not a stall: no restart";
}

INSTANTIATE_TEST_SUITE_P(
    Camera, CameraErrorShown,
    ::testing::Values(
        CameraError{"Busy", TCameraFault::InUse, "The camera is in use by another program"},
        CameraError{"PermissionDenied", TCameraFault::PermissionDenied,
                    "Quenvale is not allowed to use the camera"},
        CameraError{"Removed", TCameraFault::Disconnected, "The camera was disconnected"},
        CameraError{"UnsupportedCaps", TCameraFault::UnsupportedFormat,
                    "This camera's picture format is not supported"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraStateTest, ASilentStreamIsRestartedOnceThenReported) {
  camera_->SetStalled(true);  // runs without an error, but nothing comes
  ClickCamera();
  // No frame ever arrives, so the start limit applies both times: this wait ends in the restart,
  // the second in the report.
  WaitMs(3000);
  EXPECT_TRUE(camera_->Active()) << "restarted";
  EXPECT_EQ(camera_->StartCount(), 2);
  WaitMs(3000);
  ExpectFaultShown("The camera stopped sending pictures");
}

TEST_F(CameraStateTest, FramesThatCannotBeConvertedAreReportedAsTheirFormat) {
  ClickCamera();
  // Frames do arrive but are noted as unusable. One wait is then enough for the report, with no
  // restart first as for a silent stream, and the text blames the format instead of missing
  // pictures.
  for (int i = 0; i < 3; ++i) A::NoteCameraFrame(form(), false);
  WaitMs(3000);
  ExpectFaultShown("This camera's picture format is not supported");
}

TEST_F(CameraStateTest, AnUnplugClearsThePictureAndTheIconStaysInSight) {
  ClickCamera();
  Deliver();
  camera_->Unplug();
  ExpectFaultShown("The camera was disconnected");
  // The icon row fades as usual, but not the camera icon.
  for (int i = 0; i < 400; ++i) form().ButtonsVisibleTimerTimer();
  EXPECT_TRUE(ui().CameraIconRectangle->Visible());
  EXPECT_EQ(ui().CameraIconRectangle->Opacity(), 1.0f);
  // Proves that the 400 ticks were enough to fade the row; without it the checks on the camera
  // icon could pass merely because nothing had faded yet.
  EXPECT_FALSE(ui().SettingsIconRectangle->Visible());

  // With no device present a click cannot start anything, and its answer replaces the disconnect
  // message.
  ClickCamera();
  EXPECT_FALSE(camera_->Active());
  EXPECT_EQ(A::Callout(form()).Text(), "No camera found");
}

TEST_F(CameraStateTest, TheRunningCameraPluggedInAgainResumesAsItWasWithoutAClick) {
  ClickCamera();
  A::SelectBackCamera(form());  // not mirrored, unlike the front camera that the window starts on
  ASSERT_GE(A::ResolutionSettings(form()).size(), 2);
  A::ChooseCaptureSetting(form(), 0);
  const TVideoCaptureSetting chosen = camera_->CaptureSetting();
  // If the chosen setting equalled the preferred one, a resume that fell back to the default would
  // pass unnoticed.
  ASSERT_FALSE(chosen == A::PreferredSetting(form())) << "a setting of the user's own";
  ASSERT_TRUE(camera_->Active());
  Deliver();
  // Taken as a baseline because choosing a camera and a setting may itself have restarted capture;
  // only the one start after the return matters.
  const int starts = camera_->StartCount();

  camera_->Unplug();
  ExpectFaultShown("The camera was disconnected");
  ClickCamera();  // looking for it meanwhile changes nothing
  camera_->PlugIn();
  EXPECT_TRUE(camera_->Active()) << "started with no click";
  EXPECT_EQ(camera_->StartCount(), starts + 1);
  EXPECT_EQ(camera_->CaptureSetting(), chosen) << "in the setting it had";
  EXPECT_FALSE(A::View(form()).FrontCamera()) << "mirrored as before";
  EXPECT_EQ(camera_->Kind(), TCameraKind::BackCamera);
  EXPECT_EQ(A::Callout(form()).Text(), "The camera is back");
  Deliver();
  EXPECT_FALSE(OutputIsBlack());
  EXPECT_TRUE(IconShows("camera_on"));
  EXPECT_EQ(A::Callout(form()).Text(), "The camera is back") << "a fault's end hides only faults";
}

TEST_F(CameraStateTest, ACameraTurnedOffOrAnotherOnePluggedInDoesNotStartByItself) {
  // Turned off by the user, then unplugged and plugged in again.
  ClickCamera();
  Deliver();
  ClickCamera();
  ASSERT_FALSE(camera_->Active());
  camera_->Unplug();
  camera_->PlugIn();
  EXPECT_FALSE(camera_->Active());
  // The one start is the user's first click; the second click turned the camera off, so its loss
  // leaves nothing to resume.
  EXPECT_EQ(camera_->StartCount(), 1);
  // Lost while running, but another camera comes: listed, not started.
  ClickCamera();
  ASSERT_TRUE(camera_->Active());
  camera_->Unplug();
  // Passing false makes a different camera appear, which must not inherit the lost one's claim to
  // resume.
  camera_->PlugIn(false);
  EXPECT_FALSE(camera_->Active());
  EXPECT_FALSE(A::CaptureSettings(form()).isEmpty()) << "listed";
  EXPECT_EQ(camera_->StartCount(), 2);
  // Lost while running, then another camera chosen (C): the lost one stays off when it is back.
  camera_->Unplug();
  camera_->PlugIn(false);
  ClickCamera();
  ASSERT_TRUE(camera_->Active());
  camera_->Unplug();
  // Choosing another camera while waiting counts as the user taking over, so the return of the
  // lost one starts nothing.
  A::SelectBackCamera(form());
  camera_->PlugIn();
  EXPECT_FALSE(camera_->Active());
}

TEST_F(CameraStateTest, ACameraPluggedInLaterIsStartedWithOneClick) {
  // Replaces the form and camera made by SetUp, so the camera is lost before it has ever run and
  // its return is no resume.
  MakeForm(SyntheticCamera::Options{TypicalWebcamSettings(), {}, false, {}});
  camera_->Unplug();
  PassDebounce();
  ClickCamera();
  EXPECT_EQ(A::Callout(form()).Text(), "No camera found");
  ExpectFaultShown("No camera found");
  camera_->PlugIn();
  EXPECT_FALSE(A::Callout(form()).IsShowing()) << "no longer true";
  for (int i = 0; i < 400; ++i) form().ButtonsVisibleTimerTimer();
  EXPECT_TRUE(ui().CameraIconRectangle->Visible()) << "in sight until the camera runs";
  EXPECT_EQ(A::LastResolutionIndex(form()), 3);
  ClickCamera();
  EXPECT_TRUE(camera_->Active());
}

TEST_F(CameraStateTest, TheSettingsPanelFollowsTheDevices) {
  TRectangle* settings = ui().SettingsIconRectangle;
  settings->OnMouseDown(settings, Qt::LeftButton, {}, 1, 1);
  clock_.AdvanceMs(50);
  settings->OnMouseUp(settings, Qt::LeftButton, {}, 1, 1);
  settings->OnClick(settings);
  // Asks for visibility relative to the form, which holds even if the form itself is not shown on
  // screen.
  ASSERT_TRUE(ui().CameraResolutionsLabel->isVisibleTo(&form()));
  EXPECT_TRUE(ui().CameraResolutionsTrackBar->isEnabled());
  camera_->Unplug();
  EXPECT_FALSE(ui().CameraResolutionsTrackBar->isEnabled());
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera not available");
  camera_->PlugIn();
  EXPECT_TRUE(ui().CameraResolutionsTrackBar->isEnabled());
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 640, height = 480");
}

// A camera that records what the window had set when capture was stopped.
class RecordingCamera final : public CameraComponent {
 public:
  explicit RecordingCamera(bool* callbackSetAtStop) : callbackSetAtStop_(callbackSetAtStop) {}
  bool Active() const override { return active_; }
  void SetActive(bool active) override {
    // Records only on the change from active to inactive, so a repeated stop during teardown
    // cannot overwrite the answer. Deriving from the component is what gives access to
    // isSignalConnected, which is protected in QObject.
    if (!active && active_)
      *callbackSetAtStop_ =
          isSignalConnected(QMetaMethod::fromSignal(&CameraComponent::sampleBufferReady));
    active_ = active;
  }
  TCameraKind Kind() const override { return TCameraKind::Default; }
  void SetKind(TCameraKind) override {}
  TVideoCaptureSettingPriority CaptureSettingPriority() const override { return {}; }
  void SetCaptureSettingPriority(TVideoCaptureSettingPriority) override {}
  QVector<TVideoCaptureSetting> GetAvailableCaptureSettings() const override { return {}; }
  TVideoCaptureSetting CaptureSetting() const override { return {}; }
  void SetCaptureSetting(const TVideoCaptureSetting&) override {}
  QSize LatestFrameSize() const override { return {}; }
  bool SampleBufferToBitmap(TBitmap&, TSizing, TMirroring, const TRowsWritten&) override {
    return false;
  }
  void RefreshDevices() override {}

 private:
  bool active_ = false;
  // Points at a flag owned by the test, because the camera is gone by the time the result is read.
  bool* callbackSetAtStop_;
};

TEST(CameraStateWindow, TheDestructorStopsCaptureBeforeItDropsTheFrameCallback) {
  bool callbackSetAtStop = false;
  {
    TQuenvaleMainFormServices services;
    services.camera = std::make_unique<RecordingCamera>(&callbackSetAtStop);
    services.screen = std::make_unique<FakeScreen>(std::make_shared<FakeScreen::State>());
    TQuenvaleMainForm form(nullptr, std::move(services));
    // Without a running camera the destructor's stop would be no change of state, and nothing
    // would be recorded.
    form.CameraComponent->SetActive(true);
  }
  // Read after the inner block has closed, when the form's destructor has run. The flag is
  // declared outside that block so that it outlives the camera writing to it.
  EXPECT_TRUE(callbackSetAtStop)
      << "a capture thread still running may call the callback until capture has stopped";
}

}  // namespace
