// The settings view as far as the main window alone can show it, until the settings pages take
// over: the window's position and its stay-on-top style. The controls' reactions do nothing yet.
#pragma once

#include "settings/settings_view.h"
#include "ui/window.h"

namespace tessellum {

class WindowSettingsView : public SettingsView {
 public:
  explicit WindowSettingsView(const ui::Window& window) : window_(window) {}

  WindowPosition MainWindowPosition() override;
  void SetMainWindowLeft(int left) override;
  void SetMainWindowTop(int top) override;
  void ApplyStayOnTop(bool onTop) override;

  void ShowFirstSettingsTab() override {}
  void TranslateProgramInterface() override {}
  void ShowQualityLabels(const std::string&, const std::string&) override {}
  void ShowFontList(const std::vector<std::string>&) override {}
  void EnablePriorityControls(bool) override {}
  void MarkWorkMode(int) override {}
  void EnableDateTimeFormats(bool) override {}
  void EnableBackgroundColour(bool) override {}
  void EnableSoundKind(int, bool) override {}
  void EnableSoundFile(int, bool) override {}
  void EnableAfterSaveModes(bool) override {}
  void EnableCommand(bool) override {}
  void TrayIconOptionChanged() override {}
  void HotkeyChoiceChanged(int) override {}
  void HotkeyCombinationChanged(int) override {}

 private:
  const ui::Window& window_;
};

}  // namespace tessellum
