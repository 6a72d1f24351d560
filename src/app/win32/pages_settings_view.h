// The settings view with the Watermark and Events pages behind it: what a load or an import
// enables or refills on those pages reaches their controls; the rest goes to the window's view.
#pragma once

#include "inscription/win32/watermark_page.h"
#include "notify/win32/events_page_controls.h"
#include "settings/settings_view.h"

namespace tessellum {

class PagesSettingsView : public SettingsView {
 public:
  PagesSettingsView(SettingsView& window, WatermarkPage& watermark, EventsPageControls& events)
      : window_(window), watermark_(watermark), events_(events) {}

  void ShowFontList(const std::vector<std::string>& sortedFonts) override {
    watermark_.ShowFontList(sortedFonts);
  }
  void EnableDateTimeFormats(bool enabled) override { watermark_.EnableDateTimeFormats(enabled); }
  void EnableBackgroundColour(bool enabled) override { watermark_.EnableBackgroundColour(enabled); }
  void EnableSoundKind(int event, bool enabled) override { events_.EnableSoundKind(event, enabled); }
  void EnableSoundFile(int event, bool enabled) override { events_.EnableSoundFile(event, enabled); }
  void EnableAfterSaveModes(bool enabled) override { events_.EnableAfterSaveModes(enabled); }
  void EnableCommand(bool enabled) override { events_.EnableCommand(enabled); }

  WindowPosition MainWindowPosition() override { return window_.MainWindowPosition(); }
  void SetMainWindowLeft(int left) override { window_.SetMainWindowLeft(left); }
  void SetMainWindowTop(int top) override { window_.SetMainWindowTop(top); }
  void ShowFirstSettingsTab() override { window_.ShowFirstSettingsTab(); }
  void TranslateProgramInterface() override { window_.TranslateProgramInterface(); }
  void ShowQualityLabels(const std::string& quality, const std::string& compression) override {
    window_.ShowQualityLabels(quality, compression);
  }
  void EnablePriorityControls(bool enabled) override { window_.EnablePriorityControls(enabled); }
  void ApplyStayOnTop(bool onTop) override { window_.ApplyStayOnTop(onTop); }
  void MarkWorkMode(int workMode) override { window_.MarkWorkMode(workMode); }
  void TrayIconOptionChanged() override { window_.TrayIconOptionChanged(); }
  void HotkeyChoiceChanged(int hotkey) override { window_.HotkeyChoiceChanged(hotkey); }
  void HotkeyCombinationChanged(int hotkey) override { window_.HotkeyCombinationChanged(hotkey); }

 private:
  SettingsView& window_;
  WatermarkPage& watermark_;
  EventsPageControls& events_;
};

}  // namespace tessellum
