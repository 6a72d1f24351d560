#include "output/transient_errors.h"

namespace tessellum {

namespace {

// 50, 100, 200 and 400 ms: under a second in all, which covers a scan of a new picture.
constexpr int kFirstDelayMs = 50;
constexpr int kTries = 5;

}  // namespace

std::optional<int> RetryDelayMs(int attempt, unsigned error) {
  const bool transient =
      error == kErrorAccessDenied || error == kErrorSharingViolation || error == kErrorLockViolation;
  if (!transient || attempt < 1 || attempt >= kTries) return std::nullopt;
  return kFirstDelayMs << (attempt - 1);
}

}  // namespace tessellum
