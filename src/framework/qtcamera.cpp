#include "framework/qtcamera.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QTimer>
#include <QVideoSink>

#include <chrono>
#include <memory>

#include "framework/camera_probe.h"
#include "framework/frame_conversion.h"

// One running pipeline. Members are destroyed camera first, sink last.
struct QtCamera::Capture {
  std::unique_ptr<QVideoSink> sink;
  std::unique_ptr<QMediaCaptureSession> session;
  std::unique_ptr<QCamera> camera;

  // Stops the camera and detaches it, so that the device is released before anything is freed.
  ~Capture() {
    if (camera) camera->stop();
    if (session) {
      session->setCamera(nullptr);
      session->setVideoSink(nullptr);
    }
  }
};

QtCamera::QtCamera(QObject* parent) : QObject(parent) {
  LoadDevices();
  SelectDevice(IndexForKind(kind_));
  // Queued: Qt emits the signal while it builds its media backend, under a lock that a direct
  // call back into QMediaDevices::videoInputs() would take again.
  connect(&mediaDevices_, &QMediaDevices::videoInputsChanged, this, &QtCamera::OnVideoInputsChanged,
          Qt::QueuedConnection);
  // Qt 6.4 misses some removals and returns, and keeps stale entries: look for ourselves while
  // no capture would notice.
  connect(&presenceTimer_, &QTimer::timeout, this, [this] {
    if (!capture_) RefreshDevices();
  });
  presenceTimer_.start(2000);
}

QtCamera::~QtCamera() {
  StopCapture();
  OnSampleBufferReady = nullptr;
  if (probe_.joinable()) probe_.join();
}

void QtCamera::NotifyActive(bool active) {
  emit activeChanged(active);
  if (OnActiveChanged) OnActiveChanged(this, active);
}

QVector<CameraDeviceInfo> QtCamera::ListCameras() {
  // The same cameras the window will offer: only those really there. Asking GStreamer first also
  // starts our device monitor before Qt's, so that cameras plugged in later are still heard of.
  const QStringList there = CamerasThere();
  QVector<CameraDeviceInfo> infos;
  for (const QCameraDevice& d : QMediaDevices::videoInputs())
    if (there.contains(d.description())) infos.push_back(DeviceInfoOf(d));
  QVector<CameraDeviceInfo> distinct;
  for (int i : DistinctDeviceIndexes(infos)) distinct.push_back(infos[i]);
  return distinct;
}

void QtCamera::SetFrontCamera(const CameraDeviceInfo& camera) {
  front_ = camera;
  SetKind(kind_);
}

int QtCamera::IndexForKind(TCameraKind kind) const {
  int front = -1;
  for (int i = 0; front_ && i < deviceInfos_.size() && front < 0; ++i)
    if (IsSameCamera(deviceInfos_[i], *front_)) front = i;
  return DeviceIndexForKind(deviceInfos_, kind, front);
}

QString QtCamera::Name() const {
  return device_ >= 0 ? deviceInfos_[device_].description : QString();
}

void QtCamera::LoadDevices() {
  // Only cameras that are really there: Qt keeps stale entries of unplugged ones.
  present_ = CamerasThere();
  QList<QCameraDevice> all = QMediaDevices::videoInputs();
  all.removeIf([&](const QCameraDevice& d) { return !present_.contains(d.description()); });
  QVector<CameraDeviceInfo> infos;
  infos.reserve(all.size());
  for (const QCameraDevice& d : all) infos.push_back(DeviceInfoOf(d));
  devices_.clear();
  deviceInfos_.clear();
  for (int i : DistinctDeviceIndexes(infos)) {
    devices_.push_back(all[i]);
    deviceInfos_.push_back(infos[i]);
  }
}

void QtCamera::SelectDevice(int index) {
  device_ = index;
  format_ = index < 0 ? -1 : FormatIndexForSetting(deviceInfos_[index], requested_);
}

bool QtCamera::Active() const {
  return capture_ && !failed_ && capture_->camera->isActive();
}

