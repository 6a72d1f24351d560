// The main window's side of the command line: the requests of this start, those a second start
// hands over, and the result owed for a requested shot.
#include <algorithm>
#include <utility>

#include "app/command_line_texts.h"
#include "app/hand_over.h"
#include "app/win32/program.h"
#include "app/win32/console_output.h"
#include "app/win32/single_instance.h"
#include "settings/work_mode.h"
#include "ui/text.h"

namespace tessellum {

void Program::AnswerHelpOrBadSwitches() {
  if (requests_.HelpRequested) {
    const std::string help = CommandLineHelp(strings_);
    WriteToStarterConsole(help);
    ShowMessage(help, MB_ICONINFORMATION | MB_OK);
    ExitProcess(ExitCodeValue(ExitCode::kDone));
  }
  if (requests_.Problem == SwitchProblem::kNone) return;
  const std::string refusal = BadSwitchMessage(strings_, requests_);
  WriteToStarterConsole(refusal);
  ShowMessage(refusal, MB_ICONERROR | MB_OK);
  ExitProcess(ExitCodeValue(ExitCode::kBadSwitch));
}

void Program::HandOverAndEnd(HWND running, const std::string& commandLine) {
  const HandOverReply reply = SendCommandLine(running, commandLine, Handle());
  switch (reply.kind) {
    case HandOverReply::kResultFollows: {
      // A script may use the file as soon as this start has ended.
      const ExitCode code = WaitForHandOverResult(running, reply.ticket);
      TellStarter(code);
      ExitProcess(ExitCodeValue(code));
    }
    case HandOverReply::kAnswered:
      TellStarter(reply.code);
      ExitProcess(ExitCodeValue(reply.code));
    default:
      // A copy that carries out no switches: it is running, as the user is told.
      break;
  }
}

void Program::TellStarter(ExitCode code) {
  // The running copy has shown its own messages, to its own user: this start has the console.
  if (code == ExitCode::kDone || messages_.ToldStarter()) return;
  const std::string message = ExitCodeMessage(strings_, code, requests_.TargetFile);
  if (!message.empty()) WriteToStarterConsole(message);
}

void Program::CarryOut(const StartupRequests& requests, const Awaiting& who, bool handedOver) {
  for (int mode = 0; mode < 4; ++mode) {
    if (!requests.ModeRequested[static_cast<size_t>(mode)]) continue;
    // A second start's mode is the user's choice, saved as one made in the tray menu is.
    if (handedOver && settings_.WorkMode != mode) SettingsChanged();
    settings_.WorkMode = mode;
  }
  // A manual-mode shot waits in the preview, and the program keeps running; one for a file ends.
  if (!handedOver && WorkModeOf(settings_) == WorkMode::kManual && !requests.SingleShot()) flags_.oneShot = false;
  if (requests.ShotRequested()) {
    awaited_ = who;
    TakeRequestedShot(requests);
  }
  if (requests.OpenSettingsRequested && !flags_.ended) OpenProgramSettings();
}

void Program::TakeRequestedShot(const StartupRequests& requests) {
  if (requests.DelaySeconds > 0) {
    StartDelay(requests);
    return;
  }
  // The first shot switch is the shot whose result is owed; with a target file it is the only one.
  const int first = requests.FullShotRequested     ? kFullScreenShot
                    : requests.WindowShotRequested ? kWindowShot
                                                   : kAreaShot;
  std::optional<ShotInHand::TargetFile> target;
  if (requests.SingleShot()) {
    target = ShotInHand::TargetFile{requests.TargetFile, requests.TargetFormat, requests.Overwrite};
  }
  const bool single = target.has_value();
  shot_.ExpectRequestedShot(std::move(target));
  // A shot for a file is a shot of its own, whatever the work mode: no series and no preview.
  int mode = single ? StoredWorkMode(WorkMode::kAutosave) : settings_.WorkMode;
  MainActions(first, mode, flags_.oneShot, *this);
  if (single) return;
  for (int action : {kWindowShot, kAreaShot}) {
    const bool asked = action == kWindowShot ? requests.WindowShotRequested : requests.AreaShotRequested;
    if (action > first && asked && !flags_.ended) MainActions(action, settings_.WorkMode, flags_.oneShot, *this);
  }
}

LRESULT Program::OnHandOver(HWND secondStart, const COPYDATASTRUCT* copy) {
  if (!copy || !IsStartOfThisProgram(secondStart, Handle())) return 0;
  const std::optional<std::string> text = ReceivedCommandLine(*copy);
  if (!text) return 0;
  const HandOverState state{phase_ == Phase::StartingUp || flags_.oneShot || flags_.ended || !flags_.keepRunning, ShotUnderWay()};
  HandOverPlan plan = PlanHandOver(*text, state);
  if (!plan.carryOut) return static_cast<LRESULT>(EncodeHandOverReply(plan.reply));
  Awaiting who{secondStart, 0};
  if (plan.reply.kind == HandOverReply::kResultFollows) {
    // A shot is taken only for a start that is there to hear how it went: one that gave up
    // waiting for this reply has ended, and its window with it.
    if (!secondStart || !IsWindow(secondStart)) return 0;
    lastTicket_ = lastTicket_ % 0xFFFFFF + 1;
    who.ticket = plan.reply.ticket = lastTicket_;
  }
  // Carried out once the second start has its reply: a shot, a box or the settings take longer
  // than it waits for one.
  handedOver_.emplace_back(std::move(plan.requests), who);
  PostMessageW(Handle(), kHandedOverMessage, 0, 0);
  return static_cast<LRESULT>(EncodeHandOverReply(plan.reply));
}

void Program::CarryOutHandedOver() {
  if (handedOver_.empty()) return;
  auto [requests, who] = std::move(handedOver_.front());
  handedOver_.pop_front();
  if (flags_.ended) {
    if (requests.ShotRequested()) AnswerHandOver(who.secondStart, who.ticket, ExitCode::kBusy);
    return;
  }
  CarryOut(requests, who, true);
}

void Program::StartDelay(const StartupRequests& requests) {
  delayedShot_ = requests;
  delayedShot_.DelaySeconds = 0;
  delay_.Start(GetTickCount64(), requests.DelaySeconds);
  trayShownForDelay_ = !tray_.Visible();
  ShowDelayTip();
  SetTimer(Handle(), kDelayTimer, kDelayTickMs, nullptr);
}

void Program::OnDelayTick() {
  if (!delay_.Waiting()) return;
  if (!delay_.Due(GetTickCount64())) {
    ShowDelayTip();
    return;
  }
  // The icon is back as it was before the shot is taken.
  StopDelay();
  TakeRequestedShot(delayedShot_);
}

void Program::ShowDelayTip() {
  tray_.SetTip(ui::Widen(DelayTip(strings_, delay_.SecondsLeft(GetTickCount64()))));
  if (!tray_.Visible()) tray_.Show(Handle());
}

void Program::StopDelay() {
  KillTimer(Handle(), kDelayTimer);
  delay_.Stop();
  tray_.SetTip(L"");
  if (std::exchange(trayShownForDelay_, false)) tray_.Hide();
}

void Program::CancelDelayedShot() {
  if (!delay_.Waiting()) return;
  StopDelay();
  SettleRequestedShot(ExitCode::kCancelled);
  // A run for one shot has nothing left to do.
  if (flags_.oneShot) QuitAfterOneShot();
}

bool Program::ShotUnderWay() {
  if (awaited_ || series_.Running() || overlay_.Visible() || viewer_.Visible()) return true;
  return std::any_of(handedOver_.begin(), handedOver_.end(),
                     [](const auto& handed) { return handed.first.ShotRequested(); });
}

void Program::SettleRequestedShot(ExitCode code) {
  if (!awaited_) return;
  const Awaiting who = *std::exchange(awaited_, std::nullopt);
  shot_.ForgetRequestedShot();
  if (who.secondStart) {
    AnswerHandOver(who.secondStart, who.ticket, code);
  } else if (flags_.oneShot) {
    // A run that stays (a manual-mode shot on the preview page) ends as any run the user quits.
    exitCode_ = code;
  }
}

void Program::AwaitedSaveEnded(SaveEnd end) {
  const ExitCode code = end == SaveEnd::kSaved    ? ExitCode::kDone
                        : end == SaveEnd::kFailed ? ExitCode::kWriteFailed
                                                  : ExitCode::kTargetExists;
  if (awaited_) {
    SettleRequestedShot(code);
  } else if (flags_.oneShot && code != ExitCode::kDone) {
    // A later shot of a run for one shot, of its series, failed: so has the run.
    exitCode_ = code;
  }
}

}  // namespace tessellum
