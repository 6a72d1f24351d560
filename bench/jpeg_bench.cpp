// Our JPEG writer against libjpeg-turbo called directly, at the default quality, all rows in one
// call into a ready memory buffer, against two references:
// - LibjpegBgrx: the very 32-bit bottom-up rows our writer gets, as JCS_EXT_BGRX (what our
//   wrapper costs);
// - LibjpegRgb: the top-down RGB rows of the decoded reference, as JCS_RGB (the plainest input
//   libjpeg takes; what a screen's pixel format costs on top).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <string>
#include <vector>

#include "bench_data.h"
#include "output/jpeg_writer.h"
#include "output/quality.h"

namespace tessellum::bench {
namespace {

const int kQuality = JpegQualityFor(85);

struct Rows {
  std::vector<JSAMPROW> pointers;  // the top row first
  J_COLOR_SPACE space;
  int components;
};

Rows Bgrx(const Screen& s) {
  Rows rows{{}, JCS_EXT_BGRX, 4};
  for (int y = 0; y < s.height; ++y) rows.pointers.push_back(const_cast<JSAMPROW>(s.image.Row(y)));
  return rows;
}

Rows Rgb(const Screen& s) {
  Rows rows{{}, JCS_RGB, 3};
  for (int y = 0; y < s.height; ++y) {
    rows.pointers.push_back(const_cast<JSAMPROW>(s.rgb.data()) + static_cast<std::size_t>(y) * s.width * 3);
  }
  return rows;
}

// Into a buffer made large enough beforehand, so that libjpeg never grows it.
unsigned long Libjpeg(const Screen& screen, const Rows& rows, std::vector<unsigned char>& buffer) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* out = buffer.data();
  unsigned long size = buffer.size();
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(screen.width);
  info.image_height = static_cast<JDIMENSION>(screen.height);
  info.input_components = rows.components;
  info.in_color_space = rows.space;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  jpeg_write_scanlines(&info, const_cast<JSAMPARRAY>(rows.pointers.data()),
                       static_cast<JDIMENSION>(rows.pointers.size()));
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return size;
}

void RegisterDirect(const std::string& name, int index, Rows (*rowsOf)(const Screen&)) {
  benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
    const Screen& s = ReferenceScreen(index);
    const Rows rows = rowsOf(s);
    std::vector<unsigned char> buffer(s.rgb.size());
    unsigned long size = 0;
    for (auto _ : state) size = Libjpeg(s, rows, buffer);
    state.counters["bytes"] = static_cast<double>(size);
  })->Unit(benchmark::kMillisecond);
}

const bool registered = [] {
  for (int index : {0, 1}) {
    const std::string screen = ScreenLabel(index);
    RegisterWriter("Jpeg/Ours/" + screen, index,
                   [](const Screen& s, BufferSink& sink) { return WriteJpeg(s.image, kQuality, sink); });
    RegisterDirect("Jpeg/LibjpegBgrx/" + screen, index, Bgrx);
    RegisterDirect("Jpeg/LibjpegRgb/" + screen, index, Rgb);
  }
  return true;
}();

}  // namespace
}  // namespace tessellum::bench
