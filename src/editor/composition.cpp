/*
 * Builds the finished picture in layers: Compose copies the cropped shot into fresh memory, then
 * walks the objects in list order, so later ones go over earlier ones. Lines, fills and steps
 * become polygons; Paint shifts them by `origin`, the crop's corner, asks RasteriseCoverage how
 * much of each pixel they cover and blends the colour by that share. Text and redactions go
 * through their own drawing functions instead.
 */
#include "editor/composition.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "editor/outlines.h"
#include "editor/redaction.h"
#include "editor/step.h"
#include "output/rgb_rows.h"

namespace tessellum {
namespace {

enum class Blend { kOver, kMultiply };

// Pixel memory left as it comes: the shot's copy writes every byte of it at once.
class UnclearedPixels : public PixelStorage {
 public:
  explicit UnclearedPixels(std::size_t size) : bytes_(new std::uint8_t[size]) {}
  std::uint8_t* Data() override { return bytes_.get(); }

 private:
  std::unique_ptr<std::uint8_t[]> bytes_;
};

// The crop must lie within the shot, as rows and columns are read by offset. A 32-bit row is
// copied as it is, fourth byte included; other depths go through RgbRow, whose red, green, blue
// order is turned into blue, green, red with the fourth byte set to 255.
void CopyShot(const Image& shot, const Rect& crop, Image& target) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(shot.Width()) * 3);
  for (int y = 0; y < crop.Height(); ++y) {
    std::uint8_t* out = target.Row(y);
    if (shot.BitsPerPixel() == 32) {
      std::memcpy(out, shot.Row(crop.top + y) + crop.left * 4, static_cast<std::size_t>(crop.Width()) * 4);
      continue;
    }
    RgbRow(shot, crop.top + y, rgb.data());
    const std::uint8_t* in = rgb.data() + crop.left * 3;
    for (int x = 0; x < crop.Width(); ++x, in += 3, out += 4) {
      out[0] = in[2];
      out[1] = in[1];
      out[2] = in[0];
      out[3] = 255;
    }
  }
}

// Blends `colour` at `opacity` times each pixel's coverage into the area the polygons cover.
void Paint(const std::vector<Polygon>& polygons, Colour colour, double opacity, Blend blend, Image& target,
           Point origin) {
  std::vector<Polygon> local = polygons;
  for (Polygon& polygon : local) {
    for (PointF& p : polygon) p = {p.x - origin.x, p.y - origin.y};
  }
  const int c[3] = {colour.blue, colour.green, colour.red};
  RasteriseCoverage(local, Rect{0, 0, target.Width(), target.Height()},
                    [&](int y, int left, const int* coverage, int count) {
                      std::uint8_t* pixel = target.Row(y) + left * 4;
                      // Opacity as 0 to 255: 0.5 gives 128. A pixel half covered (32768) at full
                      // opacity gets alpha (32768 * 255 + 32768) / 65536 = 128.
                      const std::int64_t scale = std::lround(opacity * 255);
                      for (int i = 0; i < count; ++i, pixel += 4) {
                        const int alpha = static_cast<int>((coverage[i] * scale + kFullCoverage / 2) / kFullCoverage);
                        if (alpha == 0) continue;
                        // Only plain painting may skip the blend; multiplying needs the pixel
                        // underneath even at full alpha.
                        if (alpha == 255 && blend == Blend::kOver) {
                          pixel[0] = static_cast<std::uint8_t>(c[0]);
                          pixel[1] = static_cast<std::uint8_t>(c[1]);
                          pixel[2] = static_cast<std::uint8_t>(c[2]);
                          continue;
                        }
                        for (int k = 0; k < 3; ++k) {
                          const int under = pixel[k];
                          // Multiplying keeps black text black and lets white take the full
                          // colour: 200 under a component of 128 gives (25600 + 127) / 255 = 100.
                          const int paint = blend == Blend::kOver ? c[k] : (under * c[k] + 127) / 255;
                          pixel[k] = static_cast<std::uint8_t>((under * (255 - alpha) + paint * alpha + 127) / 255);
                        }
                      }
                    });
}

}  // namespace

void DrawObject(const Object& object, Image& target, Point origin, const TextGlyphs* glyphs) {
  if (const auto* text = std::get_if<Text>(&object.shape)) {
    DrawText(*text, object.style.colour, target, origin, glyphs);
    return;
  }
  // The fill goes first so that the line, drawn at full opacity, lies over its edge.
  if (object.style.fill != Fill::kNone && Fillable(object.shape)) {
    Paint(FillArea(object.shape), object.style.colour, object.style.fill == Fill::kHalf ? 0.5 : 1.0, Blend::kOver,
          target, origin);
  }
  // One stroke is one coverage: where the highlighter crosses itself it multiplies only once.
  const Blend blend = std::holds_alternative<HighlighterStroke>(object.shape) ? Blend::kMultiply : Blend::kOver;
  Paint(LineArea(object), object.style.colour, 1.0, blend, target, origin);
}

Image Compose(const Document& document, const TextGlyphs* glyphs) {
  const int width = document.crop.Width(), height = document.crop.Height();
  Image picture = Image::Adopt(width, height, 32,
                               std::make_unique<UnclearedPixels>(Image::RowStride(width, 32) * static_cast<std::size_t>(height)));
  // Has to come before any drawing, since the adopted memory holds no defined values until then.
  CopyShot(*document.shot, document.crop, picture);
  const Point origin{document.crop.left, document.crop.top};
  // Numbered over the whole list, so that numbers[i] belongs to objects[i]; only the entries of
  // steps are read.
  const std::vector<int> numbers = StepNumbers(document.objects);
  for (std::size_t i = 0; i < document.objects.size(); ++i) {
    const Object& object = document.objects[i];
    if (const auto* step = std::get_if<Step>(&object.shape)) {
      Paint(StepArea(*step, object.style.width), object.style.colour, 1.0, Blend::kOver, picture, origin);
      Paint(StepDigits(*step, object.style.width, numbers[i]), StepNumberColour(object.style.colour), 1.0, Blend::kOver,
            picture, origin);
    } else if (const auto* area = std::get_if<RedactedArea>(&object.shape)) {
      DrawRedaction(*area, *document.shot, picture, origin);
    } else {
      DrawObject(object, picture, origin, glyphs);
    }
  }
  return picture;
}

}  // namespace tessellum
