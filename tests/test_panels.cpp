#include <gtest/gtest.h>

#include <QTest>

#include <functional>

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
    TTrackBar* bar = form().CameraResolutionsTrackBar;
    bar->setSliderDown(true);
    bar->setSliderPosition(value);
    trackedLabel_ = form().CameraResolutionsLabel->text();
    bar->setSliderDown(false);
  }
  QString trackedLabel_;
};

TEST_F(PanelsTest, MovingTheThumbChangesOnlyTheLabel) {
  OpenSettings();
  EXPECT_EQ(form().CameraResolutionsLabel->text(), "Camera width = 640, height = 480");
  const S before = camera_->CaptureSetting();
  Drag(3);                                                         // right end: entry 0
  EXPECT_EQ(trackedLabel_, "Camera width = 1920, height = 1080");  // while dragging
  EXPECT_TRUE(A::ResolutionChanged(form()));                       // on release
  EXPECT_EQ(camera_->CaptureSetting(), before);
  Drag(0);  // left end: the last entry
  EXPECT_EQ(form().CameraResolutionsLabel->text(), "Camera width = 320, height = 240");
}

TEST_F(PanelsTest, OkBeforeAnyChangeLeavesTheCameraAlone) {
  camera_->SetActive(true);
  const int starts = camera_->StartCount();
  OpenSettings();
  form().OKButton->click();
  EXPECT_FALSE(form().CameraResolutionsLabel->isVisible());
  EXPECT_EQ(camera_->StartCount(), starts);
  EXPECT_TRUE(A::UseDefaultSetting(form()));
}

TEST_F(PanelsTest, OkAfterAChangeRestartsTheCameraWithTheEntryUnderTheThumb) {
  camera_->SetActive(true);
  const int starts = camera_->StartCount();
  OpenSettings();
  Drag(2);  // entry 1: 1280 x 720 at 30
  form().OKButton->click();
  EXPECT_EQ(camera_->StartCount(), starts + 1);
  EXPECT_TRUE(camera_->Active());
  EXPECT_EQ(camera_->CaptureSetting(), S::Make(1280, 720, 30));
  EXPECT_EQ(A::ChosenSetting(form()), S::Make(1280, 720, 30));
  EXPECT_FALSE(A::UseDefaultSetting(form()));
  EXPECT_TRUE(A::ClearOutputPending(form()));
  EXPECT_EQ(A::SourceRect(form()), (TRectF{0, 0, 1280, 720}));
  // After one change every OK restarts the camera, moved or not.
  OpenSettings();
  EXPECT_EQ(form().CameraResolutionsTrackBar->Value(), 2);  // shows the setting in use
  form().OKButton->click();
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
  EXPECT_FALSE(form().CameraResolutionsLabel->isVisible());
  EXPECT_FALSE(form().CameraIconRectangle->isVisible());  // icons wait for the next tap
  // The next opening shows the setting in use, not the cancelled choice.
  OpenSettings();
  EXPECT_EQ(form().CameraResolutionsLabel->text(), "Camera width = 640, height = 480");
}

TEST_F(PanelsTest, EmptyCatalogueSaysCameraNotAvailable) {
  MakeForm(SyntheticCamera::Options{});
  PassDebounce();
  OpenSettings();
  EXPECT_EQ(form().CameraResolutionsLabel->text(), "Camera not available");
  EXPECT_FALSE(form().CameraResolutionsTrackBar->isEnabled());
  form().OutputRectangleClick(nullptr);  // cancel with nothing saved: no crash, no camera
  EXPECT_FALSE(camera_->Active());
}

TEST_F(PanelsTest, AboutTextClosesOnlyByATapBesideIt) {
  form().AboutIconRectangleClick(nullptr);
  ASSERT_TRUE(form().AboutMemo->isVisible());
  EXPECT_TRUE(form().AboutMemo->isReadOnly());
  EXPECT_EQ(form().AboutMemo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(form().AboutMemo->width(), 400);
  EXPECT_EQ(form().AboutMemo->height(), 200);
  const QStringList lines = form().AboutMemo->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), 12);
  EXPECT_EQ(lines[0], "Quenvale v.1.0");
  EXPECT_EQ(lines[5], "Press Enter for full screen mode.");
  EXPECT_EQ(lines[6], "Press Esc to exit program.");
  EXPECT_EQ(lines[8], "Made by");
  EXPECT_EQ(lines[10], "for");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  const QPoint onMemo = form().AboutMemo->geometry().center();
  QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, onMemo);
  EXPECT_TRUE(form().AboutMemo->isVisible());
  QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(form().AboutMemo->isVisible());
}

