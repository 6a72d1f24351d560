/*
 * Drives LoadSettings against a rig of fakes for the registry store, the message boxes, the
 * environment and the window, and checks the settings record, the autostart choice, the questions
 * asked and the changes made to the store. A test first fills the store and queues the answers,
 * then loads, then compares; values arranged beforehand do not count as changes. The tests that
 * loop over cases build a new rig and record in each pass, so one case cannot affect the next. A
 * few go on to SaveSettings or FontChoice with the loaded values.
 */
#include <gtest/gtest.h>

#include "fakes/sample_settings.h"
#include "fakes/settings_rig.h"
#include "settings/font_choice.h"
#include "settings/registry_load.h"
#include "settings/registry_save.h"

namespace tessellum {
namespace {

using testing::kMachineRunKeyName;
using testing::kSettingsKeyName;
using testing::kUserRunKeyName;
using Strings_ = std::vector<std::string>;

class LoadSettingsTest : public ::testing::Test {
 protected:
  // The callback stands for the check for a running instance. LoadSettings calls it in the middle
  // of its work, so what it records shows how far the load had come by then, and a false answer
  // ends the start.
  LoadOutcome Load() {
    return LoadSettings(settings, autostart, request, rig.ports, [this] {
      // The questions after the check speak the language known by then.
      languageAtCheck = rig.strings.Language();
      ++instanceChecks;
      return firstInstance;
    });
  }

  void StoreVersion(std::int32_t version) {
    rig.store.SetNumber(kSettingsKeyName, "AppVersion", version);
  }

  testing::SettingsRig rig;
  Settings settings;
  AutostartChoice autostart = AutostartChoice::Disabled;
  // An administrator's start without the delete switch, which is the second flag. As administrator
  // a discard removes the machine-wide autostart value too.
  LoadRequest request{true, false};
  bool firstInstance = true;
  int instanceChecks = 0;
  // No language has this number: the two in use are 0 and 1. A load that never reached the check
  // leaves it at -1.
  LanguageId languageAtCheck = -1;
};

// An empty store is a first start. The language must be settled before the instance check, and the
// defaults stay in memory: the load itself creates no settings key.
TEST_F(LoadSettingsTest, FirstStartSetsTheDefaultsInTheSystemLanguageAndWritesNothing) {
  rig.environment.localeLanguage = "Russian";
  rig.environment.folders = {{SpecialFolder::Pictures, "C:\\Users\\ann\\Pictures"}};
  ASSERT_EQ(Load(), LoadOutcome::Continue);

  EXPECT_EQ(settings.Language, kRussian);
  EXPECT_EQ(languageAtCheck, kRussian);
  EXPECT_EQ(instanceChecks, 1);
  EXPECT_EQ(settings.InscriptionText, rig.Russian(421));
  EXPECT_EQ(settings.DirAutosave, "C:\\Users\\ann\\Pictures\\Screenshots\\");
  EXPECT_TRUE(rig.messages.shown.empty());
  EXPECT_TRUE(rig.store.Changes().empty());
  EXPECT_FALSE(rig.store.KeyExists(kSettingsKeyName));
  EXPECT_EQ(autostart, AutostartChoice::Disabled);
}

TEST_F(LoadSettingsTest, FirstStartUnderAnyOtherLocaleIsEnglish) {
  // The last name begins with Russian yet gives English, so the whole name has to match, not its
  // beginning. An empty name falls to English as well.
  for (std::string locale : {"English", "German", "", "Russian (Moldova)"}) {
    testing::SettingsRig fresh;
    fresh.environment.localeLanguage = locale;
    Settings loaded;
    LoadSettings(loaded, autostart, request, fresh.ports, [] { return true; });
    EXPECT_EQ(loaded.Language, kEnglish) << locale;
    EXPECT_EQ(loaded.InscriptionText, "Text example") << locale;
  }
}

// The settings key is missing here, so the run keys are probed on a first start too. The value's
// presence decides; the old path in it is not rewritten.
TEST_F(LoadSettingsTest, FirstStartWithAUserRunValueShowsCurrentUserOnly) {
  rig.store.SetText(kUserRunKeyName, "Tessellum", "C:\\old\\tessellum.exe");
  Load();
  EXPECT_EQ(autostart, AutostartChoice::CurrentUser);
  EXPECT_TRUE(rig.store.Changes().empty());
}

// An empty stored means that the settings key exists but holds no AppVersion; answers are handed
// to the message boxes in order.
struct VersionCase {
  std::optional<std::int32_t> stored;
  std::vector<Answer> answers;
  std::optional<int> question;  // the message id asked
  bool discarded;
};

void PrintTo(const VersionCase& c, std::ostream* os) {
  *os << "AppVersion " << (c.stored ? std::to_string(*c.stored) : "missing") << ", "
      << c.answers.size() << " answer(s)";
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one from LoadSettingsTest.
class VersionCheckTest : public LoadSettingsTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionCheckTest, AsksAboutOtherVersionsAndDiscardsOnYes) {
  const VersionCase& c = GetParam();
  // The system speaks Russian and the stored record English, and WorkMode is 2 against a default
  // of 0, so each value tells a kept record from a discarded one.
  rig.environment.localeLanguage = "Russian";
  rig.store.SetNumber(kSettingsKeyName, "WorkMode", 2);
  rig.store.SetNumber(kSettingsKeyName, "Language", kEnglish);
  if (c.stored) StoreVersion(*c.stored);
  // Both run values are there, so a kept record reports AllUsers, and a discarded one has two
  // values to delete before it can report Disabled.
  rig.store.SetText(kMachineRunKeyName, "Tessellum", "x");
  rig.store.SetText(kUserRunKeyName, "Tessellum", "x");
  rig.messages.answers.assign(c.answers.begin(), c.answers.end());

