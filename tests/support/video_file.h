#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

// A recorded WebM file decoded with GStreamer (matroskademux ! vp8dec), as a player reads it.
struct DecodedVideo {
  bool ok = false;                // decoded to its end without an error
  QString error;                  // why not
  std::vector<std::int64_t> pts;  // every frame's time stamp, in ns
  QImage middle;                  // the frame halfway through, RGB32
  double Seconds() const { return pts.size() < 2 ? 0 : double(pts.back() - pts.front()) / 1e9; }
};

DecodedVideo DecodeVideo(const QString& path);
