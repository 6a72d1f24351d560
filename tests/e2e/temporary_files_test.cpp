// A write cut short (a hard kill, a power cut) leaves its temporary file beside its target: a start
// that stays removes those of its own older than a day from the folders it writes shots to.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver.h"

namespace e2e {
namespace {

using TemporaryFilesTest = CleanSettingsTest;

// Dates a file's last write `hours` back.
void Age(const std::wstring& path, int hours) {
  HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER time{{now.dwLowDateTime, now.dwHighDateTime}};
  time.QuadPart -= static_cast<ULONGLONG>(hours) * 3600 * 10000000;
  const FILETIME then{time.LowPart, time.HighPart};
  EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &then));
  CloseHandle(file);
}

bool Holds(const TempDirectory& folder, const wchar_t* name) {
  const auto files = folder.Files();
  return std::find(files.begin(), files.end(), name) != files.end();
}

TEST_F(TemporaryFilesTest, AStartRemovesOnlyItsOwnOldTemporaryFiles) {
  TempDirectory shots, series;
  registry::WriteText(L"DirAutosave", shots.Path());
  registry::WriteText(L"DirSaveSerial", series.Path());
  registry::WriteNumber(L"TrayIconEnabled", 0);
  const std::pair<const wchar_t*, int> kShotFiles[] = {
      {L"tsl1A2B.tmp", 48},   // a cut write's, two days old
      {L"tsl1A2C.tmp", 1},    // perhaps another copy's write under way
      {L"tslx.tmp.txt", 48},  // the user's
      {L"tsl1A2D.tmp.bak", 48},
      {L"tsl-long-name.tmp", 48},  // matches the system's pattern, not our names
      {L"Shot-7.png", 48}};
  for (const auto& [name, hours] : kShotFiles) {
    WriteFileBytes(shots.Path() + L"\\" + name, {'x'});
    Age(shots.Path() + L"\\" + name, hours);
  }
  WriteFileBytes(series.Path() + L"\\TSL00FF.TMP", {'x'});
  Age(series.Path() + L"\\TSL00FF.TMP", 30);

  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));
  // Looked for once the start has nothing else to do, off the window's thread.
  EXPECT_TRUE(WaitUntil([&] { return !Holds(shots, L"tsl1A2B.tmp") && series.Files().empty(); }, 60s));
  for (const wchar_t* kept :
       {L"tsl1A2C.tmp", L"tslx.tmp.txt", L"tsl1A2D.tmp.bak", L"tsl-long-name.tmp", L"Shot-7.png"}) {
    EXPECT_TRUE(Holds(shots, kept)) << kept;
  }
  EXPECT_EQ(shots.Files().size(), 5u);
  EXPECT_TRUE(program.Running());
}

}  // namespace
}  // namespace e2e
