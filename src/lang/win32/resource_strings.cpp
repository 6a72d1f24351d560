#include "lang/win32/resource_strings.h"

#include <vector>

#include "ui/text.h"

namespace tessellum {

std::string ResourceStringTable::Text(int id) const {
  // With a zero buffer length LoadString hands out a pointer into the resource itself, which is
  // not zero-terminated; its length is the result.
  const wchar_t* text = nullptr;
  int length = LoadStringW(module_, static_cast<UINT>(id), reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0 || !text) return {};
  return ui::Narrow(std::wstring_view(text, static_cast<size_t>(length)));
}

std::string GetWindowsLanguage(LCTYPE kind) {
  int size = GetLocaleInfoW(LOCALE_USER_DEFAULT, kind, nullptr, 0);
  if (size <= 0) return {};
  std::vector<wchar_t> buffer(static_cast<size_t>(size));
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, kind, buffer.data(), size) <= 0) return {};
  return ui::Narrow(buffer.data());
}

}  // namespace tessellum
