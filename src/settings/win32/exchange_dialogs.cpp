#include "settings/win32/exchange_dialogs.h"

#include "ui/file_dialog.h"

namespace tessellum {

namespace {

constexpr int kIniFilterText = 851;

}  // namespace

std::optional<std::string> WindowsExchangeDialogs::ChooseExportFile(const std::string& fileName) {
  return ui::ChooseFile(owner_, strings_.Lookup(kIniFilterText), fileName, ui::FileDialogKind::Save);
}

std::optional<std::string> WindowsExchangeDialogs::ChooseImportFile() {
  // A missing file is taken quietly; the import reports it.
  return ui::ChooseFile(owner_, strings_.Lookup(kIniFilterText), {}, ui::FileDialogKind::Open);
}

}  // namespace tessellum
