#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "framework/types.h"

// What the window needs to know about the screen it is on and the platform's window frames.
class ScreenService {
 public:
  virtual ~ScreenService() = default;
  virtual TScreenOrientation GetScreenOrientation() const = 0;
  // Physical pixels per logical pixel.
  virtual float GetScreenScale() const = 0;
  // The whole screen in logical pixels, at its place on the desktop: a second screen's origin is
  // not 0,0.
  virtual QRect ScreenGeometry() const = 0;
  // Height of a window caption (title bar) in physical pixels.
  virtual int CaptionHeight() const = 0;
  // True where a borderless maximised window reports a client area smaller than the screen, so
  // that the view has to be enlarged to cover it.
  virtual bool HasFullScreenShortfall() const = 0;
};

// The screen of a Qt window.
class QtScreenService final : public ScreenService {
 public:
  explicit QtScreenService(QWidget* window) : window_(window) {}
  TScreenOrientation GetScreenOrientation() const override;
  float GetScreenScale() const override;
  QRect ScreenGeometry() const override;
  int CaptionHeight() const override;
  // Qt's full-screen windows cover the whole screen.
  bool HasFullScreenShortfall() const override { return false; }

 private:
  class QScreen* Screen() const;
  QPointer<QWidget> window_;
};
