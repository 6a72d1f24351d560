// Target paths: the extension rules, the directory fallbacks and the numbered names.
#include <gtest/gtest.h>

#include <set>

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

TEST(Target, EachRecognisedExtensionNamesItsFormat) {
  const std::pair<const char*, int> cases[] = {{".bmp", 1}, {".BMP", 1}, {".jpg", 2}, {".Jpeg", 2}, {".png", 3},
                                               {".tif", 4}, {".TIFF", 4}, {".gif", 0}, {".jpe", 0}, {".", 0},
                                               {"", 0},     {"png", 0},   {".png ", 0}};
  for (const auto& [extension, format] : cases) {
    EXPECT_EQ(SaveFormatOfExtension(extension), format) << extension;
    EXPECT_EQ(IsRecognisedExtension(extension), format != 0) << extension;
  }
}

struct ChoiceCase {
  std::string typed;
  int filterIndex;
  int format;
  std::string path;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.typed << " with filter " << c.filterIndex; }

class TypedExtensions : public ::testing::TestWithParam<ChoiceCase> {};

// A typed known extension is the choice of format; any other name takes the type chosen.
TEST_P(TypedExtensions, ChooseTheFormatOverTheTypeList) {
  const ChoiceCase& c = GetParam();
  const int format = ChosenSaveFormat(c.typed, c.filterIndex);
  EXPECT_EQ(format, c.format);
  EXPECT_EQ(TargetPath(c.typed, format), c.path);
}

INSTANTIATE_TEST_SUITE_P(
    Target, TypedExtensions,
    ::testing::Values(ChoiceCase{"C:\\x\\t1.png", 1, 3, "C:\\x\\t1.png"},
                      ChoiceCase{"C:\\x\\t1.PNG", 1, 3, "C:\\x\\t1.png"},
                      ChoiceCase{"C:\\x\\t1.bmp", 3, 1, "C:\\x\\t1.bmp"},
                      ChoiceCase{"C:\\x\\t1.jpg", 1, 2, "C:\\x\\t1.jpg"},
                      ChoiceCase{"C:\\x\\t1.Jpeg", 4, 2, "C:\\x\\t1.jpg"},
                      ChoiceCase{"C:\\x\\t1.tif", 2, 4, "C:\\x\\t1.tif"},
                      ChoiceCase{"C:\\x\\t1.TIFF", 1, 4, "C:\\x\\t1.tif"},
                      // The type chosen and the typed one agree.
                      ChoiceCase{"C:\\x\\t1.png", 3, 3, "C:\\x\\t1.png"},
                      // No extension, or one of no image format: the chosen type's is added.
                      ChoiceCase{"C:\\x\\t1", 1, 1, "C:\\x\\t1.bmp"},
                      ChoiceCase{"C:\\x\\t1.gif", 1, 1, "C:\\x\\t1.gif.bmp"},
                      ChoiceCase{"C:\\x\\t1.png.txt", 2, 2, "C:\\x\\t1.png.txt.jpg"},
                      ChoiceCase{"C:\\x\\t1.", 4, 4, "C:\\x\\t1..tif"},
                      // A dot in a folder's name is no extension of the file's.
                      ChoiceCase{"C:\\shots.png\\t1", 1, 1, "C:\\shots.png\\t1.bmp"}));

TEST(Target, NumberedNamesGoBeforeTheExtensionWithoutABlank) {
  EXPECT_EQ(NumberedPath("C:\\Shots\\Screenshot-5", 2, ".jpg"), "C:\\Shots\\Screenshot-5(2).jpg");
  EXPECT_EQ(NumberedPath("C:\\Shots\\a", kMaxNumberedName, ".png"), "C:\\Shots\\a(99999).png");
}

struct DirectoryCase {
  const char* name;
  std::string text;
  std::string result;
  bool fellBack;
  std::vector<std::string> made;  // the directories created, in order
};

void PrintTo(const DirectoryCase& c, std::ostream* os) { *os << c.name; }

class UsableDirectoryBranches : public ::testing::TestWithParam<DirectoryCase> {};

TEST_P(UsableDirectoryBranches, GiveADirectoryThatCanBeUsed) {
  const DirectoryCase& c = GetParam();
  testing::CallLog log;
  testing::FakeFileSystem files(log);
  files.AddDirectory("C:\\Shots");
  files.AddDirectory("D:\\a");
  files.AddDirectory("\\\\server\\share");
  files.AddFile("C:\\Shots\\notes.txt");
  const UsedDirectory used = UsableDirectory(c.text, files);
  EXPECT_EQ(used.path, c.result);
  EXPECT_EQ(used.fellBack, c.fellBack);
  std::vector<std::string> made;
  for (const std::string& directory : c.made) made.push_back("MakeDirectory " + directory);
  EXPECT_EQ(log.calls, made);
}

const std::string kProgram = "C:\\Program Files\\Tessellum";

