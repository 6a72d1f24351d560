// The comparison of a series that skips unchanged shots, on the reference screens as captured:
// an unchanged frame (every row compared, nothing copied) against one plain comparison of the
// whole buffers, and a frame that differs in its first row in memory (every byte copied to be
// kept) against one plain copy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench_data.h"
#include "capture/unchanged_frames.h"

namespace tessellum::bench {

namespace {

Image CopyOf(const Image& image) {
  Image copy = Image::Allocate(image.Width(), image.Height(), image.BitsPerPixel());
  std::memcpy(copy.Bits().data(), image.Bits().data(), image.SizeInBytes());
  return copy;
}

Settings SkippingSeries() {
  Settings settings;
  settings.WorkMode = 2;
  settings.SeriesSkipUnchanged = true;
  return settings;
}

void Register(int index) {
  const std::string screen = ScreenLabel(index);
  benchmark::RegisterBenchmark(("UnchangedFrame/Ours/" + screen).c_str(), [=](benchmark::State& state) {
    const Image& image = ReferenceScreen(index).image;
    const Image capture = CopyOf(image);
    const Settings settings = SkippingSeries();
    UnchangedFrames frames;
    frames.Skip(settings, image);
    for (auto _ : state) {
      if (!frames.Skip(settings, capture)) state.SkipWithError("an unchanged frame was not skipped");
    }
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("UnchangedFrame/Memcmp/" + screen).c_str(), [=](benchmark::State& state) {
    const Image& image = ReferenceScreen(index).image;
    const Image capture = CopyOf(image);
    for (auto _ : state) {
      benchmark::DoNotOptimize(std::memcmp(image.Bits().data(), capture.Bits().data(), image.SizeInBytes()));
    }
  })->Unit(benchmark::kMicrosecond);

  benchmark::RegisterBenchmark(("ChangedFrame/Ours/" + screen).c_str(), [=](benchmark::State& state) {
    const Image& image = ReferenceScreen(index).image;
    // Two captures that differ in their bottom row, which comes first in memory.
    const Image one = CopyOf(image);
    Image other = CopyOf(image);
    other.Bits()[0] ^= 0xFF;
    const Settings settings = SkippingSeries();
    UnchangedFrames frames;
    bool flip = false;
    for (auto _ : state) {
      flip = !flip;
      if (frames.Skip(settings, flip ? one : other)) state.SkipWithError("a changed frame was skipped");
    }
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("ChangedFrame/Memcpy/" + screen).c_str(), [=](benchmark::State& state) {
    const Image& image = ReferenceScreen(index).image;
    Image kept = CopyOf(image);
    for (auto _ : state) {
      std::memcpy(kept.Bits().data(), image.Bits().data(), image.SizeInBytes());
      benchmark::ClobberMemory();
    }
  })->Unit(benchmark::kMicrosecond);
}

const bool registered = [] {
  Register(0);
  Register(1);
  return true;
}();

}  // namespace

}  // namespace tessellum::bench
