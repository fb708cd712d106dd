#include <gtest/gtest.h>

#include <QTest>

#include <stdexcept>

#include "framework/application.h"
#include "support/main_form_fixture.h"

namespace {

class LifecycleTest : public MainFormTest {
 protected:
  void SetUp() override { MakeForm(); }
  void Tick() { form().ExitCameraTimerTimer(); }
  bool Closed() { return !form().isVisible(); }
};

TEST_F(LifecycleTest, StartsAsDescribed) {
  EXPECT_EQ(form().windowTitle(), "Quenvale");
  EXPECT_EQ(form().ClientWidth(), 640);
  EXPECT_EQ(form().ClientHeight(), 480);
  EXPECT_FALSE(camera_->Active());
  EXPECT_TRUE(form().CameraIconRectangle->isVisible());
  for (QWidget* hidden : std::initializer_list<QWidget*>{
           form().SettingsIconRectangle, form().EyeIconRectangle, form().AboutIconRectangle,
           form().SwitchFrontAndBackCameraIconRectangle, form().CameraResolutionsLabel,
           form().OKButton, form().AboutMemo, form().WarningCalloutRectangle})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
  for (QTimer* t : {form().ButtonsVisibleTimer, form().ExitCameraTimer, form().WarningTimer,
                    form().PermissionsChangedTimer})
    EXPECT_FALSE(t->isActive());
  EXPECT_EQ(form().ButtonsVisibleTimer->interval(), 20);
  EXPECT_EQ(form().ExitCameraTimer->interval(), 100);
}

TEST_F(LifecycleTest, ClosesAtOnceWithTheCameraOff) {
  EXPECT_TRUE(form().Close());
  EXPECT_TRUE(Closed());
}

TEST_F(LifecycleTest, ClosesOnTheFourthTickWithTheCameraOn) {
  camera_->SetActive(true);
  EXPECT_FALSE(form().Close());
  EXPECT_TRUE(form().ExitCameraTimer->isActive());
  Tick();  // stops the camera
  EXPECT_FALSE(camera_->Active());
  EXPECT_EQ(A::ExitTicks(form()), 1);
  Tick();
  Tick();
  EXPECT_FALSE(Closed());
  EXPECT_EQ(A::ExitTicks(form()), 3);
  Tick();
  EXPECT_TRUE(Closed());
  EXPECT_FALSE(form().ExitCameraTimer->isActive());
  EXPECT_EQ(A::ExitTicks(form()), 1);
}

TEST_F(LifecycleTest, SecondRequestBeforeTheFirstTickRestartsTheCount) {
  camera_->SetActive(true);
  form().Close();
  A::ExitTicks(form()) = 7;  // as if ticks had come in between without stopping the camera
  EXPECT_FALSE(form().Close());
  EXPECT_EQ(A::ExitTicks(form()), 0);
  for (int i = 0; i < 3; ++i) Tick();
  EXPECT_FALSE(Closed());
  Tick();
  EXPECT_TRUE(Closed());
}

TEST_F(LifecycleTest, SecondRequestAfterTheCameraStoppedClosesAtOnce) {
  camera_->SetActive(true);
  form().Close();
  Tick();
  ASSERT_FALSE(camera_->Active());
  EXPECT_TRUE(form().Close());
  EXPECT_TRUE(Closed());
}

TEST_F(LifecycleTest, EscapeClosesWhateverTheModifiers) {
  QTest::keyClick(&form(), Qt::Key_Escape, Qt::ControlModifier);
  EXPECT_TRUE(Closed());
}

TEST_F(LifecycleTest, OtherKeysChangeNothing) {
  for (Qt::Key key : {Qt::Key_A, Qt::Key_Space, Qt::Key_F11, Qt::Key_Tab})
    QTest::keyClick(&form(), key);
  EXPECT_FALSE(Closed());
  EXPECT_EQ(form().WindowState(), TWindowState::wsNormal);
  EXPECT_EQ(form().BorderStyle(), TFormBorderStyle::Sizeable);
}

TEST_F(LifecycleTest, EnterTogglesFullScreenAndComesBackCentred) {
  form().resize(500, 300);
  form().move(3, 5);
  const int outerW = form().Width();
  const int outerH = form().Height();
  QTest::keyClick(&form(), Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(form().WindowState(), TWindowState::wsMaximized);
  EXPECT_EQ(form().BorderStyle(), TFormBorderStyle::None);
  EXPECT_EQ(A::WindowedWidth(form()), outerW);
  EXPECT_EQ(A::CaptionHeight(form()), screen_->captionHeight);

  QTest::keyClick(&form(), Qt::Key_Enter);  // the keypad's Enter
  EXPECT_EQ(form().WindowState(), TWindowState::wsNormal);
  EXPECT_EQ(form().BorderStyle(), TFormBorderStyle::Sizeable);
  EXPECT_EQ(form().Width(), outerW);
  EXPECT_EQ(form().Height(), outerH);
  EXPECT_EQ(form().Left(), (screen_->size.width() - outerW) / 2);
  EXPECT_EQ(form().Top(), (screen_->size.height() - outerH) / 2);
  EXPECT_EQ(A::CaptionHeight(form()), 0);

  // A window manager that gets to the change of state late puts back a size of its own: the
  // window asks for its own again, for a while, and then leaves sizing to the person.
  const QSize windowed = form().size();
  const QPoint place = form().pos();
  form().resize(windowed.width(), 1080);
  form().move(0, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form().size() == windowed; }, 1000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return form().pos() == place; }, 1000));
  // The hold lasts 80 ticks of the frame watch; on a busy machine they come late.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form().SizeHeld(); }, 20000)) << "the hold never ends";
  form().resize(700, 400);
  QCoreApplication::processEvents();
  EXPECT_EQ(form().size(), QSize(700, 400));
}

TEST_F(LifecycleTest, EnterWhileMaximisedWithBorderRestoresThenGoesFullScreen) {
  const double windowedW = A::WindowedWidth(form());
  form().showMaximized();
  ASSERT_EQ(form().WindowState(), TWindowState::wsMaximized);
  QTest::keyClick(&form(), Qt::Key_Return);
  EXPECT_EQ(form().WindowState(), TWindowState::wsNormal);
  EXPECT_EQ(form().Width(), int(windowedW));
  QTest::keyClick(&form(), Qt::Key_Return);
  EXPECT_EQ(form().WindowState(), TWindowState::wsMaximized);
  EXPECT_EQ(form().BorderStyle(), TFormBorderStyle::None);
}

TEST_F(LifecycleTest, EscapeInFullScreenClosesWithoutLeavingIt) {
  camera_->SetActive(true);
  QTest::keyClick(&form(), Qt::Key_Return);
  QTest::keyClick(&form(), Qt::Key_Escape);
  EXPECT_EQ(form().WindowState(), TWindowState::wsMaximized);
  EXPECT_TRUE(form().ExitCameraTimer->isActive());
}

TEST(ProgramEntry, ShowsEscapingExceptionsAndReturnsZero) {
  QStringList shown;
  const auto show = [&](const QString& m) { shown << m; };
  EXPECT_EQ(RunGuarded([] { throw std::runtime_error("camera on fire"); }, show), 0);
  EXPECT_EQ(RunGuarded([] { throw 42; }, show), 0);
  EXPECT_EQ(RunGuarded([] {}, show), 0);
  EXPECT_EQ(shown, (QStringList{"camera on fire", ""}));
}

}  // namespace
