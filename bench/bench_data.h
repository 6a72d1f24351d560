// The reference screens of the benchmarks, decoded once with libpng: as RGB rows for the
// reference encoders, and as the 32-bit bottom-up image a screen capture gives our writers.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "image/image.h"
#include "output/byte_sink.h"

namespace tessellum::bench {

struct Screen {
  std::string label;  // "1080p", "4K"
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // top row first, 3 bytes a pixel
  Image image;                    // 32-bit, as captured
};

// 0: ref.png (1920 x 1080), 1: ref4k.png (3840 x 2160), from $TESSELLUM_BENCH_DATA or the
// shared folder beside the repository. Exits with a message when a file cannot be read.
const Screen& ReferenceScreen(int index);

// "1080p" or "4K", without loading the screen.
inline const char* ScreenLabel(int index) { return index == 0 ? "1080p" : "4K"; }

// A sink that keeps its memory from one iteration to the next, so that no run pays for growing it.
class BufferSink : public ByteSink {
 public:
  bool Write(std::span<const std::uint8_t> bytes) override {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return true;
  }
  void Clear() { bytes_.clear(); }
  void Finish() {}
  std::size_t Size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Registers `name`, timing `write` of reference screen `index` into a sink kept from run to run,
// with the bytes of the last run as the counter "bytes".
void RegisterWriter(const std::string& name, int index, std::function<bool(const Screen&, BufferSink&)> write);

}  // namespace tessellum::bench
