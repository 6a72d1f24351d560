// The settings under HKEY_CURRENT_USER\Software\Tessellum: REG_DWORD numbers and REG_SZ texts.
#pragma once

#include <windows.h>

#include "settings/store.h"

namespace tessellum {

class RegistryStore : public SettingsStore {
 public:
  explicit RegistryStore(HKEY root = HKEY_CURRENT_USER, const wchar_t* path = L"Software\\Tessellum")
      : root_(root), path_(path) {}

  bool Exists() override;
  std::optional<std::int32_t> ReadNumber(std::string_view name) override;
  std::optional<std::string> ReadText(std::string_view name) override;
  bool WriteNumber(std::string_view name, std::int32_t value) override;
  bool WriteText(std::string_view name, const std::string& value) override;

 private:
  HKEY root_;
  const wchar_t* path_;
};

}  // namespace tessellum
