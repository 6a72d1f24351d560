// The program's life as the user sees it: a silent start into the tray, Quit from the tray menu,
// and a shot asked for on the command line.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

using ProgramTest = CleanSettingsTest;

TEST_F(ProgramTest, StartsSilentlyIntoTheTray) {
  Program program;
  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));
  EXPECT_FALSE(TrayIconRegistered(main, TRAY_ICON_ID + 1));  // the probe tells icons apart
  EXPECT_TRUE(program.VisibleWindows().empty());
  EXPECT_TRUE(program.Running());
}

// Win+B and the arrow keys choose the icon; the shell then reports Enter as NIN_KEYSELECT and
// Shift+F10 as WM_CONTEXTMENU, which is all the program sees of those keys.
TEST_F(ProgramTest, TheTrayIconOpensItsMenuForEnterAndShiftF10) {
  Program program;
  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));

  for (UINT event : {UINT{NIN_KEYSELECT}, UINT{WM_CONTEXTMENU}}) {
    SCOPED_TRACE(event);
    PostTrayEvent(main, event);
    ASSERT_NE(WaitForPopupMenu(), nullptr);
    PressKeys({VK_UP, VK_RETURN});  // the tray menu's last item is Quit
    HWND question = program.WaitForMessageBox();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(MessageBoxText(question), ProgramText(825));
    Answer(question, IDNO);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(question); }));
  }
  EXPECT_TRUE(program.Running());
}

TEST_F(ProgramTest, QuitFromTheTrayMenuAsksAndEnds) {
  Program program;
  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));

  PostTrayRightClick(main);
  ASSERT_NE(WaitForPopupMenu(), nullptr);
  PressKeys({VK_UP, VK_RETURN});  // the last item is Quit

  HWND question = program.WaitForMessageBox();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(MessageBoxText(question), ProgramText(825));
  Answer(question, IDYES);

  EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
  // Quitting writes every setting.
  EXPECT_EQ(registry::ReadNumber(L"AppVersion"), std::optional<DWORD>(300));
  EXPECT_EQ(registry::ReadText(L"LastSavePath"), std::optional<std::wstring>(L"NoName"));
}

TEST_F(ProgramTest, AFullScreenShotInAutosaveModeWritesOneBitmapAndEnds) {
  TempDirectory folder;
  registry::WriteNumber(L"AppVersion", 300);  // settings of this version, not to be discarded
  registry::WriteNumber(L"WorkMode", 1);
  registry::WriteText(L"DirAutosave", folder.Path());
  registry::WriteText(L"NameAutosave", L"Shot-");
  registry::WriteNumber(L"NumberAutosave", 7);
  registry::WriteNumber(L"FNameFormatAutosave", 2);
  registry::WriteNumber(L"GraphFormatAutosave", 0);
  PatternWindow screen;

  Program program(L"/screenshot_full");
  ASSERT_EQ(program.WaitForExit(), std::optional<DWORD>(0));

  ASSERT_EQ(folder.Files(), std::vector<std::wstring>{L"Shot-7.bmp"});
  std::vector<std::uint8_t> file = ReadFileBytes(folder.Path() + L"\\Shot-7.bmp");
  ASSERT_GE(file.size(), 54u);
  auto le32 = [&](size_t at) {
    return static_cast<std::int32_t>(file[at] | file[at + 1] << 8 | file[at + 2] << 16 |
                                     static_cast<std::uint32_t>(file[at + 3]) << 24);
  };
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  ASSERT_EQ(le32(18), width);
  ASSERT_EQ(le32(22), height);  // positive: rows bottom-up
  ASSERT_EQ(file[28], 32);
  const size_t offset = static_cast<size_t>(le32(10));
  ASSERT_EQ(file.size(), offset + static_cast<size_t>(width) * height * 4);

  int wrong = 0;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = file.data() + offset + static_cast<size_t>(height - 1 - y) * width * 4;
    for (int x = 0; x < width; ++x) {
      COLORREF expected = PatternWindow::ColourAt(x, y);
      COLORREF actual = RGB(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
      if (actual != expected && wrong++ < 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << " differs from the screen";
      }
    }
  }
  EXPECT_EQ(wrong, 0);

  // A run for one shot leaves only the work mode, the counters and the recent shots behind.
  EXPECT_EQ(registry::ReadNumber(L"NumberAutosave"), std::optional<DWORD>(8));
  EXPECT_EQ(registry::ReadNumber(L"WorkMode"), std::optional<DWORD>(1));
  std::vector<std::wstring> names = registry::ValueNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(registry::ReadText(L"RecentShots"), std::optional<std::wstring>(folder.Path() + L"\\Shot-7.bmp|"));
  EXPECT_EQ(names, (std::vector<std::wstring>{L"AppVersion", L"DirAutosave", L"FNameFormatAutosave",
                                              L"GraphFormatAutosave", L"NameAutosave", L"NumberAutosave",
                                              L"NumberSerial", L"RecentShots", L"WorkMode"}));
}

TEST(ProgramResources, TheStringTableCarriesBothLanguages) {
  HMODULE program = LoadLibraryExW(ProgramPath().c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(program, nullptr);
  auto text = [&](int id) {
    const wchar_t* pointer = nullptr;
    int length = LoadStringW(program, static_cast<UINT>(id), reinterpret_cast<LPWSTR>(&pointer), 0);
    return length > 0 ? std::wstring(pointer, static_cast<size_t>(length)) : std::wstring();
  };
  EXPECT_EQ(text(805), L"Программа Tessellum уже запущена. ");
  EXPECT_EQ(text(1805), L"Application Tessellum is already running. ");
  EXPECT_EQ(text(1050), L" Saving mode ");
  EXPECT_EQ(text(1800), L" exists.\nRewrite? ");
  EXPECT_EQ(text(1052), L"Automatically (see tab \"Autosave\")");
  EXPECT_EQ(text(1811).substr(0, 3), L"\",\n");
  EXPECT_EQ(text(1170), L"");
  EXPECT_EQ(text(170), L"переименовании группы файлов в проводнике Windows XP).");
  FreeLibrary(program);
}

}  // namespace
}  // namespace e2e
