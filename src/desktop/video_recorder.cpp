#include "desktop/video_recorder.h"

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>
#include <gst/video/video-info.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include "camera/gst_video.h"
#include "framework/bitmap.h"

namespace {

// WebM counts time in milliseconds: two pictures less than one apart would share a time stamp.
constexpr std::int64_t kMinStepNs = 1'000'000;

QString CapsOf(QSize size, double frameRate) {
  int num = 30, den = 1;
  if (frameRate > 0) gst_util_double_to_fraction(frameRate, &num, &den);
  return QStringLiteral(
             "video/x-raw,format=I420,width=%1,height=%2,framerate=%3/%4,"
             "pixel-aspect-ratio=1/1")
      .arg(size.width())
      .arg(size.height())
      .arg(num)
      .arg(den);
}

void SetCaps(GstElement* source, QSize size, double frameRate) {
  GstCaps* caps = gst_caps_from_string(CapsOf(size, frameRate).toUtf8().constData());
  gst_app_src_set_caps(GST_APP_SRC(source), caps);
  gst_caps_unref(caps);
}

QString DefaultEncoder(QSize size, double frameRate) {
  const double rate = frameRate > 0 ? frameRate : 30;
  // About 2.5 Mbit/s for 720p at 30 fps, less for smaller pictures.
  const int bitrate = std::max(256000, int(double(size.width()) * size.height() * rate * 0.09));
  // The fastest real-time setting: at 720p it costs a quarter of cpu-used=8's time. One thread:
  // libvpx's second one waits by spinning, which on a busy machine cost four times the encoding.
  // A key frame a second, so a file cut short plays from near its end too.
  return QStringLiteral(
             "vp8enc deadline=1 cpu-used=16 threads=1 lag-in-frames=0 "
             "keyframe-max-dist=%1 target-bitrate=%2")
      .arg(std::max(1, int(std::lround(rate))))
      .arg(bitrate);
}

RecordingResult FromError(const GError& error, RecordingResult r) {
  r.status = error.domain == GST_RESOURCE_ERROR && error.code == GST_RESOURCE_ERROR_NO_SPACE_LEFT
                 ? RecordingResult::Status::DiskFull
                 : RecordingResult::Status::Failed;
  r.error = QString::fromUtf8(error.message);
  return r;
}

// BGRx rows into I420 planes (BT.601, limited range, each chroma sample the mean of its 2 x 2
// pixels), for an even width and height. Done here as the picture is copied anyway: it costs
// about the copy, where GStreamer's videoconvert took more than the encoder at 720p.
void BgrxToI420(const std::uint8_t* bits, std::ptrdiff_t stride, const GstVideoInfo& info,
                std::uint8_t* out) {
  const int w = int(GST_VIDEO_INFO_WIDTH(&info)), h = int(GST_VIDEO_INFO_HEIGHT(&info));
  // Loops of whole 32-bit pixels, so that the compiler vectorises them.
  const auto lumaRow = [w](const std::uint32_t* row, std::uint8_t* y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      y[x] = std::uint8_t(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
    }
  };
  for (int y = 0; y + 1 < h; y += 2) {
    const auto* a = reinterpret_cast<const std::uint32_t*>(bits + stride * y);
    const auto* b = reinterpret_cast<const std::uint32_t*>(bits + stride * (y + 1));
    std::uint8_t* ya = out + info.offset[0] + std::ptrdiff_t(info.stride[0]) * y;
    lumaRow(a, ya);
    lumaRow(b, ya + info.stride[0]);
    std::uint8_t* u = out + info.offset[1] + std::ptrdiff_t(info.stride[1]) * (y / 2);
    std::uint8_t* v = out + info.offset[2] + std::ptrdiff_t(info.stride[2]) * (y / 2);
    for (int x = 0; x < w / 2; ++x) {
      const std::uint32_t p0 = a[2 * x], p1 = a[2 * x + 1], p2 = b[2 * x], p3 = b[2 * x + 1];
      // Red and blue summed side by side in 16-bit halves, green alone: no sum passes 1020.
      const std::uint32_t rb =
          (p0 & 0xFF00FFu) + (p1 & 0xFF00FFu) + (p2 & 0xFF00FFu) + (p3 & 0xFF00FFu) + 0x20002u;
      const std::uint32_t gs =
          ((p0 >> 8) & 0xFFu) + ((p1 >> 8) & 0xFFu) + ((p2 >> 8) & 0xFFu) + ((p3 >> 8) & 0xFFu) + 2;
      const int r = int(rb >> 18), g = int(gs >> 2), bl = int((rb & 0xFFFFu) >> 2);
      u[x] = std::uint8_t(((-38 * r - 74 * g + 112 * bl + 128) >> 8) + 128);
      v[x] = std::uint8_t(((112 * r - 94 * g - 18 * bl + 128) >> 8) + 128);
    }
  }
}

// The result an error message on the encoder's bus makes of `r`.
RecordingResult FromMessage(GstMessage* message, RecordingResult r) {
  ReadBusError(message, [&r](const GError& error, const gchar*) { r = FromError(error, r); });
  return r;
}

}  // namespace

