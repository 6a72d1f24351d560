// The settings pages as a list of the calls they received, in order.
#pragma once

#include <string>
#include <vector>

#include "settings/settings_view.h"

namespace tessellum::testing {

// One object plays all three roles, so calls made through different interfaces land in a single
// list and their relative order can be checked. Arguments are logged as integers in brackets, a
// bool as 0 or 1: ApplyStayOnTop(true) gives "ApplyStayOnTop(1)".
class FakeSettingsView : public SettingsWindowPlace, public SettingsPagesView, public SettingsReactions {
 public:
  operator SettingsView() { return {*this, *this, *this}; }

  WindowPosition position{100, 50};
  std::vector<std::string> calls;

  WindowPosition MainWindowPosition() override { return position; }
  void SetMainWindowLeft(int left) override {
    // Stored as well as logged, so a later MainWindowPosition returns the moved place.
    position.left = left;
    Call("SetMainWindowLeft", left);
  }
  void SetMainWindowTop(int top) override {
    position.top = top;
    Call("SetMainWindowTop", top);
  }
  void ShowFirstSettingsTab() override { calls.push_back("ShowFirstSettingsTab"); }
  void ScrollPagesToTop() override { calls.push_back("ScrollPagesToTop"); }
  void TranslateProgramInterface() override { calls.push_back("TranslateProgramInterface"); }
  void ShowFontList(const std::vector<std::string>& fonts) override {
    // Only the number of fonts is logged: three names give "ShowFontList(3)".
    Call("ShowFontList", static_cast<int>(fonts.size()));
  }
  void ApplyStayOnTop(bool onTop) override { Call("ApplyStayOnTop", onTop); }
  void TrayIconOptionChanged() override { calls.push_back("TrayIconOptionChanged"); }
  void HotkeyChoiceChanged(int hotkey) override { Call("HotkeyChoiceChanged", hotkey); }
  void HotkeyCombinationChanged(int hotkey) override { Call("HotkeyCombinationChanged", hotkey); }

  // The calls whose text starts with `prefix`.
  std::vector<std::string> CallsOf(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : calls) {
      // A shared beginning gathers several methods: "SetMainWindow" finds the moves of both left
      // and top, in call order. An empty prefix returns the whole list.
      if (call.starts_with(prefix)) found.push_back(call);
    }
    return found;
  }

 private:
  void Call(const std::string& name, int a) { calls.push_back(name + "(" + std::to_string(a) + ")"); }
  void Call(const std::string& name, int a, int b) {
    calls.push_back(name + "(" + std::to_string(a) + ", " + std::to_string(b) + ")");
  }
};

}  // namespace tessellum::testing
