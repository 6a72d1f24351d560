#include "app/win32/command_line_request.h"

#include <algorithm>

#include "app/command_line_texts.h"
#include "app/hand_over.h"
#include "app/single_instance.h"
#include "app/win32/console_output.h"
#include "app/win32/message_boxes.h"
#include "app/win32/window_messages.h"
#include "app/win32/single_instance.h"
#include "app/win32/picture_editing.h"
#include "lang/text_ids.h"
#include "output/win32/picture_file_read.h"
#include "settings/win32/program_file.h"
#include "settings/work_mode.h"
#include "ui/text.h"

namespace tessellum {

namespace {

// How long a second start looks for the first one's marked window: 3 s in all.
constexpr int kMarkWaits = 60;
constexpr DWORD kMarkWaitMs = 50;

}  // namespace

CommandLineRequest::CommandLineRequest(const ui::Window& window, Settings& settings, AppFlags& flags,
                                       const Strings& strings, TrayPresence& tray, const StarterMessages& messages,
                                       ActionHost& actions, ShootingPriority& priority,
                                       std::function<void(const PressDecision&)> carryOut)
    : window_(window),
      settings_(settings),
      flags_(flags),
      strings_(strings),
      tray_(tray),
      messages_(messages),
      actions_(actions),
      priority_(priority),
      carryOut_(std::move(carryOut)) {}

void CommandLineRequest::Read(const std::vector<std::string>& arguments) {
  requests_ = ReadStartupRequests(arguments);
  arguments_ = arguments;
}

void CommandLineRequest::HandOverToRunningInstance() {
  AnswerHelpOrBadSwitches();
  ReadPictureToEdit();
  const HWND own = window_.Handle();
  HWND running = nullptr;
  if (ClaimFirstInstance()) {
    running = FindOtherInstance(own, kInstanceMarker);
    if (running == own) return;
  } else {
    // The first start may not have marked its window yet: a moment for it.
    for (int wait = 0; wait < kMarkWaits && !running; ++wait) {
      running = FindMarkedInstance(own, kInstanceMarker);
      if (!running) Sleep(kMarkWaitMs);
    }
  }
  if (running) {
    std::vector<std::string> programAndArguments = {ProgramFilePath()};
    programAndArguments.insert(programAndArguments.end(), arguments_.begin(), arguments_.end());
    const std::string commandLine = QuotedCommandLine(programAndArguments);
    // Switches are carried out by the running copy, without a word; the removal of the settings
    // is not, as the running copy holds them.
    if (HandsOver(requests_)) {
      HandOverAndEnd(running, commandLine);
    } else {
      SendCommandLine(running, commandLine, own);
    }
    ActivateOtherInstance(running);
  }
  ShowProgramMessage(own, strings_.Lookup(kTextAlreadyRunning), MB_ICONERROR | MB_OK);
  // Nothing of this start is kept: no settings written, no request carried out.
  ExitProcess(0);
}

void CommandLineRequest::AnswerHelpOrBadSwitches() {
  if (requests_.HelpRequested) {
    const std::string help = CommandLineHelp(strings_);
    WriteToStarterConsole(help);
    ShowProgramMessage(window_.Handle(), help, MB_ICONINFORMATION | MB_OK);
    ExitProcess(ExitCodeValue(ExitCode::kDone));
  }
  if (requests_.Problem == SwitchProblem::kNone) return;
  const std::string refusal = BadSwitchMessage(strings_, requests_);
  WriteToStarterConsole(refusal);
  ShowProgramMessage(window_.Handle(), refusal, MB_ICONERROR | MB_OK);
  ExitProcess(ExitCodeValue(ExitCode::kBadSwitch));
}

void CommandLineRequest::ReadPictureToEdit() {
  if (requests_.EditFile.empty()) return;
  PictureProblem problem = PictureProblem::kNone;
  pictureToEdit_ = ReadPictureFile(requests_.EditFile, problem);
  if (pictureToEdit_) return;
  const std::string refusal = PictureProblemMessage(strings_, problem, requests_.EditFile);
  WriteToStarterConsole(refusal);
  ShowProgramMessage(window_.Handle(), refusal, MB_ICONERROR | MB_OK);
  ExitProcess(ExitCodeValue(ExitCode::kBadSwitch));
}

void CommandLineRequest::HandOverAndEnd(HWND running, const std::string& commandLine) {
  const HandOverReply reply = SendCommandLine(running, commandLine, window_.Handle());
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

void CommandLineRequest::TellStarter(ExitCode code) {
  // The running copy has shown its own messages, to its own user: this start has the console.
  if (code == ExitCode::kDone || messages_.ToldStarter()) return;
  const std::string message = ExitCodeMessage(strings_, code, requests_.TargetFile);
  if (!message.empty()) WriteToStarterConsole(message);
}

bool CommandLineRequest::CarryOut(const StartupRequests& requests, const Awaiting& who, bool handedOver) {
  for (int mode = 0; mode < 4; ++mode) {
    if (!requests.ModeRequested[static_cast<size_t>(mode)]) continue;
    // A second start's mode is the user's choice, saved as one made in the tray menu is.
    if (handedOver && settings_.WorkMode != mode) flags_.settingsSaved.Changed();
    settings_.WorkMode = mode;
  }
  // A manual-mode shot waits in the preview, and the program keeps running; one for a file ends.
  if (!handedOver && WorkModeOf(settings_) == WorkMode::kManual && !requests.SingleShot()) flags_.oneShot = false;
  if (requests.ShotRequested()) {
    shot_.Await(who);
    TakeRequestedShot(requests);
  }
  if (!requests.EditFile.empty() && openPicture_ && !flags_.ended) {
    // This start's picture was read at its start; one handed over is read now.
    openPicture_(handedOver ? std::nullopt : std::exchange(pictureToEdit_, std::nullopt), requests.EditFile);
  }
  return requests.OpenSettingsRequested && !flags_.ended;
}

void CommandLineRequest::TakeRequestedShot(const StartupRequests& requests) {
  if (requests.DelaySeconds > 0) {
    StartDelay(requests);
    return;
  }
  // The first shot switch is the shot whose result is owed; with a target file it is the only one.
  const int first = requests.FullShotRequested     ? kFullScreenShot
                    : requests.WindowShotRequested ? kWindowShot
                                                   : kAreaShot;
  std::optional<RequestedShot::TargetFile> target;
  if (requests.SingleShot()) {
    target = RequestedShot::TargetFile{requests.TargetFile, requests.TargetFormat, requests.Overwrite};
  }
  const bool single = target.has_value();
  shot_.ExpectShot(std::move(target));
  // A shot for a file is a shot of its own, whatever the work mode: no series and no preview.
  int mode = single ? StoredWorkMode(WorkMode::kAutosave) : settings_.WorkMode;
  carryOut_(MainActions(first, mode, flags_.oneShot, actions_, priority_));
  if (single) return;
  for (int action : {kWindowShot, kAreaShot}) {
    const bool asked = action == kWindowShot ? requests.WindowShotRequested : requests.AreaShotRequested;
    if (action > first && asked && !flags_.ended) {
      carryOut_(MainActions(action, settings_.WorkMode, flags_.oneShot, actions_, priority_));
    }
  }
}

LRESULT CommandLineRequest::OnHandOver(HWND secondStart, const COPYDATASTRUCT* copy, bool refusing,
                                       bool shotUnderWay, bool editorOpen) {
  if (!copy || !IsStartOfThisProgram(secondStart, window_.Handle())) return 0;
  const std::optional<std::string> text = ReceivedCommandLine(*copy);
  if (!text) return 0;
  const bool underWay = shotUnderWay || shot_.Awaited() ||
                        std::any_of(handedOver_.begin(), handedOver_.end(),
                                    [](const auto& handed) { return handed.first.ShotRequested(); });
  const HandOverState state{refusing, underWay, editorOpen};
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
  PostMessageW(window_.Handle(), kHandedOverMessage, 0, 0);
  return static_cast<LRESULT>(EncodeHandOverReply(plan.reply));
}

bool CommandLineRequest::CarryOutHandedOver() {
  if (handedOver_.empty()) return false;
  auto [requests, who] = std::move(handedOver_.front());
  handedOver_.pop_front();
  if (flags_.ended) {
    if (requests.ShotRequested()) AnswerHandOver(who.secondStart, who.ticket, ExitCode::kBusy);
    return false;
  }
  return CarryOut(requests, who, true);
}

void CommandLineRequest::StartDelay(const StartupRequests& requests) {
  delayedShot_ = requests;
  delayedShot_.DelaySeconds = 0;
  delay_.Start(GetTickCount64(), requests.DelaySeconds);
  ShowDelayTip(true);
  SetTimer(window_.Handle(), kDelayTimer, kDelayTickMs, nullptr);
}

void CommandLineRequest::OnDelayTick() {
  if (!delay_.Waiting()) return;
  if (!delay_.Due(GetTickCount64())) {
    ShowDelayTip(false);
    return;
  }
  // The icon is back as it was before the shot is taken.
  StopDelay();
  TakeRequestedShot(delayedShot_);
}

void CommandLineRequest::ShowDelayTip(bool first) {
  const std::wstring tip = ui::Widen(DelayTip(strings_, delay_.SecondsLeft(GetTickCount64())));
  if (first) {
    tray_.StartDelayTip(tip);
  } else {
    tray_.ShowDelayTip(tip);
  }
}

void CommandLineRequest::StopDelay() {
  KillTimer(window_.Handle(), kDelayTimer);
  delay_.Stop();
  tray_.EndDelayTip();
}

void CommandLineRequest::CancelDelayedShot() {
  if (!delay_.Waiting()) return;
  StopDelay();
  shot_.Settle(ExitCode::kCancelled);
  // A run for one shot has nothing left to do.
  if (flags_.oneShot) actions_.QuitAfterOneShot();
}

void CommandLineRequest::DropDelayedShot() {
  if (!delay_.Waiting()) return;
  StopDelay();
  shot_.Settle(ExitCode::kCancelled);
}

}  // namespace tessellum
