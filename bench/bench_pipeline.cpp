// The per-frame cost of the motion picture, beside memory-bandwidth baselines from the same run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "camera/frame_conversion.h"
#include "doubles/synthetic_camera.h"
#include "pipeline/frame_pipeline.h"
#include "pipeline/motion_kernel.h"
#include "pipeline/motion_shrink.h"
#include "pipeline/picture_scale.h"

extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);
extern "C" void* __libc_memalign(size_t, size_t);

namespace {
std::atomic<size_t> gLargeAllocationThreshold{SIZE_MAX};
std::atomic<long> gLargeAllocations{0};
}  // namespace

// Counts frame-sized heap allocations (bitmaps' buffers come from aligned_alloc, Qt's from
// malloc).
extern "C" void* malloc(size_t n) {
  if (n >= gLargeAllocationThreshold.load(std::memory_order_relaxed)) ++gLargeAllocations;
  return __libc_malloc(n);
}
extern "C" void* calloc(size_t count, size_t n) {
  if (count * n >= gLargeAllocationThreshold.load(std::memory_order_relaxed)) ++gLargeAllocations;
  return __libc_calloc(count, n);
}
extern "C" void* realloc(void* p, size_t n) {
  if (n >= gLargeAllocationThreshold.load(std::memory_order_relaxed)) ++gLargeAllocations;
  return __libc_realloc(p, n);
}
extern "C" void* aligned_alloc(size_t alignment, size_t n) {
  if (n >= gLargeAllocationThreshold.load(std::memory_order_relaxed)) ++gLargeAllocations;
  return __libc_memalign(alignment, n);
}

