#include "mainwindow/icon_layout.h"

ControlBox LayoutIcon(double viewWidth, double viewHeight, double viewLongSide, double sizeRatio,
                      double aspect, double centreX, double centreY) {
  ControlBox box;
  box.Height = float(viewLongSide * sizeRatio);
  box.Width = float(double(box.Height) * aspect);
  box.X = float(viewWidth * centreX - double(box.Width) * 0.5);
  box.Y = float(viewHeight * centreY - double(box.Height) * 0.5);
  return box;
}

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
