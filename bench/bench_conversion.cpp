// Camera frame to RGB32 bitmap at 1080p. Each figure sits beside two baselines timed in the same
// iterations (the machine is shared, so only ratios compare across runs): x_memcpy, a memcpy of
// the frame's bytes; x_fill, a fill of the output bitmap's bytes, the least any conversion into
// that bitmap costs, since RGB32 is 2 to 2.7 times larger than the camera's frame.

#include <benchmark/benchmark.h>

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/video/video.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "camera/frame_conversion.h"
#include "camera/gst_video.h"

namespace {

using PF = FrameFormat;
using Clock = std::chrono::steady_clock;

// The launch strings in WebcamJpeg and BM_Jpeg spell out 1920 and 1080 as text, so a new size has
// to be changed there too. Both numbers are even, which keeps the halved chroma widths exact.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A linear congruential generator, of which only the top byte is kept, because the low bits of
// such a generator repeat after short periods. The same seed gives the same bytes, so runs convert
// identical input. With seed 1 the first state is 1664525 + 1013904223 = 1015568748, whose top
// byte is 60.
void Fill(std::uint8_t* p, qsizetype n, std::uint32_t seed) {
  for (qsizetype i = 0; i < n; ++i) {
    seed = seed * 1664525u + 1013904223u;
    p[i] = std::uint8_t(seed >> 24);
  }
}

CameraFrame MakeFrame(PF format) {
  CameraFrame frame = CameraFrame::Allocate(format, kWidth, kHeight);
  // Seeds 1, 2, 3 by plane keep the planes from holding the same sequence. The length is stride
  // times rows, so padding at a row's end is filled as well.
  for (int p = 0; p < PlaneCount(format); ++p)
    Fill(frame.Bits(p), frame.Stride(p) * PlaneRows(format, p, kHeight), std::uint32_t(p + 1));
  return frame;
}

// The frame's planes, copied out so the baseline copies exactly the bytes the conversion reads.
struct Planes {
  std::vector<std::vector<std::uint8_t>> bytes;
  qsizetype Total() const {
    qsizetype n = 0;
    for (const auto& b : bytes) n += qsizetype(b.size());
    return n;
  }
};

// Whole strides are copied, padding included, so the frame's own stride and row count also
// describe the copy. BM_PlanesAt relies on this when it points the conversion at these bytes.
Planes PlanesOf(const CameraFrame& frame) {
  Planes planes;
  const FramePlanes& f = frame.Planes();
  for (int p = 0; p < PlaneCount(f.format); ++p)
    planes.bytes.emplace_back(f.data[p], f.data[p] + f.stride[p] * f.rows[p]);
  return planes;
}

// Times `work` and, in the same iteration, a memcpy of `source`'s bytes and a fill of an RGB32
// 1080p buffer; reports all three and the ratios. The benchmark's own time is the work alone.
template <class Work, class Untimed = void (*)()>
void RunBesideCopy(
    benchmark::State& state, const Planes& source, Work&& work, Untimed&& untimed = [] {}) {
  // Both destination buffers are sized and written once here, before the loop, so the first timed
  // copy and fill do not also pay for fresh memory pages.
  std::vector<std::vector<std::uint8_t>> copies;
  for (const auto& b : source.bytes) copies.emplace_back(b.size());
  std::vector<std::uint32_t> filled(std::size_t(kWidth) * kHeight);
  double workSeconds = 0, copySeconds = 0, fillSeconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    work();
    // Neighbouring intervals share a clock reading: t1 ends the work and starts the copy, t2 ends
    // the copy and starts the fill. Anything added between them is charged to one of the three
    // figures; `untimed` runs after t3 and so counts in none.
    const auto t1 = Clock::now();
    for (std::size_t p = 0; p < copies.size(); ++p)
      std::memcpy(copies[p].data(), source.bytes[p].data(), source.bytes[p].size());
    benchmark::DoNotOptimize(copies.front().data());
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    std::fill(filled.begin(), filled.end(), 0xFF000000u + std::uint32_t(state.iterations()));
    // The two calls make the compiler treat the buffer as read, otherwise it could drop a fill
    // whose result nothing uses.
    benchmark::DoNotOptimize(filled.data());
    benchmark::ClobberMemory();
    const auto t3 = Clock::now();
    const double w = std::chrono::duration<double>(t1 - t0).count();
    workSeconds += w;
    copySeconds += std::chrono::duration<double>(t2 - t1).count();
    fillSeconds += std::chrono::duration<double>(t3 - t2).count();
    // Needed in each iteration, since the benchmarks are registered with UseManualTime and the
    // library takes its time, and from that its iteration count, from this value.
    state.SetIterationTime(w);
    untimed();
  }
  const double n = double(state.iterations());
  state.counters["work_us"] = workSeconds / n * 1e6;
  state.counters["memcpy_us"] = copySeconds / n * 1e6;
  state.counters["fill_us"] = fillSeconds / n * 1e6;
  // A ratio of sums, so the iteration count cancels out: 3 ms of work beside 1 ms of copying gives
  // 3. The test avoids a division by zero when nothing was timed.
  state.counters["x_memcpy"] = copySeconds > 0 ? workSeconds / copySeconds : 0;
  state.counters["x_fill"] = fillSeconds > 0 ? workSeconds / fillSeconds : 0;
  // The rate counts source bytes, not the bitmap's.
  state.SetBytesProcessed(std::int64_t(n) * source.Total());
}

