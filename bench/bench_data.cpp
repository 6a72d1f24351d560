/*
 * Decodes the two reference PNG files once per process and registers benchmarks that hand them to
 * a writer. ReferenceScreen keeps the decoded screens in a function-local static, so the first
 * request for either screen loads both, and a file that cannot be read or decoded ends the process
 * with status 1. RegisterWriter only stores a closure; loading and writing wait until the
 * benchmark library runs it.
 */
#include "bench_data.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>

namespace tessellum::bench {

namespace {

std::string DataFolder() {
  const char* folder = std::getenv("TESSELLUM_BENCH_DATA");
  // A variable that is set but empty counts as unset and gives way to the folder compiled in.
  return folder && *folder ? folder : TESSELLUM_BENCH_DATA;
}

Screen Load(const std::string& file, const std::string& label) {
  const std::string path = DataFolder() + "/" + file;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    std::fprintf(stderr, "cannot read %s: %s (set TESSELLUM_BENCH_DATA)\n", path.c_str(), png.message);
    std::exit(1);
  }
  // Must be set between the two read calls: PNG_IMAGE_SIZE and the decoder both go by it, whatever
  // the file's own pixel format.
  png.format = PNG_FORMAT_RGB;
  Screen screen{label, static_cast<int>(png.width), static_cast<int>(png.height), {}, {}};
  screen.rgb.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, screen.rgb.data(), 0, nullptr)) {
    std::fprintf(stderr, "cannot decode %s: %s\n", path.c_str(), png.message);
    std::exit(1);
  }
  screen.image = Image::Allocate(screen.width, screen.height, 32);
  for (int y = 0; y < screen.height; ++y) {
    const std::uint8_t* in = &screen.rgb[static_cast<std::size_t>(y) * screen.width * 3];
    std::uint8_t* out = screen.image.Row(y);
    for (int x = 0; x < screen.width; ++x, in += 3, out += 4) {
      // Red and blue change places: 10 20 30 becomes 30 20 10 0.
      out[0] = in[2], out[1] = in[1], out[2] = in[0], out[3] = 0;
    }
  }
  return screen;
}

}  // namespace

const Screen& ReferenceScreen(int index) {
  static const Screen screens[2] = {Load("ref.png", ScreenLabel(0)), Load("ref4k.png", ScreenLabel(1))};
  return screens[index];
}

void RegisterWriter(const std::string& name, int index, std::function<bool(const Screen&, BufferSink&)> write) {
  benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
    const Screen& screen = ReferenceScreen(index);  // decoded once, before any timing
    BufferSink sink;
    for (auto _ : state) {
      sink.Clear();
      if (!write(screen, sink)) state.SkipWithError("the writer failed");
    }
    state.counters["bytes"] = static_cast<double>(sink.Size());
  })->Unit(benchmark::kMillisecond);
}

}  // namespace tessellum::bench
