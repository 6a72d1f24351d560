#include "settings/win32/is_admin.h"

namespace tessellum {

namespace {

using IsUserAnAdminFn = BOOL(WINAPI*)();
using SHTestTokenMembershipFn = BOOL(WINAPI*)(HANDLE, ULONG);
using CheckTokenMembershipFn = BOOL(WINAPI*)(HANDLE, PSID, PBOOL);

constexpr DWORD kAdministratorsRid = DOMAIN_ALIAS_RID_ADMINS;  // 544
constexpr DWORD kTestedRight = 1;

template <typename Fn>
Fn As(FARPROC address) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(address));
}

// The token the access check runs with: the given one, the thread's, or an impersonation copy of
// the process's. `opened` tells whether it is ours to close.
HANDLE CheckToken(HANDLE given, bool& opened) {
  opened = false;
  if (given) return given;
  HANDLE token = nullptr;
  if (OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token)) {
    opened = true;
    return token;
  }
  if (GetLastError() != ERROR_NO_TOKEN) return nullptr;
  HANDLE process = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY | TOKEN_DUPLICATE, &process)) return nullptr;
  BOOL duplicated = DuplicateToken(process, SecurityImpersonation, &token);
  CloseHandle(process);
  if (!duplicated) return nullptr;
  opened = true;
  return token;
}

}  // namespace

FARPROC EntryPoint::Get() {
  if (!lookedUp_) {
    lookedUp_ = true;
    // System libraries of the known set, which the program imports anyway; never released.
    HMODULE module = GetModuleHandleW(library_);
    if (!module) module = LoadLibraryW(library_);
    address_ = module ? GetProcAddress(module, name_) : nullptr;
  }
  return address_;
}

AdminEntryPoints SystemAdminEntryPoints() {
  static EntryPoint isUserAnAdmin(L"shell32.dll", "IsUserAnAdmin");
  static EntryPoint shTestTokenMembership(L"shell32.dll", "SHTestTokenMembership");
  static EntryPoint checkTokenMembership(L"advapi32.dll", "CheckTokenMembership");
  return {isUserAnAdmin, shTestTokenMembership, checkTokenMembership};
}

bool QueryIsUserAnAdmin(AdminEntryPoints api) {
  if (auto isUserAnAdmin = As<IsUserAnAdminFn>(api.isUserAnAdmin.Get())) return isUserAnAdmin() != FALSE;
  return QueryTokenMembershipByRid(nullptr, kAdministratorsRid, api);
}

bool QueryTokenMembershipByRid(HANDLE token, DWORD rid, AdminEntryPoints api) {
  if (auto shTest = As<SHTestTokenMembershipFn>(api.shTestTokenMembership.Get())) {
    return shTest(token, rid) != FALSE;
  }
  SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
  PSID sid = nullptr;
  if (!AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, rid, 0, 0, 0, 0, 0, 0, &sid)) {
    return false;
  }
  bool member = false;
  bool answered = QueryTokenMembership(token, sid, member, api);
  FreeSid(sid);
  return answered && member;
}

bool QueryTokenMembership(HANDLE token, PSID sid, bool& member, AdminEntryPoints api) {
  if (auto check = As<CheckTokenMembershipFn>(api.checkTokenMembership.Get())) {
    BOOL isMember = FALSE;
    BOOL answered = check(token, sid, &isMember);
    member = answered && isMember;
    return answered != FALSE;
  }
  return TokenMembershipByAccessCheck(token, sid, member);
}

bool TokenMembershipByAccessCheck(HANDLE token, PSID sid, bool& member) {
  member = false;
  bool opened = false;
  HANDLE checked = CheckToken(token, opened);
  if (!checked) return false;

  // The descriptor, then right after it the access-control list with its one entry. The
  // descriptor takes 40 bytes in a 64-bit process, so the list goes after its real size.
  const DWORD sidLength = GetLengthSid(sid);
  const DWORD aclSize = 3 * sidLength + 20;
  const SIZE_T blockSize = sizeof(SECURITY_DESCRIPTOR) + aclSize;
  auto* block = static_cast<BYTE*>(LocalAlloc(LPTR, blockSize));
  bool result = false;
  if (block) {
    auto* descriptor = reinterpret_cast<PSECURITY_DESCRIPTOR>(block);
    auto* acl = reinterpret_cast<PACL>(block + sizeof(SECURITY_DESCRIPTOR));
    bool built = InitializeSecurityDescriptor(descriptor, SECURITY_DESCRIPTOR_REVISION) &&
                 SetSecurityDescriptorOwner(descriptor, sid, FALSE) &&
                 SetSecurityDescriptorGroup(descriptor, sid, FALSE) &&
                 InitializeAcl(acl, aclSize, ACL_REVISION) &&
                 AddAccessAllowedAce(acl, ACL_REVISION, kTestedRight, sid) &&
                 SetSecurityDescriptorDacl(descriptor, TRUE, acl, FALSE);
    if (built) {
      GENERIC_MAPPING mapping{STANDARD_RIGHTS_READ, STANDARD_RIGHTS_WRITE, STANDARD_RIGHTS_EXECUTE,
                              STANDARD_RIGHTS_ALL};
      alignas(PRIVILEGE_SET) BYTE privileges[56] = {};
      DWORD privilegesSize = sizeof privileges;
      DWORD granted = 0;
      BOOL status = FALSE;
      if (AccessCheck(descriptor, checked, kTestedRight, &mapping, reinterpret_cast<PPRIVILEGE_SET>(privileges),
                      &privilegesSize, &granted, &status)) {
        result = true;
        member = status && granted == kTestedRight;
      }
    }
    LocalFree(block);
  }
  if (opened) CloseHandle(checked);
  return result;
}

}  // namespace tessellum
