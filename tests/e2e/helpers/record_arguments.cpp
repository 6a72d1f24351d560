// A stand-in for the programs the after-save action starts: it writes its arguments, one a line, to
// the file named by TESSELLUM_RECORD_ARGUMENTS, so that a scenario can read what it was given. The
// file appears whole, once written, so that its presence says the program ran.
#include <windows.h>
#include <shellapi.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t record[MAX_PATH] = {};
  if (!GetEnvironmentVariableW(L"TESSELLUM_RECORD_ARGUMENTS", record, MAX_PATH)) return 1;
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::wstring lines;
  for (int i = 1; i < count; ++i) lines += std::wstring(arguments[i]) + L"\n";
  LocalFree(arguments);

  const std::wstring part = std::wstring(record) + L".part";
  HANDLE file = CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(file, lines.data(), static_cast<DWORD>(lines.size() * sizeof(wchar_t)), &written, nullptr);
  CloseHandle(file);
  return MoveFileExW(part.c_str(), record, MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
