#pragma once

#include <QSize>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

// An xRGB32 picture held by the mailbox, its rows packed.
struct MailboxPicture {
  std::vector<std::uint32_t> pixels;
  QSize size;
};

// The newest picture, handed from one thread to another. The writer copies outside the lock and
// the reader takes by swapping, so neither waits for the other's copy, and a steady stream of
// pictures of one size allocates nothing.
class PictureMailbox {
 public:
  // Copies the picture in, replacing one the reader has not taken.
  void Put(const std::uint8_t* rows, std::ptrdiff_t pitch, QSize size);
  // Swaps the newest picture since the last Take into `picture`; false when none came.
  bool Take(MailboxPicture& picture);

 private:
  std::mutex writer_;  // one writer at a time fills spare_
  MailboxPicture spare_;
  std::mutex mutex_;  // guards pending_ and fresh_
  MailboxPicture pending_;
  bool fresh_ = false;
};
