#include "camera/gst_camera.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <QLoggingCategory>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <cerrno>

#include <unistd.h>

#include "camera/frame_conversion.h"
#include "camera/gst_video.h"
#include "framework/stopwatch.h"
#include "framework/synchronize.h"

namespace {

Q_LOGGING_CATEGORY(lcCamera, "quenvale.camera", QtWarningMsg)

void InitGst() {
  if (!gst_is_initialized()) gst_init(nullptr, nullptr);
}

QString StringProperty(const GstStructure* props, const char* name) {
  const char* value = props ? gst_structure_get_string(props, name) : nullptr;
  return value ? QString::fromUtf8(value) : QString();
}

// The device node behind a camera, where its provider tells.
QString DevicePath(const GstStructure* props) {
  for (const char* key : {"api.v4l2.path", "device.path"}) {
    const QString path = StringProperty(props, key);
    if (path.startsWith(QLatin1String("/dev/"))) return path;
  }
  return {};
}

CameraDeviceInfo InfoOf(GstDevice* device) {
  CameraDeviceInfo info;
  gchar* name = gst_device_get_display_name(device);
  info.description = QString::fromUtf8(name ? name : "");
  g_free(name);
  GstStructure* props = gst_device_get_properties(device);
  for (const char* key : {"object.path", "api.v4l2.path", "device.path", "node.name"}) {
    const QString id = StringProperty(props, key);
    if (!id.isEmpty()) {
      info.id = id.toUtf8();
      break;
    }
  }
  if (info.id.isEmpty()) info.id = info.description.toUtf8();
  // PipeWire names the node of a V4L2 camera as V4L2's provider names the device.
  for (const char* key : {"api.v4l2.path", "device.path"}) {
    info.devicePath = StringProperty(props, key);
    if (!info.devicePath.isEmpty()) break;
  }
  info.throughPipeWire = std::strcmp(G_OBJECT_TYPE_NAME(device), "GstPipeWireDevice") == 0;
  gboolean isDefault = FALSE;
  if (props && gst_structure_get_boolean(props, "is-default", &isDefault))
    info.isDefault = isDefault;
  for (const char* key : {"api.libcamera.location", "camera.location"}) {
    const QString location = StringProperty(props, key);
    if (location == QLatin1String("front")) info.position = CameraPosition::Front;
    if (location == QLatin1String("back")) info.position = CameraPosition::Back;
  }
  if (props) gst_structure_free(props);
  GstCaps* caps = gst_device_get_caps(device);
  info.formats = CameraFormatsOfCaps(caps);
  if (caps) gst_caps_unref(caps);
  return info;
}

// The cameras of this process, from one device monitor started once and never stopped.
// GStreamer's device providers are shared: a second monitor started and stopped beside a running
// one can leave the running one deaf to hot-plugs.
class CameraMonitor {
 public:
  static CameraMonitor& Instance() {
    static CameraMonitor* monitor = new CameraMonitor;  // outlives every camera
    return *monitor;
  }

  // The cameras there are now, each once (a camera two providers list counts once), referenced.
  void List(QVector<GstDevice*>& devices, QVector<CameraDeviceInfo>& infos) {
    QVector<GstDevice*> all;
    QVector<CameraDeviceInfo> allInfos;
    GList* list = gst_device_monitor_get_devices(monitor_);
    for (GList* l = list; l; l = l->next) {
      auto* device = static_cast<GstDevice*>(l->data);
      if (Gone(device) || OwnVirtualCamera(device)) {
        gst_object_unref(device);
        continue;
      }
      all.push_back(device);
      allInfos.push_back(InfoOf(device));
    }
    g_list_free(list);
    const QVector<int> kept = DistinctDeviceIndexes(allInfos);
    for (int i = 0; i < all.size(); ++i) {
      if (kept.contains(i)) {
        devices.push_back(all[i]);
        infos.push_back(allInfos[i]);
      } else {
        gst_object_unref(all[i]);
      }
    }
    MarkInfraredCameras(infos);
  }

