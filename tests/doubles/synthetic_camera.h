#pragma once

#include <QImage>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "camera/camera.h"
#include "camera/camera_frame.h"

// A camera without hardware, for tests and benchmarks. While active, a capture thread of its own
// draws frames at the frame rate of the capture setting in force: moving shapes over a still
// background. In manual mode there is no thread and frames are pushed with DeliverFrame.
class SyntheticCamera final : public CameraComponent {
  Q_OBJECT

 public:
  // Fills `frame` (already sized and RGB32) for the given frame index.
  using FrameGenerator = std::function<void(QImage& frame, std::int64_t index)>;

  struct Options {
    QVector<TVideoCaptureSetting> frontSettings;
    // Empty: the back camera is the front camera, as on a machine with one camera.
    QVector<TVideoCaptureSetting> backSettings;
    bool ownThread = true;
    // Applied settings differ from requested ones when set (a camera with a mind of its own).
    std::function<TVideoCaptureSetting(const TVideoCaptureSetting&)> adjustSetting;
  };

  explicit SyntheticCamera(Options options);
  ~SyntheticCamera() override;

  bool Active() const override { return active_; }
  void SetActive(bool active) override;
  TCameraKind Kind() const override { return kind_; }
  void SetKind(TCameraKind kind) override;
  TVideoCaptureSettingPriority CaptureSettingPriority() const override { return priority_; }
  void SetCaptureSettingPriority(TVideoCaptureSettingPriority priority) override;
  QVector<TVideoCaptureSetting> GetAvailableCaptureSettings() const override;
  TVideoCaptureSetting CaptureSetting() const override;
  void SetCaptureSetting(const TVideoCaptureSetting& setting) override;
  QSize LatestFrameSize() const override;
  QString Name() const override;
  // Frames given as CameraFrame tell `rows` of each band, as the real camera does; QImage frames
  // tell nothing.
  bool SampleBufferToBitmap(TBitmap& bitmap, TSizing sizing,
                            TMirroring mirroring = TMirroring::None,
                            const TRowsWritten& rows = {}) override;
  void RefreshDevices() override {}  // plugged by Unplug and PlugIn only

  // Failures to act out. A device fault other than None (a busy device, say) refuses the next
  // start with that fault. A stall stops frames without an error. Fail stops a running capture
  // with an error, as a camera's bus reports one.
  void SetDeviceFault(TCameraFault fault) { deviceFault_ = fault; }
  void Fail(TCameraFault fault);
  void SetStalled(bool stalled) { stalled_ = stalled; }
  // The camera goes away (its settings with it) or comes back, as a plugged device does. `same`:
  // the camera that went, which raises deviceReturned if it went while capturing; otherwise
  // another camera with the same settings.
  void Unplug();
  void PlugIn(bool same = true);

  void SetFrameGenerator(FrameGenerator generator);
  // Manual mode: makes `frame` the latest frame and raises sampleBufferReady on this thread.
  void DeliverFrame(const QImage& frame);
  // Manual mode: the same with a frame in a camera's own pixel format, converted as the real
  // camera converts it.
  void DeliverFrame(const CameraFrame& frame);

  std::int64_t FramesProduced() const { return framesProduced_; }
  int StartCount() const { return startCount_; }

  // The default picture: a still background with a bright square moving across it.
  static void DrawDefaultFrame(QImage& frame, std::int64_t index);

 private:
  void CaptureLoop();
  void StopThread();
  const QVector<TVideoCaptureSetting>& SettingsForKind() const;

  Options options_;
  bool active_ = false;
  TCameraKind kind_ = TCameraKind::Default;
  TVideoCaptureSettingPriority priority_ = TVideoCaptureSettingPriority::Resolution;

  mutable std::mutex mutex_;  // guards setting_, latest_, generator_
  std::condition_variable wake_;
  TVideoCaptureSetting setting_;
  QImage latest_;
  CameraFrame latestFrame_;  // used instead of latest_ when valid
  FrameGenerator generator_;

  QThread* thread_ = nullptr;
  std::atomic<bool> stop_{false};
  std::atomic<std::int64_t> framesProduced_{0};
  int startCount_ = 0;
  std::atomic<TCameraFault> deviceFault_{TCameraFault::None};
  std::atomic<bool> stalled_{false};
  bool unplugged_ = false;
  bool lost_ = false;  // unplugged while capturing, and not started since
};

// A realistic webcam's list: several resolutions, some listed more than once.
QVector<TVideoCaptureSetting> TypicalWebcamSettings();
