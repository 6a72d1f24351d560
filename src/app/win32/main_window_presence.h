// The main window's presence on the desktop: shown where the user is, hidden, moved, kept on top,
// brought to the front, closed. What it shows is the pages' concern.
#pragma once

#include <windows.h>

#include "app/win32/settings_pages.h"
#include "image/rect.h"
#include "app/lifecycle.h"
#include "settings/settings.h"
#include "settings/settings_view.h"
#include "ui/window.h"

namespace tessellum {

class MainWindowPresence : public LifecycleWindow, public SettingsWindowPlace {
 public:
  MainWindowPresence(const ui::Window& window, const Settings& settings, SettingsPages& pages)
      : window_(window), settings_(settings), pages_(pages) {}

  // The window shown, its contents built the first time. A hidden window opens where the user is
  // (see PlaceHidden).
  void Show(const Rect* shotPlace = nullptr);
  // The preview page with the shot waiting on it, its button enabled, in the window brought to the
  // front near `shotPlace`.
  void ShowPreview(const Rect& shotPlace);
  void KeepOnTop(bool onTop);

  // SettingsWindowPlace: where the record places the window.
  WindowPosition MainWindowPosition() override;
  void SetMainWindowLeft(int left) override;
  void SetMainWindowTop(int top) override;

  // LifecycleWindow: its steps in the life of the program.
  void CentreMainWindow() override;
  void HideMainWindow() override { ShowWindow(Handle(), SW_HIDE); }

  // MainWindowView: the main window, as far as a save touches it.
  void BringToForeground() override { SetForegroundWindow(Handle()); }
  bool Visible() override { return IsWindowVisible(Handle()) != FALSE; }
  bool SettingsPageShown() override { return pages_.SettingsPageShown(); }
  void DisablePreviewButton() override { pages_.EnablePreviewButton(false); }
  void Close() override { SendMessageW(Handle(), WM_CLOSE, 0, 0); }

 private:
  HWND Handle() const { return window_.Handle(); }
  // Where a hidden window opens: at its stored position when that is kept, moved onto a monitor
  // that is there; otherwise centred on the monitor of the shot it shows (`shotPlace`), else on
  // the pointer's.
  void PlaceHidden(const Rect* shotPlace);
  Rect Bounds() const;
  // Moves the window, keeping its size.
  void MoveTo(const Rect& placed);

  const ui::Window& window_;
  const Settings& settings_;
  SettingsPages& pages_;
};

}  // namespace tessellum