  ASSERT_EQ(Load(), LoadOutcome::Continue);

  if (c.question) {
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].first, rig.English(*c.question));
    EXPECT_EQ(rig.messages.shown[0].second, MessageKind::Warning);
  } else {
    EXPECT_TRUE(rig.messages.shown.empty());
  }
  if (c.discarded) {
    // Deleted with both autostart values; the defaults in the system's language.
    EXPECT_FALSE(rig.store.KeyExists(kSettingsKeyName));
    EXPECT_FALSE(rig.store.Has(kMachineRunKeyName, "Tessellum"));
    EXPECT_FALSE(rig.store.Has(kUserRunKeyName, "Tessellum"));
    EXPECT_EQ(settings.WorkMode, 0);
    EXPECT_EQ(settings.Language, kRussian);
    EXPECT_EQ(settings.InscriptionText, rig.Russian(421));
    EXPECT_EQ(autostart, AutostartChoice::Disabled);
  } else {
    EXPECT_EQ(rig.store.Changes(), Strings_{});
    EXPECT_EQ(settings.WorkMode, 2);
    EXPECT_EQ(settings.Language, kEnglish);
    EXPECT_EQ(autostart, AutostartChoice::AllUsers);
  }
}

// 299 and 301 stand right beside the accepted 300: a lower number asks 830, a higher one 829, and
// the distance makes no difference.
INSTANTIATE_TEST_SUITE_P(
    Versions, VersionCheckTest,
    ::testing::Values(VersionCase{300, {}, std::nullopt, false},
                      VersionCase{250, {Answer::No}, 830, false},
                      VersionCase{299, {Answer::Yes}, 830, true},
                      VersionCase{301, {Answer::No}, 829, false},
                      VersionCase{1000, {Answer::Yes}, 829, true},
                      // Without a version the settings are not this program's: no question.
                      VersionCase{std::nullopt, {}, std::nullopt, true}));

// The text 300 is not converted to the number 300. It is also not the same as a missing version,
// which discards the record without asking: here the user can still keep it.
TEST_F(LoadSettingsTest, AVersionOfTheWrongTypeIsAskedAboutLikeAnOlderOne) {
  for (Answer answer : {Answer::No, Answer::Yes}) {
    testing::SettingsRig fresh;
    fresh.store.SetText(kSettingsKeyName, "AppVersion", "300");
    fresh.store.SetNumber(kSettingsKeyName, "WorkMode", 2);
    fresh.messages.answers = {answer};
    Settings loaded;
    AutostartChoice choice = AutostartChoice::Disabled;
    LoadSettings(loaded, choice, LoadRequest{}, fresh.ports, [] { return true; });
    ASSERT_EQ(fresh.messages.shown.size(), 1u);
    EXPECT_EQ(fresh.messages.shown[0].first, fresh.English(830));
    EXPECT_EQ(fresh.store.KeyExists(kSettingsKeyName), answer == Answer::No);
    EXPECT_EQ(loaded.WorkMode, answer == Answer::No ? 2 : 0);
  }
}

