// What passes between a second start and the running instance.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/exit_code.h"

namespace tessellum {

// The value of the "UID" window property that marks a running instance; the same in every copy.
inline constexpr std::uint32_t kInstanceMarker = 0x54534C4D;

// The second start's command line as handed over: the program path and every argument, each
// preceded by one blank and enclosed in double quotes, inner double quotes doubled.
std::string QuotedCommandLine(const std::vector<std::string>& programAndArguments);

// The parts of a handed-over text, the program path first; nothing when the text is not made as
// QuotedCommandLine makes it (the text comes from another process and is not trusted).
std::optional<std::vector<std::string>> SplitQuotedCommandLine(const std::string& text);

// The running instance's reply to a hand-over. A shot's result comes later, in a message of its
// own that names the ticket; anything else is answered at once with its code.
struct HandOverReply {
  enum Kind {
    kNotUnderstood,  // no reply, or not ours: an instance that does not carry out switches
    kAnswered,       // carried out (or refused) at once: `code` is the answer
    kResultFollows,  // a shot is under way: its result message will carry `ticket`
  } kind = kNotUnderstood;
  ExitCode code = ExitCode::kDone;
  std::uint32_t ticket = 0;
};

// The reply as the window procedure returns it, and back. A value that is neither (0 from a window
// that does not know the hand-over, say) is kNotUnderstood.
std::uintptr_t EncodeHandOverReply(const HandOverReply& reply);
HandOverReply DecodeHandOverReply(std::uintptr_t value);

// The code a result message carries, if it is one of ours.
std::optional<ExitCode> ExitCodeFromValue(std::intptr_t value);

}  // namespace tessellum