namespace {

using Clock = std::chrono::steady_clock;

// The frame letterboxed in the window's output bitmap, written out so that the benchmarks need
// nothing of the window (LetterboxRect gives the same rectangles).
struct Resolution {
  int w, h;
  int outW, outH;  // the window's output bitmap
  TRectF dest;     // where the frame is drawn in it
};
constexpr Resolution kResolutions[] = {{640, 480, 640, 480, {0, 0, 640, 480}},
                                       {1280, 720, 1280, 720, {0, 0, 1280, 720}},
                                       {1920, 1080, 1936, 1116, {0, 13, 1936, 1102}}};
// The whole frame also into the 640 x 480 window, where snake view shrinks the motion image by 3.
constexpr Resolution kSmallWindow = {1920, 1080, 640, 480, {0, 60, 640, 420}};

// Median seconds of `fn` over a few runs.
template <typename Fn>
double MedianSeconds(Fn&& fn, int runs = 15) {
  std::vector<double> t;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    fn();
    t.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::nth_element(t.begin(), t.begin() + runs / 2, t.end());
  return t[runs / 2];
}

// Memory-bandwidth baselines for a frame of n pixels.
struct Baselines {
  double copy;             // one frame copied
  double readTwoWriteOne;  // two frames read, one written
};

Baselines MeasureBaselines(size_t n) {
  std::vector<std::uint32_t> a(n, 0x11223344), b(n, 0x55667788), c(n);
  Baselines base;
  base.copy = MedianSeconds([&] {
    std::memcpy(c.data(), a.data(), n * 4);
    benchmark::DoNotOptimize(c.data());
  });
  base.readTwoWriteOne = MedianSeconds([&] {
    for (size_t i = 0; i < n; ++i) c[i] = a[i] | b[i];
    benchmark::DoNotOptimize(c.data());
  });
  return base;
}

void Report(benchmark::State& state, double perIteration, double baseline, const char* name) {
  state.counters["ms"] = perIteration * 1e3;
  state.counters[name] = perIteration / baseline;
}

void BM_MotionPass(benchmark::State& state) {
  const Resolution r = kResolutions[state.range(0)];
  const size_t n = size_t(r.w) * r.h;
  std::vector<std::uint32_t> cur(n), prev(n), out(n);
  for (size_t i = 0; i < n; ++i) {
    cur[i] = std::uint32_t(i * 2654435761u);
    prev[i] = std::uint32_t(i * 40503u);
  }
  const Baselines base = MeasureBaselines(n);
  const auto start = Clock::now();
  for (auto _ : state) {
    MotionKernel(cur.data(), prev.data(), out.data(), int(n));
    benchmark::DoNotOptimize(out.data());
  }
  const double per =
      std::chrono::duration<double>(Clock::now() - start).count() / double(state.iterations());
  Report(state, per, base.readTwoWriteOne, "x_read2write1");
  state.counters["baseline_read2write1_ms"] = base.readTwoWriteOne * 1e3;
  state.SetLabel(std::to_string(r.w) + "x" + std::to_string(r.h));
}
BENCHMARK(BM_MotionPass)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The shrunk motion picture's pass (by 3: 1080p into a 640 x 480 window), beside the plain motion
// pass over the same frames in the same run.
void BM_MotionPassShrunk(benchmark::State& state) {
  const Resolution r = kResolutions[2];
  const int factor = int(state.range(0));
  const size_t n = size_t(r.w) * r.h;
  std::vector<std::uint32_t> cur(n), prev(n), out(n);
  for (size_t i = 0; i < n; ++i) {
    cur[i] = std::uint32_t(i * 2654435761u);
    prev[i] = std::uint32_t(i * 40503u);
  }
  const double plain = MedianSeconds([&] {
    MotionKernel(cur.data(), prev.data(), out.data(), int(n));
    benchmark::DoNotOptimize(out.data());
  });
  MotionShrink shrink;
  TBitmap shrunk;
  const auto start = Clock::now();
  for (auto _ : state) {
    shrink.Begin(r.w, r.h, factor, shrunk);
    for (int y = 0; y < r.h; ++y) {
      const std::ptrdiff_t row = std::ptrdiff_t(y) * r.w;
      MotionLevelSum(cur.data() + row, prev.data() + row, shrink.RowSums(y), r.w,
                     shrink.StartsBlockRow(y));
      shrink.EndRow(y);
    }
    benchmark::DoNotOptimize(shrunk.Image().constBits());
  }
  const double per =
      std::chrono::duration<double>(Clock::now() - start).count() / double(state.iterations());
  Report(state, per, plain, "x_plain_motion_pass");
  state.SetLabel("1920x1080 shrunk by " + std::to_string(factor));
}
BENCHMARK(BM_MotionPassShrunk)->DenseRange(2, 5, 3)->Arg(3)->Unit(benchmark::kMillisecond);

// An I420 frame of a moving square, as a webcam delivers it.
CameraFrame I420Frame(int w, int h, int index) {
  QImage picture(w, h, QImage::Format_RGB32);
  SyntheticCamera::DrawDefaultFrame(picture, index);
  CameraFrame frame = CameraFrame::Allocate(FrameFormat::YUV420P, w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb p = picture.pixel(x, y);
      frame.Bits(0)[y * frame.Stride(0) + x] =
          std::uint8_t(16 + (66 * qRed(p) + 129 * qGreen(p) + 25 * qBlue(p)) / 256);
      if (x % 2 == 0 && y % 2 == 0) {
        frame.Bits(1)[y / 2 * frame.Stride(1) + x / 2] = std::uint8_t(128 + qBlue(p) / 8);
        frame.Bits(2)[y / 2 * frame.Stride(2) + x / 2] = std::uint8_t(128 + qRed(p) / 8);
      }
    }
  return frame;
}

// A camera of one setting whose frames the benchmark delivers on its own thread.
SyntheticCamera::Options FedCamera(int w, int h) {
  SyntheticCamera::Options options;
  options.frontSettings = {TVideoCaptureSetting::Make(w, h, 30)};
  options.ownThread = false;
  return options;
}

// The whole frame without a window: I420 conversion (and mirror), motion image in snake view,
// paint into an output bitmap of the window's size, swap.
void BM_ProcessCameraFrame(benchmark::State& state) {
  const Resolution r = state.range(0) < 3 ? kResolutions[state.range(0)] : kSmallWindow;
  const bool snake = state.range(1) != 0;
  const bool front = state.range(2) != 0;
  const size_t n = size_t(r.w) * r.h;

  SyntheticCamera camera(FedCamera(r.w, r.h));
  camera.SetActive(true);
  FramePipeline pipeline;
  pipeline.SnakeVision = snake;
  pipeline.FrontCameraSelected = front;
  TBitmap output(r.outW, r.outH);
  const TRectF source{0, 0, float(r.w), float(r.h)};
  const TRectF dest = r.dest;

  const CameraFrame frames[2] = {I420Frame(r.w, r.h, 10), I420Frame(r.w, r.h, 20)};
  for (int i = 0; i < 4; ++i) {  // steady state
    camera.DeliverFrame(frames[i % 2]);
    pipeline.ProcessFrame(camera, output, source, dest);
  }

  const Baselines base = MeasureBaselines(n);
  gLargeAllocations = 0;
  // Half the smallest picture drawn: the shrunk motion image at 1080p in the small window.
  gLargeAllocationThreshold = 640 * 360 * 4 / 2;
  long frameCount = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    camera.DeliverFrame(frames[frameCount++ % 2]);
    pipeline.ProcessFrame(camera, output, source, dest);
  }
  const double per =
      std::chrono::duration<double>(Clock::now() - start).count() / double(state.iterations());
  gLargeAllocationThreshold = SIZE_MAX;
  Report(state, per, 2 * base.copy + base.readTwoWriteOne, "x_2copies_plus_read2write1");
  state.counters["frame_allocs_per_frame"] = double(gLargeAllocations) / double(frameCount);
  state.SetLabel(std::to_string(r.w) + "x" + std::to_string(r.h) + (snake ? " snake" : " human") +
                 (front ? " front" : " back") + " into " + std::to_string(output.Width()) + "x" +
                 std::to_string(output.Height()));
}
BENCHMARK(BM_ProcessCameraFrame)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// Camera frame to motion image: I420 conversion with mirror, then the motion pass over the whole
// frame. The baseline reads three frame-sized buffers and writes two.
void BM_FrameToMotion(benchmark::State& state) {
  const Resolution r = kResolutions[state.range(0)];
  const size_t n = size_t(r.w) * r.h;
  std::vector<std::uint8_t> yPlane(n), uPlane(n / 4), vPlane(n / 4);
  for (size_t i = 0; i < n; ++i) yPlane[i] = std::uint8_t(i * 2654435761u >> 24);
  for (size_t i = 0; i < n / 4; ++i) {
    uPlane[i] = std::uint8_t(i * 40503u >> 8);
    vPlane[i] = std::uint8_t(i * 7919u >> 4);
  }
  FramePlanes planes;
  planes.format = FrameFormat::YUV420P;
  planes.width = r.w;
  planes.height = r.h;
  planes.data[0] = yPlane.data();
  planes.data[1] = uPlane.data();
  planes.data[2] = vPlane.data();
  planes.stride[0] = r.w;
  planes.stride[1] = planes.stride[2] = r.w / 2;
  planes.rows[0] = r.h;
  planes.rows[1] = planes.rows[2] = r.h / 2;
  std::vector<std::uint32_t> camera(n), previous(n, 0xFF808080u), motion(n);

  double baseline;
  {
    std::vector<std::uint32_t> a(n, 1), b(n, 2), c(n, 3), d(n), e(n);
    baseline = MedianSeconds([&] {
      for (size_t i = 0; i < n; ++i) {
        d[i] = a[i] ^ b[i];
        e[i] = b[i] | c[i];
      }
      benchmark::DoNotOptimize(d.data());
      benchmark::DoNotOptimize(e.data());
    });
  }
  const auto start = Clock::now();
  for (auto _ : state) {
    auto* dst = reinterpret_cast<std::uint8_t*>(camera.data());
    ConvertPlanes(planes, dst, r.w * 4, true);
    MotionKernel(camera.data(), previous.data(), motion.data(), int(n));
    benchmark::DoNotOptimize(motion.data());
  }
  const double per =
      std::chrono::duration<double>(Clock::now() - start).count() / double(state.iterations());
  Report(state, per, baseline, "x_read3write2");
  state.counters["baseline_read3write2_ms"] = baseline * 1e3;
  state.SetLabel(std::to_string(r.w) + "x" + std::to_string(r.h));
}
BENCHMARK(BM_FrameToMotion)->DenseRange(0, 2)->Repetitions(3)->Unit(benchmark::kMillisecond);

