// Settings files through the system's private-profile functions: what the export writes, what the
// system and the import read back, and files that are not what they should be.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fakes/sample_settings.h"
#include "settings/exchange.h"
#include "settings/win32/ini_profile_file.h"
#include "settings/win32/registry_store.h"
#include "system_ports.h"
#include "ui/text.h"

namespace tessellum {
namespace {

// Runs whole exports and imports against real files in a temporary folder, with the file dialogs
// answered by a preset name and the messages recorded. A test sets the file through Export or
// Import, then compares three views of it: the raw bytes, what the system's profile functions
// read, and the settings an import gives back. One test works on the profile file class directly.
// Others damage, lock or delete the file first and check both the reported message and what is
// left on disk.
class ScriptedDialogs : public ExchangeDialogs {
 public:
  std::optional<std::string> file;
  std::optional<std::string> ChooseExportFile(const std::string&) override { return file; }
  std::optional<std::string> ChooseImportFile() override { return file; }
};

class TempFolder {
 public:
  // The process number and the tick count keep the folders of parallel or repeated runs apart.
  TempFolder() {
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    path_ = std::wstring(base) + L"tessellum-ini-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(GetTickCount64());
    CreateDirectoryW(path_.c_str(), nullptr);
  }
  ~TempFolder() {
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((path_ + L"\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        std::wstring file = path_ + L"\\" + data.cFileName;
        // DeleteFileW refuses a read-only file, and one of the tests leaves its file marked so if
        // it stops early.
        SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(file.c_str());
      } while (FindNextFileW(find, &data));
      // The search handle keeps the folder in use, so it is closed before the folder is removed.
      // Only plain files are deleted above; a subfolder would make RemoveDirectoryW fail.
      FindClose(find);
    }
    RemoveDirectoryW(path_.c_str());
  }
  std::string File(const std::string& name) const { return ui::Narrow(path_) + "\\" + name; }

