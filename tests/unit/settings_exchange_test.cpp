#include <gtest/gtest.h>

#include "fakes/sample_settings.h"
#include "fakes/settings_rig.h"
#include "settings/exchange.h"

namespace tessellum {
namespace {

using Strings_ = std::vector<std::string>;

const std::string kChosen = "C:\\Users\\ann\\Desktop\\mine.ini";

struct NameCase {
  std::string chosen;
  std::string target;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.chosen; }

class ExportTargetNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ExportTargetNameTest, EndsInLowerCaseIni) {
  EXPECT_EQ(ExportTargetName(GetParam().chosen), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ExportTargetNameTest,
    ::testing::Values(NameCase{"C:\\a\\tesselum.ini", "C:\\a\\tesselum.ini"},
                      NameCase{"C:\\a\\Set.INI", "C:\\a\\Set.ini"},
                      NameCase{"C:\\a\\set.Ini", "C:\\a\\set.ini"},
                      NameCase{"C:\\a\\set.txt", "C:\\a\\set.txt.ini"},
                      NameCase{"C:\\a\\set", "C:\\a\\set.ini"},
                      NameCase{"C:\\my.dir\\set", "C:\\my.dir\\set.ini"},
                      NameCase{"C:\\a\\set.ini.bak", "C:\\a\\set.ini.bak.ini"},
                      NameCase{"C:\\a\\set.", "C:\\a\\set..ini"}));

class ExchangeTest : public ::testing::Test {
 protected:
  void Export() { ExportSettings(settings, rig.ports, rig.dialogs, rig.files); }
  void Import() { ImportSettings(settings, rig.ports, rig.dialogs, rig.files); }

  // Imports a file holding `text`; the record starts from its built-in values.
  void ImportText(const std::string& text) {
    rig.files.files[kChosen] = testing::FakeIniFile(text, kChosen);
    rig.dialogs.importChoice = kChosen;
    Import();
  }

  testing::FakeIniFile& File(const std::string& path = kChosen) { return rig.files.files.at(path); }

  std::vector<std::pair<std::string, MessageKind>> Shown(std::vector<std::pair<int, MessageKind>> ids) {
    std::vector<std::pair<std::string, MessageKind>> texts;
    for (auto [id, kind] : ids) texts.emplace_back(rig.English(id), kind);
    return texts;
  }