// The paint into the output bitmap through our canvas (Qt's smooth drawImage), beside a plain
// copy of the destination's bytes. At the picture's own size Qt blits it without resampling.
constexpr Resolution kDrawCases[] = {kResolutions[1], kSmallWindow, kResolutions[2],
                                     kResolutions[0]};

void BM_PaintOutput(benchmark::State& state) {
  const Resolution c = kDrawCases[state.range(0)];
  TBitmap picture(c.w, c.h, TPixelFormat::RGB32);
  {
    QImage frame(c.w, c.h, QImage::Format_RGB32);
    SyntheticCamera::DrawDefaultFrame(frame, 5);
    picture.Assign(frame);
  }
  TBitmap output(c.outW, c.outH);
  const TRectF source{0, 0, float(c.w), float(c.h)};
  const TRectF dest = c.dest;
  const size_t destBytes = size_t(dest.Width()) * size_t(dest.Height()) * 4;
  std::vector<std::uint8_t> a(destBytes, 1), b(destBytes);
  const double copy = MedianSeconds([&] {
    std::memcpy(b.data(), a.data(), destBytes);
    benchmark::DoNotOptimize(b.data());
  });
  const auto start = Clock::now();
  for (auto _ : state) {
    TCanvas& canvas = output.Canvas();
    canvas.BeginScene();
    canvas.DrawBitmap(picture, source, dest, 1.0f, false);
    canvas.EndScene();
    benchmark::ClobberMemory();
  }
  const double per =
      std::chrono::duration<double>(Clock::now() - start).count() / double(state.iterations());
  Report(state, per, copy, "x_copy_of_dest");
  state.SetLabel(std::to_string(c.w) + "x" + std::to_string(c.h) + " into " +
                 std::to_string(int(dest.Width())) + "x" + std::to_string(int(dest.Height())));
}
BENCHMARK(BM_PaintOutput)
    ->DenseRange(0, 3)
    ->MeasureProcessCPUTime()  // Qt paints large images on worker threads
    ->Unit(benchmark::kMillisecond);

