// Port: the file system as the saving code needs it. Paths are UTF-8 Windows paths.
#pragma once

#include <string>

#include "capture/image.h"

namespace tessellum {

class ByteSink;

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool DirectoryExists(const std::string& path) = 0;
  virtual bool FileExists(const std::string& path) = 0;
  // Creates the last level of the path only; false when it could not be created.
  virtual bool MakeDirectory(const std::string& path) = 0;
  // The directory of the program's executable, without a trailing backslash.
  virtual std::string ProgramDirectory() = 0;
};

}  // namespace tessellum
