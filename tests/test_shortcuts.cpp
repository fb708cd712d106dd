#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "support/main_form_fixture.h"

namespace {

class ShortcutsTest : public MainFormTest {
 protected:
  void SetUp() override {
    MakeForm();
    form().resize(640, 480);
    PassDebounce();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&form(), key, modifiers);
  }
  bool SettingsOpen() { return !ui().CameraResolutionsLabel->isHidden(); }
  bool AboutOpen() { return !ui().AboutMemo->isHidden(); }
};

TEST_F(ShortcutsTest, SpaceVAndCActLikeTheirIcons) {
  Key(Qt::Key_Space);
  EXPECT_TRUE(camera_->Active());
  EXPECT_TRUE(A::ButtonsVisibleTimer(form())->isActive()) << "as the camera icon: the row fades";
  Key(Qt::Key_Space);
  EXPECT_TRUE(camera_->Active()) << "a second toggle within 500 ms is refused, as for the icon";
  clock_.AdvanceMs(600);
  Key(Qt::Key_Space);
  EXPECT_FALSE(camera_->Active());

  Key(Qt::Key_V);
  EXPECT_FALSE(A::SnakeVision(form()));
  Key(Qt::Key_V);
  EXPECT_TRUE(A::SnakeVision(form()));

  Key(Qt::Key_C);
  EXPECT_FALSE(A::FrontCameraSelected(form()));
  EXPECT_EQ(camera_->Kind(), TCameraKind::BackCamera);
  Key(Qt::Key_C);
  EXPECT_EQ(camera_->Kind(), TCameraKind::FrontCamera);
}

TEST_F(ShortcutsTest, AHeldKeyActsOnce) {
  const auto press = [this](Qt::Key key, bool repeat) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(&form(), &event);
  };
  press(Qt::Key_V, false);
  press(Qt::Key_V, true);
  press(Qt::Key_V, true);
  EXPECT_FALSE(A::SnakeVision(form()));
  // The thumb, though, follows a held arrow.
  Key(Qt::Key_R);
  const float start = ui().CameraResolutionsTrackBar->Value();
  press(Qt::Key_Right, false);
  press(Qt::Key_Right, true);
  EXPECT_EQ(ui().CameraResolutionsTrackBar->Value(), start + 2);  // 640 x 480 to 1920 x 1080
}

TEST_F(ShortcutsTest, ModifiedLettersAreNotShortcuts) {
  Key(Qt::Key_V, Qt::ControlModifier);
  Key(Qt::Key_Space, Qt::AltModifier);
  EXPECT_TRUE(A::SnakeVision(form()));
  EXPECT_FALSE(camera_->Active());
  Key(Qt::Key_V, Qt::ShiftModifier);
  EXPECT_FALSE(A::SnakeVision(form())) << "Shift+V is still V";
}

TEST_F(ShortcutsTest, AnEarlierLongPressDoesNotRefuseAKey) {
  // A press held for 800 ms on the eye icon: its click is refused.
  A::PressWatch(form()).Start();
  clock_.AdvanceMs(800);
  A::PressWatch(form()).Stop();
  form().EyeIconRectangleClick(nullptr);
  EXPECT_TRUE(A::SnakeVision(form()));
  Key(Qt::Key_V);
  EXPECT_FALSE(A::SnakeVision(form()));
}

TEST_F(ShortcutsTest, KeysOfTheIconsWaitWhileAnIconIsHeld) {
  A::PressWatch(form()).Start();
  Key(Qt::Key_V);
  EXPECT_TRUE(A::SnakeVision(form()));
}

