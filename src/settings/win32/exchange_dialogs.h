// The settings page's export (save) and import (open) dialogs, filtered to INI files.
#pragma once

#include <windows.h>

#include "lang/strings.h"
#include "settings/exchange_dialogs.h"

namespace tessellum {

class WindowsExchangeDialogs : public ExchangeDialogs {
 public:
  WindowsExchangeDialogs(HWND owner, const Strings& strings) : owner_(owner), strings_(strings) {}

  std::optional<std::string> ChooseExportFile(const std::string& fileName) override;
  std::optional<std::string> ChooseImportFile() override;

 private:
  HWND owner_;
  const Strings& strings_;
};

}  // namespace tessellum
