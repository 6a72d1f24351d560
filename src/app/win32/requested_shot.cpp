#include "app/win32/requested_shot.h"

#include <utility>

#include "app/win32/single_instance.h"

namespace tessellum {

void RequestedShot::Settle(ExitCode code) {
  next_ = false;
  routing_ = false;
  if (!awaited_) return;
  const Awaiting who = *std::exchange(awaited_, std::nullopt);
  target_.reset();
  if (who.secondStart) {
    AnswerHandOver(who.secondStart, who.ticket, code);
  } else if (flags_.oneShot) {
    // A run that stays (a manual-mode shot on the preview page) ends as any run the user quits.
    exitCode_ = code;
  }
}

void RequestedShot::AwaitedSaveEnded(SaveEnd end) {
  const ExitCode code = end == SaveEnd::kSaved    ? ExitCode::kDone
                        : end == SaveEnd::kFailed ? ExitCode::kWriteFailed
                                                  : ExitCode::kTargetExists;
  if (awaited_) {
    Settle(code);
  } else if (flags_.oneShot && code != ExitCode::kDone) {
    // A later shot of a run for one shot, of its series, failed: so has the run.
    exitCode_ = code;
  }
}

}  // namespace tessellum