void BM_FrameToBitmap(benchmark::State& state, PF format, bool mirror) {
  const CameraFrame frame = MakeFrame(format);
  const Planes planes = PlanesOf(frame);
  TBitmap bitmap;
  // A trial run outside the timing: it shows that the format converts at all, as the loop ignores
  // the result, and any setup the empty bitmap needs is done here.
  if (!ConvertFrameToBitmap(frame, bitmap, TSizing::TakePictureSize,
                            mirror ? TMirroring::LeftRight : TMirroring::None)) {
    state.SkipWithError("conversion failed");
    return;
  }
  RunBesideCopy(state, planes, [&] {
    benchmark::DoNotOptimize(
        ConvertFrameToBitmap(frame, bitmap, TSizing::TakePictureSize,
                             mirror ? TMirroring::LeftRight : TMirroring::None));
  });
}

// GStreamer's own converter (what videoconvert runs) into BGRx, for comparison, single-threaded
// as videoconvert is by default.
void BM_GstConverter(benchmark::State& state, PF format) {
  if (!gst_is_initialized()) gst_init(nullptr, nullptr);
  const CameraFrame frame = MakeFrame(format);
  const Planes planes = PlanesOf(frame);
  GstVideoInfo in, out;
  gst_video_info_set_format(&in, gst_video_format_from_string(GstFormatName(format)), kWidth,
                            kHeight);
  // BGRx in memory is the byte order of a 0xFFRRGGBB pixel on a little-endian machine, so both
  // converters produce the same layout.
  gst_video_info_set_format(&out, GST_VIDEO_FORMAT_BGRx, kWidth, kHeight);
  GstVideoConverter* converter = gst_video_converter_new(&in, &out, nullptr);
  GstBuffer* inBuffer = gst_buffer_new_allocate(nullptr, in.size, nullptr);
  GstBuffer* outBuffer = gst_buffer_new_allocate(nullptr, out.size, nullptr);
  GstVideoFrame src, dst;
  if (!converter || !gst_video_frame_map(&src, &in, inBuffer, GST_MAP_READ) ||
      !gst_video_frame_map(&dst, &out, outBuffer, GST_MAP_WRITE)) {
    state.SkipWithError("GStreamer converter not available");
    return;
  }
  // The video frames stay mapped for the whole loop, so the figure holds the conversion alone,
  // without buffer mapping.
  RunBesideCopy(state, planes, [&] { gst_video_converter_frame(converter, &src, &dst); });
  gst_video_frame_unmap(&src);
  gst_video_frame_unmap(&dst);
  gst_buffer_unref(inBuffer);
  gst_buffer_unref(outBuffer);
  gst_video_converter_free(converter);
}

// The rows held to narrower vectors than this CPU may have, as older CPUs run them.
void BM_PlanesAt(benchmark::State& state, PF format, bool mirror, SimdLevel limit) {
  const CameraFrame frame = MakeFrame(format);
  const Planes planes = PlanesOf(frame);
  FramePlanes src = frame.Planes();
  // Only the data pointers change; format, strides and rows stay the frame's. The conversion then
  // reads the very buffers that the memcpy baseline reads, and `planes` must outlive `src`.
  for (int p = 0; p < int(planes.bytes.size()) && p < 3; ++p)
    src.data[p] = planes.bytes[std::size_t(p)].data();
  TBitmap bitmap;
  bitmap.Reshape(kWidth, kHeight, TPixelFormat::RGB32);
  TBitmapData out;
  // Mapped once around the loop, so unlike BM_FrameToBitmap the figure leaves out the mapping.
  // `out` is valid only until Unmap.
  bitmap.Map(TMapAccess::Write, out);
  if (!ConvertPlanes(src, out.Data, out.Pitch, mirror, limit)) {
    state.SkipWithError("conversion failed");
    return;
  }
  RunBesideCopy(state, planes, [&] {
    benchmark::DoNotOptimize(ConvertPlanes(src, out.Data, out.Pitch, mirror, limit));
  });
  bitmap.Unmap(out);
}

