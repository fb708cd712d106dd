// The per-frame cost of the motion picture, beside memory-bandwidth baselines from the same run.
#include <benchmark/benchmark.h>

#include <QImage>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "doubles/synthetic_camera.h"
#include "mainwindow/motion_kernel.h"
#include "mainwindow/quenvale_main_form.h"

extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);

namespace {
std::atomic<size_t> gLargeAllocationThreshold{SIZE_MAX};
std::atomic<long> gLargeAllocations{0};
}  // namespace

// Counts frame-sized heap allocations (QImage buffers come from malloc).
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

namespace {

using Clock = std::chrono::steady_clock;

struct Resolution {
  int w, h;
  int outW, outH;  // the window's output bitmap
};
constexpr Resolution kResolutions[] = {
    {640, 480, 640, 480}, {1280, 720, 1280, 720}, {1920, 1080, 1936, 1116}};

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

// The whole frame: copy (and mirror), motion pass in snake view, paint into the output bitmap.
void BM_ProcessCameraFrame(benchmark::State& state) {
  const Resolution r = kResolutions[state.range(0)];
  const bool snake = state.range(1) != 0;
  const bool front = state.range(2) != 0;
  const size_t n = size_t(r.w) * r.h;

  SyntheticCamera::Options options;
  options.frontSettings = {TVideoCaptureSetting::Make(r.w, r.h, 30)};
  options.ownThread = false;
  auto camera = std::make_unique<SyntheticCamera>(options);
  SyntheticCamera* cam = camera.get();
  TQuenvaleMainFormServices services;
  services.camera = std::move(camera);
  TQuenvaleMainForm form(nullptr, std::move(services));
  form.resize(r.outW, r.outH);
  form.show();
  form.FormResize(&form);
  cam->SetActive(true);
  form.CameraIconRectangleClick(nullptr);  // viewport follows the running camera
  if (!cam->Active()) cam->SetActive(true);
  if (!snake) form.EyeIconRectangleClick(nullptr);
  if (!front) form.SwitchFrontAndBackCameraIconRectangleClick(nullptr);
  cam->SetActive(true);

  QImage frames[2] = {QImage(r.w, r.h, QImage::Format_RGB32),
                      QImage(r.w, r.h, QImage::Format_RGB32)};
  SyntheticCamera::DrawDefaultFrame(frames[0], 10);
  SyntheticCamera::DrawDefaultFrame(frames[1], 20);
  for (int i = 0; i < 4; ++i) cam->DeliverFrame(frames[i % 2]);  // steady state

  const Baselines base = MeasureBaselines(n);
  gLargeAllocations = 0;
  gLargeAllocationThreshold = n * 4 / 2;
  long frameCount = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    cam->DeliverFrame(frames[frameCount++ % 2]);
  }
  const double per =
      std::chrono::duration<double>(Clock::now() - start).count() / double(state.iterations());
  gLargeAllocationThreshold = SIZE_MAX;
  Report(state, per, 2 * base.copy + base.readTwoWriteOne, "x_2copies_plus_read2write1");
  state.counters["frame_allocs_per_frame"] = double(gLargeAllocations) / double(frameCount);
  state.SetLabel(std::to_string(r.w) + "x" + std::to_string(r.h) + (snake ? " snake" : " human") +
                 (front ? " front" : " back") + " into " +
                 std::to_string(form.OutputBitmap().Width()) + "x" +
                 std::to_string(form.OutputBitmap().Height()));
}
BENCHMARK(BM_ProcessCameraFrame)
    ->ArgsProduct({{0, 1, 2}, {1, 0}, {1, 0}})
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
