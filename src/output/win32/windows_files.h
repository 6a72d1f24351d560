// The file system through the Windows API: existence tests, directories, new files written beside
// their target and moved into place once complete, and the files of a folder.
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
  std::vector<FolderFile> ListFiles(const std::string& folder, const std::string& pattern) override;
  bool RemoveFile(const std::string& path) override;
};

}  // namespace tessellum
