// What recording costs the GUI thread per frame: the copy of the shown picture into the queue.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include "desktop/video_recorder.h"

namespace {

void BM_RecorderPush(benchmark::State& state) {
  const QSize size(int(state.range(0)), int(state.range(1)));
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(0xFF204060);
  QTemporaryDir dir;
  VideoRecorderOptions options;
  options.folder = dir.path();
  options.when = QDateTime::currentDateTime();
  options.pictureSize = size;
  RecordingResult failure;
  auto recorder = VideoRecorder::Start(options, {}, &failure);
  if (!recorder) {
    state.SkipWithError(failure.error.toUtf8().constData());
    return;
  }
  // The road hands it the picture at the file's size.
  const QSize taken = recorder->PictureSize(size);
  picture = picture.scaled(taken);
  std::int64_t time = 0;
  for (auto _ : state) {
    // Only pushes that copy are timed: a full queue drops at no cost.
    state.PauseTiming();
    while (recorder->Held() >= 4) QThread::usleep(200);
    time += 33'333'333;
    state.ResumeTiming();
    benchmark::DoNotOptimize(
        recorder->Push(picture.constBits(), picture.bytesPerLine(), taken, time));
  }
  recorder->Stop();
}
BENCHMARK(BM_RecorderPush)
    ->Args({640, 480})
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
