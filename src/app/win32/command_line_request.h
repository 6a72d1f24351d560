// The command line's requests, of this start or handed over by a second one: the switches, the
// help and the refusals, the hand-over to a running copy, the wait of a "/delay:", and the
// requested shot with the exit code it gives.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/actions.h"
#include "app/command_line.h"
#include "app/lifecycle.h"
#include "app/shot_delay.h"
#include "app/win32/requested_shot.h"
#include "app/win32/starter_messages.h"
#include "app/win32/tray_presence.h"
#include "image/image.h"
#include "lang/strings.h"
#include "settings/settings.h"
#include "ui/window.h"

namespace tessellum {

class CommandLineRequest {
 public:
  // The requested shots are pressed as the hotkeys' actions would be: `actions` takes the steps on
  // the way, `carryOut` what each press calls for.
  CommandLineRequest(const ui::Window& window, Settings& settings, AppFlags& flags, const Strings& strings,
                     TrayPresence& tray, const StarterMessages& messages, ActionHost& actions,
                     ShootingPriority& priority, std::function<void(const PressDecision&)> carryOut);

  // Before the window is made.
  void Read(const std::vector<std::string>& arguments);
  const StartupRequests& Requests() const { return requests_; }
  // Who opens a "/edit:" picture: this start's, read before anything else was done, or a path
  // handed over, read when it is opened.
  void OnEditPicture(std::function<void(std::optional<Image>, const std::string&)> open) {
    openPicture_ = std::move(open);
  }
  RequestedShot& Shot() { return shot_; }
  const RequestedShot& Shot() const { return shot_; }

  // The help, or the refusal of a switch with a bad value, is shown in the user's language and ends
  // the process before anything else is done, whether or not the program runs already. A second
  // start then hands its command line to the running copy and ends with its answer.
  void HandOverToRunningInstance();

  // The requests of this start, at the first tick of the message loop; true when the settings are
  // to be opened.
  bool CarryOutOwn() { return CarryOut(requests_, RequestedShot::Awaiting{}, false); }
  // The reply to a second start's WM_COPYDATA; what it asks is carried out after the reply.
  // `refusing`: the run takes no requests now; `shotUnderWay`: a series, the overlay, the viewer or
  // the editor; `editorOpen`: an editor is open, and a picture handed over to be edited is refused.
  LRESULT OnHandOver(HWND secondStart, const COPYDATASTRUCT* copy, bool refusing, bool shotUnderWay,
                     bool editorOpen = false);
  // The oldest request handed over; true when the settings are to be opened.
  bool CarryOutHandedOver();

  bool IsDelayTimer(UINT_PTR id) const { return id == kDelayTimer; }
  void OnDelayTick();
  bool DelayWaiting() const { return delay_.Waiting(); }
  // The tray menu's "Cancel the shot".
  void CancelDelayedShot();
  // The end of the program: a shot still waiting for its delay will not be taken.
  void DropDelayedShot();

  // A start for a shot that failed says why on the console it was started from, if it has one
  // and has not been told by a message already.
  void TellStarter(ExitCode code);

 private:
  using Awaiting = RequestedShot::Awaiting;
  static constexpr UINT_PTR kDelayTimer = 7;
  static constexpr UINT kDelayTickMs = 200;

  void AnswerHelpOrBadSwitches();
  // A "/edit:" file that is no picture is refused as a bad switch is: a message, and exit code 2.
  void ReadPictureToEdit();
  // A second start hands its command line over and ends with the answer; it returns only when
  // the running copy does not carry out switches.
  void HandOverAndEnd(HWND running, const std::string& commandLine);
  // The requests in the order of the start-up tick: the work modes, the shot, the settings.
  bool CarryOut(const StartupRequests& requests, const Awaiting& who, bool handedOver);
  void TakeRequestedShot(const StartupRequests& requests);
  void StartDelay(const StartupRequests& requests);
  void ShowDelayTip(bool first);
  void StopDelay();

  const ui::Window& window_;
  Settings& settings_;
  AppFlags& flags_;
  const Strings& strings_;
  TrayPresence& tray_;
  const StarterMessages& messages_;
  ActionHost& actions_;
  ShootingPriority& priority_;
  std::function<void(const PressDecision&)> carryOut_;
  StartupRequests requests_;
  std::vector<std::string> arguments_;
  std::function<void(std::optional<Image>, const std::string&)> openPicture_;
  std::optional<Image> pictureToEdit_;
  RequestedShot shot_{flags_};
  std::deque<std::pair<StartupRequests, Awaiting>> handedOver_;
  std::uint32_t lastTicket_ = 0;
  ShotDelay delay_;
  StartupRequests delayedShot_;
};

}  // namespace tessellum
