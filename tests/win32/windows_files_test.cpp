// New files are written beside their target and moved into place: what the folder holds after a
// move, a refused move and a dropped file.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>
#include <vector>

#include "output/win32/windows_files.h"
#include "ui/text.h"

namespace tessellum {
namespace {

class Folder {
 public:
  Folder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    path_ = std::wstring(temp) + L"tessellum-files-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(path_.c_str(), nullptr);
  }
  ~Folder() {
    for (const auto& name : Names()) {
      const std::wstring file = path_ + L"\\" + ui::Widen(name);
      SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW(file.c_str());
    }
    RemoveDirectoryW(path_.c_str());
  }
  std::string Path(const std::string& name) const { return ui::Narrow(path_) + "\\" + name; }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") names.push_back(ui::Narrow(name));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
  }
  std::string Read(const std::string& name) const {
    HANDLE file = CreateFileW(ui::Widen(Path(name)).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    std::string text(1 << 23, '\0');
    DWORD read = 0;
    ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
    CloseHandle(file);
    text.resize(read);
    return text;
  }
  void Put(const std::string& name, const std::string& text) const {
    HANDLE file = CreateFileW(ui::Widen(Path(name)).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
  }

 private:
  std::wstring path_;
};

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

using MoveResult = TemporaryFile::MoveResult;

TEST(WindowsFiles, AFileAppearsUnderItsNameOnlyWhenComplete) {
  Folder folder;
  WindowsFileSystem files;
  auto file = files.CreateTemporaryFile(folder.Path("shot.png"));
  ASSERT_NE(file, nullptr);
  // Small writes that are gathered, between blocks that go to the file directly (one larger
  // than the write buffer, one just large enough, one just too small), all in order.
  const std::string big(3 << 20, 'x');
  const std::string block(1 << 18, 'y');
  const std::string smaller((1 << 18) - 1, 'z');
  const std::string pieces[] = {"head", big, "a", block, block, "b", smaller, block, smaller, smaller, "tail"};
  std::string whole;
  for (const std::string& piece : pieces) {
    ASSERT_TRUE(file->Write(Bytes(piece)));
    whole += piece;
  }
  EXPECT_FALSE(files.FileExists(folder.Path("shot.png")));
  EXPECT_EQ(folder.Names().size(), 1u) << "the temporary file lies in the target's folder";

  EXPECT_EQ(file->MoveTo(folder.Path("shot.png"), false), MoveResult::kMoved);
  file.reset();
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"shot.png"});
  EXPECT_EQ(folder.Read("shot.png"), whole);
}

TEST(WindowsFiles, WithoutReplaceATakenNameIsLeftAloneAndAnotherCanBeTried) {
  Folder folder;
  folder.Put("shot.png", "theirs");
  WindowsFileSystem files;
  auto file = files.CreateTemporaryFile(folder.Path("shot.png"));
  ASSERT_TRUE(file->Write(Bytes("ours")));
  EXPECT_EQ(file->MoveTo(folder.Path("shot.png"), false), MoveResult::kTaken);
  EXPECT_EQ(file->MoveTo(folder.Path("shot(1).png"), false), MoveResult::kMoved);
  file.reset();
  EXPECT_EQ(folder.Read("shot.png"), "theirs");
  EXPECT_EQ(folder.Read("shot(1).png"), "ours");
  EXPECT_EQ(folder.Names().size(), 2u);
}

TEST(WindowsFiles, ReplaceOverwritesButNeverAReadOnlyFile) {
  Folder folder;
  folder.Put("old.bmp", "old");
  folder.Put("locked.bmp", "locked");
  SetFileAttributesW(ui::Widen(folder.Path("locked.bmp")).c_str(), FILE_ATTRIBUTE_READONLY);
  WindowsFileSystem files;

  auto file = files.CreateTemporaryFile(folder.Path("old.bmp"));
  ASSERT_TRUE(file->Write(Bytes("new")));
  EXPECT_EQ(file->MoveTo(folder.Path("old.bmp"), true), MoveResult::kMoved);
  EXPECT_EQ(folder.Read("old.bmp"), "new");

  file = files.CreateTemporaryFile(folder.Path("locked.bmp"));
  ASSERT_TRUE(file->Write(Bytes("new")));
  EXPECT_EQ(file->MoveTo(folder.Path("locked.bmp"), true), MoveResult::kFailed);
  file.reset();
  EXPECT_EQ(folder.Read("locked.bmp"), "locked");
  EXPECT_EQ(folder.Names().size(), 2u) << "the temporary file is gone";
}

// A scanner or the search indexer holds the file a shot replaces for a moment: the move waits for
// it rather than failing the shot.
TEST(WindowsFiles, AFileHeldBrieflyByAnotherProgramIsStillReplaced) {
  Folder folder;
  folder.Put("shot.bmp", "old");
  WindowsFileSystem files;
  auto file = files.CreateTemporaryFile(folder.Path("shot.bmp"));
  ASSERT_TRUE(file->Write(Bytes("new")));
  // Opened as a scanner opens it: others may read and write, but not rename or delete it.
  HANDLE holder = CreateFileW(ui::Widen(folder.Path("shot.bmp")).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  std::thread release([holder] {
    Sleep(200);
    CloseHandle(holder);
  });
  EXPECT_EQ(file->MoveTo(folder.Path("shot.bmp"), true), MoveResult::kMoved);
  release.join();
  file.reset();
  EXPECT_EQ(folder.Read("shot.bmp"), "new");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"shot.bmp"});
}

TEST(WindowsFiles, ADroppedFileLeavesNothingAndAMissingFolderGivesNone) {
  Folder folder;
  WindowsFileSystem files;
  auto file = files.CreateTemporaryFile(folder.Path("shot.jpg"));
  ASSERT_TRUE(file->Write(Bytes("half a picture")));
  file.reset();
  EXPECT_TRUE(folder.Names().empty());
  EXPECT_EQ(files.CreateTemporaryFile(folder.Path("missing\\shot.jpg")), nullptr);
}

// A folder deeper than the classic path limit: the program's own checks, the new folder and the
// write all reach it.
TEST(WindowsFiles, AFolderPathOfThreeHundredCharactersTakesAFile) {
  Folder folder;
  WindowsFileSystem files;
  std::string deep = folder.Path("");
  deep.pop_back();  // the trailing backslash
  while (deep.size() < 300) {
    deep += "\\" + std::string(60, 'd');
    ASSERT_TRUE(files.MakeDirectory(deep)) << deep.size();
  }
  ASSERT_GE(deep.size(), 300u);
  EXPECT_TRUE(files.DirectoryExists(deep));
  const std::string target = deep + "\\shot.png";
  EXPECT_FALSE(files.FileExists(target));

  auto file = files.CreateTemporaryFile(target);
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(file->Write(std::vector<std::uint8_t>{'p', 'n', 'g'}));
  EXPECT_EQ(file->MoveTo(target, false), TemporaryFile::MoveResult::kMoved);
  file.reset();
  EXPECT_TRUE(files.FileExists(target));

  // Taken down again, deepest first, through the same long form.
  DeleteFileW((L"\\\\?\\" + ui::Widen(target)).c_str());
  while (deep.size() > folder.Path("").size()) {
    RemoveDirectoryW((L"\\\\?\\" + ui::Widen(deep)).c_str());
    deep.erase(deep.find_last_of('\\'));
  }
}

}  // namespace
}  // namespace tessellum
