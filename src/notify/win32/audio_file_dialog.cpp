#include "notify/win32/audio_file_dialog.h"

#include <commdlg.h>

#include <vector>

#include "ui/file_filter.h"
#include "ui/text.h"

namespace tessellum {

std::optional<std::string> ChooseAudioFile(HWND owner, const std::string& filter) {
  const std::wstring filters = ui::DialogFilter(filter);
  std::vector<wchar_t> file(32768, L'\0');
  OPENFILENAMEW dialog{sizeof dialog};
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filters.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  // A path that does not exist is taken as typed: playing it falls back to the system's sound.
  dialog.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ENABLESIZING;
  if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  return ui::Narrow(file.data());
}

}  // namespace tessellum
