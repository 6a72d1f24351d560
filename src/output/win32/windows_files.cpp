#include "output/win32/windows_files.h"

#include <algorithm>

#include "ui/text.h"

namespace tessellum {

bool WindowsFileSystem::DirectoryExists(const std::string& path) {
  DWORD attributes = GetFileAttributesW(ui::Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WindowsFileSystem::FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesW(ui::Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WindowsFileSystem::MakeDirectory(const std::string& path) {
  return CreateDirectoryW(ui::Widen(path).c_str(), nullptr) != 0;
}

std::string WindowsFileSystem::ProgramDirectory() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  size_t slash = path.find_last_of(L"\\/");
  return ui::Narrow(slash == std::wstring::npos ? path : path.substr(0, slash));
}

FileSink::FileSink(const std::string& path) : path_(ui::Widen(path)) {
  file_ = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
}

FileSink::~FileSink() { Close(); }

bool FileSink::Write(std::span<const std::uint8_t> bytes) {
  if (!IsOpen() || failed_) return false;
  while (!bytes.empty()) {
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file_, bytes.data(), chunk, &written, nullptr) || written == 0) {
      failed_ = true;
      return false;
    }
    bytes = bytes.subspan(written);
  }
  return true;
}

bool FileSink::Close() {
  if (!IsOpen()) return false;
  bool ok = !failed_;
  if (!CloseHandle(file_)) ok = false;
  file_ = INVALID_HANDLE_VALUE;
  // A half-written picture is worse than none: it looks saved but does not open.
  if (!ok) DeleteFileW(path_.c_str());
  return ok;
}

}  // namespace tessellum
