// The temporary files of the writes: their names, and which of those a start removes from which
// folders.
#include <gtest/gtest.h>

#include "fakes/fake_file_system.h"
#include "output/temporary_names.h"

namespace tessellum {
namespace {

using namespace std::chrono_literals;
using Calls = std::vector<std::string>;

TEST(TemporaryNames, AreMadeFromFourHexadecimalDigits) {
  EXPECT_EQ(TemporaryFileName(0), "tsl0000.tmp");
  EXPECT_EQ(TemporaryFileName(0x1AF), "tsl01AF.tmp");
  // 0x12345 keeps only 0x2345, so numbers 0x10000 apart share a name: 0x10000 gives tsl0000.tmp
  // just as 0 does. A number alone therefore does not make a name unique.
  EXPECT_EQ(TemporaryFileName(0x12345), "tsl2345.tmp") << "the low four digits";
  for (unsigned number : {0u, 9u, 0xAu, 0xFFFFu, 0x10000u, 0xDEADBEEFu}) {
    EXPECT_TRUE(IsTemporaryFileName(TemporaryFileName(number))) << number;
  }
}

TEST(TemporaryNames, OnlyThoseTheProgramMakesAreItsOwn) {
  // Letter case is ignored, but there must be exactly four hexadecimal digits and nothing before
  // or after the name. The blank and the plus sign are there because a usual number parser would
  // skip or accept them, so each character has to be checked as a digit.
  const std::pair<const char*, bool> cases[] = {
      {"tsl01AF.tmp", true},   {"TSL01af.TMP", true},  {"tslFFFF.Tmp", true},
      {"tslx.tmp.txt", false}, {"tsl01AF.tmp.txt", false}, {"tsl01AG.tmp", false},
      {"tsl01A.tmp", false},   {"tsl01AFF.tmp", false}, {"xtsl01AF.tmp", false},
      {"tsl01AF.tm", false},   {"tsl01AF.tmpx", false}, {"tsl-long-name.tmp", false},
      {"tsl 1AF.tmp", false},  {"tsl+1AF.tmp", false}, {"", false},
      {"Shot-7.png", false}};
  for (const auto& [name, own] : cases) EXPECT_EQ(IsTemporaryFileName(name), own) << name;
}

class StaleTemporaryFiles : public ::testing::Test {
 protected:
  StaleTemporaryFiles() {
    files.AddDirectory("C:\\Shots");
    files.AddDirectory("C:\\Series");
  }
  // A file last written `age` before now.
  void Put(const std::string& path, std::chrono::system_clock::duration age) {
    files.AddFile(path);
    files.SetLastWritten(path, now - age);
  }

  // The log is declared before the file system because members are built in that order and the
  // file system takes the log.
  testing::CallLog log;
  testing::FakeFileSystem files{log};
  // A fixed time keeps the ages exact whatever the clock says, and 20000 hours leave room for the
  // oldest file, 400 hours back.
  const std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + 20000h;
};

// A file goes only if its name is the program's own, it is old enough and it lies in a listed
// folder. The ages 25h and 24h less a minute stand on either side of the limit.
TEST_F(StaleTemporaryFiles, OnlyOurOwnOlderThanADayGo) {
  Put("C:\\Shots\\tsl0A1B.tmp", 48h);
  Put("C:\\Shots\\TSL00FF.TMP", 25h);
  Put("C:\\Shots\\tsl0A1C.tmp", 1h);
  Put("C:\\Shots\\tsl0A1E.tmp", 24h - 1min);
  Put("C:\\Shots\\tslx.tmp.txt", 48h);
  Put("C:\\Shots\\tsl-long-name.tmp", 48h);
  Put("C:\\Shots\\Shot-7.png", 400h);
  Put("C:\\Series\\tsl0001.tmp", 30h);
  Put("C:\\Series\\tsl0002.tmp", 30h);
  // Old enough and rightly named, but read-only: it stays, and is neither counted nor logged as
  // removed.
  files.SetReadOnly("C:\\Series\\tsl0002.tmp");
  Put("C:\\Elsewhere\\tsl0003.tmp", 30h);  // a folder not looked into
  // A write under way meanwhile: its file was written just now.
  auto underWay = files.CreateTemporaryFile("C:\\Shots\\Shot-8.png");
  ASSERT_NE(underWay, nullptr);

  // The second folder ends in a backslash, yet the logged path has just one before the name. The
  // result counts files removed: two in Shots and one in Series.
  EXPECT_EQ(RemoveStaleTemporaryFiles({"C:\\Shots", "C:\\Series\\"}, now, files), 3);
  EXPECT_EQ(log.calls, (Calls{"RemoveFile C:\\Shots\\TSL00FF.TMP", "RemoveFile C:\\Shots\\tsl0A1B.tmp",
                              "RemoveFile C:\\Series\\tsl0001.tmp"}));
  for (const char* gone : {"C:\\Shots\\tsl0A1B.tmp", "C:\\Shots\\TSL00FF.TMP", "C:\\Series\\tsl0001.tmp"}) {
    EXPECT_FALSE(files.FileExists(gone)) << gone;
  }
  for (const char* kept : {"C:\\Shots\\tsl0A1C.tmp", "C:\\Shots\\tsl0A1E.tmp", "C:\\Shots\\tslx.tmp.txt",
                           "C:\\Shots\\tsl-long-name.tmp", "C:\\Shots\\Shot-7.png", "C:\\Series\\tsl0002.tmp",
                           "C:\\Elsewhere\\tsl0003.tmp"}) {
    EXPECT_TRUE(files.FileExists(kept)) << kept;
  }
  // The pointer is still held here, so the sweep ran while that temporary file was open.
  EXPECT_EQ(files.OpenTemporaryFiles(), 1) << "the write under way keeps its file";
}

TEST_F(StaleTemporaryFiles, AreLookedForInEveryFolderShotsGoToOnce) {
  files.AddDirectory("C:\\Program Files\\Tessellum\\Series");
  Settings settings;
  settings.DirAutosave = "C:\\Shots";
  settings.DirSaveSerial = "\\Series";  // below the program's folder
  settings.LastSavePath = "c:\\shots\\last.png";  // the autosave folder again
  // The last save's folder differs from the autosave folder only in case, so it is dropped and the
  // first spelling stays. The program's folder comes last though no setting above names it.
  EXPECT_EQ(ShotFolders(settings, files),
            (std::vector<std::string>{"C:\\Shots", "C:\\Program Files\\Tessellum\\Series",
                                      "C:\\Program Files\\Tessellum"}));

  // Folders that are not there are not looked into, nor made; the first save's bare name has none.
  settings.DirAutosave = "D:\\Gone";
  settings.DirSaveSerial = "C:\\Series\\";
  settings.LastSavePath = "NoName";
  EXPECT_EQ(ShotFolders(settings, files), (std::vector<std::string>{"C:\\Series\\", "C:\\Program Files\\Tessellum"}));
  settings.LastSavePath = "C:\\x.png";
  // Index 1 follows the series folder. The root keeps its backslash, since on Windows a bare "C:"
  // means the drive's current directory.
  EXPECT_EQ(ShotFolders(settings, files).at(1), "C:\\");
  EXPECT_EQ(log.calls, Calls{}) << "nothing made";
}

}  // namespace
}  // namespace tessellum
