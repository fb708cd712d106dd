#pragma once

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <QImage>
#include <QString>

#include <cstdlib>

// Another program reading a PipeWire camera node: pipewiresrc linked to it, then an appsink that
// keeps the newest frame, in grey levels. The process must be in the node's session, with
// GStreamer's PipeWire plugin, and GStreamer initialised.
class PipeWireConsumer {
 public:
  explicit PipeWireConsumer(const QString& node) {
    const QString line = QStringLiteral(
                             "pipewiresrc target-object=%1 ! videoconvert ! "
                             "video/x-raw,format=GRAY8 ! appsink name=sink max-buffers=1 "
                             "drop=true sync=false")
                             .arg(node);
    GError* error = nullptr;
    pipeline_ = gst_parse_launch(line.toUtf8().constData(), &error);
    if (error) {
      error_ = QString::fromUtf8(error->message);
      g_error_free(error);
    }
    if (!pipeline_) return;
    sink_ = gst_bin_get_by_name(GST_BIN(pipeline_), "sink");
    gst_element_set_state(pipeline_, GST_STATE_PLAYING);
  }
  ~PipeWireConsumer() {
    if (!pipeline_) return;
    gst_element_set_state(pipeline_, GST_STATE_NULL);
    if (sink_) gst_object_unref(sink_);
    gst_object_unref(pipeline_);
  }
  PipeWireConsumer(const PipeWireConsumer&) = delete;
  PipeWireConsumer& operator=(const PipeWireConsumer&) = delete;

  // Why the pipeline could not be made; empty when it was.
  const QString& Error() const { return error_; }

  // The next frame within `ms`, or a null image; a frame read is also kept as Last().
  QImage Frame(int ms) {
    if (!sink_) return {};
    GstSample* sample =
        gst_app_sink_try_pull_sample(GST_APP_SINK(sink_), GstClockTime(ms) * GST_MSECOND);
    if (!sample) return {};
    QImage image;
    const GstStructure* caps = gst_caps_get_structure(gst_sample_get_caps(sample), 0);
    int width = 0, height = 0;
    gst_structure_get_int(caps, "width", &width);
    gst_structure_get_int(caps, "height", &height);
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstMapInfo map;
    if (width > 0 && height > 0 && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
      image =
          QImage(map.data, width, height, int(map.size) / height, QImage::Format_Grayscale8).copy();
      gst_buffer_unmap(buffer, &map);
    }
    gst_sample_unref(sample);
    if (!image.isNull()) last_ = image;
    return image;
  }
  const QImage& Last() const { return last_; }

 private:
  GstElement* pipeline_ = nullptr;
  GstElement* sink_ = nullptr;
  QString error_;
  QImage last_;
};

// Pixels of two frames that differ by more than a colour conversion's rounding.
inline int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 24) ++n;
  return n;
}
