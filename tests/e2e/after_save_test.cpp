// What the program hands a saved shot to: the user's command with the path filled in, the file
// opened by the program of its kind, and the folder opened through the shell. A helper program built with the tests stands in for the programs
// started, and writes down the arguments it received.
#include <gtest/gtest.h>

#include "driver.h"

namespace e2e {
namespace {

constexpr wchar_t kRecordVariable[] = L"TESSELLUM_RECORD_ARGUMENTS";

std::wstring ProgramDirectory() {
  const std::wstring program = ProgramPath();
  return program.substr(0, program.find_last_of(L'\\'));
}

std::wstring Helper() { return ProgramDirectory() + L"\\record_arguments.exe"; }

// One-shot autosave runs whose shots land in a folder with a blank in its name, and whose started
// programs record their arguments in this scenario's own file.
class AfterSave : public ::testing::Test {
 protected:
  void SetUp() override {
    registry::DeleteSettings();
    CreateDirectoryW(shots_.c_str(), nullptr);
    registry::WriteNumber(L"WorkMode", 1);
    registry::WriteText(L"DirAutosave", shots_);
    registry::WriteText(L"NameAutosave", L"Shot-");
    registry::WriteNumber(L"NumberAutosave", 7);
    registry::WriteNumber(L"FNameFormatAutosave", 2);
    registry::WriteNumber(L"GraphFormatAutosave", 0);
    registry::WriteNumber(L"ExecuteAfterSaving", 1);
    RemoveDirectoryW(kInjected);
    // The program passes its environment on to what it starts.
    SetEnvironmentVariableW(kRecordVariable, record_.c_str());
  }
  void TearDown() override {
    SetEnvironmentVariableW(kRecordVariable, nullptr);
    registry::DeleteSettings();
    for (const std::wstring& folder : {shots_, backup_}) {
      for (const auto& file : FilesIn(folder)) DeleteFileW((folder + L"\\" + file).c_str());
      RemoveDirectoryW(folder.c_str());
    }
    RemoveDirectoryW(kInjected);
  }