// Answering No leaves 250 in the store, and the save then replaces it with 300, the version that
// is loaded without a question. The old QualityJPEG of 60 passes through both steps unchanged.
TEST_F(LoadSettingsTest, OldSettingsKeptOnNoAreSavedAsThisVersion) {
  StoreVersion(250);
  rig.store.SetNumber(kSettingsKeyName, "QualityJPEG", 60);
  rig.messages.answers = {Answer::No};
  Load();
  EXPECT_EQ(settings.QualityJPEG, 60);

  SettingsSaved settingsSaved;
  SaveSettings(settings, autostart, request.isAdmin, settingsSaved, rig.ports);
  EXPECT_EQ(rig.store.Number(kSettingsKeyName, "AppVersion"), 300);
  EXPECT_EQ(rig.store.Number(kSettingsKeyName, "QualityJPEG"), 60);
}

TEST_F(LoadSettingsTest, TheQuestionSpeaksTheStoredLanguage) {
  StoreVersion(250);
  rig.store.SetNumber(kSettingsKeyName, "Language", kRussian);
  Load();
  EXPECT_EQ(languageAtCheck, kRussian);
  ASSERT_EQ(rig.messages.shown.size(), 1u);
  EXPECT_EQ(rig.messages.shown[0].first, rig.Russian(830));
}

TEST_F(LoadSettingsTest, AKeyLeftByAOneShotRunIsDiscardedWithoutAQuestion) {
  // The key holds values but no AppVersion, so it does not count as a saved record. Even the
  // counter of 8 is dropped, back to 0, rather than carried over.
  rig.store.SetNumber(kSettingsKeyName, "WorkMode", 1);
  rig.store.SetNumber(kSettingsKeyName, "NumberAutosave", 8);
  rig.store.SetNumber(kSettingsKeyName, "NumberSerial", 0);
  Load();
  EXPECT_TRUE(rig.messages.shown.empty());
  EXPECT_EQ(settings.WorkMode, 0);
  EXPECT_EQ(settings.NumberAutosave, 0);
  EXPECT_FALSE(rig.store.KeyExists(kSettingsKeyName));
}

// Both the delete switch and the old version 250 would normally raise a question. Neither may do
// so here, as the instance check comes first and its false ends the start.
TEST_F(LoadSettingsTest, ASecondInstanceEndsBeforeAnythingIsAskedOrChanged) {
  for (bool keyExists : {true, false}) {
    testing::SettingsRig fresh;
    if (keyExists) fresh.store.SetNumber(kSettingsKeyName, "AppVersion", 250);
    Settings loaded;
    LoadRequest deleting{true, true};
    EXPECT_EQ(LoadSettings(loaded, autostart, deleting, fresh.ports, [] { return false; }),
              LoadOutcome::EndProcess);
    EXPECT_TRUE(fresh.messages.shown.empty());
    EXPECT_TRUE(fresh.store.Changes().empty());
    // The open for a missing key is logged as none and needs no close; a key that was opened must
    // be closed again on this early way out.
    Strings_ expected = {"open HKCU\\Software\\Tessellum readwrite -> none"};
    if (keyExists) {
      expected = {"open HKCU\\Software\\Tessellum readwrite", "close HKCU\\Software\\Tessellum"};
    }
    EXPECT_EQ(fresh.store.calls, expected);
  }
}

TEST_F(LoadSettingsTest, StoredSettingsComeBackEveryField) {
  const Settings stored = testing::DistinctSettings();
  rig.StoreSettings(stored);
  ASSERT_EQ(Load(), LoadOutcome::Continue);
  EXPECT_EQ(testing::DifferingFields(settings, stored), Strings_{});
  // Derived defaults are not computed for stored settings.
  EXPECT_TRUE(rig.store.Changes().empty());
}