  // `changed` runs on the receiver's thread after cameras came or went, several changes at once
  // as one call, until Unsubscribe.
  void Subscribe(QObject* receiver, std::function<void()> changed) {
    std::lock_guard lock(mutex_);
    subscribers_.push_back({receiver, std::move(changed), false});
  }
  void Unsubscribe(QObject* receiver) {
    std::lock_guard lock(mutex_);
    subscribers_.erase(std::remove_if(subscribers_.begin(), subscribers_.end(),
                                      [&](const Subscriber& s) { return s.receiver == receiver; }),
                       subscribers_.end());
  }
  // Called by the receiver when its call has begun: later changes get a call of their own.
  void Delivered(QObject* receiver) {
    std::lock_guard lock(mutex_);
    for (Subscriber& s : subscribers_)
      if (s.receiver == receiver) s.posted = false;
  }

 private:
  struct Subscriber {
    QObject* receiver;
    std::function<void()> changed;
    bool posted;
  };

  CameraMonitor() {
    InitGst();
    monitor_ = gst_device_monitor_new();
    gst_device_monitor_add_filter(monitor_, "Video/Source", nullptr);
    GstBus* bus = gst_device_monitor_get_bus(monitor_);
    gst_bus_set_sync_handler(bus, &CameraMonitor::OnMessage, this, nullptr);
    gst_object_unref(bus);
    if (!gst_device_monitor_start(monitor_))
      qCWarning(lcCamera, "Camera: the device monitor did not start");
  }

  // PipeWire's serial of a device's node, which no later node takes; empty for other devices.
  static std::string SerialOf(GstDevice* device) {
    GstStructure* props = gst_device_get_properties(device);
    const char* serial = props ? gst_structure_get_string(props, "object.serial") : nullptr;
    std::string result = serial ? serial : "";
    if (props) gst_structure_free(props);
    return result;
  }
  static bool OwnVirtualCamera(GstDevice* device) {
    GstStructure* props = gst_device_get_properties(device);
    const bool own = props && gst_structure_has_field(props, kOwnVirtualCameraProperty);
    if (props) gst_structure_free(props);
    return own;
  }
  // PipeWire's provider (1.4) removes a device that it has changed by its first object, so the
  // changed one stays listed after its node is gone; the node's serial keeps it out.
  bool Gone(GstDevice* device) {
    const std::string serial = SerialOf(device);
    std::lock_guard lock(mutex_);
    return !serial.empty() && gone_.count(serial) > 0;
  }

  static GstBusSyncReply OnMessage(GstBus*, GstMessage* message, gpointer data) {
    auto* self = static_cast<CameraMonitor*>(data);
    const GstMessageType type = GST_MESSAGE_TYPE(message);
    if (type == GST_MESSAGE_DEVICE_REMOVED) {
      GstDevice* device = nullptr;
      gst_message_parse_device_removed(message, &device);
      const std::string serial = device ? SerialOf(device) : std::string();
      if (device) gst_object_unref(device);
      std::lock_guard lock(self->mutex_);
      if (!serial.empty()) self->gone_.insert(serial);
    }
    gst_message_unref(message);  // dropped: ours to release
    if (type != GST_MESSAGE_DEVICE_ADDED && type != GST_MESSAGE_DEVICE_REMOVED &&
        type != GST_MESSAGE_DEVICE_CHANGED)
      return GST_BUS_DROP;
    std::lock_guard lock(self->mutex_);
    for (Subscriber& s : self->subscribers_) {
      if (s.posted) continue;
      s.posted = true;
      QMetaObject::invokeMethod(s.receiver, s.changed, Qt::QueuedConnection);
    }
    return GST_BUS_DROP;
  }

