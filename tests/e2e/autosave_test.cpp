// One-shot autosave runs as the user meets them: each image format read back by the system's
// codecs, a taken name, and a disk that runs full.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

class Autosave : public ::testing::Test {
 protected:
  void SetUp() override {
    registry::DeleteSettings();
    registry::WriteNumber(L"WorkMode", 1);
    registry::WriteText(L"DirAutosave", folder.Path());
    registry::WriteText(L"NameAutosave", L"Shot-");
    registry::WriteNumber(L"NumberAutosave", 7);
    registry::WriteNumber(L"FNameFormatAutosave", 2);
  }
  void TearDown() override { registry::DeleteSettings(); }

  // A full-screen shot asked for on the command line; the run ends after it, with `exitCode`.
  static void ShootOnce(DWORD exitCode = 0) {
    Program program(L"/screenshot_full");
    EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(exitCode));
  }

  static std::vector<std::wstring> Sorted(std::vector<std::wstring> names) {
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDirectory folder;
};

struct FormatCase {
  DWORD graphFormat;
  const wchar_t* file;
  bool lossless;
};

class AutosaveFormats : public Autosave, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(AutosaveFormats, WriteTheScreenInTheChosenFormat) {
  registry::WriteNumber(L"GraphFormatAutosave", GetParam().graphFormat);
  PatternWindow screen;
  ShootOnce();

  ASSERT_EQ(folder.Files(), std::vector<std::wstring>{GetParam().file});
  auto picture = ReadPicture(folder.Path() + L"\\" + GetParam().file);
  ASSERT_TRUE(picture.has_value()) << "the system cannot read the file";
  ASSERT_EQ(picture->width, GetSystemMetrics(SM_CXSCREEN));
  ASSERT_EQ(picture->height, GetSystemMetrics(SM_CYSCREEN));

  int wrong = 0;
  long long sums[2][3] = {};
  for (int y = 0; y < picture->height; ++y) {
    for (int x = 0; x < picture->width; ++x) {
      const COLORREF got = picture->At(x, y), want = PatternWindow::ColourAt(x, y);
      if (got != want) ++wrong;
      for (int i = 0; i < 3; ++i) {
        sums[0][i] += (got >> (8 * i)) & 0xFF;
        sums[1][i] += (want >> (8 * i)) & 0xFF;
      }
    }
  }
  if (GetParam().lossless) {
    EXPECT_EQ(wrong, 0) << "pixels differ from the screen";
  } else {
    // A lossy picture of a pattern that changes at every pixel: its colours on average.
    const long long pixels = static_cast<long long>(picture->width) * picture->height;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(sums[0][i] / pixels, sums[1][i] / pixels, 3) << "channel " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(E2e, AutosaveFormats,
                         ::testing::Values(FormatCase{1, L"Shot-7.jpg", false}, FormatCase{2, L"Shot-7.png", true},
                                           FormatCase{3, L"Shot-7.tif", true}));

TEST_F(Autosave, ATakenNameGetsTheNextNumberAndTheOtherFileStays) {
  registry::WriteNumber(L"GraphFormatAutosave", 2);
  WriteFileBytes(folder.Path() + L"\\Shot-7.png", {'t', 'h', 'e', 'i', 'r', 's'});
  ShootOnce();
  EXPECT_EQ(Sorted(folder.Files()), (std::vector<std::wstring>{L"Shot-7(1).png", L"Shot-7.png"}));
  EXPECT_EQ(ReadFileBytes(folder.Path() + L"\\Shot-7.png"), (std::vector<std::uint8_t>{'t', 'h', 'e', 'i', 'r', 's'}));
  EXPECT_TRUE(ReadPicture(folder.Path() + L"\\Shot-7(1).png").has_value());
}

// "Don't rewrite existing files" unticked: the shot replaces the file of its name, written whole
// beside it first, and no temporary file is left.
TEST_F(Autosave, WithRenamingOffATakenNameIsReplacedByTheNewShot) {
  registry::WriteNumber(L"GraphFormatAutosave", 2);
  registry::WriteNumber(L"RenameAutosave", 0);
  WriteFileBytes(folder.Path() + L"\\Shot-7.png", {'t', 'h', 'e', 'i', 'r', 's'});
  PatternWindow screen;
  ShootOnce();
  EXPECT_EQ(folder.Files(), std::vector<std::wstring>{L"Shot-7.png"});
  auto picture = ReadPicture(folder.Path() + L"\\Shot-7.png");
  ASSERT_TRUE(picture.has_value()) << "the old bytes are still there";
  EXPECT_EQ(picture->Mismatches(PatternWindow::ColourAt), 0);
  EXPECT_EQ(registry::ReadNumber(L"NumberAutosave"), std::optional<DWORD>(8));
}

// A folder that holds the file's name: the next number with renaming on, the save error without.
TEST_F(Autosave, AFolderOfTheFilesNameIsTakenOrFailsTheWrite) {
  registry::WriteNumber(L"GraphFormatAutosave", 2);
  const std::wstring blocking = folder.Path() + L"\\Shot-7.png";
  ASSERT_TRUE(CreateDirectoryW(blocking.c_str(), nullptr));
  ShootOnce();
  EXPECT_EQ(folder.Files(), std::vector<std::wstring>{L"Shot-7(1).png"});

  registry::WriteNumber(L"NumberAutosave", 7);
  registry::WriteNumber(L"RenameAutosave", 0);
  Program program(L"/screenshot_full");
  HWND box = program.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(840) + blocking + ProgramText(841));
  Answer(box, IDOK);
  EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(5));  // the write failed
  EXPECT_EQ(folder.Files(), std::vector<std::wstring>{L"Shot-7(1).png"}) << "nothing more written";
  RemoveDirectoryW(blocking.c_str());
}

