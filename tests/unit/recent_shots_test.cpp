/*
 * Checks a list of recent picture paths in three layers: rules that make a new list from an old
 * one, the text the list is stored as, and RecentShotList, which ties both to a key-value store
 * and a file system. An added path goes to the front and the whole list is written back as one
 * text value, which Read decodes. The rule tests pass in their own existence check; the fixture
 * tests rely on a fake file system, where a local file has to be added before it counts as there.
 * The last test covers shortening names for display.
 */
#include "notify/recent_shots.h"

#include <gtest/gtest.h>

#include <set>

#include "fakes/call_log.h"
#include "fakes/fake_file_system.h"
#include "fakes/fake_key_value_store.h"

namespace tessellum {
namespace {

using testing::kSettingsKeyName;

// Names of every script: Cyrillic, Greek, CJK, Arabic, and an emoji beyond the first plane (a pair
// of UTF-16 units in the registry).
const std::string kCyrillic = "C:\\Снимки\\Снимок экрана 1.png";
const std::string kGreek = "C:\\Εικόνες\\στιγμιότυπο.png";
const std::string kCjk = "D:\\截图\\スクリーンショット 스크린샷.jpg";
const std::string kArabic = "C:\\صور\\لقطة.bmp";
const std::string kEmoji = "\\\\server\\share\\\xF0\x9F\x93\xB7 shot \xF0\x9F\x98\x80.tif";

// A path of exactly `length` characters.
std::string PathOfLength(std::size_t length) {
  // The 3 is the drive prefix and the 4 the extension, so 2047 gives 2040 letters between them. A
  // length below 7 would wrap around, as the type is unsigned.
  std::string path = "C:\\" + std::string(length - 3 - 4, 'n') + ".png";
  return path;
}

std::string Shot(int n) { return "C:\\Shots\\Shot-" + std::to_string(n) + ".png"; }

// For tests of order and equality: no entry is dropped as gone.
auto AllThere() {
  return [](const std::string&) { return true; };
}

TEST(RecentShotRules, TheNewestComesFirstAndTenAreKept) {
  RecentShots list;
  for (int n = 1; n <= 12; ++n) list = WithShotAdded(list, Shot(n), AllThere());
  ASSERT_EQ(list.size(), kRecentShotsKept);
  // Of twelve shots, index 0 holds number 12 and index 9 number 3; 1 and 2 have fallen off the
  // end.
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i], Shot(12 - static_cast<int>(i)));
}

