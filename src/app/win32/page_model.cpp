#include "app/win32/page_model.h"

#include <commctrl.h>

#include <array>
#include <climits>
#include <string>
#include <type_traits>
#include <variant>

#include "page_ids.h"
#include "resource.h"

namespace tessellum {

namespace {

constexpr std::array<int, 3> kAutostartItems = {IDC_AUTOSTART_OFF, IDC_AUTOSTART_ALL_USERS, IDC_AUTOSTART_CURRENT_USER};

// Whether a notification of a control of this kind is the user changing its value.
bool IsEdit(const PageBinding& binding, int id, int code) {
  switch (binding.kind) {
    case ControlKind::CheckBox:
    case ControlKind::InvertedCheck:
    case ControlKind::RadioButtons:
    case ControlKind::BooleanRadios:
      return code == BN_CLICKED;
    case ControlKind::ListIndex:
    case ControlKind::ListText:
      return code == CBN_SELCHANGE;
    case ControlKind::Edit:
    case ControlKind::HotKeyEditor:
      return code == EN_CHANGE;
    case ControlKind::SpinEdit:
      return code == EN_CHANGE && id == binding.ids[0];
    case ControlKind::TrackBar:
      return code == PAGE_TRACKBAR_MOVED;
    case ControlKind::ColourSwatch:
      return code == PAGE_SWATCH_CHOSEN;
  }
  return false;
}

}  // namespace

PageModel::PageModel(Settings& settings, const KeyNames& keyNames) : settings_(settings), keyNames_(keyNames) {
  for (const PageBinding& binding : PageBindings()) {
    for (int id : binding.ids) {
      if (id != 0) bindingOf_[id] = &binding;
    }
  }
}

void PageModel::Attach(const PageSet& pages) {
  pages_ = pages;
  shown_.reset();
  shownAutostart_.reset();
}

void PageModel::AttachPage(const PageSet& pages, const PageSet& added) {
  pages_ = pages;
  if (shown_) {
    // The new page catches up with the others, so that one refresh brings them all to the record.
    refreshing_ = true;
    ShowSettingsOnPages(*shown_, added, keyNames_);
    if (shownAutostart_) ShowAutostart(added, *shownAutostart_);
    refreshing_ = false;
  }
  Refresh();
}

void PageModel::ShowAutostart(const PageSet& pages, AutostartChoice choice) {
  for (size_t item = 0; item < kAutostartItems.size(); ++item) {
    const bool ticked = static_cast<size_t>(choice) == item;
    SendMessageW(pages.Control(kAutostartItems[item]), BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

const SettingField* PageModel::OnControlNotified(int id, int code) {
  if (!pages_ || refreshing_) return nullptr;
  if (code == BN_CLICKED) {
    for (size_t item = 0; item < kAutostartItems.size(); ++item) {
      if (id != kAutostartItems[item]) continue;
      autostart_ = static_cast<AutostartChoice>(item);
      shownAutostart_ = autostart_;
      return nullptr;
    }
  }
  auto found = bindingOf_.find(id);
  if (found == bindingOf_.end()) return nullptr;
  const PageBinding& binding = *found->second;
  const SettingField& field = Setting(binding.setting);
  const bool typedField = binding.kind == ControlKind::SpinEdit || binding.kind == ControlKind::Edit;
  if (typedField && code == EN_KILLFOCUS) {
    // A number typed into a field counts once the field is left; the field then shows the value in
    // force, a typed number out of range brought into it, and what the program changed meanwhile.
    // Only what was typed: a field merely visited must not put back a counter it showed before.
    const SettingField* edited = nullptr;
    if (typedSpinEdit_ == id) edited = TakeTypedNumber(binding, field);
    typedSpinEdit_ = 0;
    Refresh();
    return edited;
  }
  if (!IsEdit(binding, id, code)) return nullptr;
  // Half a number is no value: "1" on the way to "15" must not set the interval of a running series.
  if (binding.kind == ControlKind::SpinEdit && GetFocus() == pages_->Control(id)) {
    typedSpinEdit_ = id;
    return nullptr;
  }
  const Settings before = settings_;
  const bool shownAsRead = ReadBoundControl(binding, settings_, *pages_, keyNames_);
  bool keyChanged = false;
  if (binding.kind == ControlKind::HotKeyEditor) {
    const int hotkey = field.number;
    const std::string& was = StoredText(before, field);
    const ShortCut wasPressed = TypedShortcut(hotkey, was).value_or(ParseShortcutText(was, keyNames_));
    const ShortCut pressed = HotKeyEditorValue(pages_->Control(id));
    typed_[static_cast<size_t>(hotkey - 1)] = Typed{StoredText(settings_, field), pressed};
    // Ctrl with the keypad's 1 over a stored "Ctrl+1" keeps the text but is another key.
    keyChanged = pressed != wasPressed;
  }
  if (shown_) {
    if (shownAsRead) {
      std::visit([this](auto member) { member.Of(*shown_) = member.Of(settings_); }, field.member);
    } else {
      // The control shows something other than the value in force: the next refresh corrects it.
      std::get<SettingRef<int>>(field.member).Of(*shown_) = INT_MIN;
    }
  }
  return SameValue(before, settings_, field) && !keyChanged ? nullptr : &field;
}

const SettingField* PageModel::TakeTypedNumber(const PageBinding& binding, const SettingField& field) {
  const Settings before = settings_;
  ReadBoundControl(binding, settings_, *pages_, keyNames_);
  if (SameValue(before, settings_, field)) return nullptr;
  if (shown_) std::get<SettingRef<int>>(field.member).Of(*shown_) = INT_MIN;  // shown again, in range
  return &field;
}

void PageModel::ShowAgain(const SettingField& field) {
  if (!shown_) return;
  std::visit(
      [this](auto member) {
        using Value = typename decltype(member)::Value;
        const Value& value = member.Of(settings_);
        if constexpr (std::is_same_v<Value, std::string>) {
          member.Of(*shown_) = value + '\x01';
        } else if constexpr (std::is_same_v<Value, bool>) {
          member.Of(*shown_) = !value;
        } else {
          member.Of(*shown_) = value == INT_MIN ? 0 : INT_MIN;
        }
      },
      field.member);
}

std::optional<ShortCut> PageModel::TypedShortcut(int hotkey, const std::string& text) const {
  if (hotkey < 1 || hotkey > 5) return std::nullopt;
  const std::optional<Typed>& typed = typed_[static_cast<size_t>(hotkey - 1)];
  if (!typed || typed->text != text) return std::nullopt;
  return typed->shortcut;
}

void PageModel::Refresh(bool everything) {
  if (!pages_) return;
  refreshing_ = true;
  // The field the user is typing in is not rewritten under the fingers: it keeps what it shows,
  // and is shown again once it is left.
  HWND typing = GetFocus();
  const PageBinding* typedInto = nullptr;
  if (auto found = bindingOf_.find(GetDlgCtrlID(typing)); found != bindingOf_.end() &&
                                                         pages_->Control(found->first) == typing &&
                                                         (found->second->kind == ControlKind::Edit ||
                                                          found->second->kind == ControlKind::SpinEdit)) {
    typedInto = found->second;
  }
  const std::optional<Settings> wasShown = shown_;
  ShowSettingsOnPages(settings_, *pages_, keyNames_, everything || !shown_ ? nullptr : &*shown_, typing);
  shown_ = settings_;
  if (typedInto) {
    const SettingField& field = Setting(typedInto->setting);
    if (wasShown && !everything) {
      std::visit([&](auto member) { member.Of(*shown_) = member.Of(*wasShown); }, field.member);
    } else {
      ShowAgain(field);
    }
  }
  if (everything || shownAutostart_ != autostart_) {
    ShowAutostart(*pages_, autostart_);
    shownAutostart_ = autostart_;
  }
  refreshing_ = false;
}

}  // namespace tessellum
