// Where an encoder puts its bytes: a file in the program, memory in the tests and benchmarks.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tessellum {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Returns false when the bytes could not be written; the encoder then gives up.
  virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
};

class MemorySink : public ByteSink {
 public:
  bool Write(std::span<const std::uint8_t> bytes) override {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return true;
  }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace tessellum
