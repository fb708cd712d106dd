#pragma once

#include <QImage>
#include <QRandomGenerator>

#include "pipeline/motion_kernel.h"

// A w x h picture of random colours, each channel from 0 to `range`.
inline QImage Noise(int w, int h, quint32 seed, int range) {
  QImage image(w, h, QImage::Format_RGB32);
  QRandomGenerator rng(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.setPixel(x, y,
                     qRgb(rng.bounded(range + 1), rng.bounded(range + 1), rng.bounded(range + 1)));
  return image;
}

// The motion image of two pictures by the pixel rule, pixel by pixel.
inline QImage ExpectedMotion(const QImage& current, const QImage& previous) {
  QImage motion(current.size(), QImage::Format_RGB32);
  for (int y = 0; y < current.height(); ++y)
    for (int x = 0; x < current.width(); ++x)
      motion.setPixel(x, y, MotionPixel(current.pixel(x, y), previous.pixel(x, y)));
  return motion;
}
