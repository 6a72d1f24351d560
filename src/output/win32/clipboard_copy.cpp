#include "output/win32/clipboard_copy.h"

#include <utility>

namespace tessellum {

void ClipboardCopy::Start(const Image& shot, Ended ended) {
  // The older shot's pixels go now: at most one shot waits besides the one on the clipboard.
  waiting_ = shot.Empty() ? nullptr : shot.ShareReadOnly();
  ended_ = std::move(ended);
  if (waiting_) {
    Try(true);
  } else if (auto nothing = std::exchange(ended_, nullptr)) {
    StopTimer();
    nothing(false, false);
  }
}

void ClipboardCopy::OnTimer() {
  if (waiting_) {
    Try(false);
  } else {
    StopTimer();
  }
}

void ClipboardCopy::Try(bool newShot) {
  const bool copied = clipboard_.Announce(owner_, waiting_);
  const ClipboardRetry::Step step = retry_.Tried(copied, newShot, GetTickCount64());
  if (step == ClipboardRetry::Step::kTryAgain) {
    SetTimer(owner_, timerId_, static_cast<UINT>(ClipboardRetry::kTryEveryMs), nullptr);
    return;
  }
  StopTimer();
  waiting_.reset();
  // Taken out first: what hears of the end may start the next copy.
  Ended ended = std::exchange(ended_, nullptr);
  const bool tell = !copied && retry_.TellOfGiveUp();
  if (ended) ended(copied, tell);
}

void ClipboardCopy::Finish() {
  StopTimer();
  if (waiting_) clipboard_.Announce(owner_, std::exchange(waiting_, nullptr));
  ended_ = nullptr;
}

void ClipboardCopy::StopTimer() {
  if (owner_) KillTimer(owner_, timerId_);
}

}  // namespace tessellum
