#include "app/page_bindings.h"

#include <algorithm>

#include "page_ids.h"

namespace tessellum {

namespace {

using K = ControlKind;
using Key = SettingKey;

constexpr PageBinding kBindings[] = {
    {Key::WorkMode, K::RadioButtons, {IDC_RADIOGROUP1_0, IDC_RADIOGROUP1_1, IDC_RADIOGROUP1_2, IDC_RADIOGROUP1_3}},
    {Key::TrayIconEnabled, K::CheckBox, {IDC_CHECKBOX2}},
    {Key::QualityJPEG, K::TrackBar, {IDC_TRACKBAR1}},
    {Key::IncludeCursor, K::CheckBox, {IDC_CHECKBOX13}},
    {Key::CopyImageToClipboard, K::CheckBox, {IDC_CHECKBOX14}},
    {Key::PriorityChange, K::CheckBox, {IDC_CHECKBOX5}},
    {Key::PriorityClass, K::ListIndex, {IDC_COMBOBOX1}},
    {Key::PriorityAutoChange, K::BooleanRadios, {IDC_RADIOBUTTON1, IDC_RADIOBUTTON2}},
    {Key::Language, K::ListIndex, {IDC_COMBOBOX4}},
    {Key::Coordinates, K::CheckBox, {IDC_CHECKBOX1}},
    {Key::ConfirmationOnClose, K::CheckBox, {IDC_CHECKBOX3}},
    {Key::StayOnTop, K::CheckBox, {IDC_CHECKBOX4}},
    {Key::FNameFormatAutosave, K::ListIndex, {IDC_COMBOBOX2}},
    {Key::FNameFormatSerial, K::ListIndex, {IDC_COMBOBOX5}},
    {Key::DirAutosave, K::Edit, {IDC_EDIT1}},
    {Key::DirSaveSerial, K::Edit, {IDC_EDIT5}},
    {Key::NameAutosave, K::Edit, {IDC_EDIT2}},
    {Key::NameSerial, K::Edit, {IDC_EDIT6}},
    {Key::NumberAutosave, K::SpinEdit, {IDC_SPINEDIT3}},
    {Key::NumberSerial, K::SpinEdit, {IDC_SPINEDIT4}},
    {Key::GraphFormatAutosave, K::ListIndex, {IDC_COMBOBOX3}},
    {Key::GraphFormatSerial, K::ListIndex, {IDC_COMBOBOX6}},
    {Key::RenameAutosave, K::CheckBox, {IDC_CHECKBOX6}},
    {Key::RenameSerial, K::CheckBox, {IDC_CHECKBOX9}},
    {Key::ManualSerial, K::BooleanRadios, {IDC_RADIOBUTTON21, IDC_RADIOBUTTON22}},
    {Key::IntervalOfTime, K::SpinEdit, {IDC_SPINEDIT1}},
    {Key::QuantityOfScreenshots, K::SpinEdit, {IDC_SPINEDIT2}},
    {Key::HotKey1Mode, K::RadioButtons, {IDC_RADIOBUTTON3, IDC_RADIOBUTTON4, IDC_RADIOBUTTON5}},
    {Key::HotKey2Mode, K::RadioButtons, {IDC_RADIOBUTTON6, IDC_RADIOBUTTON7, IDC_RADIOBUTTON8}},
    {Key::HotKey3Mode, K::RadioButtons, {IDC_RADIOBUTTON9, IDC_RADIOBUTTON10, IDC_RADIOBUTTON11}},
    {Key::HotKey4Mode, K::RadioButtons, {IDC_RADIOBUTTON12, IDC_RADIOBUTTON13, IDC_RADIOBUTTON14}},
    {Key::HotKey5Mode, K::RadioButtons, {IDC_RADIOBUTTON23, IDC_RADIOBUTTON24, IDC_RADIOBUTTON25}},
    {Key::UserHotKey1, K::HotKeyEditor, {IDC_HOTKEY1}},
    {Key::UserHotKey2, K::HotKeyEditor, {IDC_HOTKEY2}},
    {Key::UserHotKey3, K::HotKeyEditor, {IDC_HOTKEY3}},
    {Key::UserHotKey4, K::HotKeyEditor, {IDC_HOTKEY4}},
    {Key::UserHotKey5, K::HotKeyEditor, {IDC_HOTKEY5}},
    {Key::SoundEvent1, K::CheckBox, {IDC_CHECKBOX7}},
    {Key::SoundEvent2, K::CheckBox, {IDC_CHECKBOX15}},
    {Key::SoundEvent3, K::CheckBox, {IDC_CHECKBOX16}},
    {Key::SoundEvent4, K::CheckBox, {IDC_CHECKBOX17}},
    {Key::SoundEvent5, K::CheckBox, {IDC_CHECKBOX18}},
    {Key::AudioFile1Path, K::Edit, {IDC_EDIT4}},
    {Key::AudioFile2Path, K::Edit, {IDC_EDIT7}},
    {Key::AudioFile3Path, K::Edit, {IDC_EDIT8}},
    {Key::AudioFile4Path, K::Edit, {IDC_EDIT9}},
    {Key::AudioFile5Path, K::Edit, {IDC_EDIT10}},
    {Key::Sound1, K::RadioButtons, {IDC_RADIOBUTTON15, IDC_RADIOBUTTON16, IDC_RADIOBUTTON17}},
    {Key::Sound2, K::RadioButtons, {IDC_RADIOBUTTON26, IDC_RADIOBUTTON27, IDC_RADIOBUTTON28}},
    {Key::Sound3, K::RadioButtons, {IDC_RADIOBUTTON29, IDC_RADIOBUTTON30, IDC_RADIOBUTTON31}},
    {Key::Sound4, K::RadioButtons, {IDC_RADIOBUTTON32, IDC_RADIOBUTTON33, IDC_RADIOBUTTON34}},
    {Key::Sound5, K::RadioButtons, {IDC_RADIOBUTTON35, IDC_RADIOBUTTON36, IDC_RADIOBUTTON37}},
    {Key::ExecuteAfterSaving, K::CheckBox, {IDC_CHECKBOX8}},
    {Key::ExecuteMode, K::RadioButtons, {IDC_RADIOBUTTON18, IDC_RADIOBUTTON19, IDC_RADIOBUTTON20, IDC_RADIOBUTTON38}},
    {Key::ExecuteCommand, K::Edit, {IDC_EDIT11}},
    {Key::FontName, K::ListText, {IDC_COMBOBOX8}},
    {Key::InscriptionEnabled, K::CheckBox, {IDC_CHECKBOX10}},
    {Key::EnableDateTime, K::CheckBox, {IDC_CHECKBOX11}},
    {Key::DateTimeFormat, K::ListIndex, {IDC_COMBOBOX7}},
    {Key::InscriptionText, K::Edit, {IDC_EDIT3}},
    {Key::FontSize, K::SpinEdit, {IDC_SPINEDIT5}},
    {Key::InscriptionFontColor, K::ColourSwatch, {IDC_PANEL6}},
    {Key::InscriptionBackGroundColor, K::ColourSwatch, {IDC_PANEL7}},
    {Key::InscriptionTransporent, K::InvertedCheck, {IDC_CHECKBOX12}},
    {Key::InscriptionStyleBold, K::CheckBox, {IDC_C00}},
    {Key::InscriptionStyleItalic, K::CheckBox, {IDC_C01}},
    {Key::InscriptionStyleUnderline, K::CheckBox, {IDC_C02}},
    {Key::InscriptionStyleStrikeOut, K::CheckBox, {IDC_C03}},
    {Key::InscriptionCoordinates, K::ListIndex, {IDC_COMBOBOX9}},
    {Key::InsX, K::SpinEdit, {IDC_SPINEDIT6}},
    {Key::InsY, K::SpinEdit, {IDC_SPINEDIT7}},
    {Key::WarnPrintScreenTakeover, K::CheckBox, {IDC_PRINTSCREEN_WARNING}},
    {Key::SeriesSkipUnchanged, K::CheckBox, {IDC_SERIES_SKIP_UNCHANGED}},
    {Key::FullScreenArea, K::ListIndex, {IDC_FULL_SCREEN_AREA}},
};

constexpr SettingKey kHeldElsewhere[] = {Key::AppVersion, Key::Left, Key::Top, Key::LastSaveFormat,
                                        Key::LastSavePath};

}  // namespace

std::span<const PageBinding> PageBindings() { return kBindings; }

const PageBinding* FindPageBinding(SettingKey setting) {
  auto it = std::find_if(std::begin(kBindings), std::end(kBindings),
                         [setting](const PageBinding& b) { return b.setting == setting; });
  return it == std::end(kBindings) ? nullptr : &*it;
}

std::span<const SettingKey> SettingsHeldElsewhere() { return kHeldElsewhere; }

}  // namespace tessellum