// A YUY2 frame of a moving square, as a webcam delivers it uncompressed.
CameraFrame YuyvFrame(int w, int h, int index) {
  QImage picture(w, h, QImage::Format_RGB32);
  SyntheticCamera::DrawDefaultFrame(picture, index);
  CameraFrame frame = CameraFrame::Allocate(FrameFormat::YUYV, w, h);
  for (int y = 0; y < h; ++y) {
    std::uint8_t* row = frame.Bits(0) + std::ptrdiff_t(y) * frame.Stride(0);
    for (int x = 0; x < w; ++x) {
      const QRgb p = picture.pixel(x, y);
      row[2 * x] = std::uint8_t(16 + (66 * qRed(p) + 129 * qGreen(p) + 25 * qBlue(p)) / 256);
      row[2 * x + 1] = std::uint8_t(x % 2 == 0 ? 128 + qBlue(p) / 8 : 128 + qRed(p) / 8);
    }
  }
  return frame;
}

// Reads and writes a buffer larger than any last-level cache, so that what a frame touches next
// comes from memory, as after the idle gap between two frames on a busy laptop.
class CacheEvictor {
 public:
  CacheEvictor() : buffer_(std::size_t(256) << 20 >> 3, 1) {}
  void Evict() {
    std::uint64_t sum = 0;
    for (std::uint64_t& v : buffer_) sum += ++v;
    benchmark::DoNotOptimize(sum);
  }

 private:
  std::vector<std::uint64_t> buffer_;
};

// The whole road of a frame with cold caches: a YUY2 frame converted, its motion image in snake
// view, shown in the output bitmap. Beside it, from the same run, the physical minimum: the
// camera's frame read once and the picture shown written once, both cold.
struct ColdCase {
  int w, h;
  int outW, outH;
  TRectF dest;  // letterboxed, as LetterboxRect gives it
  const char* name;
};
constexpr ColdCase kColdCases[] = {
    {640, 480, 640, 480, {0, 0, 640, 480}, "640x480 in its window"},
    {1280, 720, 1280, 720, {0, 0, 1280, 720}, "1280x720 at its size"},
    {1920, 1080, 1920, 1080, {0, 0, 1920, 1080}, "1920x1080 full screen"},
    {1920, 1080, 640, 480, {0, 60, 640, 420}, "1920x1080 in the 640x480 window"}};

