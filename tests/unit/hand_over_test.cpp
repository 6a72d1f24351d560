#include <gtest/gtest.h>

#include "app/hand_over.h"

namespace tessellum {
namespace {

std::string Sent(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "C:\\Program Files\\Tessellum\\tessellum.exe");
  return QuotedCommandLine(arguments);
}

TEST(HandOver, AShotIsCarriedOutAndItsResultFollows) {
  const HandOverPlan plan = PlanHandOver(Sent({"/screenshot_full", "/file:C:\\My Shots\\a b.png", "/delay:2"}), {});
  EXPECT_EQ(plan.reply.kind, HandOverReply::kResultFollows);
  ASSERT_TRUE(plan.carryOut);
  EXPECT_TRUE(plan.requests.FullShotRequested);
  EXPECT_EQ(plan.requests.TargetFile, "C:\\My Shots\\a b.png");
  EXPECT_EQ(plan.requests.DelaySeconds, 2);
  // The running copy goes on after the shot.
  EXPECT_FALSE(plan.requests.OneShot);
}

TEST(HandOver, SwitchesWithoutAShotAreCarriedOutAndAnsweredAtOnce) {
  const HandOverPlan plan = PlanHandOver(Sent({"/open_settings", "/mode3"}), {});
  EXPECT_EQ(plan.reply.kind, HandOverReply::kAnswered);
  EXPECT_EQ(plan.reply.code, ExitCode::kDone);
  ASSERT_TRUE(plan.carryOut);
  EXPECT_TRUE(plan.requests.OpenSettingsRequested);
  EXPECT_TRUE(plan.requests.ModeRequested[2]);
}

// Nothing in the text can make the running copy remove its settings, show the help, or read the
// program path as anything but a name.
TEST(HandOver, TheRemovalTheHelpAndTheProgramPathAreNotCarriedOut) {
  HandOverPlan plan = PlanHandOver(Sent({"/del_settings", "/?", "/mode2"}), {});
  ASSERT_TRUE(plan.carryOut);
  EXPECT_FALSE(plan.requests.DeleteSettingsRequested);
  EXPECT_FALSE(plan.requests.HelpRequested);
  plan = PlanHandOver(QuotedCommandLine({"/screenshot_full", "/uninstall"}), {});
  EXPECT_FALSE(plan.carryOut);
  EXPECT_EQ(plan.reply.kind, HandOverReply::kAnswered);
}

TEST(HandOver, UnknownWordsAreIgnored) {
  const HandOverPlan plan = PlanHandOver(Sent({"calc.exe", "/run:calc.exe", "/mode4", "&&", "del *"}), {});
  ASSERT_TRUE(plan.carryOut);
  EXPECT_TRUE(plan.requests.ModeRequested[3]);
  EXPECT_FALSE(plan.requests.ShotRequested());
}

TEST(HandOver, ABadValueIsRefusedAndNothingIsCarriedOut) {
  for (const char* bad : {"/delay:abc", "/delay:0", "/file:C:\\a.exe", "/file:a.png", "/file:C:\\a.png:x"}) {
    const HandOverPlan plan = PlanHandOver(Sent({"/screenshot_full", "/mode2", bad}), {});
    EXPECT_FALSE(plan.carryOut) << bad;
    EXPECT_EQ(plan.reply.kind, HandOverReply::kAnswered) << bad;
    EXPECT_EQ(plan.reply.code, ExitCode::kBadSwitch) << bad;
  }
}

TEST(HandOver, AShotWaitsForNoOtherShot) {
  const HandOverPlan plan = PlanHandOver(Sent({"/screenshot_selected", "/mode2"}), {false, true});
  EXPECT_FALSE(plan.carryOut);
  EXPECT_EQ(plan.reply.code, ExitCode::kBusy);
  // Without a shot the switches are carried out all the same.
  EXPECT_TRUE(PlanHandOver(Sent({"/open_settings"}), {false, true}).carryOut);
}

TEST(HandOver, AnInstanceThatIsNotRunningCarriesOutNothing) {
  for (const char* asked : {"/screenshot_full", "/open_settings"}) {
    const HandOverPlan plan = PlanHandOver(Sent({asked}), {true, false});
    EXPECT_FALSE(plan.carryOut) << asked;
    EXPECT_EQ(plan.reply.code, ExitCode::kBusy) << asked;
  }
}

TEST(HandOver, NothingToDoIsDoneAtOnce) {
  for (const std::string& text : {Sent({}), Sent({"/overwrite", "/delay:3"}), Sent({"hello"})}) {
    const HandOverPlan plan = PlanHandOver(text, {true, true});
    EXPECT_FALSE(plan.carryOut);
    EXPECT_EQ(plan.reply.kind, HandOverReply::kAnswered);
    EXPECT_EQ(plan.reply.code, ExitCode::kDone);
  }
}

TEST(HandOver, TextNotMadeByTheProgramIsNotUnderstood) {
  for (const std::string& text : {std::string(), std::string("/screenshot_full"),
                                  std::string("\"t.exe\" \"/screenshot_full\""), std::string(" \"t.exe\" \"/mode")}) {
    const HandOverPlan plan = PlanHandOver(text, {});
    EXPECT_FALSE(plan.carryOut) << text;
    EXPECT_EQ(plan.reply.kind, HandOverReply::kNotUnderstood) << text;
  }
}

TEST(HandOver, ASecondStartHandsOverWhatTheRunningCopyDoes) {
  EXPECT_TRUE(HandsOver(ReadStartupRequests({"/screenshot_full"})));
  EXPECT_TRUE(HandsOver(ReadStartupRequests({"/mode1"})));
  EXPECT_TRUE(HandsOver(ReadStartupRequests({"/open_settings"})));
  EXPECT_FALSE(HandsOver(ReadStartupRequests({})));
  EXPECT_FALSE(HandsOver(ReadStartupRequests({"hello", "/delay:5", "/overwrite"})));
  EXPECT_FALSE(HandsOver(ReadStartupRequests({"/screenshot_full", "/del_settings"})));
}

// A picture to edit is opened by the running copy, answered at once; while an editor is open the
// copy is busy, as it is for a shot while another is under way.
TEST(HandOver, APictureToEditIsOpenedUnlessAnEditorIsOpen) {
  HandOverPlan plan = PlanHandOver(Sent({"/edit:C:\\My Pictures\\a b.png"}), {});
  ASSERT_TRUE(plan.carryOut);
  EXPECT_EQ(plan.reply.kind, HandOverReply::kAnswered);
  EXPECT_EQ(plan.reply.code, ExitCode::kDone);
  EXPECT_EQ(plan.requests.EditFile, "C:\\My Pictures\\a b.png");

  HandOverState editing;
  editing.editorOpen = true;
  plan = PlanHandOver(Sent({"/edit:C:\\a.png"}), editing);
  EXPECT_FALSE(plan.carryOut);
  EXPECT_EQ(plan.reply.code, ExitCode::kBusy);
  // Other switches do not wait for the editor.
  EXPECT_TRUE(PlanHandOver(Sent({"/open_settings"}), editing).carryOut);
  // A shot under way does not stop a picture from being opened.
  HandOverState shooting;
  shooting.shotUnderWay = true;
  EXPECT_TRUE(PlanHandOver(Sent({"/edit:C:\\a.png"}), shooting).carryOut);

  plan = PlanHandOver(Sent({"/edit:"}), {});
  EXPECT_FALSE(plan.carryOut);
  EXPECT_EQ(plan.reply.code, ExitCode::kBadSwitch);
  EXPECT_TRUE(HandsOver(ReadStartupRequests({"/edit:C:\\a.png"})));
}

}  // namespace
}  // namespace tessellum
