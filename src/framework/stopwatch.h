#pragma once

#include <cstdint>

// A monotonic clock that tests can replace with one they drive by hand.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowNanoseconds() const = 0;

  // The process's steady clock.
  static Clock& System();
};

class ManualClock final : public Clock {
 public:
  std::int64_t NowNanoseconds() const override { return now_; }
  void AdvanceMs(std::int64_t ms) { now_ += ms * 1'000'000; }
  void AdvanceNs(std::int64_t ns) { now_ += ns; }

 private:
  std::int64_t now_ = 1'000'000'000;
};

// Reset stops and zeroes; Start on a running stopwatch changes nothing; Stop keeps the time.
class Stopwatch {
 public:
  explicit Stopwatch(const Clock& clock = Clock::System()) : clock_(&clock) {}

  void Reset() {
    running_ = false;
    elapsed_ = 0;
  }
  void Start();
  void Stop();
  bool IsRunning() const { return running_; }
  std::int64_t ElapsedMilliseconds() const;

 private:
  const Clock* clock_;
  bool running_ = false;
  std::int64_t startedAt_ = 0;
  std::int64_t elapsed_ = 0;  // nanoseconds accumulated before the current run
};
