#include "app/win32/page_looks.h"

#include <memory>

#include "inscription/win32/watermark_look.h"
#include "lang/win32/language_look.h"

namespace tessellum {

void AddPageLooks(Page page, SettingsPage& settingsPage) {
  if (page == Page::Main) settingsPage.AddLook(std::make_unique<LanguageLook>());
  if (page == Page::Watermark) settingsPage.AddLook(std::make_unique<WatermarkLook>());
}

}  // namespace tessellum
