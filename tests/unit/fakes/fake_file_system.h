// A file system in memory, with Windows' letter-case-blind names: directories, files with their
// bytes, a disk that can run full, read-only files, and files that appear behind the program's
// back. Creating directories, moving files into place and removing files go to the call log.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fakes/call_log.h"
#include "output/files.h"

namespace tessellum::testing {

class FakeFileSystem : public FileSystem {
 public:
  explicit FakeFileSystem(CallLog& log);

  // Setting up the world.
  void AddDirectory(const std::string& path);
  void AddFile(const std::string& path, std::vector<std::uint8_t> bytes = {'o', 'l', 'd'});
  void SetReadOnly(const std::string& path) { readOnly_.insert(Key(path)); }
  // Bytes that may still be written in all; a write beyond them fails as on a full disk.
  void SetFreeSpace(std::size_t bytes) { freeSpace_ = bytes; }
  // Names that count as taken without being listed (for the 99999 numbered names).
  void SetAlsoTaken(std::function<bool(const std::string&)> taken) { alsoTaken_ = std::move(taken); }
  // When a file was last written; one not set here was written just now, whenever now is.
  void SetLastWritten(const std::string& path, std::chrono::system_clock::time_point when) {
    lastWritten_[Key(path)] = when;
  }
  // A file that another program writes at `path` just before ours is moved there.
  void AppearBeforeMove(const std::string& path) { appearing_.insert(Key(path)); }

  // Looking at it afterwards.
  std::vector<std::string> Files() const;  // as first written, in name order
  const std::vector<std::uint8_t>& Bytes(const std::string& path) const;
  int OpenTemporaryFiles() const { return openTemporaryFiles_; }

  bool DirectoryExists(const std::string& path) override;
  bool FileExists(const std::string& path) override;
  bool MakeDirectory(const std::string& path) override;
  std::string ProgramDirectory() override { return "C:\\Program Files\\Tessellum"; }
  std::unique_ptr<TemporaryFile> CreateTemporaryFile(const std::string& targetPath) override;
  // Every file of the folder, whatever the pattern: the system too may list more than it matches.
  std::vector<FolderFile> ListFiles(const std::string& folder, const std::string& pattern) override;
  bool RemoveFile(const std::string& path) override;

 private:
  class Temporary;
  friend class Temporary;
  static std::string Key(const std::string& path);
  static std::string Parent(const std::string& path);

  CallLog& log_;
  std::set<std::string> directories_;
  std::map<std::string, std::pair<std::string, std::vector<std::uint8_t>>> files_;  // key: name, bytes
  std::set<std::string> readOnly_;
  std::map<std::string, std::chrono::system_clock::time_point> lastWritten_;
  std::set<std::string> appearing_;
  std::function<bool(const std::string&)> alsoTaken_;
  std::size_t freeSpace_ = SIZE_MAX;
  int temporaryCount_ = 0;
  int openTemporaryFiles_ = 0;
};

}  // namespace tessellum::testing
