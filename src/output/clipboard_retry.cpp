/*
 * Each failed try is held against one deadline, which success or giving up clears.
 */
#include "output/clipboard_retry.h"

#include <utility>

namespace tessellum {

ClipboardRetry::Step ClipboardRetry::Tried(bool copied, bool newShot, std::uint64_t now) {
  if (copied) {
    deadline_.reset();
    told_ = false;
    return Step::kCopied;
  }
  if (newShot || !deadline_) deadline_ = now + kTryForMs;
  // First failing at 1000, a copy is given up from 6000 on.
  if (now < *deadline_) return Step::kTryAgain;
  deadline_.reset();
  return Step::kGivenUp;
}

bool ClipboardRetry::TellOfGiveUp() { return !std::exchange(told_, true); }

}  // namespace tessellum
