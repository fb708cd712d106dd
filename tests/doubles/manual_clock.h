#pragma once

#include <cstdint>

#include "framework/stopwatch.h"

// A clock that stands still until the test moves it.
class ManualClock final : public Clock {
 public:
  std::int64_t NowNanoseconds() const override { return now_; }
  void AdvanceMs(std::int64_t ms) { now_ += ms * 1'000'000; }
  void AdvanceNs(std::int64_t ns) { now_ += ns; }

 private:
  std::int64_t now_ = 1'000'000'000;
};
