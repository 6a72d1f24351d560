// The settings pages as a view of the record, which is the one truth while the program runs: a
// user's edit of a control writes its field at once, and the program's own changes reach the
// controls through one refresh of the fields that changed since they were last shown.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

#include "app/page_bindings.h"
#include "app/win32/page_values.h"
#include "settings/key_names.h"
#include "settings/shortcut_text.h"
#include "settings/autostart.h"
#include "settings/schema.h"
#include "settings/settings.h"

namespace tessellum {

class PageModel {
 public:
  PageModel(Settings& settings, const KeyNames& keyNames);

  // The pages exist from now on; until then a refresh has nothing to show the record on.
  void Attach(const PageSet& pages);
  // One more page was built into `pages`: it shows what the others show, then the record.
  void AttachPage(const PageSet& pages, const PageSet& added);

  // The autostart group is page state that is not a stored value: the load's probe
  // sets it, a click changes it, the save reads it.
  AutostartChoice& Autostart() { return autostart_; }

  // A control of a page notified its host. When that is the user's edit of a bound control, its
  // field takes the control's value, brought into its range, and the field is returned.
  const SettingField* OnControlNotified(int id, int code);

  // Shows on the controls the fields that changed since they were last shown or edited; with
  // `everything`, all of them.
  void Refresh(bool everything = false);

  // The field's control lost what it showed (its list was refilled): the next refresh shows it again.
  void ShowAgain(const SettingField& field);

  // True while a refresh sets the controls: their notifications are not the user's.
  bool Refreshing() const { return refreshing_; }

  // The combination the user pressed in hotkey n's editor (1 to 5), while the stored text is still
  // the one it gave. The text form cannot tell every key apart (Num 1 from 1), the editor can.
  std::optional<ShortCut> TypedShortcut(int hotkey, const std::string& text) const;

 private:
  Settings& settings_;
  const KeyNames& keyNames_;
  std::optional<PageSet> pages_;
  // Every control id of a binding, each of a radio group's buttons included.
  std::unordered_map<int, const PageBinding*> bindingOf_;
  // The record as the controls show it; a field the controls show otherwise differs here.
  std::optional<Settings> shown_;
  AutostartChoice autostart_ = AutostartChoice::Disabled;
  std::optional<AutostartChoice> shownAutostart_;
  bool refreshing_ = false;
  int typedSpinEdit_ = 0;  // the spin edit typed into since it took the focus, whose number waits
  // The number typed into a spin edit's field becomes its field's value; the field, when it changed.
  const SettingField* TakeTypedNumber(const PageBinding& binding, const SettingField& field);
  // Ticks the autostart item of a choice on the pages given.
  static void ShowAutostart(const PageSet& pages, AutostartChoice choice);
  struct Typed {
    std::string text;
    ShortCut shortcut = 0;
  };
  std::array<std::optional<Typed>, kHotkeyCount> typed_;
};

}  // namespace tessellum
