// One shot on its way to disk after the user-interface thread has let go of it: the image and
// everything decided about its file when it was taken, and how its write ended.
#pragma once

#include <memory>
#include <string>

#include "image/image.h"
#include "output/files.h"

namespace tessellum {

struct ShotWrite {
  // The pixels: moved in from the shot in hand, or a read-only second hold of them when the shot
  // stays in hand until its write is known (the manual save may have to offer it again).
  std::shared_ptr<const Image> image;
  std::string path;       // the free name chosen when the shot was taken
  std::string name;       // the path without its extension, for numbered names
  std::string extension;  // ".jpg"...
  bool rename = false;    // a name taken meanwhile may give way to a numbered one
  bool replace = false;   // a file of this name is replaced: the user agreed, or renaming is off
  int saveFormat = 1;
  int qualityPosition = 85;
};

struct WriteResult {
  enum Outcome {
    kWritten,        // the file is in place at `path`
    kFailed,         // encoding or writing failed; nothing of it is left
    kDropped,        // the name was taken meanwhile and may neither give way nor be replaced
    kAllNamesTaken,  // every numbered name was taken meanwhile; `path` is the first name
    kDiscarded,      // never written: a write before it failed
  } outcome;
  std::string path;
};

// Encodes the shot beside its target and moves it into place; a name that something took since
// the shot was taken gives way to the first free numbered name when renaming is on. Replaces a
// file only when the shot says so. Lets go of the image as soon as it is encoded.
WriteResult WriteShot(ShotWrite& shot, FileSystem& files);

}  // namespace tessellum
