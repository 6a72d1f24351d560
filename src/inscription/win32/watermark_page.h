// The Watermark page's behaviour: the preview strip with the inscription centred on a
// checkerboard, the colour swatches with the colour dialog, and the controls that follow others.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ui/settings_page.h"
#include "image/image.h"
#include "settings/settings.h"

namespace tessellum {

class WatermarkPage {
 public:
  // The settings as the page controls hold them now, read without changing the program's record.
  using SettingsReader = std::function<Settings()>;
  // The text of `:` between hours and minutes in the user's regional settings.
  using TimeSeparator = std::function<std::string()>;

  static constexpr SIZE kPreviewSize{336, 48};

  WatermarkPage() = default;
  ~WatermarkPage();
  WatermarkPage(const WatermarkPage&) = delete;
  WatermarkPage& operator=(const WatermarkPage&) = delete;

  // Binds the page and gives the preview its bitmap; false when the bitmap cannot be made.
  bool Attach(SettingsPage& page, SettingsReader readSettings, TimeSeparator timeSeparator);

  // A control of the page notified its host; true when the control is one this page handles.
  bool OnCommand(int id, int code);

  // Composes the inscription from the live settings into the hidden label and repaints the
  // preview, whether the window is shown or not.
  void RefreshInscription();

  // Refills the font list with the installed families; the selection is the caller's.
  void ShowFontList(const std::vector<std::string>& sortedFonts);

  const Image& Preview() const { return preview_; }

 private:
  // The handler shared by most of the page's controls: compose only while the window is shown,
  // so that loading and translating, which change the same controls, do not.
  void RefreshInscriptionIfShown();
  static LRESULT CALLBACK FieldProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR self);
  void ChooseSwatchColour(int swatchId);

  SettingsPage* page_ = nullptr;
  HWND dialog_ = nullptr;
  SettingsReader readSettings_;
  TimeSeparator timeSeparator_;
  Image preview_;
  // The colour dialog opens with the colour chosen in it last, for either swatch.
  COLORREF lastChosenColour_ = RGB(0, 0, 0);
  std::array<COLORREF, 16> customColours_{};
};

}  // namespace tessellum
