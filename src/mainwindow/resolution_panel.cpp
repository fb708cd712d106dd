// The resolution chooser: its label strip, track bar and OK button.
#include "mainwindow/resolution_panel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "framework/controls.h"
#include "mainwindow/catalogue.h"

// Centres the track bar in the view and places the strip and OK around it. The strip's top is one
// track height plus 10 above the bar's top, so a strip taller than that would reach into the bar.
// In an 800 by 600 view with a 300 by 40 bar, a label 20 high at (10, 5) and an 80 by 30 button:
// bar at (250, 280), strip at (250, 230) and 25 high, label 290 wide, OK at (360, 330).
SettingsPanelLayout LayoutSettingsPanel(double viewWidth, double viewHeight, float trackWidth,
                                        float trackHeight, float labelX, float labelY,
                                        float labelHeight, float okWidth, float okHeight) {
  SettingsPanelLayout l;
  l.TrackBar = {float(viewWidth * 0.5 - double(trackWidth) * 0.5),
                float(viewHeight * 0.5 - double(trackHeight) * 0.5), trackWidth, trackHeight};
  l.Strip.Width = trackWidth;
  l.LabelWidth = trackWidth - labelX;
  l.Strip.Height = labelHeight + labelY;
  l.Strip.X = l.TrackBar.X;
  l.Strip.Y = float(double(l.TrackBar.Y) - double(trackHeight) - 10);
  l.OKButton = {float(viewWidth * 0.5 - double(okWidth) * 0.5),
                float(double(l.TrackBar.Y) + double(trackHeight) + 10), okWidth, okHeight};
  return l;
}

// The label's inset is read here, before Layout first moves the label; in a right-to-left window
// its x later holds the mirrored place.
ResolutionPanel::ResolutionPanel(TRectangle* strip, QLabel* label, TTrackBar* trackBar,
                                 QPushButton* ok, QObject* parent)
    : QObject(parent),
      strip_(strip),
      label_(label),
      trackBar_(trackBar),
      ok_(ok),
      labelInset_(label->x()) {
  // Only the user's changes may reach the handlers.
  {
    const QSignalBlocker detach(trackBar_);
    // Without tracking, Qt reports a dragged value only on release, so a drag ends in one change.
    trackBar_->setTracking(false);
    trackBar_->setPageStep(1);  // an entry a step, whichever key
    trackBar_->SetMin(1);
    trackBar_->SetMax(1);
  }
  trackBar_->setCursor(Qt::PointingHandCursor);
  trackBar_->OnTracking = [this](QObject*) { FollowThumb(); };
  trackBar_->OnChange = [this](QObject*) { TakeUserMove(); };
  connect(ok_, &QPushButton::clicked, this, &ResolutionPanel::accepted);

  // These texts are looked up under the form's context; tr() would search under this class's own
  // name instead.
  trackBar_->setAccessibleName(QCoreApplication::translate("TQuenvaleMainForm", "Resolution"));
  trackBar_->setAccessibleDescription(QCoreApplication::translate(
      "TQuenvaleMainForm",
      "Chooses the capture resolution, smallest at the left. The arrow keys move it, OK applies "
      "it, a click on the picture cancels."));
  label_->setAccessibleName(
      QCoreApplication::translate("TQuenvaleMainForm", "Resolution under the thumb"));
  label_->setAccessibleDescription(QCoreApplication::translate(
      "TQuenvaleMainForm", "The width and height of the resolution the thumb is on."));
  strip_->setAccessibleName(QCoreApplication::translate("TQuenvaleMainForm", "Resolution chooser"));
  strip_->setAccessibleDescription(QCoreApplication::translate(
      "TQuenvaleMainForm", "Shows the resolution under the thumb of the track bar below."));
  ok_->setAccessibleName(QCoreApplication::translate("TQuenvaleMainForm", "OK"));
  ok_->setAccessibleDescription(
      QCoreApplication::translate("TQuenvaleMainForm", "Applies the chosen resolution."));
}

