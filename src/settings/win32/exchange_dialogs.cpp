#include "settings/win32/exchange_dialogs.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "ui/file_filter.h"
#include "ui/text.h"

namespace tessellum {

namespace {

constexpr int kIniFilterText = 851;

}  // namespace

std::optional<std::string> WindowsExchangeDialogs::ChooseExportFile(const std::string& fileName) {
  return Run(true, fileName);
}

std::optional<std::string> WindowsExchangeDialogs::ChooseImportFile() { return Run(false, {}); }

std::optional<std::string> WindowsExchangeDialogs::Run(bool save, const std::string& fileName) {
  const std::wstring filter = ui::DialogFilter(strings_.LoadStrEx(kIniFilterText));
  std::vector<wchar_t> file(32768, L'\0');
  std::wstring initial = ui::Widen(fileName);
  initial.copy(file.data(), std::min(initial.size(), file.size() - 1));

  OPENFILENAMEW dialog{sizeof dialog};
  dialog.hwndOwner = owner_;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ENABLESIZING;
  // The export asks before an existing file is picked; the import takes a missing one quietly.
  if (save) dialog.Flags |= OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
  BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  if (!chosen) return std::nullopt;
  return ui::Narrow(file.data());
}

}  // namespace tessellum
