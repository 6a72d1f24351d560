/*
 * Reads the width straight from the template resource in the program's own module, so no dialog
 * has to be created.
 */
#include "ui/dialog_template.h"

#include <windows.h>

#include <cstddef>

namespace tessellum::ui {

int TemplateWidth(int templateId) {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(templateId), RT_DIALOG);
  HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
  const auto* bytes = static_cast<const BYTE*>(loaded ? LockResource(loaded) : nullptr);
  // A missing template gives 0. The 26 bytes cover either layout, whose widths start at byte 22 or
  // 14.
  if (!bytes || SizeofResource(nullptr, found) < 26) return 0;
  const auto word = [bytes](size_t at) { return static_cast<short>(bytes[at] | bytes[at + 1] << 8); };
  // An extended template (DIALOGEX) starts with version 1 and the signature 0xFFFF.
  const bool extended = word(0) == 1 && word(2) == -1;
  return word(extended ? 22 : 14);
}

}  // namespace tessellum::ui
