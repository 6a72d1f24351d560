// Our PNG writer against libpng with the same filters (Sub, Up, Average, Paeth) and deflate
// level: at the default slider position (group "Png"), and at positions 40 and 0, deflate levels 6
// and 9 (groups "Png6" and "Png9").
#include <benchmark/benchmark.h>
#include <png.h>

#include <string>

#include "bench_data.h"
#include "output/png_writer.h"
#include "output/quality.h"

namespace tessellum::bench {
namespace {

void WriteToSink(png_structp png, png_bytep data, png_size_t length) {
  static_cast<BufferSink*>(png_get_io_ptr(png))->Write({data, length});
}

// Does nothing, but has to be passed: given a null flush function, libpng falls back on its own,
// which takes the io pointer for a FILE, and here it is a BufferSink.
void Flush(png_structp) {}

bool Libpng(const Screen& screen, int level, BufferSink& sink) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // An error in the libpng calls below jumps back here; the false returned makes RegisterWriter
  // mark the benchmark as failed.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &sink, WriteToSink, Flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(screen.width), static_cast<png_uint_32>(screen.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // With several filters allowed, libpng tries them on each row and picks one, which is part of
  // the time measured.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP | PNG_FILTER_AVG | PNG_FILTER_PAETH);
  png_set_compression_level(png, level);
  png_write_info(png, info);
  for (int y = 0; y < screen.height; ++y) {
    // The cast comes first so that the row offset is multiplied as size_t and not as int.
    png_write_row(png, screen.rgb.data() + static_cast<std::size_t>(y) * screen.width * 3);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Runs during static initialisation, so the benchmarks are registered before main starts them.
// Three positions, two screens and two writers make 12.
const bool registered = [] {
  struct Slider {
    const char* group;
    int position;
  };
  for (const Slider slider : {Slider{"Png", 85}, Slider{"Png6", 40}, Slider{"Png9", 0}}) {
    // Looked up once and captured by both closures, so that the two writers always compress at the
    // same level.
    const int level = PngLevelFor(slider.position);
    for (int index : {0, 1}) {
      const std::string screen = ScreenLabel(index);
      RegisterWriter(std::string(slider.group) + "/Ours/" + screen, index,
                     [level](const Screen& s, BufferSink& sink) { return WritePng(s.image, level, sink); });
      RegisterWriter(std::string(slider.group) + "/Libpng/" + screen, index,
                     [level](const Screen& s, BufferSink& sink) { return Libpng(s, level, sink); });
    }
  }
  return true;
}();

}  // namespace
}  // namespace tessellum::bench
