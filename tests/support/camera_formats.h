#pragma once

#include "camera/camera_selection.h"

// A camera format as tests write them: size, pixel format and rate range.
inline CameraFormatInfo Fmt(int w, int h, FrameFormat format, float minFps, float maxFps) {
  CameraFormatInfo f;
  f.width = w;
  f.height = h;
  f.pixelFormat = format;
  f.minFps = minFps;
  f.maxFps = maxFps;
  return f;
}