QString VideoFolder() {
  return QuenvaleFolderIn(QStandardPaths::MoviesLocation);
}

QSize RecordingSize(QSize picture) {
  if (picture.isEmpty()) return {};
  const bool upright = picture.height() > picture.width();
  const double boundW = upright ? 720 : 1280, boundH = upright ? 1280 : 720;
  const double scale = std::min({1.0, boundW / picture.width(), boundH / picture.height()});
  const auto even = [](double v) { return std::max(2, int(v) / 2 * 2); };
  return {even(picture.width() * scale), even(picture.height() * scale)};
}

// The pictures' buffers: a fixed number, reused, so memory stays flat however far the encoder
// falls behind. GStreamer hands a buffer back when it is done with it, on its own thread.
struct PictureBuffers {
  std::mutex mutex;
  std::vector<std::unique_ptr<std::vector<std::uint8_t>>> free;
  int capacity = 4;
  int held = 0;

  std::unique_ptr<std::vector<std::uint8_t>> Take() {
    const std::lock_guard<std::mutex> lock(mutex);
    if (held >= capacity) return nullptr;
    ++held;
    if (free.empty()) return std::make_unique<std::vector<std::uint8_t>>();
    auto buffer = std::move(free.back());
    free.pop_back();
    return buffer;
  }
  void Give(std::unique_ptr<std::vector<std::uint8_t>> buffer) {
    const std::lock_guard<std::mutex> lock(mutex);
    --held;
    free.push_back(std::move(buffer));
  }
};

namespace {

// A buffer on loan to GStreamer; the pool lives on until the last one is back.
struct Lent {
  std::shared_ptr<PictureBuffers> pool;
  std::unique_ptr<std::vector<std::uint8_t>> buffer;
};

void ReturnLent(gpointer data) {
  auto* lent = static_cast<Lent*>(data);
  lent->pool->Give(std::move(lent->buffer));
  delete lent;
}

}  // namespace

std::unique_ptr<VideoRecorder> VideoRecorder::Start(const VideoRecorderOptions& options,
                                                    Finished finished, RecordingResult* failure) {
  if (!gst_is_initialized()) gst_init(nullptr, nullptr);
  RecordingResult fail;
  fail.folder = options.folder;
  const auto refuse = [&](RecordingResult r) {
    if (failure) *failure = std::move(r);
    return nullptr;
  };
  if (options.pictureSize.isEmpty()) {
    //: Why a video was not recorded, after "Video not recorded:".
    fail.error = QCoreApplication::translate("VideoRecorder", "no picture");
    return refuse(fail);
  }
  QFile file;
  const RecordingResult opened = OpenNewFile(file, options.folder, options.when, "webm");
  if (opened.status != RecordingResult::Status::Saved) return refuse(opened);
  file.close();  // the name is ours now; the file sink writes it from the start

  std::unique_ptr<VideoRecorder> r(new VideoRecorder);
  r->path_ = opened.path;
  r->outputSize_ = RecordingSize(options.pictureSize);
  r->frameRate_ = options.frameRate > 0 ? options.frameRate : 30;
  r->finishTimeoutMs_ = options.finishTimeoutMs;
  r->finished_ = std::move(finished);
  r->pool_ = std::make_shared<PictureBuffers>();
  r->pool_->capacity = std::max(1, options.queuedPictures);

  const QString encoder =
      options.encoder.isEmpty() ? DefaultEncoder(r->outputSize_, r->frameRate_) : options.encoder;
  // The pictures come at the file's size, in the encoder's format. Clusters of a second at most:
  // a program killed mid-recording leaves a file that plays up to its last second.
  const QString description =
      QStringLiteral(
          "appsrc name=source format=time is-live=true block=false max-buffers=%1 ! %2 "
          "! webmmux max-cluster-duration=1000000000 ! filesink name=sink sync=false")
          .arg(r->pool_->capacity)
          .arg(encoder);
  GError* error = nullptr;
  r->pipeline_ = gst_parse_launch(description.toUtf8().constData(), &error);
  if (error) {
    fail = FromError(*error, fail);
    g_error_free(error);
    if (r->pipeline_) gst_object_unref(r->pipeline_);
    r->pipeline_ = nullptr;
    file.remove();
    return refuse(fail);
  }
  r->source_ = gst_bin_get_by_name(GST_BIN(r->pipeline_), "source");
  GstElement* sink = gst_bin_get_by_name(GST_BIN(r->pipeline_), "sink");
  g_object_set(sink, "location", QFile::encodeName(r->path_).constData(), nullptr);
  gst_object_unref(sink);
  SetCaps(r->source_, r->outputSize_, r->frameRate_);

  if (gst_element_set_state(r->pipeline_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
    //: Why a video was not recorded, after "Video not recorded:".
    fail.error = QCoreApplication::translate("VideoRecorder", "the encoder did not start");
    GstBus* bus = gst_element_get_bus(r->pipeline_);
    if (GstMessage* m = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR)) {
      fail = FromMessage(m, fail);
      gst_message_unref(m);
    }
    gst_object_unref(bus);
    r->ended_ = true;  // nothing to finish
    r.reset();
    file.remove();
    return refuse(fail);
  }
  r->busThread_ = std::thread([rec = r.get()] { rec->WatchBus(); });
  return r;
}

