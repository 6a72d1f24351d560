#include "settings/win32/registry_store.h"

#include <vector>

#include "ui/text.h"

namespace tessellum {

namespace {

// An open key that closes itself; each operation opens, works and closes.
class Key {
 public:
  Key(HKEY root, const wchar_t* path, bool create) {
    LSTATUS status = create ? RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_READ | KEY_WRITE,
                                              nullptr, &key_, nullptr)
                            : RegOpenKeyExW(root, path, 0, KEY_READ, &key_);
    if (status != ERROR_SUCCESS) key_ = nullptr;
  }
  ~Key() {
    if (key_) RegCloseKey(key_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

  explicit operator bool() const { return key_ != nullptr; }
  HKEY Get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

}  // namespace

bool RegistryStore::Exists() { return static_cast<bool>(Key(root_, path_, false)); }

std::optional<std::int32_t> RegistryStore::ReadNumber(std::string_view name) {
  Key key(root_, path_, false);
  if (!key) return std::nullopt;
  DWORD type = 0;
  DWORD value = 0;
  DWORD size = sizeof value;
  if (RegQueryValueExW(key.Get(), ui::Widen(name).c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
      type != REG_DWORD || size != sizeof value) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

std::optional<std::string> RegistryStore::ReadText(std::string_view name) {
  Key key(root_, path_, false);
  if (!key) return std::nullopt;
  std::wstring wideName = ui::Widen(name);
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(key.Get(), wideName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ)) {
    return std::nullopt;
  }
  // Room for a missing terminator: stored texts need not carry one.
  std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
  DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
  if (RegQueryValueExW(key.Get(), wideName.c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(buffer.data()), &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return ui::Narrow(std::wstring(buffer.data()));
}

bool RegistryStore::WriteNumber(std::string_view name, std::int32_t value) {
  Key key(root_, path_, true);
  if (!key) return false;
  DWORD data = static_cast<DWORD>(value);
  return RegSetValueExW(key.Get(), ui::Widen(name).c_str(), 0, REG_DWORD,
                        reinterpret_cast<const BYTE*>(&data), sizeof data) == ERROR_SUCCESS;
}

bool RegistryStore::WriteText(std::string_view name, const std::string& value) {
  Key key(root_, path_, true);
  if (!key) return false;
  std::wstring text = ui::Widen(value);
  return RegSetValueExW(key.Get(), ui::Widen(name).c_str(), 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(text.c_str()),
                        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

}  // namespace tessellum
