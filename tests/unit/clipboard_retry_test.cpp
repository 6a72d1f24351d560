#include <gtest/gtest.h>

#include "output/clipboard_retry.h"

namespace tessellum {
namespace {

using Step = ClipboardRetry::Step;
constexpr std::uint64_t kFor = ClipboardRetry::kTryForMs;

TEST(ClipboardRetry, TriesAgainUntilTheTimeIsUpFromTheShotsFirstTry) {
  ClipboardRetry retry;
  EXPECT_EQ(retry.Tried(false, true, 1000), Step::kTryAgain);
  EXPECT_TRUE(retry.Waiting());
  EXPECT_EQ(retry.Tried(false, false, 1000 + kFor - 1), Step::kTryAgain);
  EXPECT_EQ(retry.Tried(false, false, 1000 + kFor), Step::kGivenUp);
  EXPECT_FALSE(retry.Waiting());
}

TEST(ClipboardRetry, ATryThatGoesThroughEndsTheWait) {
  ClipboardRetry retry;
  EXPECT_EQ(retry.Tried(true, true, 0), Step::kCopied);
  EXPECT_FALSE(retry.Waiting());
  EXPECT_EQ(retry.Tried(false, true, 10), Step::kTryAgain);
  EXPECT_EQ(retry.Tried(true, false, 20), Step::kCopied);
  EXPECT_FALSE(retry.Waiting());
}

TEST(ClipboardRetry, ANewShotSupersedesTheWaitingCopyWithTheWholeTime) {
  ClipboardRetry retry;
  retry.Tried(false, true, 0);
  EXPECT_EQ(retry.Tried(false, true, kFor - 10), Step::kTryAgain);
  // The first shot's time is up; the second's is not.
  EXPECT_EQ(retry.Tried(false, false, kFor), Step::kTryAgain);
  EXPECT_EQ(retry.Tried(false, false, 2 * kFor - 10), Step::kGivenUp);
}

TEST(ClipboardRetry, TellsOfGiveUpsOnceUntilACopyGoesThroughAgain) {
  ClipboardRetry retry;
  retry.Tried(false, true, 0);
  ASSERT_EQ(retry.Tried(false, false, kFor), Step::kGivenUp);
  EXPECT_TRUE(retry.TellOfGiveUp());
  // The clipboard is still held: the next shot's give-up is not told again.
  retry.Tried(false, true, 2 * kFor);
  ASSERT_EQ(retry.Tried(false, false, 3 * kFor), Step::kGivenUp);
  EXPECT_FALSE(retry.TellOfGiveUp());
  // Once the clipboard took a shot, a later give-up is news again.
  ASSERT_EQ(retry.Tried(true, true, 4 * kFor), Step::kCopied);
  retry.Tried(false, true, 5 * kFor);
  ASSERT_EQ(retry.Tried(false, false, 6 * kFor), Step::kGivenUp);
  EXPECT_TRUE(retry.TellOfGiveUp());
}

}  // namespace
}  // namespace tessellum
