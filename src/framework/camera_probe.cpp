/*
 * Lists the cameras GStreamer sees and tries one to learn its state. ProbeCamera finds the device
 * by its display name, builds a pipeline of source, caps filter and fake sink, and plays it until
 * a buffer reaches the sink, an error comes over the bus or the time runs out. The sink's pad
 * probe counts buffers on a streaming thread while the calling thread waits, hence the atomic
 * counter. Both public functions share one device monitor that stays running.
 */
#include "framework/camera_probe.h"

#include <gst/gst.h>

#include <atomic>
#include <chrono>

namespace {

// An error code means something only within its domain, so the domain is compared first. What fits
// no case counts as FailedToStart.
TCameraFault FaultOf(const GError* error) {
  if (error->domain == GST_RESOURCE_ERROR) {
    switch (error->code) {
      case GST_RESOURCE_ERROR_BUSY:
        return TCameraFault::InUse;
      case GST_RESOURCE_ERROR_NOT_FOUND:
        return TCameraFault::Disconnected;
      default:
        return TCameraFault::FailedToStart;
    }
  }
  if ((error->domain == GST_CORE_ERROR && error->code == GST_CORE_ERROR_NEGOTIATION) ||
      (error->domain == GST_STREAM_ERROR &&
       (error->code == GST_STREAM_ERROR_FORMAT || error->code == GST_STREAM_ERROR_WRONG_TYPE ||
        error->code == GST_STREAM_ERROR_DECODE || error->code == GST_STREAM_ERROR_NOT_IMPLEMENTED)))
    return TCameraFault::UnsupportedFormat;
  return TCameraFault::FailedToStart;
}

// Every video source device GStreamer finds now, referenced; free with g_list_free_full.
GList* VideoSources() {
  // One monitor, started and kept for the life of the program: device providers are shared,
  // and a monitor that goes away stops them under Qt's own monitor, which then hears of no
  // camera coming or going any more.
  static GstDeviceMonitor* const monitor = [] {
    if (!gst_is_initialized()) gst_init(nullptr, nullptr);
    GstDeviceMonitor* m = gst_device_monitor_new();
    gst_device_monitor_add_filter(m, "Video/Source", nullptr);
    gst_device_monitor_start(m);
    return m;
  }();
  return gst_device_monitor_get_devices(monitor);
}

GstDevice* FindDevice(const QString& description) {
  GList* devices = VideoSources();
  GstDevice* found = nullptr;
  const QByteArray wanted = description.toUtf8();
  for (GList* d = devices; d; d = d->next) {
    gchar* name = gst_device_get_display_name(GST_DEVICE(d->data));
    // The first device of that name wins. It gets a reference of its own, since freeing the list
    // below drops the list's.
    if (!found && wanted == name) found = GST_DEVICE(gst_object_ref(d->data));
    g_free(name);
  }
  g_list_free_full(devices, gst_object_unref);
  return found;
}

GstCaps* CapsOf(const CameraFormatInfo& format) {
  // Without a known size the filter lets any format through.
  if (format.width <= 0 || format.height <= 0) return gst_caps_new_any();
  const char* media =
      format.pixelFormat == QVideoFrameFormat::Format_Jpeg ? "image/jpeg" : "video/x-raw";
  return gst_caps_new_simple(media, "width", G_TYPE_INT, format.width, "height", G_TYPE_INT,
                             format.height, nullptr);
}

GstPadProbeReturn CountBuffer(GstPad*, GstPadProbeInfo*, gpointer frames) {
  static_cast<std::atomic<int>*>(frames)->fetch_add(1);
  return GST_PAD_PROBE_OK;
}

}  // namespace

QStringList PresentCameraNames() {
  QStringList names;
  GList* devices = VideoSources();
  for (GList* d = devices; d; d = d->next) {
    gchar* name = gst_device_get_display_name(GST_DEVICE(d->data));
    names.push_back(QString::fromUtf8(name));
    g_free(name);
  }
  g_list_free_full(devices, gst_object_unref);
  return names;
}

TCameraFault ProbeCamera(const QString& description, const CameraFormatInfo& format,
                         int timeoutMs) {
  GstDevice* device = FindDevice(description);
  if (!device) return TCameraFault::Disconnected;
  GstElement* source = gst_device_create_element(device, nullptr);
  gst_object_unref(device);
  if (!source) return TCameraFault::FailedToStart;

  GstElement* pipeline = gst_pipeline_new("quenvale-camera-probe");
  GstElement* filter = gst_element_factory_make("capsfilter", nullptr);
  GstElement* sink = gst_element_factory_make("fakesink", nullptr);
  // Until they are added to the pipeline, the elements have to be released one by one.
  if (!filter || !sink) {
    if (filter) gst_object_unref(filter);
    if (sink) gst_object_unref(sink);
    gst_object_unref(source);
    gst_object_unref(pipeline);
    return TCameraFault::FailedToStart;
  }
  GstCaps* caps = CapsOf(format);
  g_object_set(filter, "caps", caps, nullptr);
  gst_caps_unref(caps);
  // The sink takes buffers as they come, without waiting for the clock to reach their timestamps.
  g_object_set(sink, "sync", FALSE, nullptr);
  gst_bin_add_many(GST_BIN(pipeline), source, filter, sink, nullptr);
  gst_element_link_many(source, filter, sink, nullptr);

  std::atomic<int> frames{0};
  GstPad* pad = gst_element_get_static_pad(sink, "sink");
  gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, CountBuffer, &frames, nullptr);
  gst_object_unref(pad);

  // The result if neither a buffer nor an error arrives in time.
  TCameraFault fault = TCameraFault::NoPictures;
  GstBus* bus = gst_element_get_bus(pipeline);
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < end) {
    if (frames > 0) {
      fault = TCameraFault::None;
      break;
    }
    // Wakes early for an error only; a buffer is noticed at the next turn, within about 20 ms.
    GstMessage* message = gst_bus_timed_pop_filtered(bus, 20 * GST_MSECOND, GST_MESSAGE_ERROR);
    if (!message) continue;
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    fault = FaultOf(error);
    g_error_free(error);
    gst_message_unref(message);
    break;
  }
  // Stops the streaming threads, so that the pad probe no longer uses `frames` when it goes out of
  // scope; a pipeline must also be in the NULL state before its last reference is dropped.
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(bus);
  gst_object_unref(pipeline);
  return fault;
}
