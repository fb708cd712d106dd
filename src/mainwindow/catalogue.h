#pragma once

#include <QStringList>
#include <QVector>

#include "framework/types.h"

// The distinct resolutions of a camera's capture settings, in the order the camera reported them.
struct ResolutionCatalogue {
  // As many elements as settings were reported; entries 0..LastResolutionIndex are the catalogue,
  // the rest all zero.
  QVector<TVideoCaptureSetting> ResolutionSettings;
  int LastResolutionIndex = 0;
  // The setting of the default size to apply by default; frame rate 0 when none was found.
  TVideoCaptureSetting PreferredSetting;
  // One line per entry; empty when nothing was reported.
  QStringList Labels;
};

// Settings taller than this are left out, except the first one reported.
inline constexpr int kMaxCatalogueHeight = 1080;

ResolutionCatalogue BuildResolutionCatalogue(const QVector<TVideoCaptureSetting>& captureSettings);

QString ResolutionLabel(const TVideoCaptureSetting& setting);

// The track bar runs the other way round from the catalogue: value 0 is the last entry.
int ResolutionIndexForTrackValue(float value, int lastResolutionIndex);
int TrackValueForResolutionIndex(int index, int lastResolutionIndex);

// The catalogue entry nearest to a wanted size: the same size if there is one, else the nearest
// area among entries of the same shape (aspect ratio within 1 %), else the nearest area of all.
// 0 for an empty catalogue.
int NearestResolutionIndex(const QVector<TVideoCaptureSetting>& resolutionSettings,
                           int lastResolutionIndex, int width, int height);
