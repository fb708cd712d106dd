#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QTimer;
class TCalloutRectangle;
class TText;

// What a callout says. A message fades after a while; one about a condition also goes as soon as
// the condition ends.
enum class TCalloutCause {
  Message,
  CameraOff,    // the camera is off: goes when it starts
  CameraFault,  // the camera failed: goes when it runs again
};

// The warning callout over the picture: a speech bubble sized to its text, with its pointer just
// above a point the window gives (the camera icon). A message is held in full, then fades on its
// timer; each one is shown with its cause.
class WarningCallout : public QObject {
  Q_OBJECT
 public:
  static constexpr int HoldTicks = 50;  // of the fade timer, before the callout fades
  static constexpr int TickMs = 100;

  // `anchorTop`: where the pointer ends, in the window's logical pixels; read on every fit.
  WarningCallout(TCalloutRectangle* rectangle, TText* text, std::function<double()> anchorTop,
                 QObject* parent = nullptr);

  // Shows `text` at full strength and holds it for the whole hold time, also when it replaces
  // another message.
  void Show(const QString& text, TCalloutCause cause = TCalloutCause::Message);
  void Hide();
  // Hides the callout if it tells of `cause`, which has ended.
  void CauseEnded(TCalloutCause cause);
  // Sizes the bubble to its text within the window and puts it above the anchor; the window's
  // size or the anchor may have changed since it was shown.
  void Fit();

  // One tick of the fade timer: after the hold, a tenth less opaque; hidden once nearly clear.
  void FadeStep();
  // One tick of the permissions timer: it stops, and the callout goes.
  void PermissionsChanged();

  bool IsShowing() const;
  QString Text() const;
  bool Tells(TCalloutCause cause) const { return IsShowing() && cause_ == cause; }
  // Something other than `own` is shown and still held in full: it is to be read before `own`
  // may take its place.
  bool HoldsOtherThan(const QString& own) const;

 signals:
  // Hidden, by its fade or by a caller.
  void hidden();

 private:
  TCalloutRectangle* const rectangle_;
  TText* const text_;
  const std::function<double()> anchorTop_;
  QTimer* const fadeTimer_;
  QTimer* const permissionsTimer_;
  int ticks_ = 0;  // of the fade timer since the message was shown
  TCalloutCause cause_ = TCalloutCause::Message;
};
