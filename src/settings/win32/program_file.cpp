#include "settings/win32/program_file.h"

#include <windows.h>

#include <vector>

#include "ui/text.h"

namespace tessellum {

std::string ProgramFilePath() {
  // The path may be longer than MAX_PATH: grow until it fits.
  for (DWORD size = MAX_PATH;; size *= 2) {
    std::vector<wchar_t> path(size, L'\0');
    DWORD length = GetModuleFileNameW(nullptr, path.data(), size);
    if (length == 0) return {};
    if (length < size) return ui::Narrow(std::wstring_view(path.data(), length));
    if (size >= 32768) return {};
  }
}

}  // namespace tessellum
