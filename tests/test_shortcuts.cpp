/*
 * Sends keys, clicks and accessibility actions to the main window and reads back the view, the
 * camera, the panels and the callout. Two routes are used: the first tests hand key events to the
 * form itself, the later ones hand them to the native window, from where Qt passes them to the
 * control with the focus. The camera toggle is limited by time on the test clock, so the clock has
 * to be moved between steps that should each count. The table-driven tests share one pattern: a
 * case brings the window into some state, then a common body checks what the keys or clicks do.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include <functional>
#include <ostream>

#include "support/main_form_fixture.h"

namespace {

// Every test starts from a 640 x 480 form with no panel open, the camera off, the snake view on
// and the front camera chosen. The expectations count toggles from that state, so a change to
// these defaults turns many of them round.
class ShortcutsTest : public MainFormTest {
 protected:
  void SetUp() override {
    MakeForm();
    form().resize(640, 480);
    PassDebounce();
  }
  // Goes to the form whatever has the focus, and does not move the clock: two calls in a row fall
  // within the same guard time.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&form(), key, modifiers);
  }
  // isHidden() reads the widget's own flag, not whether its window is on the screen, so one
  // control of each panel is enough to tell whether that panel is open.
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

  // V, and C below, act twice in a row with no clock step between them: the 500 ms guard seen
  // above for the camera toggle does not hold them back.
  Key(Qt::Key_V);
  EXPECT_FALSE(A::View(form()).SnakeVision());
  Key(Qt::Key_V);
  EXPECT_TRUE(A::View(form()).SnakeVision());

  Key(Qt::Key_C);
  EXPECT_FALSE(A::View(form()).FrontCamera());
  EXPECT_EQ(camera_->Kind(), TCameraKind::BackCamera);
  Key(Qt::Key_C);
  EXPECT_EQ(camera_->Kind(), TCameraKind::FrontCamera);
}

TEST_F(ShortcutsTest, AHeldKeyActsOnce) {
  // Builds the event by hand because QTest::keyClick has no way to mark a press as an auto-repeat,
  // which is the last argument here. sendEvent delivers it before returning, so the state can be
  // read straight away.
  const auto press = [this](Qt::Key key, bool repeat) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(&form(), &event);
  };
  press(Qt::Key_V, false);
  press(Qt::Key_V, true);
  press(Qt::Key_V, true);
  EXPECT_FALSE(A::View(form()).SnakeVision());
  // The thumb, though, follows a held arrow.
  Key(Qt::Key_R);
  const float start = ui().CameraResolutionsTrackBar->Value();
  press(Qt::Key_Right, false);
  press(Qt::Key_Right, true);
  EXPECT_EQ(ui().CameraResolutionsTrackBar->Value(), start + 2);  // 640 x 480 to 1920 x 1080
}

TEST_F(ShortcutsTest, ModifiedLettersAreNotShortcuts) {
  // Ctrl and Alt must be turned away before the letter is looked at, since a combination can have
  // a meaning of its own, as Ctrl+R has in the callout cases further down.
  Key(Qt::Key_V, Qt::ControlModifier);
  Key(Qt::Key_Space, Qt::AltModifier);
  EXPECT_TRUE(A::View(form()).SnakeVision());
  EXPECT_FALSE(camera_->Active());
  Key(Qt::Key_V, Qt::ShiftModifier);
  EXPECT_FALSE(A::View(form()).SnakeVision()) << "Shift+V is still V";
}

TEST_F(ShortcutsTest, AnEarlierLongPressDoesNotRefuseAKey) {
  // A press held for 800 ms on the eye icon: its click is refused.
  A::Icons(form()).IconMouseDown(kEye);
  clock_.AdvanceMs(800);
  A::Icons(form()).IconMouseUp(kEye);
  // The two calls above only report the press and release, so the click handler is called by hand.
  // It refuses, the view stays as it was, and the single V below therefore has to show as one
  // flip.
  form().EyeIconRectangleClick(nullptr);
  EXPECT_TRUE(A::View(form()).SnakeVision());
  Key(Qt::Key_V);
  EXPECT_FALSE(A::View(form()).SnakeVision());
}

TEST_F(ShortcutsTest, KeysOfTheIconsWaitWhileAnIconIsHeld) {
  // No release follows, so the icon still counts as held when the key arrives.
  A::Icons(form()).IconMouseDown(kEye);
  Key(Qt::Key_V);
  EXPECT_TRUE(A::View(form()).SnakeVision());
}

TEST_F(ShortcutsTest, RAndF1OpenThePanelsAndArrowsMoveTheThumb) {
  Key(Qt::Key_R);
  ASSERT_TRUE(SettingsOpen());
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 640, height = 480");
  const float start = ui().CameraResolutionsTrackBar->Value();
  Key(Qt::Key_Right);
  EXPECT_EQ(ui().CameraResolutionsTrackBar->Value(), start + 1);
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 1280, height = 720");
  EXPECT_TRUE(A::ResolutionPanel(form()).UserMoved()) << "a key move is the user's change";
  // Down and Left both step back one entry, from 1280 x 720 over 640 x 480 to 320 x 240.
  Key(Qt::Key_Down);
  Key(Qt::Key_Left);
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 320, height = 240");
  // The track bar itself, when it has the focus, moves with the arrows too.
  QTest::keyClick(ui().CameraResolutionsTrackBar, Qt::Key_Up);
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 640, height = 480");
  // Letters reach the window through the focused track bar; icon keys wait for the panel.
  QTest::keyClick(ui().CameraResolutionsTrackBar, Qt::Key_V);
  Key(Qt::Key_F1);
  EXPECT_TRUE(A::View(form()).SnakeVision());
  EXPECT_FALSE(AboutOpen()) << "never two panels at once";
  EXPECT_FALSE(camera_->Active());

  // OK hands the entry under the thumb to the camera and closes the panel; only then is F1
  // accepted again.
  ui().OKButton->click();
  EXPECT_EQ(camera_->CaptureSetting(), TVideoCaptureSetting::Make(640, 480, 30));
  Key(Qt::Key_F1);
  EXPECT_TRUE(AboutOpen());
  Key(Qt::Key_R);
  EXPECT_FALSE(SettingsOpen());
  Key(Qt::Key_Right);  // no settings panel: the arrows do nothing
  // The label keeps its last text while the panel is closed, so an arrow that still moved the
  // thumb would show up here.
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 640, height = 480");
}

TEST_F(ShortcutsTest, EscapeAndEnterKeepTheirMeaning) {
  // With no panel open, Enter switches between maximised and normal. With the settings panel open
  // it applies the panel instead, which the tests on routed keys cover.
  Key(Qt::Key_Return);
  EXPECT_EQ(form().WindowState(), TWindowState::wsMaximized);
  Key(Qt::Key_Return);
  EXPECT_EQ(form().WindowState(), TWindowState::wsNormal);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(form().isVisible());
}

TEST_F(ShortcutsTest, EveryIconHasANameADescriptionAndATooltipWithItsKey) {
  // Pairs each icon with the key its tooltip must end with; a new icon or a changed key has to be
  // entered here as well.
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
  // Two icons with the same name would shrink the list to fewer than five, and a screen reader's
  // user could not tell them apart.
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
  // Presses the icon through the accessibility interface, without a mouse event, as a screen
  // reader would. The view starts as snake vision, so one press that works leaves it false.
  eye->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(A::View(form()).SnakeVision());

  QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(ui().OutputRectangle);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->role(), QAccessible::Graphic);
  EXPECT_EQ(picture->text(QAccessible::Description), ui().OutputRectangle->accessibleDescription());
}

// ---- Keys as the keyboard delivers them: to the control with the focus ----

class RoutedKeysTest : public ShortcutsTest {
 protected:
  // Qt passes a window's keys to the focused control only once the window is active, hence the
  // wait. A fatal failure here makes GoogleTest skip the test body, so no test runs with its keys
  // going astray.
  void SetUp() override {
    ShortcutsTest::SetUp();
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  }

 public:
  // What a user does, for the tables' steps.
  using MainFormTest::form;
  using MainFormTest::ui;
  // Events sent to the QWindow take Qt's normal route to a control, while those sent to a widget
  // go to that widget regardless of the focus. The handle exists only once the native window has
  // been created, which SetUp sees to.
  QWindow* window() { return form().windowHandle(); }
  // Each step comes after the icons' press guard has run out.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // 600 ms is more than the 500 ms within which a second camera toggle is refused.
    clock_.AdvanceMs(600);
    QTest::keyClick(window(), key, modifiers);
  }
  // The point is given in the widget's own coordinates and mapped to the form's, because the click
  // is sent to the window and must find its target by position.
  void ClickAt(QWidget* w, QPoint p) {
    clock_.AdvanceMs(600);
    QTest::mouseClick(window(), Qt::LeftButton, {}, w->mapTo(&form(), p));
  }
  void ClickOn(QWidget* w) { ClickAt(w, w->rect().center()); }
  // In the 640 x 480 form this is the point (20, 460). The tests use it to close whichever panel
  // is open.
  void TapPicture() { ClickAt(&form(), QPoint(20, form().height() - 20)); }
  // A point along the track, as a fraction of its width.
  QPoint OnTrack(double fraction) {
    // The result is in the bar's coordinates, for ClickAt to map. The fraction is cut to a whole
    // pixel: on a bar 300 pixels wide, 0.25 gives 75.
    TTrackBar* bar = ui().CameraResolutionsTrackBar;
    return QPoint(int(bar->width() * fraction), bar->height() / 2);
  }
};

// One way of moving the focus about before the keys are tried. The steps must end with both panels
// closed, the camera off and the view, camera kind and window state unchanged, because the test
// counts its toggles from there.
struct FocusHistory {
  const char* name;
  std::function<void(RoutedKeysTest&)> steps;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const FocusHistory& h, std::ostream* os) {
  *os << h.name;
}

class KeysAfterFocusMoves : public RoutedKeysTest,
                            public ::testing::WithParamInterface<FocusHistory> {};

TEST_P(KeysAfterFocusMoves, EveryWindowKeyStillActs) {
  GetParam().steps(*this);
  ASSERT_FALSE(SettingsOpen());
  ASSERT_FALSE(AboutOpen());
  // The first Space below must be the one that starts the camera, so a history that had already
  // started it would turn both Space checks round.
  ASSERT_FALSE(camera_->Active());

  Press(Qt::Key_Space);
  EXPECT_TRUE(camera_->Active()) << "Space";
  Press(Qt::Key_V);
  EXPECT_FALSE(A::View(form()).SnakeVision()) << "V";
  Press(Qt::Key_C);
  EXPECT_EQ(camera_->Kind(), TCameraKind::BackCamera) << "C";
  Press(Qt::Key_S);
  EXPECT_TRUE(A::Callout(form()).IsShowing()) << "S answers, here that no picture came";
  Press(Qt::Key_Return);
  EXPECT_EQ(form().WindowState(), TWindowState::wsMaximized) << "Enter";
  Press(Qt::Key_Return);
  EXPECT_EQ(form().WindowState(), TWindowState::wsNormal) << "Enter again";
  Press(Qt::Key_F1);
  EXPECT_TRUE(AboutOpen()) << "F1";
  // About has to be closed first, as R is refused while another panel is open.
  TapPicture();
  Press(Qt::Key_R);
  EXPECT_TRUE(SettingsOpen()) << "R";
  // With the settings panel still open, the next Space would apply the panel and leave the camera
  // running.
  TapPicture();
  Press(Qt::Key_Space);
  EXPECT_FALSE(camera_->Active()) << "Space, a second time";
  // Esc comes last because it hides the form, which ends the keys' route.
  Press(Qt::Key_Escape);
  EXPECT_FALSE(form().isVisible()) << "Esc";
}

INSTANTIATE_TEST_SUITE_P(Shortcuts, KeysAfterFocusMoves,
                         ::testing::Values(FocusHistory{"PanelByKeyClosedByOk",
                                                        [](RoutedKeysTest& t) {
                                                          t.Press(Qt::Key_R);
                                                          t.ClickOn(t.ui().OKButton);
                                                        }},
                                           FocusHistory{"PanelByIconClosedByATap",
                                                        [](RoutedKeysTest& t) {
                                                          t.TapPicture();
                                                          t.ClickOn(t.ui().SettingsIconRectangle);
                                                          t.TapPicture();
                                                        }},
                                           FocusHistory{"AboutOpenedAndClosed",
                                                        [](RoutedKeysTest& t) {
                                                          t.Press(Qt::Key_F1);
                                                          t.ClickOn(t.ui().AboutMemo);
                                                          t.TapPicture();
                                                        }},
                                           FocusHistory{"TrackClickedThenOk",
                                                        [](RoutedKeysTest& t) {
                                                          t.Press(Qt::Key_R);
                                                          // At 0.9 the click falls on the last entry, so this
                                                          // history also changes the chosen size before OK.
                                                          t.ClickAt(
                                                              t.ui().CameraResolutionsTrackBar,
                                                              t.OnTrack(0.9));
                                                          t.ClickOn(t.ui().OKButton);
                                                        }},
                                           FocusHistory{"PanelAppliedByEnter",
                                                        [](RoutedKeysTest& t) {
                                                          t.Press(Qt::Key_R);
                                                          t.Press(Qt::Key_Tab);
                                                          // This Enter must be used up by the panel. If it
                                                          // maximised the window too, the first Enter in the
                                                          // test would bring it back to normal and fail the
                                                          // check.
                                                          t.Press(Qt::Key_Return);
                                                        }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutedKeysTest, ThePanelKeepsItsOwnKeys) {
  Press(Qt::Key_R);
  ASSERT_TRUE(SettingsOpen());
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 640, height = 480");
  ClickOn(ui().OKButton);  // the focus on OK, where Space would press it
  ASSERT_FALSE(SettingsOpen());
  Press(Qt::Key_R);
  // The rows form a chain, each starting where the one before left the thumb, so they cannot be
  // reordered on their own. From 640 x 480 every key moves by one entry, Page Up and Page Down
  // included. The last row ends on 1280 x 720, so that applying the panel makes a change that can
  // be told from the start.
  const std::pair<Qt::Key, const char*> moves[] = {
      {Qt::Key_Right, "Camera width = 1280, height = 720"},
      {Qt::Key_PageUp, "Camera width = 1920, height = 1080"},
      {Qt::Key_PageDown, "Camera width = 1280, height = 720"},
      {Qt::Key_Left, "Camera width = 640, height = 480"},
      {Qt::Key_Down, "Camera width = 320, height = 240"},
      {Qt::Key_Up, "Camera width = 640, height = 480"},
      {Qt::Key_Right, "Camera width = 1280, height = 720"},
  };
  for (const auto& [key, label] : moves) {
    Press(key);
    EXPECT_EQ(ui().CameraResolutionsLabel->text().toStdString(), label) << QTest::toString(key);
  }
  // The icons' keys wait for the panel; Space applies it, as Enter does.
  Press(Qt::Key_V);
  EXPECT_TRUE(A::View(form()).SnakeVision());
  Press(Qt::Key_Space);
  EXPECT_FALSE(SettingsOpen());
  EXPECT_FALSE(camera_->Active()) << "Space applied the panel, it did not start the camera";
  EXPECT_EQ(camera_->CaptureSetting(), TVideoCaptureSetting::Make(1280, 720, 30));
  EXPECT_EQ(form().WindowState(), TWindowState::wsNormal);
}

// ---- A click on the track picks the entry under it ----

struct TrackClick {
  const char* name;
  QVector<TVideoCaptureSetting> settings;
  double fraction;  // of the track's width, from its left end
  QSize picked;
};

void PrintTo(const TrackClick& c, std::ostream* os) {
  *os << c.name;
}

class TrackClicks : public RoutedKeysTest, public ::testing::WithParamInterface<TrackClick> {
 protected:
  // Does not call the base SetUp, which would build the form without the case's settings; the
  // sizing, debounce and activation steps are therefore repeated here.
  void SetUp() override {
    MakeForm(SyntheticCamera::Options{GetParam().settings, {}, false, {}});
    form().resize(640, 480);
    PassDebounce();
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  }
};

TEST_P(TrackClicks, PickTheEntryUnderTheClick) {
  const QSize picked = GetParam().picked;
  const QString label =
      QStringLiteral("Camera width = %1, height = %2").arg(picked.width()).arg(picked.height());
  Press(Qt::Key_R);
  // From the far end, so that every click is a change.
  ClickAt(ui().CameraResolutionsTrackBar, OnTrack(GetParam().fraction < 0.5 ? 0.99 : 0.01));
  // With two sizes and a fraction of 0.4, the click before went to 0.99 and picked 1280 x 720, so
  // this one has to bring the thumb back to 640 x 480 to pass.
  ClickAt(ui().CameraResolutionsTrackBar, OnTrack(GetParam().fraction));
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), label);
  // The label has already followed the click; the camera's setting is compared after OK, which
  // applies it.
  ClickOn(ui().OKButton);
  EXPECT_EQ(camera_->CaptureSetting().Width, picked.width());
  EXPECT_EQ(camera_->CaptureSetting().Height, picked.height());
}

// The cases below count on four entries in this order: 320 x 240, 640 x 480, 1280 x 720 and 1920 x
// 1080.
QVector<TVideoCaptureSetting> FourSizes() {
  return TypicalWebcamSettings();
}
QVector<TVideoCaptureSetting> TwoSizes() {
  return {TVideoCaptureSetting::Make(640, 480, 30), TVideoCaptureSetting::Make(1280, 720, 30)};
}

// The expected picks fit evenly spaced stops with the nearest one taken. Four stops lie at 0, 1/3,
// 2/3 and 1 and change over at 1/6, 1/2 and 5/6: 0.12 is still the first entry, 0.25 and 0.42 the
// second, 0.58 and 0.75 the third, 0.88 the last. Two stops change over at 1/2, between 0.4 and
// 0.6.
INSTANTIATE_TEST_SUITE_P(
    Panel, TrackClicks,
    ::testing::Values(TrackClick{"FourSizesLeftEnd", FourSizes(), 0.01, {320, 240}},
                      TrackClick{"FourSizesNearTheLeft", FourSizes(), 0.12, {320, 240}},
                      TrackClick{"FourSizesSecondAtItsLeft", FourSizes(), 0.25, {640, 480}},
                      TrackClick{"FourSizesSecondAtItsRight", FourSizes(), 0.42, {640, 480}},
                      TrackClick{"FourSizesThirdAtItsLeft", FourSizes(), 0.58, {1280, 720}},
                      TrackClick{"FourSizesThirdAtItsRight", FourSizes(), 0.75, {1280, 720}},
                      TrackClick{"FourSizesNearTheRight", FourSizes(), 0.88, {1920, 1080}},
                      TrackClick{"FourSizesRightEnd", FourSizes(), 0.99, {1920, 1080}},
                      TrackClick{"TwoSizesLeftEnd", TwoSizes(), 0.1, {640, 480}},
                      TrackClick{"TwoSizesLeftOfTheMiddle", TwoSizes(), 0.4, {640, 480}},
                      TrackClick{"TwoSizesRightOfTheMiddle", TwoSizes(), 0.6, {1280, 720}},
                      TrackClick{"TwoSizesRightEnd", TwoSizes(), 0.9, {1280, 720}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutedKeysTest, TheThumbFollowsADragThatStartsOnTheTrack) {
  Press(Qt::Key_R);
  TTrackBar* bar = ui().CameraResolutionsTrackBar;
  const auto at = [&](double f) { return bar->mapTo(&form(), OnTrack(f)); };
  // A press alone, without its release, must already bring the thumb to the first entry; the move
  // then carries it on to 0.6, which lies between 1/2 and 5/6 and so picks the third.
  QTest::mousePress(window(), Qt::LeftButton, {}, at(0.05));
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 320, height = 240");
  QTest::mouseMove(window(), at(0.6));
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 1280, height = 720");
  QTest::mouseRelease(window(), Qt::LeftButton, {}, at(0.6));
  ClickOn(ui().OKButton);
  EXPECT_EQ(camera_->CaptureSetting(), TVideoCaptureSetting::Make(1280, 720, 30));
}

// ---- A message about a condition goes with the condition ----

struct CalloutCase {
  const char* name;
  // Must leave the callout showing and the camera off, since the test's Space is meant to start
  // it.
  std::function<void(RoutedKeysTest&)> show;
  // True for a message that only holds while the camera is off; false for one that stays valid and
  // must outlive the start.
  bool goesWhenTheCameraStarts;
};

void PrintTo(const CalloutCase& c, std::ostream* os) {
  *os << c.name;
}

class CalloutsWhenTheCameraStarts : public RoutedKeysTest,
                                    public ::testing::WithParamInterface<CalloutCase> {};

TEST_P(CalloutsWhenTheCameraStarts, GoOnlyIfTheyToldOfTheCameraBeingOff) {
  GetParam().show(*this);
  ASSERT_TRUE(A::Callout(form()).IsShowing());
  Press(Qt::Key_Space);
  ASSERT_TRUE(camera_->Active());
  // Gone before the first frame is drawn, not faded out seconds later.
  EXPECT_EQ(A::Callout(form()).IsShowing(), !GetParam().goesWhenTheCameraStarts);
}

// The first two messages are raised by the real shortcuts with the camera off. The third is put
// straight into the callout, standing for a message that has nothing to do with the camera's
// state.
INSTANTIATE_TEST_SUITE_P(
    Shortcuts, CalloutsWhenTheCameraStarts,
    ::testing::Values(
        CalloutCase{"NoPictureToSave", [](RoutedKeysTest& t) { t.Press(Qt::Key_S); }, true},
        CalloutCase{"NothingToRecord",
                    [](RoutedKeysTest& t) { t.Press(Qt::Key_R, Qt::ControlModifier); }, true},
        CalloutCase{"AnotherMessage",
                    [](RoutedKeysTest& t) { A::Callout(t.form()).Show("Picture saved to /tmp"); },
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