void BM_ColdFrame(benchmark::State& state) {
  const ColdCase c = kColdCases[state.range(0)];
  SyntheticCamera camera(FedCamera(c.w, c.h));
  camera.SetActive(true);
  FramePipeline pipeline;
  pipeline.SetFrontCamera(true);
  TBitmap output(c.outW, c.outH, TPixelFormat::RGB32);
  const TRectF source{0, 0, float(c.w), float(c.h)};
  const TRectF dest = c.dest;
  const CameraFrame frames[2] = {YuyvFrame(c.w, c.h, 10), YuyvFrame(c.w, c.h, 20)};
  for (int i = 0; i < 4; ++i) {  // steady state
    camera.DeliverFrame(frames[i % 2]);
    pipeline.ProcessFrame(camera, output, source, dest);
  }
  CacheEvictor evictor;

  // The physical minimum, cold: the frame's bytes read, the shown picture's pixels written.
  const std::size_t frameBytes = std::size_t(c.w) * c.h * 2;
  const std::size_t shownPixels = std::size_t(dest.Width()) * std::size_t(dest.Height());
  std::vector<std::uint32_t> shown(shownPixels);
  std::vector<double> minimum;
  for (int i = 0; i < 21; ++i) {
    evictor.Evict();
    const auto* bytes = reinterpret_cast<const std::uint64_t*>(frames[i % 2].Planes().data[0]);
    const auto start = Clock::now();
    std::uint64_t sum = 0;
    for (std::size_t k = 0; k < frameBytes / 8; ++k) sum += bytes[k];
    std::fill(shown.begin(), shown.end(), std::uint32_t(sum) | 0xFF000000u);
    benchmark::DoNotOptimize(shown.data());
    minimum.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::nth_element(minimum.begin(), minimum.begin() + 10, minimum.end());
  const double baseline = minimum[10];

  std::vector<double> road;
  long frameCount = 0;
  for (auto _ : state) {
    state.PauseTiming();
    camera.DeliverFrame(frames[frameCount++ % 2]);
    evictor.Evict();
    state.ResumeTiming();
    const auto start = Clock::now();
    pipeline.ProcessFrame(camera, output, source, dest);
    road.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::nth_element(road.begin(), road.begin() + road.size() / 2, road.end());
  const double median = road[road.size() / 2];
  state.counters["ms"] = median * 1e3;
  state.counters["minimum_ms"] = baseline * 1e3;
  state.counters["x_minimum"] = median / baseline;
  state.SetLabel(c.name);
}
BENCHMARK(BM_ColdFrame)->DenseRange(0, 3)->Iterations(41)->Unit(benchmark::kMillisecond);

// An output that takes the picture and does nothing with it: what the road itself adds.
class NullOutput : public PictureOutput {
 public:
  explicit NullOutput(QSize size) : size_(size) {}
  QSize PictureSize(QSize) const override { return size_; }
  void TakePicture(const TBitmap& picture, std::int64_t) override {
    benchmark::DoNotOptimize(picture.Image().constBits());
  }

 private:
  QSize size_;
};

// The road with one output at the recording's size (capped at 1280 x 720), beside the same road
// without it in the same run.
void BM_ProcessCameraFrameWithOutput(benchmark::State& state) {
  const Resolution r = state.range(0) < 3 ? kResolutions[state.range(0)] : kSmallWindow;
  const bool snake = state.range(1) != 0;
  SyntheticCamera camera(FedCamera(r.w, r.h));
  camera.SetActive(true);
  const TRectF source{0, 0, float(r.w), float(r.h)};
  const CameraFrame frames[2] = {I420Frame(r.w, r.h, 10), I420Frame(r.w, r.h, 20)};
  const double scale = std::min({1.0, 1280.0 / r.w, 720.0 / r.h});
  NullOutput sink(QSize(int(r.w * scale) / 2 * 2, int(r.h * scale) / 2 * 2));
  const auto road = [&](bool withOutput) {
    auto pipeline = std::make_unique<FramePipeline>();
    pipeline->SnakeVision = snake;
    if (withOutput) pipeline->AddOutput(&sink);
    return pipeline;
  };
  TBitmap output(r.outW, r.outH);
  long frameCount = 0;
  const auto frame = [&](FramePipeline& pipeline) {
    camera.DeliverFrame(frames[frameCount++ % 2]);
    pipeline.ProcessFrame(camera, output, source, r.dest, frameCount);
  };
  auto without = road(false);
  for (int i = 0; i < 4; ++i) frame(*without);
  const double plain = MedianSeconds([&] { frame(*without); }, 31);
  auto with = road(true);
  for (int i = 0; i < 4; ++i) frame(*with);
  const auto start = Clock::now();
  for (auto _ : state) frame(*with);
  const double per =
      std::chrono::duration<double>(Clock::now() - start).count() / double(state.iterations());
  Report(state, per, plain, "x_without_output");
  state.counters["without_output_ms"] = plain * 1e3;
  state.SetLabel(std::to_string(r.w) + "x" + std::to_string(r.h) + (snake ? " snake" : " human") +
                 " into " + std::to_string(r.outW) + "x" + std::to_string(r.outH) + ", output " +
                 std::to_string(sink.PictureSize({}).width()) + "x" +
                 std::to_string(sink.PictureSize({}).height()));
}
BENCHMARK(BM_ProcessCameraFrameWithOutput)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->MeasureProcessCPUTime()  // Qt scales large images on worker threads
    ->Unit(benchmark::kMillisecond);

// The smooth painter that ScalePicture replaced: Qt's own scaling, into the bitmap's rows.
void QtSmoothScale(const QImage& from, TBitmap& to) {
  TBitmapData out;
  if (!to.Map(TMapAccess::Write, out)) return;
  QImage target(out.Data, out.Width, out.Height, out.Pitch, QImage::Format_RGB32);
  QPainter painter(&target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target.rect(), from);
  painter.end();
  to.Unmap(out);
}

// An output's picture scaled from the full one: ScalePicture at its widest vectors (0), at SSE2
// (1), and Qt's smooth painter (2), beside one copy of the full picture in the same run. Process
// CPU time: Qt scales large images on worker threads.
void BM_ScalePicture(benchmark::State& state) {
  const QSize from(int(state.range(0)), int(state.range(1)));
  const QSize to(int(state.range(2)), int(state.range(3)));
  const int way = int(state.range(4));
  QImage picture(from, QImage::Format_RGB32);
  SyntheticCamera::DrawDefaultFrame(picture, 5);
  TBitmap out(to.width(), to.height(), TPixelFormat::RGB32);
  const std::size_t bytes = std::size_t(picture.sizeInBytes());
  std::vector<std::uint8_t> copy(bytes);
  const double copyOnce = MedianSeconds([&] {
    std::memcpy(copy.data(), picture.constBits(), bytes);
    benchmark::DoNotOptimize(copy.data());
  });
  for (auto _ : state) {
    if (way == 2)
      QtSmoothScale(picture, out);
    else
      ScalePicture(picture, out, way == 0 ? SimdLevel::Avx512 : SimdLevel::Sse2);
    benchmark::DoNotOptimize(out.Image().constBits());
  }
  state.counters["baseline_copy_ms"] = copyOnce * 1e3;
  const char* ways[] = {"ScalePicture widest", "ScalePicture SSE2", "Qt smooth painter"};
  state.SetLabel(std::to_string(from.width()) + "x" + std::to_string(from.height()) + " to " +
                 std::to_string(to.width()) + "x" + std::to_string(to.height()) + ", " + ways[way]);
}
BENCHMARK(BM_ScalePicture)
    ->ArgsProduct({{1920}, {1080}, {1280}, {720}, {0, 1, 2}})
    ->ArgsProduct({{1280}, {720}, {1280}, {720}, {0, 1, 2}})
    ->ArgsProduct({{2560}, {1440}, {1280}, {720}, {0, 1, 2}})
    ->ArgsProduct({{1600}, {1200}, {960}, {720}, {0, 1, 2}})
    ->ArgsProduct({{640}, {480}, {960}, {720}, {0, 1, 2}})
    ->ArgsProduct({{1920}, {1080}, {1366}, {768}, {0, 1, 2}})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void BM_BaselineFrameCopy(benchmark::State& state) {
  const Resolution r = kResolutions[state.range(0)];
  const size_t n = size_t(r.w) * r.h;
  std::vector<std::uint32_t> a(n, 1), c(n);
  for (auto _ : state) {
    std::memcpy(c.data(), a.data(), n * 4);
    benchmark::DoNotOptimize(c.data());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(n) * 4);
}
BENCHMARK(BM_BaselineFrameCopy)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
