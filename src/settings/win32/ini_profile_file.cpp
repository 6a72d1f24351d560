#include "settings/win32/ini_profile_file.h"

#include <windows.h>

#include <vector>

#include "ui/text.h"

namespace tessellum {

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// Reads with a buffer that grows until the profile function no longer fills it; `reserve` is the
// number of characters it keeps back when it cuts (1 for a value, 2 for a list of names).
template <typename Read>
std::wstring ReadGrowing(Read read, DWORD reserve) {
  for (DWORD size = 4096;; size *= 2) {
    std::vector<wchar_t> buffer(size, L'\0');
    DWORD length = read(buffer.data(), size);
    if (length < size - reserve || size >= (1u << 28)) return std::wstring(buffer.data(), length);
  }
}

// The whole file, or nothing when it cannot be read; files of a gigabyte or more are not settings.
std::optional<std::string> ReadWholeFile(HANDLE file) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size) || size.QuadPart >= (1LL << 30)) return std::nullopt;
  std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
  DWORD read = 0;
  if (!bytes.empty() &&
      (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) || read != bytes.size())) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::wstring ProfileValue(const std::wstring& value) {
  bool blankEnds = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
  bool quoted = value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') &&
                value.back() == value.front();
  return blankEnds || quoted ? L'"' + value + L'"' : value;
}

IniProfileFile::IniProfileFile(const std::string& path) {
  std::wstring given = ui::Widen(path);
  DWORD size = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
  std::vector<wchar_t> full(size + 1, L'\0');
  if (size == 0 || GetFullPathNameW(given.c_str(), size + 1, full.data(), nullptr) == 0) {
    path_ = given;
  } else {
    path_ = full.data();
  }
}

bool IniProfileFile::Exists() {
  DWORD attributes = GetFileAttributesW(path_.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string IniProfileFile::FullName() { return ui::Narrow(path_); }

void IniProfileFile::ReadFileOnce() {
  if (read_) return;
  read_ = true;
  HANDLE file = CreateFileW(path_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const std::optional<std::string> bytes = ReadWholeFile(file);
  CloseHandle(file);
  if (bytes && DetectIniEncoding(*bytes) == IniEncoding::kUtf8) unmarkedUtf8_.emplace(*bytes);
}

std::vector<std::string> IniProfileFile::Keys(std::string_view section) {
  ReadFileOnce();
  if (unmarkedUtf8_) return unmarkedUtf8_->Keys(section);
  const std::wstring wideSection = ui::Widen(section);
  std::wstring list = ReadGrowing(
      [&](wchar_t* buffer, DWORD size) {
        return GetPrivateProfileStringW(wideSection.c_str(), nullptr, L"", buffer, size, path_.c_str());
      },
      2);
  std::vector<std::string> keys;
  for (size_t start = 0; start < list.size();) {
    size_t end = list.find(L'\0', start);
    if (end == std::wstring::npos) end = list.size();
    if (end > start) keys.push_back(ui::Narrow(std::wstring_view(list).substr(start, end - start)));
    start = end + 1;
  }
  return keys;
}

std::string IniProfileFile::ReadText(std::string_view section, std::string_view key) {
  ReadFileOnce();
  if (unmarkedUtf8_) return unmarkedUtf8_->Value(section, key);
  const std::wstring wideSection = ui::Widen(section);
  const std::wstring wideKey = ui::Widen(key);
  return ui::Narrow(ReadGrowing(
      [&](wchar_t* buffer, DWORD size) {
        return GetPrivateProfileStringW(wideSection.c_str(), wideKey.c_str(), L"", buffer, size,
                                        path_.c_str());
      },
      1));
}

void IniProfileFile::MakeUnicode() {
  unicode_ = true;
  HANDLE file = CreateFileW(path_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;  // the write fails and says so
  if (const std::optional<std::string> read = ReadWholeFile(file)) {
    const std::string& bytes = *read;
    const IniEncoding encoding = DetectIniEncoding(bytes);
    // A file with a byte-order mark is Unicode already.
    if (encoding == IniEncoding::kAnsi || encoding == IniEncoding::kUtf8) {
      const UINT codePage = encoding == IniEncoding::kUtf8 ? CP_UTF8 : CP_ACP;
      std::wstring text(bytes.size(), L'\0');
      const int length = bytes.empty() ? 0
                                       : MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()),
                                                             text.data(), static_cast<int>(text.size()));
      text.resize(static_cast<size_t>(length));
      text.insert(text.begin(), L'\xFEFF');
      SetFilePointer(file, 0, nullptr, FILE_BEGIN);
      DWORD written = 0;
      WriteFile(file, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &written, nullptr);
      SetEndOfFile(file);
    }
  }
  CloseHandle(file);
}

bool IniProfileFile::WriteText(std::string_view section, std::string_view key, const std::string& value) {
  if (!unicode_) MakeUnicode();
  // From now on the profile functions read the file, which is UTF-16.
  read_ = true;
  unmarkedUtf8_.reset();
  return WritePrivateProfileStringW(ui::Widen(section).c_str(), ui::Widen(key).c_str(),
                                    ProfileValue(ui::Widen(value)).c_str(), path_.c_str()) != FALSE;
}

}  // namespace tessellum
