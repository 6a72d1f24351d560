#include "output/shot_write.h"

#include "output/encode.h"
#include "output/target.h"

namespace tessellum {

WriteResult WriteShot(ShotWrite& shot, FileSystem& files) {
  auto file = files.CreateTemporaryFile(shot.path);
  const bool encoded = file && shot.image && EncodeImage(*shot.image, shot.saveFormat, shot.qualityPosition, *file);
  // The pixels are not needed any more: the memory goes back before the flush and the move.
  shot.image.reset();
  if (!encoded) return {WriteResult::kFailed, shot.path};

  std::string path = shot.path;
  for (int n = 1;; ++n) {
    switch (file->MoveTo(path, shot.replace)) {
      case TemporaryFile::MoveResult::kMoved:
        return {WriteResult::kWritten, path};
      case TemporaryFile::MoveResult::kFailed:
        return {WriteResult::kFailed, path};
      case TemporaryFile::MoveResult::kTaken:
        break;
    }
    // Only something other than a file (a folder) refuses a replacing move: the write has failed.
    if (shot.replace) return {WriteResult::kFailed, path};
    if (!shot.rename) {
      // A file took the name: the shot is dropped as a taken name is. Anything else holding it (a
      // folder) makes the write fail, as trying the name again would never end.
      return {files.FileExists(path) ? WriteResult::kDropped : WriteResult::kFailed, path};
    }
    if (n > kMaxNumberedName) return {WriteResult::kAllNamesTaken, shot.name + shot.extension};
    path = NumberedPath(shot.name, n, shot.extension);
  }
}

}  // namespace tessellum
