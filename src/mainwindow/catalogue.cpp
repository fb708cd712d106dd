/*
 * Reduces the settings a camera reports to one entry per size and converts between catalogue
 * entries and track bar values. BuildResolutionCatalogue makes the entries, their labels and the
 * last index, which the other functions take as their upper bound. NearestResolutionIndex serves
 * callers that have a size but no matching entry. The functions share no state, so each result
 * depends on the arguments alone, apart from the translated label.
 */
#include "mainwindow/catalogue.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

#include "camera/camera_selection.h"

// Of several rates for one size the highest is kept, in the place where the size first appeared.
// 640x480 at 30, 1280x720 at 30 and 640x480 at 60 give 640x480 at 60, then 1280x720 at 30, with
// last index 1 and a third element left zero.
ResolutionCatalogue BuildResolutionCatalogue(const QVector<TVideoCaptureSetting>& captureSettings) {
  ResolutionCatalogue c;
  c.PreferredSetting = TVideoCaptureSetting::Make(kDefaultCaptureWidth, kDefaultCaptureHeight, 0);
  c.ResolutionSettings.fill(TVideoCaptureSetting{}, captureSettings.size());
  // The last index is 0 here too, so it cannot tell an empty catalogue from one with a single
  // entry.
  if (captureSettings.isEmpty()) return c;

  auto& entries = c.ResolutionSettings;
  // Seeded without the height check, so that a camera with only tall settings still has an entry.
  entries[0] = captureSettings[0];
  for (const TVideoCaptureSetting& s : captureSettings) {
    if (s.Height > kMaxCatalogueHeight) continue;
    bool found = false;
    for (int j = 0; j <= c.LastResolutionIndex; ++j) {
      TVideoCaptureSetting& entry = entries[j];
      if (entry.Width != s.Width || entry.Height != s.Height) continue;
      // NaN rates compare false and so neither replace nor become preferred.
      if (HasDefaultCaptureSize(s) && s.FrameRate > c.PreferredSetting.FrameRate)
        c.PreferredSetting = s;
      found = true;
      if (entry.FrameRate < s.FrameRate) {
        entry = s;
        break;
      }
    }
    if (!found) entries[++c.LastResolutionIndex] = s;
  }
  for (int i = 0; i <= c.LastResolutionIndex; ++i) c.Labels << ResolutionLabel(entries[i]);
  return c;
}

QString ResolutionLabel(const TVideoCaptureSetting& setting) {
  //: In the resolution panel's one-line label, about 270 pixels wide: %1 and %2 are pixels.
  return QCoreApplication::translate("TQuenvaleMainForm", "Camera width = %1, height = %2")
      .arg(setting.Width)
      .arg(setting.Height);
}

int ResolutionIndexForTrackValue(float value, int lastResolutionIndex) {
  // Clamp before converting: a huge or NaN value must not overflow the integer.
  const double v = std::isnan(value) ? 0.0 : std::clamp(double(value), -1e9, 1e9);
  // The fraction is cut off: with last index 4, value 1.9 counts as 1 and gives entry 3, and value
  // 9 gives -5, which is clamped to 0. The last index must not be negative.
  const long long index = lastResolutionIndex - static_cast<long long>(v);
  return int(std::clamp<long long>(index, 0, lastResolutionIndex));
}

// With last index 4, entry 4 gives value 0 and entry 0 gives value 4. A negative last index gives
// 0.
int TrackValueForResolutionIndex(int index, int lastResolutionIndex) {
  return std::clamp(lastResolutionIndex - index, 0, std::max(0, lastResolutionIndex));
}

int NearestResolutionIndex(const QVector<TVideoCaptureSetting>& resolutionSettings,
                           int lastResolutionIndex, int width, int height) {
  // An empty catalogue still has last index 0; bounding by the element count makes it -1 and ends
  // the search before any element is read.
  const int last = std::min(lastResolutionIndex, int(resolutionSettings.size()) - 1);
  if (last < 0 || width <= 0 || height <= 0) return 0;
  int best = 0;
  SizeDistance bestDistance{true, std::numeric_limits<double>::infinity()};
  for (int i = 0; i <= last; ++i) {
    const TVideoCaptureSetting& e = resolutionSettings[i];
    const SizeDistance distance = SizeDistanceOf(e.Width, e.Height, width, height);
    // Strictly nearer, so the earlier of two equally near entries wins.
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}
