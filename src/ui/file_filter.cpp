/*
 * Turns a bar-separated filter into the zero-separated list that the common dialogs read.
 */
#include "ui/file_filter.h"

#include "ui/text.h"

namespace tessellum::ui {

std::wstring DialogFilter(std::string_view text) {
  std::wstring filter = Widen(text);
  for (wchar_t& c : filter) {
    if (c == L'|') c = L'\0';
  }
  return filter + L'\0' + L'\0';
}

}  // namespace tessellum::ui
