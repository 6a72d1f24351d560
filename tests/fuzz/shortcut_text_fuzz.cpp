// Fuzzes the ShortcutText reader: any text either stands for no combination, or for one whose
// own text reads back as the same combination.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fakes/fake_key_names.h"
#include "settings/shortcut_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static const tessellum::testing::FakeKeyNames layout;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  tessellum::ShortCut shortCut = tessellum::ParseShortcutText(text, layout);
  if (shortCut == 0) return 0;
  std::string written = tessellum::ShortcutText(shortCut, layout);
  if (written.empty() || tessellum::ParseShortcutText(written, layout) != shortCut) std::abort();
  return 0;
}
