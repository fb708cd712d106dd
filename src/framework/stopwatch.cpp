/*
 * Accumulates time over several runs: Stop adds the finished run to elapsed_, and a reading adds
 * the current run without ending it.
 */
#include "framework/stopwatch.h"

#include <chrono>

namespace {
class SteadyClock final : public Clock {
 public:
  std::int64_t NowNanoseconds() const override {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};
}  // namespace

Clock& Clock::System() {
  static SteadyClock clock;
  return clock;
}

void Stopwatch::Start() {
  if (running_) return;
  startedAt_ = clock_->NowNanoseconds();
  running_ = true;
}

void Stopwatch::Stop() {
  if (!running_) return;
  elapsed_ += clock_->NowNanoseconds() - startedAt_;
  running_ = false;
}

std::int64_t Stopwatch::ElapsedMilliseconds() const {
  std::int64_t ns = elapsed_;
  if (running_) ns += clock_->NowNanoseconds() - startedAt_;
  // Divided only after summing, so two runs of 600,000 ns read as 1 ms, not 0.
  return ns / 1'000'000;
}
