#include "capture/unchanged_frames.h"

#include <algorithm>
#include <cstring>

#include "settings/work_mode.h"

namespace tessellum {

namespace {

bool SamePalette(const Image& a, const Image& b) {
  const auto& pa = a.Palette();
  const auto& pb = b.Palette();
  return pa.size() == pb.size() && std::equal(pa.begin(), pa.end(), pb.begin(), [](const PaletteEntry& x, const PaletteEntry& y) {
           return x.red == y.red && x.green == y.green && x.blue == y.blue;
         });
}

bool SameShape(const Image& a, const Image& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() && a.BitsPerPixel() == b.BitsPerPixel() &&
         SamePalette(a, b);
}

}  // namespace

bool UnchangedFrames::Skip(const Settings& settings, const Image& frame) {
  if (WorkModeOf(settings) != WorkMode::kSeries || !settings.SeriesSkipUnchanged || frame.Empty()) return false;
  if (last_.Empty() || !SameShape(last_, frame)) {
    last_ = Image::Allocate(frame.Width(), frame.Height(), frame.BitsPerPixel());
    last_.SetPalette(frame.Palette());
    Keep(frame, 0);
    return false;
  }
  // The bytes of a row that hold pixels: the padding to four bytes is not part of the picture.
  const std::size_t used =
      (static_cast<std::size_t>(frame.Width()) * static_cast<std::size_t>(frame.BitsPerPixel()) + 7) / 8;
  const std::uint8_t* now = frame.Bits().data();
  const std::uint8_t* before = last_.Bits().data();
  for (int row = 0; row < frame.Height(); ++row) {
    const std::size_t at = static_cast<std::size_t>(row) * frame.Stride();
    if (std::memcmp(now + at, before + at, used) != 0) {
      Keep(frame, row);
      return false;
    }
  }
  return true;
}

void UnchangedFrames::Keep(const Image& frame, int sameRows) {
  // The rows up to the first difference are equal already; only the rest is copied.
  const std::size_t from = static_cast<std::size_t>(sameRows) * frame.Stride();
  std::memcpy(last_.Bits().data() + from, frame.Bits().data() + from, frame.SizeInBytes() - from);
}

}  // namespace tessellum
