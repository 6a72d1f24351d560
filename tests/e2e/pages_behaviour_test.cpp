// The Watermark and Events pages of the running program: what stored settings enable at start,
// what a click changes, and the preview strip as the screen shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

using PagesBehaviourTest = CleanSettingsTest;

COLORREF Checker(int x, int y) { return (x / 8 + y / 8) % 2 ? RGB(255, 255, 255) : RGB(192, 192, 192); }

TEST_F(PagesBehaviourTest, StoredChoicesEnableTheirControlsAndClicksApplyTheRules) {
  registry::WriteNumber(L"SoundEvent2", 1);
  registry::WriteNumber(L"Sound2", 1);
  registry::WriteNumber(L"SoundEvent3", 1);
  registry::WriteNumber(L"Sound3", 2);
  registry::WriteNumber(L"ExecuteAfterSaving", 1);
  registry::WriteNumber(L"ExecuteMode", 3);
  registry::WriteNumber(L"EnableDateTime", 1);
  registry::WriteNumber(L"InscriptionTransporent", 1);
  registry::WriteNumber(L"ConfirmationOnClose", 0);
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  auto enabled = [&](int id) { return IsWindowEnabled(PageControl(main, id)) != FALSE; };

  // Event 2 with an audio file: everything of its row.
  for (int id : {IDC_SOUND_MANUAL_DEFAULT, IDC_SOUND_MANUAL_FILE, IDC_SOUND_MANUAL_SPEAKER,
      IDC_SOUND_MANUAL_TEST, IDC_SOUND_MANUAL_PATH, IDC_SOUND_MANUAL_BROWSE}) {
    EXPECT_TRUE(enabled(id)) << id;
  }
  // Event 3 with the speaker: no file; event 4 is off: nothing.
  EXPECT_TRUE(enabled(IDC_SOUND_AUTOSAVE_TEST));
  EXPECT_FALSE(enabled(IDC_SOUND_AUTOSAVE_PATH));
  EXPECT_FALSE(enabled(IDC_SOUND_SERIES_TEST));
  EXPECT_FALSE(enabled(IDC_SOUND_SERIES_DEFAULT));
  for (int id : {IDC_AFTER_SAVE_OPEN_FOLDER, IDC_AFTER_SAVE_RUN_COMMAND, IDC_AFTER_SAVE_COMMAND,
      IDC_AFTER_SAVE_TEST, IDC_AFTER_SAVE_VARIABLES, IDC_AFTER_SAVE_VARIABLE_APPDIR}) {
    EXPECT_TRUE(enabled(id)) << id;
  }
  EXPECT_TRUE(enabled(IDC_WATERMARK_DATE_TIME_FORMAT));
  EXPECT_FALSE(enabled(IDC_WATERMARK_BACKGROUND_COLOUR));

  // The user turns event 2 and the after-save action off.
  ClickPageButton(main, IDC_SOUND_MANUAL);
  ClickPageButton(main, IDC_AFTER_SAVE_ENABLED);
  for (int id : {IDC_SOUND_MANUAL_DEFAULT, IDC_SOUND_MANUAL_TEST, IDC_SOUND_MANUAL_PATH,
      IDC_SOUND_MANUAL_BROWSE, IDC_AFTER_SAVE_OPEN_FOLDER, IDC_AFTER_SAVE_COMMAND,
                 IDC_AFTER_SAVE_VARIABLE_FILENAME}) {
    EXPECT_TRUE(WaitUntil([&] { return !enabled(id); }, 2s)) << id;
  }
  ClickPageButton(main, IDC_WATERMARK_BACKGROUND);
  EXPECT_TRUE(WaitUntil([&] { return enabled(IDC_WATERMARK_BACKGROUND_COLOUR); }, 2s));
}

