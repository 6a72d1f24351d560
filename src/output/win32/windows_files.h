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

}  // namespace tessellum
