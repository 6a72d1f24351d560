// Whether the user of the process is an administrator: the shell's own answer where it has one,
// else membership of the Administrators group, tested by the system or by an access check.
#pragma once

#include <windows.h>

namespace tessellum {

// An entry point of a system library, looked up on first need; the outcome, found or not, is kept
// for the life of the process, and the library is never released.
class EntryPoint {
 public:
  EntryPoint(const wchar_t* library, const char* name) : library_(library), name_(name) {}
  FARPROC Get();

 private:
  const wchar_t* library_;
  const char* name_;
  bool lookedUp_ = false;
  FARPROC address_ = nullptr;
};

// The three entry points the test uses; tests give ones that are missing to reach the fallbacks.
struct AdminEntryPoints {
  EntryPoint& isUserAnAdmin;          // shell32 "IsUserAnAdmin"
  EntryPoint& shTestTokenMembership;  // shell32 "SHTestTokenMembership"
  EntryPoint& checkTokenMembership;   // advapi32 "CheckTokenMembership"
};

// The process's own entry points.
AdminEntryPoints SystemAdminEntryPoints();

bool QueryIsUserAnAdmin(AdminEntryPoints api = SystemAdminEntryPoints());

// Is the token (nullptr: the caller's) a member of the built-in group of this relative identifier.
bool QueryTokenMembershipByRid(HANDLE token, DWORD rid, AdminEntryPoints api = SystemAdminEntryPoints());

// Is the token (nullptr: the caller's) a member of the group `sid`; false when that could not be
// found out, `member` otherwise holding the answer.
bool QueryTokenMembership(HANDLE token, PSID sid, bool& member,
                          AdminEntryPoints api = SystemAdminEntryPoints());

// The membership test by an access check against a descriptor that grants one right to `sid` only.
bool TokenMembershipByAccessCheck(HANDLE token, PSID sid, bool& member);

}  // namespace tessellum
