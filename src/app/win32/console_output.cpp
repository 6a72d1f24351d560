#include "app/win32/console_output.h"

#include <windows.h>

#include "ui/text.h"

namespace tessellum {

namespace {

std::string WithWindowsLineEnds(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

bool WriteToStarterConsole(const std::string& utf8Text) {
  const std::string text = WithWindowsLineEnds(utf8Text + "\n");
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  const DWORD type = out && out != INVALID_HANDLE_VALUE ? GetFileType(out) : FILE_TYPE_UNKNOWN;
  DWORD written = 0;
  if (type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE) {
    return WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != FALSE;
  }
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
  bool wentOut = false;
  HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
  if (console != INVALID_HANDLE_VALUE) {
    // The prompt has come back while this program started: the text begins on a line of its own.
    const std::wstring wide = ui::Widen("\r\n" + text);
    wentOut = WriteConsoleW(console, wide.c_str(), static_cast<DWORD>(wide.size()), &written, nullptr) != FALSE;
    CloseHandle(console);
  }
  FreeConsole();
  return wentOut;
}

}  // namespace tessellum