void QtCamera::SetActive(bool active) {
  if (!active) {
    StopCapture();
    return;
  }
  if (Active()) return;
  StopCapture();  // a failed capture not yet torn down
  if (delivering_) {
    // Restarted from the frame handler: the old pipeline goes first, at the next turn.
    QMetaObject::invokeMethod(
        this, [this] { SetActive(true); }, Qt::QueuedConnection);
    return;
  }
  if (!StartCapture() && OnCaptureFault)
    OnCaptureFault(this, device_ < 0 ? TCameraFault::NotFound : TCameraFault::FailedToStart);
}

bool QtCamera::StartCapture() {
  if (device_ < 0 || delivering_) return false;
  failed_ = false;
  capture_ = std::make_unique<Capture>();
  Capture& capture = *capture_;
  capture.sink = std::make_unique<QVideoSink>();
  capture.session = std::make_unique<QMediaCaptureSession>();
  capture.camera = std::make_unique<QCamera>(devices_[device_]);
  QCamera* camera = capture.camera.get();
  connect(camera, &QCamera::errorOccurred, this, [this](QCamera::Error error) {
    if (error != QCamera::NoError) OnCaptureFailed(TCameraFault::FailedToStart);
  });

  // Sink first, then the camera with its format already set. Attaching the sink last, to a
  // camera already streaming, can deadlock Qt 6.4 when the camera is detached soon after: the
  // new sink holds buffers for preroll while the camera's pads are shut down.
  const QVideoSink* sink = capture.sink.get();
  // The sink is the context: frames queued to it die with it, so none outlives its capture.
  connect(capture.sink.get(), &QVideoSink::videoFrameChanged, capture.sink.get(),
          [this, sink](const QVideoFrame& frame) { OnFrame(sink, frame); });
  capture.session->setVideoSink(capture.sink.get());
  const QList<QCameraFormat> formats = devices_[device_].videoFormats();
  if (format_ >= 0 && format_ < formats.size()) camera->setCameraFormat(formats[format_]);
  capture.session->setCamera(camera);
  if (camera->error() == QCamera::NoError) camera->start();
  if (!Active()) {
    StopCapture();
    return false;
  }
  connect(camera, &QCamera::activeChanged, this, [this](bool active) {
    if (!active) OnCaptureFailed(TCameraFault::NoPictures);
  });
  NotifyActive(true);
  return true;
}

void QtCamera::StopCapture() {
  frame_ = QVideoFrame();
  if (!capture_) return;
  const bool wasActive = Active();
  std::unique_ptr<Capture> capture = std::move(capture_);
  failed_ = false;
  capture->camera->disconnect(this);
  capture->sink->disconnect();
  if (delivering_) {
    // Called from the frame handler, inside the sink's signal: tear down once it has returned.
    std::shared_ptr<Capture> later(std::move(capture));
    QTimer::singleShot(0, [later] {});
  } else {
    capture.reset();
  }
  if (wasActive) NotifyActive(false);
}

void QtCamera::RestartCapture() {
  if (!capture_) return;
  if (delivering_) {
    QMetaObject::invokeMethod(this, &QtCamera::RestartCapture, Qt::QueuedConnection);
    return;
  }
  StopCapture();
  StartCapture();
}

void QtCamera::OnFrame(const QVideoSink* sink, const QVideoFrame& frame) {
  if (!capture_ || capture_->sink.get() != sink || failed_ || !frame.isValid()) return;
  frame_ = frame;
  if (!OnSampleBufferReady) return;
  std::int64_t timeNs = frame.startTime() * 1000;
  if (frame.startTime() < 0)
    timeNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                 std::chrono::steady_clock::now().time_since_epoch())
                 .count();
  ++delivering_;
  OnSampleBufferReady(this, timeNs);
  --delivering_;
}

void QtCamera::OnCaptureFailed(TCameraFault fault) {
  if (!capture_ || failed_) return;
  // Inside the camera's own signal: Active turns false now, the pipeline goes a turn later.
  const bool wasActive = Active();
  failed_ = true;
  frame_ = QVideoFrame();
  if (wasActive) NotifyActive(false);
  if (wasActive && OnCaptureFault) OnCaptureFault(this, fault);
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (failed_) StopCapture();
      },
      Qt::QueuedConnection);
}

