// The quality slider (`QualityJPEG`, 0 to 100) and what it sets: the JPEG quality, the PNG
// deflate level, and the two labels under it.
#pragma once

#include <string>

namespace tessellum {

// 0 gives 1; any other position is the quality itself.
int JpegQualityFor(int position);

// 0 to 10 give 9, 11 to 90 give (100 - position) / 10, 91 to 100 give 0.
int PngLevelFor(int position);

// "Quality": the position followed by " %".
std::string QualityLabel(int position);

// "Compression": 100 less the position, followed by " %".
std::string CompressionLabel(int position);

}  // namespace tessellum