  GstDeviceMonitor* monitor_ = nullptr;
  std::mutex mutex_;  // guards subscribers_ and gone_; taken on the providers' threads
  std::vector<Subscriber> subscribers_;
  std::set<std::string> gone_;  // serials of PipeWire nodes that have gone
};

// A PipeWire stream that names no node links to the session's default camera, which may be any
// node, our own virtual camera among them; and it would follow the default when that changes.
// GStreamer's provider names the node by its serial; a device that comes without one gets it here.
void NameTheNode(GstElement* source, GstDevice* device) {
  GObjectClass* type = G_OBJECT_GET_CLASS(source);
  if (!g_object_class_find_property(type, "target-object")) return;
  for (const char* key : {"target-object", "path"}) {
    if (!g_object_class_find_property(type, key)) continue;
    gchar* target = nullptr;
    g_object_get(source, key, &target, nullptr);
    const bool named = target && *target;
    g_free(target);
    if (named) return;
  }
  GstStructure* props = gst_device_get_properties(device);
  const char* serial = props ? gst_structure_get_string(props, "object.serial") : nullptr;
  const char* name = props ? gst_structure_get_string(props, "node.name") : nullptr;
  if (serial || name) g_object_set(source, "target-object", serial ? serial : name, nullptr);
  if (props) gst_structure_free(props);
}

bool DebugSays(const char* debug, const char* words) {
  return debug && std::strstr(debug, words);
}

// What an error from the pipeline means for the person in front of the camera.
TCameraFault FaultOfError(const GError* error, const char* debug) {
  if (error->domain == GST_RESOURCE_ERROR) {
    switch (error->code) {
      case GST_RESOURCE_ERROR_BUSY:
        return TCameraFault::InUse;
      case GST_RESOURCE_ERROR_NOT_AUTHORIZED:
        return TCameraFault::PermissionDenied;
      case GST_RESOURCE_ERROR_OPEN_READ:
      case GST_RESOURCE_ERROR_OPEN_WRITE:
      case GST_RESOURCE_ERROR_OPEN_READ_WRITE:
        // V4L2 reports the system's reason only in the debug text.
        if (DebugSays(debug, "Permission denied")) return TCameraFault::PermissionDenied;
        if (DebugSays(debug, "busy")) return TCameraFault::InUse;
        if (DebugSays(debug, "No such")) return TCameraFault::Disconnected;
        return TCameraFault::FailedToStart;
      case GST_RESOURCE_ERROR_SETTINGS:
        return TCameraFault::UnsupportedFormat;
      case GST_RESOURCE_ERROR_NOT_FOUND:
      case GST_RESOURCE_ERROR_READ:
      case GST_RESOURCE_ERROR_SYNC:
      case GST_RESOURCE_ERROR_CLOSE:
        return TCameraFault::Disconnected;
      default:
        return TCameraFault::FailedToStart;
    }
  }
  if (error->domain == GST_CORE_ERROR && error->code == GST_CORE_ERROR_NEGOTIATION)
    return TCameraFault::UnsupportedFormat;
  if (error->domain == GST_STREAM_ERROR) {
    switch (error->code) {
      case GST_STREAM_ERROR_FORMAT:
      case GST_STREAM_ERROR_WRONG_TYPE:
      case GST_STREAM_ERROR_TYPE_NOT_FOUND:
      case GST_STREAM_ERROR_CODEC_NOT_FOUND:
      case GST_STREAM_ERROR_DECODE:
      case GST_STREAM_ERROR_NOT_IMPLEMENTED:
        return TCameraFault::UnsupportedFormat;
      case GST_STREAM_ERROR_FAILED:
        if (DebugSays(debug, "not-negotiated")) return TCameraFault::UnsupportedFormat;
        return TCameraFault::FailedToStart;
      default:
        return TCameraFault::FailedToStart;
    }
  }
  return TCameraFault::FailedToStart;
}

// The formats the conversion reads directly, MJPEG among them; anything else is converted by
// videoconvert first.
GstCaps* ConvertibleCaps() {
  GValue list = G_VALUE_INIT;
  gst_value_list_init(&list, 20);
  for (int f = int(FrameFormat::YUYV); f <= int(FrameFormat::BGR24); ++f) {
    GValue name = G_VALUE_INIT;
    g_value_init(&name, G_TYPE_STRING);
    g_value_set_string(&name, GstFormatName(FrameFormat(f)));
    gst_value_list_append_and_take_value(&list, &name);
  }
  GstCaps* caps = gst_caps_new_empty_simple("video/x-raw");
  gst_caps_set_value(caps, "format", &list);
  g_value_unset(&list);
  gst_caps_append(caps, gst_caps_new_empty_simple("image/jpeg"));
  return caps;
}

}  // namespace

