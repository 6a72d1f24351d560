/*
 * Writes a command line as quoted text for another process and reads it back, and packs the reply
 * to it into the one integer a window procedure can return. Both readers are strict: malformed
 * text gives nothing, and an unknown reply value gives kNotUnderstood.
 */
#include "app/single_instance.h"

namespace tessellum {

namespace {

// The reply's two kinds apart from 0, and from TRUE, which a window that merely accepts the copy
// may return: a tag in the top byte of the low 32 bits, the ticket or the code below it.
constexpr std::uint32_t kAnsweredTag = 0x5A000000;
constexpr std::uint32_t kResultFollowsTag = 0x5B000000;
constexpr std::uint32_t kTagMask = 0xFF000000;
constexpr std::uint32_t kTicketMask = 0x00FFFFFF;

}  // namespace

// The argument a"b becomes "a""b", and an empty one becomes "", so it keeps its place.
std::string QuotedCommandLine(const std::vector<std::string>& programAndArguments) {
  std::string text;
  for (const std::string& argument : programAndArguments) {
    text += " \"";
    for (char c : argument) {
      if (c == '"') text += '"';
      text += c;
    }
    text += '"';
  }
  return text;
}

std::optional<std::vector<std::string>> SplitQuotedCommandLine(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  while (at < text.size()) {
    // Also refuses a lone blank at the end, as the comparison then has one character against two.
    if (text.compare(at, 2, " \"") != 0) return std::nullopt;
    at += 2;
    std::string part;
    for (;;) {
      if (at >= text.size()) return std::nullopt;  // the closing quote is missing
      if (text[at] == '"') {
        if (at + 1 < text.size() && text[at + 1] == '"') {
          part += '"';
          at += 2;
          continue;
        }
        ++at;
        break;
      }
      part += text[at++];
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

std::uintptr_t EncodeHandOverReply(const HandOverReply& reply) {
  switch (reply.kind) {
    case HandOverReply::kAnswered:
      return kAnsweredTag | static_cast<std::uint32_t>(ExitCodeValue(reply.code));
    case HandOverReply::kResultFollows:
      // Masked to 24 bits so that a large ticket cannot change the tag; ticket 1 gives 0x5B000001.
      return kResultFollowsTag | (reply.ticket & kTicketMask);
    default:
      return 0;
  }
}

HandOverReply DecodeHandOverReply(std::uintptr_t value) {
  // Checked before the cast, which would cut 0x15B000001 down to a valid reply for ticket 1.
  if (value > 0xFFFFFFFFu) return {};
  const auto low = static_cast<std::uint32_t>(value);
  if ((low & kTagMask) == kAnsweredTag) {
    if (auto code = ExitCodeFromValue(static_cast<std::intptr_t>(low & kTicketMask))) {
      return {HandOverReply::kAnswered, *code, 0};
    }
    return {};
  }
  if ((low & kTagMask) == kResultFollowsTag) return {HandOverReply::kResultFollows, ExitCode::kDone, low & kTicketMask};
  return {};
}

// Accepts the whole range from kDone to kBusy, so a code numbered above kBusy would be refused
// here.
std::optional<ExitCode> ExitCodeFromValue(std::intptr_t value) {
  if (value < ExitCodeValue(ExitCode::kDone) || value > ExitCodeValue(ExitCode::kBusy)) return std::nullopt;
  return static_cast<ExitCode>(value);
}

}  // namespace tessellum