 private:
  std::wstring path_;
};

std::string ReadBytes(const std::string& path) {
  std::ifstream in(std::filesystem::path(ui::Widen(path)), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The text of a UTF-16 file with its byte-order mark, as UTF-8.
std::string ReadUnicode(const std::string& path) {
  const std::string bytes = ReadBytes(path);
  // A file without the mark gives an empty text, so a caller that searches the result also finds
  // out when the file is not UTF-16.
  if (!bytes.starts_with("\xFF\xFE")) return {};
  // The mark takes two bytes and each unit two more: a file of 10 bytes holds 4 units.
  std::wstring text((bytes.size() - 2) / 2, L'\0');
  std::memcpy(text.data(), bytes.data() + 2, text.size() * sizeof(wchar_t));
  return ui::Narrow(text);
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // Binary mode keeps the line ends and bytes as given, and the unnamed stream is closed before
  // the function returns, so the file can be opened again at once.
  std::ofstream(std::filesystem::path(ui::Widen(path)), std::ios::binary) << bytes;
}

std::wstring ProfileString(const std::string& path, const wchar_t* section, const wchar_t* key) {
  wchar_t buffer[4096] = {};
  // The default text tells a missing key from an empty value. This reads through the system alone,
  // so it checks an export independently of the import code.
  GetPrivateProfileStringW(section, key, L"<none>", buffer, 4096, ui::Widen(path).c_str());
  return buffer;
}

class IniProfileFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> fonts = SortedFontList(environment.InstalledFontFamilies());
    ASSERT_FALSE(fonts.empty());
    // The font is taken from the installed ones, so that the sample names a font this machine has.
    sample.FontName = fonts.back();
    // The view stands at the sample's own corner, so the view and the settings agree on the
    // position.
    view.position = {sample.Left, sample.Top};
  }

  // The settings come by value, so whatever the export does to them, the caller's sample stays as
  // it was for the comparison afterwards.
  void Export(Settings settings, const std::string& chosen) {
    dialogs.file = chosen;
    ExportSettings(settings, ports, dialogs, files);
  }

  Settings Import(const std::string& path) {
    // Starts from fresh settings, so a value of the sample can only appear here by coming out of
    // the file.
    Settings settings;
    dialogs.file = path;
    ImportSettings(settings, ports, dialogs, files);
    return settings;
  }

  TempFolder folder;
  RegistryStore store;  // not touched by an export or an import
  testing::SystemPorts system{store};
  // These references point into system, which therefore has to be declared before them, as store
  // has to be before system.
  SettingsPorts& ports = system.ports;
  SystemDefaults& environment = system.environment;
  testing::FakeSettingsView& view = system.view;
  testing::FakeMessageBoxes& messages = system.messages;
  ScriptedDialogs dialogs;
  IniProfileFiles files;
  Settings sample = testing::DistinctSettings();
};

TEST_F(IniProfileFileTest, AnExportReadsBackBySystemAndImportsEveryField) {
  // The name is given without an extension, and the export has to add .ini itself.
  Export(sample, folder.File("exported"));
  const std::string path = folder.File("exported.ini");
  const wchar_t* section = L"Tessellum Settings";
  EXPECT_EQ(ProfileString(path, section, L"AppVersion"), L"300");
  EXPECT_EQ(ProfileString(path, section, L"WorkMode"), L"2");
  EXPECT_EQ(ProfileString(path, section, L"Left"), L"-120");
  // Colours are written as decimal numbers: 11259375 is 0xABCDEF.
  EXPECT_EQ(ProfileString(path, section, L"InscriptionBackGroundColor"), L"11259375");
  EXPECT_EQ(ProfileString(path, section, L"PriorityAutoChange"), L"0");
  EXPECT_EQ(ProfileString(path, section, L"UserHotKey5"), L"Shift+Ctrl+Alt+Z");
  EXPECT_EQ(ProfileString(path, section, L"HotKey6Mode"), L"1");
  EXPECT_EQ(ProfileString(path, section, L"UserHotKey6"), L"Ctrl+Alt+P");
  EXPECT_EQ(ProfileString(path, section, L"ExecuteCommand"), ui::Widen(sample.ExecuteCommand));
  EXPECT_TRUE(messages.shown.empty());

  EXPECT_EQ(testing::DifferingFields(Import(path), sample), std::vector<std::string>{});
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(IniProfileFileTest, TwoExportsKeepOtherSectionsAndWriteEachKeyOnce) {
  const std::string path = folder.File("shared.ini");
  WriteBytes(path, "[Before]\r\nA=1\r\n\r\n[Tessellum Settings]\r\nWorkMode=3\r\nMine=x\r\n\r\n[After]\r\nB=2\r\n");
  Export(sample, path);
  // The first export wrote 2 over the file's 3. Another value now shows that the second export
  // replaces the key and does not add a line.
  sample.WorkMode = 1;
  Export(sample, path);

  const std::string text = ReadUnicode(path);
  size_t count = 0;
  // The search goes on one character past each hit, so every further occurrence is counted. A file
  // that is not UTF-16 gives an empty text and a count of 0, which fails too.
  for (size_t at = text.find("WorkMode="); at != std::string::npos; at = text.find("WorkMode=", at + 1)) ++count;
  EXPECT_EQ(count, 1u) << text;
  EXPECT_EQ(ProfileString(path, L"Before", L"A"), L"1");
  EXPECT_EQ(ProfileString(path, L"After", L"B"), L"2");
  EXPECT_EQ(ProfileString(path, L"Tessellum Settings", L"Mine"), L"x");
  EXPECT_EQ(ProfileString(path, L"Tessellum Settings", L"WorkMode"), L"1");
}

// Texts outside the ANSI code page come back from the file the export writes, and from an ANSI
// file the export rewrote; files of both kinds are imported.
TEST_F(IniProfileFileTest, CyrillicAndChineseTextsSurviveTheRoundTrip) {
  sample.InscriptionText = "Снимок экрана";
  // Chinese and Cyrillic in one path, so the usual one-byte code pages cannot hold the whole text.
  sample.DirAutosave = "C:\\截图\\Снимки\\";
  Export(sample, folder.File("unicode"));
  const std::string path = folder.File("unicode.ini");
  EXPECT_TRUE(ReadBytes(path).starts_with("\xFF\xFE")) << "UTF-16 with its byte-order mark";
  EXPECT_EQ(testing::DifferingFields(Import(path), sample), std::vector<std::string>{});

  const std::string ansi = folder.File("ansi.ini");
  WriteBytes(ansi, "[Other]\r\nKept=yes\r\n[Tessellum Settings]\r\nWorkMode=3\r\n");
  // The file is imported before the export touches it, which proves that the ANSI form is accepted
  // as it stands.
  EXPECT_EQ(Import(ansi).WorkMode, 3);
  Export(sample, ansi);
  EXPECT_EQ(ProfileString(ansi, L"Other", L"Kept"), L"yes");
  EXPECT_EQ(testing::DifferingFields(Import(ansi), sample), std::vector<std::string>{});
  EXPECT_TRUE(messages.shown.empty());
}

// Most editors save UTF-8 without a byte-order mark; the system would read such a file as ANSI.
TEST_F(IniProfileFileTest, UnmarkedUtf8IsReadAsUtf8AndAnsiAsAnsi) {
  const std::string head = "[Tessellum Settings]\r\nAppVersion=300\r\nWorkMode=1\r\n";
  // The Cyrillic name is valid UTF-8 with or without the mark. In the ANSI case the byte E9 would
  // open a three-byte UTF-8 sequence, but a carriage return follows it, so the file cannot be
  // UTF-8 and is read in the system's code page. That case needs code page 1252.
  const struct {
    const char* story;
    std::string bytes;
    std::string name;
  } cases[] = {
      {"UTF-8 without a mark", head + "NameAutosave=\xD0\xA2\xD0\xB5\xD1\x81\xD1\x82\r\n", "Тест"},
      {"UTF-8 with a mark", "\xEF\xBB\xBF" + head + "NameAutosave=\xD0\xA2\xD0\xB5\xD1\x81\xD1\x82\r\n", "Тест"},
      {"ANSI (Windows-1252 here)", head + "NameAutosave=Caf\xE9\r\n", "Café"},
      {"plain ASCII", head + "NameAutosave=Shot-\r\n", "Shot-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.story);
    const std::string path = folder.File("encoding.ini");
    WriteBytes(path, c.bytes);
    messages.shown.clear();
    const Settings settings = Import(path);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(settings.WorkMode, 1);
    EXPECT_EQ(settings.NameAutosave, c.name);
  }
}

// An export into a UTF-8 file without a mark keeps the file's other texts.
TEST_F(IniProfileFileTest, AnExportIntoUnmarkedUtf8KeepsItsOtherTexts) {
  const std::string path = folder.File("notes.ini");
  WriteBytes(path, "[Заметки]\r\nПапка=C:\\Снимки\r\n");
  Export(sample, path);
  // The profile functions take an unmarked file as ANSI, so the Cyrillic section can be found here
  // only if the export also converted the texts it did not write itself.
  EXPECT_EQ(ProfileString(path, L"Заметки", L"Папка"), L"C:\\Снимки");
  EXPECT_EQ(testing::DifferingFields(Import(path), sample), std::vector<std::string>{});
}

TEST_F(IniProfileFileTest, TextsComeBackExactlyWhateverTheirEnds) {
  IniProfileFile file(folder.File("texts.ini"));
  // On reading, the profile functions drop blanks around a value and one pair of enclosing quotes.
  // These texts carry blanks or quotes at their ends, or are empty, and must come back unchanged
  // all the same.
  const std::vector<std::string> texts = {"plain", " lead", "trail ", "\"quoted\"", "'single'",
                                          "\"C:\\a b\\x.exe\" \"%FILENAME%\"", "a\"b", "\"", "", "x=y;z"};
  for (size_t i = 0; i < texts.size(); ++i) {
    ASSERT_TRUE(file.WriteText("S", "K" + std::to_string(i), texts[i]));
  }
  ASSERT_TRUE(file.Save());
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(file.ReadText("S", "K" + std::to_string(i)), texts[i]);
  // The section was written as S and is asked for as s, so names must match without regard to
  // case. The key with the empty text counts as well.
  EXPECT_EQ(file.Keys("s").size(), texts.size());
  EXPECT_TRUE(file.Keys("Missing").empty());
}

TEST_F(IniProfileFileTest, AFailedExportIsReportedWithTheFullName) {
  // The folder does not exist, so the file cannot be created. The message must show the name with
  // the added extension, not the one that was chosen.
  Export(sample, folder.File("no such folder\\settings"));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].second, MessageKind::Error);
  EXPECT_NE(messages.shown[0].first.find(folder.File("no such folder\\settings.ini")), std::string::npos);
}

// The names in the folder, for what an export leaves beside its file.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW((ui::Widen(folder) + L"\\*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = data.cFileName;
    if (name != L"." && name != L"..") names.push_back(ui::Narrow(name));
  } while (FindNextFileW(find, &data));
  FindClose(find);
  // The order of a folder search depends on the file system, so the names are sorted to be
  // comparable.
  std::sort(names.begin(), names.end());
  return names;
}