  testing::SettingsRig rig;
  Settings settings;
};

TEST_F(ExchangeTest, ExportProposesTheDefaultNameAndWritesNothingOnCancel) {
  Export();
  EXPECT_EQ(rig.dialogs.exportProposals, Strings_{"tesselum.ini"});
  EXPECT_TRUE(rig.files.opened.empty());
}

TEST_F(ExchangeTest, ExportWritesTheVersionAndEveryFieldIntoItsSection) {
  rig.dialogs.exportChoice = "C:\\Users\\ann\\Desktop\\mine.INI";
  rig.view.position = {12, 34};
  settings.UserHotKeys[2] = "Alt+F4";
  Export();
  ASSERT_EQ(rig.files.opened, Strings_{kChosen});
  Strings_ expected;
  for (const SettingField& field : SettingsSchema()) {
    bool emptyHotkey = field.storedOnlyWhenSet && StoredText(settings, field).empty();
    if (!emptyHotkey) expected.emplace_back(field.name);
  }
  EXPECT_EQ(File().writes, expected);
  EXPECT_EQ(File().ReadText("Tessellum Settings", "AppVersion"), "300");
  EXPECT_EQ(File().ReadText("Tessellum Settings", "Left"), "12");
  EXPECT_EQ(File().ReadText("Tessellum Settings", "CopyImageToClipboard"), "1");
  EXPECT_EQ(File().ReadText("Tessellum Settings", "InscriptionBackGroundColor"), "16777215");
  EXPECT_EQ(File().ReadText("Tessellum Settings", "UserHotKey3"), "Alt+F4");
  EXPECT_TRUE(rig.messages.shown.empty());
}

TEST_F(ExchangeTest, ExportWritesTheStoredNamesAndValuesAsEver) {
  settings = testing::DistinctSettings();
  rig.view.position = {settings.Left, settings.Top};
  rig.dialogs.exportChoice = kChosen;
  Export();
  EXPECT_EQ(File().text, "[Tessellum Settings]\n" + std::string(testing::kDistinctSettingsStored));
}

TEST_F(ExchangeTest, ExportKeepsOtherSectionsAndChangesKeysInPlace) {
  rig.files.files[kChosen] =
      testing::FakeIniFile("[Before]\nA=1\n\n[tessellum settings]\nWorkMode=3\nMine=x\n\n[After]\nB=2\n", kChosen);
  rig.dialogs.exportChoice = kChosen;
  settings.WorkMode = 1;
  Export();
  settings.WorkMode = 2;
  Export();
  const std::string& text = File().text;
  EXPECT_TRUE(text.starts_with("[Before]\nA=1\n\n[tessellum settings]\nWorkMode=2\nMine=x\nAppVersion=300\n"))
      << text;
  EXPECT_TRUE(text.ends_with("\n[After]\nB=2\n")) << text;
  EXPECT_EQ(File().Keys("Tessellum Settings").size(), SettingsSchema().size() - 6 + 1);  // no hotkeys, plus Mine
}

struct FailureCase {
  std::string story;
  int failingWrite;  // -1: every key is taken, the file cannot be written (a full disk)
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.story; }

class ExportFailureTest : public ExchangeTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ExportFailureTest, LeavesTheOldFileAsItWasAndIsReportedOnce) {
  const std::string old = "[Tessellum Settings]\nWorkMode=3\n[Mine]\nA=1\n";
  rig.files.files[kChosen] = testing::FakeIniFile(old, kChosen);
  rig.files.files[kChosen].failingWrite = GetParam().failingWrite;
  rig.files.files[kChosen].failingSave = GetParam().failingWrite < 0;
  rig.dialogs.exportChoice = "C:\\Users\\ann\\Desktop\\mine";
  settings.WorkMode = 1;
  Export();
  if (GetParam().failingWrite >= 0) {
    EXPECT_EQ(File().writes.size(), 6u);  // stops at the first failure
  }
  EXPECT_EQ(File().text, old);
  EXPECT_EQ(rig.messages.shown,
            (std::vector<std::pair<std::string, MessageKind>>{
                {rig.English(840) + kChosen + rig.English(841), MessageKind::Error}}));
}

INSTANTIATE_TEST_SUITE_P(Failures, ExportFailureTest,
                         ::testing::Values(FailureCase{"a value refused", 5}, FailureCase{"the file not written", -1}));

TEST_F(ExchangeTest, AnExportIsWrittenAsAWhole) {
  rig.dialogs.exportChoice = kChosen;
  Export();
  EXPECT_EQ(File().saves, 1);
  EXPECT_EQ(File().writes.size(), SettingsSchema().size() - 6);  // every value but the empty hotkeys
}

TEST_F(ExchangeTest, ExportedSettingsImportBackEveryField) {
  const Settings exported = testing::DistinctSettings();
  settings = exported;
  rig.view.position = {exported.Left, exported.Top};
  rig.dialogs.exportChoice = kChosen;
  Export();

  settings = Settings();
  rig.view.position = {0, 0};
  rig.dialogs.importChoice = kChosen;
  Import();
  EXPECT_EQ(testing::DifferingFields(settings, exported), Strings_{});
  EXPECT_TRUE(rig.messages.shown.empty());
  EXPECT_EQ(rig.strings.Language(), kRussian);
  EXPECT_EQ(rig.view.position.left, exported.Left);  // restoring the position is ticked
}

TEST_F(ExchangeTest, ImportCancelledDoesNothing) {
  Import();
  EXPECT_TRUE(rig.files.opened.empty());
  EXPECT_TRUE(rig.view.calls.empty());
}

struct BadFileCase {
  std::string story;
  std::optional<std::string> text;  // nothing: the file does not exist
  bool invalid;                     // message 831; else it cannot be read
  bool locked = false;              // held open by another program without sharing
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.story; }

class ImportBadFileTest : public ExchangeTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(ImportBadFileTest, ChangesNothingButTheInterfaceTexts) {
  if (GetParam().text) {
    rig.files.files[kChosen] = testing::FakeIniFile(*GetParam().text, kChosen);
    rig.files.files[kChosen].locked = GetParam().locked;
  }
  rig.dialogs.importChoice = kChosen;
  Import();
  Strings_ none;
  EXPECT_EQ(testing::DifferingFields(settings, Settings()), none);
  if (GetParam().invalid) {
    EXPECT_EQ(rig.messages.shown, Shown({{831, MessageKind::Error}}));
  } else {
    // Said by name, and not taken for a file of wrong contents.
    EXPECT_EQ(rig.messages.shown, (std::vector<std::pair<std::string, MessageKind>>{
                                      {rig.English(895) + kChosen + rig.English(896), MessageKind::Error}}));
  }
  EXPECT_EQ(rig.view.calls, Strings_{"TranslateProgramInterface"});
  for (auto& [path, file] : rig.files.files) EXPECT_TRUE(file.writes.empty()) << path;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ImportBadFileTest,
    ::testing::Values(BadFileCase{"a missing file", std::nullopt, false},
                      BadFileCase{"a valid file held open", "[Tessellum Settings]\nWorkMode=2\n", false, true},
                      BadFileCase{"an empty file", "", true},
                      BadFileCase{"binary bytes", std::string("\x00\x01\xff\xfe[\x80]\n=\x02", 10), true},
                      BadFileCase{"another section only", "[Other]\nWorkMode=2\n", true},
                      BadFileCase{"keys outside the section", "WorkMode=2\n[Tessellum Settings]\n", true},
                      BadFileCase{"lines without =", "[Tessellum Settings]\nWorkMode 2\n;WorkMode=2\n", true}));

struct VersionCase {
  std::string version;  // empty: no AppVersion key
  std::vector<Answer> answers;
  std::optional<int> question;
  bool imported;
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << "AppVersion=" << c.version; }

class ImportVersionTest : public ExchangeTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(ImportVersionTest, AsksAboutOtherVersions) {
  const VersionCase& c = GetParam();
  rig.messages.answers.assign(c.answers.begin(), c.answers.end());
  std::string text = "[Tessellum Settings]\nWorkMode=2\n";
  if (!c.version.empty()) text += "AppVersion=" + c.version + "\n";
  ImportText(text);
  if (c.question) {
    EXPECT_EQ(rig.messages.shown, Shown({{*c.question, MessageKind::Warning}}));
  } else {
    EXPECT_TRUE(rig.messages.shown.empty());
  }
  EXPECT_EQ(settings.WorkMode, c.imported ? 2 : 0);
  EXPECT_EQ(rig.view.calls.back(), "TranslateProgramInterface");
}

INSTANTIATE_TEST_SUITE_P(Versions, ImportVersionTest,
                         ::testing::Values(VersionCase{"", {}, std::nullopt, true},
                                           VersionCase{"300", {}, std::nullopt, true},
                                           VersionCase{"abc", {}, std::nullopt, true},
                                           VersionCase{"299", {Answer::No}, 833, false},
                                           VersionCase{"299", {Answer::Yes}, 833, true},
                                           VersionCase{"0x12D", {Answer::No}, 832, false},
                                           VersionCase{"301", {Answer::Yes}, 832, true}));

struct QualityCase {
  std::string text;
  int quality;
};

class ImportQualityTest : public ExchangeTest, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(ImportQualityTest, FallsBackParsesHexAndClamps) {
  settings.QualityJPEG = 50;
  ImportText("[Tessellum Settings]\nQualityJPEG=" + GetParam().text + "\n");
  EXPECT_EQ(settings.QualityJPEG, GetParam().quality);
}

INSTANTIATE_TEST_SUITE_P(Texts, ImportQualityTest,
                         ::testing::Values(QualityCase{"abc", 50}, QualityCase{"0x20", 32},
                                           QualityCase{"$20", 32}, QualityCase{"250", 100},
                                           QualityCase{"-4", 0}, QualityCase{"", 50}));

// What an imported number does to a setting whose value it cannot be: a number is brought into its
// range, a number that is none of a list's or a group's choices and a text that is no number leave
// the value as it was. The record starts from values that all differ from the defaults.
struct ImportedNumberCase {
  std::string key;
  std::string text;
  std::int32_t held;
};

void PrintTo(const ImportedNumberCase& c, std::ostream* os) { *os << c.key << "=" << c.text; }

class ImportedNumberTest : public ExchangeTest, public ::testing::WithParamInterface<ImportedNumberCase> {};

TEST_P(ImportedNumberTest, StaysOneItsControlCanShow) {
  settings = testing::DistinctSettings();
  settings.Language = kEnglish;
  const Settings before = settings;
  ImportText("[Tessellum Settings]\n" + GetParam().key + "=" + GetParam().text + "\n");
  const SettingField& field = *FindSetting(GetParam().key);
  EXPECT_EQ(StoredNumber(settings, field), GetParam().held);
  Settings expected = before;
  ApplyStoredNumber(expected, field, GetParam().held);
  EXPECT_EQ(testing::DifferingFields(settings, expected), Strings_{});
  EXPECT_TRUE(rig.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ImportedNumberTest,
    ::testing::Values(
        // Lists: the value kept, never a list with nothing selected.
        ImportedNumberCase{"Language", "5", kEnglish}, ImportedNumberCase{"Language", "-1", kEnglish},
        ImportedNumberCase{"Language", "", kEnglish}, ImportedNumberCase{"Language", "Russian", kEnglish},
        ImportedNumberCase{"Language", "0", kRussian},
        ImportedNumberCase{"GraphFormatAutosave", "99", 3}, ImportedNumberCase{"GraphFormatSerial", "-1", 2},
        ImportedNumberCase{"GraphFormatSerial", "0", 0},
        ImportedNumberCase{"PriorityClass", "3", 2}, ImportedNumberCase{"PriorityClass", "-1", 2},
        ImportedNumberCase{"FNameFormatAutosave", "3", 0}, ImportedNumberCase{"FNameFormatSerial", "x", 1},
        ImportedNumberCase{"DateTimeFormat", "12", 11}, ImportedNumberCase{"DateTimeFormat", "-1", 11},
        ImportedNumberCase{"InscriptionCoordinates", "7", 6}, ImportedNumberCase{"InscriptionCoordinates", "0", 0},
        // The save dialog's format is its filter index, 1 to 4.
        ImportedNumberCase{"LastSaveFormat", "0", 4}, ImportedNumberCase{"LastSaveFormat", "5", 4},
        ImportedNumberCase{"LastSaveFormat", "2", 2},
        // Colours are 24-bit.
        ImportedNumberCase{"InscriptionFontColor", "-1", 0x123456},
        ImportedNumberCase{"InscriptionFontColor", "$1000000", 0x123456},
        ImportedNumberCase{"InscriptionBackGroundColor", "", 0xABCDEF},
        ImportedNumberCase{"InscriptionBackGroundColor", "$FFFFFF", 0xFFFFFF},
        // Radio groups: the group as it was.
        ImportedNumberCase{"HotKey1Mode", "3", 1}, ImportedNumberCase{"Sound2", "-1", 1},
        ImportedNumberCase{"ExecuteMode", "abc", 3}, ImportedNumberCase{"FullScreenArea", "3", 2},
        // The work mode group and the numbers: the nearer end of the range.
        ImportedNumberCase{"WorkMode", "7", 3}, ImportedNumberCase{"WorkMode", "-1", 0},
        ImportedNumberCase{"WorkMode", "", 2}, ImportedNumberCase{"FontSize", "3", 4},
        ImportedNumberCase{"FontSize", "big", 72}, ImportedNumberCase{"IntervalOfTime", "0", 1},
        ImportedNumberCase{"NumberSerial", "100000", 99999}, ImportedNumberCase{"InsX", "-5", 0},
        // Booleans: any number but 0 is true; a text that is no number changes nothing.
        ImportedNumberCase{"IncludeCursor", "", 1}, ImportedNumberCase{"SoundEvent1", "yes", 0},
        ImportedNumberCase{"CopyImageToClipboard", "-3", 1}));

// Over every numeric setting: below its range, above it, empty and not a number.
TEST_F(ExchangeTest, NoImportedTextLeavesANumberItsControlCannotShow) {
  for (const SettingField& field : SettingsSchema()) {
    if (field.Type() == ValueType::String || field.key == SettingKey::AppVersion) continue;
    const bool bounded = field.clamp != Clamp::None;
    for (const std::string& text :
         {std::to_string(field.min - 1), std::to_string(field.max + 1), std::string(), std::string("x1")}) {
      SCOPED_TRACE(std::string(field.name) + "=" + text);
      testing::SettingsRig fresh;
      fresh.files.files[kChosen] = testing::FakeIniFile("[Tessellum Settings]\n" + std::string(field.name) + "=" +
                                                           text + "\n", kChosen);
      fresh.dialogs.importChoice = kChosen;
      Settings imported = testing::DistinctSettings();
      const std::int32_t before = StoredNumber(imported, field);
      ImportSettings(imported, fresh.ports, fresh.dialogs, fresh.files);
      const std::int32_t held = StoredNumber(imported, field);
      if (text.empty() || text == "x1") {
        EXPECT_EQ(held, before) << "a text that is no number changes nothing";
      } else if (bounded) {
        EXPECT_TRUE(held >= field.min && held <= field.max) << held;
        if (field.clamp == Clamp::RadioGroup || field.clamp == Clamp::Choice) {
          EXPECT_EQ(held, before);
        }
      }
    }
  }
}

TEST_F(ExchangeTest, ASectionWithOnlyTheWorkModeChangesOnlyTheWorkMode) {
  settings = testing::DistinctSettings();
  settings.WorkMode = 1;
  Settings before = settings;
  ImportText("[Tessellum Settings]\nWorkMode=2\n");
  EXPECT_EQ(testing::DifferingFields(settings, before), Strings_{"WorkMode"});
  EXPECT_EQ(settings.WorkMode, 2);
}

TEST_F(ExchangeTest, LongTextsAreCutAndDuplicatedKeysReadOnce) {
  ImportText("[Tessellum Settings]\nInscriptionText=" + std::string(5000, 'w') +
             "\nNameAutosave=first\nNameAutosave=second\n");
  EXPECT_EQ(settings.InscriptionText, std::string(2047, 'w'));
  EXPECT_EQ(settings.NameAutosave, "first");
}

TEST_F(ExchangeTest, ImportedValuesRunTheLaterReactions) {
  ImportText(
      "[Tessellum Settings]\n"
      "Language=0\nTrayIconEnabled=0\nHotKey4Mode=2\nHotKey2Mode=0\nUserHotKey1=ctrl+q\n"
      "SoundEvent1=0\nExecuteMode=3\n");
  EXPECT_EQ(rig.strings.Language(), kRussian);
  EXPECT_EQ(rig.view.calls,
            (Strings_{"TrayIconOptionChanged", "HotkeyChoiceChanged(4)", "HotkeyCombinationChanged(1)",
                      "TranslateProgramInterface"}));
}

}  // namespace
}  // namespace tessellum
