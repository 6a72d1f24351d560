#include "notify/win32/shell_runner.h"

#include <shellapi.h>
#include <shlobj.h>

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

void OpenWithItsProgram(HWND owner, const std::wstring& target) {
  if (target.empty()) return;
  ui::UseComOnThisThread();
  ShellExecuteW(owner, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

bool ShowInItsFolder(HWND owner, const std::wstring& file) {
  ui::UseComOnThisThread();
  // The shell is given the item itself: no name is ever parsed as a switch of a command line.
  if (PIDLIST_ABSOLUTE item = ILCreateFromPathW(file.c_str())) {
    const HRESULT shown = SHOpenFolderAndSelectItems(item, 0, nullptr, 0);
    ILFree(item);
    if (SUCCEEDED(shown)) return true;
  }
  const size_t slash = file.find_last_of(L'\\');
  if (slash == std::wstring::npos) return false;
  const std::wstring folder = file.substr(0, slash == 2 ? 3 : slash);  // "C:\" keeps its backslash
  return reinterpret_cast<INT_PTR>(ShellExecuteW(owner, L"open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) > 32;
}

}  // namespace tessellum
