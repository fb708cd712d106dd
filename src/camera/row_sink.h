#pragma once

#include <cstdint>

// Told of each row of a converted frame right after it was written, while the row is still in
// cache: lets a second pass over the frame ride along with the conversion.
struct FrameRowSink {
  void (*row)(void* context, int y, const std::uint32_t* pixels, int width) = nullptr;
  void* context = nullptr;

  void operator()(int y, const std::uint32_t* pixels, int width) const {
    if (row) row(context, y, pixels, width);
  }
};
