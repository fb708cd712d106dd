/*
 * Tests the icon row at three levels: IconRow alone on plain rectangles, the icons inside the main
 * form with their handlers called directly, and the same form with mouse events delivered by Qt.
 * Time for presses comes from a manual clock and the fade is driven by calling the timer's
 * handler, so nearly all tests run without waiting. A click goes through press, release and click
 * in that order, and its effect is read from the camera, the view or the row. Presses soon after
 * construction or after another press are ignored, so tests that need a fresh press let the
 * debounce time pass first.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <array>

#include "framework/imagebook.h"
#include "mainwindow/icon_layout.h"
#include "mainwindow/icon_row.h"
#include "support/main_form_fixture.h"
#include "support/wait.h"

namespace {

// ---- The row on its own, on plain rectangles ----

class IconRowTest : public ::testing::Test {
 protected:
  // Runs while the fixture's members are still being initialised, so it is static and touches just
  // what it is given. It fills rects as a side effect, in the order camera, switch, eye, settings,
  // about; the window, as their parent, deletes the rectangles.
  static IconRow::Widgets MakeIcons(QWidget& window, std::array<TRectangle*, 5>& rects) {
    for (TRectangle*& r : rects) r = new TRectangle(&window);
    return {rects[0], rects[1], rects[2], rects[3], rects[4]};
  }
  IconRowTest() { row_.SetUp(); }
  TRectangle* Camera() { return rects_[0]; }

  // The order of these members matters: row_ is built from the four above it, so it must be
  // declared last. It is then also destroyed first, while the window and its rectangles still
  // exist.
  QWidget window_;
  std::array<TRectangle*, 5> rects_{};  // camera, switch, eye, settings, about
  ImageBook images_;
  ManualClock clock_;
  IconRow row_{&window_, MakeIcons(window_, rects_), images_, clock_};
};

TEST_F(IconRowTest, EachIconSaysItsClickAndAnswersItsKey) {
  const struct {
    // Index into rects_.
    int rect;
    PressCode code;
    quint16 key;
  } icons[] = {{0, kCamera, TForm::vkSpace},
               {1, kSwitch, 'C'},
               {2, kEye, 'V'},
               {3, kSettings, 'R'},
               {4, kAbout, TForm::vkF1}};
  QSignalSpy clicked(&row_, &IconRow::Clicked);
  for (const auto& i : icons) {
    TRectangle* r = rects_[i.rect];
    r->OnClick(r);
    ASSERT_EQ(clicked.count(), 1);
    // Takes the signal out of the spy, so the count is 1 again for the next icon.
    const QList<QVariant> args = clicked.takeFirst();
    EXPECT_EQ(args.at(0).value<PressCode>(), i.code);
    EXPECT_EQ(args.at(1).value<QObject*>(), r);
    EXPECT_EQ(row_.IconForKey(i.key), i.code);
  }
  // A key without an icon gives kNoIcon instead of some default icon.
  EXPECT_EQ(row_.IconForKey('X'), kNoIcon);
  EXPECT_EQ(row_.IconForKey(TForm::vkReturn), kNoIcon);
}

TEST_F(IconRowTest, TheCalloutsRestingTopIsWhereTheLayoutPutsTheCameraIcon) {
  // One wide and one tall view, since the icon size follows the longer side, which is the width in
  // one and the height in the other.
  for (const QSize view : {QSize(640, 480), QSize(480, 900)}) {
    const double w = view.width(), h = view.height();
    row_.LayoutIcons(w, h, std::max(w, h));
    EXPECT_NEAR(row_.RestingTop(kCamera, w, h), Camera()->Y(), 1e-3) << view.width();
  }
}

class IconButtonsTest : public MainFormTest {
 protected:
  void SetUp() override {
    MakeForm();
    form().resize(640, 480);
    // The form ignores presses right after its construction; without this the first press of each
    // test would be lost.
    PassDebounce();
  }
  // A press, a hold of `ms` and a release with a click, through the icon's handlers.
  void Click(TRectangle* icon, int holdMs = 50) {
    // Calls the handlers in the order a real click brings them. The clock moves between press and
    // release, so holdMs is what the click is judged by.
    icon->OnMouseDown(icon, Qt::LeftButton, {}, 1, 1);
    clock_.AdvanceMs(holdMs);
    icon->OnMouseUp(icon, Qt::LeftButton, {}, 1, 1);
    icon->OnClick(icon);
  }
  void Tick(int n = 1) {
    // Calls the timer's handler directly, so 200 ticks take no real time and the count is exact.
    for (int i = 0; i < n; ++i) form().ButtonsVisibleTimerTimer();
  }
};

TEST_F(IconButtonsTest, HoldOfExactly500MsClicksAnd501DoesNot) {
  Click(ui().EyeIconRectangle, 500);
  EXPECT_FALSE(A::View(form()).SnakeVision());
  PassDebounce();
  Click(ui().EyeIconRectangle, 501);
  // Snake vision is on at first and the 500 ms click turned it off. A second accepted click would
  // have turned it on again, so still off means 501 ms was refused.
  EXPECT_FALSE(A::View(form()).SnakeVision());
}

TEST_F(IconButtonsTest, PressSoonAfterAnotherIsIgnoredAndJudgedByTheEarlierOne) {
  TRectangle* eye = ui().EyeIconRectangle;
  Click(eye, 100);
  EXPECT_FALSE(A::View(form()).SnakeVision());
  clock_.AdvanceMs(200);
  // This press comes 300 ms after the first one (100 ms held, then 200 ms), which is too soon to
  // be taken.
  const QRectF before = eye->DrawnRect();
  eye->OnMouseDown(eye, Qt::LeftButton, {}, 1, 1);
  EXPECT_EQ(eye->ScaleX(), 1.0f);  // no grow animation
  EXPECT_EQ(eye->DrawnRect(), before);
  clock_.AdvanceMs(900);  // held long, but the press was ignored: the earlier 100 ms counts
  eye->OnMouseUp(eye, Qt::LeftButton, {}, 1, 1);
  eye->OnClick(eye);
  // The click still counts, although the finger was down for 900 ms, and toggles the view back on.
  EXPECT_TRUE(A::View(form()).SnakeVision());
  EXPECT_EQ(A::Icons(form()).PressedIcon(), kEye);
}

TEST_F(IconButtonsTest, PressRightAfterConstructionIsIgnored) {
  // SetUp has already let the debounce time pass, so a new form is made here to get back to the
  // moment after construction.
  MakeForm();
  TRectangle* camera = ui().CameraIconRectangle;
  camera->OnMouseDown(camera, Qt::LeftButton, {}, 1, 1);
  EXPECT_EQ(A::Icons(form()).PressedIcon(), kNoIcon);
  EXPECT_EQ(camera->ScaleX(), 1.0f);
}

TEST_F(IconButtonsTest, EachIconLeavesItsOwnPressCode) {
  const struct {
    TRectangle* icon;
    PressCode code;
  } icons[] = {{ui().AboutIconRectangle, kAbout},
               {ui().CameraIconRectangle, kCamera},
               {ui().EyeIconRectangle, kEye},
               {ui().SwitchFrontAndBackCameraIconRectangle, kSwitch},
               {ui().SettingsIconRectangle, kSettings}};
  for (const auto& i : icons) {
    PassDebounce();
    i.icon->OnMouseDown(i.icon, Qt::LeftButton, {}, 1, 1);
    EXPECT_EQ(A::Icons(form()).PressedIcon(), i.code) << i.icon->objectName().toStdString();
    // Only the pressed icon's own release lets it go.
    for (const auto& other : icons)
      if (other.icon != i.icon) other.icon->OnMouseLeave(other.icon);
    EXPECT_FLOAT_EQ(i.icon->ScaleX(), 1.3f);
    // Leaving the icon releases it just as letting go of the button does, so the scale must return
    // to 1.
    i.icon->OnMouseLeave(i.icon);
    EXPECT_EQ(i.icon->ScaleX(), 1.0f);
  }
}

TEST_F(IconButtonsTest, CameraToggleWindow) {
  TRectangle* icon = ui().CameraIconRectangle;
  Click(icon);
  EXPECT_TRUE(camera_->Active());
  EXPECT_TRUE(A::ButtonsVisibleTimer(form())->isActive());
  // Refused attempts within 500 ms of the last attempt keep the state and restart the window.
  for (int i = 0; i < 3; ++i) {
    // The attempts come 300, 600 and 900 ms after the click that started the camera. Measured from
    // that click the last two would be allowed; they are refused because each attempt, even a
    // refused one, starts the 500 ms again.
    clock_.AdvanceMs(300);
    Click(icon, 0);
    EXPECT_TRUE(camera_->Active()) << "attempt " << i;
  }
  clock_.AdvanceMs(501);
  Click(icon, 0);
  EXPECT_FALSE(camera_->Active());
}

TEST_F(IconButtonsTest, CameraIconFollowsTheCameraState) {
  TBitmap on, off;
  form().ImageBook->FindImage("camera_on", on);
  form().ImageBook->FindImage("camera_off", off);
  Click(ui().CameraIconRectangle);
  EXPECT_EQ(ui().CameraIconRectangle->FillBitmap().ToImage(), on.ToImage());
  // The camera's 640 x 480 picture is the source at once, without a frame having been delivered by
  // the test.
  EXPECT_EQ(A::View(form()).Viewport().SourceRect,
            (TRectF{0, 0, 640, 480}));  // viewport follows the start
  // Past the 500 ms during which a second toggle is refused.
  clock_.AdvanceMs(600);
  Click(ui().CameraIconRectangle);
  EXPECT_EQ(ui().CameraIconRectangle->FillBitmap().ToImage(), off.ToImage());
}

TEST_F(IconButtonsTest, CameraClickWithoutSettingsDoesNothingButRestartTheHold) {
  // Replaces the form from SetUp by one whose camera offers no settings. It is new, so the
  // debounce has to be passed again.
  MakeForm(SyntheticCamera::Options{});
  PassDebounce();
  const QImage before = ui().CameraIconRectangle->FillBitmap().ToImage();
  // Brings the tick count away from 0, so that the 0 below shows a reset.
  Tick(50);
  Click(ui().CameraIconRectangle);
  EXPECT_FALSE(camera_->Active());
  EXPECT_EQ(A::Icons(form()).IconTicks(), 0);
  EXPECT_TRUE(A::ButtonsVisibleTimer(form())->isActive());
  EXPECT_EQ(ui().CameraIconRectangle->FillBitmap().ToImage(), before);
}

TEST_F(IconButtonsTest, FrontBackIconSwitchesCameraAndReturnsToDefaultMode) {
  // Turned off first, so the test can see the switch turn it on again.
  A::UseDefaultSetting(form()) = false;
  camera_->SetActive(true);
  Click(ui().SwitchFrontAndBackCameraIconRectangle);
  EXPECT_FALSE(A::View(form()).FrontCamera());
  EXPECT_TRUE(A::UseDefaultSetting(form()));
  EXPECT_TRUE(A::ClearOutputPending(form()));
  EXPECT_EQ(camera_->Kind(), TCameraKind::BackCamera);
  // The camera was running before the switch and must be running after it.
  EXPECT_TRUE(camera_->Active());
  PassDebounce();
  Click(ui().SwitchFrontAndBackCameraIconRectangle);
  EXPECT_TRUE(A::View(form()).FrontCamera());
  EXPECT_EQ(camera_->Kind(), TCameraKind::FrontCamera);
}

TEST_F(IconButtonsTest, TapShowsTheRowWhichFadesFromTick201AndHidesOnTick209) {
  form().OutputRectangleClick(nullptr);
  EXPECT_TRUE(A::Icons(form()).IconsShown());
  EXPECT_TRUE(ui().EyeIconRectangle->isVisible());
  // The first 200 ticks are the hold and leave the opacity alone. Each later tick takes 0.1 away.
  Tick(200);
  EXPECT_EQ(ui().SettingsIconRectangle->Opacity(), 1.0f);
  Tick();
  EXPECT_FLOAT_EQ(ui().SettingsIconRectangle->Opacity(), 0.9f);
  // Ticks 202 to 208 bring the opacity from 0.9 to about 0.2, and the row still shows. The next
  // step, to about 0.1, hides it and stops the timer.
  Tick(7);
  EXPECT_TRUE(ui().SettingsIconRectangle->isVisible());
  Tick();  // 209
  EXPECT_FALSE(ui().SettingsIconRectangle->isVisible());
  EXPECT_FALSE(ui().CameraIconRectangle->isVisible());
  EXPECT_FALSE(A::ButtonsVisibleTimer(form())->isActive());
  EXPECT_FALSE(A::Icons(form()).IconsShown());
  // A tap brings the row back at full opacity.
  form().OutputRectangleClick(nullptr);
  EXPECT_TRUE(ui().CameraIconRectangle->isVisible());
  EXPECT_EQ(ui().CameraIconRectangle->Opacity(), 1.0f);
}

TEST_F(IconButtonsTest, TheRowsOwnTimerRunsTheTick) {
  form().OutputRectangleClick(nullptr);
  // The one test here that waits for the real timer, to show that it is connected to the handler
  // the others call by hand.
  EXPECT_TRUE(WaitFor([this] { return A::Icons(form()).IconTicks() > 0; }, 2000));
}

TEST_F(IconButtonsTest, ClickDuringTheFadeHoldsTheRowAtItsOpacity) {
  form().OutputRectangleClick(nullptr);
  // Five ticks into the fade: 1 - 5 * 0.1 = 0.5.
  Tick(205);
  const float faded = ui().SettingsIconRectangle->Opacity();
  EXPECT_NEAR(faded, 0.5f, 1e-5);
  Click(ui().EyeIconRectangle);
  // The click set the count back to 0, so these 200 ticks are a new hold. It keeps the faded value
  // and does not bring back full opacity.
  Tick(200);
  EXPECT_EQ(ui().SettingsIconRectangle->Opacity(), faded);
  // From 0.5 fewer fade steps are left than from full opacity.
  Tick(3);
  // Three steps from 0.5 leave about 0.2, still visible; the row is gone within the next two.
  EXPECT_TRUE(ui().SettingsIconRectangle->isVisible());
  Tick(2);
  EXPECT_FALSE(ui().SettingsIconRectangle->isVisible());
}

TEST_F(IconButtonsTest, LayoutAtTwoSizes) {
  for (QSize size : {QSize(640, 480), QSize(1000, 1200)}) {
    form().resize(size);
    // Icon size follows the longer side and position follows each side: at 640 x 480 an icon is
    // 640 * 0.08 = 51.2 high and the switch icon's centre is at (192, 192).
    const double longSide = std::max(size.width(), size.height());
    const struct {
      TRectangle* icon;
      double cx, cy;
    } expected[] = {{ui().SwitchFrontAndBackCameraIconRectangle, 0.3, 0.4},
                    {ui().CameraIconRectangle, 0.5, 0.4},
                    {ui().SettingsIconRectangle, 0.7, 0.4},
                    {ui().EyeIconRectangle, 0.4, 0.6},
                    {ui().AboutIconRectangle, 0.6, 0.6}};
    for (const auto& e : expected) {
      EXPECT_NEAR(e.icon->Height(), longSide * 0.08, 1e-3);
      EXPECT_NEAR(e.icon->Width(), e.icon->Height(), 1e-3);
      EXPECT_NEAR(e.icon->DrawnRect().center().x(), size.width() * e.cx, 1e-3);
      EXPECT_NEAR(e.icon->DrawnRect().center().y(), size.height() * e.cy, 1e-3);
    }
  }
}

TEST_F(IconButtonsTest, HeldIconGrowsAboutItsCentreAndReturnsToWholePixels) {
  form().resize(643, 479);  // fractional layout positions
  TRectangle* icon = ui().SettingsIconRectangle;
  const QRectF rest = icon->DrawnRect();
  // The test needs a fractional start, or it could not tell rounding from none: the centre is 643
  // * 0.7 = 450.1 and the left side 450.1 - 51.44 / 2 = 424.38.
  ASSERT_NE(rest.x(), std::trunc(rest.x()));
  icon->OnMouseDown(icon, Qt::LeftButton, {}, 1, 1);
  EXPECT_FLOAT_EQ(icon->ScaleX(), 1.3f);
  // While held the centre sits on a whole pixel, 450 instead of 450.1, with the fraction cut off
  // rather than rounded.
  EXPECT_NEAR(icon->DrawnRect().center().x(), int(rest.center().x()), 0.01);
  EXPECT_NEAR(icon->DrawnRect().width(), rest.width() * 1.3, 0.01);
  // Resized while held: new unscaled size, scale kept; the release uses the new place.
  form().resize(800, 600);
  EXPECT_FLOAT_EQ(icon->ScaleX(), 1.3f);
  icon->OnMouseLeave(icon);
  EXPECT_EQ(icon->ScaleX(), 1.0f);
  EXPECT_EQ(icon->X(), 528.0f);  // 800 * 0.7 - 64 / 2
}

// ---- Through Qt's own event delivery ----

class IconInputTest : public IconButtonsTest {
 protected:
  // Events are sent to the native window, not to a widget, so Qt itself has to find the rectangle
  // under the pointer. That also tests the HitTest flags.
  QWindow* window() { return form().windowHandle(); }
  QPoint CentreOf(TRectangle* r) { return r->DrawnRect().center().toPoint(); }
};

TEST_F(IconInputTest, PointerPressGrowsTheIconAndBlocksOtherTaps) {
  // Waits until the window is on screen, so that the mouse events find it shown and laid out.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  TRectangle* camera = ui().CameraIconRectangle;
  const QPoint centre = CentreOf(camera);
  QTest::mousePress(window(), Qt::LeftButton, {}, centre);
  EXPECT_FLOAT_EQ(camera->ScaleX(), 1.3f);
  // While one icon is held, the picture and the other icons take no presses; the held icon must
  // keep its own flag to receive the release.
  EXPECT_FALSE(ui().OutputRectangle->HitTest());
  EXPECT_FALSE(ui().EyeIconRectangle->HitTest());
  EXPECT_TRUE(camera->HitTest());
  clock_.AdvanceMs(100);
  QTest::mouseRelease(window(), Qt::LeftButton, {}, centre);
  EXPECT_EQ(camera->ScaleX(), 1.0f);
  EXPECT_TRUE(camera_->Active());  // the click went through
  EXPECT_TRUE(ui().OutputRectangle->HitTest());
}

TEST_F(IconInputTest, TapOnThePictureShowsTheRowAndIconsTakeTheirClicks) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  // The point is well outside the icons: the leftmost has its centre at (192, 192) and is 51.2
  // wide.
  QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_TRUE(ui().EyeIconRectangle->isVisible());
  clock_.AdvanceMs(100);
  QTest::mouseClick(window(), Qt::LeftButton, {}, CentreOf(ui().EyeIconRectangle));
  EXPECT_FALSE(A::View(form()).SnakeVision());
  // A click on the eye icon is not a tap on the picture: the hold time was reset by the click.
  EXPECT_EQ(A::Icons(form()).IconTicks(), 0);
}

TEST_F(IconInputTest, ReleaseOutsideTheIconIsNoClick) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  form().OutputRectangleClick(nullptr);
  const QPoint centre = CentreOf(ui().EyeIconRectangle);
  QTest::mousePress(window(), Qt::LeftButton, {}, centre);
  // The press was on the icon but the release is on the picture, so snake vision must stay on as
  // it was at the start.
  QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(A::View(form()).SnakeVision());
}

}  // namespace