TEST_F(PanelsTest, SettingsColumnIsCentredWithTenPixelGaps) {
  for (QSize size : {QSize(640, 480), QSize(1111, 777)}) {
    form().resize(size);
    const QRect bar = form().CameraResolutionsTrackBar->geometry();
    const QRectF strip = form().CameraResolutionsRectangle->DrawnRect();
    const QRect ok = form().OKButton->geometry();
    EXPECT_EQ(bar.size(), QSize(280, 20));
    EXPECT_NEAR(bar.x() + 140, size.width() / 2.0, 1);
    EXPECT_NEAR(bar.y() + 10, size.height() / 2.0, 1);
    EXPECT_EQ(strip.x(), bar.x());
    EXPECT_EQ(strip.width(), 280);
    EXPECT_EQ(strip.height(), 20);
    EXPECT_EQ(strip.bottom() + 10, bar.y());
    EXPECT_EQ(form().CameraResolutionsLabel->width(), 272);
    EXPECT_EQ(ok.y(), bar.y() + 20 + 10);
    EXPECT_NEAR(ok.x() + ok.width() / 2.0, size.width() / 2.0, 1);
  }
}

TEST_F(PanelsTest, TextSizesAfterConstruction) {
  EXPECT_EQ(form().CameraResolutionsLabel->height(), 20);
  EXPECT_EQ(form().CameraResolutionsLabel->font().pixelSize(), 12);
  EXPECT_EQ(form().OKButton->height(), 35);
  EXPECT_EQ(form().OKButton->font().pixelSize(), 12);
  // Only the size is set: the family still comes from the style.
  EXPECT_FALSE(form().OKButton->font().resolveMask() & QFont::FamilyResolved);
  EXPECT_NE(form().WarningText->font().pixelSize(), 12);
}

// ---- Who shows and hides what ----

enum Effect { Keep, Show, Hide };
enum TimerEffect { TimerKeep, TimerOn, TimerOff };

struct VisibilityRow {
  const char* handler;
  std::function<void(TQuenvaleMainForm&)> precondition;
  std::function<void(TQuenvaleMainForm&)> run;
  Effect cameraIcon, otherIcons, strip, label, bar, ok, memo, callout;
  TimerEffect timer;
  bool resetsTicks;
};

class VisibilityTable : public PanelsTest {
 protected:
  std::vector<QWidget*> Components() {
    TQuenvaleMainForm& f = form();
    return {f.CameraIconRectangle,
            f.SettingsIconRectangle,
            f.CameraResolutionsRectangle,
            f.CameraResolutionsLabel,
            f.CameraResolutionsTrackBar,
            f.OKButton,
            f.AboutMemo,
            f.WarningCalloutRectangle};
  }
};

