// Program entry: the hidden main window and the message loop.
#include <windows.h>
#include <shellapi.h>
#include <delayimp.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/exit_code.h"
#include "app/win32/adapters.h"
#include "app/win32/main_window.h"
#include "ui/system_function.h"
#include "ui/text.h"
#include "ui/window.h"

namespace {

// DLLs load from the system's folder only: a file planted beside the program (in Downloads, say)
// is never taken for one the program loads when it first needs it. Looked up at run time, as
// Windows 7 has it only with its update KB2533623.
void LoadLibrariesFromTheSystemOnly() {
  using SetDirectories = BOOL(WINAPI*)(DWORD);
  const auto set = tessellum::ui::FunctionIn<SetDirectories>(GetModuleHandleW(L"kernel32.dll"),
                                                              "SetDefaultDllDirectories");
  if (set) set(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// A DLL that the program loads when it first needs it is missing or lacks a function (a damaged
// or stripped-down system): say so and end, rather than crash.
FARPROC WINAPI OnDelayLoadFailure(unsigned notice, PDelayLoadInfo info) {
  if (notice != dliFailLoadLib && notice != dliFailGetProc) return nullptr;
  constexpr UINT kMissingPart = 845;
  const bool russian = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN;
  const wchar_t* text = nullptr;
  const int length = LoadStringW(GetModuleHandleW(nullptr), russian ? kMissingPart : kMissingPart + 1000,
                                 reinterpret_cast<LPWSTR>(&text), 0);
  std::wstring message(text ? text : L"", text ? static_cast<size_t>(length) : 0);
  if (info && info->szDll) message += tessellum::ui::Widen(info->szDll);
  MessageBoxW(nullptr, message.c_str(), L"Tessellum", MB_ICONERROR | MB_OK | MB_SETFOREGROUND | MB_TOPMOST);
  ExitProcess(tessellum::ExitCodeValue(tessellum::ExitCode::kMissingSystemPart));
}

// The system's reading of a path against the current folder; empty when it has none.
std::string FullPath(const std::string& path) {
  const std::wstring wide = tessellum::ui::Widen(path);
  const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size == 0) return {};
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return {};
  full.resize(length);
  return tessellum::ui::Narrow(full);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  LoadLibrariesFromTheSystemOnly();
  __pfnDliFailureHook2 = OnDelayLoadFailure;
  std::vector<std::string> arguments;
  int count = 0;
  if (LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int i = 1; i < count; ++i) arguments.push_back(tessellum::ui::Narrow(argv[i]));
    LocalFree(argv);
  }
  // A target file named from this start's current folder, which a running copy does not share.
  arguments = tessellum::WithFullTargetPaths(std::move(arguments), FullPath);

  // The outside world's adapters, made once for the whole run.
  tessellum::Adapters adapters(instance);
  tessellum::MainWindow mainWindow(instance, adapters);
  if (!mainWindow.Start(arguments)) return tessellum::ExitCodeValue(tessellum::ExitCode::kNotStarted);
  tessellum::ui::RunMessageLoop([&](MSG& message) { return mainWindow.PreTranslate(message); });
  // The loop may end before the program has: a WM_QUIT that another program posted, or a queue
  // that can no longer be read. The program ends its own way all the same.
  return mainWindow.Finish();
}
