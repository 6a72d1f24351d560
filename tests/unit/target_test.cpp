// Target paths: the extension rules, the directory fallbacks and the numbered names.
#include <gtest/gtest.h>

#include "fakes/fake_file_system.h"
#include "output/target.h"

namespace tessellum {
namespace {

struct PathCase {
  std::string stem;
  int saveFormat;
  std::string path;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.stem << " as " << c.saveFormat; }

class TargetPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(TargetPaths, ReplaceOnlyARecognisedExtension) {
  EXPECT_EQ(TargetPath(GetParam().stem, GetParam().saveFormat), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Target, TargetPaths,
    ::testing::Values(PathCase{"C:\\x\\shot.JPEG", 2, "C:\\x\\shot.jpg"},
                      PathCase{"C:\\x\\shot.gif", 3, "C:\\x\\shot.gif.png"},
                      PathCase{"C:\\x\\shot", 4, "C:\\x\\shot.tif"},
                      PathCase{"C:\\x\\shot.tiff", 1, "C:\\x\\shot.bmp"},
                      PathCase{"C:\\x\\shot.Png", 3, "C:\\x\\shot.png"},
                      PathCase{"C:\\x\\shot.bmp.tif", 2, "C:\\x\\shot.bmp.jpg"},
                      // A dot before the last separator is no extension.
                      PathCase{"C:\\my.pics\\shot", 1, "C:\\my.pics\\shot.bmp"},
                      PathCase{"C:shot.jpeg", 3, "C:shot.png"},
                      PathCase{"C:\\x\\shot.", 1, "C:\\x\\shot..bmp"},
                      // A format outside the list is written as BMP.
                      PathCase{"C:\\x\\shot", 0, "C:\\x\\shot.bmp"}));

TEST(Target, NumberedNamesGoBeforeTheExtensionWithoutABlank) {
  EXPECT_EQ(NumberedPath("C:\\Shots\\Screenshot-5", 2, ".jpg"), "C:\\Shots\\Screenshot-5(2).jpg");
  EXPECT_EQ(NumberedPath("C:\\Shots\\a", kMaxNumberedName, ".png"), "C:\\Shots\\a(99999).png");
}

struct DirectoryCase {
  const char* name;
  std::string text;
  std::string result;
  std::string made;  // the directory created, if any
};

void PrintTo(const DirectoryCase& c, std::ostream* os) { *os << c.name; }

class CheckDirExistsBranches : public ::testing::TestWithParam<DirectoryCase> {};

TEST_P(CheckDirExistsBranches, GiveADirectoryThatCanBeUsed) {
  const DirectoryCase& c = GetParam();
  testing::CallLog log;
  testing::FakeFileSystem files(log);
  files.AddDirectory("C:\\Shots");
  files.AddDirectory("D:\\a");
  EXPECT_EQ(CheckDirExists(c.text, files), c.result);
  EXPECT_EQ(log.calls, c.made.empty() ? std::vector<std::string>{} : std::vector<std::string>{"MakeDirectory " + c.made});
}

const std::string kProgram = "C:\\Program Files\\Tessellum";

INSTANTIATE_TEST_SUITE_P(
    Target, CheckDirExistsBranches,
    ::testing::Values(
        DirectoryCase{"Empty", "", kProgram, ""},
        DirectoryCase{"Existing", "C:\\Shots", "C:\\Shots", ""},
        DirectoryCase{"ExistingWithClosingBackslash", "C:\\Shots\\", "C:\\Shots\\", ""},
        DirectoryCase{"DriveLastLevelMade", "D:\\a\\b", "D:\\a\\b", "D:\\a\\b"},
        DirectoryCase{"DriveMissingParent", "D:\\a\\b\\c", kProgram, ""},
        DirectoryCase{"LowerCaseDrive", "d:\\a\\z", "d:\\a\\z", "d:\\a\\z"},
        DirectoryCase{"BelowProgramDirectory", "\\Shots", kProgram + "\\Shots", kProgram + "\\Shots"},
        DirectoryCase{"BelowProgramMissingParent", "\\No\\Shots", kProgram, ""},
        // Joined as it stands: beside the program directory, not below it.
        DirectoryCase{"JoinedWithoutSeparator", "Shots", kProgram + "Shots", kProgram + "Shots"},
        DirectoryCase{"ShortRelativeText", "ab", "ab", "ab"},
        DirectoryCase{"ShortMissingDrive", "Q:\\", kProgram, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessellum
