// The settings and autostart values in a real registry: types, round trips and the odd stored value.
#include <gtest/gtest.h>

#include "fakes/sample_settings.h"
#include "registry_sandbox.h"
#include "settings/registry_load.h"
#include "settings/registry_save.h"
#include "settings/win32/registry_store.h"
#include "system_ports.h"

namespace tessellum {
namespace {

// Checks the registry store from both sides. Some tests write through the store or the settings
// code and look at the raw value through the sandbox; others plant a raw value and read it back
// through the store. The fixture gives the sandbox's two keys to the store as its user and machine
// roots, so a path such as Software\Tessellum lands below a throwaway key. GoogleTest builds a new
// fixture for each test, so no test sees values another one left.
constexpr wchar_t kSettings[] = L"Software\\Tessellum";
// The raw checks use these wide paths while the store gets kSettingsKey and kRunKey. Each pair has
// to name the same key, or a planted value is not found and a written one looks missing.
constexpr wchar_t kRun[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// The spaces are deliberate test data: in a Run command line, an unquoted path can be cut at its
// first space.
const std::string kProgram = "C:\\Program Files\\Tessellum Test\\tessellum.exe";

class RegistryStoreTest : public ::testing::Test {
 protected:
  // Declaration order matters: the store takes the sandbox's handles and the ports take the store.
  // Destruction runs backwards, so the sandbox closes and deletes its keys last.
  testing::RegistrySandbox sandbox;
  RegistryStore store{sandbox.User(), sandbox.Machine()};
  testing::SystemPorts system{store, kProgram};
  SettingsPorts& ports = system.ports;
  SystemDefaults& environment = system.environment;
  testing::FakeSettingsView& view = system.view;
  testing::FakeMessageBoxes& messages = system.messages;
};

TEST_F(RegistryStoreTest, EveryFieldSurvivesASaveAndALoad) {
  Settings saved = testing::DistinctSettings();
  // A font of this machine, as the font choice keeps only those.
  std::vector<std::string> fonts = SortedFontList(environment.InstalledFontFamilies());
  ASSERT_FALSE(fonts.empty());
  saved.FontName = fonts.back();
  // The save gets a copy, so `saved` remains the expected value whatever happens to the argument.
  Settings settings = saved;
  // The window's position agrees with Left and Top, so the final comparison holds whether the save
  // takes them from the view or from the settings.
  view.position = {saved.Left, saved.Top};
  SettingsSaved settingsSaved;
  SaveSettings(settings, AutostartChoice::Disabled, true, settingsSaved, ports);
  ASSERT_TRUE(settingsSaved.Saved());

  for (const SettingField& field : SettingsSchema()) {
    // Widening char by char is right only for ASCII field names.
    std::wstring name(field.name.begin(), field.name.end());
    DWORD expected = field.Type() == ValueType::String ? REG_SZ : REG_DWORD;
    EXPECT_EQ(sandbox.TypeOf(sandbox.User(), kSettings, name.c_str()), expected) << field.name;
  }

  // Starts from the defaults, so a field the load skips is reported wherever its saved value
  // differs from the default.
  Settings loaded;
  AutostartChoice autostart = AutostartChoice::Disabled;
  ASSERT_EQ(LoadSettings(loaded, autostart, LoadRequest{true, false}, ports, [] { return true; }),
            LoadOutcome::Continue);
  EXPECT_EQ(testing::DifferingFields(loaded, saved), std::vector<std::string>{});
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RegistryStoreTest, ReadsTextsAsStoredAndSkipsOtherTypes) {
  // Only the size is used: characters plus terminator, two bytes each. The 19 characters of the
  // expandable path give (19 + 1) * 2 = 40 bytes.
  auto text = [](const std::wstring& s) { return std::make_pair(s.c_str(), static_cast<DWORD>((s.size() + 1) * 2)); };
  const std::wstring expandable = L"%USERPROFILE%\\Shots";
  sandbox.Set(kSettings, L"DirAutosave", REG_EXPAND_SZ, expandable.c_str(), text(expandable).second);
  sandbox.Set(kSettings, L"NameAutosave", REG_SZ, L"", 0);                  // zero length
  sandbox.Set(kSettings, L"NameSerial", REG_SZ, L"Unended", 7 * 2);         // no terminator
  // Eight characters, counting the inner zero, and the terminator make 9 * 2 = 18 bytes; the read
  // has to stop at "cut".
  sandbox.Set(kSettings, L"LastSavePath", REG_SZ, L"cut\0rest", 9 * 2);     // an inner zero
  DWORD number = 2;
  sandbox.Set(kSettings, L"ExecuteCommand", REG_DWORD, &number, sizeof number);
  sandbox.Set(kSettings, L"WorkMode", REG_SZ, L"2", 2 * 2);
  unsigned long long wide = 1;
  sandbox.Set(kSettings, L"QualityJPEG", REG_QWORD, &wide, sizeof wide);
  sandbox.Set(kSettings, L"InsX", REG_BINARY, &number, 2);
  sandbox.Set(kSettings, L"InsY", REG_DWORD, &number, sizeof number);

  auto key = store.Open(StoreScope::CurrentUser, kSettingsKey, KeyAccess::Read);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadText("DirAutosave"), "%USERPROFILE%\\Shots");
  EXPECT_EQ(key->ReadText("NameAutosave"), "");
  EXPECT_EQ(key->ReadText("NameSerial"), "Unended");
  EXPECT_EQ(key->ReadText("LastSavePath"), "cut");
  EXPECT_EQ(key->ReadText("ExecuteCommand"), std::nullopt);
  EXPECT_EQ(key->ReadNumber("WorkMode"), std::nullopt);
  EXPECT_EQ(key->ReadNumber("QualityJPEG"), std::nullopt);
  EXPECT_EQ(key->ReadNumber("InsX"), std::nullopt);
  EXPECT_EQ(key->ReadNumber("InsY"), 2);
  EXPECT_EQ(key->ReadText("Missing"), std::nullopt);
  // Presence does not depend on type: InsX exists although ReadNumber gives nothing for it.
  EXPECT_TRUE(key->HasValue("InsX"));
  EXPECT_FALSE(key->HasValue("Missing"));
}

TEST_F(RegistryStoreTest, KeysAreOpenedAsAskedAndDeletedWhole) {
  // These come before the Create below, as they show that neither Read nor ReadWrite makes a
  // missing key.
  EXPECT_EQ(store.Open(StoreScope::CurrentUser, kSettingsKey, KeyAccess::Read), nullptr);
  EXPECT_EQ(store.Open(StoreScope::CurrentUser, kSettingsKey, KeyAccess::ReadWrite), nullptr);
  {
    auto key = store.Open(StoreScope::CurrentUser, kSettingsKey, KeyAccess::Create);
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->WriteText("Name", "Ünïcode ✓"));
    // A negative number shows that the sign survives storage in an unsigned DWORD.
    EXPECT_TRUE(key->WriteNumber("Colour", -1));
  }
  // Creates a subkey, so that the deletion below must remove a whole tree; a plain key deletion
  // fails while subkeys exist.
  sandbox.Set(L"Software\\Tessellum\\Sub", L"X", REG_SZ, L"x", 4);
  {
    auto key = store.Open(StoreScope::CurrentUser, kSettingsKey, KeyAccess::ReadWrite);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->ReadText("Name"), "Ünïcode ✓");
    EXPECT_EQ(key->ReadNumber("Colour"), -1);
    EXPECT_TRUE(key->DeleteValue("Colour"));
    EXPECT_FALSE(key->HasValue("Colour"));
  }
  EXPECT_TRUE(store.DeleteTree(StoreScope::CurrentUser, kSettingsKey));
  EXPECT_EQ(store.Open(StoreScope::CurrentUser, kSettingsKey, KeyAccess::Read), nullptr);
  EXPECT_FALSE(store.DeleteTree(StoreScope::CurrentUser, kSettingsKey));
  // The machine's stand-in is a hive of its own.
  EXPECT_EQ(sandbox.TypeOf(sandbox.Machine(), kSettings, L"Name"), static_cast<DWORD>(REG_NONE));
}

TEST_F(RegistryStoreTest, TheUsersRunValueIsTheQuotedPathAndGoesAway) {
  UpdateAutostart(store, AutostartChoice::CurrentUser, true, kProgram);
  EXPECT_EQ(sandbox.TypeOf(sandbox.User(), kRun, L"Tessellum"), static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(store.Open(StoreScope::CurrentUser, kRunKey, KeyAccess::Read)->ReadText("Tessellum"),
            "\"" + kProgram + "\"");
  EXPECT_EQ(sandbox.TypeOf(sandbox.Machine(), kRun, L"Tessellum"), static_cast<DWORD>(REG_NONE));
  // The argument passed differs from the answer expected, so the answer has to come from the
  // stored value.
  EXPECT_EQ(ProbeAutostart(store, AutostartChoice::Disabled), AutostartChoice::CurrentUser);

  UpdateAutostart(store, AutostartChoice::Disabled, true, kProgram);
  EXPECT_EQ(sandbox.TypeOf(sandbox.User(), kRun, L"Tessellum"), static_cast<DWORD>(REG_NONE));
  EXPECT_EQ(ProbeAutostart(store, AutostartChoice::Disabled), AutostartChoice::Disabled);
}

}  // namespace
}  // namespace tessellum