  // Takes a shot, and waits for the started program's record when one is expected.
  std::optional<std::vector<std::wstring>> ShootAndRecord(bool expectRun) {
    Program program(L"/screenshot_full");
    EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
    EXPECT_EQ(FilesIn(shots_), std::vector<std::wstring>{name_ + L"7.bmp"});
    if (expectRun) {
      WaitUntil([&] { return GetFileAttributesW(record_.c_str()) != INVALID_FILE_ATTRIBUTES; });
    } else {
      WaitUntil([] { return false; }, 2s);  // time enough for a program that should not start
    }
    if (GetFileAttributesW(record_.c_str()) == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    const auto bytes = ReadFileBytes(record_);
    std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    std::vector<std::wstring> arguments;
    for (size_t start = 0, end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1) {
      arguments.push_back(text.substr(start, end - start));
    }
    return arguments;
  }

  std::wstring SavedPath() const { return shots_ + L"\\" + name_ + L"7.bmp"; }

  // What a file name made into a command would make: a folder in the current one, which the
  // program and what it starts share with the test.
  static constexpr wchar_t kInjected[] = L"INJ";
  static bool Injected() { return GetFileAttributesW(kInjected) != INVALID_FILE_ATTRIBUTES; }

  TempDirectory folder_;
  const std::wstring shots_ = folder_.Path() + L"\\My Shots";
  const std::wstring backup_ = folder_.Path() + L"\\backup";
  const std::wstring record_ = folder_.Path() + L"\\arguments.txt";
  std::wstring name_ = L"Shot-";
};

struct CommandCase {
  const char* what;
  std::wstring command;
  bool runs;
  // The arguments from the saved path: the path whole, or none.
  enum { kWholePath, kNone } arguments;
};

class AfterSaveCommand : public AfterSave, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(AfterSaveCommand, StartsTheProgramWithTheArgumentsTheRulesGive) {
  registry::WriteNumber(L"ExecuteMode", 3);
  registry::WriteText(L"ExecuteCommand", GetParam().command);
  auto recorded = ShootAndRecord(GetParam().runs);
  if (!GetParam().runs) {
    EXPECT_FALSE(recorded.has_value()) << "a program was started";
    return;
  }
  ASSERT_TRUE(recorded.has_value()) << "the program did not start";
  switch (GetParam().arguments) {
    case CommandCase::kWholePath:
      EXPECT_EQ(*recorded, std::vector<std::wstring>{SavedPath()});
      break;
    case CommandCase::kNone:
      EXPECT_EQ(*recorded, std::vector<std::wstring>{});
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    E2e, AfterSaveCommand,
    ::testing::Values(
        CommandCase{"QuotedProgramAndPath", L"\"" + Helper() + L"\" \"%FILENAME%\"", true, CommandCase::kWholePath},
        CommandCase{"VariablesInAnyCase", L"%AppDir%\\record_arguments.exe \"%filename%\"", true,
                    CommandCase::kWholePath},
        // Quoted by the program: the blank does not split it.
        CommandCase{"UnquotedPathStaysOneArgument", L"%APPDIR%\\record_arguments.exe %FILENAME%", true,
                    CommandCase::kWholePath},
        CommandCase{"BlanksAroundTheCommandAreDropped", L"   \"" + Helper() + L"\"   ", true, CommandCase::kNone},
        // The shell reads an opening quote without its partner to the end of the line.
        CommandCase{"UnclosedQuoteInTheParameters", L"\"" + Helper() + L"\" \"%FILENAME%", true,
                    CommandCase::kWholePath},
        CommandCase{"QuotedProgramNeverClosed", L"\"" + Helper() + L" \"%FILENAME%", false, CommandCase::kNone},
        CommandCase{"OnlyAnOpeningQuote", L"\"%APPDIR%\\record_arguments.exe", false, CommandCase::kNone}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.what); });

// A shot named so that it would be commands of its own, in a folder with a blank, handed to cmd:
// cmd reads the name as one argument, as the program quoted it, and runs nothing else.
TEST_F(AfterSave, AFileNameWithAmpersandsIsOneArgumentThroughCmd) {
  name_ = L"x&mkdir INJ&";
  registry::WriteText(L"NameAutosave", name_);
  registry::WriteNumber(L"ExecuteMode", 3);
  // Beginning with the quoted program, the text after /c is one cmd would strip of its outer quotes.
  registry::WriteText(L"ExecuteCommand", L"cmd /c %APPDIR%\\record_arguments.exe %FILENAME%");
  auto recorded = ShootAndRecord(true);
  ASSERT_TRUE(recorded.has_value()) << "the program did not start";
  EXPECT_EQ(*recorded, std::vector<std::wstring>{SavedPath()});
  EXPECT_FALSE(Injected()) << "a part of the file name was run as a command";
}

TEST_F(AfterSave, AFileNameWithAmpersandsIsCopiedWholeByCmd) {
  name_ = L"x&mkdir INJ&";
  registry::WriteText(L"NameAutosave", name_);
  CreateDirectoryW(backup_.c_str(), nullptr);
  registry::WriteNumber(L"ExecuteMode", 3);
  registry::WriteText(L"ExecuteCommand", L"cmd /c copy %FILENAME% " + backup_ + L"\\");
  EXPECT_FALSE(ShootAndRecord(false).has_value());
  EXPECT_TRUE(WaitUntil([&] { return FilesIn(backup_) == std::vector<std::wstring>{name_ + L"7.bmp"}; }));
  EXPECT_FALSE(Injected()) << "a part of the file name was run as a command";
}

TEST_F(AfterSave, OpeningTheFolderShowsTheFolderOfTheSavedFile) {
  registry::WriteNumber(L"ExecuteMode", 0);
  ASSERT_TRUE(FolderWindows(L"My Shots").empty());
  Program program(L"/screenshot_full");
  EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_EQ(FilesIn(shots_), std::vector<std::wstring>{L"Shot-7.bmp"});
  // Wine's shell shows a folder in a window of its own, titled with the folder's name; a shell
  // that starts for the first time in a fresh prefix takes a while.
  EXPECT_TRUE(WaitUntil([] { return !FolderWindows(L"My Shots").empty(); }, 40s));
  for (HWND window : FolderWindows(L"My Shots")) PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([] { return FolderWindows(L"My Shots").empty(); }));
}

TEST_F(AfterSave, OpeningTheFileStartsTheProgramOfItsKind) {
  registry::WriteNumber(L"ExecuteMode", 1);
  FileAssociation association(L".bmp", L"\"" + Helper() + L"\" \"%1\"");
  auto recorded = ShootAndRecord(true);
  ASSERT_TRUE(recorded.has_value()) << "the picture's program did not start";
  EXPECT_EQ(*recorded, std::vector<std::wstring>{SavedPath()});
}

TEST_F(AfterSave, NothingRunsWhenTheActionIsOff) {
  registry::WriteNumber(L"ExecuteAfterSaving", 0);
  registry::WriteNumber(L"ExecuteMode", 3);
  registry::WriteText(L"ExecuteCommand", L"\"" + Helper() + L"\" \"%FILENAME%\"");
  EXPECT_FALSE(ShootAndRecord(false).has_value());
}

}  // namespace
}  // namespace e2e
