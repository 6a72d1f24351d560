// The language list's look: each item drawn with its language's picture before the name, at an
// item height grown with the DPI.
#pragma once

#include <windows.h>

#include <array>

#include "ui/settings_page.h"

namespace tessellum {

class LanguageLook : public PageLook {
 public:
  LanguageLook() = default;
  ~LanguageLook() override;
  LanguageLook(const LanguageLook&) = delete;
  LanguageLook& operator=(const LanguageLook&) = delete;

  void Init(SettingsPage& page) override;
  bool Measure(SettingsPage& page, MEASUREITEMSTRUCT& item) override;
  bool Draw(SettingsPage& page, const DRAWITEMSTRUCT& item) override;

 private:
  std::array<HBITMAP, 2> pictures_{};
};

}  // namespace tessellum
