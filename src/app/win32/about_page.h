// The About page: version, build date, author, licence, and a link to the licence text whose menu
// opens it in the browser or copies its address.
#pragma once

#include <windows.h>

#include "ui/settings_page.h"
#include "lang/strings.h"

namespace tessellum {

class AboutPage : public SettingsPage {
 public:
  explicit AboutPage(const Strings& strings) : strings_(strings) {}
  ~AboutPage() override;

 protected:
  INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnInitDialog();
  void ShowLinkMenu(POINT screenPoint);
  void OpenLink();
  void CopyLink();
  bool OverLink(POINT screenPoint) const;

  const Strings& strings_;
  HFONT nameFont_ = nullptr;
  HFONT linkFont_ = nullptr;
};

}  // namespace tessellum
