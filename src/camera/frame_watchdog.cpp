/*
 * Compares the time since the start or the latest frame with a limit, whenever Check is called.
 */
#include "camera/frame_watchdog.h"

void FrameWatchdog::Start() {
  watching_ = true;
  framesSinceStart_ = false;
  restarted_ = false;
  since_ = NowMs();
}

void FrameWatchdog::Restarted() {
  // Start clears restarted_, so the flag has to be set after it.
  Start();
  restarted_ = true;
}

void FrameWatchdog::Frame() {
  if (!watching_) return;
  framesSinceStart_ = true;
  restarted_ = false;  // it recovered: a later stall earns a restart of its own
  since_ = NowMs();
}

FrameWatchdog::Verdict FrameWatchdog::Check() {
  if (!watching_) return Verdict::Fine;
  const std::int64_t limit = framesSinceStart_ ? kFrameGapMs : kFirstFrameMs;
  if (NowMs() - since_ < limit) return Verdict::Fine;
  if (restarted_) {
    // Stalled is given once: later checks return Fine until another start.
    watching_ = false;
    return Verdict::Stalled;
  }
  return Verdict::Restart;
}