// 4:2:2 planar, which jpegdec delivers for most webcams' MJPEG.
void BM_Yuv422PlanarPlanes(benchmark::State& state, bool mirror) {
  Planes planes;
  // 4:2:2 halves the chroma across but not down: 1920 x 1080 = 2073600 luma bytes and 960 x 1080 =
  // 1036800 for each chroma plane, 4147200 together, half of the RGB32 bitmap. The rows have no
  // padding, so stride equals plane width below.
  planes.bytes.emplace_back(std::size_t(kWidth) * kHeight);
  planes.bytes.emplace_back(std::size_t(kWidth / 2) * kHeight);
  planes.bytes.emplace_back(std::size_t(kWidth / 2) * kHeight);
  for (std::size_t p = 0; p < 3; ++p)
    Fill(planes.bytes[p].data(), qsizetype(planes.bytes[p].size()), std::uint32_t(p + 7));
  FramePlanes src;
  src.format = PF::YUV422P;
  src.width = kWidth;
  src.height = kHeight;
  for (int p = 0; p < 3; ++p) {
    src.data[p] = planes.bytes[p].data();
    src.stride[p] = p == 0 ? kWidth : kWidth / 2;
    src.rows[p] = kHeight;
  }
  TBitmap bitmap;
  bitmap.Reshape(kWidth, kHeight, TPixelFormat::RGB32);
  TBitmapData out;
  bitmap.Map(TMapAccess::Write, out);
  RunBesideCopy(state, planes,
                [&] { benchmark::DoNotOptimize(ConvertPlanes(src, out.Data, out.Pitch, mirror)); });
  bitmap.Unmap(out);
}

// A 1080p JPEG as a webcam sends it (4:2:2), of GStreamer's test picture with a moving ball.
std::vector<std::uint8_t> WebcamJpeg() {
  if (!gst_is_initialized()) gst_init(nullptr, nullptr);
  GstElement* pipeline = gst_parse_launch(
      "videotestsrc num-buffers=1 pattern=ball background-color=0xff4060a0 ! "
      "video/x-raw,format=Y42B,width=1920,height=1080 ! jpegenc quality=85 ! appsink name=sink",
      nullptr);
  std::vector<std::uint8_t> bytes;
  if (!pipeline) return bytes;
  GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  // Waits at most ten seconds; on a timeout or end of stream the sample is null, `bytes` stays
  // empty, and BM_Jpeg reports that as an error.
  if (GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 10 * GST_SECOND)) {
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    bytes.resize(gst_buffer_get_size(buffer));
    // The buffer belongs to the sample, so its bytes are copied out before the sample is released
    // and it gets no unref of its own.
    gst_buffer_extract(buffer, 0, bytes.data(), bytes.size());
    gst_sample_unref(sample);
  }
  // An element must be back in the NULL state before its last reference goes.
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(sink);
  gst_object_unref(pipeline);
  return bytes;
}

CameraFrame JpegFrame(const std::vector<std::uint8_t>& bytes) {
  GstBuffer* buffer = gst_buffer_new_memdup(bytes.data(), bytes.size());
  GstCaps* caps = gst_caps_new_empty_simple("image/jpeg");
  GstSample* sample = gst_sample_new(buffer, caps, nullptr, nullptr);
  CameraFrame frame = CameraFrameOfSample(sample);
  // The sample took its own references to buffer and caps, so these three calls drop only this
  // function's. Whatever the frame still needs it must hold itself.
  gst_sample_unref(sample);
  gst_caps_unref(caps);
  gst_buffer_unref(buffer);
  return frame;
}

