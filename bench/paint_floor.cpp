// The floor under the whole program's figure: a bare Qt widget that repaints a 640 x 480 picture
// for every frame of a camera, through the same kind of blocking hand-over to the GUI thread and
// the program's own way of painting a frame (a synchronous repaint whose paint may write straight
// into the window's pixels), and does no pixel work at all. What it costs, any Qt Widgets program
// that shows every frame costs.
//
//   quenvale_paint_floor CAPS     e.g. "video/x-raw,format=YUY2,width=640,height=480"
//
// Streams from the virtual camera (quenvalevcamsrc camera=0) as soon as its window is shown.
#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <atomic>
#include <cstdio>
#include <thread>

#include "framework/controls.h"

namespace {

class FloorView : public QWidget {
 public:
  FloorView() : picture_(new TRectangle(this)) {
    setWindowTitle(QStringLiteral("Quenvale paint floor"));
    setFixedSize(640, 480);
    // Opaque, as the program's picture is: Qt draws nothing under it.
    picture_->SetStrokeKind(TBrushKind::None);
    picture_->SetFillKind(TBrushKind::Bitmap);
    picture_->SetFillWrapMode(TWrapMode::TileStretch);
    picture_->FillBitmap().Reshape(640, 480, TPixelFormat::RGB32);
    picture_->FillBitmap().SetSize(640, 480);
    picture_->SetSize(640, 480);
    // A frame's paint leaves the pixels as they are; any other paint shows the black bitmap.
    picture_->OnPaintPixels = [this](TBitmap* pixels, const QRegion&) {
      if (!pending_ || pixels == nullptr) return false;
      pending_ = false;
      Count();
      return true;
    };
    clock_.start();
  }

  void Frame() {
    pending_ = true;
    picture_->repaint();
    // Not painted in place: shown by a later paint, as the program does then.
    if (pending_) {
      pending_ = false;
      picture_->update();
      Count();
    }
  }

 private:
  void Count() {
    // The pictures it shows a second, to see that it keeps up with the camera.
    if (++painted_ % 300 == 0) {
      std::printf("paint floor: 300 pictures in %.2f s\n", double(clock_.restart()) / 1000);
      std::fflush(stdout);
    }
  }

  TRectangle* picture_;
  bool pending_ = false;
  QElapsedTimer clock_;
  long painted_ = 0;
};

GstFlowReturn OnNewSample(GstAppSink* sink, gpointer data) {
  GstSample* sample = gst_app_sink_pull_sample(sink);
  if (sample == nullptr) return GST_FLOW_OK;
  auto* view = static_cast<FloorView*>(data);
  // Held until the GUI thread has taken the frame, as the program's camera is.
  QMetaObject::invokeMethod(
      view, [view] { view->Frame(); }, Qt::BlockingQueuedConnection);
  gst_sample_unref(sample);
  return GST_FLOW_OK;
}

}  // namespace

int main(int argc, char** argv) {
  gst_init(&argc, &argv);
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CAPS\n", argv[0]);
    return 2;
  }
  FloorView view;
  view.show();

  gchar* description = g_strdup_printf(
      "quenvalevcamsrc camera=0 ! %s ! appsink name=sink sync=true max-buffers=1", argv[1]);
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(description, &error);
  g_free(description);
  if (pipeline == nullptr || error != nullptr) {
    std::fprintf(stderr, "paint floor: %s\n", error ? error->message : "no pipeline");
    if (error) g_error_free(error);
    if (pipeline) gst_object_unref(pipeline);
    return 1;
  }
  GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
  GstAppSinkCallbacks callbacks{};
  callbacks.new_sample = &OnNewSample;
  gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, &view, nullptr);
  gst_object_unref(sink);
  if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
    std::fprintf(stderr, "paint floor: the camera did not start\n");
    gst_object_unref(pipeline);
    return 1;
  }
  const int status = QApplication::exec();
  // The streaming thread may be waiting for the GUI thread: keep serving it until it has stopped.
  std::atomic<bool> stopped{false};
  std::thread stopper([&] {
    gst_element_set_state(pipeline, GST_STATE_NULL);
    stopped = true;
  });
  while (!stopped) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  stopper.join();
  gst_object_unref(pipeline);
  return status;
}
