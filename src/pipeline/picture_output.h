#pragma once

#include <QSize>

#include <cstdint>

class TBitmap;

// Something the road of a frame hands the picture shown to (a recording, the virtual camera): the
// motion picture or the camera picture, mirrored as shown. The road computes the picture once per
// frame at each size its outputs ask for; outputs that ask for the same size share one bitmap.
// Called on the GUI thread, inside the frame's road: an output that falls behind drops the
// picture, it never makes the road wait.
class PictureOutput {
 public:
  virtual ~PictureOutput() = default;
  // The size this output takes the picture in, for a picture shown at `shown` (the capture size).
  virtual QSize PictureSize(QSize shown) const = 0;
  // This frame's picture at PictureSize(shown), stamped `timeNs` on the camera's clock. Valid only
  // during the call.
  virtual void TakePicture(const TBitmap& picture, std::int64_t timeNs) = 0;
};
