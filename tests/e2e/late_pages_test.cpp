// The window's contents are made only when the window is first shown, each page when its tab is:
// the settings opened for the first time after a start show every stored value on its control,
// closing them leaves every stored value as it was, and the Watermark page lists the installed
// fonts with the stored one.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

using LatePagesTest = CleanSettingsTest;

// Every stored value, numbers and texts as text.
std::map<std::wstring, std::wstring> StoredValues() {
  std::map<std::wstring, std::wstring> values;
  for (const std::wstring& name : registry::ValueNames()) {
    if (auto number = registry::ReadNumber(name.c_str())) {
      values[name] = std::to_wstring(*number);
    } else {
      values[name] = registry::ReadText(name.c_str()).value_or(L"?");
    }
  }
  return values;
}

std::set<std::wstring> InstalledFontFamilies() {
  std::set<std::wstring> families;
  HDC dc = GetDC(nullptr);
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExW(
      dc, &query,
      [](const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM context) -> int {
        if (font->lfFaceName[0] != L'@') reinterpret_cast<std::set<std::wstring>*>(context)->insert(font->lfFaceName);
        return 1;
      },
      reinterpret_cast<LPARAM>(&families), 0);
  ReleaseDC(nullptr, dc);
  return families;
}

// How a control shows its value.
enum class Shown { Ticked, Unticked, ListIndex, Text, SpinNumber, SliderPosition };

struct StoredOnPage {
  const wchar_t* name;
  DWORD number;           // stored as a number unless `text` is given
  const wchar_t* text;
  int control;
  Shown shown;
};

// One value of each kind of control, none of them at its default.
const StoredOnPage kStored[] = {
    {L"WorkMode", 2, nullptr, IDC_WORK_MODE_SERIES, Shown::Ticked},
    {L"IncludeCursor", 1, nullptr, IDC_INCLUDE_CURSOR, Shown::Ticked},
    {L"CopyImageToClipboard", 0, nullptr, IDC_COPY_TO_CLIPBOARD, Shown::Unticked},
    {L"OverlayDimming", 0, nullptr, IDC_OVERLAY_DIMMING, Shown::Unticked},
    {L"InscriptionTransporent", 0, nullptr, IDC_WATERMARK_BACKGROUND, Shown::Ticked},
    {L"InscriptionStyleItalic", 1, nullptr, IDC_WATERMARK_ITALIC, Shown::Ticked},
    {L"ManualSerial", 0, nullptr, IDC_SERIES_STOP_AUTOMATIC, Shown::Ticked},
    {L"ExecuteMode", 3, nullptr, IDC_AFTER_SAVE_RUN_COMMAND, Shown::Ticked},
    {L"Sound2", 2, nullptr, IDC_SOUND_MANUAL_SPEAKER, Shown::Ticked},
    {L"HotKey3Mode", 2, nullptr, IDC_HOTKEY_AREA_OFF, Shown::Ticked},
    {L"Language", 1, nullptr, IDC_LANGUAGE, Shown::ListIndex},
    {L"GraphFormatAutosave", 3, nullptr, IDC_AUTOSAVE_FORMAT, Shown::ListIndex},
    {L"FNameFormatAutosave", 1, nullptr, IDC_AUTOSAVE_NAME_FORMAT, Shown::ListIndex},
    {L"NameAutosave", 0, L"Late-", IDC_AUTOSAVE_NAME_TEXT, Shown::Text},
    {L"InscriptionText", 0, L"Stamp", IDC_WATERMARK_TEXT, Shown::Text},
    {L"NumberAutosave", 77, nullptr, IDC_AUTOSAVE_NUMBER, Shown::SpinNumber},
    {L"IntervalOfTime", 13, nullptr, IDC_SERIES_INTERVAL, Shown::SpinNumber},
    {L"FontSize", 19, nullptr, IDC_WATERMARK_SIZE, Shown::SpinNumber},
    {L"QualityJPEG", 42, nullptr, IDC_JPEG_QUALITY, Shown::SliderPosition},
};

