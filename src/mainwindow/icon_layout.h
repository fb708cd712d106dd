#pragma once

#include <cstdint>

// Where an icon rests when not held, and the point a held icon grows about; whole logical pixels.
struct IconPlacement {
  std::int32_t SavedLeft = 0;
  std::int32_t SavedTop = 0;
  std::int32_t CentreX = 0;
  std::int32_t CentreY = 0;
};

// Position and size of a control in logical pixels, as the control stores them.
struct ControlBox {
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;
};

// An icon sized from the view's longer side and centred at the given fractions of the view.
// `aspect` is the icon picture's width over its height.
ControlBox LayoutIcon(double viewWidth, double viewHeight, double viewLongSide, double sizeRatio,
                      double aspect, double centreX, double centreY);

// Where a press of `scale` puts an icon so that it grows about its centre; also fills the
// placement's centre and resting position.
ControlBox PressedIconBox(const ControlBox& icon, float scale, IconPlacement& placement);
