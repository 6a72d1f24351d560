// Our JPEG writer against libjpeg-turbo called directly on the RGB rows, at the default quality.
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

// Into a buffer made large enough beforehand, so that libjpeg never grows it.
unsigned long Libjpeg(const Screen& screen, std::vector<unsigned char>& buffer,
                      const std::vector<JSAMPROW>& rows) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* out = buffer.data();
  unsigned long size = buffer.size();
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(screen.width);
  info.image_height = static_cast<JDIMENSION>(screen.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  jpeg_write_scanlines(&info, const_cast<JSAMPARRAY>(rows.data()), static_cast<JDIMENSION>(rows.size()));
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return size;
}

const bool registered = [] {
  for (int index : {0, 1}) {
    const std::string screen = ScreenLabel(index);
    RegisterWriter("Jpeg/Ours/" + screen, index,
                   [](const Screen& s, BufferSink& sink) { return WriteJpeg(s.image, kQuality, sink); });
    benchmark::RegisterBenchmark(("Jpeg/Libjpeg/" + screen).c_str(), [=](benchmark::State& state) {
      const Screen& s = ReferenceScreen(index);
      std::vector<unsigned char> buffer(s.rgb.size());
      std::vector<JSAMPROW> rows;
      for (int y = 0; y < s.height; ++y) {
        rows.push_back(const_cast<JSAMPROW>(s.rgb.data()) + static_cast<std::size_t>(y) * s.width * 3);
      }
      unsigned long size = 0;
      for (auto _ : state) size = Libjpeg(s, buffer, rows);
      state.counters["bytes"] = static_cast<double>(size);
    })->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace tessellum::bench
