#include "settings/win32/exchange_dialogs.h"

#include "lang/text_ids.h"
#include "ui/file_dialog.h"

namespace tessellum {

std::optional<std::string> WindowsExchangeDialogs::ChooseExportFile(const std::string& fileName) {
  return ui::ChooseFile(owner_, strings_.Lookup(kTextSettingsFileFilter), fileName, ui::FileDialogKind::Save);
}

std::optional<std::string> WindowsExchangeDialogs::ChooseImportFile() {
  // A missing file is taken quietly; the import reports it.
  return ui::ChooseFile(owner_, strings_.Lookup(kTextSettingsFileFilter), {}, ui::FileDialogKind::Open);
}

}  // namespace tessellum