// A folder whose three last levels are missing is made, every level of it, and used.
TEST_F(Autosave, EveryMissingLevelOfTheFolderIsMade) {
  const std::wstring deep = folder.Path() + L"\\a\\b\\c";
  registry::WriteText(L"DirAutosave", deep + L"\\");
  registry::WriteNumber(L"GraphFormatAutosave", 0);
  ShootOnce();
  EXPECT_EQ(FilesIn(deep), std::vector<std::wstring>{L"Shot-7.bmp"});
  EXPECT_TRUE(ReadPicture(deep + L"\\Shot-7.bmp").has_value());
  DeleteFileW((deep + L"\\Shot-7.bmp").c_str());
  for (const wchar_t* level : {L"\\a\\b\\c", L"\\a\\b", L"\\a"}) RemoveDirectoryW((folder.Path() + level).c_str());
}

// A folder that cannot be made (a file stands where one of its levels would be): the user is told
// once, the shots go to the program's folder, and the folder the user chose stays in the settings.
TEST_F(Autosave, AFolderThatCannotBeMadeIsToldOfOnceAndKept) {
  const std::wstring blocked = folder.Path() + L"\\notes.txt\\shots";
  WriteFileBytes(folder.Path() + L"\\notes.txt", {'n'});
  registry::WriteText(L"DirAutosave", blocked);
  registry::WriteNumber(L"GraphFormatAutosave", 0);
  // A name of this run's own: the files land beside the program.
  const std::wstring name = L"Fallback-" + std::to_wstring(GetCurrentProcessId()) + L"-";
  registry::WriteText(L"NameAutosave", name);
  registry::WriteNumber(L"ConfirmationOnClose", 0);
  const std::wstring program = ProgramPath();
  const std::wstring programFolder = program.substr(0, program.find_last_of(L'\\'));
  const std::wstring first = programFolder + L"\\" + name + L"7.bmp";
  const std::wstring second = programFolder + L"\\" + name + L"8.bmp";
  // Removed from the program's folder however the scenario ends.
  struct Removal {
    std::vector<std::wstring> files;
    ~Removal() {
      for (const std::wstring& file : files) DeleteFileW(file.c_str());
    }
  } removal{{first, second}};

  Program running;
  ASSERT_TRUE(WaitUntilStarted(running));
  PressCombination({}, VK_SNAPSHOT);
  HWND box = running.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(842) + blocked + ProgramText(843) + programFolder + ProgramText(844));
  Answer(box, IDOK);
  EXPECT_TRUE(WaitUntil([&] { return ReadPicture(first).has_value(); }));

  // Told once: the next shot goes the same way without a word.
  PressCombination({}, VK_SNAPSHOT);
  EXPECT_TRUE(WaitUntil([&] { return ReadPicture(second).has_value(); }));
  EXPECT_EQ(running.WaitForMessageBox(1s), nullptr);

  // Quit writes every setting: the folder is still the user's.
  PostMessageW(running.MainWindow(), WM_COMMAND, IDM_TRAY_QUIT, 0);
  ASSERT_TRUE(running.WaitForExit().has_value());
  EXPECT_EQ(registry::ReadText(L"DirAutosave"), std::optional<std::wstring>(blocked));
}

TEST_F(Autosave, AFullDiskShowsTheSaveErrorAndLeavesNothingBehind) {
  auto drive = TinyDrive();
  if (!drive) GTEST_SKIP() << "no tiny drive: mounting one needs root (see scripts/lib/tiny-disk)";
  for (const auto& name : FilesIn(*drive)) DeleteFileW((*drive + name).c_str());
  registry::WriteText(L"DirAutosave", *drive);
  registry::WriteNumber(L"GraphFormatAutosave", 0);  // a screen as BMP: megabytes

  Program program(L"/screenshot_full");
  HWND box = program.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(840) + *drive + L"Shot-7.bmp" + ProgramText(841));
  Answer(box, IDOK);
  EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(5));  // the write failed

  EXPECT_EQ(FilesIn(*drive), std::vector<std::wstring>{}) << "no partial picture, no temporary file";
  EXPECT_EQ(registry::ReadNumber(L"NumberAutosave"), std::optional<DWORD>(8)) << "the counter had moved on";
}

}  // namespace
}  // namespace e2e
