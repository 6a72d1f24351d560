/*
 * Builds the console messages from the looked-up texts, joined in a fixed order with the switch or
 * path they concern, so a translation can only word the parts around it.
 */
#include "app/command_line_texts.h"

#include "lang/text_ids.h"

namespace tessellum {

std::string BadSwitchMessage(const Strings& strings, const StartupRequests& requests) {
  // Any problem but a delay or an edit gets the text for "/file:", kNone included, so Problem must
  // be set before the call.
  const int takes = requests.Problem == SwitchProblem::kDelay  ? kTextDelayTakes
                    : requests.Problem == SwitchProblem::kEdit ? kTextEditTakes
                                                               : kTextFileTakes;
  return strings.Lookup(kTextBadSwitch) + requests.BadArgument + strings.Lookup(takes);
}

std::string ExitCodeMessage(const Strings& strings, ExitCode code, const std::string& targetFile) {
  switch (code) {
    case ExitCode::kCaptureFailed:
      return strings.Lookup(kTextCaptureFailed);
    case ExitCode::kWriteFailed:
      // Without a target file there is no path to name, so the general text is used.
      if (!targetFile.empty())
        return strings.Lookup(kTextCannotSave) + targetFile + strings.Lookup(kTextCannotSaveReasons);
      return strings.Lookup(kTextWriteFailed);
    case ExitCode::kTargetExists:
      return strings.Lookup(kTextTargetExists) + targetFile;
    case ExitCode::kCancelled:
      return strings.Lookup(kTextCancelled);
    case ExitCode::kNoAnswer:
      return strings.Lookup(kTextNoAnswer);
    case ExitCode::kBusy:
      return strings.Lookup(kTextBusy);
    default:
      // An empty string means there is nothing to print.
      return {};
  }
}

std::string CommandLineHelp(const Strings& strings) { return strings.Lookup(kTextCommandLineHelp); }

}  // namespace tessellum
