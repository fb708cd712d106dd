#pragma once

#include <QCameraDevice>
#include <QCameraFormat>
#include <QList>
#include <QMediaDevices>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVideoFrame>

#include <memory>
#include <optional>
#include <thread>

#include "framework/camera.h"
#include "framework/camera_selection.h"

// The real camera, on Qt Multimedia. Frames arrive on the GUI thread (the video sink lives
// there), so OnSampleBufferReady is raised on the GUI thread too. The capture pipeline exists
// only while the camera is active: Qt's GStreamer backend runs a camera as soon as it is attached
// to a session with a sink, started or not, so an inactive camera keeps no pipeline at all.
class QtCamera final : public QObject, public CameraComponent {
  Q_OBJECT

 public:
  explicit QtCamera(QObject* parent = nullptr);
  ~QtCamera() override;

  bool Active() const override;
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
  bool SampleBufferToBitmap(TBitmap& bitmap, bool setSize, bool mirror = false,
                            const FrameRowSink* sink = nullptr) override;
  void DiagnoseStall(std::function<void(TCameraFault)> done) override;
  void RefreshDevices() override;

  // The cameras Qt lists, each once, in Qt's order.
  static QVector<CameraDeviceInfo> ListCameras();
  // Makes `camera` the one that FrontCamera selects, while it is connected.
  void SetFrontCamera(const CameraDeviceInfo& camera);

  // The selected camera and the format in force (or applied at the next start); null without
  // a camera.
  QCameraDevice Device() const;
  QCameraFormat Format() const;
  // The latest frame as Qt delivered it; invalid while inactive.
  QVideoFrame LatestFrame() const { return frame_; }

 signals:
  // Capture started or stopped, also when the camera failed or was unplugged.
  void activeChanged(bool active);

 private:
  struct Capture;

  void LoadDevices();
  int IndexForKind(TCameraKind kind) const;
  void SelectDevice(int index);
  bool StartCapture();
  void StopCapture();
  void RestartCapture();
  void OnFrame(const class QVideoSink* sink, const QVideoFrame& frame);
  void OnCaptureFailed(TCameraFault fault);
  void NotifyActive(bool active);
  // Cameras both Qt and GStreamer list now, each once.
  static QStringList CamerasThere();
  void OnVideoInputsChanged();

  QMediaDevices mediaDevices_;
  QList<QCameraDevice> devices_;           // each camera once, in Qt's order
  QVector<CameraDeviceInfo> deviceInfos_;  // the same as plain values
  int device_ = -1;
  int format_ = -1;
  // The last setting asked for, re-applied when the camera changes; the default size at 30 fps
  // until then.
  TVideoCaptureSetting requested_ =
      TVideoCaptureSetting::Make(kDefaultCaptureWidth, kDefaultCaptureHeight, 30);
  TCameraKind kind_ = TCameraKind::Default;
  std::optional<CameraDeviceInfo> front_;  // chosen on the command line or remembered
  TVideoCaptureSettingPriority priority_ = TVideoCaptureSettingPriority::Resolution;

  std::unique_ptr<Capture> capture_;
  bool failed_ = false;  // the running capture errored; torn down at the next event loop turn
  int delivering_ = 0;   // inside OnSampleBufferReady
  QVideoFrame frame_;
  std::thread probe_;    // DiagnoseStall's look at the device
  QStringList present_;  // CamerasThere() at the last look
  QTimer presenceTimer_;
};