TEST(RecentShotRules, AFileWrittenAgainMovesToTheTopOnce) {
  struct Case {
    const char* what;
    std::string again;
  };
  const Case cases[] = {
      {"the same spelling", "C:\\Shots\\Shot-1.png"},
      {"another letter case", "c:\\SHOTS\\shot-1.PNG"},
      {"Cyrillic letters of another case", "C:\\СНИМКИ\\СНИМОК ЭКРАНА 1.PNG"},
      {"Greek letters of another case, a final sigma too", "C:\\ΕΙΚΌΝΕΣ\\ΣΤΙΓΜΙΌΤΥΠΟ.PNG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Picks the earlier spelling by a capital fragment found only in the Cyrillic or the Greek
    // case; the other two cases start from Shot(1).
    const std::string first = c.again.find("СНИМ") != std::string::npos ? kCyrillic
                              : c.again.find("ΕΙΚ") != std::string::npos ? kGreek
                                                                         : Shot(1);
    RecentShots list = WithShotAdded({}, first, AllThere());
    list = WithShotAdded(list, Shot(2), AllThere());
    list = WithShotAdded(list, c.again, AllThere());
    // The entry takes the new spelling, and the old one must not remain beside it.
    EXPECT_EQ(list, (RecentShots{c.again, Shot(2)}));
  }
}

TEST(RecentShotRules, DifferentFilesStayApart) {
  // Names that differ by more than letter case, or by letters without case, are other files.
  for (const auto& [a, b] : {std::pair{kCjk, std::string("D:\\截图\\スクリーンショット 스크린샷2.jpg")},
                             std::pair{Shot(1), Shot(10)}, std::pair{std::string("C:\\a\\ß.png"),
                                                                     std::string("C:\\a\\ss.png")}}) {
    // Full Unicode case folding would turn ß into ss and merge the last pair, so the comparison
    // has to be letter by letter.
    EXPECT_FALSE(SameFile(a, b)) << a << " / " << b;
  }
}

TEST(RecentShotRules, FilesThatAreGoneAreDroppedAtTheNextWrite) {
  const std::set<std::string> gone = {Shot(2), Shot(4)};
  const RecentShots list = {Shot(4), Shot(3), Shot(2), Shot(1)};
  const RecentShots added =
      WithShotAdded(list, Shot(5), [&](const std::string& path) { return gone.count(path) == 0; });
  EXPECT_EQ(added, (RecentShots{Shot(5), Shot(3), Shot(1)}));
}

TEST(RecentShotRules, APathTheListCannotHoldIsNotAdded) {
  // In order: empty, relative, a drive without a backslash, the bar that ends each stored path, a
  // control character, a root without a file name, and a byte sequence that is not UTF-8. Each
  // leaves the old list as it was.
  for (const std::string& path : {std::string(), std::string("Shot-1.png"), std::string("C:Shot.png"),
                                  std::string("C:\\a|b.png"), std::string("C:\\a\nb.png"), std::string("C:\\"),
                                  std::string("C:\\bad\xC3(.png")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(WithShotAdded({Shot(1)}, path, AllThere()), RecentShots{Shot(1)});
  }
}

TEST(RecentShotStore, NamesOfEveryScriptAndOfAnyLengthReadBackAsStored) {
  const RecentShots list = {kEmoji, kCjk, kArabic, kGreek, kCyrillic, PathOfLength(2047)};
  ASSERT_EQ(list.back().size(), 2047u);
  EXPECT_EQ(DecodeRecentShots(EncodeRecentShots(list)), list);
  EXPECT_EQ(DecodeRecentShots(EncodeRecentShots({})), RecentShots{});
}

TEST(RecentShotStore, AMalformedStoredListReadsAsEmpty) {
  // One bad entry voids the whole list: the case with an empty path starts with a good one and
  // still reads as empty.
  const std::string good = EncodeRecentShots({Shot(1), Shot(2)});
  std::string eleven;
  // Each of these paths is good by itself, so only their number can make the list fail.
  for (int n = 1; n <= 11; ++n) eleven += Shot(n) + "|";
  const std::string cases[] = {
      good.substr(0, good.size() - 1),            // its last path not ended
      Shot(1) + "||",                             // an empty path
      "relative\\Shot.png|",                      // not a whole path
      "C:\\Shots\\a?.png|",                       // a character no name may hold
      "C:\\Shots\\\xFF\xFE.png|",                 // not UTF-8
      "C:\\Shots\\\xED\xA0\x80.png|",             // a lone surrogate as UTF-8
      eleven,                                     // more than the list keeps
      "garbage",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(DecodeRecentShots(text).empty());
  }
}

// Members are built in the order declared: files needs log, and recent needs store and files, so
// this order has to stay.
struct RecentShotListTest : ::testing::Test {
  testing::FakeKeyValueStore store;
  testing::CallLog log;
  testing::FakeFileSystem files{log};
  RecentShotList recent{store, files};
};

TEST_F(RecentShotListTest, EachShotIsStoredAtOnceInAValueOfItsOwn) {
  files.AddDirectory("C:\\Shots");
  files.AddFile(Shot(1));
  recent.Add(Shot(1));
  files.AddFile(Shot(2));
  recent.Add(Shot(2));
  EXPECT_EQ(store.Text(kSettingsKeyName, "RecentShots"), EncodeRecentShots({Shot(2), Shot(1)}));
  // The name appears once per write, which shows that each Add writes straight away and touches no
  // other value under the key.
  EXPECT_EQ(store.Written(kSettingsKeyName), (std::vector<std::string>{"RecentShots", "RecentShots"}));
  EXPECT_EQ(recent.Read(), (RecentShots{Shot(2), Shot(1)}));
  recent.Clear();
  EXPECT_TRUE(recent.Read().empty());
}

TEST_F(RecentShotListTest, AStoredValueOfAnotherTypeOrFormReadsAsEmptyAndIsReplacedAtTheNextShot) {
  files.AddDirectory("C:\\Shots");
  files.AddFile(Shot(1));
  // The store is shared by the three passes, so each one overwrites the good list left by the pass
  // before. The text form fails because its path has no closing bar.
  for (int form = 0; form < 3; ++form) {
    SCOPED_TRACE(form);
    if (form == 0) store.SetNumber(kSettingsKeyName, "RecentShots", 7);
    if (form == 1) store.SetBinary(kSettingsKeyName, "RecentShots");
    if (form == 2) store.SetText(kSettingsKeyName, "RecentShots", "C:\\x");
    EXPECT_TRUE(recent.Read().empty());
    recent.Add(Shot(1));
    EXPECT_EQ(recent.Read(), RecentShots{Shot(1)});
  }
}

TEST_F(RecentShotListTest, AFileAnotherRunAddedMeanwhileIsKept) {
  files.AddDirectory("C:\\Shots");
  files.AddFile(Shot(1));
  files.AddFile(Shot(2));
  recent.Add(Shot(1));
  // Two lists over one store act as two running programs. Add has to start from the stored value;
  // from a list remembered since its own last Add, recent would write Shot(2) away.
  RecentShotList otherRun{store, files};
  otherRun.Add(Shot(2));
  files.AddFile(Shot(3));
  recent.Add(Shot(3));
  EXPECT_EQ(recent.Read(), (RecentShots{Shot(3), Shot(2), Shot(1)}));
}

TEST_F(RecentShotListTest, AFileOnAShareIsNeverAskedAfterAndCountsAsThere) {
  files.AddDirectory("C:\\Shots");
  // Neither file was added to the fake: the share path counts as there regardless, the local one
  // does not.
  EXPECT_TRUE(recent.Exists("\\\\server\\share\\Shot-1.png"));
  EXPECT_FALSE(recent.Exists(Shot(1)));
  recent.Add("\\\\server\\share\\Shot-1.png");
  files.AddFile(Shot(2));
  recent.Add(Shot(2));
  // The share path also survives the second Add, which drops entries that are gone.
  EXPECT_EQ(recent.Read(), (RecentShots{Shot(2), "\\\\server\\share\\Shot-1.png"}));
}

TEST(ShortenedInMiddle, ALongNameLosesItsMiddleAndKeepsItsExtension) {
  struct Case {
    std::string text;
    std::size_t limit;
    std::string shortened;
  };
  // The limit includes the ellipsis. With 5, four characters remain, two on each side; an odd
  // remainder gives the extra one to the front, as in the limit of 8 with the long extension: 7
  // splits into 4 and 3. Keeping the extension whole comes before an even split: the emoji case
  // also has 7 left, but .png takes 4 and leaves 3 emoji.
  const Case cases[] = {
      {"Screenshot-12.png", 17, "Screenshot-12.png"},
      {"Screenshot-123456789.png", 15, "Screens…789.png"},
      {"abcdefghij", 5, "ab…ij"},
      // The extension stays whole when it leaves a few characters before it.
      {"abcdefghijklmnop.longextension", 20, "abcde….longextension"},
      // Too long an extension for the room is cut as any other text.
      {"abcdefghij.longextension", 8, "abcd…ion"},
      // Code points, not bytes: Cyrillic letters and an emoji pair are never cut apart.
      {"Снимок экрана длинный.png", 12, "Снимок…й.png"},
      {"\xF0\x9F\x93\xB7\xF0\x9F\x93\xB7\xF0\x9F\x93\xB7\xF0\x9F\x93\xB7\xF0\x9F\x93\xB7\xF0\x9F\x93\xB7.png", 8, "\xF0\x9F\x93\xB7\xF0\x9F\x93\xB7\xF0\x9F\x93\xB7….png"},
      {"abc", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ShortenedInMiddle(c.text, c.limit), c.shortened);
  }
}

}  // namespace
}  // namespace tessellum