// MJPEG to the bitmap: decoded band by band by the conversion (Direct), or as before, jpegdec to
// I420 and then the conversion (Jpegdec), both single-threaded on the same frame.
void BM_Jpeg(benchmark::State& state, bool direct, bool mirror) {
  const std::vector<std::uint8_t> jpeg = WebcamJpeg();
  if (jpeg.empty()) {
    state.SkipWithError("jpegenc gave nothing");
    return;
  }
  const TMirroring mirroring = mirror ? TMirroring::LeftRight : TMirroring::None;
  Planes planes;
  // The memcpy baseline is the compressed JPEG here, far smaller than a raw frame, so x_memcpy
  // does not compare with the raw formats' figures; x_fill does.
  planes.bytes.push_back(jpeg);
  TBitmap bitmap;
  if (direct) {
    const CameraFrame frame = JpegFrame(jpeg);
    RunBesideCopy(state, planes, [&] {
      benchmark::DoNotOptimize(
          ConvertFrameToBitmap(frame, bitmap, TSizing::TakePictureSize, mirroring));
    });
    return;
  }
  // With sync=false the sink hands over each picture at once instead of waiting for its
  // presentation time, which would be timed as work.
  GstElement* pipeline = gst_parse_launch(
      "appsrc name=src caps=image/jpeg,width=1920,height=1080,framerate=30/1 format=time ! "
      "jpegdec ! appsink name=sink sync=false",
      nullptr);
  GstElement* src = gst_bin_get_by_name(GST_BIN(pipeline), "src");
  GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  GstBuffer* compressed = gst_buffer_new_memdup(jpeg.data(), jpeg.size());
  bool ok = true;
  RunBesideCopy(state, planes, [&] {
    // Pushing gives away one reference, so each iteration adds one and `compressed` survives until
    // the unref after the loop. One push is followed by one pull, so the figure includes the
    // handover between threads.
    gst_app_src_push_buffer(GST_APP_SRC(src), gst_buffer_ref(compressed));
    GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 5 * GST_SECOND);
    // Once an iteration fails, `ok` stays false and later ones skip the conversion; the error is
    // reported after the loop. The temporary frame is gone by the end of this statement, before
    // the sample is released.
    ok = ok && sample &&
         ConvertFrameToBitmap(CameraFrameOfSample(sample), bitmap, TSizing::TakePictureSize,
                              mirroring);
    if (sample) gst_sample_unref(sample);
  });
  if (!ok) state.SkipWithError("jpegdec gave nothing");
  gst_buffer_unref(compressed);
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(src);
  gst_object_unref(sink);
  gst_object_unref(pipeline);
}

void Register() {
  const struct {
    const char* name;
    PF format;
  } formats[] = {{"YUYV", PF::YUYV}, {"NV12", PF::NV12}, {"I420", PF::YUV420P}, {"BGRX", PF::BGRX}};
  for (const auto& f : formats) {
    for (bool mirror : {false, true}) {
      // The parts make names such as FrameToBitmap/YUYV/mirror, which a benchmark filter can
      // select by prefix.
      const std::string name = std::string("FrameToBitmap/") + f.name + (mirror ? "/mirror" : "");
      benchmark::RegisterBenchmark(name.c_str(), BM_FrameToBitmap, f.format, mirror)
          ->UseManualTime()
          ->Unit(benchmark::kMicrosecond);
    }
  }
  for (bool mirror : {false, true}) {
    const std::string name =
        std::string("FrameToBitmap/YUV422P_planes") + (mirror ? "/mirror" : "");
    benchmark::RegisterBenchmark(name.c_str(), BM_Yuv422PlanarPlanes, mirror)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  }
  const struct {
    const char* name;
    SimdLevel limit;
  } levels[] = {{"Sse2Planes/", SimdLevel::Sse2}, {"Avx2Planes/", SimdLevel::Avx2}};
  for (const auto& level : levels) {
    // Picked by position, YUYV and NV12, so reordering `formats` changes what is measured here.
    for (const auto& f : {formats[0], formats[1]}) {
      for (bool mirror : {false, true}) {
        const std::string name = level.name + std::string(f.name) + (mirror ? "/mirror" : "");
        benchmark::RegisterBenchmark(name.c_str(), BM_PlanesAt, f.format, mirror, level.limit)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
      }
    }
  }
  for (bool direct : {true, false}) {
    for (bool mirror : {false, true}) {
      const std::string name =
          std::string("Mjpeg422/") + (direct ? "Direct" : "Jpegdec") + (mirror ? "/mirror" : "");
      benchmark::RegisterBenchmark(name.c_str(), BM_Jpeg, direct, mirror)
          ->UseManualTime()
          ->Unit(benchmark::kMicrosecond);
    }
  }
  for (const auto& f : formats) {
    const std::string name = std::string("GstConverter/") + f.name;
    benchmark::RegisterBenchmark(name.c_str(), BM_GstConverter, f.format)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  }
}

// Registers during static initialisation, before main runs the benchmarks. The comma discards
// Register's void result and gives the constant a value.
const int kRegistered = (Register(), 0);

}  // namespace
