// The recent shots through the real registry and on the real menu: every script and a long path
// stored and read back as UTF-16, values of other types read as an empty list, and the menu's items
// as the system holds them (the name, a tab, the folder; gone files greyed; "&" shown as itself;
// long names shortened within their column).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/win32/recent_shots_menu.h"
#include "lang/win32/resource_strings.h"
#include "notify/recent_shots.h"
#include "output/win32/windows_files.h"
#include "registry_sandbox.h"
#include "resource.h"
#include "settings/win32/registry_store.h"
#include "ui/text.h"

namespace tessellum {
namespace {

class RecentShotsOnWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temporary[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temporary);
    folder_ = std::wstring(temporary) + L"recent-shots-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder_.c_str(), nullptr);
  }
  void TearDown() override {
    for (const std::wstring& file : made_) DeleteFileW(file.c_str());
    RemoveDirectoryW(folder_.c_str());
  }

  // A file of this name in the test's folder; its path as the list holds it.
  std::string Made(const std::wstring& name) {
    const std::wstring path = folder_ + L"\\" + name;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE) << ui::Narrow(name);
    CloseHandle(file);
    made_.push_back(path);
    return ui::Narrow(path);
  }

  void SetStored(DWORD type, const void* data, DWORD size) {
    sandbox.Set(L"Software\\Tessellum", L"RecentShots", type, data, size);
  }

  testing::RegistrySandbox sandbox;
  RegistryStore store{sandbox.User(), sandbox.Machine()};
  WindowsFileSystem files;
  RecentShotList list{store, files};
  ResourceStringTable table{GetModuleHandleW(nullptr)};
  Strings strings{table};
  std::wstring folder_;
  std::vector<std::wstring> made_;
};

