/*
 * Fills one OPENFILENAMEW, shows the open or save dialog and converts the chosen path back to
 * narrow text. The structure merely points at the filter and the path buffer, so both are locals
 * that outlive the modal call.
 */
#include "ui/file_dialog.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "ui/file_filter.h"
#include "ui/text.h"

namespace tessellum::ui {

std::optional<std::string> ChooseFile(HWND owner, std::string_view filterText, const std::string& initialName,
                                      FileDialogKind kind) {
  const std::wstring filter = DialogFilter(filterText);
  std::vector<wchar_t> file(32768, L'\0');
  const std::wstring initial = Widen(initialName);
  // copy() writes no terminator; stopping at 32767 characters leaves the buffer's last zero in
  // place.
  initial.copy(file.data(), std::min(initial.size(), file.size() - 1));

  OPENFILENAMEW dialog{sizeof dialog};
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ENABLESIZING;
  const bool save = kind == FileDialogKind::Save;
  if (save) dialog.Flags |= OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
  const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  // Zero stands for an error as well as for a cancel.
  if (!chosen) return std::nullopt;
  return Narrow(file.data());
}

}  // namespace tessellum::ui
