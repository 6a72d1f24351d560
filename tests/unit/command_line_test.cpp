#include <gtest/gtest.h>

#include "app/command_line.h"

namespace tessellum {
namespace {

TEST(CommandLine, SwitchesInEitherFormAndAnyCase) {
  for (const char* full : {"/screenshot_full", "-screenshot_full", "/SCREENSHOT_FULL",
                           "-Screenshot_Full", "  /screenshot_full\t", "\x01/screenshot_full"}) {
    StartupRequests r = Check_cmd_Params({full});
    EXPECT_TRUE(r.FullShotRequested) << full;
    EXPECT_TRUE(r.OneShot) << full;
    EXPECT_TRUE(r.AnyDeferred()) << full;
  }
}

TEST(CommandLine, EverySwitchSetsItsRequest) {
  StartupRequests r = Check_cmd_Params({"/uninstall"});
  EXPECT_TRUE(r.DeleteSettingsRequested);
  EXPECT_FALSE(r.AnyDeferred());  // the removal is served by the settings load, not the timer
  EXPECT_TRUE(Check_cmd_Params({"-del_settings"}).DeleteSettingsRequested);
  EXPECT_TRUE(Check_cmd_Params({"/Delete_Settings"}).DeleteSettingsRequested);

  r = Check_cmd_Params({"/screenshot_actwin", "-screenshot_selected", "/open_settings"});
  EXPECT_TRUE(r.WindowShotRequested);
  EXPECT_TRUE(r.AreaShotRequested);
  EXPECT_TRUE(r.OpenSettingsRequested);
  EXPECT_TRUE(r.OneShot);
  EXPECT_FALSE(r.FullShotRequested);

  r = Check_cmd_Params({"/mode3", "-MODE1", "/mode3"});
  EXPECT_EQ(r.ModeRequested, (std::array<bool, 4>{true, false, true, false}));
  EXPECT_FALSE(r.OneShot);
  EXPECT_TRUE(r.AnyDeferred());
  EXPECT_TRUE(Check_cmd_Params({"/mode4"}).ModeRequested[3]);
}

TEST(CommandLine, AnythingElseIsIgnored) {
  StartupRequests r =
      Check_cmd_Params({"", "/", "screenshot_full", "/mode0", "/mode5", "/mode11", "\\mode1",
                        "/open_settings_now", "C:\\file.txt"});
  EXPECT_FALSE(r.AnyDeferred());
  EXPECT_FALSE(r.DeleteSettingsRequested);
  EXPECT_FALSE(r.OneShot);
}

}  // namespace
}  // namespace tessellum
