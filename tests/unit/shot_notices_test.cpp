/*
 * Checks which notices a shot produces and what they say. Saved either returns a notice for the
 * file or returns none, and in a series it also counts the file, so that one notice can give the
 * total at the end. That end arrives either with the last Saved or with SeriesStopped, depending
 * on whether a shot is still being written when the series stops. The tests change the settings
 * and the language between calls and expect the next notice to follow them.
 */
#include "notify/shot_notices.h"

#include <gtest/gtest.h>

#include "fakes/program_strings.h"

namespace tessellum {
namespace {

// The order of the members matters: strings is built on table, and notices on settings and
// strings, so each has to be declared after what it uses.
struct NoticesFixture : ::testing::Test {
  testing::ProgramStrings table;
  Strings strings{table};
  Settings settings;
  ShotNotices notices{settings, strings};
};

using ShotNoticesTest = NoticesFixture;

struct SavedCase {
  const char* what;
  WorkMode mode;
  bool stays;
  bool noticesOn;
  bool shown;
};

TEST_F(ShotNoticesTest, ASavedFileIsToldInAutosaveOnlyWhileTheProgramStaysAndNoticesAreOn) {
  const SavedCase cases[] = {
      {"autosave", WorkMode::kAutosave, true, true, true},
      {"notices off", WorkMode::kAutosave, true, false, false},
      {"a run for one shot that ends", WorkMode::kAutosave, false, true, false},
      {"the manual save names its own file", WorkMode::kManual, true, true, false},
  };
  for (const SavedCase& c : cases) {
    SCOPED_TRACE(c.what);
    settings.ShotNotices = c.noticesOn;
    const auto notice = notices.Saved("C:\\Shots\\Shot 1.png", c.mode, c.stays, false);
    // Ends the test if a notice is present when it should not be, or the reverse; cases that
    // expect none then skip the checks of its content.
    ASSERT_EQ(notice.has_value(), c.shown);
    if (!notice) continue;
    EXPECT_EQ(notice->title, "Screenshot saved");
    EXPECT_EQ(notice->text, "Shot 1.png\nC:\\Shots");
    EXPECT_EQ(notice->target, "C:\\Shots\\Shot 1.png");
    EXPECT_TRUE(notice->withPicture);
  }
}

TEST_F(ShotNoticesTest, AClickOpensTheFolderWhenTheSettingSaysSo) {
  settings.NoticeOpensFolder = true;
  EXPECT_EQ(notices.Saved("D:\\a\\b.jpg", WorkMode::kAutosave, true, false)->target, "D:\\a");
}

TEST_F(ShotNoticesTest, ASeriesIsToldOnceAtItsEndWithItsCount) {
  EXPECT_FALSE(notices.Saved("C:\\S\\1.png", WorkMode::kSeries, true, false));
  EXPECT_FALSE(notices.Saved("C:\\S\\2.png", WorkMode::kSeries, true, false));
  // Stopped while its last shot is still being written: the notice waits for it.
  EXPECT_FALSE(notices.SeriesStopped(false, true));
  // The last argument says that this file ends the series. The two files before it were counted
  // silently, so the notice says 3 and names the newest file as its target.
  const auto end = notices.Saved("C:\\S\\3.png", WorkMode::kSeries, true, true);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->text, "Screenshots saved: 3\nC:\\S");
  EXPECT_EQ(end->target, "C:\\S\\3.png");
  EXPECT_TRUE(end->withPicture);
  // The next series counts from one again, and one stopped with everything written is told at once.
  EXPECT_FALSE(notices.Saved("C:\\S\\4.png", WorkMode::kSeries, true, false));
  const auto next = notices.SeriesStopped(true, true);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->text, "Screenshots saved: 1\nC:\\S");
  EXPECT_FALSE(notices.SeriesStopped(true, true));  // a stop of nothing written says nothing
}

TEST_F(ShotNoticesTest, ASeriesEndedByAFailureOrWithNoticesOffHasNoNotice) {
  notices.Saved("C:\\S\\1.png", WorkMode::kSeries, true, false);
  // A failure drops the file counted so far, so the stop that follows has nothing to tell.
  notices.Failed();
  EXPECT_FALSE(notices.SeriesStopped(true, true));
  settings.ShotNotices = false;
  EXPECT_FALSE(notices.Saved("C:\\S\\2.png", WorkMode::kSeries, true, true));
  // Turned on again so that the missing notice below can only come from the run ending, not from
  // this setting.
  settings.ShotNotices = true;
  notices.Saved("C:\\S\\3.png", WorkMode::kSeries, false, false);
  EXPECT_FALSE(notices.SeriesStopped(true, false));  // the run for one shot ends with its series
}

TEST_F(ShotNoticesTest, TheClipboardAndAChosenWorkModeAreToldInTheChosenLanguage) {
  EXPECT_EQ(notices.Copied(true)->text, "Screenshot copied to the clipboard");
  EXPECT_FALSE(notices.Copied(false));
  // The number is the work mode as the settings store it, and the notice shows that mode's name in
  // the current language.
  EXPECT_EQ(notices.WorkModeChosen(1)->text, "Work mode: Autosave");
  strings.SetLanguage(kRussian);
  EXPECT_EQ(notices.WorkModeChosen(1)->text, "Режим работы: Автосохранение");
  settings.ShotNotices = false;
  EXPECT_FALSE(notices.WorkModeChosen(1));
  EXPECT_FALSE(notices.Copied(true));
}

}  // namespace
}  // namespace tessellum
