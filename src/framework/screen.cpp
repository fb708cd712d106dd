/*
 * Reports on the screen a window is on, with fallbacks where there is no screen or no visible
 * window. The screen is looked up again for each query, so a window moved to another monitor gets
 * that monitor's values. Geometry stays in logical pixels, while the caption height is multiplied
 * by the scale into physical ones.
 */
#include "framework/screen.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

// window_ turns null once the widget is destroyed. The primary screen then stands in, and even
// that is null when there is no screen at all.
QScreen* QtScreenService::Screen() const {
  if (window_ && window_->screen()) return window_->screen();
  return QGuiApplication::primaryScreen();
}

TScreenOrientation QtScreenService::GetScreenOrientation() const {
  QScreen* screen = Screen();
  if (!screen) return TScreenOrientation::Unknown;
  switch (screen->orientation()) {
    case Qt::PortraitOrientation:
      return TScreenOrientation::Portrait;
    case Qt::LandscapeOrientation:
      return TScreenOrientation::Landscape;
    case Qt::InvertedPortraitOrientation:
      return TScreenOrientation::InvertedPortrait;
    case Qt::InvertedLandscapeOrientation:
      return TScreenOrientation::InvertedLandscape;
    case Qt::PrimaryOrientation:
      break;
  }
  return TScreenOrientation::Unknown;
}

float QtScreenService::GetScreenScale() const {
  QScreen* screen = Screen();
  return screen ? float(screen->devicePixelRatio()) : 1.0f;
}

QRect QtScreenService::ScreenGeometry() const {
  QScreen* screen = Screen();
  return screen ? screen->geometry() : QRect();
}

int QtScreenService::CaptionHeight() const {
  // The window manager's title bar as this window has it; the style's guess where it has none yet.
  if (window_ && window_->isVisible()) {
    const int logical = window_->geometry().top() - window_->frameGeometry().top();
    // A client area starting at y 130 in a frame starting at 100, at scale 1.5, gives 45. A frame
    // without a title bar gives 0 and falls through to the style.
    if (logical > 0) return int(logical * GetScreenScale());
  }
  return int(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) * GetScreenScale());
}
