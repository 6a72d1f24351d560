#include "notify/win32/shell_runner.h"

#include <shellapi.h>

#include "ui/com.h"
#include "ui/text.h"

namespace tessellum {

namespace {

// The system's own programs are started from the system's folder, never found by a search that
// could take a program of the same name from the current folder.
std::wstring ProgramFile(const std::string& file) {
  if (file != "rundll32.exe") return ui::Widen(file);
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return ui::Widen(file);
  return std::wstring(folder, length) + L"\\rundll32.exe";
}

}  // namespace

void RunShellRequest(HWND owner, const ShellRequest& request) {
  ui::UseComOnThisThread();
  std::wstring file = ProgramFile(request.file);
  std::wstring verb = ui::Widen(request.verb);
  std::wstring parameters = ui::Widen(request.parameters);
  // Nothing is reported: a program that cannot start, or a cancelled dialog, is the user's to see.
  ShellExecuteW(owner, verb.empty() ? nullptr : verb.c_str(), file.c_str(),
                parameters.empty() ? nullptr : parameters.c_str(), nullptr, request.show);
}

}  // namespace tessellum
