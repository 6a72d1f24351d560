// The Watermark page's look that its template cannot express: the style boxes written in their
// own styles, the colour swatches and the inscription preview's pixel size.
#pragma once

#include "ui/settings_page.h"

namespace tessellum {

class WatermarkLook : public PageLook {
 public:
  void Init(SettingsPage& page) override;
};

}  // namespace tessellum
