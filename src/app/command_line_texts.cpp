#include "app/command_line_texts.h"

namespace tessellum {

namespace {

constexpr int kBadSwitchText = 870;
constexpr int kDelayTakesText = 871;
constexpr int kFileTakesText = 872;
constexpr int kHelpText = 873;

}  // namespace

std::string BadSwitchMessage(const Strings& strings, const StartupRequests& requests) {
  const int takes = requests.Problem == SwitchProblem::kDelay ? kDelayTakesText : kFileTakesText;
  return strings.Lookup(kBadSwitchText) + requests.BadArgument + strings.Lookup(takes);
}

std::string CommandLineHelp(const Strings& strings) { return strings.Lookup(kHelpText); }

}  // namespace tessellum
