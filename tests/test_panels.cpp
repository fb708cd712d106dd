/*
 * Checks the warning callout and the resolution panel, first built alone from bare widgets and
 * then inside the main form, and ends with a table of what the form's handlers show and hide. Time
 * is driven by hand: the tests call the fade step or the timer handlers as often as they need, so
 * they count ticks and wait for no clock. User actions are mostly direct calls of the click
 * handlers with a null sender. The table's test brings a new form to a start state, notes what is
 * shown, runs one handler and compares the widgets, the open panel, the icon timer and the tick
 * count.
 */
#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <optional>
#include <ostream>

#include "support/main_form_fixture.h"

namespace {

using S = TVideoCaptureSetting;

// ---- The callout on its own ----

class CalloutPart : public ::testing::Test {
 protected:
  // The window is not shown here, so its children are not visible in Qt's sense. IsShowing() still
  // has to tell whether the callout is up.
  CalloutPart() { window_.resize(640, 480); }
  void Fade(int ticks) {
    for (int i = 0; i < ticks; ++i) callout_.FadeStep();
  }
  // A text without an opacity effect is drawn in full, so it counts as 1.0; the cast gives null in
  // that case.
  double TextOpacity() const {
    const auto* effect = qobject_cast<QGraphicsOpacityEffect*>(text_->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
  }

  // The order of these members matters. Each is built from those above it, and they go in reverse
  // order: the spy and the callout first, the window last, which deletes the widgets under it by
  // Qt's parent rule.
  QWidget window_;
  TCalloutRectangle* rectangle_ = new TCalloutRectangle(&window_);
  TText* text_ = new TText(rectangle_);
  double anchor_ = 300;  // the top of the camera icon
  // The callout gets a function and not a number, so a test can change anchor_ later and the next
  // fit reads the new value.
  WarningCallout callout_{rectangle_, text_, [this] { return anchor_; }};
  QSignalSpy hidden_{&callout_, &WarningCallout::hidden};
};

TEST_F(CalloutPart, HoldsAMessageInFullThenFadesWithItsTextAndGoes) {
  EXPECT_FALSE(callout_.IsShowing());
  callout_.Show(QStringLiteral("The camera was disconnected"));
  EXPECT_EQ(TextOpacity(), 1.0);
  Fade(WarningCallout::HoldTicks);
  EXPECT_EQ(rectangle_->Opacity(), 1.0f);
  Fade(5);
  // Steps of 0.1 are not exact in binary and their errors add up, hence the tolerance. During the
  // hold nothing has been taken off yet, and 1.0 can be compared exactly.
  EXPECT_NEAR(rectangle_->Opacity(), 0.5, 1e-6);
  EXPECT_NEAR(TextOpacity(), 0.5, 1e-6);
  Fade(3);
  EXPECT_TRUE(callout_.IsShowing());
  EXPECT_EQ(hidden_.count(), 0);
  Fade(1);  // the 59th tick: 5 s held, 0.9 s faded
  EXPECT_FALSE(callout_.IsShowing());
  EXPECT_EQ(hidden_.count(), 1);
  // A new message shows at full strength and is held again for the whole time.
  callout_.Show(QStringLiteral("No camera found"));
  EXPECT_EQ(TextOpacity(), 1.0);
  Fade(WarningCallout::HoldTicks);
  EXPECT_EQ(rectangle_->Opacity(), 1.0f);
}

// After eight fade ticks the old message is down to about 0.2. The new one must bring back both
// the full opacity and the full hold. Replacing is not hiding, so the hidden signal stays silent
// throughout.
TEST_F(CalloutPart, AMessageReplacingAFadingOneIsHeldInFull) {
  callout_.Show(QStringLiteral("Picture saved to /tmp"));
  Fade(WarningCallout::HoldTicks + 8);
  callout_.Show(QStringLiteral("Recording 0:01"));
  EXPECT_EQ(rectangle_->Opacity(), 1.0f);
  Fade(WarningCallout::HoldTicks);
  EXPECT_EQ(rectangle_->Opacity(), 1.0f);
  EXPECT_EQ(hidden_.count(), 0);
}

// A message is put up for the cause in shown, then ended is reported as over; goes tells whether
// that first report takes the message away.
struct CauseCase {
  const char* name;
  TCalloutCause shown, ended;
  bool goes;
};

void PrintTo(const CauseCase& c, std::ostream* os) {
  *os << c.name;
}

class CalloutCauses : public CalloutPart, public ::testing::WithParamInterface<CauseCase> {};

// A case that stays has its own cause reported second and goes then. A case that went already gets
// the same report twice, and the second must not emit hidden again. Either way the count ends at
// 1.
TEST_P(CalloutCauses, GoOnlyWhenTheirOwnConditionEnds) {
  callout_.Show(QStringLiteral("…"), GetParam().shown);
  EXPECT_TRUE(callout_.Tells(GetParam().shown));
  callout_.CauseEnded(GetParam().ended);
  EXPECT_EQ(callout_.IsShowing(), !GetParam().goes);
  EXPECT_EQ(hidden_.count(), GetParam().goes ? 1 : 0);
  callout_.CauseEnded(GetParam().shown);
  EXPECT_FALSE(callout_.IsShowing());
  EXPECT_EQ(hidden_.count(), 1) << "once, when it went";
}

// The names become part of the test names, where GoogleTest takes only letters, digits and
// underscores and wants each to be unique.
INSTANTIATE_TEST_SUITE_P(
    Callout, CalloutCauses,
    ::testing::Values(CauseCase{"MessageStaysWhenTheCameraStarts", TCalloutCause::Message,
                                TCalloutCause::CameraOff, false},
                      CauseCase{"CameraOffGoesWhenItStarts", TCalloutCause::CameraOff,
                                TCalloutCause::CameraOff, true},
                      CauseCase{"FaultStaysWhenTheCameraStarts", TCalloutCause::CameraFault,
                                TCalloutCause::CameraOff, false},
                      CauseCase{"FaultGoesWhenFramesComeAgain", TCalloutCause::CameraFault,
                                TCalloutCause::CameraFault, true},
                      CauseCase{"CameraOffStaysWhenAFaultEnds", TCalloutCause::CameraOff,
                                TCalloutCause::CameraFault, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The answer is true while a different text is in its hold, up to and including its last tick. One
// tick more and the fade has begun, so a text that is refreshed often, such as the recording time,
// may then take the place.
TEST_F(CalloutPart, AnotherMessageIsReadBeforeItMayBeOverwritten) {
  const QString own = QStringLiteral("Recording 0:05");
  EXPECT_FALSE(callout_.HoldsOtherThan(own)) << "nothing shown";
  callout_.Show(own);
  EXPECT_FALSE(callout_.HoldsOtherThan(own)) << "its own";
  callout_.Show(QStringLiteral("Picture saved to /tmp"));
  Fade(WarningCallout::HoldTicks);
  EXPECT_TRUE(callout_.HoldsOtherThan(own)) << "still held";
  Fade(1);
  EXPECT_FALSE(callout_.HoldsOtherThan(own)) << "fading";
  callout_.Hide();
  EXPECT_FALSE(callout_.HoldsOtherThan(own));
}

TEST_F(CalloutPart, PermissionsChangedHidesIt) {
  callout_.Show(QStringLiteral("Quenvale is not allowed to use the camera"));
  // No tick is needed for this: the callout goes within the call, and hidden is emitted as it is
  // at the end of a fade.
  callout_.PermissionsChanged();
  EXPECT_FALSE(callout_.IsShowing());
  EXPECT_EQ(hidden_.count(), 1);
}

// The anchor is a height in the window, counted from its top; the callout should end just above
// it.
struct FitCase {
  const char* name;
  int windowWidth;
  double anchor;
  const char* text;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.name;
}

class CalloutFit : public CalloutPart, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CalloutFit, SitsCentredInsideTheWindowWithItsPointerOnTheAnchor) {
  const FitCase& c = GetParam();
  window_.resize(c.windowWidth, 480);
  anchor_ = c.anchor;
  int width = c.windowWidth;
  // The width is captured by reference, so the same checks serve again after the test has made the
  // window 100 pixels wider.
  const auto expectPlaced = [this, &width] {
    const QRectF box(rectangle_->X(), rectangle_->Y(), rectangle_->Width(), rectangle_->Height());
    EXPECT_TRUE(QRectF(window_.rect()).contains(box));
    EXPECT_NEAR(box.center().x(), width / 2.0, 1);
    // The box needs its height, 2 pixels above the anchor and 4 below the window's top. With the
    // anchor at 20 that leaves room for a box of at most 14 pixels; a taller one sits at 4. Once
    // the anchor has moved to 80, a box of up to 74 fits.
    if (anchor_ - 2 - box.height() >= 4)
      EXPECT_NEAR(box.bottom(), anchor_ - 2, 1e-3) << "the pointer ends just above the anchor";
    else
      EXPECT_EQ(box.top(), 4) << "no room above the anchor: at the top";
    // The text is laid out in full within the bubble.
    const QRect needed = QFontMetrics(text_->font())
                             .boundingRect(QRect(0, 0, text_->width(), 10000),
                                           Qt::AlignCenter | Qt::TextWordWrap, callout_.Text());
    // The text was measured at its present width with 10000 pixels of height to spare, so the
    // wrapping alone decides how tall it must be.
    EXPECT_LE(needed.height(), text_->height());
    EXPECT_LE(needed.width(), text_->width());
  };
  // Show() places the callout by itself, so the first check comes without a call of Fit().
  callout_.Show(QString::fromUtf8(c.text));
  expectPlaced();
  // The window and the anchor move: the next fit follows them.
  width += 100;
  window_.resize(width, 480);
  anchor_ += 60;
  callout_.Fit();
  expectPlaced();
}

INSTANTIATE_TEST_SUITE_P(
    Callout, CalloutFit,
    ::testing::Values(FitCase{"ShortInAWideWindow", 640, 300, "No camera found"},
                      FitCase{"LongWrapsInANarrowWindow", 220, 300,
                              "Recording stopped: the disk is full. The video up to then is in "
                              "/home/someone/Videos/Quenvale/2026-12-18 07.30.00.webm"},
                      FitCase{"AnchorNearTheTop", 640, 20, "The camera was disconnected"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The resolution panel on its own ----

class ResolutionPanelPart : public ::testing::Test {
 protected:
  // The second argument is the highest place of the thumb: four lines give 3. The thumb stands at
  // that number less the entry's index, so the largest size, entry 0, is at the right end.
  ResolutionPanelPart() {
    window_.resize(640, 480);
    panel_.ShowCatalogue({"1920 x 1080", "1280 x 720", "640 x 480", "320 x 240"}, 3);
  }
  QWidget window_;
  TRectangle* strip_ = new TRectangle(&window_);
  QLabel* label_ = new QLabel(strip_);
  TTrackBar* bar_ = new TTrackBar(&window_);
  QPushButton* ok_ = new QPushButton(&window_);
  ::ResolutionPanel panel_{strip_, label_, bar_, ok_};
  // The spy exists before the constructor's body runs, so a change wrongly said by the first
  // ShowCatalogue() would be counted too.
  QSignalSpy changed_{&panel_, &ResolutionPanel::changed};
};

// Entry 2 puts the thumb at 3 - 2 = 1 in silence, because the program moved it. A drag to 3 shows
// entry 3 - 3 = 0 at once in the label, but the signal waits until the slider is let go.
TEST_F(ResolutionPanelPart, OnlyTheUsersMovesSayChanged) {
  panel_.ShowEntry(2);
  EXPECT_EQ(label_->text(), "640 x 480");
  EXPECT_EQ(bar_->Value(), 1) << "the thumb runs the other way round";
  EXPECT_EQ(panel_.Index(), 2);
  EXPECT_EQ(changed_.count(), 0);
  EXPECT_FALSE(panel_.UserMoved());
  // A drag to the right end: the label follows, the change is said on release.
  bar_->setSliderDown(true);
  bar_->setSliderPosition(3);
  EXPECT_EQ(label_->text(), "1920 x 1080");
  EXPECT_EQ(changed_.count(), 0);
  bar_->setSliderDown(false);
  ASSERT_EQ(changed_.count(), 1);
  // The signal carries the index of the entry, 0, and not the thumb's value, 3.
  EXPECT_EQ(changed_.at(0).at(0).toInt(), 0);
  EXPECT_TRUE(panel_.UserMoved());
  // The catalogue shown again moves nothing of the user's.
  panel_.ShowCatalogue(panel_.Labels(), 3);
  // The thumb really moves here, from entry 0 to entry 3, and the count must still stay at 1.
  panel_.ShowEntry(3);
  EXPECT_EQ(changed_.count(), 1);
}

TEST_F(ResolutionPanelPart, OkSaysAccepted) {
  QSignalSpy accepted(&panel_, &ResolutionPanel::accepted);
  ok_->click();
  EXPECT_EQ(accepted.count(), 1);
}

TEST_F(ResolutionPanelPart, WithoutACameraTheThumbIsOffAndTheLabelSaysSo) {
  panel_.ShowEntry(1);
  panel_.SetAvailable(false);
  panel_.ShowCatalogue({}, 0);  // the camera went away
  EXPECT_FALSE(bar_->isEnabled());
  EXPECT_EQ(label_->text(), "Camera not available");
  // A step asked for while the thumb is off must not be taken for a user's choice.
  panel_.StepThumb(true);
  EXPECT_EQ(changed_.count(), 0);
  // It comes back: the lines shown before are still there to show.
  panel_.SetAvailable(true);
  // An empty list does not wipe the labels: entry 1 still reads as the fixture's constructor gave
  // it. Only the highest place is set anew.
  panel_.ShowCatalogue({}, 3);
  panel_.ShowEntry(1);
  EXPECT_TRUE(bar_->isEnabled());
  EXPECT_EQ(label_->text(), "1280 x 720");
}

class PanelsTest : public MainFormTest {
 protected:
  void SetUp() override {
    MakeForm();
    form().resize(640, 480);
    PassDebounce();
  }
  // The settings icon is hidden when the form starts, so a real click could not reach it. Calling
  // the handler opens the panel from any state.
  void OpenSettings() { form().SettingsIconRectangleClick(nullptr); }
  // A user's drag of the thumb to `value`, as Qt's slider delivers it.
  void Drag(int value) {
    TTrackBar* bar = ui().CameraResolutionsTrackBar;
    bar->setSliderDown(true);
    bar->setSliderPosition(value);
    // Read before the slider is let go, so that a test can tell what the label says during the
    // drag from what the release does.
    trackedLabel_ = ui().CameraResolutionsLabel->text();
    bar->setSliderDown(false);
  }
  QString trackedLabel_;
};

TEST_F(PanelsTest, MovingTheThumbChangesOnlyTheLabel) {
  OpenSettings();
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 640, height = 480");
  const S before = camera_->CaptureSetting();
  Drag(3);                                                         // right end: entry 0
  EXPECT_EQ(trackedLabel_, "Camera width = 1920, height = 1080");  // while dragging
  EXPECT_TRUE(A::ResolutionPanel(form()).UserMoved());             // on release
  EXPECT_EQ(camera_->CaptureSetting(), before);
  Drag(0);  // left end: the last entry
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 320, height = 240");
}

// Opening the panel and pressing OK is not a choice. The default setting stays in use and the
// start count stays the same, so the running picture is not interrupted.
TEST_F(PanelsTest, OkBeforeAnyChangeLeavesTheCameraAlone) {
  camera_->SetActive(true);
  const int starts = camera_->StartCount();
  OpenSettings();
  ui().OKButton->click();
  EXPECT_FALSE(ui().CameraResolutionsLabel->isVisible());
  EXPECT_EQ(camera_->StartCount(), starts);
  EXPECT_TRUE(A::UseDefaultSetting(form()));
}

TEST_F(PanelsTest, OkAfterAChangeRestartsTheCameraWithTheEntryUnderTheThumb) {
  camera_->SetActive(true);
  const int starts = camera_->StartCount();
  OpenSettings();
  // The thumb at 2 stands for entry 3 - 2 = 1.
  Drag(2);  // entry 1: 1280 x 720 at 30
  ui().OKButton->click();
  EXPECT_EQ(camera_->StartCount(), starts + 1);
  EXPECT_TRUE(camera_->Active());
  EXPECT_EQ(camera_->CaptureSetting(), S::Make(1280, 720, 30));
  EXPECT_EQ(A::ChosenSetting(form()), S::Make(1280, 720, 30));
  EXPECT_FALSE(A::UseDefaultSetting(form()));
  EXPECT_TRUE(A::ClearOutputPending(form()));
  // The part of the picture that is shown follows the new setting at OK, though the test has
  // delivered no frame of that size.
  EXPECT_EQ(A::View(form()).Viewport().SourceRect, (TRectF{0, 0, 1280, 720}));
  // After one change every OK restarts the camera, moved or not.
  OpenSettings();
  EXPECT_EQ(ui().CameraResolutionsTrackBar->Value(), 2);  // shows the setting in use
  ui().OKButton->click();
  EXPECT_EQ(camera_->StartCount(), starts + 2);
}

TEST_F(PanelsTest, CancelRestoresTheCameraAsItWasWhenThePanelOpened) {
  OpenSettings();  // camera off, 640 x 480
  Drag(3);
  camera_->SetActive(true);  // changed behind the panel's back
  // This differs both from the 640 x 480 at the opening and from the 1920 x 1080 under the thumb,
  // so the setting found after the cancel tells which of the three was put back.
  camera_->SetCaptureSetting(S::Make(320, 240, 30));
  // A tap on the picture while the panel is open means cancel.
  form().OutputRectangleClick(nullptr);
  EXPECT_FALSE(camera_->Active());
  EXPECT_EQ(camera_->CaptureSetting(), S::Make(640, 480, 30));
  EXPECT_FALSE(ui().CameraResolutionsLabel->isVisible());
  EXPECT_FALSE(ui().CameraIconRectangle->isVisible());  // icons wait for the next tap
  // The next opening shows the setting in use, not the cancelled choice.
  OpenSettings();
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 640, height = 480");
}

TEST_F(PanelsTest, EmptyCatalogueSaysCameraNotAvailable) {
  // SetUp() has made a form already; this one takes its place, with a camera that has no settings
  // to list.
  MakeForm(SyntheticCamera::Options{});
  PassDebounce();
  OpenSettings();
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera not available");
  EXPECT_FALSE(ui().CameraResolutionsTrackBar->isEnabled());
  form().OutputRectangleClick(nullptr);  // cancel with nothing saved: no crash, no camera
  EXPECT_FALSE(camera_->Active());
}

TEST_F(PanelsTest, AboutTextClosesOnlyByATapBesideIt) {
  form().AboutIconRectangleClick(nullptr);
  ASSERT_TRUE(ui().AboutMemo->isVisible());
  EXPECT_TRUE(ui().AboutMemo->isReadOnly());
  EXPECT_EQ(ui().AboutMemo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(ui().AboutMemo->width(), 400);
  // At least as tall as it was, and as tall as its text: nothing to scroll to.
  EXPECT_GE(ui().AboutMemo->height(), 200);
  // A maximum of 0 means that the scroll bar has no way to go: the whole text fits.
  EXPECT_EQ(ui().AboutMemo->verticalScrollBar()->maximum(), 0);
  const QStringList lines = ui().AboutMemo->toPlainText().split('\n');
  // These are the lines of the text itself, not those made by wrapping, so the count does not
  // depend on the font. The assertion also guards the indexing below.
  ASSERT_EQ(lines.size(), 14);
  EXPECT_EQ(lines[0], "Quenvale v.1.0");
  EXPECT_EQ(lines[5], "Press Enter for full screen mode.");
  EXPECT_EQ(lines[6], "Press Ctrl+R to record a video of what you see, and again to stop.");
  EXPECT_EQ(lines[7], "Press P to offer the picture to other programs as a camera.");
  EXPECT_EQ(lines[8], "Press Esc to exit program.");
  EXPECT_EQ(lines[10], "Made by");
  EXPECT_EQ(lines[12], "for");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  const QPoint onMemo = ui().AboutMemo->geometry().center();
  // The click goes to the native window and not to a widget, so Qt has to find what lies under the
  // point, as it does for a person's click. That needs a window on the screen, hence the wait
  // above.
  QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, onMemo);
  EXPECT_TRUE(ui().AboutMemo->isVisible());
  QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(ui().AboutMemo->isVisible());
}

// At 640 x 480 the bar starts at 320 - 140 = 180 across and 240 - 10 = 230 down. The strip above
// it then runs from 200 to 220, and the OK button starts at 260. The odd size puts the centre at
// 555.5, which whole pixels miss by a half, hence the tolerance of 1.
TEST_F(PanelsTest, SettingsColumnIsCentredWithTenPixelGaps) {
  for (QSize size : {QSize(640, 480), QSize(1111, 777)}) {
    form().resize(size);
    const QRect bar = ui().CameraResolutionsTrackBar->geometry();
    // For a QRectF, bottom() is the top plus the height, whereas for a QRect it is one less. The
    // gap below the bar is therefore reckoned from y() and the height.
    const QRectF strip = ui().CameraResolutionsRectangle->DrawnRect();
    const QRect ok = ui().OKButton->geometry();
    EXPECT_EQ(bar.size(), QSize(280, 20));
    EXPECT_NEAR(bar.x() + 140, size.width() / 2.0, 1);
    EXPECT_NEAR(bar.y() + 10, size.height() / 2.0, 1);
    EXPECT_EQ(strip.x(), bar.x());
    EXPECT_EQ(strip.width(), 280);
    EXPECT_EQ(strip.height(), 20);
    EXPECT_EQ(strip.bottom() + 10, bar.y());
    EXPECT_EQ(ui().CameraResolutionsLabel->width(), 272);
    EXPECT_EQ(ok.y(), bar.y() + 20 + 10);
    EXPECT_NEAR(ok.x() + ok.width() / 2.0, size.width() / 2.0, 1);
  }
}

TEST_F(PanelsTest, TextSizesAfterConstruction) {
  EXPECT_EQ(ui().CameraResolutionsLabel->height(), 20);
  // For a font sized in points pixelSize() gives -1, so 12 shows that the size was set in pixels.
  EXPECT_EQ(ui().CameraResolutionsLabel->font().pixelSize(), 12);
  EXPECT_EQ(ui().OKButton->height(), 35);
  EXPECT_EQ(ui().OKButton->font().pixelSize(), 12);
  // Only the size is set: the family still comes from the style.
  EXPECT_FALSE(ui().OKButton->font().resolveMask() & QFont::FamilyResolved);
  EXPECT_NE(ui().WarningText->font().pixelSize(), 12);
}

// ---- Who shows and hides what ----

enum Effect { Keep, Show, Hide };
// TimerKeep means as it was before the handler ran, be that on or off.
enum TimerEffect { TimerKeep, TimerOn, TimerOff };

// Where the window can be when a handler runs. The warning callout is up in each of them.
enum class Start { AtStart, RowShown, RowHidden, SettingsOpen, AboutOpen };
constexpr Start kAllStarts[] = {Start::AtStart, Start::RowShown, Start::RowHidden,
                                Start::SettingsOpen, Start::AboutOpen};
// A tap on the picture acts differently with and without an open panel, so it has two rows in the
// table, each with its own group of starts.
constexpr Start kNoPanel[] = {Start::AtStart, Start::RowShown, Start::RowHidden};
constexpr Start kPanelOpen[] = {Start::SettingsOpen, Start::AboutOpen};
constexpr Start kRowShown[] = {Start::RowShown};
constexpr Start kSettingsOpen[] = {Start::SettingsOpen};

const char* StartName(Start start) {
  switch (start) {
    case Start::AtStart:
      return "at start";
    case Start::RowShown:
      return "row shown";
    case Start::RowHidden:
      return "row hidden";
    case Start::SettingsOpen:
      return "settings open";
    case Start::AboutOpen:
      return "about open";
  }
  return "?";
}

// The rows are filled in by position. Two effects swapped by mistake would still compile, so the
// order of the fields has to be kept when one is added.
struct VisibilityRow {
  const char* name;
  std::vector<Start> starts;
  std::function<void(TQuenvaleMainForm&)> run;
  std::optional<TPanel> panelAfter;  // none: the panel state is left as it was
  Effect cameraIcon, otherIcons, strip, label, bar, ok, memo, callout;
  TimerEffect timer;
  bool resetsTicks;
};

void PrintTo(const VisibilityRow& row, std::ostream* os) {
  *os << row.name;
}

template <size_t N>
std::vector<Start> Starts(const Start (&starts)[N]) {
  return {starts, starts + N};
}

// Show and Hide name the state after the handler, even if the widget was in it before. Keep
// compares with the state just before, so one row can serve starts in which a widget is shown and
// others in which it is not.
const VisibilityRow kVisibilityRows[] = {
    {"TapWithoutPanel", Starts(kNoPanel), [](auto& f) { f.OutputRectangleClick(nullptr); },
     std::nullopt, Show, Show, Keep, Keep, Keep, Keep, Keep, Keep, TimerOn, true},
    {"TapWithPanelOpen", Starts(kPanelOpen), [](auto& f) { f.OutputRectangleClick(nullptr); },
     TPanel::None, Keep, Keep, Hide, Hide, Hide, Hide, Hide, Keep, TimerOff, true},
    {"LastFadeStep", Starts(kRowShown),
     [](auto& f) {
       // Brings the icon row to the brink of vanishing, so that a single tick ends the fade. It is
       // done within the row's function because the test sets the tick count to 77 just before.
       A::Ui(f).SettingsIconRectangle->SetOpacity(0.15f);
       A::IconTicks(f) = 500;
       f.ButtonsVisibleTimerTimer();
     },
     std::nullopt, Hide, Hide, Keep, Keep, Keep, Keep, Keep, Keep, TimerOff, true},
    {"CameraClick", Starts(kAllStarts), [](auto& f) { f.CameraIconRectangleClick(nullptr); },
     std::nullopt, Keep, Keep, Keep, Keep, Keep, Keep, Keep, Keep, TimerOn, true},
    {"EyeClick", Starts(kAllStarts), [](auto& f) { f.EyeIconRectangleClick(nullptr); },
     std::nullopt, Keep, Keep, Keep, Keep, Keep, Keep, Keep, Keep, TimerKeep, true},
    {"FrontBackClick", Starts(kAllStarts),
     [](auto& f) { f.SwitchFrontAndBackCameraIconRectangleClick(nullptr); }, std::nullopt, Keep,
     Keep, Keep, Keep, Keep, Keep, Keep, Keep, TimerKeep, true},
    {"SettingsClick", Starts(kNoPanel), [](auto& f) { f.SettingsIconRectangleClick(nullptr); },
     TPanel::Settings, Hide, Hide, Show, Show, Show, Show, Keep, Keep, TimerOff, true},
    {"AboutClick", Starts(kNoPanel), [](auto& f) { f.AboutIconRectangleClick(nullptr); },
     TPanel::About, Hide, Hide, Hide, Hide, Hide, Keep, Show, Keep, TimerOff, true},
    {"OkWithSettingsOpen", Starts(kSettingsOpen), [](auto& f) { f.OKButtonClick(nullptr); },
     TPanel::None, Keep, Keep, Hide, Hide, Hide, Hide, Keep, Keep, TimerOff, true},
    {"WarningFade", Starts(kAllStarts),
     [](auto& f) {
       // The whole life of a message: 50 ticks held and 9 of fading.
       for (int i = 0; i < 59; ++i) f.WarningTimerTimer();
     },
     std::nullopt, Keep, Keep, Keep, Keep, Keep, Keep, Keep, Hide, TimerKeep, false},
    {"PermissionsChanged", Starts(kAllStarts), [](auto& f) { f.PermissionsChangedTimerTimer(); },
     std::nullopt, Keep, Keep, Keep, Keep, Keep, Keep, Keep, Hide, TimerKeep, false},
};

class VisibilityTable : public PanelsTest, public ::testing::WithParamInterface<VisibilityRow> {
 protected:
  // Each start gets a new form, so nothing that an earlier handler did can leak into the next. The
  // callout goes up before the steps to the start state, which lets the table see both that it is
  // kept and that it is hidden.
  void Reach(Start start) {
    MakeForm();
    PassDebounce();
    TQuenvaleMainForm& f = form();
    A::Callout(f).Show(QStringLiteral("Camera busy"));
    switch (start) {
      case Start::AtStart:
        break;
      case Start::RowShown:
        f.OutputRectangleClick(nullptr);
        break;
      case Start::RowHidden:
        f.OutputRectangleClick(nullptr);
        // Lets the row time out by itself: at the timer's 20 ms these ticks make 4.18 s.
        for (int i = 0; i < 209; ++i) f.ButtonsVisibleTimerTimer();
        break;
      case Start::SettingsOpen:
        // The tap brings up the icons and starts their timer, as a person would before reaching
        // for the settings icon. Opening the panel then has to undo both.
        f.OutputRectangleClick(nullptr);
        f.SettingsIconRectangleClick(nullptr);
        break;
      case Start::AboutOpen:
        f.OutputRectangleClick(nullptr);
        f.AboutIconRectangleClick(nullptr);
        break;
    }
  }
  // The order must match the array of expected effects in the test below. The settings icon stands
  // second, where the effect for the other icons is, because it is shown and hidden with them.
  std::vector<QWidget*> Components() {
    TQuenvaleMainForm& f = form();
    return {A::Ui(f).CameraIconRectangle,
            A::Ui(f).SettingsIconRectangle,
            A::Ui(f).CameraResolutionsRectangle,
            A::Ui(f).CameraResolutionsLabel,
            A::Ui(f).CameraResolutionsTrackBar,
            A::Ui(f).OKButton,
            A::Ui(f).AboutMemo,
            A::Ui(f).WarningCalloutRectangle};
  }
  std::vector<TRectangle*> OtherIcons() {
    TQuenvaleMainForm& f = form();
    return {A::Ui(f).EyeIconRectangle, A::Ui(f).AboutIconRectangle,
            A::Ui(f).SwitchFrontAndBackCameraIconRectangle};
  }
  // The panels' widgets show exactly the panel state, and an open panel hides every icon.
  void ExpectWidgetsFollowThePanelState() {
    TQuenvaleMainForm& f = form();
    const TPanel panel = A::OpenPanel(f);
    const bool settings = panel == TPanel::Settings;
    EXPECT_EQ(A::Ui(f).CameraResolutionsRectangle->Visible(), settings);
    // isHidden() tells of the widget's own state, whereas isVisible() would also be false because
    // of a hidden parent.
    EXPECT_EQ(!A::Ui(f).CameraResolutionsLabel->isHidden(), settings);
    EXPECT_EQ(!A::Ui(f).CameraResolutionsTrackBar->isHidden(), settings);
    EXPECT_EQ(!A::Ui(f).OKButton->isHidden(), settings);
    EXPECT_EQ(!A::Ui(f).AboutMemo->isHidden(), panel == TPanel::About);
    // Without a panel the icons may be shown or faded out, so nothing can be asked of them here.
    if (panel != TPanel::None) {
      for (TRectangle* icon : OtherIcons()) EXPECT_FALSE(icon->Visible());
      EXPECT_FALSE(A::Ui(f).CameraIconRectangle->Visible());
      EXPECT_FALSE(A::Ui(f).SettingsIconRectangle->Visible());
    }
  }
};

TEST_P(VisibilityTable, ShowsAndHidesExactlyWhatItShould) {
  const VisibilityRow& row = GetParam();
  for (Start start : row.starts) {
    SCOPED_TRACE(StartName(start));
    Reach(start);
    TQuenvaleMainForm& f = form();
    // Checks the start state too, so that a failure after the handler is not one brought along
    // from before.
    ExpectWidgetsFollowThePanelState();
    // Any number but 0 would do: it makes a reset visible. It is set after Reach(), whose handlers
    // change the count themselves.
    A::IconTicks(f) = 77;
    const TPanel panelBefore = A::OpenPanel(f);
    std::vector<bool> before;
    for (QWidget* w : Components()) before.push_back(!w->isHidden());
    std::vector<bool> othersBefore;
    for (TRectangle* icon : OtherIcons()) othersBefore.push_back(icon->Visible());
    const bool timerBefore = A::ButtonsVisibleTimer(f)->isActive();

    row.run(f);

    // A row without a panel of its own expects the one that was open before.
    EXPECT_EQ(A::OpenPanel(f), row.panelAfter.value_or(panelBefore));
    ExpectWidgetsFollowThePanelState();
    const Effect expected[] = {row.cameraIcon, row.otherIcons, row.strip, row.label,
                               row.bar,        row.ok,         row.memo,  row.callout};
    const auto components = Components();
    for (size_t i = 0; i < components.size(); ++i) {
      const bool want = expected[i] == Keep ? before[i] : expected[i] == Show;
      EXPECT_EQ(!components[i]->isHidden(), want) << components[i]->objectName().toStdString();
    }
    const auto others = OtherIcons();
    for (size_t i = 0; i < others.size(); ++i) {
      const bool want = row.otherIcons == Keep ? othersBefore[i] : row.otherIcons == Show;
      EXPECT_EQ(others[i]->Visible(), want) << others[i]->objectName().toStdString();
    }
    const bool timerWant = row.timer == TimerKeep ? timerBefore : row.timer == TimerOn;
    EXPECT_EQ(A::ButtonsVisibleTimer(f)->isActive(), timerWant);
    // Rows that do not reset the count need only leave it other than 0; the exact number is not
    // fixed here.
    if (row.resetsTicks)
      EXPECT_EQ(A::IconTicks(f), 0);
    else
      EXPECT_NE(A::IconTicks(f), 0);
  }
}

// Each row is a test of its own, while its starts are run in a loop within it; the trace names the
// start at which a check failed.
INSTANTIATE_TEST_SUITE_P(Handlers, VisibilityTable, ::testing::ValuesIn(kVisibilityRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
