#include "output/win32/windows_files.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <vector>

#include "output/temporary_names.h"
#include "output/transient_errors.h"
#include "ui/text.h"

namespace tessellum {

namespace {

// Small writes (headers, the chunks of a PNG) are gathered into blocks of this size.
constexpr std::size_t kBufferSize = 1 << 20;
// Writes at least this large (the blocks of TIFF rows, a BMP's pixels) go to the file as they are:
// gathering them would only copy every byte once more.
constexpr std::size_t kDirectWriteSize = kBufferSize / 4;

// A path the file functions take at any length: past the classic limit, the full path in its
// "\\?\" form (which takes backslashes only and no relative parts).
std::wstring LongPathForm(const std::string& path) {
  std::wstring wide = ui::Widen(path);
  if (wide.size() < MAX_PATH - 12 || wide.starts_with(L"\\\\?\\")) return wide;
  for (wchar_t& c : wide) {
    if (c == L'/') c = L'\\';
  }
  const DWORD length = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (length == 0) return wide;
  std::wstring full(length, L'\0');
  const DWORD written = GetFullPathNameW(wide.c_str(), length, full.data(), nullptr);
  if (written == 0 || written >= length) return wide;
  full.resize(written);
  if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

// The folder part of a path as the temporary file's place: "C:\" keeps its backslash, a bare
// name lies in the current directory.
std::wstring FolderOf(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"\\/:");
  if (separator == std::wstring::npos) return L".";
  if (path[separator] == L':' || separator == 2) return path.substr(0, separator + 1);
  return path.substr(0, separator);
}

class WindowsTemporaryFile : public TemporaryFile {
 public:
  WindowsTemporaryFile(std::wstring path, HANDLE file) : path_(std::move(path)), file_(file) {
    buffer_.reserve(kBufferSize);
  }
  ~WindowsTemporaryFile() override {
    Close();
    if (!moved_) DeleteFileW(path_.c_str());
  }
  WindowsTemporaryFile(const WindowsTemporaryFile&) = delete;
  WindowsTemporaryFile& operator=(const WindowsTemporaryFile&) = delete;

  bool Write(std::span<const std::uint8_t> bytes) override {
    if (failed_ || file_ == INVALID_HANDLE_VALUE) return false;
    const bool direct = bytes.size() >= kDirectWriteSize;
    if ((direct || buffer_.size() + bytes.size() > kBufferSize) && !Flush()) return false;
    if (direct) return WriteThrough(bytes);
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    return true;
  }

  MoveResult MoveTo(const std::string& path, bool replace) override {
    // A file that replaces another reaches the disk before it takes the old one's place, so that a
    // power cut cannot lose both; a new name costs no device flush (a hard disk, a USB stick or a
    // network share pays one for each), nor does a shot that may replace but finds no file there.
    const std::wstring target = LongPathForm(path);
    if (file_ != INVALID_HANDLE_VALUE) {
      const bool replacing = replace && GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES;
      if (!Flush() || (replacing && !FlushFileBuffers(file_))) failed_ = true;
      Close();
    }
    if (failed_) return MoveResult::kFailed;
    if (replace && IsReadOnly(target)) return MoveResult::kFailed;
    const DWORD flags = replace ? MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH : 0;
    for (int attempt = 1;; ++attempt) {
      if (MoveFileExW(path_.c_str(), target.c_str(), flags)) {
        moved_ = true;
        return MoveResult::kMoved;
      }
      const DWORD error = GetLastError();
      if (!replace && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)) return MoveResult::kTaken;
      // Another program (a scanner, the indexer) may hold either file for a moment.
      const std::optional<int> delay = RetryDelayMs(attempt, error);
      if (!delay) return MoveResult::kFailed;
      Sleep(static_cast<DWORD>(*delay));
    }
  }

 private:
  // A read-only file is never replaced, as Windows refuses it; said here so that every file
  // system (Wine's among them) behaves alike.
  static bool IsReadOnly(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
  }

  bool Flush() {
    const bool ok = WriteThrough(buffer_);
    buffer_.clear();
    return ok;
  }

  bool WriteThrough(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
      DWORD written = 0;
      if (!WriteFile(file_, bytes.data(), chunk, &written, nullptr) || written == 0) {
        failed_ = true;
        return false;
      }
      bytes = bytes.subspan(written);
    }
    return true;
  }

  void Close() {
    if (file_ == INVALID_HANDLE_VALUE) return;
    if (!CloseHandle(file_)) failed_ = true;
    file_ = INVALID_HANDLE_VALUE;
  }

  std::wstring path_;
  HANDLE file_;
  std::vector<std::uint8_t> buffer_;
  bool failed_ = false;
  bool moved_ = false;
};

}  // namespace

bool WindowsFileSystem::DirectoryExists(const std::string& path) {
  DWORD attributes = GetFileAttributesW(LongPathForm(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WindowsFileSystem::FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesW(LongPathForm(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WindowsFileSystem::MakeDirectory(const std::string& path) {
  return CreateDirectoryW(LongPathForm(path).c_str(), nullptr) != 0;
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

std::unique_ptr<TemporaryFile> WindowsFileSystem::CreateTemporaryFile(const std::string& targetPath) {
  // Named here rather than by GetTempFileName, whose folder must fit the classic path limit.
  const std::wstring folder = FolderOf(LongPathForm(targetPath));
  const bool ended = folder.ends_with(L'\\') || folder.ends_with(L':');
  const std::wstring separator = ended ? L"" : L"\\";
  // Shared by the writer's thread and the manual save on the window's.
  static std::atomic<unsigned> sequence = GetTickCount();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::wstring name = folder + separator + ui::Widen(TemporaryFileName(++sequence));
    for (int sameName = 1;; ++sameName) {
      HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
      if (file != INVALID_HANDLE_VALUE) return std::make_unique<WindowsTemporaryFile>(name, file);
      // A name in use is worth another name, a program holding the folder a moment's wait; a
      // folder that cannot take the file will not.
      const DWORD error = GetLastError();
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) break;
      const std::optional<int> delay = RetryDelayMs(sameName, error);
      if (!delay) return nullptr;
      Sleep(static_cast<DWORD>(*delay));
    }
  }
  return nullptr;
}

std::vector<FolderFile> WindowsFileSystem::ListFiles(const std::string& folder, const std::string& pattern) {
  std::vector<FolderFile> found;
  std::wstring query = LongPathForm(folder);
  if (!query.ends_with(L'\\') && !query.ends_with(L':')) query += L'\\';
  query += ui::Widen(pattern);
  WIN32_FIND_DATAW data;
  HANDLE search = FindFirstFileExW(query.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return found;
  do {
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    // FILETIME counts 100 ns steps from 1601; the system clock's epoch is 1970.
    constexpr std::int64_t kFrom1601To1970 = 116444736000000000;
    const std::int64_t ticks =
        (static_cast<std::int64_t>(data.ftLastWriteTime.dwHighDateTime) << 32 | data.ftLastWriteTime.dwLowDateTime) -
        kFrom1601To1970;
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>(ticks));
    found.push_back({ui::Narrow(data.cFileName), std::chrono::system_clock::time_point(sinceEpoch)});
  } while (FindNextFileW(search, &data));
  FindClose(search);
  return found;
}

bool WindowsFileSystem::RemoveFile(const std::string& path) { return DeleteFileW(LongPathForm(path).c_str()) != 0; }

}  // namespace tessellum
