#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/page_bindings.h"
#include "settings/schema.h"

namespace tessellum {
namespace {

bool HeldElsewhere(std::string_view name) {
  auto held = SettingsHeldElsewhere();
  return std::find(held.begin(), held.end(), name) != held.end();
}

TEST(PageBindings, EverySettingHasItsPlace) {
  for (const SettingField& field : SettingsSchema()) {
    EXPECT_NE(FindPageBinding(field.name) != nullptr, HeldElsewhere(field.name)) << field.name;
  }
  for (const PageBinding& binding : PageBindings()) {
    EXPECT_NE(FindSetting(binding.setting), nullptr) << binding.setting;
  }
}

TEST(PageBindings, KindsFitTheStoredTypesAndNoControlServesTwice) {
  std::set<int> controls;
  for (const PageBinding& binding : PageBindings()) {
    const SettingField* field = FindSetting(binding.setting);
    ASSERT_NE(field, nullptr);
    switch (binding.kind) {
      case ControlKind::CheckBox:
      case ControlKind::InvertedCheck:
      case ControlKind::BooleanRadios:
        EXPECT_EQ(field->Type(), ValueType::Boolean) << binding.setting;
        break;
      case ControlKind::ListText:
      case ControlKind::Edit:
      case ControlKind::HotKeyEditor:
        EXPECT_EQ(field->Type(), ValueType::String) << binding.setting;
        break;
      default:
        EXPECT_EQ(field->Type(), ValueType::Integer) << binding.setting;
    }
    // A radio group has as many buttons as its field has values.
    if (binding.kind == ControlKind::RadioButtons) {
      int buttons = static_cast<int>(std::count_if(binding.ids.begin(), binding.ids.end(),
                                                   [](int id) { return id != 0; }));
      EXPECT_EQ(buttons, field->max + 1) << binding.setting;
    }
    for (int id : binding.ids) {
      if (id != 0) {
        EXPECT_TRUE(controls.insert(id).second) << binding.setting << " " << id;
      }
    }
  }
}

}  // namespace
}  // namespace tessellum
