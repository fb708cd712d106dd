/*
 * Three pixel buffers circulate by swapping: Put fills one and exchanges it for the pending one,
 * which Take exchanges for the caller's.
 */
#include "desktop/picture_mailbox.h"

#include <algorithm>
#include <cstring>
#include <utility>

void PictureMailbox::Put(const std::uint8_t* rows, std::ptrdiff_t pitch, QSize size) {
  std::lock_guard writer(writer_);
  const int width = std::max(0, size.width());
  const int height = std::max(0, size.height());
  spare_.size = QSize(width, height);
  spare_.pixels.resize(std::size_t(width) * height);
  const std::size_t rowBytes = std::size_t(width) * 4;
  if (pitch == std::ptrdiff_t(rowBytes)) {
    std::memcpy(spare_.pixels.data(), rows, rowBytes * height);
  } else {
    // Drops row padding: at width 3 and pitch 16, 12 bytes of each row are kept.
    for (int y = 0; y < height; ++y)
      std::memcpy(spare_.pixels.data() + std::size_t(y) * width, rows + y * pitch, rowBytes);
  }
  std::lock_guard lock(mutex_);
  std::swap(spare_, pending_);
  fresh_ = true;
}

bool PictureMailbox::Take(MailboxPicture& picture) {
  std::lock_guard lock(mutex_);
  if (!fresh_) return false;
  // The caller's old picture lands in pending_, so fresh_ must be cleared or the next Take would
  // return it as new.
  std::swap(picture, pending_);
  fresh_ = false;
  return true;
}
