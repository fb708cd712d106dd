/*
 * Pure geometry for the overlay icons: one function gives the resting box, the other the shifted
 * box of a held icon.
 */
#include "mainwindow/icon_layout.h"

// A view of 1000 by 500 with size ratio 0.1, aspect 1 and centre 0.5, 0.4 gives a 100 by 100 icon
// at 450, 150.
ControlBox LayoutIcon(double viewWidth, double viewHeight, double viewLongSide, double sizeRatio,
                      double aspect, double centreX, double centreY) {
  ControlBox box;
  box.Height = float(viewLongSide * sizeRatio);
  box.Width = float(double(box.Height) * aspect);
  box.X = float(viewWidth * centreX - double(box.Width) * 0.5);
  box.Y = float(viewHeight * centreY - double(box.Height) * 0.5);
  return box;
}

// Width and height stay unscaled; the caller sets the scale itself. An icon of 100 by 100 at 450,
// 150 has its centre at 500, 200, so scale 1.2 moves it to 440, 140.
ControlBox PressedIconBox(const ControlBox& icon, float scale, IconPlacement& placement) {
  placement.CentreX = std::int32_t(double(icon.Width) * 0.5 + double(icon.X));
  placement.CentreY = std::int32_t(double(icon.Height) * 0.5 + double(icon.Y));
  placement.SavedLeft = std::int32_t(icon.X);
  placement.SavedTop = std::int32_t(icon.Y);
  ControlBox pressed = icon;
  pressed.X = float(placement.CentreX - double(icon.Width) * 0.5 * double(scale));
  pressed.Y = float(placement.CentreY - double(icon.Height) * 0.5 * double(scale));
  return pressed;
}
