// A sink that takes a number of writes and fails every one after them, as a disk that runs full.
#pragma once

#include "output/byte_sink.h"

namespace tessellum::testing {

class FailingSink : public ByteSink {
 public:
  explicit FailingSink(int writesBeforeFailing) : left_(writesBeforeFailing) {}
  bool Write(std::span<const std::uint8_t>) override { return left_-- > 0; }

 private:
  int left_;
};

}  // namespace tessellum::testing