// One running pipeline.
struct GstCamera::Capture {
  GstCamera* camera = nullptr;
  quint64 generation = 0;
  GstElement* pipeline = nullptr;

  std::mutex mutex;  // guards the rest; taken on the streaming thread and the bus's
  bool stopping = false;
  QThread* streaming = nullptr;  // the thread inside sampleBufferReady now, if any
  TCameraFault fault = TCameraFault::None;
  // Threads whose synchronous calls were refused while this pipeline stopped. GStreamer reuses
  // its threads, so the refusal is lifted once the pipeline is gone (GUI thread only).
  std::vector<QThread*> refused;

  // Refuses the streaming thread's calls; true when one of them is running now, so that the
  // thread waits for its caller.
  bool RefuseStreaming(QThread* thread) {
    if (!thread) return false;
    if (std::find(refused.begin(), refused.end(), thread) == refused.end())
      refused.push_back(thread);
    return CancelPendingSynchronize(thread);
  }

  ~Capture() {
    if (!pipeline) return;
    // Joins the streaming thread; it is never waiting for the GUI thread here.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    GstBus* bus = gst_element_get_bus(pipeline);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    gst_object_unref(pipeline);
  }

  static GstFlowReturn OnNewSample(GstAppSink* sink, gpointer data);
  static GstBusSyncReply OnBusMessage(GstBus* bus, GstMessage* message, gpointer data);
};

GstFlowReturn GstCamera::Capture::OnNewSample(GstAppSink* sink, gpointer data) {
  auto* capture = static_cast<Capture*>(data);
  GstSample* sample = gst_app_sink_pull_sample(sink);
  if (!sample) return GST_FLOW_OK;
  const CameraFrame frame = CameraFrameOfSample(sample);  // keeps the buffer mapped
  std::int64_t timeNs = Clock::System().NowNanoseconds();
  if (GstBuffer* buffer = gst_sample_get_buffer(sample); GST_BUFFER_PTS_IS_VALID(buffer))
    timeNs = std::int64_t(GST_BUFFER_PTS(buffer) +
                          gst_element_get_base_time(GST_ELEMENT(capture->pipeline)));
  gst_sample_unref(sample);

  GstCamera* camera = capture->camera;
  {
    std::lock_guard lock(capture->mutex);
    if (capture->stopping) return GST_FLOW_OK;
    capture->streaming = QThread::currentThread();
  }
  {
    std::lock_guard lock(camera->frameMutex_);
    camera->latest_ = frame;
  }
  emit camera->sampleBufferReady(camera, timeNs);
  std::lock_guard lock(capture->mutex);
  capture->streaming = nullptr;
  return GST_FLOW_OK;
}

GstBusSyncReply GstCamera::Capture::OnBusMessage(GstBus*, GstMessage* message, gpointer data) {
  // Every message is dropped here, and a dropped message is ours to release.
  std::unique_ptr<GstMessage, void (*)(GstMessage*)> owned(message, gst_message_unref);
  auto* capture = static_cast<Capture*>(data);
  TCameraFault fault = TCameraFault::None;
  if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
    ReadBusError(message, [&](const GError& error, const gchar* debug) {
      fault = FaultOfError(&error, debug);
      qCWarning(lcCamera, "Camera: %s (%s)", error.message, debug ? debug : "");
    });
  } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS) {
    fault = TCameraFault::Disconnected;  // a camera never ends its stream of its own
  } else {
    return GST_BUS_DROP;  // nobody reads the rest
  }
  std::lock_guard lock(capture->mutex);
  if (capture->stopping || capture->fault != TCameraFault::None) return GST_BUS_DROP;
  capture->fault = fault;
  GstCamera* camera = capture->camera;
  const quint64 generation = capture->generation;
  QMetaObject::invokeMethod(
      camera, [camera, generation, fault] { camera->OnCaptureFailed(generation, fault); },
      Qt::QueuedConnection);
  return GST_BUS_DROP;
}

