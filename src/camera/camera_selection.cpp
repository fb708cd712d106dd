/*
 * Picks a camera out of a device list, and a format out of that camera's formats, keeping no state
 * between calls. Cameras and formats are named by their index in the caller's list, -1 meaning
 * none, so an index is good only while that list stays as it is. The default and facing choices
 * pass over devices flagged infrared, so MarkInfraredCameras has to run on the list before them.
 * Frame rates go through CleanRate before they are compared.
 */
#include "camera/camera_selection.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// NaN, infinite and negative rates become 0. A NaN would break the strict ordering that the sorts
// rely on.
double CleanRate(double rate) {
  return std::isfinite(rate) && rate > 0 ? rate : 0.0;
}

std::int64_t Area(int w, int h) {
  return std::int64_t(w) * h;
}

std::int64_t Area(const TVideoCaptureSetting& s) {
  return Area(s.Width, s.Height);
}

// A default flag further down the list beats an earlier camera without one, but a flag on an
// infrared device is passed over.
int DefaultDeviceIndex(const QVector<CameraDeviceInfo>& devices) {
  int first = -1;
  for (int i = 0; i < devices.size(); ++i) {
    if (devices[i].infrared) continue;
    if (devices[i].isDefault) return i;
    if (first < 0) first = i;
  }
  // Infrared ones only when there is nothing else (MarkInfraredCameras never leaves that).
  return first >= 0 ? first : devices.isEmpty() ? -1 : 0;
}

SizeDistance DistanceOf(int w, int h, const TVideoCaptureSetting& r) {
  return SizeDistanceOf(w, h, r.Width, r.Height);
}

}  // namespace

// The requested size must be positive, as it is divided by; FormatIndexForSetting checks that
// first. Logarithms make half and double equally far: for 1280x720, both 640x360 and 2560x1440
// have an areaRatio of log 4.
SizeDistance SizeDistanceOf(int w, int h, int requestedWidth, int requestedHeight) {
  if (w <= 0 || h <= 0) return {true, std::numeric_limits<double>::infinity()};
  SizeDistance d;
  const double aspect = (double(w) / h) / (double(requestedWidth) / requestedHeight);
  // The 1 % margin lets 848x480 count as 16:9, being 0.6 % off, while 640x480 is 25 % off and does
  // not.
  d.otherAspect = std::abs(std::log(aspect)) > std::log(1.01);
  d.areaRatio =
      std::abs(std::log(double(Area(w, h)) / double(Area(requestedWidth, requestedHeight))));
  return d;
}

bool IsGreyFormat(const CameraFormatInfo& format) {
  return format.pixelFormat != FrameFormat::Jpeg &&
         format.gstFormat.startsWith(QLatin1String("GRAY"));
}

void MarkInfraredCameras(QVector<CameraDeviceInfo>& devices) {
  auto greyOnly = [](const CameraDeviceInfo& d) {
    // all_of is true for an empty list, so without the first test a camera that lists no formats
    // would be marked.
    return !d.formats.isEmpty() && std::all_of(d.formats.begin(), d.formats.end(), IsGreyFormat);
  };
  // Colour is looked for across the whole list first: where every camera is grey, none is marked
  // and they all stay selectable.
  bool anyColour = false;
  for (const CameraDeviceInfo& d : devices)
    anyColour = anyColour || std::any_of(d.formats.begin(), d.formats.end(),
                                         [](const auto& f) { return !IsGreyFormat(f); });
  for (CameraDeviceInfo& d : devices) d.infrared = anyColour && greyOnly(d);
}

// An empty path proves nothing, hence the test. The relation is not transitive: a may match b by
// path and b match c by description and formats, though a and c share nothing.
bool IsSameCamera(const CameraDeviceInfo& a, const CameraDeviceInfo& b) {
  return a.id == b.id || (!a.devicePath.isEmpty() && a.devicePath == b.devicePath) ||
         (a.description == b.description && a.formats == b.formats);
}

QVector<int> DistinctDeviceIndexes(const QVector<CameraDeviceInfo>& devices) {
  // The device's own entry is there with or without a PipeWire session, and streams with no
  // daemon in between.
  auto preferred = [&](int a, int b) {
    // Direct entries rank before PipeWire ones, then the lower index wins. No two entries rank
    // equal, so of two that match exactly one is dropped.
    if (devices[a].throughPipeWire != devices[b].throughPipeWire)
      return !devices[a].throughPipeWire;
    return a < b;
  };
  QVector<int> kept;
  for (int i = 0; i < devices.size(); ++i) {
    // Against every other entry, dropped ones too: a copy may match only a dropped copy.
    bool better = false;
    for (int j = 0; j < devices.size() && !better; ++j)
      better = j != i && preferred(j, i) && IsSameCamera(devices[j], devices[i]);
    if (!better) kept.push_back(i);
  }
  return kept;
}

int DeviceIndexForKind(const QVector<CameraDeviceInfo>& devices, TCameraKind kind) {
  const int fallback = DefaultDeviceIndex(devices);
  if (kind == TCameraKind::Default || fallback < 0) return fallback;
  const auto wanted =
      kind == TCameraKind::FrontCamera ? CameraPosition::Front : CameraPosition::Back;
  bool anyPosition = false;
  for (int i = 0; i < devices.size(); ++i) {
    if (devices[i].infrared) continue;
    if (devices[i].position == wanted) return i;
    anyPosition = anyPosition || devices[i].position != CameraPosition::Unspecified;
  }
  // Only when no usable camera states its position is the back camera guessed, as the first one
  // that is not the default. With two such cameras and the default at 0, front gives 0 and back
  // gives 1. If any position is known, the default is used instead.
  if (!anyPosition && kind == TCameraKind::BackCamera) {
    for (int i = 0; i < devices.size(); ++i)
      if (i != fallback && !devices[i].infrared) return i;
  }
  return fallback;
}

