/*
 * Decodes a recorded file through a GStreamer pipeline into its frames' time stamps and one
 * picture. Each pass pulls samples until none comes, then asks the sink and the bus whether that
 * was the end of the stream or a failure.
 */
#include "support/video_file.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <QFile>

namespace {

// Runs the decoder over the file; keeps the frame numbered `keep` (-1: none).
DecodedVideo Decode(const QString& path, int keep) {
  DecodedVideo v;
  if (!gst_is_initialized()) gst_init(nullptr, nullptr);
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(
      "filesrc name=file ! matroskademux ! vp8dec ! videoconvert ! video/x-raw,format=BGRx "
      "! appsink name=out sync=false",
      &error);
  if (!pipeline) {
    v.error = QString::fromUtf8(error->message);
    g_error_free(error);
    return v;
  }
  GstElement* file = gst_bin_get_by_name(GST_BIN(pipeline), "file");
  g_object_set(file, "location", QFile::encodeName(path).constData(), nullptr);
  gst_object_unref(file);
  GstAppSink* out = GST_APP_SINK(gst_bin_get_by_name(GST_BIN(pipeline), "out"));
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  while (GstSample* sample = gst_app_sink_try_pull_sample(out, 10 * GST_SECOND)) {
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    // The stamp is pushed further down, so the count so far is this frame's number: `keep` 2
    // matches with two stamps stored, at the third frame.
    if (int(v.pts.size()) == keep) {
      const GstStructure* s = gst_caps_get_structure(gst_sample_get_caps(sample), 0);
      int w = 0, h = 0;
      gst_structure_get_int(s, "width", &w);
      gst_structure_get_int(s, "height", &h);
      GstMapInfo map;
      if (gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        // BGRx is RGB32's byte order on a little-endian machine, four bytes a pixel. The copy is
        // needed because the mapped memory is given up on the next line.
        v.middle = QImage(map.data, w, h, w * 4, QImage::Format_RGB32).copy();
        gst_buffer_unmap(buffer, &map);
      }
    }
    v.pts.push_back(std::int64_t(GST_BUFFER_PTS(buffer)));
    gst_sample_unref(sample);
  }
  GstBus* bus = gst_element_get_bus(pipeline);
  GstMessage* m = gst_bus_pop_filtered(bus, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  // A null sample also comes after 10 s without a frame, so leaving the loop does not yet mean the
  // file was read to its end.
  v.ok = gst_app_sink_is_eos(out) && !v.pts.empty();
  if (m && GST_MESSAGE_TYPE(m) == GST_MESSAGE_ERROR) {
    GError* e = nullptr;
    gst_message_parse_error(m, &e, nullptr);
    v.error = QString::fromUtf8(e->message);
    g_error_free(e);
    v.ok = false;
  } else if (v.pts.empty()) {
    v.error = QStringLiteral("no frame");
  }
  if (m) gst_message_unref(m);
  gst_object_unref(bus);
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(out);
  gst_object_unref(pipeline);
  return v;
}

}  // namespace

DecodedVideo DecodeVideo(const QString& path) {
  // Twice: first to count the frames, then to keep the middle one.
  const DecodedVideo counted = Decode(path, -1);
  if (!counted.ok) return counted;
  // Seven frames give number 3, with three on either side; a single frame gives 0.
  return Decode(path, int(counted.pts.size() / 2));
}
