#pragma once

#include <QVector>

#include <memory>
#include <mutex>
#include <optional>

#include "camera/camera.h"
#include "camera/camera_frame.h"
#include "camera/camera_selection.h"

typedef struct _GstDevice GstDevice;

// The real camera, on GStreamer: cameras from a device monitor on Video/Source (one for the whole
// process, with hot-plugs from its bus), and for capture
// the device's own element, a capsfilter for the chosen format, jpegdec for MJPEG and an appsink.
// Frames arrive on GStreamer's streaming thread, which raises sampleBufferReady and waits in it;
// errors come from the pipeline's bus as they happen.
class GstCamera final : public CameraComponent {
  Q_OBJECT

 public:
  explicit GstCamera(QObject* parent = nullptr);
  ~GstCamera() override;

  bool Active() const override { return capture_ != nullptr; }
  void SetActive(bool active) override;
  TCameraKind Kind() const override { return kind_; }
  void SetKind(TCameraKind kind) override;
  TVideoCaptureSettingPriority CaptureSettingPriority() const override { return priority_; }
  void SetCaptureSettingPriority(TVideoCaptureSettingPriority priority) override {
    priority_ = priority;
  }
  QVector<TVideoCaptureSetting> GetAvailableCaptureSettings() const override;
  TVideoCaptureSetting CaptureSetting() const override;
  void SetCaptureSetting(const TVideoCaptureSetting& setting) override;
  QSize LatestFrameSize() const override;
  QString Name() const override;
  bool SampleBufferToBitmap(TBitmap& bitmap, TSizing sizing,
                            TMirroring mirroring = TMirroring::None,
                            const TRowsWritten& rows = {}) override;
  void RefreshDevices() override;

  // The cameras there are now, each once, in the order GStreamer lists them.
  static QVector<CameraDeviceInfo> ListCameras();
  // Makes `camera` the one that FrontCamera selects, while it is connected.
  void SetFrontCamera(const CameraDeviceInfo& camera);

  // The selected camera.
  std::optional<CameraDeviceInfo> Device() const;
  // The latest frame as the camera delivered it; invalid while inactive.
  CameraFrame LatestFrame() const;

 private:
  struct Capture;

  void LoadDevices();
  void ClearDevices();
  int IndexForKind(TCameraKind kind) const;
  void SelectDevice(int index);
  bool StartCapture();
  void StopCapture();
  void RestartCapture();
  void FinishTeardowns();
  // Destroys a stopped pipeline and lifts the refusals it made.
  void TearDown(std::shared_ptr<Capture> capture);
  void OnCaptureFailed(quint64 generation, TCameraFault fault);
  void OnDevicesMessage();

  QVector<GstDevice*> devices_;            // each camera once, referenced
  QVector<CameraDeviceInfo> deviceInfos_;  // the same as plain values
  int device_ = -1;
  int format_ = -1;
  // The last setting asked for, re-applied when the camera changes; the default size at 30 fps
  // until then.
  TVideoCaptureSetting requested_ =
      TVideoCaptureSetting::Make(kDefaultCaptureWidth, kDefaultCaptureHeight, 30);
  TCameraKind kind_ = TCameraKind::Default;
  std::optional<CameraDeviceInfo> front_;  // chosen on the command line or remembered
  // The camera lost while capturing, until it returns or another is started or chosen.
  std::optional<CameraDeviceInfo> lost_;
  bool failedDisconnected_ = false;  // the last capture ended as disconnected
  TVideoCaptureSettingPriority priority_ = TVideoCaptureSettingPriority::Resolution;

  std::shared_ptr<Capture> capture_;
  // Pipelines stopped from inside a frame's handler: their streaming thread waits for that
  // handler, so they are torn down once it has returned.
  QVector<std::shared_ptr<Capture>> teardowns_;
  bool startPending_ = false;
  quint64 generation_ = 0;

  mutable std::mutex frameMutex_;  // guards latest_: written on the streaming thread
  CameraFrame latest_;
};
