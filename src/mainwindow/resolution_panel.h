#pragma once

#include <QObject>
#include <QStringList>

#include "mainwindow/icon_layout.h"

class QLabel;
class QPushButton;
class TRectangle;
class TTrackBar;

// Where the settings panel's controls go: the label strip above the centred track bar and the OK
// button below it.
struct SettingsPanelLayout {
  ControlBox TrackBar;
  ControlBox Strip;
  float LabelWidth = 0;
  ControlBox OKButton;
};
SettingsPanelLayout LayoutSettingsPanel(double viewWidth, double viewHeight, float trackWidth,
                                        float trackHeight, float labelX, float labelY,
                                        float labelHeight, float okWidth, float okHeight);

// The resolution chooser: a label strip, a track bar and OK. It shows the catalogue it is given,
// the label on the entry under the thumb (the thumb at the left end is the last entry). The user's
// moves change only the label and say `changed`; OK says `accepted`. Moves made through the
// methods raise nothing.
class ResolutionPanel : public QObject {
  Q_OBJECT
 public:
  ResolutionPanel(TRectangle* strip, QLabel* label, TTrackBar* trackBar, QPushButton* ok,
                  QObject* parent = nullptr);
  ~ResolutionPanel() override;

  // The catalogue's labels, entry 0 first, and the thumb's range over entries 0..lastIndex.
  // Without labels (no camera) the lines shown before stay.
  void ShowCatalogue(const QStringList& labels, int lastIndex);
  // The thumb and the label on catalogue entry `index`.
  void ShowEntry(int index);
  // The catalogue entry under the thumb.
  int Index() const;
  // The lines shown for the catalogue's entries.
  const QStringList& Labels() const { return labels_; }
  // Whether there is a camera to choose for; without one the track bar is off and the label says
  // so.
  void SetAvailable(bool available);

  void SetOpen(bool open);
  void Layout(double viewWidth, double viewHeight);
  // One entry forward (to the right, or to the left where the window mirrors the track bar, towards
  // the first entry) or back, as the user's own move.
  void StepThumb(bool forward);

  // The label follows the thumb while it is dragged.
  void FollowThumb();
  // A move by the user is complete.
  void TakeUserMove();
  // The user has moved the thumb since the window began; never cleared.
  bool UserMoved() const { return userMoved_; }

 signals:
  void changed(int index);
  void accepted();

 private:
  void ShowLabel(int index);

  TRectangle* const strip_;
  QLabel* const label_;
  TTrackBar* const trackBar_;
  QPushButton* const ok_;
  // The label's distance from the strip's leading edge: the left one, the right one in a
  // right-to-left window.
  const int labelInset_;
  QStringList labels_;
  bool userMoved_ = false;
};
