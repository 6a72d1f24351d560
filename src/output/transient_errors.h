// Files that other programs hold for a moment: antivirus scanners, the search indexer and cloud
// folders open a new file briefly. A create or a move that meets them is tried again a few times,
// with a short back-off, before it counts as a failure.
#pragma once

#include <optional>

namespace tessellum {

// The system's error numbers that such a program causes.
inline constexpr unsigned kErrorAccessDenied = 5;
inline constexpr unsigned kErrorSharingViolation = 32;
inline constexpr unsigned kErrorLockViolation = 33;

// After try number `attempt` (from 1) failed with `error`: how long to wait before the next, or
// nothing when the failure stands.
std::optional<int> RetryDelayMs(int attempt, unsigned error);

}  // namespace tessellum
