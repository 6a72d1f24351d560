// What the running instance does with the command line a second start hands over: the text is
// read like any outside input, and only the requests a running copy can carry out are kept.
#pragma once

#include <string>

#include "app/command_line.h"
#include "app/single_instance.h"

namespace tessellum {

// The state of the running instance that decides whether it can take a requested shot now.
struct HandOverState {
  // Starting up, or a run for one shot, or ending: nothing handed over is carried out.
  bool closed = false;
  // A requested shot is waiting, counting down or being saved, or a series, the area overlay or
  // the viewer holds the screen.
  bool shotUnderWay = false;
  // An editor is open: a picture handed over to be edited would wait behind it, so it is refused.
  bool editorOpen = false;
};

struct HandOverPlan {
  HandOverReply reply;   // kResultFollows: a ticket is still to be given
  bool carryOut = false;
  // What to carry out: the switches of the text without the program path; never the removal of
  // the settings, which the second start refuses itself, nor the help.
  StartupRequests requests;
};

HandOverPlan PlanHandOver(const std::string& text, const HandOverState& state);

// Whether a second start hands its switches over to be carried out, rather than saying that the
// program is running: it asks for something the running copy does, and not for the removal of the
// settings, which the running copy holds.
bool HandsOver(const StartupRequests& requests);

}  // namespace tessellum
