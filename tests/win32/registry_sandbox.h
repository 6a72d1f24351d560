// Two throwaway keys under HKEY_CURRENT_USER that stand for the user's and the machine's hives, so
// that a test works on the real registry without touching the program's own keys.
#pragma once

#include <windows.h>

#include <string>

namespace tessellum::testing {

class RegistrySandbox {
 public:
  RegistrySandbox() {
    base_ = L"Software\\TessellumTests\\" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(GetTickCount64());
    RegCreateKeyExW(HKEY_CURRENT_USER, (base_ + L"\\User").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                    &user_, nullptr);
    RegCreateKeyExW(HKEY_CURRENT_USER, (base_ + L"\\Machine").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                    nullptr, &machine_, nullptr);
  }
  ~RegistrySandbox() {
    RegCloseKey(user_);
    RegCloseKey(machine_);
    RegDeleteTreeW(HKEY_CURRENT_USER, base_.c_str());
  }
  RegistrySandbox(const RegistrySandbox&) = delete;
  RegistrySandbox& operator=(const RegistrySandbox&) = delete;

  HKEY User() const { return user_; }
  HKEY Machine() const { return machine_; }

  // Writes a value of any type under the user's stand-in.
  void Set(const wchar_t* path, const wchar_t* name, DWORD type, const void* data, DWORD size) {
    RegSetKeyValueW(user_, path, name, type, data, size);
  }

  // The type and size of a value, or REG_NONE when it is missing.
  DWORD TypeOf(HKEY root, const wchar_t* path, const wchar_t* name) const {
    DWORD type = REG_NONE;
    if (RegGetValueW(root, path, name, RRF_RT_ANY | RRF_NOEXPAND, &type, nullptr, nullptr) != ERROR_SUCCESS) {
      return REG_NONE;
    }
    return type;
  }

 private:
  std::wstring base_;
  HKEY user_ = nullptr;
  HKEY machine_ = nullptr;
};

}  // namespace tessellum::testing
