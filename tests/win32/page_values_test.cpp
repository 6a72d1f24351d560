// The page model: a user's edit of a control reaches the record at once, in its range, and the
// control then shows the value in force.
#include <gtest/gtest.h>

#include "settings/schema.h"
#include "settings_page_host.h"

namespace tessellum {
namespace {

using testing::SettingsPageHost;

std::wstring FieldText(HWND field) {
  wchar_t text[32] = {};
  GetWindowTextW(field, text, 32);
  return text;
}

// What a number field gives the record while the user's typing is still in it, and what it shows
// once it is left.
TEST(PageModel, ATypedSpinValueTakesTheRangeAndShowsItOnceLeft) {
  SettingsPageHost host(Page::Watermark);
  const SettingField& size = Setting(SettingKey::FontSize);
  struct Case {
    const wchar_t* typed;
    int read;
    const wchar_t* shownOnceLeft;
  };
  const Case cases[] = {
      {L"30", 30, L"30"},
      {L"99", size.max, L"72"},  // above the range: its upper end, not the lower
      {L"2", size.min, L"4"},    // below it: the lower end
      {L"abc", size.min, L"4"},  // no number at all
      {L"", size.min, L"4"},
      {L"99999999999999", size.max, L"72"},
  };
  HWND field = host.Item(IDC_WATERMARK_SIZE);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
    SetWindowTextW(field, c.typed);
    EXPECT_EQ(host.Read().FontSize, c.read);
    EXPECT_EQ(FieldText(field), c.typed) << "the typing is not corrected under the user's fingers";
    host.Notify(IDC_WATERMARK_SIZE, EN_KILLFOCUS);
    EXPECT_EQ(FieldText(field), c.shownOnceLeft);
  }
}

// Every kind of control writes its field when the user changes it, and only its own field.
TEST(PageModel, EachEditWritesItsOwnFieldAtOnce) {
  SettingsPageHost autosave(Page::Autosave);
  const Settings before = autosave.Read();
  SetWindowTextW(autosave.Item(IDC_AUTOSAVE_NAME_TEXT), L"Shot-");
  EXPECT_EQ(autosave.Read().NameAutosave, "Shot-");
  autosave.Click(IDC_AUTOSAVE_RENAME);
  EXPECT_EQ(autosave.Read().RenameAutosave, !before.RenameAutosave);
  SendMessageW(autosave.Item(IDC_AUTOSAVE_FORMAT), CB_SETCURSEL, 3, 0);
  autosave.Notify(IDC_AUTOSAVE_FORMAT, CBN_SELCHANGE);
  EXPECT_EQ(autosave.Read().GraphFormatAutosave, 3);
  Settings expected = before;
  expected.NameAutosave = "Shot-";
  expected.RenameAutosave = !expected.RenameAutosave;
  expected.GraphFormatAutosave = 3;
  for (const SettingField& field : SettingsSchema()) {
    EXPECT_TRUE(SameValue(autosave.Read(), expected, field)) << field.name;
  }

  SettingsPageHost main(Page::Main);
  main.Click(IDC_WORK_MODE_SERIES);
  EXPECT_EQ(main.Read().WorkMode, 2);
  main.Click(IDC_AUTOSTART_CURRENT_USER);
  EXPECT_EQ(main.Model().Autostart(), AutostartChoice::CurrentUser);
}

}  // namespace
}  // namespace tessellum
