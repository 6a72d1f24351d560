// The translation table against the string table and the page templates it names.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "fakes/program_strings.h"
#include "lang/text_ids.h"
#include "lang/translation.h"
#include "resource.h"

namespace tessellum {
namespace {

using testing::ProgramStrings;

std::string ReadSourceFile(const std::string& relativePath) {
  std::ifstream file(std::string(TESSELLUM_SOURCE_DIR) + "/" + relativePath);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every base text id that the translation puts anywhere.
std::set<int> TranslatedTextIds() {
  std::set<int> ids;
  for (Page page : kAllPages) {
    for (const Caption& caption : PageCaptions(page)) ids.insert(caption.textId);
  }
  for (const TranslatedList& list : TranslatedLists()) ids.insert(list.itemTextIds.begin(), list.itemTextIds.end());
  for (const MenuText& item : TrayMenuTexts()) ids.insert(item.textId);
  for (const MenuText& item : AboutLinkMenuTexts()) ids.insert(item.textId);
  ids.insert({kTextViewButton, kTextSaveButton, kTextAboutLink, kTextSettingsFileFilter});
  ids.insert(kTabTexts.begin(), kTabTexts.end());
  ids.insert({10, 11, 12});  // the header's page names
  return ids;
}

TEST(TranslationTable, EveryTextExistsInBothLanguagesButThreeThirdLinesInEnglish) {
  ProgramStrings table;
  std::set<int> withoutEnglish;
  for (int id : TranslatedTextIds()) {
    EXPECT_FALSE(table.Text(id).empty()) << "no Russian text for " << id;
    if (table.Text(id + kEnglishIdOffset).empty()) withoutEnglish.insert(id);
  }
  EXPECT_EQ(withoutEnglish, (std::set<int>{170, 258, 290}));
}

// The control ids that each page template holds, read from the resource script itself.
std::map<Page, std::multiset<int>> TemplateControls() {
  std::map<std::string, int> values;
  std::regex define(R"(#define\s+(ID[CD]_\w+)\s+(\d+))");
  std::string ids = ReadSourceFile("resources/page_ids.h");
  for (std::sregex_iterator it(ids.begin(), ids.end(), define), end; it != end; ++it) {
    values[(*it)[1]] = std::stoi((*it)[2]);
  }

  std::map<int, Page> pageByTemplate;
  for (Page page : kAllPages) pageByTemplate[PageTemplateId(page)] = page;

  std::map<Page, std::multiset<int>> controls;
  std::istringstream script(ReadSourceFile("resources/pages.rc"));
  std::regex dialogStart(R"(^(IDD_\w+)\s+DIALOGEX)");
  std::regex controlName(R"(\bIDC_\w+\b)");
  std::optional<Page> current;
  for (std::string line; std::getline(script, line);) {
    std::smatch match;
    if (std::regex_search(line, match, dialogStart)) {
      current = pageByTemplate.at(values.at(match[1]));
    } else if (line == "END") {
      current.reset();
    } else if (current) {
      for (std::sregex_iterator it(line.begin(), line.end(), controlName), end; it != end; ++it) {
        controls[*current].insert(values.at(it->str()));
      }
    }
  }
  return controls;
}

TEST(TranslationTable, EveryTranslatedControlIsOnItsPageOnceAndNamedOnce) {
  std::map<Page, std::multiset<int>> templates = TemplateControls();
  ASSERT_EQ(templates.size(), static_cast<size_t>(kPageCount));

  std::multiset<int> allTemplateControls;
  for (const auto& [page, ids] : templates) allTemplateControls.insert(ids.begin(), ids.end());

  std::multiset<int> translated;
  auto check = [&](Page page, int controlId) {
    translated.insert(controlId);
    EXPECT_EQ(templates[page].count(controlId), 1u)
        << "control " << controlId << " on page " << static_cast<int>(page);
    EXPECT_EQ(allTemplateControls.count(controlId), 1u) << "control " << controlId << " is on several pages";
  };
  for (Page page : kAllPages) {
    for (const Caption& caption : PageCaptions(page)) check(page, caption.controlId);
  }
  for (const TranslatedList& list : TranslatedLists()) check(list.page, list.controlId);
  for (const FollowingLabel& label : FollowingLabels()) {
    EXPECT_EQ(templates[label.page].count(label.labelId), 1u);
    EXPECT_EQ(templates[label.page].count(label.leaderId), 1u);
  }
  for (int id : translated) EXPECT_EQ(translated.count(id), 1u) << "control " << id << " translated twice";

  for (int id : allTemplateControls) {
    EXPECT_GE(id, 1001) << id;
    EXPECT_EQ(allTemplateControls.count(id), 1u) << "id " << id << " used twice";
  }
}

struct ListCase {
  int controlId;
  std::vector<std::string> englishItems;
};

class TranslatedListTest : public ::testing::TestWithParam<ListCase> {};

// Each item stands at the index that its meaning is stored under.
TEST_P(TranslatedListTest, ItemsNameTheirIndexInEnglish) {
  ProgramStrings table;
  Strings strings(table);
  std::vector<std::string> items;
  int found = 0;
  for (const TranslatedList& list : TranslatedLists()) {
    if (list.controlId != GetParam().controlId) continue;
    ++found;
    for (int id : list.itemTextIds) items.push_back(strings.Lookup(id));
  }
  EXPECT_EQ(found, 1);
  EXPECT_EQ(items, GetParam().englishItems);
}

INSTANTIATE_TEST_SUITE_P(
    FiveLists, TranslatedListTest,
    ::testing::Values(
        ListCase{IDC_PRIORITY_CLASS, {"High", "Normal", "Idle"}},
        ListCase{IDC_AUTOSAVE_NAME_FORMAT, {"DD,MM,YY(HH-MM-SS)", "HH-MM-SS(DD,MM,YY)", "Text-Number"}},
        ListCase{IDC_SERIES_NAME_FORMAT, {"DD,MM,YY(HH-MM-SS)", "HH-MM-SS(DD,MM,YY)", "Text-Number"}},
        ListCase{IDC_WATERMARK_DATE_TIME_FORMAT,
                 {"DD.MM.YY (HH:MM:SS)", "DD.MM.YY (HH:MM)", "DD.MM (HH:MM:SS)", "DD.MM (HH:MM)",
                  "DD.MM.YY", "DD.MM", "HH:MM:SS (DD.MM.YY)", "HH:MM:SS (DD.MM)",
                  "HH:MM (DD.MM.YY)", "HH:MM (DD.MM)", "HH:MM:SS", "HH:MM"}},
        ListCase{IDC_WATERMARK_POSITION,
                 {"Left-top corner", "Right-top corner", "Left-bottom corner",
                  "Right-bottom corner", "Top-center", "Bottom-center", "Center"}}));

TEST(TranslationTable, TrayModeItemsFollowTheWorkModes) {
  ProgramStrings table;
  Strings strings(table);
  std::map<int, std::string> texts;
  for (const MenuText& item : TrayMenuTexts()) texts[item.commandId] = strings.Lookup(item.textId);
  EXPECT_EQ(texts.size(), TrayMenuTexts().size());
  EXPECT_EQ(texts[IDM_TRAY_MODE0 + 0], "Preview");
  EXPECT_EQ(texts[IDM_TRAY_MODE0 + 1], "Autosave");
  EXPECT_EQ(texts[IDM_TRAY_MODE0 + 2], "Continuous");
  EXPECT_EQ(texts[IDM_TRAY_MODE0 + 3], "Clipboard");
  EXPECT_EQ(texts[IDM_TRAY_SETTINGS], "Settings");
  EXPECT_EQ(texts[IDM_TRAY_MODE_MENU], "Mode");
  EXPECT_EQ(texts[IDM_TRAY_QUIT], "Quit");
}

TEST(TranslationTable, TabsAndHeaderNameThePages) {
  ProgramStrings table;
  Strings strings(table);
  std::vector<std::string> tabs;
  for (int id : kTabTexts) tabs.push_back(strings.Lookup(id));
  EXPECT_EQ(tabs, (std::vector<std::string>{"Main", "Autosave", "Hotkeys", "Watermark",
                                            "Events and notices", "Continuous shooting"}));
  EXPECT_EQ(HeaderCaption(strings, MainPage::kPreview), "Tessellum - Preview");
  EXPECT_EQ(HeaderCaption(strings, MainPage::kAbout), "Tessellum - About");
  strings.SetLanguage(kRussian);
  EXPECT_EQ(HeaderCaption(strings, MainPage::kSettings), "Tessellum - Настройки программы");
  EXPECT_EQ(HeaderCaption(strings, static_cast<MainPage>(3)), "Tessellum - ");
}

}  // namespace
}  // namespace tessellum
