#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include "camera/camera_frame.h"
#include "framework/types.h"

// Which camera a kind selects, what settings it offers and which of its formats a requested
// setting maps to: plain functions over plain values, so they are testable without a device.

// One way a camera can deliver pictures. Raw formats the conversion does not know have
// pixelFormat Invalid and keep their GStreamer name in `gstFormat`; GStreamer converts them.
struct CameraFormatInfo {
  int width = 0;
  int height = 0;
  FrameFormat pixelFormat = FrameFormat::Invalid;  // Jpeg for MJPEG
  float minFps = 0;
  float maxFps = 0;
  QString gstFormat;  // the raw format's GStreamer name; empty for MJPEG
  // maxFps as the camera states it (30000/1001), for asking for exactly that rate; 0/1 for none.
  int fpsNumerator = 0;
  int fpsDenominator = 1;
  friend bool operator==(const CameraFormatInfo&, const CameraFormatInfo&) = default;
};

enum class CameraPosition { Unspecified, Front, Back };

// The node property that marks this program's own virtual camera, which it never lists among its
// cameras: reading its own picture back would be a loop.
inline constexpr char kOwnVirtualCameraProperty[] = "quenvale.virtual-camera";

// How far a size is from the requested one: the same aspect within 1 % first, then the area.
struct SizeDistance {
  bool otherAspect = false;
  double areaRatio = 0;  // |ln(area / requested area)|
  bool operator<(const SizeDistance& o) const {
    if (otherAspect != o.otherAspect) return !otherAspect;
    return areaRatio < o.areaRatio;
  }
};
// Infinitely far for an empty size.
SizeDistance SizeDistanceOf(int w, int h, int requestedWidth, int requestedHeight);

struct CameraDeviceInfo {
  QByteArray id;
  QString description;
  CameraPosition position = CameraPosition::Unspecified;
  bool isDefault = false;
  QVector<CameraFormatInfo> formats;
  // The device node behind the entry (/dev/video0), where its provider tells.
  QString devicePath;
  // Reached through PipeWire rather than from the device itself.
  bool throughPipeWire = false;
  // The grey-only node beside a colour camera, as laptops have for face login: never the front or
  // back camera while a colour one is there, though it can be chosen by name.
  bool infrared = false;
};

// A raw format of grey alone (GRAY8, GRAY16_LE, GRAY10_LE32, ...).
bool IsGreyFormat(const CameraFormatInfo& format);

// Marks as infrared each camera that offers only grey formats while another one offers colour.
// Neither V4L2 nor PipeWire marks an infrared node as such; its formats tell it apart. A camera
// that is grey alone is kept as a camera.
void MarkInfraredCameras(QVector<CameraDeviceInfo>& devices);

// Entries with the same id, the same device node, or the same description and the same formats
// are one camera: two of the system's camera services may list one device. (Two cameras of one
// model thus count as one.)
bool IsSameCamera(const CameraDeviceInfo& a, const CameraDeviceInfo& b);

// Indexes of the devices to keep, in order: one entry of each camera, the one that reaches the
// device itself before one through PipeWire, else the first listed.
QVector<int> DistinctDeviceIndexes(const QVector<CameraDeviceInfo>& devices);

// The device a kind selects, or -1 without devices. Front or back: the first device facing that
// way. When no device reports a position (as webcams don't), the default device is the
// front one and the first other device the back one. Otherwise, and for Default, the default
// device (the first flagged default, else the first listed). Infrared devices are passed over
// while another one is there.
int DeviceIndexForKind(const QVector<CameraDeviceInfo>& devices, TCameraKind kind);

// The same with a camera chosen as the front one (an index into devices; -1 for none): Front
// selects it, infrared or not, and Back the usual back camera unless that is the chosen one, then
// the first other that is not infrared.
int DeviceIndexForKind(const QVector<CameraDeviceInfo>& devices, TCameraKind kind, int front);

// A format as a capture setting: FrameRate is the format's maximum rate, which is the rate a
// GStreamer camera source settles on when the rate is left open.
TVideoCaptureSetting SettingOf(const CameraFormatInfo& format);

// The order in which a camera lists its settings for a priority: Resolution puts larger areas
// first, then higher rates; FrameRate higher rates first, then larger areas. Equal settings keep
// their order. Rates must not be NaN.
void SortCaptureSettings(QVector<TVideoCaptureSetting>& settings,
                         TVideoCaptureSettingPriority priority);

// Every format of the device as a setting (one per format, repeats kept), in the order of
// SortCaptureSettings.
QVector<TVideoCaptureSetting> CaptureSettingsOf(const CameraDeviceInfo& device,
                                                TVideoCaptureSettingPriority priority);

// The format that serves a requested setting, or -1 when the device has no formats or the
// request has no size. Size: the requested one if the device has it, otherwise the nearest: same
// aspect ratio (within 1 %) first, then the closest area (by ratio). Among the formats of that
// size: of those whose maximum rate reaches the requested rate the slowest, so that the rate in
// force is the one asked for; when none reaches it, or the request has no rate, the fastest.
// Ties go to a raw format before MJPEG (no decoding), then to the device's order.
int FormatIndexForSetting(const CameraDeviceInfo& device, const TVideoCaptureSetting& requested);