TEST_F(VisibilityTable, EveryHandlerShowsAndHidesExactlyWhatItShould) {
  const auto openSettings = [](TQuenvaleMainForm& f) { f.CameraResolutionsLabel->show(); };
  const auto noPanel = [](TQuenvaleMainForm& f) {
    f.CameraResolutionsLabel->hide();
    f.AboutMemo->hide();
  };
  const auto lastFade = [](TQuenvaleMainForm& f) {
    f.SettingsIconRectangle->SetOpacity(0.15f);
    A::IconTicks(f) = 500;
  };
  const auto lastWarning = [](TQuenvaleMainForm& f) {
    f.WarningCalloutRectangle->SetOpacity(0.15f);
  };
  const auto none = [](TQuenvaleMainForm&) {};
  const std::vector<VisibilityRow> rows = {
      {"tap, no panel", noPanel, [](auto& f) { f.OutputRectangleClick(nullptr); }, Show, Show, Keep,
       Keep, Keep, Keep, Keep, Keep, TimerOn, true},
      {"tap, panel open", openSettings, [](auto& f) { f.OutputRectangleClick(nullptr); }, Keep,
       Keep, Hide, Hide, Hide, Hide, Hide, Keep, TimerOff, true},
      {"last fade step", lastFade, [](auto& f) { f.ButtonsVisibleTimerTimer(); }, Hide, Hide, Keep,
       Keep, Keep, Keep, Keep, Keep, TimerOff, true},
      {"camera click", none, [](auto& f) { f.CameraIconRectangleClick(nullptr); }, Keep, Keep, Keep,
       Keep, Keep, Keep, Keep, Keep, TimerOn, true},
      {"eye click", none, [](auto& f) { f.EyeIconRectangleClick(nullptr); }, Keep, Keep, Keep, Keep,
       Keep, Keep, Keep, Keep, TimerKeep, true},
      {"front/back click", none,
       [](auto& f) { f.SwitchFrontAndBackCameraIconRectangleClick(nullptr); }, Keep, Keep, Keep,
       Keep, Keep, Keep, Keep, Keep, TimerKeep, true},
      {"settings click", none, [](auto& f) { f.SettingsIconRectangleClick(nullptr); }, Hide, Hide,
       Show, Show, Show, Show, Keep, Keep, TimerOff, true},
      {"about click", none, [](auto& f) { f.AboutIconRectangleClick(nullptr); }, Hide, Hide, Hide,
       Hide, Hide, Keep, Show, Keep, TimerOff, true},
      {"OK, settings open", openSettings, [](auto& f) { f.OKButtonClick(nullptr); }, Keep, Keep,
       Hide, Hide, Hide, Hide, Keep, Keep, TimerOff, true},
      {"warning fade", lastWarning,
       [](auto& f) {
         for (int i = 0; i < 51; ++i) f.WarningTimerTimer();
       },
       Keep, Keep, Keep, Keep, Keep, Keep, Keep, Hide, TimerKeep, false},
      {"permissions changed", none, [](auto& f) { f.PermissionsChangedTimerTimer(); }, Keep, Keep,
       Keep, Keep, Keep, Keep, Keep, Hide, TimerKeep, false},
  };
  for (const VisibilityRow& row : rows) {
    // Two starting points, so that "keep" is told apart from "show" and "hide".
    for (bool start : {true, false}) {
      SCOPED_TRACE(std::string(row.handler) + (start ? ", all shown" : ", all hidden"));
      MakeForm();
      PassDebounce();
      TQuenvaleMainForm& f = form();
      for (QWidget* w : Components()) w->setVisible(start);
      for (TRectangle* icon :
           {f.EyeIconRectangle, f.AboutIconRectangle, f.SwitchFrontAndBackCameraIconRectangle})
        icon->SetVisible(start);
      start ? f.ButtonsVisibleTimer->start() : f.ButtonsVisibleTimer->stop();
      A::IconTicks(f) = 77;
      row.precondition(f);
      std::vector<bool> before;
      for (QWidget* w : Components()) before.push_back(!w->isHidden());
      const bool timerBefore = f.ButtonsVisibleTimer->isActive();

      row.run(f);

      const Effect expected[] = {row.cameraIcon, row.otherIcons, row.strip, row.label,
                                 row.bar,        row.ok,         row.memo,  row.callout};
      const auto components = Components();
      for (size_t i = 0; i < components.size(); ++i) {
        const bool now = !components[i]->isHidden();
        const bool want = expected[i] == Keep ? before[i] : expected[i] == Show;
        EXPECT_EQ(now, want) << components[i]->objectName().toStdString();
      }
      for (TRectangle* icon :
           {f.EyeIconRectangle, f.AboutIconRectangle, f.SwitchFrontAndBackCameraIconRectangle}) {
        const bool want = row.otherIcons == Keep ? start : row.otherIcons == Show;
        EXPECT_EQ(!icon->isHidden(), want) << icon->objectName().toStdString();
      }
      const bool timerWant = row.timer == TimerKeep ? timerBefore : row.timer == TimerOn;
      EXPECT_EQ(f.ButtonsVisibleTimer->isActive(), timerWant);
      if (row.resetsTicks)
        EXPECT_EQ(A::IconTicks(f), 0);
      else
        EXPECT_NE(A::IconTicks(f), 0);
    }
  }
}

}  // namespace
