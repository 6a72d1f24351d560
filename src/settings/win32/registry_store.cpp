#include "settings/win32/registry_store.h"

#include <vector>

#include "ui/text.h"

namespace tessellum {

namespace {

class RegistryKey : public StoredKey {
 public:
  explicit RegistryKey(HKEY key) : key_(key) {}
  ~RegistryKey() override {
    // Written at once rather than whenever the system gets to it.
    if (changed_) RegFlushKey(key_);
    RegCloseKey(key_);
  }
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  bool HasValue(std::string_view name) override {
    return RegQueryValueExW(key_, ui::Widen(name).c_str(), nullptr, nullptr, nullptr, nullptr) ==
           ERROR_SUCCESS;
  }

  std::optional<std::int32_t> ReadNumber(std::string_view name) override {
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegQueryValueExW(key_, ui::Widen(name).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value),
                         &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
  }

  std::optional<std::string> ReadText(std::string_view name) override {
    const std::wstring wideName = ui::Widen(name);
    DWORD type = 0;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(key_, wideName.c_str(), nullptr, &type, nullptr, &size);
    // The value may grow between the two calls; ask again with the new size.
    for (int attempt = 0; attempt < 4 && status == ERROR_SUCCESS; ++attempt) {
      if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
      // Room for a terminator that the stored text need not carry.
      std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
      DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
      status = RegQueryValueExW(key_, wideName.c_str(), nullptr, &type,
                                reinterpret_cast<BYTE*>(buffer.data()), &bytes);
      if (status == ERROR_SUCCESS) {
        if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
        std::wstring_view text(buffer.data(), bytes / sizeof(wchar_t));
        return ui::Narrow(text.substr(0, text.find(L'\0')));
      }
      if (status == ERROR_MORE_DATA) {
        size = bytes;
        status = ERROR_SUCCESS;
      }
    }
    return std::nullopt;
  }

  bool WriteNumber(std::string_view name, std::int32_t value) override {
    changed_ = true;
    DWORD data = static_cast<DWORD>(value);
    return RegSetValueExW(key_, ui::Widen(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                          sizeof data) == ERROR_SUCCESS;
  }

  bool WriteText(std::string_view name, const std::string& value) override {
    changed_ = true;
    std::wstring text = ui::Widen(value);
    return RegSetValueExW(key_, ui::Widen(name).c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
  }

  bool DeleteValue(std::string_view name) override {
    changed_ = true;
    return RegDeleteValueW(key_, ui::Widen(name).c_str()) == ERROR_SUCCESS;
  }

 private:
  HKEY key_;
  bool changed_ = false;
};

}  // namespace

std::unique_ptr<StoredKey> RegistryStore::Open(StoreScope scope, std::string_view path, KeyAccess access) {
  const std::wstring widePath = ui::Widen(path);
  HKEY key = nullptr;
  LSTATUS status =
      access == KeyAccess::Create
          ? RegCreateKeyExW(Root(scope), widePath.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr)
          : RegOpenKeyExW(Root(scope), widePath.c_str(), 0,
                          access == KeyAccess::Read ? KEY_READ : KEY_ALL_ACCESS, &key);
  if (status != ERROR_SUCCESS) return nullptr;
  return std::make_unique<RegistryKey>(key);
}

bool RegistryStore::DeleteTree(StoreScope scope, std::string_view path) {
  // The parent is opened without creating it; the key goes with everything below it.
  const std::wstring widePath = ui::Widen(path);
  const size_t split = widePath.find_last_of(L'\\');
  const std::wstring parentPath = split == std::wstring::npos ? L"" : widePath.substr(0, split);
  const std::wstring child = split == std::wstring::npos ? widePath : widePath.substr(split + 1);
  HKEY parent = nullptr;
  if (RegOpenKeyExW(Root(scope), parentPath.c_str(), 0, KEY_ALL_ACCESS, &parent) != ERROR_SUCCESS) {
    return false;
  }
  bool deleted = RegDeleteTreeW(parent, child.c_str()) == ERROR_SUCCESS;
  RegFlushKey(parent);
  RegCloseKey(parent);
  return deleted;
}

}  // namespace tessellum