// A valid `front` overrides the stated positions, and the back camera must then differ from it.
// With two cameras of unknown position, the default at 0 and `front` 1, the usual back camera is 1
// as well, so the loop gives 0. A lone camera serves as both.
int DeviceIndexForKind(const QVector<CameraDeviceInfo>& devices, TCameraKind kind, int front) {
  if (front < 0 || front >= devices.size()) return DeviceIndexForKind(devices, kind);
  if (kind == TCameraKind::FrontCamera) return front;
  const int usual = DeviceIndexForKind(devices, kind);
  if (kind == TCameraKind::Default || usual != front) return usual;
  for (int i = 0; i < devices.size(); ++i)
    if (i != front && !devices[i].infrared) return i;
  return front;
}

TVideoCaptureSetting SettingOf(const CameraFormatInfo& format) {
  TVideoCaptureSetting s;
  s.Width = format.width;
  s.Height = format.height;
  s.FrameRate = CleanRate(format.maxFps);
  s.MinFrameRate = CleanRate(format.minFps);
  s.MaxFrameRate = s.FrameRate;
  return s;
}

void SortCaptureSettings(QVector<TVideoCaptureSetting>& settings,
                         TVideoCaptureSettingPriority priority) {
  auto byArea = [](const TVideoCaptureSetting& a, const TVideoCaptureSetting& b) {
    return Area(a) > Area(b);
  };
  auto byRate = [](const TVideoCaptureSetting& a, const TVideoCaptureSetting& b) {
    return a.FrameRate > b.FrameRate;
  };
  if (priority == TVideoCaptureSettingPriority::Resolution) {
    std::stable_sort(settings.begin(), settings.end(), [&](const auto& a, const auto& b) {
      // The rate decides only when neither area is larger; settings equal in both keep the
      // device's order.
      return byArea(a, b) || (!byArea(b, a) && byRate(a, b));
    });
  } else {
    std::stable_sort(settings.begin(), settings.end(), [&](const auto& a, const auto& b) {
      return byRate(a, b) || (!byRate(b, a) && byArea(a, b));
    });
  }
}

// Formats that differ only in pixel layout give equal settings, and sorting reorders them, so a
// position in this list is no index into device.formats.
QVector<TVideoCaptureSetting> CaptureSettingsOf(const CameraDeviceInfo& device,
                                                TVideoCaptureSettingPriority priority) {
  QVector<TVideoCaptureSetting> settings;
  settings.reserve(device.formats.size());
  // Rates are finite here (SettingOf), as the order needs.
  for (const CameraFormatInfo& f : device.formats) settings.push_back(SettingOf(f));
  SortCaptureSettings(settings, priority);
  return settings;
}

// Size is settled first, then rate, then pixel format, so a better rate never moves the choice to
// another size.
int FormatIndexForSetting(const CameraDeviceInfo& device, const TVideoCaptureSetting& requested) {
  if (device.formats.isEmpty() || requested.Width <= 0 || requested.Height <= 0) return -1;

  // The size to use: the first format nearest to the request decides it.
  int sizeOf = -1;
  SizeDistance best;
  for (int i = 0; i < device.formats.size(); ++i) {
    const CameraFormatInfo& f = device.formats[i];
    const SizeDistance d = DistanceOf(f.width, f.height, requested);
    if (sizeOf < 0 || d < best) {
      sizeOf = i;
      best = d;
    }
  }
  const int w = device.formats[sizeOf].width;
  const int h = device.formats[sizeOf].height;

  // Formats of a rate within 1 % of the request count as delivering it (29.97 for 30).
  const double wantRate = CleanRate(requested.FrameRate);
  auto reaches = [&](const CameraFormatInfo& f) {
    // A request without a usable rate is reached by nothing, which makes the fastest format win
    // below.
    return wantRate > 0 && CleanRate(f.maxFps) >= wantRate * 0.99;
  };
  bool anyReaches = false;
  for (const CameraFormatInfo& f : device.formats)
    anyReaches = anyReaches || (f.width == w && f.height == h && reaches(f));

  // Is a better than b for this request?
  auto better = [&](const CameraFormatInfo& a, const CameraFormatInfo& b) {
    const double ra = CleanRate(a.maxFps), rb = CleanRate(b.maxFps);
    // Of the rates that reach the request the lowest wins, otherwise the highest there is. For 30
    // out of 15, 29.97 and 60 the limit is 29.7, so 29.97 is taken; for 120 it is 60.
    if (ra != rb) return anyReaches ? (reaches(a) && (!reaches(b) || ra < rb)) : ra > rb;
    // Uncompressed beats JPEG only at equal rates: for a request of 30, JPEG at 30 still wins over
    // YUY2 at 5.
    return a.pixelFormat != FrameFormat::Jpeg && b.pixelFormat == FrameFormat::Jpeg;
  };
  int chosen = -1;
  for (int i = 0; i < device.formats.size(); ++i) {
    const CameraFormatInfo& f = device.formats[i];
    if (f.width != w || f.height != h) continue;
    if (chosen < 0 || better(f, device.formats[chosen])) chosen = i;
  }
  return chosen;
}
