// Port: the settings page's export and import dialogs, with the INI file filter.
#pragma once

#include <optional>
#include <string>

namespace tessellum {

class ExchangeDialogs {
 public:
  virtual ~ExchangeDialogs() = default;
  // The name chosen for an export (the dialog asks before an existing file is picked); nothing
  // when the user cancels.
  virtual std::optional<std::string> ChooseExportFile(const std::string& fileName) = 0;
  virtual std::optional<std::string> ChooseImportFile() = 0;
};

}  // namespace tessellum
