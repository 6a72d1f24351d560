// The file system through the Windows API: existence tests, directories, and new files written
// beside their target and moved into place once complete.
#pragma once

#include <windows.h>

#include "output/files.h"

namespace tessellum {

class WindowsFileSystem : public FileSystem {
 public:
  bool DirectoryExists(const std::string& path) override;
  bool FileExists(const std::string& path) override;
  bool MakeDirectory(const std::string& path) override;
  std::string ProgramDirectory() override;
  std::unique_ptr<TemporaryFile> CreateTemporaryFile(const std::string& targetPath) override;
};

// A file opened for writing, replaced if it exists. Close() reports whether every byte reached the
// disk; a sink that failed leaves no partial file behind.
class FileSink : public ByteSink {
 public:
  explicit FileSink(const std::string& path);
  ~FileSink() override;
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  bool IsOpen() const { return file_ != INVALID_HANDLE_VALUE; }
  bool Write(std::span<const std::uint8_t> bytes) override;
  bool Close();

 private:
  std::wstring path_;
  HANDLE file_ = INVALID_HANDLE_VALUE;
  bool failed_ = false;
};

}  // namespace tessellum
