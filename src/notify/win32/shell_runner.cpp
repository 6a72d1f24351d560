#include "notify/win32/shell_runner.h"

#include <shellapi.h>

#include "ui/text.h"

namespace tessellum {

void RunShellRequest(HWND owner, const ShellRequest& request) {
  std::wstring file = ui::Widen(request.file);
  std::wstring verb = ui::Widen(request.verb);
  std::wstring parameters = ui::Widen(request.parameters);
  // Nothing is reported: a program that cannot start, or a cancelled dialog, is the user's to see.
  ShellExecuteW(owner, verb.empty() ? nullptr : verb.c_str(), file.c_str(),
                parameters.empty() ? nullptr : parameters.c_str(), nullptr, request.show);
}

}  // namespace tessellum
