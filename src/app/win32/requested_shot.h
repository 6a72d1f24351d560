// The shot a command line asked for, of this start or of a second one, from the request to its
// result: who waits for it, whether the next shot is it, the file it goes to, and the exit code of
// a run for one shot. Whoever ends the shot tells it here; the answer goes out once.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <string>

#include "app/exit_code.h"
#include "app/lifecycle.h"
#include "output/save_ports.h"

namespace tessellum {

class RequestedShot : public AwaitedSave {
 public:
  // Who waits for the result: this run, for its exit code (no window), or a second start's window
  // with the ticket of its hand-over.
  struct Awaiting {
    HWND secondStart = nullptr;
    std::uint32_t ticket = 0;
  };
  // Where the shot is written instead of where the work mode sends shots ("/file:").
  struct TargetFile {
    std::string path;
    int saveFormat = 1;
    bool replace = false;
  };

  explicit RequestedShot(const AppFlags& flags) : flags_(flags) {}

  void Await(const Awaiting& who) { awaited_ = who; }
  bool Awaited() const { return awaited_.has_value(); }
  // The next shot is the requested one; with a target file it is written there and ends as a
  // single shot of an automatic mode does.
  void ExpectShot(std::optional<TargetFile> target) {
    next_ = true;
    target_ = std::move(target);
  }
  bool NextShot() const { return next_; }
  bool HasTarget() const { return target_.has_value(); }
  // The shot in hand takes the next shot on its way: whether it is the requested one, and where it
  // is written.
  bool TakeNextShot() { return std::exchange(next_, false); }
  std::optional<TargetFile> TakeTarget() { return std::exchange(target_, std::nullopt); }

  // The requested shot is on the route of the work mode, which ends it where it ends.
  void SetRouting(bool routing) { routing_ = routing; }
  bool Routing() const { return routing_; }
  // The route has ended the requested shot, when it carries it.
  void EndIfRouting(ExitCode code) {
    if (routing_) Settle(code);
  }

  // The requested shot has its result: whoever waits for it hears it, once.
  void Settle(ExitCode code);
  void AwaitedSaveEnded(SaveEnd end) override;

  ExitCode Code() const { return exitCode_; }

 private:
  const AppFlags& flags_;
  std::optional<Awaiting> awaited_;
  bool next_ = false;
  std::optional<TargetFile> target_;
  bool routing_ = false;
  ExitCode exitCode_ = ExitCode::kDone;
};

}  // namespace tessellum
