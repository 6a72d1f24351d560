// Draws the composed inscription onto a shot with GDI.
#pragma once

#include <windows.h>

#include <string>

#include "image/image.h"
#include "inscription/inscription.h"

namespace tessellum {

// A GDI font for the inscription, sized in points for the screen's resolution. The caller deletes it.
HFONT CreateInscriptionFont(const InscriptionFont& font);

// The extent of the text on one line in the font, tabs expanded.
SIZE MeasureInscription(HDC dc, const std::string& text);

// Draws `text` onto the image at `position` (0 to 6) with the margins, over a box of the background
// colour unless `transparent`. An empty text draws nothing. Returns whether anything was drawn.
bool IncludeInscription(Image& image, int position, const std::string& text, const InscriptionFont& font,
                        bool transparent, int backgroundColour, int marginX, int marginY);

}  // namespace tessellum