// Numbers out of range are treated according to their field. WorkMode 7 and QualityJPEG 250 are
// cut to the upper limits 3 and 100, a PriorityClass of 5 or a HotKey2Mode of 3 is refused, and an
// IncludeCursor of 5 counts as true. The stored names count from 1 and the arrays from 0, so
// Sound3 is Sounds[2].
TEST_F(LoadSettingsTest, NumbersAreTakenAsTheControlsTakeThem) {
  StoreVersion(300);
  rig.store.SetNumber(kSettingsKeyName, "WorkMode", 7);
  rig.store.SetNumber(kSettingsKeyName, "PriorityClass", 5);
  rig.store.SetNumber(kSettingsKeyName, "HotKey2Mode", 3);
  rig.store.SetNumber(kSettingsKeyName, "Sound3", -1);
  rig.store.SetNumber(kSettingsKeyName, "QualityJPEG", 250);
  rig.store.SetNumber(kSettingsKeyName, "IncludeCursor", 5);
  rig.store.SetNumber(kSettingsKeyName, "Language", 5);
  rig.store.SetNumber(kSettingsKeyName, "GraphFormatAutosave", 99);
  Load();
  EXPECT_EQ(settings.WorkMode, 3);
  EXPECT_EQ(settings.PriorityClass, 0);  // none of the list's: left as it was
  EXPECT_EQ(settings.HotKeyModes[1], 0);  // outside the group: left as it was
  EXPECT_EQ(settings.Sounds[2], 2);
  EXPECT_EQ(settings.QualityJPEG, 100);
  EXPECT_TRUE(settings.IncludeCursor);
  EXPECT_EQ(settings.Language, kEnglish);  // the system's
  EXPECT_EQ(rig.strings.Language(), kEnglish);
  EXPECT_EQ(settings.GraphFormatAutosave, 1);

  // Saved back as values the lists show, never as a list with nothing selected.
  SettingsSaved settingsSaved;
  SaveSettings(settings, autostart, request.isAdmin, settingsSaved, rig.ports);
  EXPECT_EQ(rig.store.Number(kSettingsKeyName, "PriorityClass"), 0);
  EXPECT_EQ(rig.store.Number(kSettingsKeyName, "Language"), kEnglish);
  EXPECT_EQ(rig.store.Number(kSettingsKeyName, "WorkMode"), 3);
}

// A key kept from this version but lacking a value, or holding one that cannot be read as its
// type, gives that value as a first start gives it: the shots go to the pictures folder, not to the
// built-in last resort.
TEST_F(LoadSettingsTest, AValueMissingOrUnreadableIsWhatAFirstStartGives) {
  // Gives both rigs the same locale, folders and sound file, so that defaults derived from them
  // come out alike and a difference can come from the stored values alone.
  const auto machine = [](testing::SettingsRig& r, const std::string& locale) {
    r.environment.localeLanguage = locale;
    r.environment.folders = {{SpecialFolder::Pictures, "C:\\Users\\ann\\Pictures"},
                             {SpecialFolder::Windows, "C:\\Windows"}};
    r.environment.files = {"C:\\Windows\\Media\\chimes.wav"};
  };
  for (const std::string locale : {"English", "Russian"}) {
    testing::SettingsRig first;
    machine(first, locale);
    Settings fresh;
    LoadSettings(fresh, autostart, request, first.ports, [] { return true; });
    ASSERT_EQ(fresh.DirAutosave, "C:\\Users\\ann\\Pictures\\Screenshots\\");

    Settings stored = testing::DistinctSettings();
    stored.Language = fresh.Language;  // the texts of a first start speak the system's language
    for (const SettingField& field : SettingsSchema()) {
      if (field.key == SettingKey::AppVersion) continue;  // without it the key is not this program's
      for (bool missing : {true, false}) {
        SCOPED_TRACE(std::string(field.name) + (missing ? " missing" : " of another type") + ", " + locale);
        // The language stored is the other one, so that its loss shows.
        Settings kept = stored;
        // The two languages are 0 and 1, so subtracting from 1 gives the other.
        if (field.key == SettingKey::Language) kept.Language = 1 - fresh.Language;
        testing::SettingsRig r;
        machine(r, locale);
        r.StoreSettings(kept);
        // Both passes begin without the value. The second then puts one of the wrong type in its
        // place: 7 for a text, or the text 1 for a number, which must not be parsed.
        r.store.keys[kSettingsKeyName].erase(std::string(field.name));
        if (!missing && field.Type() == ValueType::String) r.store.SetNumber(kSettingsKeyName, std::string(field.name), 7);
        if (!missing && field.Type() != ValueType::String) r.store.SetText(kSettingsKeyName, std::string(field.name), "1");
        Settings loaded;
        LoadSettings(loaded, autostart, request, r.ports, [] { return true; });
        EXPECT_TRUE(SameValue(loaded, fresh, field)) << (field.Type() == ValueType::String
                                                            ? StoredText(loaded, field)
                                                            : std::to_string(StoredNumber(loaded, field)));
        // Every other value is the stored one.
        Settings expected = kept;
        // What should come back is the stored record with this one field taken from the first
        // start, which shows that a lost value does not disturb its neighbours.
        if (field.Type() == ValueType::String) {
          ApplyStoredText(expected, field, StoredText(fresh, field));
        } else {
          ApplyStoredNumber(expected, field, StoredNumber(fresh, field));
        }
        EXPECT_EQ(testing::DifferingFields(loaded, expected), Strings_{});
      }
    }
  }
}

