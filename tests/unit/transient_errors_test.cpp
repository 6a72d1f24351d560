#include "output/transient_errors.h"

#include <gtest/gtest.h>

namespace tessellum {
namespace {

TEST(RetryDelay, BacksOffForErrorsOtherProgramsCauseThenGivesUp) {
  const struct {
    int attempt;
    unsigned error;
    std::optional<int> delay;
  } cases[] = {
      {1, kErrorSharingViolation, 50}, {2, kErrorSharingViolation, 100}, {3, kErrorAccessDenied, 200},
      {4, kErrorLockViolation, 400},   {5, kErrorSharingViolation, std::nullopt},
      {1, 2, std::nullopt},    // the path is gone: no waiting helps
      {1, 112, std::nullopt},  // the disk is full
      {0, kErrorSharingViolation, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(RetryDelayMs(c.attempt, c.error), c.delay) << c.attempt << " " << c.error;
}

}  // namespace
}  // namespace tessellum
