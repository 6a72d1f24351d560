// The screen is read on the window's thread on Windows, and under Wine on a warmed-up thread of its
// own with the next shot's memory held ready. Both paths give the same pixels; the memory each
// holds between shots is printed for the record.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

#include "driver.h"

namespace e2e {
namespace {

class CapturePaths : public CleanSettingsTest, public ::testing::WithParamInterface<bool> {
 protected:
  void TearDown() override {
    SetEnvironmentVariableW(L"TESSELLUM_WINDOWS_PATHS", nullptr);
    CleanSettingsTest::TearDown();
  }
};

TEST_P(CapturePaths, GiveTheScreenPixelForPixel) {
  const bool windowsPath = GetParam();
  SetEnvironmentVariableW(L"TESSELLUM_WINDOWS_PATHS", windowsPath ? L"1" : nullptr);
  TempDirectory folder;
  registry::WriteBmpAutosave(folder.Path());
  registry::WriteNumber(L"IncludeCursor", 0);
  registry::WriteNumber(L"CopyImageToClipboard", 0);
  registry::WriteNumber(L"TrayIconEnabled", 0);  // Wine shows tray icons in a window of their own
  PatternWindow screen;
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));
  // Time for the idle build and, under Wine, the capture thread's warm-up.
  WaitUntil([] { return false; }, 3s);

  for (size_t shots = 1; shots <= 2; ++shots) {
    PressCombination({}, VK_SNAPSHOT);
    ASSERT_TRUE(WaitUntil([&] { return folder.Files().size() == shots; }));
  }
  WaitUntil([] { return false; }, 1s);
  std::printf("[ memory   ] %s path: %.1f MB held between shots\n", windowsPath ? "Windows" : "Wine",
              CommittedMegabytes(program));
  for (const std::wstring& name : folder.Files()) {
    std::optional<Picture> picture;
    ASSERT_TRUE(WaitUntil([&] { return (picture = ReadBmp(ReadFileBytes(folder.Path() + L"\\" + name))).has_value(); }));
    EXPECT_EQ(picture->Mismatches(PatternWindow::ColourAt), 0) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(E2e, CapturePaths, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("WindowsPath") : std::string("WinePath");
                         });

}  // namespace
}  // namespace e2e
