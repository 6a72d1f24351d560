#include "output/jpeg_writer.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

#include <algorithm>
#include <csetjmp>
#include <vector>

#include "output/rgb_rows.h"

namespace tessellum {

namespace {

constexpr std::size_t kOutputBlock = 64 * 1024;
constexpr int kRowsPerCall = 16;

// libjpeg reports a failure by calling error_exit, which must not return: it jumps back to
// WriteJpeg. Nothing with a destructor lives in the frames it jumps over.
struct ErrorJump {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void JumpOut(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

// Hands libjpeg's output to the sink block by block.
struct SinkDestination {
  jpeg_destination_mgr manager;
  ByteSink* sink;
  std::vector<JOCTET>* block;
};

SinkDestination* Destination(j_compress_ptr info) { return reinterpret_cast<SinkDestination*>(info->dest); }

void StartBlock(j_compress_ptr info) {
  SinkDestination* d = Destination(info);
  d->manager.next_output_byte = d->block->data();
  d->manager.free_in_buffer = d->block->size();
}

boolean FlushFullBlock(j_compress_ptr info) {
  SinkDestination* d = Destination(info);
  if (!d->sink->Write(*d->block)) ERREXIT(info, JERR_FILE_WRITE);
  StartBlock(info);
  return TRUE;
}

void FlushLastBlock(j_compress_ptr info) {
  SinkDestination* d = Destination(info);
  const std::size_t used = d->block->size() - d->manager.free_in_buffer;
  if (!d->sink->Write({d->block->data(), used})) ERREXIT(info, JERR_FILE_WRITE);
}

// 24- and 32-bit rows go to libjpeg as they are, in their blue-green-red order; the conversion
// to its colour space is the same either way. Other depths are converted to RGB first.
J_COLOR_SPACE InputSpace(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 32: return JCS_EXT_BGRX;
    case 24: return JCS_EXT_BGR;
    default: return JCS_RGB;
  }
}

// Asks the processor for a row before it is needed. The image's rows lie bottom-up, so going from
// the top row down runs backwards through memory, which the hardware's prefetcher does not follow:
// fetching each next row while libjpeg works on the current one saves a tenth of a screen's encode.
void FetchAhead(const std::uint8_t* row, std::size_t bytes) {
  for (std::size_t offset = 0; offset < bytes; offset += 64) __builtin_prefetch(row + offset);
}

// 24- and 32-bit rows straight from the image, one at a time so that the next can be fetched.
void WriteOwnRows(jpeg_compress_struct& info, const Image& image) {
  const std::size_t rowBytes = static_cast<std::size_t>(image.Width()) * (image.BitsPerPixel() / 8);
  for (int y = 0; y < image.Height(); ++y) {
    if (y + 1 < image.Height()) FetchAhead(image.Row(y + 1), rowBytes);
    JSAMPROW row = const_cast<JSAMPROW>(image.Row(y));
    jpeg_write_scanlines(&info, &row, 1);
  }
}

// Other depths, converted to RGB a few rows at a time.
void WriteConvertedRows(jpeg_compress_struct& info, const Image& image, std::vector<std::uint8_t>& rgb) {
  JSAMPROW rows[kRowsPerCall];
  while (info.next_scanline < info.image_height) {
    const int first = static_cast<int>(info.next_scanline);
    const int count = std::min(kRowsPerCall, image.Height() - first);
    for (int i = 0; i < count; ++i) {
      rows[i] = rgb.data() + static_cast<std::size_t>(i) * image.Width() * 3;
      RgbRow(image, first + i, rows[i]);
    }
    jpeg_write_scanlines(&info, rows, static_cast<JDIMENSION>(count));
  }
}

// The compression proper, jumped out of on any failure.
void Compress(jpeg_compress_struct& info, const Image& image, std::vector<std::uint8_t>& rgb, int quality) {
  const J_COLOR_SPACE space = InputSpace(image.BitsPerPixel());
  info.image_width = static_cast<JDIMENSION>(image.Width());
  info.image_height = static_cast<JDIMENSION>(image.Height());
  info.input_components = space == JCS_EXT_BGRX ? 4 : 3;
  info.in_color_space = space;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
  jpeg_start_compress(&info, TRUE);

  if (space == JCS_RGB) {
    WriteConvertedRows(info, image, rgb);
  } else {
    WriteOwnRows(info, image);
  }
  jpeg_finish_compress(&info);
}

}  // namespace

bool WriteJpeg(const Image& image, int quality, ByteSink& sink) {
  if (image.Empty() || image.Width() <= 0 || image.Height() <= 0) return false;

  // Everything with a destructor is made before the jump point.
  std::vector<JOCTET> block(kOutputBlock);
  std::vector<std::uint8_t> rgb(InputSpace(image.BitsPerPixel()) == JCS_RGB
                                    ? static_cast<std::size_t>(image.Width()) * 3 * kRowsPerCall
                                    : 0);
  jpeg_compress_struct info;
  ErrorJump error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = JumpOut;
  SinkDestination destination{{}, &sink, &block};
  destination.manager.init_destination = StartBlock;
  destination.manager.empty_output_buffer = FlushFullBlock;
  destination.manager.term_destination = FlushLastBlock;

  if (setjmp(error.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  info.dest = &destination.manager;
  Compress(info, image, rgb, quality);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace tessellum