// Another program holds the file open without sharing it, as long as this lives.
class HeldOpen {
 public:
  // A share mode of 0 makes every other attempt to open the file for reading or writing fail until
  // the handle is closed. Held tells whether the lock was gained, and a test must check it before
  // relying on it.
  explicit HeldOpen(const std::string& path)
      : file_(CreateFileW(ui::Widen(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldOpen() {
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  }
  bool Held() const { return file_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE file_;
};

// A file that cannot be replaced is left byte for byte as it was, with nothing beside it, and the
// save-error message names it.
TEST_F(IniProfileFileTest, AnExportThatCannotBeWrittenLeavesTheOldFileAsItWas) {
  const std::string path = folder.File("kept.ini");
  // The text holds UTF-8 bytes without a mark, so even a mere change of encoding would show in the
  // byte comparison.
  const std::string old = "[Tessellum Settings]\r\nWorkMode=3\r\nNameAutosave=\xD0\xA2\xD0\xB5\r\n[Mine]\r\nA=1\r\n";
  for (const char* story : {"read-only", "held open by another program"}) {
    SCOPED_TRACE(story);
    // The first round leaves the file read-only, and WriteBytes could not replace it in the
    // second. In the first round there is no file yet and the call has no effect.
    SetFileAttributesW(ui::Widen(path).c_str(), FILE_ATTRIBUTE_NORMAL);
    WriteBytes(path, old);
    messages.shown.clear();
    {
      // Lives only in the inner block: the lock has to last through the export but be gone before
      // ReadBytes opens the file.
      std::optional<HeldOpen> held;
      if (std::string(story) == "read-only") {
        SetFileAttributesW(ui::Widen(path).c_str(), FILE_ATTRIBUTE_READONLY);
      } else {
        held.emplace(path);
        ASSERT_TRUE(held->Held());
      }
      Export(sample, path);
    }
    EXPECT_EQ(ReadBytes(path), old);
    // The export may not leave a temporary or backup file behind either.
    EXPECT_EQ(NamesIn(folder.File("")), std::vector<std::string>{"kept.ini"});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, system.strings.Lookup(840) + path + system.strings.Lookup(841));
    EXPECT_EQ(messages.shown[0].second, MessageKind::Error);
  }
}

// A valid file that another program holds open, or one gone since it was chosen, is said to be
// unreadable, by name; nothing is imported.
TEST_F(IniProfileFileTest, AFileThatCannotBeReadIsSaidSoByName) {
  const std::string path = folder.File("held.ini");
  WriteBytes(path, "[Tessellum Settings]\r\nAppVersion=300\r\nWorkMode=2\r\n");
  // The held file comes first, because the other round deletes it.
  for (bool gone : {false, true}) {
    SCOPED_TRACE(gone ? "gone" : "held open");
    messages.shown.clear();
    Settings settings;
    {
      std::optional<HeldOpen> held;
      if (gone) {
        DeleteFileW(ui::Widen(path).c_str());
      } else {
        held.emplace(path);
        ASSERT_TRUE(held->Held());
      }
      settings = Import(path);
    }
    // The file says 2, so the initial 0 shows that nothing was taken from it.
    EXPECT_EQ(settings.WorkMode, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, system.strings.Lookup(895) + path + system.strings.Lookup(896));
    EXPECT_EQ(messages.shown[0].second, MessageKind::Error);
  }
}

struct BadFile {
  std::string story;
  std::string bytes;
  bool invalid;          // message 831
  int workMode;          // what the import leaves
  size_t textLength;     // of NameAutosave afterwards
};

std::vector<BadFile> BadFiles() {
  std::string binary;
  // 7919 is odd, so its multiples run through all 256 byte values in every 256 steps. The value of
  // [ is replaced by 0, so no line can open a section and the file has to count as invalid.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) % 256 == '[' ? 0 : (i * 7919) % 256);
  // The wanted key comes before the filler, and the filler sits in a section of its own, so only
  // the size is unusual.
  std::string big = "[Tessellum Settings]\r\nWorkMode=2\r\n[Padding]\r\n";
  while (big.size() < 10 * 1024 * 1024) big += "Filler=" + std::string(120, 'f') + "\r\n";
  // A length of 11 is the name an import leaves when the file gives none. The 5000-character value
  // is cut to 2047, the first of two equal keys wins, so 3 and not 1, and lines without an equals
  // sign do not count as keys.
  return {
      {"empty", "", true, 0, 11},
      {"binary", binary, true, 0, 11},
      {"10 MB long", big, false, 2, 11},
      {"5000-character value", "[Tessellum Settings]\r\nNameAutosave=" + std::string(5000, 'v') + "\r\n", false,
       0, 2047},
      {"duplicated keys", "[Tessellum Settings]\r\nWorkMode=3\r\nWorkMode=1\r\n", false, 3, 11},
      {"keys without =", "[Tessellum Settings]\r\nWorkMode 2\r\nNameAutosave\r\n", true, 0, 11},
  };
}

TEST_F(IniProfileFileTest, BadFilesAreReadAsTheSystemReadsThemAndLeftAsTheyAre) {
  for (const BadFile& bad : BadFiles()) {
    SCOPED_TRACE(bad.story);
    const std::string path = folder.File("bad.ini");
    WriteBytes(path, bad.bytes);
    messages.shown.clear();
    Settings settings = Import(path);
    EXPECT_EQ(messages.shown.size(), bad.invalid ? 1u : 0u);
    EXPECT_EQ(settings.WorkMode, bad.workMode);
    EXPECT_EQ(settings.NameAutosave.size(), bad.textLength);
    // An import only reads, so even a file it rejects keeps its bytes.
    EXPECT_EQ(ReadBytes(path), bad.bytes);
  }
}

// Run by its own test with TESSELLUM_INI_FOR_PYTHON naming a file: writes an export there, and
// beside it the values it should hold, for Python's configparser to check.
TEST_F(IniProfileFileTest, ExportForPython) {
  const char* target = std::getenv("TESSELLUM_INI_FOR_PYTHON");
  if (!target) GTEST_SKIP() << "run as the fixture of the Python check";
  std::string path = target;
  // A path that starts with a slash comes from a Unix host running this under Wine, where drive Z:
  // is the root: /tmp/a.ini becomes Z:\tmp\a.ini.
  if (path.starts_with('/')) {
    path = "Z:" + path;
    for (char& c : path) c = c == '/' ? '\\' : c;
  }
  // An older file would have its other contents kept by the export, so it is removed first.
  DeleteFileW(ui::Widen(path).c_str());
  Export(sample, path);
  ASSERT_TRUE(messages.shown.empty());
  // Binary mode keeps each line end a single line feed, so each line is a name, a tab and the
  // stored value.
  std::ofstream expected(std::filesystem::path(ui::Widen(path + ".expected")), std::ios::binary);
  for (const SettingField& field : SettingsSchema()) {
    expected << field.name << '\t'
             << (field.Type() == ValueType::String ? StoredText(sample, field)
                                                   : std::to_string(StoredNumber(sample, field)))
             << '\n';
  }
}

}  // namespace
}  // namespace tessellum