TEST_F(PagesBehaviourTest, ThePreviewShowsTheInscriptionCentredOnTheCheckerboard) {
  registry::WriteText(L"InscriptionText", L"Tessellum");
  registry::WriteNumber(L"InscriptionBackGroundColor", RGB(255, 0, 0));
  registry::WriteNumber(L"InscriptionFontColor", RGB(0, 0, 255));
  registry::WriteNumber(L"ConfirmationOnClose", 0);
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  HWND preview = PageControl(main, IDC_WATERMARK_PREVIEW);
  ASSERT_TRUE(OpenTabOf(main, preview));
  EXPECT_EQ(WindowText(PageControl(main, IDC_WATERMARK_COMPOSED)), L"Tessellum");

  // The strip sits low on the page: the user scrolls down to it.
  SendMessageW(GetParent(GetParent(preview)), WM_VSCROLL, SB_BOTTOM, 0);
  RECT area;
  ASSERT_TRUE(WaitUntil([&] {
    GetWindowRect(preview, &area);
    RECT client;
    GetClientRect(main, &client);
    MapWindowPoints(main, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return area.bottom <= client.bottom;
  }, 3s));
  ASSERT_EQ(area.right - area.left, 336);
  ASSERT_EQ(area.bottom - area.top, 48);
  // Outside the middle the strip is the checkerboard; in the middle, the red box with blue glyphs.
  auto middle = [](int x, int y) { return x >= 100 && x < 236 && y >= 8 && y < 40; };
  auto count = [&](COLORREF colour) {
    int n = 0;
    for (COLORREF pixel : ScreenPicture(area).pixels) n += pixel == colour;
    return n;
  };
  ASSERT_TRUE(WaitUntil([&] { return count(RGB(255, 0, 0)) > 0; }, 3s));
  std::vector<COLORREF> pixels = ScreenPicture(area).pixels;
  int wrong = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 336; ++x) {
      if (!middle(x, y)) wrong += pixels[static_cast<size_t>(y * 336 + x)] != Checker(x, y);
    }
  }
  EXPECT_EQ(wrong, 0);
  // The red box's middle is the strip's, to the pixel that integer halves leave.
  RECT box{336, 48, -1, -1};
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 336; ++x) {
      if (pixels[static_cast<size_t>(y * 336 + x)] != RGB(255, 0, 0)) continue;
      box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
             std::max<LONG>(box.bottom, y + 1)};
    }
  }
  EXPECT_NEAR((box.left + box.right) / 2.0, 168, 1.0);
  EXPECT_NEAR((box.top + box.bottom) / 2.0, 24, 1.0);
  EXPECT_GT(count(RGB(0, 0, 255)), 20);

  // Background off: no box, the checkerboard between the letters.
  ClickPageButton(main, IDC_WATERMARK_BACKGROUND);
  EXPECT_TRUE(WaitUntil([&] { return count(RGB(255, 0, 0)) == 0; }, 3s));
  EXPECT_GT(count(RGB(0, 0, 255)), 20);
}

// The quantity of shots only counts under the automatic stop: a stored manual stop and a click on
// it disable the field, a click on the automatic stop enables it again.
TEST_F(PagesBehaviourTest, TheSeriesQuantityFollowsTheStopChoice) {
  registry::WriteNumber(L"ManualSerial", 1);
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  auto quantityEnabled = [&] {
    return IsWindowEnabled(PageControl(main, IDC_SERIES_QUANTITY)) && IsWindowEnabled(PageControl(main,
        IDC_SERIES_QUANTITY_LABEL));
  };
  EXPECT_FALSE(IsWindowEnabled(PageControl(main, IDC_SERIES_QUANTITY)));
  EXPECT_FALSE(IsWindowEnabled(PageControl(main, IDC_SERIES_QUANTITY_LABEL)));
  ASSERT_TRUE(ClickControl(main, PageControl(main, IDC_SERIES_STOP_AUTOMATIC)));  // automatic stop
  EXPECT_TRUE(WaitUntil(quantityEnabled));
  ASSERT_TRUE(ClickControl(main, PageControl(main, IDC_SERIES_STOP_MANUAL)));  // manual stop
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowEnabled(PageControl(main, IDC_SERIES_QUANTITY)); }));
}

// A size typed past its range is taken whole and shows the largest size once the field is left.
TEST_F(PagesBehaviourTest, AFontSizeTypedPastTheRangeShowsItsUpperEnd) {
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  HWND size = PageControl(main, IDC_WATERMARK_SIZE);
  ASSERT_TRUE(ReplaceText(main, size, {'1', '0', '0'}));
  EXPECT_TRUE(WaitUntil([&] { return WindowText(size) == L"100"; }));
  PressKeys({VK_TAB});
  EXPECT_TRUE(WaitUntil([&] { return WindowText(size) == L"72"; }));
}

// A page scrolled down starts again at its top when it is shown again.
TEST_F(PagesBehaviourTest, APageShownAgainStartsAtItsTop) {
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  HWND first = PageControl(main, IDC_WORK_MODE_MANUAL);
  auto top = [](HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    return rect.top;
  };
  const LONG atTop = top(first);
  ASSERT_TRUE(ClickControl(main, PageControl(main, IDC_AUTOSTART_OFF)));  // scrolled down to reach it
  ASSERT_LT(top(first), atTop);

  ASSERT_TRUE(OpenTabOf(main, PageControl(main, IDC_HOTKEY_FULL_SCREEN)));
  ASSERT_TRUE(OpenTabOf(main, first));
  EXPECT_EQ(top(first), atTop);
}

// The wheel turned over a list without the keyboard focus moves the page, not the list: the
// language stays.
TEST_F(PagesBehaviourTest, TheWheelOverAListWithoutFocusScrollsThePage) {
  registry::WriteNumber(L"Language", 0);
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  HWND languages = PageControl(main, IDC_LANGUAGE);
  ASSERT_TRUE(PointAt(main, languages));
  ASSERT_NE(GetFocus(), languages);
  RECT before;
  GetWindowRect(languages, &before);
  // Towards the top when the page was scrolled to bring the list into view, else down.
  RECT box;
  GetWindowRect(GetParent(GetParent(languages)), &box);
  RECT first;
  GetWindowRect(PageControl(main, IDC_WORK_MODE_MANUAL), &first);
  TurnWheel(first.top < box.top ? 1 : -1);
  RECT after;
  GetWindowRect(languages, &after);
  EXPECT_NE(after.top, before.top) << "the page moves";
  EXPECT_EQ(SendMessageW(languages, CB_GETCURSEL, 0, 0), 0) << "the language stays";
}

}  // namespace
}  // namespace e2e
