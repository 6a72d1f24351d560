// Benchmarks of a writer that stores pixels as they are (BMP, TIFF) beside one write of as many
// bytes from a ready buffer into the same kind of sink: what such a writer can at best cost.
#pragma once

#include <functional>

#include "image/image.h"
#include "output/byte_sink.h"

namespace tessellum::bench {

// Registers, for both reference screens, "<writer>/Ours/<screen>" and "<writer>/RawWrite/<screen>"
// writing a file and flushing it to the disk, and "<writer>InMemory/Ours/<screen>" and
// "<writer>InMemory/RawCopy/<screen>" filling memory: the encoding's own cost.
void RegisterAgainstRawWrite(const char* writer, std::function<bool(const Image&, ByteSink&)> write);

}  // namespace tessellum::bench
