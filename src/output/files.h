// Port: the file system as the saving code needs it. Paths are UTF-8 Windows paths.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "output/byte_sink.h"

namespace tessellum {

// A file written beside its target that becomes the target only once every byte is on disk, so
// that a failed save leaves neither a partial picture nor a damaged older file. Dropped without
// a successful move, it is removed.
class TemporaryFile : public ByteSink {
 public:
  enum class MoveResult { kMoved, kTaken, kFailed };

  // Flushes the file to disk, closes it and moves it to `path`. With `replace` an existing file
  // is replaced; without it an existing file is left alone and kTaken comes back, the temporary
  // file staying ready to be moved elsewhere.
  virtual MoveResult MoveTo(const std::string& path, bool replace) = 0;
};

// A file found in a folder: its name there and when it was last written.
struct FolderFile {
  std::string name;
  std::chrono::system_clock::time_point lastWritten;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool DirectoryExists(const std::string& path) = 0;
  virtual bool FileExists(const std::string& path) = 0;
  // Creates the last level of the path only; false when it could not be created.
  virtual bool MakeDirectory(const std::string& path) = 0;
  // The directory of the program's executable, without a trailing backslash.
  virtual std::string ProgramDirectory() = 0;
  // A new, empty temporary file in the folder of `targetPath` (the move into place then stays on
  // one volume); null when it cannot be created.
  virtual std::unique_ptr<TemporaryFile> CreateTemporaryFile(const std::string& targetPath) = 0;
  // The files (not folders) of `folder` whose names match `pattern` ("*" and "?"). The system may
  // list others besides (it matches the short names of long ones too): a caller checks the names.
  virtual std::vector<FolderFile> ListFiles(const std::string& folder, const std::string& pattern) = 0;
  // False when the file could not be removed (gone already, read-only, held open).
  virtual bool RemoveFile(const std::string& path) = 0;
};

}  // namespace tessellum
