#include "settings/win32/ini_profile_file.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <vector>

#include "settings/ini_update.h"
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

// The file's text, whatever its encoding: UTF-16 in either byte order, UTF-8 with or without its
// mark, else the ANSI code page, as the profile functions read it.
std::wstring DecodedText(std::string_view bytes) {
  std::wstring text;
  if (DetectIniEncoding(bytes) == IniEncoding::kUtf16) {
    const bool bigEndian = bytes.starts_with("\xFE\xFF");
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      const auto first = static_cast<unsigned char>(bytes[i]);
      const auto second = static_cast<unsigned char>(bytes[i + 1]);
      text += static_cast<wchar_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    return text;
  }
  UINT codePage = CP_UTF8;
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    bytes.remove_prefix(3);
  } else if (DetectIniEncoding(bytes) == IniEncoding::kAnsi) {
    codePage = CP_ACP;
  }
  if (bytes.empty()) return text;
  text.resize(bytes.size());
  const int length = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                                         static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(std::max(length, 0)));
  return text;
}

// UTF-16 with its byte-order mark, in the byte order of the machine (little-endian).
std::string EncodedText(const std::wstring& text) {
  std::string bytes = "\xFF\xFE";
  bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
  return bytes;
}

// The folder part of a full path, where the new file goes: "C:\" keeps its backslash.
std::wstring FolderOf(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"\\/");
  if (separator == std::wstring::npos) return L".";
  return path.substr(0, separator == 2 && path[1] == L':' ? separator + 1 : separator);
}

// A new file of a name that is free in the folder, opened for writing and reading back.
HANDLE CreateNewFileIn(const std::wstring& folder, std::wstring& name) {
  const std::wstring separator = folder.ends_with(L'\\') ? L"" : L"\\";
  unsigned unique = GetTickCount();
  for (int attempt = 0; attempt < 100; ++attempt) {
    wchar_t part[16];
    swprintf(part, 16, L"tsl%04X.tmp", ++unique & 0xFFFF);
    name = folder + separator + part;
    HANDLE file = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) return file;
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
  }
  return INVALID_HANDLE_VALUE;
}

// Every byte written, on the disk, and read back the same.
bool WriteChecked(HANDLE file, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  if (!FlushFileBuffers(file)) return false;
  LARGE_INTEGER start{};
  if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN)) return false;
  const std::optional<std::string> back = ReadWholeFile(file);
  return back && *back == bytes;
}

// Puts `bytes` in the place of the file at `path`: written into a new file beside it first, which
// replaces the old one only once it is complete. On any failure the old file is as it was and the
// new one is gone.
bool ReplaceWhole(const std::wstring& path, const std::string& bytes) {
  // Windows refuses to replace a read-only file; said here so that Wine behaves alike.
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return false;
  std::wstring temporary;
  HANDLE file = CreateNewFileIn(FolderOf(path), temporary);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool written = WriteChecked(file, bytes);
  const bool closed = CloseHandle(file) != FALSE;
  if (written && closed &&
      MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  DeleteFileW(temporary.c_str());
  return false;
}

// The file's bytes as they are now: empty for a file that is not there; nothing when one that is
// there cannot be read (then it must not be replaced by a file without its other sections).
std::optional<std::string> CurrentBytes(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return GetLastError() == ERROR_FILE_NOT_FOUND ? std::optional<std::string>(std::string()) : std::nullopt;
  }
  std::optional<std::string> bytes = ReadWholeFile(file);
  CloseHandle(file);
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

bool IniProfileFile::Readable() {
  ReadFileOnce();
  return readable_;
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
  readable_ = bytes.has_value();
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

bool IniProfileFile::WriteText(std::string_view section, std::string_view key, const std::string& value) {
  changes_.push_back({std::string(section), std::string(key), ui::Narrow(ProfileValue(ui::Widen(value)))});
  return true;
}

bool IniProfileFile::Save() {
  const std::optional<std::string> bytes = CurrentBytes(path_);
  if (!bytes) return false;
  IniUpdate update(ui::Narrow(DecodedText(*bytes)));
  for (const Change& change : changes_) update.Set(change.section, change.key, change.value);
  if (!ReplaceWhole(path_, EncodedText(ui::Widen(update.Text())))) return false;
  changes_.clear();
  // Read again from now on: the file is UTF-16, for the profile functions.
  read_ = false;
  readable_ = false;
  unmarkedUtf8_.reset();
  return true;
}

}  // namespace tessellum
