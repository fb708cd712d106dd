#pragma once

#include <QRegion>

#include "framework/bitmap.h"

class QPainter;
class QWidget;

// The pixels a widget's paint lands in, for a widget that writes its picture there itself instead
// of having Qt copy it from a bitmap: a view (no copy) of the device pixels under the widget's
// rectangle, and the part of them this paint covers; Qt leaves the rest as it is.
struct TPaintPixels {
  TBitmapData Pixels;  // Data is null when the paint cannot be written in place
  QRegion Region;      // in the view's pixels
  bool IsValid() const { return Pixels.Data != nullptr; }
};

// Inside `widget`'s paintEvent, with `painter` begun on the widget: the pixels, when Qt paints into
// an image of 32-bit pixels at whole device pixels of the widget's own scale (the raster backing
// store, a grab); none for any other paint (a render at another scale, a printer, a GPU surface).
TPaintPixels OpenPaintPixels(QWidget& widget, QPainter& painter);
