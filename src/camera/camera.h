#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QVector>

#include <cstdint>

#include "framework/bitmap.h"
#include "framework/types.h"

// Why a camera stopped delivering pictures, as far as its component can tell.
enum class TCameraFault {
  None,
  NotFound,           // there is no camera
  InUse,              // another program holds the device
  PermissionDenied,   // the system does not let us open the device
  Disconnected,       // the device went away
  FailedToStart,      // the device refused to start
  UnsupportedFormat,  // frames come in a format that cannot be converted
  NoPictures,         // the stream runs but brings nothing
};

// The camera component the window talks to. Everything but sampleBufferReady is called on the
// GUI thread.
class CameraComponent : public QObject {
  Q_OBJECT

 public:
  explicit CameraComponent(QObject* parent = nullptr) : QObject(parent) {}

  virtual bool Active() const = 0;
  // Writing false stops capture; once it returns no further sampleBufferReady starts, and a
  // capture thread waiting in SynchronizeWithGui is released.
  virtual void SetActive(bool active) = 0;

  virtual TCameraKind Kind() const = 0;
  // Selects the first camera that faces that way, or the system's default one. A running camera
  // that this moves to another device stops; the caller starts it again.
  virtual void SetKind(TCameraKind kind) = 0;

  virtual TVideoCaptureSettingPriority CaptureSettingPriority() const = 0;
  virtual void SetCaptureSettingPriority(TVideoCaptureSettingPriority priority) = 0;

  // The selected camera's settings in the order of CaptureSettingPriority; empty without a camera.
  virtual QVector<TVideoCaptureSetting> GetAvailableCaptureSettings() const = 0;

  // The setting in force. Writing applies the matching setting or the nearest one the camera has.
  virtual TVideoCaptureSetting CaptureSetting() const = 0;
  virtual void SetCaptureSetting(const TVideoCaptureSetting& setting) = 0;

  // The selected camera's name as the system lists it; empty without a camera.
  virtual QString Name() const { return {}; }

  // Size of the latest captured frame, or an empty size when there is none.
  virtual QSize LatestFrameSize() const = 0;

  // Copies the latest frame into bitmap (opaque, TPixelFormat::RGB32). Returns false when there is
  // no frame, it cannot be converted or `sizing` refuses its size; the bitmap is then unchanged.
  // `rows`, when set, may be told of the rows as they are written; a camera need not.
  virtual bool SampleBufferToBitmap(TBitmap& bitmap, TSizing sizing,
                                    TMirroring mirroring = TMirroring::None,
                                    const TRowsWritten& rows = {}) = 0;

  // Looks for cameras now rather than waiting to be told; raises devicesChanged if they differ.
  virtual void RefreshDevices() = 0;

 signals:
  // Raised once for each captured frame, on the capture thread (not the GUI thread): connect with
  // Qt::DirectConnection. While the listeners run the camera captures nothing more; the frame
  // stays the latest until they return.
  void sampleBufferReady(CameraComponent* sender, std::int64_t timeNs);
  // The rest are raised on the GUI thread. Capture started or stopped, asked for or not.
  void activeChanged(CameraComponent* sender, bool active);
  // Capture stopped without being asked to; Active() is already false.
  void captureFault(CameraComponent* sender, TCameraFault fault);
  // Cameras were added or removed; the available settings may differ now.
  void devicesChanged(CameraComponent* sender);
  // The camera that was lost while capturing (unplugged, or failed as disconnected and then
  // removed) is connected again and selected once more, after the devicesChanged that lists it.
  // It is not started. Another camera plugged in raises no such event; nor does the lost one once
  // another camera was started or chosen in the meantime.
  void deviceReturned(CameraComponent* sender);
};
