// Camera frame to RGB32 bitmap at 1080p. Each figure sits beside two baselines timed in the same
// iterations (the machine is shared, so only ratios compare across runs): x_memcpy, a memcpy of
// the frame's bytes; x_fill, a fill of the output bitmap's bytes, the least any conversion into
// that bitmap costs, since RGB32 is 2 to 2.7 times larger than the camera's frame.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QVideoFrame>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "framework/frame_conversion.h"

namespace {

using PF = QVideoFrameFormat::PixelFormat;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

void Fill(std::uint8_t* p, qsizetype n, std::uint32_t seed) {
  for (qsizetype i = 0; i < n; ++i) {
    seed = seed * 1664525u + 1013904223u;
    p[i] = std::uint8_t(seed >> 24);
  }
}

QVideoFrame MakeFrame(PF format) {
  QVideoFrame frame(QVideoFrameFormat(QSize(kWidth, kHeight), format));
  if (frame.map(QVideoFrame::WriteOnly)) {
    for (int p = 0; p < frame.planeCount(); ++p) Fill(frame.bits(p), frame.mappedBytes(p), p + 1);
    frame.unmap();
  }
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

Planes PlanesOf(QVideoFrame frame) {
  Planes planes;
  if (!frame.map(QVideoFrame::ReadOnly)) return planes;
  for (int p = 0; p < frame.planeCount(); ++p)
    planes.bytes.emplace_back(frame.bits(p), frame.bits(p) + frame.mappedBytes(p));
  frame.unmap();
  return planes;
}

// Times `work` and, in the same iteration, a memcpy of `source`'s bytes and a fill of an RGB32
// 1080p buffer; reports all three and the ratios. The benchmark's own time is the work alone.
template <class Work, class Untimed = void (*)()>
void RunBesideCopy(
    benchmark::State& state, const Planes& source, Work&& work, Untimed&& untimed = [] {}) {
  std::vector<std::vector<std::uint8_t>> copies;
  for (const auto& b : source.bytes) copies.emplace_back(b.size());
  std::vector<std::uint32_t> filled(std::size_t(kWidth) * kHeight);
  double workSeconds = 0, copySeconds = 0, fillSeconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    work();
    const auto t1 = Clock::now();
    for (std::size_t p = 0; p < copies.size(); ++p)
      std::memcpy(copies[p].data(), source.bytes[p].data(), source.bytes[p].size());
    benchmark::DoNotOptimize(copies.front().data());
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    std::fill(filled.begin(), filled.end(), 0xFF000000u + std::uint32_t(state.iterations()));
    benchmark::DoNotOptimize(filled.data());
    benchmark::ClobberMemory();
    const auto t3 = Clock::now();
    const double w = std::chrono::duration<double>(t1 - t0).count();
    workSeconds += w;
    copySeconds += std::chrono::duration<double>(t2 - t1).count();
    fillSeconds += std::chrono::duration<double>(t3 - t2).count();
    state.SetIterationTime(w);
    untimed();
  }
  const double n = double(state.iterations());
  state.counters["work_us"] = workSeconds / n * 1e6;
  state.counters["memcpy_us"] = copySeconds / n * 1e6;
  state.counters["fill_us"] = fillSeconds / n * 1e6;
  state.counters["x_memcpy"] = copySeconds > 0 ? workSeconds / copySeconds : 0;
  state.counters["x_fill"] = fillSeconds > 0 ? workSeconds / fillSeconds : 0;
  state.SetBytesProcessed(std::int64_t(n) * source.Total());
}

void BM_FrameToBitmap(benchmark::State& state, PF format, bool mirror) {
  const QVideoFrame frame = MakeFrame(format);
  const Planes planes = PlanesOf(frame);
  TBitmap bitmap;
  if (!ConvertFrameToBitmap(frame, bitmap, true, mirror)) {
    state.SkipWithError("conversion failed");
    return;
  }
  RunBesideCopy(state, planes, [&] {
    benchmark::DoNotOptimize(ConvertFrameToBitmap(frame, bitmap, true, mirror));
  });
}

// Qt's own conversion of the same picture, for comparison. toImage() caches its result in the
// frame, so every iteration converts a fresh frame, built outside the timed part.
void BM_QtToImage(benchmark::State& state, PF format) {
  const QVideoFrame frame = MakeFrame(format);
  const Planes planes = PlanesOf(frame);
  QVideoFrame fresh;
  auto refill = [&] {
    fresh = QVideoFrame(frame.surfaceFormat());
    if (!fresh.map(QVideoFrame::WriteOnly)) return;
    for (int p = 0; p < fresh.planeCount(); ++p)
      std::memcpy(fresh.bits(p), planes.bytes[std::size_t(p)].data(),
                  std::min<std::size_t>(std::size_t(fresh.mappedBytes(p)),
                                        planes.bytes[std::size_t(p)].size()));
    fresh.unmap();
  };
  refill();
  RunBesideCopy(
      state, planes,
      [&] {
        QImage image = fresh.toImage();
        benchmark::DoNotOptimize(image.constBits());
      },
      refill);
}

// The SSE2 rows alone, as CPUs without AVX2 run them, on the planes of a Qt frame.
void BM_Sse2Planes(benchmark::State& state, PF format, bool mirror) {
  QVideoFrame frame = MakeFrame(format);
  const Planes planes = PlanesOf(frame);
  FramePlanes src;
  src.format = format;
  src.width = kWidth;
  src.height = kHeight;
  if (!frame.map(QVideoFrame::ReadOnly)) {
    state.SkipWithError("map failed");
    return;
  }
  for (int p = 0; p < int(planes.bytes.size()) && p < 3; ++p) {
    src.data[p] = planes.bytes[std::size_t(p)].data();
    src.stride[p] = frame.bytesPerLine(p);
    src.rows[p] = int(qsizetype(planes.bytes[std::size_t(p)].size()) / src.stride[p]);
  }
  frame.unmap();
  TBitmap bitmap;
  bitmap.Reshape(kWidth, kHeight, TPixelFormat::RGB32);
  TBitmapData out;
  bitmap.Map(TMapAccess::Write, out);
  if (!ConvertPlanes(src, out.Data, out.Pitch, mirror, false)) {
    state.SkipWithError("conversion failed");
    return;
  }
  RunBesideCopy(state, planes, [&] {
    benchmark::DoNotOptimize(ConvertPlanes(src, out.Data, out.Pitch, mirror, false));
  });
  bitmap.Unmap(out);
}

// 4:2:2 planar, which jpegdec delivers for most webcams' MJPEG. Qt 6.4's own YUV422P buffers are
// laid out wrongly, so this one runs on planes laid out as GStreamer lays them out.
void BM_Yuv422PlanarPlanes(benchmark::State& state, bool mirror) {
  Planes planes;
  planes.bytes.emplace_back(std::size_t(kWidth) * kHeight);
  planes.bytes.emplace_back(std::size_t(kWidth / 2) * kHeight);
  planes.bytes.emplace_back(std::size_t(kWidth / 2) * kHeight);
  for (std::size_t p = 0; p < 3; ++p)
    Fill(planes.bytes[p].data(), qsizetype(planes.bytes[p].size()), std::uint32_t(p + 7));
  FramePlanes src;
  src.format = PF::Format_YUV422P;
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

void Register() {
  const struct {
    const char* name;
    PF format;
  } formats[] = {{"YUYV", PF::Format_YUYV},
                 {"NV12", PF::Format_NV12},
                 {"I420", PF::Format_YUV420P},
                 {"BGRX", PF::Format_BGRX8888}};
  for (const auto& f : formats) {
    for (bool mirror : {false, true}) {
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
  for (const auto& f : {formats[0], formats[1]}) {
    for (bool mirror : {false, true}) {
      const std::string name = std::string("Sse2Planes/") + f.name + (mirror ? "/mirror" : "");
      benchmark::RegisterBenchmark(name.c_str(), BM_Sse2Planes, f.format, mirror)
          ->UseManualTime()
          ->Unit(benchmark::kMicrosecond);
    }
  }
  for (const auto& f : formats) {
    const std::string name = std::string("QtToImage/") + f.name;
    benchmark::RegisterBenchmark(name.c_str(), BM_QtToImage, f.format)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  }
}

const int kRegistered = (Register(), 0);

}  // namespace
