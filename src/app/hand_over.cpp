/*
 * Decides, without carrying anything out, how the running copy answers a command line from a
 * second start. Unreadable text yields the default plan, which carries out nothing.
 */
#include "app/hand_over.h"

#include <vector>

namespace tessellum {

namespace {

HandOverPlan Answered(ExitCode code) { return {{HandOverReply::kAnswered, code, 0}, false, {}}; }

}  // namespace

bool HandsOver(const StartupRequests& requests) {
  return requests.AnyDeferred() && !requests.DeleteSettingsRequested;
}

HandOverPlan PlanHandOver(const std::string& text, const HandOverState& state) {
  const auto parts = SplitQuotedCommandLine(text);
  if (!parts || parts->empty()) return {};
  // The program path is the sender's business: it is neither read nor run.
  const std::vector<std::string> arguments(parts->begin() + 1, parts->end());
  StartupRequests requests = ReadStartupRequests(arguments);
  if (requests.Problem != SwitchProblem::kNone) return Answered(ExitCode::kBadSwitch);
  requests.DeleteSettingsRequested = false;
  requests.HelpRequested = false;
  if (!requests.AnyDeferred()) return Answered(ExitCode::kDone);
  // A shot under way blocks only another shot: "/mode2" is still carried out then, unless the copy
  // is closed.
  if (state.closed || (requests.ShotRequested() && state.shotUnderWay)) return Answered(ExitCode::kBusy);
  if (!requests.EditFile.empty() && state.editorOpen) return Answered(ExitCode::kBusy);
  // The running copy stays: its shots end no run.
  requests.OneShot = false;
  HandOverPlan plan{{HandOverReply::kAnswered, ExitCode::kDone, 0}, true, std::move(requests)};
  // Asks plan.requests, as requests was moved from just above. A shot's outcome is not known yet,
  // so kDone must not stand as its final answer.
  if (plan.requests.ShotRequested()) plan.reply.kind = HandOverReply::kResultFollows;
  return plan;
}

}  // namespace tessellum
