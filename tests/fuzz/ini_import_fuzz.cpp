// Fuzzes the import with arbitrary file contents: it must not crash, and every value it puts into
// the record must be one its control can hold.
#include <cstdint>
#include <cstdlib>

#include "fakes/settings_rig.h"
#include "settings/exchange.h"
#include "settings/ini_section.h"

namespace {

bool Holdable(const tessellum::Settings& settings, const tessellum::SettingField& field) {
  using tessellum::Clamp;
  if (field.Type() == tessellum::ValueType::String) {
    return tessellum::StoredText(settings, field).size() <= 4 * tessellum::kIniTextLimit;
  }
  std::int32_t value = tessellum::StoredNumber(settings, field);
  switch (field.clamp) {
    case Clamp::Range:
    case Clamp::RadioGroup:
    case Clamp::Choice:
    case Clamp::WorkMode:
      return value >= field.min && value <= field.max;
    case Clamp::None:
      return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  tessellum::testing::SettingsRig rig;
  const std::string path = "C:\\fuzz.ini";
  rig.files.files[path] = tessellum::testing::FakeIniFile(std::string(reinterpret_cast<const char*>(data), size), path);
  rig.dialogs.importChoice = path;
  rig.messages.answers = {tessellum::Answer::Yes};
  tessellum::Settings settings;
  tessellum::ImportSettings(settings, rig.ports, rig.dialogs, rig.files);
  for (const tessellum::SettingField& field : tessellum::SettingsSchema()) {
    if (!Holdable(settings, field)) std::abort();
  }
  if (!rig.files.files[path].writes.empty()) std::abort();  // an import never writes
  return 0;
}