void QtCamera::OnVideoInputsChanged() {
  const CameraDeviceInfo current = device_ >= 0 ? deviceInfos_[device_] : CameraDeviceInfo();
  LoadDevices();
  if (device_ >= 0) {
    // Qt may list the camera in use again under a new id.
    for (int i = 0; i < deviceInfos_.size(); ++i) {
      if (IsSameCamera(deviceInfos_[i], current)) {
        device_ = i;
        if (deviceInfos_[i].formats != current.formats)
          format_ = FormatIndexForSetting(deviceInfos_[i], requested_);
        if (OnDevicesChanged) OnDevicesChanged(this);
        return;
      }
    }
  }
  // The camera in use is gone (or there was none): stop, and choose again for the kind.
  const bool wasCapturing = capture_ != nullptr;
  StopCapture();
  SelectDevice(IndexForKind(kind_));
  if (wasCapturing && OnCaptureFault) OnCaptureFault(this, TCameraFault::Disconnected);
  if (OnDevicesChanged) OnDevicesChanged(this);
}

QStringList QtCamera::CamerasThere() {
  const QStringList found = PresentCameraNames();
  QStringList there;
  for (const QCameraDevice& d : QMediaDevices::videoInputs())
    if (found.contains(d.description()) && !there.contains(d.description()))
      there.push_back(d.description());
  return there;
}

void QtCamera::RefreshDevices() {
  if (CamerasThere() != present_) OnVideoInputsChanged();
}

void QtCamera::DiagnoseStall(std::function<void(TCameraFault)> done) {
  StopCapture();
  if (device_ < 0) {
    QMetaObject::invokeMethod(
        this, [done = std::move(done)] { done(TCameraFault::Disconnected); }, Qt::QueuedConnection);
    return;
  }
  if (probe_.joinable()) probe_.join();
  const QString description = deviceInfos_[device_].description;
  const CameraFormatInfo format =
      format_ >= 0 ? deviceInfos_[device_].formats[format_] : CameraFormatInfo();
  probe_ = std::thread([this, description, format, done = std::move(done)]() mutable {
    const TCameraFault fault = ProbeCamera(description, format, 2000);
    QMetaObject::invokeMethod(
        this,
        [this, done = std::move(done), fault] {
          if (fault == TCameraFault::Disconnected) OnVideoInputsChanged();  // Qt may not know
          done(fault);
        },
        Qt::QueuedConnection);
  });
}

void QtCamera::SetKind(TCameraKind kind) {
  kind_ = kind;
  const int index = IndexForKind(kind);
  if (index == device_) return;
  const bool wasActive = Active();
  StopCapture();
  SelectDevice(index);
  if (wasActive) StartCapture();
}

QVector<TVideoCaptureSetting> QtCamera::GetAvailableCaptureSettings() const {
  if (device_ < 0) return {};
  return CaptureSettingsOf(deviceInfos_[device_], priority_);
}

TVideoCaptureSetting QtCamera::CaptureSetting() const {
  if (device_ < 0 || format_ < 0) return {};
  return SettingOf(deviceInfos_[device_].formats[format_]);
}

void QtCamera::SetCaptureSetting(const TVideoCaptureSetting& setting) {
  if (device_ < 0) return;
  const int format = FormatIndexForSetting(deviceInfos_[device_], setting);
  if (format < 0) return;
  requested_ = setting;
  if (format == format_) return;
  format_ = format;
  // Restarted rather than changed in flight: a new pipeline takes the same path as any start,
  // the one tested against device quirks.
  RestartCapture();
}

QSize QtCamera::LatestFrameSize() const {
  return frame_.isValid() ? frame_.size() : QSize();
}

bool QtCamera::SampleBufferToBitmap(TBitmap& bitmap, bool setSize, bool mirror,
                                    const FrameRowSink* sink) {
  return ConvertFrameToBitmap(frame_, bitmap, setSize, mirror, sink);
}

QCameraDevice QtCamera::Device() const {
  return device_ >= 0 ? devices_[device_] : QCameraDevice();
}

QCameraFormat QtCamera::Format() const {
  if (device_ < 0 || format_ < 0) return {};
  return devices_[device_].videoFormats().value(format_);
}