// Both handlers capture this, so they must go before the panel does. Qt drops the OK button's
// connection itself.
ResolutionPanel::~ResolutionPanel() {
  // The track bar outlives the panel, as a child of the window.
  trackBar_->OnTracking = nullptr;
  trackBar_->OnChange = nullptr;
}

void ResolutionPanel::ShowCatalogue(const QStringList& labels, int lastIndex) {
  if (!labels.isEmpty()) labels_ = labels;
  // A shrinking range can push the value along with it; unblocked, that would count as a user's
  // move. Call ShowEntry afterwards, since it needs the new range and labels.
  const QSignalBlocker detach(trackBar_);
  trackBar_->SetMin(0);
  trackBar_->SetMax(float(lastIndex));
}

void ResolutionPanel::ShowEntry(int index) {
  // Set directly, because the blocked signals below keep FollowThumb from running.
  ShowLabel(index);
  const QSignalBlocker detach(trackBar_);
  trackBar_->SetValue(float(TrackValueForResolutionIndex(index, int(trackBar_->Max()))));
}

int ResolutionPanel::Index() const {
  return ResolutionIndexForTrackValue(trackBar_->Value(), int(trackBar_->Max()));
}

// Enabling leaves the label's text alone, so ShowEntry has to write the entry back. When
// disabling, call this after ShowEntry, or the notice is overwritten.
void ResolutionPanel::SetAvailable(bool available) {
  trackBar_->setEnabled(available);
  //: In the resolution panel's one-line label, about 270 pixels wide.
  if (!available)
    label_->setText(InDirectionOf(
        label_, QCoreApplication::translate("TQuenvaleMainForm", "Camera not available")));
}

void ResolutionPanel::SetOpen(bool open) {
  strip_->SetVisible(open);
  label_->setVisible(open);
  trackBar_->setVisible(open);
  ok_->setVisible(open);
  if (!open) return;
  strip_->raise();
  trackBar_->raise();
  ok_->raise();
  if (trackBar_->isEnabled()) trackBar_->setFocus(Qt::OtherFocusReason);
}

void ResolutionPanel::Layout(double viewWidth, double viewHeight) {
  const SettingsPanelLayout l =
      LayoutSettingsPanel(viewWidth, viewHeight, float(trackBar_->width()),
                          float(trackBar_->height()), float(labelInset_), float(label_->y()),
                          float(label_->height()), float(ok_->width()), float(ok_->height()));
  trackBar_->move(int(l.TrackBar.X), int(l.TrackBar.Y));
  strip_->SetWidth(l.Strip.Width);
  // Resized before the move, which uses the new width when mirrored: strip 300, inset 10 and label
  // 290 give x = 0, leaving the inset free on the right.
  label_->resize(int(l.LabelWidth), label_->height());
  label_->move(
      label_->isRightToLeft() ? int(l.Strip.Width) - labelInset_ - label_->width() : labelInset_,
      label_->y());
  strip_->SetHeight(l.Strip.Height);
  // Widgets sit on whole pixels: line the strip up with where the track bar really is.
  strip_->SetPosition(float(trackBar_->x()),
                      float(trackBar_->y()) - float(trackBar_->height()) - 10);
  ok_->move(int(l.OKButton.X), int(l.OKButton.Y));
}

void ResolutionPanel::StepThumb(bool forward) {
  // triggerAction moves even a disabled slider, hence the check. Signals stay unblocked, so the
  // step arrives as a user's move.
  if (!trackBar_->isEnabled()) return;
  trackBar_->triggerAction(forward ? QAbstractSlider::SliderSingleStepAdd
                                   : QAbstractSlider::SliderSingleStepSub);
}

void ResolutionPanel::FollowThumb() {
  ShowLabel(Index());
}

void ResolutionPanel::TakeUserMove() {
  // Set before the signal, so that a slot asking UserMoved() already gets true.
  userMoved_ = true;
  FollowThumb();
  emit changed(Index());
}

void ResolutionPanel::ShowLabel(int index) {
  // An index outside the labels, such as -1 or 3 with three entries, leaves the old text standing.
  if (index >= 0 && index < labels_.size())
    label_->setText(InDirectionOf(label_, labels_.at(index)));
}