TEST_F(ShortcutsTest, RAndF1OpenThePanelsAndArrowsMoveTheThumb) {
  Key(Qt::Key_R);
  ASSERT_TRUE(SettingsOpen());
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 640, height = 480");
  const float start = ui().CameraResolutionsTrackBar->Value();
  Key(Qt::Key_Right);
  EXPECT_EQ(ui().CameraResolutionsTrackBar->Value(), start + 1);
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 1280, height = 720");
  EXPECT_TRUE(A::ResolutionChanged(form())) << "a key move is the user's change";
  Key(Qt::Key_Down);
  Key(Qt::Key_Left);
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 320, height = 240");
  // The track bar itself, when it has the focus, moves with the arrows too.
  QTest::keyClick(ui().CameraResolutionsTrackBar, Qt::Key_Up);
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 640, height = 480");
  // Letters reach the window through the focused track bar; icon keys wait for the panel.
  QTest::keyClick(ui().CameraResolutionsTrackBar, Qt::Key_V);
  Key(Qt::Key_F1);
  EXPECT_TRUE(A::SnakeVision(form()));
  EXPECT_FALSE(AboutOpen()) << "never two panels at once";
  EXPECT_FALSE(camera_->Active());

  ui().OKButton->click();
  EXPECT_EQ(camera_->CaptureSetting(), TVideoCaptureSetting::Make(640, 480, 30));
  Key(Qt::Key_F1);
  EXPECT_TRUE(AboutOpen());
  Key(Qt::Key_R);
  EXPECT_FALSE(SettingsOpen());
  Key(Qt::Key_Right);  // no settings panel: the arrows do nothing
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 640, height = 480");
}

TEST_F(ShortcutsTest, EscapeAndEnterKeepTheirMeaning) {
  Key(Qt::Key_Return);
  EXPECT_EQ(form().WindowState(), TWindowState::wsMaximized);
  Key(Qt::Key_Return);
  EXPECT_EQ(form().WindowState(), TWindowState::wsNormal);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(form().isVisible());
}

TEST_F(ShortcutsTest, EveryIconHasANameADescriptionAndATooltipWithItsKey) {
  const std::pair<QWidget*, const char*> icons[] = {
      {ui().CameraIconRectangle, "(Space)"}, {ui().SwitchFrontAndBackCameraIconRectangle, "(C)"},
      {ui().EyeIconRectangle, "(V)"},        {ui().SettingsIconRectangle, "(R)"},
      {ui().AboutIconRectangle, "(F1)"},
  };
  QStringList names;
  for (const auto& [icon, key] : icons) {
    EXPECT_FALSE(icon->accessibleName().isEmpty()) << icon->objectName().toStdString();
    EXPECT_FALSE(icon->accessibleDescription().isEmpty()) << icon->objectName().toStdString();
    EXPECT_TRUE(icon->toolTip().endsWith(key)) << icon->toolTip().toStdString();
    names << icon->accessibleName();
  }
  names.removeDuplicates();
  EXPECT_EQ(names.size(), 5) << "each icon is told apart";
  for (QWidget* w : std::initializer_list<QWidget*>{
           ui().OutputRectangle, ui().CameraResolutionsTrackBar, ui().CameraResolutionsLabel,
           ui().OKButton, ui().AboutMemo, ui().WarningCalloutRectangle}) {
    EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    EXPECT_FALSE(w->accessibleDescription().isEmpty()) << w->objectName().toStdString();
  }
}

TEST_F(ShortcutsTest, AssistiveToolsSeeTheIconsAsButtonsTheyCanPress) {
  QAccessibleInterface* eye = QAccessible::queryAccessibleInterface(ui().EyeIconRectangle);
  ASSERT_NE(eye, nullptr);
  EXPECT_EQ(eye->role(), QAccessible::Button);
  EXPECT_EQ(eye->text(QAccessible::Name), "Snake or human view");
  ASSERT_NE(eye->actionInterface(), nullptr);
  eye->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(A::SnakeVision(form()));

  QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(ui().OutputRectangle);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->role(), QAccessible::Graphic);
  EXPECT_EQ(picture->text(QAccessible::Description), ui().OutputRectangle->accessibleDescription());
}

}  // namespace
