#pragma once

#include <QImage>

#include "framework/bitmap.h"

// `from` (32-bit, opaque) into `to` at `to`'s size, which the caller sets (RGB32): copied at the
// same size, else scaled smoothly to fill it.
void ScalePicture(const QImage& from, TBitmap& to);
