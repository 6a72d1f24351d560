/*
 * Decodes PNG, TIFF and JPEG bytes with libpng, libtiff and libjpeg into one common form, tightly
 * packed RGB rows from the top down, so that pixels can be compared whatever the format. Failures
 * reported by the libraries come back in the result with the library's own message. PNG and JPEG
 * are read from memory, TIFF through a temporary file. Both JPEG readers run inside one helper
 * that owns the error jump and the clean-up.
 */
#include "decoders.h"

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

namespace tessellum::testing {

// at() throws std::out_of_range when the file ends too early, so a short file cannot be read past
// its end.
std::uint32_t Le16(const std::vector<std::uint8_t>& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }

// The low half comes first: the bytes 78 56 34 12 give 0x12345678.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return Le16(b, at) | Le16(b, at + 2) << 16;
}

Decoded DecodePng(const std::vector<std::uint8_t>& file) {
  Decoded out;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
    out.error = image.message;
    return out;
  }
  image.format = PNG_FORMAT_RGB;
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 asks for rows without padding, which is the layout PNG_IMAGE_SIZE measured.
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
    out.error = image.message;
    return out;
  }
  // The simplified reader also reports problems it worked around.
  if (image.warning_or_error != 0) out.error = image.message;
  // After a mere warning the pixels and the size are still filled in, but the result is not ok.
  out.ok = image.warning_or_error == 0;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  return out;
}

namespace {

// libtiff's plain handlers get no pointer of the caller's, so the messages have to be gathered in
// a variable outside the function.
thread_local std::string tiffMessage;

void CollectTiffMessage(const char* module, const char* format, va_list args) {
  char text[512];
  std::vsnprintf(text, sizeof text, format, args);
  tiffMessage += std::string(module ? module : "") + ": " + text + "\n";
}

}  // namespace

Decoded DecodeTiff(const std::vector<std::uint8_t>& file) {
  Decoded out;
  // The process id keeps test processes running side by side apart. Within one process the name
  // repeats, so calls must follow one another.
  auto path = std::filesystem::temp_directory_path() /
              ("tessellum-decode-" + std::to_string(::getpid()) + ".tif");
  // The unnamed stream is closed at the end of this statement, so the bytes are in the file before
  // TIFFOpen reads it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));

  // Warnings count as failures: a sound file gives libtiff nothing to warn about.
  tiffMessage.clear();
  // The handlers are global to libtiff; the old ones are kept here and put back below, whether or
  // not the file opened.
  TIFFErrorHandler oldError = TIFFSetErrorHandler(CollectTiffMessage);
  TIFFErrorHandler oldWarning = TIFFSetWarningHandler(CollectTiffMessage);
  if (TIFF* tiff = TIFFOpen(path.c_str(), "r")) {
    std::uint32_t width = 0, height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    std::vector<std::uint32_t> raster(static_cast<std::size_t>(width) * height);
    // Asks for the top row first, since libtiff otherwise starts at the bottom. The final 0 lets
    // it carry on after a read error, which the collected messages still reveal.
    if (TIFFReadRGBAImageOriented(tiff, width, height, raster.data(), ORIENTATION_TOPLEFT, 0)) {
      out.width = static_cast<int>(width);
      out.height = static_cast<int>(height);
      for (std::uint32_t pixel : raster) {
        out.rgb.push_back(static_cast<std::uint8_t>(TIFFGetR(pixel)));
        out.rgb.push_back(static_cast<std::uint8_t>(TIFFGetG(pixel)));
        out.rgb.push_back(static_cast<std::uint8_t>(TIFFGetB(pixel)));
      }
      out.ok = tiffMessage.empty();
    }
    TIFFClose(tiff);
  }
  TIFFSetErrorHandler(oldError);
  TIFFSetWarningHandler(oldWarning);
  out.error = tiffMessage;
  std::filesystem::remove(path);
  return out;
}

namespace {

struct JpegError {
  // Must stay the first member: JpegFail casts libjpeg's pointer to it back to the whole struct.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void JpegFail(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, error->message);
  // libjpeg does not expect error_exit to return, so control leaves through the jump, after the
  // message has been stored.
  std::longjmp(error->jump, 1);
}

// Reads the header of a JPEG in memory, then hands the decompressor to `body`; false, with
// libjpeg's message, when anything fails on the way. Nothing with a destructor may be made
// inside `body` while libjpeg can still jump out of it.
bool WithJpegDecoder(const std::vector<std::uint8_t>& file, const std::function<void(jpeg_decompress_struct&)>& body,
                     std::string& message) {
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = JpegFail;
  // Returns 0 when first called and 1 after a jump. It has to be set before the first libjpeg call
  // that can fail.
  if (setjmp(error.jump)) {
    message = error.message;
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, file.data(), file.size());
  jpeg_read_header(&info, TRUE);
  body(info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

Decoded DecodeJpeg(const std::vector<std::uint8_t>& file) {
  Decoded out;
  out.ok = WithJpegDecoder(
      file,
      [&](jpeg_decompress_struct& info) {
        // Set after the header is read, which picks a default, and before decompression starts,
        // which acts on it.
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        out.width = static_cast<int>(info.output_width);
        out.height = static_cast<int>(info.output_height);
        out.rgb.resize(static_cast<std::size_t>(out.width) * out.height * 3);
        // jpeg_read_scanlines advances output_scanline, which both selects the row to fill and
        // ends the loop.
        while (info.output_scanline < info.output_height) {
          JSAMPROW row = out.rgb.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 3;
          jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
      },
      out.error);
  return out;
}

JpegFacts ReadJpegFacts(const std::vector<std::uint8_t>& file) {
  JpegFacts facts;
  std::string message;
  facts.ok = WithJpegDecoder(
      file,
      [&](jpeg_decompress_struct& info) {
        facts.components = info.num_components;
        facts.progressive = info.progressive_mode;
        facts.jfif = info.saw_JFIF_marker;
        for (JQUANT_TBL* table : info.quant_tbl_ptrs) {
          // Table slots the file does not define are null; a defined one has 64 entries.
          if (table) facts.quantTables.emplace_back(table->quantval, table->quantval + DCTSIZE2);
        }
      },
      message);
  // Starts behind the two-byte start marker. Inside compressed data an FF byte is followed by 00
  // or a restart marker, so that data cannot imitate FF C0.
  for (std::size_t at = 2; at + 1 < file.size(); ++at) {
    if (file[at] == 0xFF && file[at + 1] == 0xC0) facts.baselineMarker = true;
  }
  return facts;
}

std::vector<std::vector<unsigned>> ReferenceQuantTables(int quality) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  // The colour space has to be known before jpeg_set_defaults, which chooses its settings by it.
  info.in_color_space = JCS_RGB;
  info.input_components = 3;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  std::vector<std::vector<unsigned>> tables;
  for (JQUANT_TBL* table : info.quant_tbl_ptrs) {
    if (table) tables.emplace_back(table->quantval, table->quantval + DCTSIZE2);
  }
  jpeg_destroy_compress(&info);
  return tables;
}

}  // namespace tessellum::testing