GstCamera::GstCamera(QObject* parent) : CameraComponent(parent) {
  CameraMonitor::Instance().Subscribe(this, [this] { OnDevicesMessage(); });
  LoadDevices();
  SelectDevice(IndexForKind(kind_));
}

GstCamera::~GstCamera() {
  CameraMonitor::Instance().Unsubscribe(this);
  StopCapture();
  FinishTeardowns();
  teardowns_.clear();
  ClearDevices();
}

QVector<CameraDeviceInfo> GstCamera::ListCameras() {
  QVector<GstDevice*> devices;
  QVector<CameraDeviceInfo> infos;
  CameraMonitor::Instance().List(devices, infos);
  for (GstDevice* d : devices) gst_object_unref(d);
  return infos;
}

void GstCamera::SetFrontCamera(const CameraDeviceInfo& camera) {
  front_ = camera;
  SetKind(kind_);
}

void GstCamera::ClearDevices() {
  for (GstDevice* d : devices_) gst_object_unref(d);
  devices_.clear();
  deviceInfos_.clear();
}

void GstCamera::LoadDevices() {
  ClearDevices();
  CameraMonitor::Instance().List(devices_, deviceInfos_);
}

int GstCamera::IndexForKind(TCameraKind kind) const {
  int front = -1;
  for (int i = 0; front_ && i < deviceInfos_.size() && front < 0; ++i)
    if (IsSameCamera(deviceInfos_[i], *front_)) front = i;
  return DeviceIndexForKind(deviceInfos_, kind, front);
}

void GstCamera::SelectDevice(int index) {
  device_ = index;
  format_ = index < 0 ? -1 : FormatIndexForSetting(deviceInfos_[index], requested_);
}

QString GstCamera::Name() const {
  return device_ >= 0 ? deviceInfos_[device_].description : QString();
}

void GstCamera::SetActive(bool active) {
  if (!active) {
    startPending_ = false;
    StopCapture();
    return;
  }
  if (Active() || startPending_) return;
  FinishTeardowns();
  if (!teardowns_.isEmpty()) {
    // Started again from inside a frame's handler: once the old pipeline is gone.
    startPending_ = true;
    QTimer::singleShot(0, this, [this] {
      if (!startPending_) return;
      startPending_ = false;
      SetActive(true);
    });
    return;
  }
  StartCapture();
}

