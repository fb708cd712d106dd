/*
 * Drives the main form through its start, its closing and its full-screen toggle, and then checks
 * the guard around the program's entry. Closing has two ways, told apart by the camera: with it
 * off, Close() hides the window at once; with it on, Close() refuses and starts a timer, whose
 * handler first stops the camera and closes the window some ticks later. The fixture calls that
 * handler by hand, so the tests count ticks instead of waiting. The full-screen tests press keys
 * and compare the form's own state, Qt's window flags and the measures of the fixture's screen.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include <stdexcept>

#include "framework/application.h"
#include "support/main_form_fixture.h"

namespace {

// Counts the Hide events of a widget.
class HideCounter : public QObject {
 public:
  explicit HideCounter(QWidget& widget) { widget.installEventFilter(this); }
  // Returning false lets the event go on to the widget, so counting does not change what the
  // widget does.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) ++count;
    return false;
  }
  int count = 0;
};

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
  EXPECT_TRUE(ui().CameraIconRectangle->isVisible());
  // A child of a hidden window is not visible either. The camera icon seen above shows that the
  // form itself is up, so false here tells of the listed widgets.
  for (QWidget* hidden : std::initializer_list<QWidget*>{
           ui().SettingsIconRectangle, ui().EyeIconRectangle, ui().AboutIconRectangle,
           ui().SwitchFrontAndBackCameraIconRectangle, ui().CameraResolutionsLabel, ui().OKButton,
           ui().AboutMemo, ui().WarningCalloutRectangle})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
  for (const QTimer* t : std::initializer_list<const QTimer*>{A::ButtonsVisibleTimer(form()),
                                                              A::ExitCameraTimer(form())})
    EXPECT_FALSE(t->isActive());
  // The callout's fade and permissions timers.
  const QList<QTimer*> calloutTimers = A::Callout(form()).findChildren<QTimer*>();
  EXPECT_EQ(calloutTimers.size(), 2);
  for (QTimer* t : calloutTimers) EXPECT_FALSE(t->isActive());
  EXPECT_EQ(A::ButtonsVisibleTimer(form())->interval(), 20);
  EXPECT_EQ(A::ExitCameraTimer(form())->interval(), 100);
}

TEST_F(LifecycleTest, ClosesAtOnceWithTheCameraOff) {
  EXPECT_TRUE(form().Close());
  EXPECT_TRUE(Closed());
}

// The first tick stops the camera and makes the count 1, the second and third make it 2 and 3, and
// the fourth closes the window, stops the timer and leaves the count at 1. At the timer's 100 ms
// that is about 0.4 s from request to close.
TEST_F(LifecycleTest, ClosesOnTheFourthTickWithTheCameraOn) {
  camera_->SetActive(true);
  EXPECT_FALSE(form().Close());
  EXPECT_TRUE(A::ExitCameraTimer(form())->isActive());
  Tick();  // stops the camera
  EXPECT_FALSE(camera_->Active());
  EXPECT_EQ(A::ExitTicks(form()), 1);
  Tick();
  Tick();
  EXPECT_FALSE(Closed());
  EXPECT_EQ(A::ExitTicks(form()), 3);
  Tick();
  EXPECT_TRUE(Closed());
  EXPECT_FALSE(A::ExitCameraTimer(form())->isActive());
  EXPECT_EQ(A::ExitTicks(form()), 1);
}

TEST_F(LifecycleTest, SecondRequestBeforeTheFirstTickRestartsTheCount) {
  camera_->SetActive(true);
  form().Close();
  A::ExitTicks(form()) = 7;  // as if ticks had come in between without stopping the camera
  // With the camera still on, the second request is refused like the first and sets the count from
  // 7 back to 0, so the full four ticks are needed again: three leave the window open, the fourth
  // closes it.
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
  // Hidden on the way, the window would be taken anew by the window manager, which can then lose
  // the change of state that follows.
  HideCounter hides(form());
  QTest::keyClick(&form(), Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(form().WindowState(), TWindowState::wsMaximized);
  EXPECT_EQ(form().BorderStyle(), TFormBorderStyle::None);
  ASSERT_NE(form().windowHandle(), nullptr);
  EXPECT_TRUE(form().windowHandle()->flags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(A::WindowedWidth(form()), 500);
  EXPECT_EQ(A::CaptionHeight(form()), screen_->captionHeight);

  QTest::keyClick(&form(), Qt::Key_Enter);  // the keypad's Enter
  EXPECT_EQ(form().WindowState(), TWindowState::wsNormal);
  EXPECT_EQ(form().BorderStyle(), TFormBorderStyle::Sizeable);
  // QWidget::setWindowFlags() hides a visible widget, so a plain call of it would show in the
  // count below. The native window and the widget hold their flags separately, and both must say
  // that the frame is back.
  EXPECT_FALSE(form().windowHandle()->flags().testFlag(Qt::FramelessWindowHint));
  EXPECT_FALSE(form().windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(hides.count, 0) << "the window was hidden";
  EXPECT_EQ(form().Width(), outerW);
  EXPECT_EQ(form().Height(), outerH);
  // Centred by halving what is left over, in whole pixels; the old place, 3 and 5, does not come
  // back.
  EXPECT_EQ(form().Left(), (screen_->size.width() - outerW) / 2);
  EXPECT_EQ(form().Top(), (screen_->size.height() - outerH) / 2);
  EXPECT_EQ(A::CaptionHeight(form()), 0);

  // A window manager that gets to the change of state late puts back a size of its own: the
  // window asks for its own again, for a while, and then leaves sizing to the person.
  const QSize windowed = form().size();
  const QPoint place = form().pos();
  form().resize(windowed.width(), 1080);
  form().move(0, 0);
  // Waiting runs the event loop, without which no timer of the form could put the size and place
  // back.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form().size() == windowed; }, 1000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return form().pos() == place; }, 1000));
  // The hold lasts 80 ticks of the frame watch; on a busy machine they come late.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form().SizeHeld(); }, 20000)) << "the hold never ends";
  form().resize(700, 400);
  QCoreApplication::processEvents();
  EXPECT_EQ(form().size(), QSize(700, 400));
}

// Maximised alone is not full screen: that takes the missing border too. So the first Enter goes
// back to normal, the second to maximised without a border, and the third to normal again.
TEST_F(LifecycleTest, EnterWhileMaximisedWithBorderRestoresThenGoesFullScreen) {
  form().showMaximized();  // as the window manager does
  ASSERT_EQ(form().WindowState(), TWindowState::wsMaximized);
  QTest::keyClick(&form(), Qt::Key_Return);
  EXPECT_EQ(form().WindowState(), TWindowState::wsNormal);
  EXPECT_EQ(form().size(), QSize(640, 480)) << "the client area it started with, frame or not";
  QTest::keyClick(&form(), Qt::Key_Return);
  EXPECT_EQ(form().WindowState(), TWindowState::wsMaximized);
  EXPECT_EQ(form().BorderStyle(), TFormBorderStyle::None);
  QTest::keyClick(&form(), Qt::Key_Return);
  EXPECT_EQ(form().WindowState(), TWindowState::wsNormal);
  EXPECT_FALSE(form().windowState() & Qt::WindowMaximized);
  EXPECT_EQ(form().size(), QSize(640, 480));
}

TEST_F(LifecycleTest, LeavingFullScreenCentresOnTheScreenTheWindowIsOn) {
  // A second screen right of the first, and one left of and above it.
  for (const QRect screen : {QRect(1920, 0, 1280, 1024), QRect(-1280, -1024, 1280, 1024)}) {
    SCOPED_TRACE(screen.left());
    screen_->origin = screen.topLeft();
    screen_->size = screen.size();
    QTest::keyClick(&form(), Qt::Key_Return);
    ASSERT_EQ(form().WindowState(), TWindowState::wsMaximized);
    QTest::keyClick(&form(), Qt::Key_Return);
    EXPECT_EQ(form().size(), QSize(640, 480));
    // The screen's origin counts, also when it is negative. With a Width() of 640 the screen at
    // 1920 gives 1920 + (1280 - 640) / 2 = 2240, and the one at -1280 gives -960.
    EXPECT_EQ(form().Left(), screen.left() + (screen.width() - form().Width()) / 2);
    EXPECT_EQ(form().Top(), screen.top() + (screen.height() - form().Height()) / 2);
  }
}

// With the camera on, Escape starts the delayed close, and the window stays full screen while the
// timer runs.
TEST_F(LifecycleTest, EscapeInFullScreenClosesWithoutLeavingIt) {
  camera_->SetActive(true);
  QTest::keyClick(&form(), Qt::Key_Return);
  QTest::keyClick(&form(), Qt::Key_Escape);
  EXPECT_EQ(form().WindowState(), TWindowState::wsMaximized);
  EXPECT_TRUE(A::ExitCameraTimer(form())->isActive());
}

// Three runs leave two entries: one for the std::exception, with its what(), one for the thrown
// int, which has no text to give, and none for the run that ends normally.
TEST(ProgramEntry, ShowsEscapingExceptionsAndReturnsZero) {
  QStringList shown;
  const auto show = [&](const QString& m) { shown << m; };
  EXPECT_EQ(RunGuarded([] { throw std::runtime_error("camera on fire"); }, show), 0);
  EXPECT_EQ(RunGuarded([] { throw 42; }, show), 0);
  EXPECT_EQ(RunGuarded([] {}, show), 0);
  EXPECT_EQ(shown, (QStringList{"camera on fire", ""}));
}

}  // namespace
