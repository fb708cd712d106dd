#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <optional>
#include <ostream>

#include "support/main_form_fixture.h"

namespace {

using S = TVideoCaptureSetting;

class PanelsTest : public MainFormTest {
 protected:
  void SetUp() override {
    MakeForm();
    form().resize(640, 480);
    PassDebounce();
  }
  void OpenSettings() { form().SettingsIconRectangleClick(nullptr); }
  // A user's drag of the thumb to `value`, as Qt's slider delivers it.
  void Drag(int value) {
    TTrackBar* bar = ui().CameraResolutionsTrackBar;
    bar->setSliderDown(true);
    bar->setSliderPosition(value);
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
  Drag(2);  // entry 1: 1280 x 720 at 30
  ui().OKButton->click();
  EXPECT_EQ(camera_->StartCount(), starts + 1);
  EXPECT_TRUE(camera_->Active());
  EXPECT_EQ(camera_->CaptureSetting(), S::Make(1280, 720, 30));
  EXPECT_EQ(A::ChosenSetting(form()), S::Make(1280, 720, 30));
  EXPECT_FALSE(A::UseDefaultSetting(form()));
  EXPECT_TRUE(A::ClearOutputPending(form()));
  EXPECT_EQ(A::SourceRect(form()), (TRectF{0, 0, 1280, 720}));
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
  camera_->SetCaptureSetting(S::Make(320, 240, 30));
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
  EXPECT_EQ(ui().AboutMemo->verticalScrollBar()->maximum(), 0);
  const QStringList lines = ui().AboutMemo->toPlainText().split('\n');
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
  QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, onMemo);
  EXPECT_TRUE(ui().AboutMemo->isVisible());
  QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(ui().AboutMemo->isVisible());
}

TEST_F(PanelsTest, SettingsColumnIsCentredWithTenPixelGaps) {
  for (QSize size : {QSize(640, 480), QSize(1111, 777)}) {
    form().resize(size);
    const QRect bar = ui().CameraResolutionsTrackBar->geometry();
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

TEST_F(PanelsTest, TheWarningTextFadesWithItsCallout) {
  MakeForm();
  A::Callout(form()).Show(QStringLiteral("The camera was disconnected"));
  const auto textOpacity = [this] {
    const auto* effect = qobject_cast<QGraphicsOpacityEffect*>(ui().WarningText->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
  };
  EXPECT_EQ(textOpacity(), 1.0);
  for (int i = 0; i < 55; ++i) form().WarningTimerTimer();  // 50 held, then 5 fade steps
  EXPECT_NEAR(ui().WarningCalloutRectangle->Opacity(), 0.5, 1e-6);
  EXPECT_NEAR(textOpacity(), 0.5, 1e-6);
  // A new message shows at full strength again.
  A::Callout(form()).Show(QStringLiteral("No camera found"));
  EXPECT_EQ(textOpacity(), 1.0);
}

TEST_F(PanelsTest, TextSizesAfterConstruction) {
  EXPECT_EQ(ui().CameraResolutionsLabel->height(), 20);
  EXPECT_EQ(ui().CameraResolutionsLabel->font().pixelSize(), 12);
  EXPECT_EQ(ui().OKButton->height(), 35);
  EXPECT_EQ(ui().OKButton->font().pixelSize(), 12);
  // Only the size is set: the family still comes from the style.
  EXPECT_FALSE(ui().OKButton->font().resolveMask() & QFont::FamilyResolved);
  EXPECT_NE(ui().WarningText->font().pixelSize(), 12);
}

// ---- Who shows and hides what ----

enum Effect { Keep, Show, Hide };
enum TimerEffect { TimerKeep, TimerOn, TimerOff };

// Where the window can be when a handler runs. The warning callout is up in each of them.
enum class Start { AtStart, RowShown, RowHidden, SettingsOpen, AboutOpen };
constexpr Start kAllStarts[] = {Start::AtStart, Start::RowShown, Start::RowHidden,
                                Start::SettingsOpen, Start::AboutOpen};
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

const VisibilityRow kVisibilityRows[] = {
    {"TapWithoutPanel", Starts(kNoPanel), [](auto& f) { f.OutputRectangleClick(nullptr); },
     std::nullopt, Show, Show, Keep, Keep, Keep, Keep, Keep, Keep, TimerOn, true},
    {"TapWithPanelOpen", Starts(kPanelOpen), [](auto& f) { f.OutputRectangleClick(nullptr); },
     TPanel::None, Keep, Keep, Hide, Hide, Hide, Hide, Hide, Keep, TimerOff, true},
    {"LastFadeStep", Starts(kRowShown),
     [](auto& f) {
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
       for (int i = 0; i < 59; ++i) f.WarningTimerTimer();
     },
     std::nullopt, Keep, Keep, Keep, Keep, Keep, Keep, Keep, Hide, TimerKeep, false},
    {"PermissionsChanged", Starts(kAllStarts), [](auto& f) { f.PermissionsChangedTimerTimer(); },
     std::nullopt, Keep, Keep, Keep, Keep, Keep, Keep, Keep, Hide, TimerKeep, false},
};

class VisibilityTable : public PanelsTest, public ::testing::WithParamInterface<VisibilityRow> {
 protected:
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
        for (int i = 0; i < 209; ++i) f.ButtonsVisibleTimerTimer();
        break;
      case Start::SettingsOpen:
        f.OutputRectangleClick(nullptr);
        f.SettingsIconRectangleClick(nullptr);
        break;
      case Start::AboutOpen:
        f.OutputRectangleClick(nullptr);
        f.AboutIconRectangleClick(nullptr);
        break;
    }
  }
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
    EXPECT_EQ(!A::Ui(f).CameraResolutionsLabel->isHidden(), settings);
    EXPECT_EQ(!A::Ui(f).CameraResolutionsTrackBar->isHidden(), settings);
    EXPECT_EQ(!A::Ui(f).OKButton->isHidden(), settings);
    EXPECT_EQ(!A::Ui(f).AboutMemo->isHidden(), panel == TPanel::About);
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
    ExpectWidgetsFollowThePanelState();
    A::IconTicks(f) = 77;
    const TPanel panelBefore = A::OpenPanel(f);
    std::vector<bool> before;
    for (QWidget* w : Components()) before.push_back(!w->isHidden());
    std::vector<bool> othersBefore;
    for (TRectangle* icon : OtherIcons()) othersBefore.push_back(icon->Visible());
    const bool timerBefore = A::ButtonsVisibleTimer(f)->isActive();

    row.run(f);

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
    if (row.resetsTicks)
      EXPECT_EQ(A::IconTicks(f), 0);
    else
      EXPECT_NE(A::IconTicks(f), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Handlers, VisibilityTable, ::testing::ValuesIn(kVisibilityRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