bool GstCamera::StartCapture() {
  TCameraFault fault = TCameraFault::NotFound;
  if (device_ >= 0) {
    auto capture = std::make_shared<Capture>();
    capture->camera = this;
    capture->generation = ++generation_;
    const CameraDeviceInfo& info = deviceInfos_[device_];
    const CameraFormatInfo* format = format_ >= 0 ? &info.formats[format_] : nullptr;

    GstStructure* props = gst_device_get_properties(devices_[device_]);
    const QString path = DevicePath(props);
    if (props) gst_structure_free(props);
    // A device node we may not open: say so rather than let the source fail less clearly.
    if (!path.isEmpty() && access(path.toLocal8Bit().constData(), R_OK | W_OK) != 0 &&
        errno == EACCES) {
      fault = TCameraFault::PermissionDenied;
    } else {
      GstElement* source = gst_device_create_element(devices_[device_], nullptr);
      if (source) NameTheNode(source, devices_[device_]);
      GstElement* filter = gst_element_factory_make("capsfilter", nullptr);
      // MJPEG goes to the conversion as it comes, which decodes it band by band.
      const bool convert = format && format->pixelFormat == FrameFormat::Invalid;
      GstElement* converter = convert ? gst_element_factory_make("videoconvert", nullptr) : nullptr;
      GstElement* sink = gst_element_factory_make("appsink", nullptr);
      capture->pipeline = gst_pipeline_new("quenvale-camera");
      GstElement* chain[] = {source, filter, converter, sink};
      bool ok = source && filter && sink && (!convert || converter);
      for (GstElement* e : chain)
        if (e) gst_bin_add(GST_BIN(capture->pipeline), e);
      GstElement* previous = nullptr;
      for (GstElement* e : chain) {
        if (!e) continue;
        if (previous && ok) ok = gst_element_link(previous, e);
        previous = e;
      }
      if (ok) {
        if (format) {
          GstCaps* caps = CapsForFormat(*format);
          g_object_set(filter, "caps", caps, nullptr);
          gst_caps_unref(caps);
        }
        GstCaps* sinkCaps = ConvertibleCaps();
        // Keeps only the newest frame and never waits on the clock: a late GUI thread costs
        // frames, never the stream.
        g_object_set(sink, "caps", sinkCaps, "max-buffers", 1, "drop", TRUE, "sync", FALSE,
                     "enable-last-sample", FALSE, "emit-signals", FALSE, nullptr);
        gst_caps_unref(sinkCaps);
        GstAppSinkCallbacks callbacks{};
        callbacks.new_sample = &Capture::OnNewSample;
        gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, capture.get(), nullptr);
        GstBus* bus = gst_element_get_bus(capture->pipeline);
        gst_bus_set_sync_handler(bus, &Capture::OnBusMessage, capture.get(), nullptr);
        gst_object_unref(bus);

        capture_ = capture;
        if (gst_element_set_state(capture->pipeline, GST_STATE_PLAYING) !=
            GST_STATE_CHANGE_FAILURE) {
          failedDisconnected_ = false;
          lost_.reset();  // another camera runs now: the lost one no longer comes back by itself
          emit activeChanged(this, true);
          return true;
        }
        capture_.reset();
        std::lock_guard lock(capture->mutex);
        fault = capture->fault != TCameraFault::None ? capture->fault : TCameraFault::FailedToStart;
        capture->stopping = true;
      } else {
        qCWarning(lcCamera,
                  "Camera: could not build the capture pipeline (GStreamer plugins missing?)");
        fault = TCameraFault::FailedToStart;
      }
    }
  }
  emit captureFault(this, fault);
  return false;
}

void GstCamera::StopCapture() {
  if (!capture_) return;
  std::shared_ptr<Capture> capture = std::move(capture_);
  QThread* streaming = nullptr;
  {
    std::lock_guard lock(capture->mutex);
    capture->stopping = true;
    streaming = capture->streaming;
  }
  // A streaming thread waiting for the GUI thread is released; one whose call is running now
  // (we are inside it) waits for us, so its pipeline goes once the call has returned.
  if (capture->RefuseStreaming(streaming)) {
    teardowns_.push_back(capture);
    QTimer::singleShot(0, this, &GstCamera::FinishTeardowns);
  } else {
    TearDown(std::move(capture));
  }
  {
    std::lock_guard lock(frameMutex_);
    latest_ = CameraFrame();
  }
  emit activeChanged(this, false);
}

void GstCamera::FinishTeardowns() {
  for (int i = 0; i < teardowns_.size();) {
    QThread* streaming = nullptr;
    {
      std::lock_guard lock(teardowns_[i]->mutex);
      streaming = teardowns_[i]->streaming;
    }
    if (teardowns_[i]->RefuseStreaming(streaming)) {
      ++i;  // still inside its call
      continue;
    }
    std::shared_ptr<Capture> capture = std::move(teardowns_[i]);
    teardowns_.removeAt(i);
    TearDown(std::move(capture));
  }
}

void GstCamera::TearDown(std::shared_ptr<Capture> capture) {
  const std::vector<QThread*> refused = capture->refused;
  capture.reset();  // the last reference: the pipeline stops here, its threads with it
  for (QThread* thread : refused) ForgetSynchronizeCaller(thread);
}

