/*
 * Checks the countdown before a delayed shot and the tip that announces it, passing the time in as
 * milliseconds so that no test has to wait.
 */
#include <gtest/gtest.h>

#include "app/shot_delay.h"
#include "fakes/program_strings.h"

namespace tessellum {
namespace {

TEST(ShotDelay, IsDueWhenItsSecondsHavePassed) {
  ShotDelay delay;
  EXPECT_FALSE(delay.Waiting());
  EXPECT_FALSE(delay.Due(5000));
  delay.Start(1000, 2);
  EXPECT_TRUE(delay.Waiting());
  EXPECT_FALSE(delay.Due(1000));
  EXPECT_FALSE(delay.Due(2999));
  // Started at 1000 for 2 seconds, the shot is due from 1000 + 2 * 1000 = 3000 on, and stays due
  // until Stop.
  EXPECT_TRUE(delay.Due(3000));
  EXPECT_TRUE(delay.Due(90000));
  delay.Stop();
  EXPECT_FALSE(delay.Waiting());
  EXPECT_FALSE(delay.Due(90000));
}

TEST(ShotDelay, CountsTheSecondsLeftUp) {
  ShotDelay delay;
  delay.Start(1000, 60);
  EXPECT_EQ(delay.SecondsLeft(1000), 60);
  EXPECT_EQ(delay.SecondsLeft(1999), 60);
  EXPECT_EQ(delay.SecondsLeft(2000), 59);
  // Part of a second counts as a whole one: the end is at 61000, so 1 ms is left and 1 is shown; 0
  // appears only once the shot is due.
  EXPECT_EQ(delay.SecondsLeft(60999), 1);
  EXPECT_EQ(delay.SecondsLeft(61000), 0);
  EXPECT_EQ(delay.SecondsLeft(70000), 0);
  EXPECT_EQ(ShotDelay().SecondsLeft(0), 0);
}

TEST(ShotDelay, TheTipSaysWhenTheShotComes) {
  testing::ProgramStrings table;
  Strings strings(table);
  EXPECT_EQ(DelayTip(strings, 5), "Tessellum: shot in 5 s");
  strings.SetLanguage(kRussian);
  EXPECT_EQ(DelayTip(strings, 60), "Tessellum: снимок через 60 с");
  // The tip's field holds 63 characters.
  EXPECT_LE(DelayTip(strings, 60).size(), 63u);
}

}  // namespace
}  // namespace tessellum
