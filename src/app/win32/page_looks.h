// The looks that each settings page adds to its template, hooked in before the page is made.
#pragma once

#include "lang/translation.h"
#include "ui/settings_page.h"

namespace tessellum {

void AddPageLooks(Page page, SettingsPage& settingsPage);

}  // namespace tessellum
