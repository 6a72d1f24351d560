// The BMP writer against a raw copy of the same bytes: the writer should cost little more than the
// bytes it moves.
#include <benchmark/benchmark.h>

#include <cstring>

#include "output/bmp_writer.h"

namespace {

using tessellum::Image;

Image ScreenSizedImage(int width, int height) {
  Image image = Image::Allocate(width, height, 32);
  auto bits = image.Bits();
  // The cast keeps the low byte, so that neighbouring bytes differ: byte 9 is 279 + 1 = 280,
  // stored as 24.
  for (size_t i = 0; i < bits.size(); ++i) bits[i] = static_cast<std::uint8_t>(i * 31 + i / 7);
  return image;
}

// The constructor allocates and fills the memory, which leaves one memcpy for each timed Write.
// Nothing grows here: the writes between two calls of Reset must fit the capacity together.
class PreallocatedSink : public tessellum::ByteSink {
 public:
  explicit PreallocatedSink(size_t capacity) : bytes_(capacity) {}
  bool Write(std::span<const std::uint8_t> bytes) override {
    std::memcpy(bytes_.data() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
    return true;
  }
  void Reset() { used_ = 0; }

 private:
  std::vector<std::uint8_t> bytes_;
  size_t used_ = 0;
};

void BM_BmpWriter(benchmark::State& state) {
  Image image = ScreenSizedImage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  // Room for the pixels plus spare bytes, since a BMP file puts headers before them.
  PreallocatedSink sink(image.SizeInBytes() + 4096);
  for (auto _ : state) {
    sink.Reset();
    benchmark::DoNotOptimize(tessellum::WriteBmp(image, sink));
  }
  // Counts the image's bytes only, without headers, as BM_RawCopy does, so that the two
  // throughputs compare directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.SizeInBytes()));
}

void BM_RawCopy(benchmark::State& state) {
  Image image = ScreenSizedImage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  PreallocatedSink sink(image.SizeInBytes() + 4096);
  for (auto _ : state) {
    sink.Reset();
    benchmark::DoNotOptimize(sink.Write(image.Bits()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.SizeInBytes()));
}

BENCHMARK(BM_BmpWriter)->Args({1920, 1080})->Args({3840, 2160});
BENCHMARK(BM_RawCopy)->Args({1920, 1080})->Args({3840, 2160});

}  // namespace

BENCHMARK_MAIN();
