// The virtual camera's two steps per frame, beside a memory-bandwidth baseline from the same run:
// the GUI thread's hand-over (one copy of the picture into the mailbox) and PipeWire's thread's
// conversion to YUY2, letterboxed into the node's size.
#include <benchmark/benchmark.h>

#include <QSize>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "desktop/picture_mailbox.h"
#include "desktop/virtual_camera.h"
#include "desktop/yuy2_conversion.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Case {
  QSize capture;  // the node's size is VirtualCameraSize(capture)
  QSize shown;    // the picture shown, letterboxed into it
};
// 640x480 and 720p as they are; a 4:3 picture after a change to it, letterboxed into 720p. A
// 1080p camera gives a 1280x720 node and picture: the road scales it, not the virtual camera.
constexpr Case kCases[] = {
    {{640, 480}, {640, 480}}, {{1280, 720}, {1280, 720}}, {{1280, 720}, {640, 480}}};

// The fastest of a few runs of a plain copy of `bytes`: what the memory moves at best.
double CopySeconds(std::size_t bytes) {
  std::vector<std::uint8_t> from(bytes, 7), to(bytes);
  double best = 1e9;
  for (int run = 0; run < 20; ++run) {
    const auto start = Clock::now();
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

std::vector<std::uint32_t> Picture(QSize size) {
  std::vector<std::uint32_t> pixels(std::size_t(size.width()) * size.height());
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = 0xff000000u | std::uint32_t(i * 2654435761u);
  return pixels;
}

std::string Label(QSize picture, QSize node) {
  return QStringLiteral("%1x%2 into %3x%4")
      .arg(picture.width())
      .arg(picture.height())
      .arg(node.width())
      .arg(node.height())
      .toStdString();
}

template <typename Step>
void Measure(benchmark::State& state, Step&& step, std::size_t baselineBytes) {
  const double baseline = CopySeconds(baselineBytes);
  const auto start = Clock::now();
  for (auto _ : state) step();
  const double per =
      std::chrono::duration<double>(Clock::now() - start).count() / double(state.iterations());
  state.counters["ms"] = per * 1e3;
  state.counters["baseline_copy_ms"] = baseline * 1e3;
  state.counters["x_copy"] = per / baseline;
}

void BM_VirtualCameraHandOver(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  const QSize node = VirtualCameraSize(c.capture);
  const QSize size = FitEvenSize(c.shown, node);
  const std::vector<std::uint32_t> picture = Picture(size);
  PictureMailbox mailbox;
  MailboxPicture taken;
  Measure(
      state,
      [&] {
        mailbox.Put(reinterpret_cast<const std::uint8_t*>(picture.data()), size.width() * 4, size);
        mailbox.Take(taken);  // as PipeWire's thread does, so the buffers go round
        benchmark::DoNotOptimize(taken.pixels.data());
      },
      picture.size() * 4);
  state.SetLabel(Label(size, node));
}

void BM_VirtualCameraToYuy2(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  const QSize node = VirtualCameraSize(c.capture);
  const QSize size = FitEvenSize(c.shown, node);
  const std::vector<std::uint32_t> picture = Picture(size);
  std::vector<std::uint8_t> frame(std::size_t(node.width()) * 2 * node.height());
  // Baseline: the picture's bytes copied, about what the conversion reads.
  Measure(
      state,
      [&] {
        ConvertXrgbToYuy2Letterboxed(reinterpret_cast<const std::uint8_t*>(picture.data()),
                                     size.width() * 4, size, frame.data(), node.width() * 2, node);
        benchmark::DoNotOptimize(frame.data());
      },
      picture.size() * 4);
  state.SetLabel(Label(size, node));
}

}  // namespace

BENCHMARK(BM_VirtualCameraHandOver)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VirtualCameraToYuy2)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