void GstCamera::RestartCapture() {
  if (!capture_) return;
  StopCapture();
  SetActive(true);
}

void GstCamera::OnCaptureFailed(quint64 generation, TCameraFault fault) {
  if (!capture_ || capture_->generation != generation) return;  // stopped since
  failedDisconnected_ = fault == TCameraFault::Disconnected;
  StopCapture();
  emit captureFault(this, fault);
}

void GstCamera::OnDevicesMessage() {
  CameraMonitor::Instance().Delivered(this);
  const QVector<CameraDeviceInfo> before = deviceInfos_;
  const std::optional<CameraDeviceInfo> current = Device();
  LoadDevices();
  bool same = before.size() == deviceInfos_.size();
  for (int i = 0; same && i < before.size(); ++i)
    same = before[i].id == deviceInfos_[i].id && before[i].formats == deviceInfos_[i].formats;
  if (same) return;
  if (lost_) {
    for (int i = 0; i < deviceInfos_.size(); ++i) {
      if (!IsSameCamera(deviceInfos_[i], *lost_)) continue;
      // Back: selected again with the setting asked for before.
      lost_.reset();
      SelectDevice(i);
      emit devicesChanged(this);
      emit deviceReturned(this);
      return;
    }
  }
  if (current) {
    for (int i = 0; i < deviceInfos_.size(); ++i) {
      if (!IsSameCamera(deviceInfos_[i], *current)) continue;
      device_ = i;
      if (deviceInfos_[i].formats != current->formats)
        format_ = FormatIndexForSetting(deviceInfos_[i], requested_);
      emit devicesChanged(this);
      return;
    }
  }
  // The camera in use is gone (or there was none): stop, and choose again for the kind.
  const bool wasCapturing = Active();
  if (current && (wasCapturing || failedDisconnected_)) lost_ = current;
  failedDisconnected_ = false;
  StopCapture();
  SelectDevice(IndexForKind(kind_));
  if (wasCapturing) emit captureFault(this, TCameraFault::Disconnected);
  emit devicesChanged(this);
}

void GstCamera::RefreshDevices() {
  OnDevicesMessage();
}

void GstCamera::SetKind(TCameraKind kind) {
  kind_ = kind;
  lost_.reset();  // a camera chosen now
  const int index = IndexForKind(kind);
  if (index == device_) return;
  // The caller starts it again once it has the new camera's settings: a restart here would start
  // the other camera at a setting made for this one.
  StopCapture();
  SelectDevice(index);
}

QVector<TVideoCaptureSetting> GstCamera::GetAvailableCaptureSettings() const {
  if (device_ < 0) return {};
  return CaptureSettingsOf(deviceInfos_[device_], priority_);
}

TVideoCaptureSetting GstCamera::CaptureSetting() const {
  if (device_ < 0 || format_ < 0) return {};
  return SettingOf(deviceInfos_[device_].formats[format_]);
}

void GstCamera::SetCaptureSetting(const TVideoCaptureSetting& setting) {
  if (device_ < 0) return;
  const int format = FormatIndexForSetting(deviceInfos_[device_], setting);
  if (format < 0) return;
  requested_ = setting;
  if (format == format_) return;
  format_ = format;
  // A new pipeline rather than new caps in flight: sources differ in how well they renegotiate.
  RestartCapture();
}

QSize GstCamera::LatestFrameSize() const {
  std::lock_guard lock(frameMutex_);
  return latest_.IsValid() ? latest_.Size() : QSize();
}

CameraFrame GstCamera::LatestFrame() const {
  std::lock_guard lock(frameMutex_);
  return latest_;
}

bool GstCamera::SampleBufferToBitmap(TBitmap& bitmap, TSizing sizing, TMirroring mirroring,
                                     const TRowsWritten& rows) {
  return ConvertFrameToBitmap(LatestFrame(), bitmap, sizing, mirroring, rows);
}

std::optional<CameraDeviceInfo> GstCamera::Device() const {
  if (device_ < 0) return std::nullopt;
  return deviceInfos_[device_];
}
