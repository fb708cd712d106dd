#pragma once

#include <QObject>
#include <QString>

#include <vector>

#include "framework/stopwatch.h"
#include "mainwindow/icon_layout.h"
#include "mainwindow/overlay.h"

class ImageBook;
class QTimer;
class QWidget;
class TRectangle;

// The five round icons over the picture: their table, pictures, layout, the press rule, the hold
// and the fade. The row owns the icons' widgets, its timer and its state; it says what happened
// through signals and the window decides what a click does.
class IconRow : public QObject {
  Q_OBJECT
 public:
  static constexpr double IconSizeRatio = 0.08;  // of the view's long side
  static constexpr double PressScale = 1.3;
  static constexpr int DebounceMs = 500;
  static constexpr int IconHoldTicks = 200;  // of ButtonsVisibleTimer before the row fades

  // The icons' widgets, handed over by the window that made them.
  struct Widgets {
    TRectangle* Camera = nullptr;
    TRectangle* Switch = nullptr;
    TRectangle* Eye = nullptr;
    TRectangle* Settings = nullptr;
    TRectangle* About = nullptr;
  };
  // `window` holds the rectangles that a held icon takes the pointer from.
  IconRow(QWidget* window, const Widgets& icons, const ImageBook& images, const Clock& clock);

  // Fills, first pictures at their own size (until the first layout), the pointer's handlers,
  // and the camera icon alone in sight. The press guard starts running here.
  void SetUp();
  // What assistive tools and the tooltips say of each icon.
  void SetUpAccessibility();
  // Sizes each icon from the view's long side and centres it at its place in the view.
  void LayoutIcons(double viewWidth, double viewHeight, double viewLongSide);
  // Where the icon's top rests in a view of this size, before any layout has run.
  double RestingTop(PressCode icon, double viewWidth, double viewHeight) const;

  // The icon's picture for what it switches being on or off (camera on, snake view, front camera).
  void SetIconOn(PressCode icon, bool on);
  // In sight at full opacity now, whatever the fade did to it.
  void KeepInSight(PressCode icon);

  // The press rule, as the pointer's press and release on an icon run it.
  void IconMouseDown(PressCode icon);
  void IconMouseUp(PressCode icon);
  // False after a press held longer than the limit: a change of mind, not a click.
  bool ClickAccepted() const;
  // True if the camera may be toggled now; a refused attempt starts the toggle window again.
  bool AcceptCameraToggle();
  // While an icon is held, nothing else reacts to the pointer, nor to the icons' keys.
  bool IconHeld() const;
  // A key is a press of no length: an earlier long press must not refuse it.
  void ForgetLastPress();
  // The icon whose key this is; kNoIcon for any other key.
  PressCode IconForKey(quint16 key) const;

  // All icons in sight at full opacity; they fade after the hold.
  void ShowIconRow();
  // All icons out of sight; whether the row comes back is ForgetIconRow's.
  void HideIconRow();
  // A panel takes the icon row's place: it does not come back when the panel closes.
  void ForgetIconRow();
  // The row's hold time starts again. StartIconFade also runs the auto-hide, StopIconFade stops it.
  void RestartIconHold();
  void StartIconFade();
  void StopIconFade();
  // One tick of ButtonsVisibleTimer: after the hold the row fades, then hides.
  void StepIconFade();

  // What the row's state is, for those who ask.
  bool IconsShown() const { return IconsShown_; }
  int IconTicks() const { return IconTicks_; }
  PressCode PressedIcon() const { return PressedIcon_; }
  const QTimer& ButtonsVisibleTimer() const { return *ButtonsVisibleTimer_; }

 signals:
  // The pointer clicked an icon; the click rule is the handler's to apply.
  void Clicked(PressCode icon, QObject* sender);
  // ButtonsVisibleTimer ticked.
  void ButtonsVisibleTimerTicked();

 private:
  friend struct TQuenvaleMainFormAccess;  // tests

  // One row of OverlayIcons. Set-up, layout, show/hide, fade and the press rules go through the
  // table, so a new icon is a row there plus its widget and its click handler.
  struct TOverlayIcon {
    TRectangle* Rectangle = nullptr;
    PressCode Code = kNoIcon;
    double CentreX = 0, CentreY = 0;  // fractions of the view
    bool VisibleAtStart = false;
    QString FirstImage;
    // The pictures the click switches between: while what the icon shows is on, and while it is
    // off. Empty for icons that keep their first picture.
    QString OnImage{}, OffImage{};
    // The key that clicks it, and what assistive tools and the tooltip say.
    quint16 Key = 0;
    QString AccessibleName{}, Description{}, ToolTip{};
    IconPlacement Placement{};
    QString ImageName{};  // the image it shows
  };
  TOverlayIcon& OverlayIcon(PressCode code);
  const TOverlayIcon& OverlayIcon(PressCode code) const;
  void LoadIconImage(TOverlayIcon& icon, const QString& name);
  void SetIconsHitTest(TRectangle* keep, bool hitTest);

  QWidget* window_;
  const ImageBook& images_;
  std::vector<TOverlayIcon> OverlayIcons;
  QTimer* ButtonsVisibleTimer_;
  Stopwatch PressWatch;
  Stopwatch MouseDownWatch;
  Stopwatch CameraToggleWatch;
  bool CameraToggled = false;
  PressCode PressedIcon_ = kNoIcon;
  int IconTicks_ = 0;
  bool IconsShown_ = false;
};