INSTANTIATE_TEST_SUITE_P(
    Target, UsableDirectoryBranches,
    ::testing::Values(
        DirectoryCase{"Empty", "", kProgram, false, {}},
        DirectoryCase{"Existing", "C:\\Shots", "C:\\Shots", false, {}},
        DirectoryCase{"ExistingWithClosingBackslash", "C:\\Shots\\", "C:\\Shots\\", false, {}},
        DirectoryCase{"DriveLastLevelMade", "D:\\a\\b", "D:\\a\\b", false, {"D:\\a\\b"}},
        DirectoryCase{"EveryMissingLevelMade", "D:\\a\\b\\c\\", "D:\\a\\b\\c\\", false,
                      {"D:\\a\\b", "D:\\a\\b\\c"}},
        DirectoryCase{"LowerCaseDrive", "d:\\a\\z", "d:\\a\\z", false, {"d:\\a\\z"}},
        DirectoryCase{"AFileInTheWay", "C:\\Shots\\notes.txt\\x", kProgram, true, {}},
        DirectoryCase{"ShortMissingDrive", "Q:\\", kProgram, true, {}},
        DirectoryCase{"MissingDriveOfALongerPath", "Q:\\a\\b", kProgram, true, {}},
        DirectoryCase{"BelowProgramDirectory", "\\Shots", kProgram + "\\Shots", false, {kProgram + "\\Shots"}},
        DirectoryCase{"BelowProgramEveryLevel", "\\No\\Shots", kProgram + "\\No\\Shots", false,
                      {kProgram + "\\No", kProgram + "\\No\\Shots"}},
        // Joined as it stands: beside the program directory, not below it.
        DirectoryCase{"JoinedWithoutSeparator", "Shots", kProgram + "Shots", false, {kProgram + "Shots"}},
        DirectoryCase{"ShortRelativeText", "ab", "ab", false, {"ab"}},
        // A network share is a place of its own; the share itself cannot be made.
        DirectoryCase{"BelowAShare", "\\\\server\\share\\shots", "\\\\server\\share\\shots", false,
                      {"\\\\server\\share\\shots"}},
        DirectoryCase{"MissingShare", "\\\\server\\other\\shots", kProgram, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Where an attempt goes, before anything is asked or written: the names taken are given as a set
// (files or shots still with the writer; the flow asks both), compared as Windows compares names.
struct TargetCase {
  const char* name;
  WorkMode mode;
  bool rename;
  std::set<std::string> taken;
  SaveTarget::Outcome outcome;
  std::string path;
};

class SaveTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(SaveTargets, FollowTheModeAndTheTakenNames) {
  const TargetCase& c = GetParam();
  const auto taken = [&](const std::string& path) {
    for (const std::string& t : c.taken) {
      if (SamePath(t, path)) return true;
    }
    return false;
  };
  const SaveTarget target = DecideSaveTarget(c.mode, c.rename, "C:\\S\\shot", ".png", taken);
  EXPECT_EQ(target.outcome, c.outcome);
  EXPECT_EQ(target.path, c.path);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveTargets,
    ::testing::Values(
        TargetCase{"ManualFree", WorkMode::kManual, false, {}, SaveTarget::kPath, "C:\\S\\shot.png"},
        // The manual save asks about a taken name, in whatever letter case it is taken.
        TargetCase{"ManualTakenIsAsked", WorkMode::kManual, true, {"c:\\s\\SHOT.PNG"}, SaveTarget::kAskRewrite,
                   "C:\\S\\shot.png"},
        TargetCase{"AutosaveFree", WorkMode::kAutosave, true, {}, SaveTarget::kPath, "C:\\S\\shot.png"},
        TargetCase{"AutosaveTakenGivesWay", WorkMode::kAutosave, true, {"C:\\S\\shot.png", "C:\\S\\shot(1).png"},
                   SaveTarget::kPath, "C:\\S\\shot(2).png"},
        // Without renaming the file of the name is replaced, taken or not.
        TargetCase{"AutosaveReplaces", WorkMode::kAutosave, false, {"C:\\S\\shot.png"}, SaveTarget::kPath,
                   "C:\\S\\shot.png"},
        TargetCase{"SeriesTakenGivesWay", WorkMode::kSeries, true, {"C:\\S\\shot.png"}, SaveTarget::kPath,
                   "C:\\S\\shot(1).png"},
        TargetCase{"ClipboardWritesNoFile", WorkMode::kClipboard, true, {}, SaveTarget::kDropped, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveTargets, EveryNumberedNameTakenIsTold) {
  const auto everyName = [](const std::string&) { return true; };
  const SaveTarget target = DecideSaveTarget(WorkMode::kSeries, true, "C:\\S\\shot", ".png", everyName);
  EXPECT_EQ(target.outcome, SaveTarget::kAllNamesTaken);
}

}  // namespace
}  // namespace tessellum
