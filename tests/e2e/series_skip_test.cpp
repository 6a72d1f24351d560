// A series that skips shots identical to the one it wrote last, over a screen that changes once
// in the middle of the series and carries a stamp that changes every second.
#include <gtest/gtest.h>
#include <windows.h>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

struct SkipCase {
  const char* what;
  DWORD skipUnchanged;
  size_t files;  // of the series of 6
};

class SeriesSkip : public CleanSettingsTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SeriesSkip, WritesOnlyTheShotsThatChanged) {
  TempDirectory folder;
  registry::WriteNumber(L"WorkMode", 2);
  registry::WriteNumber(L"CopyImageToClipboard", 0);
  registry::WriteNumber(L"TrayIconEnabled", 0);  // Wine shows tray icons in a window of their own
  registry::WriteNumber(L"ConfirmationOnClose", 0);
  registry::WriteText(L"DirSaveSerial", folder.Path());
  registry::WriteNumber(L"GraphFormatSerial", 0);
  registry::WriteNumber(L"ManualSerial", 0);
  registry::WriteNumber(L"IntervalOfTime", 10);
  registry::WriteNumber(L"QuantityOfScreenshots", 6);
  registry::WriteNumber(L"SeriesSkipUnchanged", GetParam().skipUnchanged);
  // A time stamp with seconds on every shot: it is drawn after the comparison, so it is no change.
  registry::WriteNumber(L"InscriptionEnabled", 1);
  registry::WriteNumber(L"EnableDateTime", 1);
  registry::WriteNumber(L"DateTimeFormat", 10);  // HH:MM:SS

  PatternWindow screen;
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));
  PressCombination({}, VK_SNAPSHOT);
  ASSERT_TRUE(WaitUntil([&] { return PriorityClassOf(program) == HIGH_PRIORITY_CLASS; }));
  ASSERT_TRUE(WaitUntil([&] { return !folder.Files().empty(); }));

  // Half way through the series a green square appears in the corner of the screen.
  WaitUntil([] { return false; }, 2500ms);
  Picture square{80, 80, std::vector<COLORREF>(80 * 80, RGB(0, 200, 0))};
  PatternWindow change(square);

  // The series ends by itself at its sixth shot, skipped or not; the priority falls back just
  // before that shot is taken.
  ASSERT_TRUE(WaitUntil([&] { return PriorityClassOf(program) == NORMAL_PRIORITY_CLASS; }, 20s));
  WaitUntil([&] { return folder.Files().size() >= GetParam().files; }, 5s);
  WaitUntil([] { return false; }, 1500ms);  // more than a period: no shot follows
  EXPECT_EQ(folder.Files().size(), GetParam().files);
  // The number of the next file counts only the files written.
  PostMessageW(program.MainWindow(), WM_COMMAND, IDM_TRAY_QUIT, 0);
  ASSERT_TRUE(program.WaitForExit().has_value());
  EXPECT_EQ(registry::ReadNumber(L"NumberSerial"), std::optional<DWORD>(static_cast<DWORD>(GetParam().files)));
}

INSTANTIATE_TEST_SUITE_P(E2e, SeriesSkip,
                         ::testing::Values(SkipCase{"SkipsUnchangedShots", 1, 2}, SkipCase{"WritesEveryShot", 0, 6}),
                         [](const ::testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace e2e
