#include "app/win32/page_values.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>

#include "app/page_bindings.h"
#include "page_ids.h"
#include "settings/shortcut_text.h"
#include "settings/schema.h"
#include "ui/text.h"

namespace tessellum {

namespace {

constexpr const wchar_t* kGraphicsFormats[] = {L"Windows Bitmap (*.bmp)", L"JPEG Image File (*.jpg)",
                                               L"PNG Image File (*.png)", L"TIFF Image File (*.tif)"};

std::wstring TextOf(HWND control) {
  int length = GetWindowTextLengthW(control);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(control, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return text;
}

void FillList(HWND list, std::initializer_list<const wchar_t*> items) {
  SendMessageW(list, CB_RESETCONTENT, 0, 0);
  for (const wchar_t* item : items) SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
}

// The list item whose text is exactly `text`, letter case counting; the later of two equal ones.
int FindExact(HWND list, const std::wstring& text) {
  int found = -1;
  int count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    int length = static_cast<int>(SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0));
    std::wstring item(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
    item.resize(static_cast<size_t>(length));
    if (item == text) found = i;
  }
  return found;
}

// The hot-key control keeps its modifiers in the high byte of its value, in its own order.
WPARAM HotKeyControlValue(ShortCut shortCut) {
  BYTE modifiers = 0;
  if (shortCut & kShortCutShift) modifiers |= HOTKEYF_SHIFT;
  if (shortCut & kShortCutCtrl) modifiers |= HOTKEYF_CONTROL;
  if (shortCut & kShortCutAlt) modifiers |= HOTKEYF_ALT;
  return MAKEWORD(shortCut & 0xFF, modifiers);
}

}  // namespace

ShortCut HotKeyEditorValue(HWND editor) {
  const LRESULT controlValue = SendMessageW(editor, HKM_GETHOTKEY, 0, 0);
  const BYTE modifiers = HIBYTE(LOWORD(controlValue));
  ShortCut shortCut = LOBYTE(LOWORD(controlValue));
  if (shortCut == 0) return 0;
  if (modifiers & HOTKEYF_SHIFT) shortCut |= kShortCutShift;
  if (modifiers & HOTKEYF_CONTROL) shortCut |= kShortCutCtrl;
  if (modifiers & HOTKEYF_ALT) shortCut |= kShortCutAlt;
  return shortCut;
}

HWND PageSet::Control(int id) const {
  for (SettingsPage* page : pages_) {
    if (!page) continue;
    if (HWND control = page->Control(id)) return control;
  }
  return nullptr;
}

SettingsPage* PageSet::PageOf(int id) const {
  for (SettingsPage* page : pages_) {
    if (page && page->Control(id)) return page;
  }
  return nullptr;
}


void SetUpPageControls(const PageSet& pages, const std::vector<std::string>& sortedFonts) {
  for (const PageBinding& binding : PageBindings()) {
    const SettingField* field = &Setting(binding.setting);
    if (binding.kind == ControlKind::SpinEdit) {
      // Spin edits keep to their range. They take one digit more than their largest value has, so
      // that a number typed past the range is brought back to it rather than refused.
      HWND updown = pages.Control(binding.ids[0] + 1);
      SendMessageW(updown, UDM_SETRANGE32, static_cast<WPARAM>(field->min), field->max);
      SendMessageW(pages.Control(binding.ids[0]), EM_LIMITTEXT, std::to_string(field->max).size() + 1, 0);
    } else if (binding.kind == ControlKind::TrackBar) {
      SendMessageW(pages.Control(binding.ids[0]), TBM_SETRANGE, TRUE, MAKELPARAM(field->min, field->max));
    }
  }
  for (int list : {IDC_AUTOSAVE_FORMAT, IDC_SERIES_FORMAT}) {
    FillList(pages.Control(list), {kGraphicsFormats[0], kGraphicsFormats[1], kGraphicsFormats[2],
                                   kGraphicsFormats[3]});
  }
  FillList(pages.Control(IDC_LANGUAGE), {L"Русский", L"English"});
  HWND fonts = pages.Control(IDC_WATERMARK_FONT);
  SendMessageW(fonts, CB_RESETCONTENT, 0, 0);
  for (const std::string& font : sortedFonts) {
    SendMessageW(fonts, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ui::Widen(font).c_str()));
  }
  SendMessageW(pages.Control(IDC_AFTER_SAVE_COMMAND), EM_LIMITTEXT, 259, 0);
  for (int hotkey : HotkeyEditors()) {
    // A key without any modifier is not a combination: nothing replaces the missing modifier.
    SendMessageW(pages.Control(hotkey), HKM_SETRULES, HKCOMB_NONE, 0);
  }
}

void EnableControl(HWND control, bool enabled) {
  if (control && (IsWindowEnabled(control) != FALSE) != enabled) EnableWindow(control, enabled);
}

void ShowPageState(const PageState& state, const PageSet& pages, const Strings& strings) {
  for (const ControlEnabled& control : state.controls) EnableControl(pages.Control(control.id), control.enabled);
  auto label = [&pages](int id, const std::string& text) {
    HWND control = pages.Control(id);
    if (!control) return;
    const std::wstring wide = ui::Widen(text);
    if (TextOf(control) != wide) SetWindowTextW(control, wide.c_str());
  };
  label(IDC_JPEG_QUALITY_VALUE, state.qualityLabel);
  label(IDC_JPEG_COMPRESSION_VALUE, state.compressionLabel);
  for (const LabelText& mark : state.hotkeyMarks) label(mark.id, mark.textId ? strings.Lookup(mark.textId) : "");
}

