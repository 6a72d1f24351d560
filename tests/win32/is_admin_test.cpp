// The administrator test gives the same answer whichever of its ways it has to take.
#include <gtest/gtest.h>

#include "settings/win32/is_admin.h"

namespace tessellum {
namespace {

struct AdminGroup {
  AdminGroup() {
    SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
    AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &sid);
  }
  ~AdminGroup() { FreeSid(sid); }
  PSID sid = nullptr;
};

TEST(QueryIsUserAnAdmin, EveryFallbackAgreesWithTheSystem) {
  EntryPoint missing(L"shell32.dll", "TessellumNoSuchEntryPoint");
  EntryPoint isUserAnAdmin(L"shell32.dll", "IsUserAnAdmin");
  EntryPoint check(L"advapi32.dll", "CheckTokenMembership");
  ASSERT_NE(check.Get(), nullptr);
  EXPECT_EQ(missing.Get(), nullptr);

  AdminGroup admins;
  BOOL system = FALSE;
  ASSERT_TRUE(CheckTokenMembership(nullptr, admins.sid, &system));

  // The shell's answer, then membership by the system's test, then by the access check alone.
  EXPECT_EQ(QueryIsUserAnAdmin(), system != FALSE);
  EXPECT_EQ(QueryIsUserAnAdmin({missing, missing, check}), system != FALSE);
  EXPECT_EQ(QueryIsUserAnAdmin({missing, missing, missing}), system != FALSE);
  if (isUserAnAdmin.Get()) {
    EXPECT_EQ(QueryIsUserAnAdmin({isUserAnAdmin, missing, missing}), system != FALSE);
  }

  bool member = !system;
  EXPECT_TRUE(TokenMembershipByAccessCheck(nullptr, admins.sid, member));
  EXPECT_EQ(member, system != FALSE);
}

TEST(QueryIsUserAnAdmin, TheAccessCheckTellsGroupsApart) {
  // Everyone holds the process; no one is in a group of a made-up relative identifier.
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  ASSERT_TRUE(AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone));
  bool member = false;
  EXPECT_TRUE(TokenMembershipByAccessCheck(nullptr, everyone, member));
  EXPECT_TRUE(member);
  FreeSid(everyone);

  EntryPoint missing(L"advapi32.dll", "TessellumNoSuchEntryPoint");
  EXPECT_FALSE(QueryTokenMembershipByRid(nullptr, 0x7777, {missing, missing, missing}));
}

TEST(QueryIsUserAnAdmin, AGivenTokenStaysOpen) {
  HANDLE process = nullptr;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY | TOKEN_DUPLICATE, &process));
  HANDLE token = nullptr;
  ASSERT_TRUE(DuplicateToken(process, SecurityImpersonation, &token));
  CloseHandle(process);
  AdminGroup admins;
  bool member = false;
  EXPECT_TRUE(TokenMembershipByAccessCheck(token, admins.sid, member));
  DWORD flags = 0;
  EXPECT_TRUE(GetHandleInformation(token, &flags));
  CloseHandle(token);
}

}  // namespace
}  // namespace tessellum