TEST_F(RecentShotsOnWindows, NamesOfEveryScriptGoThroughTheRegistryWhole) {
  const std::string longPath = "C:\\" + std::string(2047 - 3 - 4, 'n') + ".png";
  const RecentShots stored = {
      "C:\\Снимки\\Снимок 1.png", "D:\\截图\\スクリーンショット 스크린샷.jpg", "C:\\صور\\لقطة.bmp",
      "\\\\server\\share\\\xF0\x9F\x93\xB7 shot \xF0\x9F\x98\x80.tif", longPath};
  // Written as the list writes itself, read back by the list.
  const std::string text = EncodeRecentShots(stored);
  const std::wstring wide = ui::Widen(text);
  SetStored(REG_SZ, wide.c_str(), static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
  EXPECT_EQ(list.Read(), stored);
  // The file added goes first, before the ones the list keeps: those gone are dropped, the one on a
  // share is not looked for.
  const std::string added = Made(L"Снимок 😀.png");
  list.Add(added);
  EXPECT_EQ(list.Read(), (RecentShots{added, stored[3]}));
}

TEST_F(RecentShotsOnWindows, AStoredValueOfAnotherTypeReadsAsAnEmptyList) {
  const DWORD number = 7;
  const wchar_t multi[] = L"C:\\a.png\0C:\\b.png\0";
  const BYTE bytes[] = {1, 2, 3};
  struct Case {
    const char* what;
    DWORD type;
    const void* data;
    DWORD size;
  };
  for (const Case& c : {Case{"a number", REG_DWORD, &number, sizeof number},
                        Case{"a list of texts", REG_MULTI_SZ, multi, sizeof multi},
                        Case{"bytes", REG_BINARY, bytes, sizeof bytes}}) {
    SCOPED_TRACE(c.what);
    SetStored(c.type, c.data, c.size);
    EXPECT_TRUE(list.Read().empty());
  }
}

// The item's text as the menu holds it.
std::wstring ItemText(HMENU menu, int place) {
  wchar_t text[4096] = {};
  GetMenuStringW(menu, static_cast<UINT>(place), text, 4096, MF_BYPOSITION);
  return text;
}

TEST_F(RecentShotsOnWindows, TheMenuNamesEachFileAndItsFolderNewestFirstAndGreysTheGone) {
  const std::string older = Made(L"Tom & Jerry.png");
  const std::string gone = ui::Narrow(folder_ + L"\\gone.png");
  const std::string newest = Made(L"Shot-" + std::wstring(190, L'x') + L".png");
  list.Add(older);
  list.Add(gone);  // never there: kept until the next write drops it
  const std::wstring encoded = ui::Widen(EncodeRecentShots({newest, gone, older}));
  SetStored(REG_SZ, encoded.c_str(), static_cast<DWORD>((encoded.size() + 1) * sizeof(wchar_t)));

  RecentShotsMenu recent(strings, list);
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, IDM_TRAY_ABOUT, L"About");
  recent.InsertInto(menu, IDM_TRAY_ABOUT, POINT{0, 0});
  ASSERT_EQ(GetMenuItemCount(menu), 2);
  EXPECT_EQ(ItemText(menu, 0), ui::Widen(strings.Lookup(kTextRecentShots)));
  HMENU shots = GetSubMenu(menu, 0);
  ASSERT_NE(shots, nullptr);
  ASSERT_EQ(GetMenuItemCount(shots), 5);  // three files, a separator, Clear the list

  // The long name, wider than its column, is shortened in its middle, its end and extension kept.
  const std::wstring first = ItemText(shots, 0);
  const std::wstring name = first.substr(0, first.find(L'\t'));
  EXPECT_LT(name.size(), 199u);
  EXPECT_TRUE(name.starts_with(L"Shot-x")) << ui::Narrow(name);
  EXPECT_TRUE(name.ends_with(L"xx.png")) << ui::Narrow(name);
  EXPECT_NE(name.find(L"\u2026"), std::wstring::npos);
  EXPECT_EQ(first.substr(first.find(L'\t') + 1), folder_);

  EXPECT_EQ(ItemText(shots, 1), L"gone.png\t" + folder_);
  EXPECT_EQ(ItemText(shots, 2), L"Tom && Jerry.png\t" + folder_);  // "&&" shows one "&"
  EXPECT_FALSE(GetMenuState(shots, 0, MF_BYPOSITION) & MF_GRAYED);
  EXPECT_TRUE(GetMenuState(shots, 1, MF_BYPOSITION) & MF_GRAYED);
  EXPECT_FALSE(GetMenuState(shots, 2, MF_BYPOSITION) & MF_GRAYED);
  EXPECT_EQ(ItemText(shots, 4), ui::Widen(strings.Lookup(kTextRecentClear)));

  // Each file's submenu: Open (its default item) first; each command names the file it was shown for.
  HMENU actions = GetSubMenu(shots, 2);
  ASSERT_NE(actions, nullptr);
  ASSERT_EQ(GetMenuItemCount(actions), 6);
  const UINT open = GetMenuItemID(actions, 0);
  EXPECT_EQ(GetMenuDefaultItem(actions, FALSE, 0), open);
  const auto chosen = recent.Chosen(GetMenuItemID(actions, 3));
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->verb, RecentShotVerb::kCopyPath);
  EXPECT_EQ(chosen->path, older);
  EXPECT_EQ(recent.Chosen(GetMenuItemID(actions, 4))->verb, RecentShotVerb::kEdit);
  EXPECT_EQ(recent.Chosen(GetMenuItemID(actions, 5))->verb, RecentShotVerb::kPin);
  EXPECT_EQ(recent.Chosen(IDM_TRAY_RECENT_CLEAR)->verb, RecentShotVerb::kClear);
  EXPECT_FALSE(recent.Chosen(IDM_TRAY_QUIT).has_value());
  DestroyMenu(menu);
}

TEST_F(RecentShotsOnWindows, AnEmptyListIsAGreyedItem) {
  RecentShotsMenu recent(strings, list);
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, IDM_TRAY_ABOUT, L"About");
  recent.InsertInto(menu, IDM_TRAY_ABOUT, POINT{0, 0});
  ASSERT_EQ(GetMenuItemCount(menu), 2);
  EXPECT_EQ(GetSubMenu(menu, 0), nullptr);
  EXPECT_TRUE(GetMenuState(menu, 0, MF_BYPOSITION) & MF_GRAYED);
  DestroyMenu(menu);
}

}  // namespace
}  // namespace tessellum
