// Reading the settings back from the page controls.
#include <gtest/gtest.h>

#include "settings/schema.h"
#include "settings_page_host.h"

namespace tessellum {
namespace {

using testing::SettingsPageHost;

// What a number field holds when it is read while the user's typing is still in it.
TEST(PageValues, ATypedSpinValueReadsAsTheRangeTakesIt) {
  SettingsPageHost host(Page::Watermark);
  const SettingField& size = *FindSetting("FontSize");
  struct Case {
    const wchar_t* typed;
    int read;
  };
  const Case cases[] = {
      {L"30", 30},
      {L"99", size.max},    // above the range: its upper end, not the lower
      {L"2", size.min},     // below it: the lower end
      {L"abc", size.min},   // no number at all
      {L"", size.min},
      {L"99999999999999", size.max},
  };
  for (const Case& c : cases) {
    SetWindowTextW(host.Item(IDC_SPINEDIT5), c.typed);
    EXPECT_EQ(host.Read().FontSize, c.read) << "typed " << ::testing::PrintToString(std::wstring(c.typed));
  }
}

}  // namespace
}  // namespace tessellum