void ShowSettingsOnPages(const Settings& settings, const PageSet& pages, const KeyNames& keyNames,
                         const Settings* shown, HWND leaveAlone) {
  for (const PageBinding& binding : PageBindings()) {
    const SettingField& field = Setting(binding.setting);
    if (shown && SameValue(settings, *shown, field)) continue;
    HWND control = pages.Control(binding.ids[0]);
    if (control && control == leaveAlone) continue;
    const int number = field.Type() == ValueType::String ? 0 : StoredNumber(settings, field);
    const std::wstring text = ui::Widen(StoredText(settings, field));
    switch (binding.kind) {
      case ControlKind::CheckBox:
      case ControlKind::InvertedCheck: {
        bool ticked = (number != 0) != (binding.kind == ControlKind::InvertedCheck);
        SendMessageW(control, BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
      }
      case ControlKind::RadioButtons:
        // No button ticked stands for a value the group cannot show.
        for (size_t i = 0; i < binding.ids.size() && binding.ids[i] != 0; ++i) {
          SendMessageW(pages.Control(binding.ids[i]), BM_SETCHECK,
                       static_cast<int>(i) == number ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        break;
      case ControlKind::BooleanRadios:
        SendMessageW(pages.Control(binding.ids[0]), BM_SETCHECK, number ? BST_CHECKED : BST_UNCHECKED, 0);
        SendMessageW(pages.Control(binding.ids[1]), BM_SETCHECK, number ? BST_UNCHECKED : BST_CHECKED, 0);
        break;
      case ControlKind::ListIndex:
        SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(number), 0);
        break;
      case ControlKind::ListText:
        SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(FindExact(control, text)), 0);
        break;
      case ControlKind::Edit:
        SetWindowTextW(control, text.c_str());
        break;
      case ControlKind::SpinEdit:
        SendMessageW(pages.Control(binding.ids[0] + 1), UDM_SETPOS32, 0, number);
        break;
      case ControlKind::TrackBar:
        SendMessageW(control, TBM_SETPOS, TRUE, number);
        break;
      case ControlKind::ColourSwatch:
        if (SettingsPage* page = pages.PageOf(binding.ids[0])) {
          page->SetSwatchColour(binding.ids[0], static_cast<COLORREF>(number));
        }
        break;
      case ControlKind::HotKeyEditor:
        SendMessageW(control, HKM_SETHOTKEY,
                     HotKeyControlValue(ParseShortcutText(StoredText(settings, field), keyNames)), 0);
        break;
    }
  }
}

bool ReadBoundControl(const PageBinding& binding, Settings& settings, const PageSet& pages,
                      const KeyNames& keyNames) {
  const SettingField& field = Setting(binding.setting);
  HWND control = pages.Control(binding.ids[0]);
  auto checked = [&](int id) { return SendMessageW(pages.Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; };
  switch (binding.kind) {
    case ControlKind::CheckBox:
      ApplyStoredNumber(settings, field, checked(binding.ids[0]) ? 1 : 0);
      break;
    case ControlKind::InvertedCheck:
      ApplyStoredNumber(settings, field, checked(binding.ids[0]) ? 0 : 1);
      break;
    case ControlKind::RadioButtons: {
      // With no button ticked the value is left as it was: nothing is written for the group.
      for (size_t i = 0; i < binding.ids.size() && binding.ids[i] != 0; ++i) {
        if (checked(binding.ids[i])) ApplyStoredNumber(settings, field, static_cast<int>(i));
      }
      break;
    }
    case ControlKind::BooleanRadios:
      ApplyStoredNumber(settings, field, checked(binding.ids[0]) ? 1 : 0);
      break;
    case ControlKind::ListIndex:
      ApplyStoredNumber(settings, field, static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0)));
      break;
    case ControlKind::ListText:
    case ControlKind::Edit:
      ApplyStoredText(settings, field, ui::Narrow(TextOf(control)));
      break;
    case ControlKind::SpinEdit: {
      // A typed number outside the range is brought to its nearer end; text that is no number
      // reads as the range's lower end.
      const std::wstring text = TextOf(control);
      wchar_t* end = nullptr;
      const long long value = std::wcstoll(text.c_str(), &end, 10);
      const bool number = !text.empty() && end && *end == L'\0';
      const long long clamped = std::clamp<long long>(value, field.min, field.max);
      ApplyStoredNumber(settings, field, number ? static_cast<int>(clamped) : field.min);
      return number && clamped == value && text == std::to_wstring(value);
    }
    case ControlKind::TrackBar:
      ApplyStoredNumber(settings, field, static_cast<int>(SendMessageW(control, TBM_GETPOS, 0, 0)));
      break;
    case ControlKind::ColourSwatch:
      if (SettingsPage* page = pages.PageOf(binding.ids[0])) {
        ApplyStoredNumber(settings, field, static_cast<int>(page->SwatchColour(binding.ids[0])));
      }
      break;
    case ControlKind::HotKeyEditor:
      ApplyStoredText(settings, field, ShortcutText(HotKeyEditorValue(control), keyNames));
      break;
  }
  return true;
}

}  // namespace tessellum
