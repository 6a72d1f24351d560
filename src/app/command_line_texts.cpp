#include "app/command_line_texts.h"

namespace tessellum {

namespace {

constexpr int kBadSwitchText = 870;
constexpr int kDelayTakesText = 871;
constexpr int kFileTakesText = 872;
constexpr int kHelpText = 873;
constexpr int kCannotSave1 = 840;
constexpr int kCannotSave2 = 841;
constexpr int kCaptureFailedText = 900;
constexpr int kWriteFailedText = 901;
constexpr int kTargetExistsText = 902;
constexpr int kCancelledText = 903;
constexpr int kNoAnswerText = 904;
constexpr int kBusyText = 905;

}  // namespace

std::string BadSwitchMessage(const Strings& strings, const StartupRequests& requests) {
  const int takes = requests.Problem == SwitchProblem::kDelay ? kDelayTakesText : kFileTakesText;
  return strings.Lookup(kBadSwitchText) + requests.BadArgument + strings.Lookup(takes);
}

std::string ExitCodeMessage(const Strings& strings, ExitCode code, const std::string& targetFile) {
  switch (code) {
    case ExitCode::kCaptureFailed:
      return strings.Lookup(kCaptureFailedText);
    case ExitCode::kWriteFailed:
      if (!targetFile.empty()) return strings.Lookup(kCannotSave1) + targetFile + strings.Lookup(kCannotSave2);
      return strings.Lookup(kWriteFailedText);
    case ExitCode::kTargetExists:
      return strings.Lookup(kTargetExistsText) + targetFile;
    case ExitCode::kCancelled:
      return strings.Lookup(kCancelledText);
    case ExitCode::kNoAnswer:
      return strings.Lookup(kNoAnswerText);
    case ExitCode::kBusy:
      return strings.Lookup(kBusyText);
    default:
      return {};
  }
}

std::string CommandLineHelp(const Strings& strings) { return strings.Lookup(kHelpText); }

}  // namespace tessellum