// A value of the wrong type leaves the default standing and the load goes on: NumberSerial, stored
// properly, still arrives as 12. A text 2 does not become the number 2.
TEST_F(LoadSettingsTest, ValuesOfAnotherTypeAreSkipped) {
  StoreVersion(300);
  rig.store.SetText(kSettingsKeyName, "WorkMode", "2");
  rig.store.SetNumber(kSettingsKeyName, "DirAutosave", 5);
  rig.store.SetBinary(kSettingsKeyName, "QualityJPEG");
  rig.store.SetText(kSettingsKeyName, "NameAutosave", "");
  rig.store.SetNumber(kSettingsKeyName, "NumberSerial", 12);
  Load();
  EXPECT_EQ(settings.WorkMode, 0);
  EXPECT_EQ(settings.DirAutosave, "C:\\Screenshots");  // no pictures or documents folder here
  EXPECT_EQ(settings.QualityJPEG, 85);
  EXPECT_EQ(settings.NameAutosave, "");  // an empty text is a text
  EXPECT_EQ(settings.NumberSerial, 12);
}

// The editor rewrites what it understands in its own form, with Ctrl before Alt and the caret read
// as Ctrl, so alt+ctrl+k becomes Ctrl+Alt+K.
TEST_F(LoadSettingsTest, HotkeyTextsGoThroughTheEditor) {
  StoreVersion(300);
  rig.store.SetText(kSettingsKeyName, "UserHotKey1", "alt+ctrl+k");
  rig.store.SetText(kSettingsKeyName, "UserHotKey2", "^Num *");
  rig.store.SetText(kSettingsKeyName, "UserHotKey3", "Ctrl+5");
  rig.store.SetText(kSettingsKeyName, "UserHotKey4", "Hyper+Q");
  rig.store.SetText(kSettingsKeyName, "UserHotKey5", "");
  Load();
  EXPECT_EQ(settings.UserHotKeys[0], "Ctrl+Alt+K");
  EXPECT_EQ(settings.UserHotKeys[1], "Ctrl+Num *");
  EXPECT_EQ(settings.UserHotKeys[2], "Ctrl+5");
  EXPECT_EQ(settings.UserHotKeys[3], "");  // no key of that name: an empty editor
  EXPECT_EQ(settings.UserHotKeys[4], "");

  // An empty editor is not saved: the stored text stays.
  SettingsSaved settingsSaved;
  SaveSettings(settings, autostart, request.isAdmin, settingsSaved, rig.ports);
  EXPECT_EQ(rig.store.Text(kSettingsKeyName, "UserHotKey4"), "Hyper+Q");
  EXPECT_EQ(rig.store.Text(kSettingsKeyName, "UserHotKey1"), "Ctrl+Alt+K");
}

