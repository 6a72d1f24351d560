// What a shot takes.
#pragma once

namespace tessellum {

enum class CaptureKind {
  kFullScreen,    // the whole screen
  kActiveWindow,  // the window in the foreground
  kArea,          // the area of a running area series
};

}  // namespace tessellum
