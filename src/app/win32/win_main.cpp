// Program entry: the hidden main window and the message loop.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "app/win32/main_window.h"
#include "ui/text.h"
#include "ui/window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  std::vector<std::string> arguments;
  int count = 0;
  if (LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int i = 1; i < count; ++i) arguments.push_back(tessellum::ui::Narrow(argv[i]));
    LocalFree(argv);
  }

  tessellum::MainWindow mainWindow(instance);
  if (!mainWindow.Start(arguments)) return 1;
  return tessellum::ui::RunMessageLoop([&](MSG& message) { return mainWindow.PreTranslate(message); });
}