TEST_F(LatePagesTest, TheFirstOpeningShowsEveryStoredValueAndClosingKeepsThemAll) {
  {
    // Every value written as the program writes it, at the end of a session.
    Program first;
    HWND main = first.MainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));
    EndTheSession(main, true);
    ASSERT_EQ(registry::ValueNames().size(), 88u);
  }
  for (const StoredOnPage& value : kStored) {
    if (value.text) {
      registry::WriteText(value.name, value.text);
    } else {
      registry::WriteNumber(value.name, value.number);
    }
  }
  const std::set<std::wstring> fonts = InstalledFontFamilies();
  ASSERT_FALSE(fonts.empty());
  const std::wstring font = fonts.count(L"Tahoma") ? L"Tahoma" : *fonts.rbegin();
  registry::WriteText(L"FontName", font);
  // The window goes back where it was, so that its position is stored unchanged too.
  registry::WriteNumber(L"Coordinates", 1);
  registry::WriteNumber(L"Left", 40);
  registry::WriteNumber(L"Top", 30);
  registry::WriteNumber(L"ConfirmationOnClose", 0);
  const std::map<std::wstring, std::wstring> before = StoredValues();

  Program program;
  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));
  PostTrayEvent(main, WM_LBUTTONDBLCLK);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));

  // The values page by page, as the user looks at them: each tab is opened once.
  std::vector<std::pair<const StoredOnPage*, HWND>> onPages;
  for (const StoredOnPage& value : kStored) {
    HWND control = PageControl(main, value.control);
    ASSERT_NE(control, nullptr) << ::testing::PrintToString(std::wstring(value.name));
    onPages.emplace_back(&value, control);
  }
  std::stable_sort(onPages.begin(), onPages.end(),
                   [](const auto& a, const auto& b) { return GetParent(a.second) < GetParent(b.second); });
  for (const auto& [stored, control] : onPages) {
    const StoredOnPage& value = *stored;
    SCOPED_TRACE(testing::Message() << "stored " << ::testing::PrintToString(std::wstring(value.name)));
    if (!IsWindowVisible(control)) {
      ASSERT_TRUE(OpenTabOf(main, control));
    }
    switch (value.shown) {
      case Shown::Ticked:
        EXPECT_EQ(SendMessageW(control, BM_GETCHECK, 0, 0), BST_CHECKED);
        break;
      case Shown::Unticked:
        EXPECT_EQ(SendMessageW(control, BM_GETCHECK, 0, 0), BST_UNCHECKED);
        break;
      case Shown::ListIndex:
        EXPECT_EQ(SendMessageW(control, CB_GETCURSEL, 0, 0), static_cast<LRESULT>(value.number));
        break;
      case Shown::Text:
        EXPECT_EQ(WindowText(control), value.text);
        break;
      case Shown::SpinNumber:
        EXPECT_EQ(WindowText(control), std::to_wstring(value.number));
        break;
      case Shown::SliderPosition:
        EXPECT_EQ(SendMessageW(control, TBM_GETPOS, 0, 0), static_cast<LRESULT>(value.number));
        break;
    }
  }
  // The Watermark page, made late too, lists every installed family with the stored one chosen.
  HWND fontList = PageControl(main, IDC_WATERMARK_FONT);
  EXPECT_EQ(SendMessageW(fontList, CB_GETCOUNT, 0, 0), static_cast<LRESULT>(fonts.size()));
  EXPECT_EQ(WindowText(fontList), font);

  PostMessageW(main, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); }));
  DWORD_PTR reply = 0;
  SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_BLOCK, 10000, &reply);  // the save has finished
  EXPECT_EQ(StoredValues(), before);
}

// Settings imported at once after a start, before the Watermark page is made: the page, opened
// afterwards, lists the installed fonts with the imported one chosen.
TEST_F(LatePagesTest, AFontImportedBeforeTheWatermarkPageIsMadeShowsThere) {
  const std::set<std::wstring> fonts = InstalledFontFamilies();
  std::wstring font;
  for (const std::wstring& family : fonts) {
    if (family != L"Arial" && family != L"Tahoma") font = family;
  }
  ASSERT_FALSE(font.empty());
  TempDirectory folder;
  const std::wstring file = folder.Path() + L"\\imported.ini";
  WritePrivateProfileStringW(L"Tessellum Settings", L"AppVersion", L"300", file.c_str());
  WritePrivateProfileStringW(L"Tessellum Settings", L"FontName", font.c_str(), file.c_str());

  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  ClickPageButton(main, IDC_IMPORT_SETTINGS);  // Import
  HWND dialog = program.WaitForFileDialog();
  ASSERT_NE(dialog, nullptr);
  ChooseFile(dialog, file);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));

  HWND fontList = PageControl(main, IDC_WATERMARK_FONT);
  ASSERT_TRUE(OpenTabOf(main, fontList));
  EXPECT_EQ(SendMessageW(fontList, CB_GETCOUNT, 0, 0), static_cast<LRESULT>(fonts.size()));
  EXPECT_TRUE(WaitUntil([&] { return WindowText(fontList) == font; }));
}

}  // namespace
}  // namespace e2e
