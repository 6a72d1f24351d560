// Which controls of the events page mean something for the current choices.
#pragma once

namespace tessellum {

// One sound row: its kind buttons and Test button follow the row's check box; its file field and
// Browse button also need the audio-file kind.
struct SoundRowEnabling {
  bool kindButtons = false;
  bool testButton = false;
  bool fileField = false;
  bool operator==(const SoundRowEnabling&) const = default;
};
SoundRowEnabling SoundRowEnabled(bool eventOn, int kind);

// The after-save group: the mode buttons follow its check box; the command field, its Test button
// and the help on variables also need "Run command:".
struct AfterSaveEnabling {
  bool modeButtons = false;
  bool command = false;
  bool operator==(const AfterSaveEnabling&) const = default;
};
AfterSaveEnabling AfterSaveEnabled(bool actionOn, int executeMode);

}  // namespace tessellum
