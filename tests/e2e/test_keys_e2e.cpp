// The window's keys in the real program, whatever the panels and clicks before them did with the
// keyboard focus.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <functional>
#include <ostream>

#include "e2e/picture.h"
#include "e2e/window_test.h"

namespace {

using namespace picture;

// Runs one set of key checks after several different ways of moving the keyboard focus. Each
// History drives a freshly launched program through panels, clicks or the About text, and the test
// body then presses Space, V, Enter and Esc. Input goes out through session_; the effects are read
// back from screenshots, the window's geometry and the frame counter in the stats file. The using
// lines make the base's helpers public, because the steps are plain lambdas that get the fixture
// by reference.
class FocusE2E : public WindowE2ETest {
 public:
  // What a user does, for the table's steps.
  using WindowE2ETest::ClickIcon;
  using WindowE2ETest::LabelStrip;
  using WindowE2ETest::PanelShown;
  using WindowE2ETest::Shot;
  using WindowE2ETest::TapPicture;
  using WindowE2ETest::WaitForShot;
  // Starts in human view with the camera still off, so the test's own Space is what turns it on.
  // The ASSERTs only leave this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void Launch() {
    QProcessEnvironment env;
    env.insert("QUENVALE_VCAM_COUNT", "1");
    env.insert("QUENVALE_VCAM_STATS", StatsPath());
    ASSERT_TRUE(session_.Start(env, {"--human"}));
    ASSERT_TRUE(WaitForWindow()) << session_.Output().toStdString();
  }
  void Key(const char* key) { session_.Key(QString::fromLatin1(key)); }
  void ClickAt(QPointF fraction) {
    const QPoint p = At(fraction);
    session_.Click(p.x(), p.y());
  }
  // The settings panel's track bar, 280 pixels wide, and its OK button below it.
  void ClickTrack(double fraction) {
    const QRect g = Window();
    // The bar is centred, so its left end is 140 pixels left of the middle: in a 640 wide window,
    // fraction 0.05 clicks at 320 - 140 + 14 = 194.
    session_.Click(g.left() + g.width() / 2 - 140 + int(280 * fraction), g.top() + g.height() / 2);
  }
  void ClickOk() {
    const QRect g = Window();
    // 37 pixels below the middle, a fixed distance that does not scale with the window.
    session_.Click(g.left() + g.width() / 2, g.top() + g.height() / 2 + 10 + 10 + 17);
  }
  bool WaitForPanel(bool shown) {
    return WaitForShot([&](const QImage& s) { return PanelShown(s) == shown; });
  }
  // The About text: dark words on a light page in the middle of the window.
  static bool AboutShown(const QImage& shot) {
    const QRect page(shot.width() / 2 - 150, shot.height() / 2 - 60, 300, 120);
    // More than 21600 of the 36000 pixels must be light; the words may take up the rest.
    return Fraction(shot, page, [](QRgb p) { return Luma(p) > 200; }) > 0.6;
  }
  bool WaitForAbout(bool shown) {
    return WaitForShot([&](const QImage& s) { return AboutShown(s) == shown; });
  }
  // Waits until the camera has streamed `frames` more frames, at any size.
  bool WaitForFrames(int frames) {
    // Read once, before the wait, so that earlier frames do not count: from 40, the wait ends at
    // 55 for 15 frames.
    const qint64 from = Stat("frames");
    return X11Session::WaitUntil([&] { return Stat("frames") >= from + frames; }, kWaitMs);
  }
  bool FullScreen() {
    // Compares the size only, with the screen as the test process's own Qt sees it.
    return Window().size() == QGuiApplication::primaryScreen()->geometry().size();
  }
};

// The name also becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores.
struct History {
  const char* name;
  std::function<void(FocusE2E&)> steps;
};

// GoogleTest finds this by argument lookup; without it a failure would print the struct's raw
// bytes.
void PrintTo(const History& h, std::ostream* os) {
  *os << h.name;
}

// WithParamInterface rather than TestWithParam, which would bring in a second ::testing::Test
// base.
class KeysAfterFocusMovesE2E : public FocusE2E, public ::testing::WithParamInterface<History> {};

TEST_P(KeysAfterFocusMovesE2E, SpaceVEnterAndEscStillAct) {
  ASSERT_NO_FATAL_FAILURE(Launch());
  GetParam().steps(*this);
  // A failed ASSERT in a step returns from its lambda only, so the test has to stop here itself.
  ASSERT_FALSE(HasFailure()) << "the steps before the keys";

  // Space toggles the camera, so a history must leave it off.
  Key("space");
  EXPECT_TRUE(WaitForFrames(15)) << "Space: the camera runs";
  EXPECT_TRUE(WaitForShot(PictureLive)) << "Space: the picture shows";
  Key("v");
  EXPECT_TRUE(WaitForShot([](const QImage& s) { return !PictureLive(s); })) << "V: snake view";
  Key("Return");
  EXPECT_TRUE(X11Session::WaitUntil([this] { return FullScreen(); }, kWaitMs)) << "Enter";
  Key("Return");
  EXPECT_TRUE(X11Session::WaitUntil([this] { return Window().size() == QSize(640, 480); }, kWaitMs))
      << "Enter again";
  Key("Escape");
  ExpectCleanExit();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeysAfterFocusMovesE2E,
    ::testing::Values(History{"PanelByKeyClosedByOk",
                              [](FocusE2E& t) {
                                t.Key("r");
                                ASSERT_TRUE(t.WaitForPanel(true));
                                t.ClickOk();
                                ASSERT_TRUE(t.WaitForPanel(false));
                              }},
                      History{"PanelByIconClosedByATap",
                              [](FocusE2E& t) {
                                // The first tap brings up the icon row that holds the settings
                                // icon.
                                ASSERT_TRUE(t.TapPicture());
                                ASSERT_TRUE(t.ClickIcon(kSettingsIcon, [&t](const QImage& s) {
                                  return t.PanelShown(s);
                                }));
                                ASSERT_TRUE(t.TapPicture(
                                    [&t](const QImage& s) { return !t.PanelShown(s); }));
                              }},
                      History{"AboutOpenedAndClosed",
                              [](FocusE2E& t) {
                                t.Key("F1");
                                ASSERT_TRUE(t.WaitForAbout(true));
                                t.ClickAt({0.5, 0.5});  // on the text, which keeps it open
                                ASSERT_TRUE(t.TapPicture(
                                    [](const QImage& s) { return !FocusE2E::AboutShown(s); }));
                              }},
                      History{"TrackClickedThenOk",
                              [](FocusE2E& t) {
                                t.Key("r");
                                ASSERT_TRUE(t.WaitForPanel(true));
                                // Taken before the click: a changed label proves that the click
                                // reached the track and moved the choice.
                                const QImage label = t.Shot().copy(t.LabelStrip());
                                t.ClickTrack(0.05);
                                ASSERT_TRUE(t.WaitForShot([&](const QImage& s) {
                                  return s.copy(t.LabelStrip()) != label;
                                }));
                                t.ClickOk();
                                ASSERT_TRUE(t.WaitForPanel(false));
                              }},
                      History{"PanelAppliedByEnter",
                              [](FocusE2E& t) {
                                t.Key("r");
                                ASSERT_TRUE(t.WaitForPanel(true));
                                t.Key("Return");
                                ASSERT_TRUE(t.WaitForPanel(false));
                                // The Enter that closes the panel must not also switch to full
                                // screen, or the test's own Enter would leave it instead.
                                EXPECT_FALSE(t.FullScreen()) << "Enter applied the panel";
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
