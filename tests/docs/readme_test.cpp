// The README against the program: the pictures it shows exist, and the switches, default hotkeys,
// default folders and file names it gives are what the program's own code has, so that the README
// cannot drift from it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/actions.h"
#include "app/command_line.h"
#include "fakes/fake_defaults_environment.h"
#include "fakes/fake_settings_view.h"
#include "hotkeys/hotkey_plan.h"
#include "output/auto_name.h"
#include "output/target.h"
#include "settings/defaults.h"
#include "settings/exchange.h"
#include "settings/ini_section.h"
#include "settings/settings.h"
#include "settings/key_value_store.h"

namespace tessellum {
namespace {

// Binary mode keeps the bytes as they are, which the PNG signature check needs. A file that cannot
// be opened gives an empty string, so callers check for content.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The build supplies the root as a macro, so the tests do not depend on the directory they are
// started in.
std::string Source(const std::string& relative) { return std::string(TESSELLUM_SOURCE_DIR) + "/" + relative; }

const std::string& Readme() {
  static const std::string text = ReadFile(Source("README.md"));
  return text;
}

std::string Trim(std::string text) {
  const char* blanks = " \t\r";
  // For a text of blanks alone the search gives npos and this erases everything; the next line
  // then adds 1 to npos, which wraps to 0, and erases from the start of an empty string.
  text.erase(0, text.find_first_not_of(blanks));
  text.erase(text.find_last_not_of(blanks) + 1);
  return text;
}

std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

std::string Lower(std::string text) {
  // ASCII letters only, so the result does not change with the locale.
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The text of the section under "## heading", up to the next heading of that level.
std::string Section(const std::string& heading) {
  const std::string& text = Readme();
  // The line breaks on both sides make the heading match as a whole line: "Settings" does not find
  // "## Settings file", and "### Settings" is passed over because its third # stands where the
  // mark has a blank.
  const std::string mark = "\n## " + heading + "\n";
  const size_t start = text.find(mark);
  if (start == std::string::npos) return {};
  const size_t end = text.find("\n## ", start + mark.size());
  return text.substr(start + mark.size(), end == std::string::npos ? std::string::npos : end - start - mark.size());
}

// The cells of each body row of the section's table (the header and the rule left out).
std::vector<std::vector<std::string>> TableRows(const std::string& section) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(section);
  std::string line;
  // Counts the table lines of the whole section, not of one table: a second table in the same
  // section would have its header and rule taken for body rows.
  int seen = 0;
  while (std::getline(lines, line)) {
    line = Trim(line);
    if (!line.starts_with("|")) continue;
    if (seen++ < 2) continue;
    std::vector<std::string> cells;
    // The first bar is cut off, as it would give an empty cell before the real ones. The closing
    // bar adds none, because getline finds nothing after it: "| a | b |" gives "a" and "b".
    std::istringstream parts(line.substr(1));
    std::string cell;
    while (std::getline(parts, cell, '|')) cells.push_back(Trim(cell));
    rows.push_back(cells);
  }
  return rows;
}

std::vector<std::string> Matches(const std::string& text, const std::string& pattern, int group = 1) {
  std::vector<std::string> found;
  // A named object, since the iterator keeps a pointer to the expression while it runs.
  const std::regex re(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
    found.push_back((*it)[group].str());
  }
  return found;
}

TEST(Readme, ShowsPicturesThatExist) {
  // Pictures may be written in Markdown or as an img tag; both kinds go into one list and pass the
  // same checks.
  std::vector<std::string> pictures = Matches(Readme(), R"re(!\[[^\]]*\]\(([^)\s]+)\))re");
  for (const std::string& src : Matches(Readme(), R"re(<img\s[^>]*src="([^"]+)\")re")) pictures.push_back(src);
  ASSERT_FALSE(pictures.empty()) << "the README shows no picture of the program";
  for (const std::string& picture : pictures) {
    SCOPED_TRACE(picture);
    ASSERT_FALSE(picture.starts_with("http")) << "a picture of the project's own, made by scripts/pictures";
    const std::string bytes = ReadFile(Source(picture));
    // A PNG opens with 8 bytes of signature, then the first chunk's 4-byte length and its type
    // "IHDR" at offset 12, then width and height up to byte 24. The assertion also keeps the
    // substr calls below within the text.
    ASSERT_GT(bytes.size(), 24u) << "missing or empty";
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(bytes.substr(12, 4), "IHDR");
  }
}

// The combination "Ctrl+Shift+PrintScreen" as the system's modifier flags and key.
struct Combination {
  unsigned modifiers = 0;
  std::string key;
};

Combination Parse(const std::string& keys) {
  Combination combination;
  std::istringstream parts(keys);
  std::string part;
  std::vector<std::string> all;
  while (std::getline(parts, part, '+')) all.push_back(Trim(part));
  // The last part is the key and those before it are modifiers: "Ctrl+Shift+PrintScreen" sets two
  // flags and the key "PrintScreen". An unknown modifier is kept in the key with a question mark,
  // so "Foo+PrintScreen" becomes "?FooPrintScreen" and fails the comparison instead of being
  // dropped.
  for (size_t i = 0; i + 1 < all.size(); ++i) {
    if (all[i] == "Ctrl") combination.modifiers |= kModControl;
    else if (all[i] == "Alt") combination.modifiers |= kModAlt;
    else if (all[i] == "Shift") combination.modifiers |= kModShift;
    else combination.key += "?" + all[i];
  }
  if (!all.empty()) combination.key += all.back();
  return combination;
}

TEST(Readme, ListsTheDefaultHotkeysInTheirOrder) {
  const auto rows = TableRows(Section("Hotkeys"));
  const auto plan = PlanHotkeys({});  // every hotkey at its default choice
  ASSERT_EQ(plan.size(), 6u);
  ASSERT_EQ(rows.size(), plan.size()) << "one row for each of the six hotkeys";
  // What the row of each action must say it does.
  const std::map<int, std::string> words = {{kFullScreenShot, "whole screen"}, {kWindowShot, "active window"},
                                            {kAreaShot, "area"}, {kOpenSettings, "settings"},
                                            {kNextMode, "work mode"}, {kPinAreaHotkey, "pin"}};
  // Row and plan entry are paired by position, so the table has to keep the plan's order.
  for (size_t i = 0; i < plan.size(); ++i) {
    SCOPED_TRACE(rows[i][0]);
    const Combination combination = Parse(rows[i][0]);
    EXPECT_EQ(combination.key, "PrintScreen");
    EXPECT_EQ(plan[i].virtualKey, kVkSnapshot);
    EXPECT_EQ(combination.modifiers, plan[i].modifiers);
    // The name by which the program reports the combination, blanks aside.
    EXPECT_EQ(WithoutBlanks(rows[i][0]), WithoutBlanks(plan[i].name));
    ASSERT_GE(rows[i].size(), 2u);
    // An action without an entry in `words` makes at() throw, which fails the test: a new hotkey
    // needs its words above.
    EXPECT_NE(rows[i][1].find(words.at(plan[i].hotkey)), std::string::npos) << rows[i][1];
  }
}

// What a switch asks of the program, as far as these checks tell switches apart.
std::string Meaning(const StartupRequests& requests) {
  // Stays empty for a switch that sets none of the fields below; two such switches therefore
  // compare as equal.
  std::string meaning;
  if (requests.DeleteSettingsRequested) meaning += "removes the stored settings;";
  if (requests.FullShotRequested) meaning += "whole screen;";
  if (requests.WindowShotRequested) meaning += "active window;";
  if (requests.AreaShotRequested) meaning += "area;";
  if (requests.OpenSettingsRequested) meaning += "settings window;";
  for (size_t mode = 0; mode < requests.ModeRequested.size(); ++mode) {
    // The semicolon ends each part, so that a caller can split the text, and a search for "work
    // mode 1;" cannot match "work mode 10;".
    if (requests.ModeRequested[mode]) meaning += "work mode " + std::to_string(mode) + ";";
  }
  return meaning;
}

StartupRequests Read(const std::string& argument) { return ReadStartupRequests({argument}); }

// The names of the program's switches, as its reading of the command line compares them.
std::set<std::string> ProgramSwitches() {
  const std::string code = ReadFile(Source("src/app/command_line.cpp"));
  std::set<std::string> names;
  // The switches are found in the source text by the way the comparisons are written. A comparison
  // rewritten in another form is missed here until a pattern for it is added.
  for (const std::string& name : Matches(code, R"re(name\s*==\s*"([^"]+)\")re")) names.insert(name);
  for (const std::string& name : Matches(code, R"re(ValueOf\(\s*\w+\s*,\s*"([^"]+)"\s*\))re")) names.insert(name);
  // A family such as "mode" followed by a digit from '1' to '4'.
  const std::regex family(
      R"re(name\.substr\(0,\s*\d+\)\s*==\s*"([a-z_]+)"\s*&&\s*name\[\d+\]\s*>=\s*'(.)'\s*&&\s*name\[\d+\]\s*<=\s*'(.)')re");
  for (auto it = std::sregex_iterator(code.begin(), code.end(), family); it != std::sregex_iterator(); ++it) {
    // Both ends are included: "mode" with '1' and '4' gives mode1, mode2, mode3 and mode4.
    for (char c = (*it)[2].str()[0]; c <= (*it)[3].str()[0]; ++c) names.insert((*it)[1].str() + c);
  }
  return names;
}

// "/delay:N" names the switch "delay".
std::string SwitchName(const std::string& written) {
  // Callers make sure of the leading slash first; substr(1) would throw on an empty string.
  std::string name = written.substr(1);
  // Without a colon find gives npos, and the whole name is returned.
  return name.substr(0, name.find(':'));
}

TEST(Readme, ListsEverySwitchOfTheProgramWithItsMeaning) {
  const std::set<std::string> program = ProgramSwitches();
  // Guards against patterns that no longer fit the source: with few or no names found, the check
  // for unlisted switches at the end would pass without having looked at much.
  ASSERT_GE(program.size(), 10u) << "could not read the switches from src/app/command_line.cpp";
  // The reading found what the program acts on.
  for (const char* name : {"screenshot_full", "mode2", "del_settings"}) EXPECT_TRUE(program.count(name)) << name;

  std::set<std::string> listed;
  for (const auto& row : TableRows(Section("Command line"))) {
    ASSERT_GE(row.size(), 2u);
    // One cell may give several spellings, each in backticks; the first sets the meaning that the
    // others are held to.
    const std::vector<std::string> written = Matches(row[0], "`([^`]+)`");
    ASSERT_FALSE(written.empty()) << row[0];
    const std::string meaning = Meaning(Read(written.front()));
    for (const std::string& form : written) {
      SCOPED_TRACE(form);
      ASSERT_TRUE(form.starts_with("/"));
      const std::string name = SwitchName(form);
      EXPECT_TRUE(program.count(name)) << "not a switch of the program";
      listed.insert(name);
      // Switches of one row mean the same.
      EXPECT_EQ(Meaning(Read(form)), meaning);
      // "Each also with - for /, in any letter case."
      EXPECT_EQ(Meaning(Read("-" + Lower(form.substr(1)))), Meaning(Read(form)));
      // The whole argument is raised, with any value after the colon, so this compares what is
      // asked for and not the value.
      std::string upper = form;
      // The cast matters: toupper is undefined for the negative values a plain char can hold.
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      EXPECT_EQ(Meaning(Read(upper)), Meaning(Read(form)));
    }
    // The row says what the program does with it: "work mode 1" for /mode2, not "work mode 2".
    std::istringstream parts(meaning);
    std::string part;
    while (std::getline(parts, part, ';')) {
      EXPECT_NE(row[1].find(part), std::string::npos) << written.front() << " does: " << part;
    }
    // The check in the other direction: a row for a mode switch may not name a work mode that the
    // switch does not ask for. With the meaning "work mode 1;" a mention of "work mode 2" fails.
    if (Lower(written.front()).find("mode") != std::string::npos) {
      for (const std::string& mode : Matches(row[1], R"re(work mode (\d))re")) {
        EXPECT_NE(meaning.find("work mode " + mode + ";"), std::string::npos) << written.front();
      }
    }
  }
  // Above, each listed switch had to exist; here each existing one has to be listed.
  for (const std::string& name : program) EXPECT_TRUE(listed.count(name)) << "the README does not list /" << name;
}

// The description of the switch the row begins with.
std::string SwitchRow(const std::string& written) {
  for (const auto& row : TableRows(Section("Command line"))) {
    // The closing backtick makes the match exact, and a form that stands second in its cell is not
    // found. A missing row gives an empty text, in which the callers' searches then fail.
    if (row.size() >= 2 && row[0].starts_with("`" + written + "`")) return row[1];
  }
  return {};
}

TEST(Readme, GivesTheValuesTheSwitchesTake) {
  // The upper limit comes from the program's constant, so changing it calls for a new README text.
  EXPECT_NE(SwitchRow("/delay:N").find("1 to " + std::to_string(kMaxDelaySeconds)), std::string::npos);
  // The limit itself still has to be accepted as a delay.
  EXPECT_GT(Read("/delay:" + std::to_string(kMaxDelaySeconds)).DelaySeconds, 0);
  // Takes the extensions from the README, such as `.png` in backticks, and tries each on the
  // program.
  const std::vector<std::string> extensions = Matches(SwitchRow("/file:PATH"), R"re(`(\.[a-z]+)`)re");
  ASSERT_FALSE(extensions.empty());
  for (const std::string& extension : extensions) {
    EXPECT_TRUE(IsTargetFilePath("C:\\Shots\\a" + extension)) << extension;
    // The path has a colon of its own, so the value must run from the first colon to the end, with
    // its letter case kept.
    EXPECT_EQ(Read("/file:C:\\Shots\\a" + extension).TargetFile, "C:\\Shots\\a" + extension);
  }
}

TEST(Readme, CommandsUseOnlySwitchesOfTheProgram) {
  const std::set<std::string> program = ProgramSwitches();
  std::istringstream lines(Readme());
  std::string line;
  int commands = 0;
  while (std::getline(lines, line)) {
    // The blank at the end leaves out mentions of the program without arguments.
    for (const std::string& command : {std::string("tessellum.exe "), std::string("scripts/run ")}) {
      // A line may show several commands; the search goes on one character after each hit.
      for (size_t at = line.find(command); at != std::string::npos; at = line.find(command, at + 1)) {
        std::string rest = line.substr(at + command.size());
        // Inline code ends at the backtick. In a code block there is none, and the rest of the
        // line is taken.
        rest = rest.substr(0, rest.find('`'));
        std::istringstream words(rest);
        std::string word;
        // Reading stops at the first word that is not a switch, so prose after a command is not
        // examined.
        while (words >> word && word.starts_with("/")) {
          ++commands;
          EXPECT_TRUE(program.count(SwitchName(word))) << line;
        }
      }
    }
  }
  // Without this the test would pass when no command was recognised at all.
  EXPECT_GT(commands, 0) << "the README shows no command with a switch";
}

TEST(Readme, NamesTheFoldersAndFilesOfAFreshStart) {
  // Gives an empty string for each text asked for, so no wording from a string table enters the
  // values compared below.
  class NoTexts : public StringTable {
    std::string Text(int) const override { return {}; }
  } table;
  Strings strings(table);
  testing::FakeDefaultsEnvironment environment;
  // The README has to show its folders under these same paths, since the defaults are built from
  // them.
  environment.folders = {{SpecialFolder::Pictures, "C:\\Users\\you\\Pictures"},
                         {SpecialFolder::Documents, "C:\\Users\\you\\Documents"}};
  Settings settings;
  SetDefaultSettings(settings, environment, strings);
  const std::string& readme = Readme();
  EXPECT_NE(readme.find("`" + settings.DirAutosave + "`"), std::string::npos) << settings.DirAutosave;
  EXPECT_NE(readme.find("`" + settings.DirSaveSerial + "`"), std::string::npos) << settings.DirSaveSerial;

  // The first autosaved names, and the name that stands in for a taken one.
  const std::string extension = SaveFormatExtension(settings.GraphFormatAutosave + 1);
  // A fixed time, so that names made from it can stand in the README; changing it means changing
  // the examples there.
  const LocalTime when{2012, 3, 5, 14, 3, 7};
  int counter = settings.NumberAutosave;
  const std::string first = AutoNamePart(settings.FNameFormatAutosave, settings.NameAutosave, counter, when);
  // The second name comes from the program's own step of the counter, not from an assumed plus
  // one.
  counter = NextCounter(counter);
  const std::string second = AutoNamePart(settings.FNameFormatAutosave, settings.NameAutosave, counter, when);
  for (const std::string& name : {first + extension, second + extension, NumberedPath(first, 1, extension)}) {
    EXPECT_NE(readme.find("`" + name + "`"), std::string::npos) << name;
  }
  EXPECT_NE(readme.find("\"" + settings.NameAutosave + "\""), std::string::npos) << settings.NameAutosave;
  // With no name and a counter of 0, the README must show what each of these two formats gives at
  // that time.
  for (int format : {0, 1}) {
    const std::string name = AutoNamePart(format, "", 0, when);
    EXPECT_NE(readme.find("`" + name + "`"), std::string::npos) << name;
  }

  // The work mode of a fresh start, and the series it takes.
  const std::string modes = Section("Work modes");
  // The match includes the Markdown: the number and word in bold at the start of a list item,
  // followed by the note.
  EXPECT_NE(modes.find("- **" + std::to_string(settings.WorkMode) + ", manual** (the default)"), std::string::npos);
  EXPECT_NE(modes.find("by default " + std::to_string(settings.QuantityOfScreenshots) + ", one a second"),
            std::string::npos);
  // The wording "one a second" is fixed text in the search above, so the setting behind it is
  // checked apart: another default fails here until both are changed.
  EXPECT_EQ(settings.IntervalOfTime, 10) << "the README says one a second";
  EXPECT_FALSE(settings.ManualSerial) << "the README says the series stops by itself";
}

TEST(Readme, NamesWhereTheSettingsLive) {
  const std::string settings = Section("Settings");
  // The key is joined on after a backslash, here and in the reg command, so the constant must not
  // begin with one.
  EXPECT_NE(settings.find("`HKEY_CURRENT_USER\\" + std::string(kSettingsKey) + "`"), std::string::npos);
  EXPECT_NE(settings.find("`reg delete HKCU\\" + std::string(kSettingsKey) + " /f`"), std::string::npos);
  EXPECT_NE(settings.find("`[" + std::string(kIniSection) + "]`"), std::string::npos);
  EXPECT_NE(settings.find("`" + std::string(kExportFileName) + "`"), std::string::npos);
  // Ties the command shown in the README to what the program does with it: the switch has to be
  // read as a request to delete the settings.
  EXPECT_TRUE(Read("/del_settings").DeleteSettingsRequested);
  EXPECT_NE(settings.find("`tessellum.exe /del_settings`"), std::string::npos);
}

}  // namespace
}  // namespace tessellum
