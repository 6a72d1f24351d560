#include "app/page_bindings.h"

#include <algorithm>

#include "page_ids.h"

namespace tessellum {

namespace {

using K = ControlKind;

constexpr PageBinding kBindings[] = {
    {"WorkMode", K::RadioButtons, {IDC_RADIOGROUP1_0, IDC_RADIOGROUP1_1, IDC_RADIOGROUP1_2, IDC_RADIOGROUP1_3}},
    {"TrayIconEnabled", K::CheckBox, {IDC_CHECKBOX2}},
    {"QualityJPEG", K::TrackBar, {IDC_TRACKBAR1}},
    {"IncludeCursor", K::CheckBox, {IDC_CHECKBOX13}},
    {"CopyImageToClipboard", K::CheckBox, {IDC_CHECKBOX14}},
    {"PriorityChange", K::CheckBox, {IDC_CHECKBOX5}},
    {"PriorityClass", K::ListIndex, {IDC_COMBOBOX1}},
    {"PriorityAutoChange", K::BooleanRadios, {IDC_RADIOBUTTON1, IDC_RADIOBUTTON2}},
    {"Language", K::ListIndex, {IDC_COMBOBOX4}},
    {"Coordinates", K::CheckBox, {IDC_CHECKBOX1}},
    {"ConfirmationOnClose", K::CheckBox, {IDC_CHECKBOX3}},
    {"StayOnTop", K::CheckBox, {IDC_CHECKBOX4}},
    {"FNameFormatAutosave", K::ListIndex, {IDC_COMBOBOX2}},
    {"FNameFormatSerial", K::ListIndex, {IDC_COMBOBOX5}},
    {"DirAutosave", K::Edit, {IDC_EDIT1}},
    {"DirSaveSerial", K::Edit, {IDC_EDIT5}},
    {"NameAutosave", K::Edit, {IDC_EDIT2}},
    {"NameSerial", K::Edit, {IDC_EDIT6}},
    {"NumberAutosave", K::SpinEdit, {IDC_SPINEDIT3}},
    {"NumberSerial", K::SpinEdit, {IDC_SPINEDIT4}},
    {"GraphFormatAutosave", K::ListIndex, {IDC_COMBOBOX3}},
    {"GraphFormatSerial", K::ListIndex, {IDC_COMBOBOX6}},
    {"RenameAutosave", K::CheckBox, {IDC_CHECKBOX6}},
    {"RenameSerial", K::CheckBox, {IDC_CHECKBOX9}},
    {"ManualSerial", K::BooleanRadios, {IDC_RADIOBUTTON21, IDC_RADIOBUTTON22}},
    {"IntervalOfTime", K::SpinEdit, {IDC_SPINEDIT1}},
    {"QuantityOfScreenshots", K::SpinEdit, {IDC_SPINEDIT2}},
    {"HotKey1Mode", K::RadioButtons, {IDC_RADIOBUTTON3, IDC_RADIOBUTTON4, IDC_RADIOBUTTON5}},
    {"HotKey2Mode", K::RadioButtons, {IDC_RADIOBUTTON6, IDC_RADIOBUTTON7, IDC_RADIOBUTTON8}},
    {"HotKey3Mode", K::RadioButtons, {IDC_RADIOBUTTON9, IDC_RADIOBUTTON10, IDC_RADIOBUTTON11}},
    {"HotKey4Mode", K::RadioButtons, {IDC_RADIOBUTTON12, IDC_RADIOBUTTON13, IDC_RADIOBUTTON14}},
    {"HotKey5Mode", K::RadioButtons, {IDC_RADIOBUTTON23, IDC_RADIOBUTTON24, IDC_RADIOBUTTON25}},
    {"UserHotKey1", K::HotKeyEditor, {IDC_HOTKEY1}},
    {"UserHotKey2", K::HotKeyEditor, {IDC_HOTKEY2}},
    {"UserHotKey3", K::HotKeyEditor, {IDC_HOTKEY3}},
    {"UserHotKey4", K::HotKeyEditor, {IDC_HOTKEY4}},
    {"UserHotKey5", K::HotKeyEditor, {IDC_HOTKEY5}},
    {"SoundEvent1", K::CheckBox, {IDC_CHECKBOX7}},
    {"SoundEvent2", K::CheckBox, {IDC_CHECKBOX15}},
    {"SoundEvent3", K::CheckBox, {IDC_CHECKBOX16}},
    {"SoundEvent4", K::CheckBox, {IDC_CHECKBOX17}},
    {"SoundEvent5", K::CheckBox, {IDC_CHECKBOX18}},
    {"AudioFile1Path", K::Edit, {IDC_EDIT4}},
    {"AudioFile2Path", K::Edit, {IDC_EDIT7}},
    {"AudioFile3Path", K::Edit, {IDC_EDIT8}},
    {"AudioFile4Path", K::Edit, {IDC_EDIT9}},
    {"AudioFile5Path", K::Edit, {IDC_EDIT10}},
    {"Sound1", K::RadioButtons, {IDC_RADIOBUTTON15, IDC_RADIOBUTTON16, IDC_RADIOBUTTON17}},
    {"Sound2", K::RadioButtons, {IDC_RADIOBUTTON26, IDC_RADIOBUTTON27, IDC_RADIOBUTTON28}},
    {"Sound3", K::RadioButtons, {IDC_RADIOBUTTON29, IDC_RADIOBUTTON30, IDC_RADIOBUTTON31}},
    {"Sound4", K::RadioButtons, {IDC_RADIOBUTTON32, IDC_RADIOBUTTON33, IDC_RADIOBUTTON34}},
    {"Sound5", K::RadioButtons, {IDC_RADIOBUTTON35, IDC_RADIOBUTTON36, IDC_RADIOBUTTON37}},
    {"ExecuteAfterSaving", K::CheckBox, {IDC_CHECKBOX8}},
    {"ExecuteMode", K::RadioButtons, {IDC_RADIOBUTTON18, IDC_RADIOBUTTON19, IDC_RADIOBUTTON20, IDC_RADIOBUTTON38}},
    {"ExecuteCommand", K::Edit, {IDC_EDIT11}},
    {"FontName", K::ListText, {IDC_COMBOBOX8}},
    {"InscriptionEnabled", K::CheckBox, {IDC_CHECKBOX10}},
    {"EnableDateTime", K::CheckBox, {IDC_CHECKBOX11}},
    {"DateTimeFormat", K::ListIndex, {IDC_COMBOBOX7}},
    {"InscriptionText", K::Edit, {IDC_EDIT3}},
    {"FontSize", K::SpinEdit, {IDC_SPINEDIT5}},
    {"InscriptionFontColor", K::ColourSwatch, {IDC_PANEL6}},
    {"InscriptionBackGroundColor", K::ColourSwatch, {IDC_PANEL7}},
    {"InscriptionTransporent", K::InvertedCheck, {IDC_CHECKBOX12}},
    {"InscriptionStyleBold", K::CheckBox, {IDC_C00}},
    {"InscriptionStyleItalic", K::CheckBox, {IDC_C01}},
    {"InscriptionStyleUnderline", K::CheckBox, {IDC_C02}},
    {"InscriptionStyleStrikeOut", K::CheckBox, {IDC_C03}},
    {"InscriptionCoordinates", K::ListIndex, {IDC_COMBOBOX9}},
    {"InsX", K::SpinEdit, {IDC_SPINEDIT6}},
    {"InsY", K::SpinEdit, {IDC_SPINEDIT7}},
    {"WarnPrintScreenTakeover", K::CheckBox, {IDC_PRINTSCREEN_WARNING}},
    {"SeriesSkipUnchanged", K::CheckBox, {IDC_SERIES_SKIP_UNCHANGED}},
    {"FullScreenArea", K::ListIndex, {IDC_FULL_SCREEN_AREA}},
};

constexpr std::string_view kHeldElsewhere[] = {"AppVersion", "Left", "Top", "LastSaveFormat",
                                               "LastSavePath"};

}  // namespace

std::span<const PageBinding> PageBindings() { return kBindings; }

const PageBinding* FindPageBinding(std::string_view setting) {
  auto it = std::find_if(std::begin(kBindings), std::end(kBindings),
                         [setting](const PageBinding& b) { return b.setting == setting; });
  return it == std::end(kBindings) ? nullptr : &*it;
}

std::span<const std::string_view> SettingsHeldElsewhere() { return kHeldElsewhere; }

}  // namespace tessellum
