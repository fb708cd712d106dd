/*
 * Checks how a camera's reported settings are condensed into a catalogue with one entry per size,
 * and how the window's resolution panel follows that catalogue. The first half calls the catalogue
 * functions directly on tables of cases and needs no window. The second half builds a form over a
 * synthetic camera with MakeForm, triggers a load or a camera switch, and then compares three
 * places that have to agree: the form's state, the camera's current setting and the label with its
 * track bar. The track bar runs against the catalogue order, so the expected bar values are the
 * last index minus the entry's index.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>

#include "mainwindow/catalogue.h"
#include "support/main_form_fixture.h"

namespace {

using S = TVideoCaptureSetting;

struct Size {
  int w, h;
  double rate;
};

// One row of the table: the settings in the order the camera reports them, and the entries
// expected from them in catalogue order. The order of the reported list matters, since the first
// setting is treated differently from later ones in some cases.
struct CatalogueCase {
  const char* name;
  QVector<S> reported;
  std::vector<Size> entries;
  Size preferred;  // rate 0: none found
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of CatalogueCase; without it a failure would print the struct's raw bytes.
void PrintTo(const CatalogueCase& c, std::ostream* os) {
  *os << c.name << ": " << c.reported.size() << " settings reported";
}

class CatalogueTest : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(CatalogueTest, CondensesTheReportedSettings) {
  const CatalogueCase& c = GetParam();
  const ResolutionCatalogue cat = BuildResolutionCatalogue(c.reported);
  // The list keeps the length of the reported one, with the entries in front and default elements
  // behind them. For six_settings that is 6 elements, of which 4 are entries. The check is an
  // ASSERT because the loops below index into the list.
  ASSERT_EQ(cat.ResolutionSettings.size(), c.reported.size());
  // The last index is 0 both for one entry and for none, so the index alone does not tell an empty
  // catalogue from one with a single entry.
  ASSERT_EQ(cat.LastResolutionIndex, std::max(0, int(c.entries.size()) - 1));
  for (size_t i = 0; i < c.entries.size(); ++i) {
    EXPECT_EQ(cat.ResolutionSettings[int(i)].Width, c.entries[i].w) << "entry " << i;
    EXPECT_EQ(cat.ResolutionSettings[int(i)].Height, c.entries[i].h) << "entry " << i;
    EXPECT_EQ(cat.ResolutionSettings[int(i)].FrameRate, c.entries[i].rate) << "entry " << i;
    EXPECT_EQ(cat.Labels[int(i)], ResolutionLabel(cat.ResolutionSettings[int(i)]));
  }
  for (int i = int(c.entries.size()); i < cat.ResolutionSettings.size(); ++i)
    EXPECT_EQ(cat.ResolutionSettings[i], S{}) << "unused element " << i;
  // The preferred size reads 640 x 480 even when no such setting was picked; only a frame rate of
  // 0 tells that none was found.
  EXPECT_EQ(cat.PreferredSetting.Width, 640);
  EXPECT_EQ(cat.PreferredSetting.Height, 480);
  EXPECT_EQ(cat.PreferredSetting.FrameRate, c.preferred.rate);
}

// A later, higher rate replaces an equal size's entry in place (640 x 480 at 25, then 30, gives
// 30), while an equal, lower or NaN rate does not. The first reported setting becomes entry 0 even
// when it is taller than 1080, and then keeps its rate: 2592 x 1944 stays at 15 although 30
// follows. In these cases 640 x 480 becomes the preferred setting when it is reported first or
// reported twice; once and later, as in vga_once_not_first, leaves the rate at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueTest,
    ::testing::Values(
        CatalogueCase{"six_settings",
                      {S::Make(1920, 1080, 30), S::Make(1280, 720, 30), S::Make(1280, 720, 15),
                       S::Make(640, 480, 30), S::Make(640, 480, 30), S::Make(320, 240, 30)},
                      {{1920, 1080, 30}, {1280, 720, 30}, {640, 480, 30}, {320, 240, 30}},
                      {640, 480, 30}},
        CatalogueCase{"rate_25_before_30",
                      {S::Make(1920, 1080, 30), S::Make(1280, 720, 30), S::Make(640, 480, 25),
                       S::Make(640, 480, 30), S::Make(320, 240, 30)},
                      {{1920, 1080, 30}, {1280, 720, 30}, {640, 480, 30}, {320, 240, 30}},
                      {640, 480, 30}},
        CatalogueCase{"equal_rates_keep_the_first",
                      {S::Make(800, 600, 20), S::Make(800, 600, 20)},
                      {{800, 600, 20}},
                      {640, 480, 0}},
        CatalogueCase{"height_1080_taken_1081_left_out",
                      {S::Make(320, 240, 30), S::Make(1440, 1080, 30), S::Make(1440, 1081, 30)},
                      {{320, 240, 30}, {1440, 1080, 30}},
                      {640, 480, 0}},
        CatalogueCase{"taller_first_setting_is_entry_zero",
                      {S::Make(2592, 1944, 15), S::Make(2592, 1944, 30), S::Make(1280, 720, 30)},
                      {{2592, 1944, 15}, {1280, 720, 30}},
                      {640, 480, 0}},
        CatalogueCase{"vga_once_not_first",
                      {S::Make(1280, 720, 30), S::Make(640, 480, 30)},
                      {{1280, 720, 30}, {640, 480, 30}},
                      {640, 480, 0}},
        CatalogueCase{"vga_first",
                      {S::Make(640, 480, 15), S::Make(320, 240, 30)},
                      {{640, 480, 15}, {320, 240, 30}},
                      {640, 480, 15}},
        CatalogueCase{
            "nan_rate_never_replaces",
            {S::Make(640, 480, 10), S::Make(640, 480, std::numeric_limits<double>::quiet_NaN())},
            {{640, 480, 10}},
            {640, 480, 10}},
        CatalogueCase{"empty_camera", {}, {}, {640, 480, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Catalogue, LabelsReadAsTheProgramShowsThem) {
  // The label leaves the frame rate out, so two settings that differ just in rate read the same.
  EXPECT_EQ(ResolutionLabel(S::Make(1280, 720, 30)), "Camera width = 1280, height = 720");
}

TEST(Catalogue, EmptyCameraHasNoEntriesButIndexZero) {
  const ResolutionCatalogue cat = BuildResolutionCatalogue({});
  EXPECT_TRUE(cat.ResolutionSettings.isEmpty());
  // Index 0 comes with an empty list here, so a user of the index has to test for emptiness before
  // reading that element.
  EXPECT_EQ(cat.LastResolutionIndex, 0);
  EXPECT_TRUE(cat.Labels.isEmpty());
}

// The index is the last index minus the whole part of the value, held within 0 and the last index.
// With last index 5, 2.9 is cut to 2 and gives 3, where rounding would give 2; -1 is held at 5 and
// 7 at 0. The value 1e30 does not fit an int, so the limits have to apply before the conversion,
// and NaN acts like 0.
TEST(Catalogue, TrackValueRule) {
  const struct {
    float value;
    int index;
  } cases[] = {{0, 5},
               {5, 0},
               {2.9f, 3},
               {-1, 5},
               {7, 0},
               {1e30f, 0},
               {std::numeric_limits<float>::quiet_NaN(), 5}};
  for (const auto& c : cases)
    EXPECT_EQ(ResolutionIndexForTrackValue(c.value, 5), c.index) << c.value;
  // The way back is the same subtraction, 5 - 5 = 0 and 5 - 0 = 5, so the two functions undo each
  // other for whole values in range.
  EXPECT_EQ(TrackValueForResolutionIndex(5, 5), 0);
  EXPECT_EQ(TrackValueForResolutionIndex(0, 5), 5);
  EXPECT_EQ(TrackValueForResolutionIndex(0, 0), 0);
}

// ---- In the window ----

class CaptureSettingsTest : public MainFormTest {};

TEST_F(CaptureSettingsTest, ConstructionAppliesThePreferredSetting) {
  MakeForm();
  EXPECT_EQ(A::LastResolutionIndex(form()), 3);
  EXPECT_EQ(A::ResolutionPanel(form()).Labels().at(1), "Camera width = 1280, height = 720");
  EXPECT_EQ(camera_->CaptureSetting(), S::Make(640, 480, 30));
  EXPECT_EQ(ui().CameraResolutionsTrackBar->Min(), 0);
  EXPECT_EQ(ui().CameraResolutionsTrackBar->Max(), 3);
  // Entry 2 is 640 x 480; the reversed track bar shows it at value 1.
  EXPECT_EQ(ui().CameraResolutionsTrackBar->Value(), 1);
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 640, height = 480");
  EXPECT_FALSE(A::ResolutionPanel(form()).UserMoved());  // syncing raised no change handler
}

// 640 x 480 is reported twice and so becomes the preferred setting. The catalogue has three
// entries, the last index is 2, and entry 2 sits at bar value 2 - 2 = 0.
TEST_F(CaptureSettingsTest, DefaultModeWithVgaAsTheLastEntry) {
  MakeForm({{S::Make(1280, 720, 30), S::Make(800, 600, 30), S::Make(640, 480, 30),
             S::Make(640, 480, 30)},
            {},
            false,
            {}});
  EXPECT_EQ(ui().CameraResolutionsTrackBar->Value(), 0);
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 640, height = 480");
}

TEST_F(CaptureSettingsTest, NoPreferredSettingWritesNothing) {
  // The camera starts on its first setting; without a preferred one it stays there.
  MakeForm({{S::Make(1280, 720, 30), S::Make(640, 480, 30)}, {}, false, {}});
  // 640 x 480 is reported once and not first, so the rate stays 0 and the load leaves the camera's
  // setting alone.
  EXPECT_EQ(A::PreferredSetting(form()).FrameRate, 0);
  EXPECT_EQ(camera_->CaptureSetting(), S::Make(1280, 720, 30));
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera width = 640, height = 480");
}

TEST_F(CaptureSettingsTest, CameraThatReportsNothing) {
  MakeForm(SyntheticCamera::Options{});
  EXPECT_TRUE(A::CaptureSettings(form()).isEmpty());
  EXPECT_EQ(ui().CameraResolutionsTrackBar->Min(), 0);
  EXPECT_EQ(ui().CameraResolutionsTrackBar->Max(), 0);
  // With no entry to show, nothing writes the label, and it still has the text the window was
  // created with.
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "Camera Resolutions Label");
}

TEST_F(CaptureSettingsTest, SwitchingCamerasKeepsTheActiveState) {
  // The first list belongs to the front camera and the second to the back camera. The back
  // camera's two settings share one size, so its catalogue has a single entry, kept at 15 because
  // the later 10 is lower.
  MakeForm({TypicalWebcamSettings(), {S::Make(640, 480, 15), S::Make(640, 480, 10)}, false, {}});
  A::SelectBackCamera(form());
  EXPECT_FALSE(camera_->Active());
  EXPECT_FALSE(A::View(form()).FrontCamera());
  EXPECT_EQ(A::LastResolutionIndex(form()), 0);
  EXPECT_EQ(camera_->CaptureSetting(), S::Make(640, 480, 15));

  camera_->SetActive(true);
  // Counting from here leaves out the starts made by construction and by the first switch.
  const int starts = camera_->StartCount();
  A::SelectFrontCamera(form());
  EXPECT_TRUE(camera_->Active());
  EXPECT_EQ(camera_->StartCount(), starts + 1);  // stopped for the reload, started again
  EXPECT_TRUE(A::View(form()).FrontCamera());
  EXPECT_EQ(A::LastResolutionIndex(form()), 3);
  EXPECT_EQ(A::View(form()).Viewport().SourceRect, (TRectF{0, 0, 640, 480}));
}

TEST_F(CaptureSettingsTest, ChosenModeFollowsWhatTheCameraApplied) {
  // This camera always runs 1280 x 720 at 15, whatever is asked.
  MakeForm({TypicalWebcamSettings(), {}, false, [](const S&) { return S::Make(1280, 720, 15); }});
  // The accessors return references into the form, so these assignments put it into the state that
  // follows a confirmed choice, without going through the panel.
  A::UseDefaultSetting(form()) = false;
  A::ChosenSetting(form()) = S::Make(320, 240, 30);
  {
    // Blocks the bar's signals so that setValue does not run the change handler. The block ends
    // with the scope, before the load under test.
    const QSignalBlocker quiet(ui().CameraResolutionsTrackBar);
    ui().CameraResolutionsTrackBar->setValue(3);
  }
  // A marker text: if the load wrote any label, the marker would be gone.
  ui().CameraResolutionsLabel->setText("unchanged");
  A::LoadCaptureSettings(form());
  // No entry equals 1280 x 720 at 15 (the entry has 30): label and track bar stay.
  EXPECT_EQ(ui().CameraResolutionsLabel->text(), "unchanged");
  EXPECT_EQ(ui().CameraResolutionsTrackBar->Value(), 3);
}

// A camera without 640 x 480 and no remembered choice: the panel shows an entry, never the window
// description's text.
struct NoVgaCase {
  const char* name;
  QVector<S> reported;
  std::optional<S> running;  // set on the camera before the catalogue is built again
  Size shown;
  int trackValue;
};

void PrintTo(const NoVgaCase& c, std::ostream* os) {
  *os << c.name;
}

// MainFormTest already is a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base class.
class NoVgaCamera : public MainFormTest, public ::testing::WithParamInterface<NoVgaCase> {};

TEST_P(NoVgaCamera, PanelShowsTheEntryTheCameraRunsAt) {
  const NoVgaCase& c = GetParam();
  MakeForm({c.reported, {}, false, {}});
  if (c.running) {
    // Goes straight to the camera, behind the form's back, so the panel can learn of it only
    // through the reload on the next line.
    camera_->SetCaptureSetting(*c.running);
    A::LoadCaptureSettings(form());  // as a change of the cameras plugged in does
  }
  PassDebounce();
  form().SettingsIconRectangleClick(nullptr);
  // Qt reports a widget as visible only when its parents are shown too, so this also proves that
  // the click opened the panel.
  ASSERT_TRUE(ui().CameraResolutionsLabel->isVisible());
  EXPECT_EQ(ui().CameraResolutionsLabel->text().toStdString(),
            ResolutionLabel(S::Make(c.shown.w, c.shown.h, c.shown.rate)).toStdString());
  EXPECT_EQ(ui().CameraResolutionsTrackBar->Value(), c.trackValue);
  EXPECT_FALSE(A::ResolutionPanel(form()).UserMoved());
}

// Bar value 1 with two entries means entry 0. For the setting left out, 960 x 1280 has 1,228,800
// pixels: 1280 x 720 is 307,200 away and 1920 x 1080 is 844,800 away, so entry 1 of 2 is shown, at
// bar value 1 - 1 = 0.
INSTANTIATE_TEST_SUITE_P(
    CaptureSettingsTest, NoVgaCamera,
    ::testing::Values(
        // The camera starts on its largest setting, entry 0 at the right end.
        NoVgaCase{"OnlyWidescreen",
                  {S::Make(1280, 720, 30), S::Make(1920, 1080, 30)},
                  {},
                  {1920, 1080, 30},
                  1},
        NoVgaCase{"RunsAtTheSmallestEntry",
                  {S::Make(1920, 1080, 30), S::Make(1280, 720, 30), S::Make(640, 360, 30)},
                  S::Make(640, 360, 30),
                  {640, 360, 30},
                  0},
        // 960 x 1280 is taller than the catalogue takes; 1280 x 720 is the nearest area.
        NoVgaCase{"RunsAtASettingLeftOut",
                  {S::Make(1920, 1080, 30), S::Make(960, 1280, 30), S::Make(1280, 720, 30)},
                  S::Make(960, 1280, 30),
                  {1280, 720, 30},
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
