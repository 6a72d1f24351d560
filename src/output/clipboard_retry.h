// How long a shot's copy to the clipboard is tried again while another program keeps the
// clipboard open, and when the user hears that a copy was given up.
#pragma once

#include <cstdint>
#include <optional>

namespace tessellum {

class ClipboardRetry {
 public:
  // Clipboard managers and remote-desktop tools hold the clipboard after each change, some of
  // them for seconds: a copy is tried this often, for this long, from its shot's first try.
  static constexpr std::uint64_t kTryEveryMs = 50;
  static constexpr std::uint64_t kTryForMs = 5000;

  enum class Step { kCopied, kTryAgain, kGivenUp };

  // A try of the copy at `now` (milliseconds of a steady clock) and whether the clipboard took it.
  // `newShot` for a shot's first try, which supersedes a copy still waiting and has the whole time.
  Step Tried(bool copied, bool newShot, std::uint64_t now);

  // A copy is waiting for its next try.
  bool Waiting() const { return deadline_.has_value(); }

  // After a give-up: whether the user is to be told. Once, until a copy goes through again, so that
  // a series under a clipboard held for good is told of it once.
  bool TellOfGiveUp();

 private:
  std::optional<std::uint64_t> deadline_;
  bool told_ = false;
};

}  // namespace tessellum