// The load asks the system for no fonts: the stored name waits for the font-choice rule until the
// Watermark page or an inscription needs the font, and the fonts are then enumerated once.
TEST_F(LoadSettingsTest, TheFontWaitsForTheFontChoiceUntilItIsNeeded) {
  StoreVersion(300);
  rig.store.SetText(kSettingsKeyName, "FontName", "tahoma");  // letter case counts
  Load();
  EXPECT_EQ(settings.FontName, "tahoma");
  EXPECT_TRUE(rig.view.CallsOf("ShowFontList").empty());
  EXPECT_EQ(rig.environment.fontQueries, 0);

  FontChoice fonts(rig.environment);
  // The font list has Tahoma but not tahoma, so the rule finds no match and puts Arial in the
  // record.
  fonts.CheckRecordFont(settings);
  EXPECT_EQ(settings.FontName, "Arial");
  EXPECT_EQ(fonts.SortedFonts(), (Strings_{"arial", "Arial", "Courier New", "Tahoma"}));
  // Once checked, the record's font is the user's to choose; the list is not asked for again.
  settings.FontName = "Courier New";
  fonts.CheckRecordFont(settings);
  EXPECT_EQ(settings.FontName, "Courier New");
  // Two checks and a sorted list cost one query together, so the FontChoice object has to hold on
  // to the list.
  EXPECT_EQ(rig.environment.fontQueries, 1);
}

// Left and Top are stored in both passes; Coordinates alone decides whether they reach the window.
// The negative -20 is passed on as it is.
TEST_F(LoadSettingsTest, TheWindowMovesOnlyWhileItsPositionIsRestored) {
  for (bool restore : {false, true}) {
    testing::SettingsRig fresh;
    fresh.store.SetNumber(kSettingsKeyName, "AppVersion", 300);
    fresh.store.SetNumber(kSettingsKeyName, "Coordinates", restore);
    fresh.store.SetNumber(kSettingsKeyName, "Left", 300);
    fresh.store.SetNumber(kSettingsKeyName, "Top", -20);
    Settings loaded;
    LoadSettings(loaded, autostart, request, fresh.ports, [] { return true; });
    Strings_ moves = fresh.view.CallsOf("SetMainWindow");
    Strings_ expected;
    if (restore) expected = {"SetMainWindowLeft(300)", "SetMainWindowTop(-20)"};
    EXPECT_EQ(moves, expected);
  }
}

TEST_F(LoadSettingsTest, ControlsReactAsToAUsersChange) {
  rig.StoreSettings(testing::DistinctSettings());
  Load();
  // No reactions of the hotkey choices, the editors or the tray check box during the load; which
  // controls can be used follows from the record.
  EXPECT_EQ(rig.view.calls,
            (Strings_{"SetMainWindowLeft(-120)", "SetMainWindowTop(640)", "ApplyStayOnTop(1)"}));
}

struct ProbeCase {
  bool userValue;
  bool machineValue;
  AutostartChoice shown;
};

class AutostartProbeTest : public LoadSettingsTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(AutostartProbeTest, TheMachineValueWins) {
  StoreVersion(300);
  // A binary value and an empty text both count: the probe looks for the value's presence, not its
  // type or contents.
  if (GetParam().userValue) rig.store.SetBinary(kUserRunKeyName, "Tessellum");
  if (GetParam().machineValue) rig.store.SetText(kMachineRunKeyName, "Tessellum", "");
  Load();
  EXPECT_EQ(autostart, GetParam().shown);
  // Probing only reads.
  EXPECT_TRUE(rig.store.Changes().empty());
}

INSTANTIATE_TEST_SUITE_P(Values, AutostartProbeTest,
                         ::testing::Values(ProbeCase{false, false, AutostartChoice::Disabled},
                                           ProbeCase{true, false, AutostartChoice::CurrentUser},
                                           ProbeCase{false, true, AutostartChoice::AllUsers},
                                           ProbeCase{true, true, AutostartChoice::AllUsers}));

}  // namespace
}  // namespace tessellum