VideoRecorder::~VideoRecorder() {
  Stop();
  if (busThread_.joinable()) busThread_.join();
  if (pipeline_) gst_element_set_state(pipeline_, GST_STATE_NULL);
  if (source_) gst_object_unref(source_);
  if (pipeline_) gst_object_unref(pipeline_);
}

void VideoRecorder::WatchBus() {
  GstBus* bus = gst_element_get_bus(pipeline_);
  RecordingResult result;
  result.status = RecordingResult::Status::Saved;
  result.path = path_;
  result.folder = QFileInfo(path_).path();
  std::chrono::steady_clock::time_point deadline{};
  for (;;) {
    GstMessage* m = gst_bus_timed_pop_filtered(bus, 100 * GST_MSECOND,
                                               GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    if (m) {
      if (GST_MESSAGE_TYPE(m) == GST_MESSAGE_ERROR) result = FromMessage(m, result);
      gst_message_unref(m);
      break;
    }
    if (!stopping_) continue;
    const auto now = std::chrono::steady_clock::now();
    if (deadline == std::chrono::steady_clock::time_point{})
      deadline = now + std::chrono::milliseconds(finishTimeoutMs_);
    // An encoder that never ends: the file stops at its last cluster and still plays.
    if (now > deadline) break;
  }
  ended_ = true;
  gst_object_unref(bus);
  gst_element_set_state(pipeline_, GST_STATE_NULL);
  if (finished_) finished_(result);
}

void VideoRecorder::Stop() {
  if (stopping_.exchange(true) || !source_) return;
  gst_app_src_end_of_stream(GST_APP_SRC(source_));
}

int VideoRecorder::Held() const {
  const std::lock_guard<std::mutex> lock(pool_->mutex);
  return pool_->held;
}

QSize VideoRecorder::PictureSize(QSize shown) const {
  if (shown.isEmpty() || RecordingSize(shown) == outputSize_) return outputSize_;
  const double scale = std::min(double(outputSize_.width()) / shown.width(),
                                double(outputSize_.height()) / shown.height());
  const auto even = [](double v, int most) { return std::clamp(int(v) / 2 * 2, 2, most); };
  return {even(shown.width() * scale, outputSize_.width()),
          even(shown.height() * scale, outputSize_.height())};
}

void VideoRecorder::TakePicture(const TBitmap& picture, std::int64_t timeNs) {
  const QImage& image = picture.Image();
  Push(image.constBits(), image.bytesPerLine(), image.size(), timeNs);
}

bool VideoRecorder::Push(const std::uint8_t* bits, std::ptrdiff_t stride, QSize size,
                         std::int64_t timeNs) {
  if (stopping_ || ended_ || !bits || size.isEmpty() || size.width() > outputSize_.width() ||
      size.height() > outputSize_.height())
    return false;
  if (firstTimeNs_ < 0) firstTimeNs_ = lastTimeNs_ = timeNs;
  // A clock that went back belongs to another stream: its pictures would go out of order.
  else if (timeNs <= lastTimeNs_)
    return false;
  std::int64_t pts = timeNs - firstTimeNs_;
  if (lastPtsNs_ >= 0) pts = std::max(pts, lastPtsNs_ + kMinStepNs);
  auto buffer = pool_->Take();
  if (!buffer) {
    ++dropped_;
    return false;
  }
  mostHeld_ = std::max(mostHeld_.load(), Held());
  lastTimeNs_ = timeNs;
  lastPtsNs_ = pts;

  GstVideoInfo info;
  gst_video_info_set_format(&info, GST_VIDEO_FORMAT_I420, guint(outputSize_.width()),
                            guint(outputSize_.height()));
  if (size != outputSize_) {
    // Letterboxed, as the bars of another shape are black on screen too.
    const std::size_t out = std::size_t(outputSize_.width()) * 4;
    const std::size_t row = std::size_t(size.width()) * 4;
    letterbox_.assign(out * std::size_t(outputSize_.height()), 0);
    std::uint8_t* to = letterbox_.data() +
                       out * std::size_t((outputSize_.height() - size.height()) / 2) +
                       std::size_t((outputSize_.width() - size.width()) / 2) * 4;
    for (int y = 0; y < size.height(); ++y)
      std::memcpy(to + out * std::size_t(y), bits + stride * y, row);
    bits = letterbox_.data();
    stride = std::ptrdiff_t(out);
  }
  buffer->resize(GST_VIDEO_INFO_SIZE(&info));
  BgrxToI420(bits, stride, info, buffer->data());
  auto* lent = new Lent{pool_, std::move(buffer)};
  GstBuffer* gb =
      gst_buffer_new_wrapped_full(GST_MEMORY_FLAG_READONLY, lent->buffer->data(),
                                  lent->buffer->size(), 0, lent->buffer->size(), lent, ReturnLent);
  GST_BUFFER_PTS(gb) = GstClockTime(pts);
  gst_app_src_push_buffer(GST_APP_SRC(source_), gb);
  ++pushed_;
  return true;
}
