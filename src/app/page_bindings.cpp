/*
 * Ties each listed setting to the controls that show it on the settings pages, as data rather than
 * code. A row names the setting's key, the kind of control and the control ids, so code that walks
 * PageBindings can treat the settings by kind instead of one by one. HotkeyEditors gives a second
 * view of some of the same controls: the combination editors alone, in hotkey order. Both tables
 * are constants that the two functions hand out as views, so there is no state to set up and no
 * order of calls to keep.
 */
#include "app/page_bindings.h"

#include "page_ids.h"

namespace tessellum {

namespace {

using K = ControlKind;
using Key = SettingKey;

// The order of ids within a row carries meaning, as a row holds no value beside an id: the buttons
// of a group differ only by their place. The four of WorkMode take places 0 to 3, matching work
// modes 0 to 3. In a BooleanRadios pair the button for true comes first: PriorityAutoChange lists
// automatic, then fixed, and the start-up code takes a false value as fixed. InvertedCheck serves
// a box that says the opposite of its setting, here a background against transparency. FontName
// alone uses ListText, binding the entry's text and not its index.
constexpr PageBinding kBindings[] = {
    {Key::WorkMode, K::RadioButtons, {IDC_WORK_MODE_MANUAL, IDC_WORK_MODE_AUTOSAVE, IDC_WORK_MODE_SERIES,
        IDC_WORK_MODE_CLIPBOARD}},
    {Key::TrayIconEnabled, K::CheckBox, {IDC_TRAY_ICON}},
    {Key::QualityJPEG, K::TrackBar, {IDC_JPEG_QUALITY}},
    {Key::IncludeCursor, K::CheckBox, {IDC_INCLUDE_CURSOR}},
    {Key::CopyImageToClipboard, K::CheckBox, {IDC_COPY_TO_CLIPBOARD}},
    {Key::PriorityChange, K::CheckBox, {IDC_PRIORITY_ENABLED}},
    {Key::PriorityClass, K::ListIndex, {IDC_PRIORITY_CLASS}},
    {Key::PriorityAutoChange, K::BooleanRadios, {IDC_PRIORITY_AUTOMATIC, IDC_PRIORITY_FIXED}},
    {Key::Language, K::ListIndex, {IDC_LANGUAGE}},
    {Key::Coordinates, K::CheckBox, {IDC_RESTORE_POSITION}},
    {Key::ConfirmationOnClose, K::CheckBox, {IDC_CONFIRM_QUIT}},
    {Key::StayOnTop, K::CheckBox, {IDC_STAY_ON_TOP}},
    {Key::FNameFormatAutosave, K::ListIndex, {IDC_AUTOSAVE_NAME_FORMAT}},
    {Key::FNameFormatSerial, K::ListIndex, {IDC_SERIES_NAME_FORMAT}},
    {Key::DirAutosave, K::Edit, {IDC_AUTOSAVE_FOLDER}},
    {Key::DirSaveSerial, K::Edit, {IDC_SERIES_FOLDER}},
    {Key::NameAutosave, K::Edit, {IDC_AUTOSAVE_NAME_TEXT}},
    {Key::NameSerial, K::Edit, {IDC_SERIES_NAME_TEXT}},
    {Key::NumberAutosave, K::SpinEdit, {IDC_AUTOSAVE_NUMBER}},
    {Key::NumberSerial, K::SpinEdit, {IDC_SERIES_NUMBER}},
    {Key::GraphFormatAutosave, K::ListIndex, {IDC_AUTOSAVE_FORMAT}},
    {Key::GraphFormatSerial, K::ListIndex, {IDC_SERIES_FORMAT}},
    {Key::RenameAutosave, K::CheckBox, {IDC_AUTOSAVE_RENAME}},
    {Key::RenameSerial, K::CheckBox, {IDC_SERIES_RENAME}},
    {Key::ManualSerial, K::BooleanRadios, {IDC_SERIES_STOP_MANUAL, IDC_SERIES_STOP_AUTOMATIC}},
    {Key::IntervalOfTime, K::SpinEdit, {IDC_SERIES_INTERVAL}},
    {Key::QuantityOfScreenshots, K::SpinEdit, {IDC_SERIES_QUANTITY}},
    {Key::HotKey1Mode, K::RadioButtons, {IDC_HOTKEY_FULL_SCREEN_DEFAULT, IDC_HOTKEY_FULL_SCREEN_USER,
        IDC_HOTKEY_FULL_SCREEN_OFF}},
    {Key::HotKey2Mode, K::RadioButtons, {IDC_HOTKEY_ACTIVE_WINDOW_DEFAULT, IDC_HOTKEY_ACTIVE_WINDOW_USER,
        IDC_HOTKEY_ACTIVE_WINDOW_OFF}},
    {Key::HotKey3Mode, K::RadioButtons, {IDC_HOTKEY_AREA_DEFAULT, IDC_HOTKEY_AREA_USER, IDC_HOTKEY_AREA_OFF}},
    {Key::HotKey4Mode, K::RadioButtons, {IDC_HOTKEY_SETTINGS_DEFAULT, IDC_HOTKEY_SETTINGS_USER,
        IDC_HOTKEY_SETTINGS_OFF}},
    {Key::HotKey5Mode, K::RadioButtons, {IDC_HOTKEY_CHANGE_MODE_DEFAULT, IDC_HOTKEY_CHANGE_MODE_USER,
        IDC_HOTKEY_CHANGE_MODE_OFF}},
    {Key::HotKey6Mode, K::RadioButtons, {IDC_HOTKEY_PIN_AREA_DEFAULT, IDC_HOTKEY_PIN_AREA_USER, IDC_HOTKEY_PIN_AREA_OFF}},
    {Key::UserHotKey1, K::HotKeyEditor, {IDC_HOTKEY_FULL_SCREEN}},
    {Key::UserHotKey2, K::HotKeyEditor, {IDC_HOTKEY_ACTIVE_WINDOW}},
    {Key::UserHotKey3, K::HotKeyEditor, {IDC_HOTKEY_AREA}},
    {Key::UserHotKey4, K::HotKeyEditor, {IDC_HOTKEY_SETTINGS}},
    {Key::UserHotKey5, K::HotKeyEditor, {IDC_HOTKEY_CHANGE_MODE}},
    {Key::UserHotKey6, K::HotKeyEditor, {IDC_HOTKEY_PIN_AREA}},
    {Key::SoundEvent1, K::CheckBox, {IDC_SOUND_SHOT}},
    {Key::SoundEvent2, K::CheckBox, {IDC_SOUND_MANUAL}},
    {Key::SoundEvent3, K::CheckBox, {IDC_SOUND_AUTOSAVE}},
    {Key::SoundEvent4, K::CheckBox, {IDC_SOUND_SERIES}},
    {Key::SoundEvent5, K::CheckBox, {IDC_SOUND_CLIPBOARD}},
    {Key::AudioFile1Path, K::Edit, {IDC_SOUND_SHOT_PATH}},
    {Key::AudioFile2Path, K::Edit, {IDC_SOUND_MANUAL_PATH}},
    {Key::AudioFile3Path, K::Edit, {IDC_SOUND_AUTOSAVE_PATH}},
    {Key::AudioFile4Path, K::Edit, {IDC_SOUND_SERIES_PATH}},
    {Key::AudioFile5Path, K::Edit, {IDC_SOUND_CLIPBOARD_PATH}},
    {Key::Sound1, K::RadioButtons, {IDC_SOUND_SHOT_DEFAULT, IDC_SOUND_SHOT_FILE, IDC_SOUND_SHOT_SPEAKER}},
    {Key::Sound2, K::RadioButtons, {IDC_SOUND_MANUAL_DEFAULT, IDC_SOUND_MANUAL_FILE, IDC_SOUND_MANUAL_SPEAKER}},
    {Key::Sound3, K::RadioButtons, {IDC_SOUND_AUTOSAVE_DEFAULT, IDC_SOUND_AUTOSAVE_FILE, IDC_SOUND_AUTOSAVE_SPEAKER}},
    {Key::Sound4, K::RadioButtons, {IDC_SOUND_SERIES_DEFAULT, IDC_SOUND_SERIES_FILE, IDC_SOUND_SERIES_SPEAKER}},
    {Key::Sound5, K::RadioButtons, {IDC_SOUND_CLIPBOARD_DEFAULT, IDC_SOUND_CLIPBOARD_FILE,
        IDC_SOUND_CLIPBOARD_SPEAKER}},
    {Key::ExecuteAfterSaving, K::CheckBox, {IDC_AFTER_SAVE_ENABLED}},
    {Key::ExecuteMode, K::RadioButtons, {IDC_AFTER_SAVE_OPEN_FOLDER, IDC_AFTER_SAVE_OPEN_FILE,
        IDC_AFTER_SAVE_OPEN_WITH, IDC_AFTER_SAVE_RUN_COMMAND}},
    {Key::ExecuteCommand, K::Edit, {IDC_AFTER_SAVE_COMMAND}},
    {Key::FontName, K::ListText, {IDC_WATERMARK_FONT}},
    {Key::InscriptionEnabled, K::CheckBox, {IDC_WATERMARK_ENABLED}},
    {Key::EnableDateTime, K::CheckBox, {IDC_WATERMARK_DATE_TIME}},
    {Key::DateTimeFormat, K::ListIndex, {IDC_WATERMARK_DATE_TIME_FORMAT}},
    {Key::InscriptionText, K::Edit, {IDC_WATERMARK_TEXT}},
    {Key::FontSize, K::SpinEdit, {IDC_WATERMARK_SIZE}},
    {Key::InscriptionFontColor, K::ColourSwatch, {IDC_WATERMARK_FONT_COLOUR}},
    {Key::InscriptionBackGroundColor, K::ColourSwatch, {IDC_WATERMARK_BACKGROUND_COLOUR}},
    {Key::InscriptionTransporent, K::InvertedCheck, {IDC_WATERMARK_BACKGROUND}},
    {Key::InscriptionStyleBold, K::CheckBox, {IDC_WATERMARK_BOLD}},
    {Key::InscriptionStyleItalic, K::CheckBox, {IDC_WATERMARK_ITALIC}},
    {Key::InscriptionStyleUnderline, K::CheckBox, {IDC_WATERMARK_UNDERLINE}},
    {Key::InscriptionStyleStrikeOut, K::CheckBox, {IDC_WATERMARK_STRIKEOUT}},
    {Key::InscriptionCoordinates, K::ListIndex, {IDC_WATERMARK_POSITION}},
    {Key::InsX, K::SpinEdit, {IDC_WATERMARK_OFFSET_X}},
    {Key::InsY, K::SpinEdit, {IDC_WATERMARK_OFFSET_Y}},
    {Key::WarnPrintScreenTakeover, K::CheckBox, {IDC_PRINTSCREEN_WARNING}},
    {Key::SeriesSkipUnchanged, K::CheckBox, {IDC_SERIES_SKIP_UNCHANGED}},
    {Key::FullScreenArea, K::ListIndex, {IDC_FULL_SCREEN_AREA}},
    {Key::OverlayDimming, K::CheckBox, {IDC_OVERLAY_DIMMING}},
    {Key::OverlayLoupe, K::CheckBox, {IDC_OVERLAY_LOUPE}},
    {Key::ShotNotices, K::CheckBox, {IDC_NOTICES_ENABLED}},
    {Key::NoticeOpensFolder, K::CheckBox, {IDC_NOTICE_OPENS_FOLDER}},
    {Key::EditorAfterShot, K::CheckBox, {IDC_EDITOR_AFTER_SHOT}},
};

// Entry i belongs to hotkey i + 1 and repeats the id bound to UserHotKey1 to UserHotKey6 above, so
// a change of an editor's id has to be made in both tables. The first five follow the numbers of
// ActionId: entry 2 is the area editor, and kAreaShot is 3. Should kHotkeyCount grow without a new
// id here, the array would still compile, with 0 in the added place.
constexpr int kHotkeyEditors[kHotkeyCount] = {IDC_HOTKEY_FULL_SCREEN, IDC_HOTKEY_ACTIVE_WINDOW, IDC_HOTKEY_AREA,
                                                IDC_HOTKEY_SETTINGS, IDC_HOTKEY_CHANGE_MODE, IDC_HOTKEY_PIN_AREA};

}  // namespace

// The view carries the table's length, so a new row reaches the callers with no other change here.
// The table has static storage, so the view stays valid for the whole run and can be kept.
std::span<const PageBinding> PageBindings() { return kBindings; }

// The count is part of the type: a table of another length would not compile here, and callers can
// index by hotkey number less one, from 0 to kHotkeyCount - 1, without asking for the size.
std::span<const int, kHotkeyCount> HotkeyEditors() { return kHotkeyEditors; }

}  // namespace tessellum
