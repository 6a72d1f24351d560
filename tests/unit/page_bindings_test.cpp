/*
 * Checks the table that ties settings to page controls against the settings schema: no setting is
 * forgotten, kinds match stored types and no control id is used twice. The tests walk the schema
 * and the table themselves, so a new setting or binding is checked without a new test; a setting
 * kept off the pages has to be listed here by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/page_bindings.h"
#include "settings/schema.h"

namespace tessellum {
namespace {

// The settings no page control holds: the main window, the save dialog and the editor keep them.
bool HeldElsewhere(SettingKey key) {
  const SettingKey held[] = {SettingKey::AppVersion,      SettingKey::Left,           SettingKey::Top,
                             SettingKey::LastSaveFormat,  SettingKey::LastSavePath,   SettingKey::EditorColour,
                             SettingKey::EditorLineWidth, SettingKey::EditorFill,     SettingKey::EditorTextFont,
                             SettingKey::EditorTextSize,  SettingKey::EditorTextBold, SettingKey::EditorTextItalic,
                             SettingKey::EditorTextBackground};
  return std::find(std::begin(held), std::end(held), key) != std::end(held);
}

bool OnAPage(SettingKey key) {
  auto bindings = PageBindings();
  return std::any_of(bindings.begin(), bindings.end(), [key](const PageBinding& b) { return b.setting == key; });
}

TEST(PageBindings, EverySettingHasItsPlace) {
  for (const SettingField& field : SettingsSchema()) {
    // Not equal means exactly one of the two: a new setting with neither place fails, and so does
    // one that is bound to a control and also listed as held elsewhere.
    EXPECT_NE(OnAPage(field.key), HeldElsewhere(field.key)) << field.name;
  }
  // In the order of the settings, each once.
  auto bindings = PageBindings();
  for (size_t i = 1; i < bindings.size(); ++i) {
    // Strictly rising neighbours rule out duplicates too, since an equal pair fails.
    EXPECT_LT(bindings[i - 1].setting, bindings[i].setting) << Setting(bindings[i].setting).name;
  }
}

TEST(PageBindings, KindsFitTheStoredTypesAndNoControlServesTwice) {
  std::set<int> controls;
  for (const PageBinding& binding : PageBindings()) {
    const SettingField* field = &Setting(binding.setting);
    const std::string_view name = field->name;
    switch (binding.kind) {
      case ControlKind::CheckBox:
      case ControlKind::InvertedCheck:
      case ControlKind::BooleanRadios:
        EXPECT_EQ(field->Type(), ValueType::Boolean) << name;
        break;
      case ControlKind::ListText:
      case ControlKind::Edit:
      case ControlKind::HotKeyEditor:
        EXPECT_EQ(field->Type(), ValueType::String) << name;
        break;
      default:
        // A kind not named above, including one added later, must store an integer.
        EXPECT_EQ(field->Type(), ValueType::Integer) << name;
    }
    // A radio group has as many buttons as its field has values.
    if (binding.kind == ControlKind::RadioButtons) {
      // An id of 0 is an unused slot and is not counted. Values run from 0 to max, so a field with
      // max 2 needs three buttons.
      int buttons = static_cast<int>(std::count_if(binding.ids.begin(), binding.ids.end(),
                                                   [](int id) { return id != 0; }));
      EXPECT_EQ(buttons, field->max + 1) << name;
    }
    for (int id : binding.ids) {
      if (id != 0) {
        EXPECT_TRUE(controls.insert(id).second) << name << " " << id;
      }
    }
  }
}

}  // namespace
}  // namespace tessellum
