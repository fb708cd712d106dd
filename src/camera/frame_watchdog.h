#pragma once

#include <cstdint>

#include "framework/stopwatch.h"

// Notices a stream that runs without an error but brings no frames, which only the frames
// themselves can tell.
class FrameWatchdog {
 public:
  enum class Verdict { Fine, Restart, Stalled };

  static constexpr std::int64_t kFirstFrameMs = 3000;  // from a start to its first frame
  static constexpr std::int64_t kFrameGapMs = 2000;    // between frames while running

  explicit FrameWatchdog(const Clock& clock) : clock_(&clock) {}

  // Capture (re)started: the first frame is due within kFirstFrameMs.
  void Start();
  // A restart made by the watchdog's own Restart verdict: a second stall is final.
  void Restarted();
  void Stop() { watching_ = false; }
  void Frame();

  bool Watching() const { return watching_; }
  // At least one frame since the last start.
  bool Running() const { return framesSinceStart_; }
  // Restart once when frames are overdue, Stalled when they are overdue again after that.
  Verdict Check();

 private:
  std::int64_t NowMs() const { return clock_->NowNanoseconds() / 1'000'000; }

  const Clock* clock_;
  bool watching_ = false;
  bool framesSinceStart_ = false;
  bool restarted_ = false;
  std::int64_t since_ = 0;  // the start, or the latest frame
};
