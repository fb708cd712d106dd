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
