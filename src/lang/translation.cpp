/*
 * Pairs the control and menu command ids of the resources with base text ids in constant tables,
 * and hands those tables out as spans, the captions chosen by page. The tables hold numbers and no
 * text, so the same data serves both languages: whoever applies them passes each text id to
 * Strings::Lookup, which adds the English offset when needed. HeaderCaption is the one function
 * here that looks texts up itself. The arrays have static storage and never change, so a span
 * stays valid for the whole run and may be kept without copying.
 */
#include "lang/translation.h"

#include "lang/text_ids.h"
#include "resource.h"

namespace tessellum {
namespace {

// Rows are matched by control id, so their order need not follow the text numbers: 87 stands after
// 89, and 84 after 122. Text ids are Russian base ids, so 50 is read as 1050 in English. Only
// fixed captions belong here; the items of the priority and full-screen area lists are in kLists.
// The JPEG warning is spread over four labels, 91 to 94, and the first two of them are also tied
// together in kFollowingLabels.
constexpr Caption kMainCaptions[] = {
    {IDC_WORK_MODE_GROUP, 50},
    {IDC_WORK_MODE_MANUAL, 51},
    {IDC_WORK_MODE_AUTOSAVE, 52},
    {IDC_WORK_MODE_SERIES, 53},
    {IDC_WORK_MODE_CLIPBOARD, 54},
    {IDC_AUTOSTART_GROUP, 60},
    {IDC_AUTOSTART_OFF, 61},
    {IDC_AUTOSTART_ALL_USERS, 62},
    {IDC_AUTOSTART_CURRENT_USER, 63},
    {IDC_INTERFACE_GROUP, 70},
    {IDC_LANGUAGE_LABEL, 71},
    {IDC_RESTORE_POSITION, 80},
    {IDC_TRAY_ICON, 81},
    {IDC_CONFIRM_QUIT, 82},
    {IDC_STAY_ON_TOP, 83},
    {IDC_PICTURE_GROUP, 88},
    {IDC_INCLUDE_CURSOR, 89},
    {IDC_COPY_TO_CLIPBOARD, 87},
    {IDC_JPEG_QUALITY_LABEL, 90},
    {IDC_JPEG_WARNING, 91},
    {IDC_JPEG_WARNING_LINE1, 92},
    {IDC_JPEG_WARNING_LINE2, 93},
    {IDC_JPEG_WARNING_LINE3, 94},
    {IDC_JPEG_COMPRESSION_CAPTION, 95},
    {IDC_JPEG_QUALITY_CAPTION, 96},
    {IDC_PRIORITY_GROUP, 100},
    {IDC_PRIORITY_ENABLED, 101},
    {IDC_PRIORITY_AUTOMATIC, 102},
    {IDC_PRIORITY_FIXED, 103},
    {IDC_PRIORITY_CLASS_LABEL, 104},
    {IDC_PRIORITY_NOTE_LINE1, 115},
    {IDC_PRIORITY_NOTE_LINE2, 116},
    {IDC_PRIORITY_NOTE_LINE3, 117},
    {IDC_SETTINGS_FILE_GROUP, 120},
    {IDC_EXPORT_SETTINGS, 121},
    {IDC_IMPORT_SETTINGS, 122},
    {IDC_FULL_SCREEN_AREA_LABEL, 84},
    {IDC_OVERLAY_DIMMING, 921},
    {IDC_OVERLAY_LOUPE, 922},
    {IDC_EDITOR_AFTER_SHOT, 972},
};

// The numbers jump from 153 to 165 because 154 to 156 are items of the name format list, kept in
// kAutosaveNameFormats, and not captions of controls.
constexpr Caption kAutosaveCaptions[] = {
    {IDC_AUTOSAVE_GROUP, 150},
    {IDC_AUTOSAVE_FOLDER_LABEL, 151},
    {IDC_AUTOSAVE_BROWSE,
        152},
    {IDC_AUTOSAVE_NAME_FORMAT_LABEL, 153},
    {IDC_AUTOSAVE_NAME_TEXT_LABEL, 165},
    {IDC_AUTOSAVE_NUMBER_LABEL, 166},
    {IDC_AUTOSAVE_FORMAT_LABEL,
        167},
    {IDC_AUTOSAVE_RENAME, 168},
    {IDC_AUTOSAVE_RENAME_NOTE_LINE1, 169},
    {IDC_AUTOSAVE_RENAME_NOTE_LINE2, 170},
};

// Six groups of four controls: the group's title, then the default, user and off choices. The last
// group takes 948 and 949 for its first two texts but borrows 222 and 223 from the change-mode
// group, so rewording either of those two changes both groups. The title 948 is also named
// kTextPinAreaHotkey in text_ids.h, so it has a second way of being asked for.
constexpr Caption kHotkeysCaptions[] = {
    {IDC_HOTKEY_FULL_SCREEN_GROUP, 200},
    {IDC_HOTKEY_FULL_SCREEN_DEFAULT,
        201},
    {IDC_HOTKEY_FULL_SCREEN_USER, 202},
    {IDC_HOTKEY_FULL_SCREEN_OFF, 203},
    {IDC_HOTKEY_ACTIVE_WINDOW_GROUP,
        205},
    {IDC_HOTKEY_ACTIVE_WINDOW_DEFAULT, 206},
    {IDC_HOTKEY_ACTIVE_WINDOW_USER, 207},
    {IDC_HOTKEY_ACTIVE_WINDOW_OFF, 208},
    {IDC_HOTKEY_AREA_GROUP, 210},
    {IDC_HOTKEY_AREA_DEFAULT, 211},
    {IDC_HOTKEY_AREA_USER, 212},
    {IDC_HOTKEY_AREA_OFF, 213},
    {IDC_HOTKEY_SETTINGS_GROUP, 215},
    {IDC_HOTKEY_SETTINGS_DEFAULT, 216},
    {IDC_HOTKEY_SETTINGS_USER, 217},
    {IDC_HOTKEY_SETTINGS_OFF, 218},
    {IDC_HOTKEY_CHANGE_MODE_GROUP, 220},
    {IDC_HOTKEY_CHANGE_MODE_DEFAULT, 221},
    {IDC_HOTKEY_CHANGE_MODE_USER, 222},
    {IDC_HOTKEY_CHANGE_MODE_OFF, 223},
    {IDC_HOTKEY_PIN_AREA_GROUP, 948},
    {IDC_HOTKEY_PIN_AREA_DEFAULT, 949},
    {IDC_HOTKEY_PIN_AREA_USER, 222},
    {IDC_HOTKEY_PIN_AREA_OFF, 223},
    {IDC_PRINTSCREEN_WARNING, 225},
    {IDC_PRINTSCREEN_NOTICE, 226},
};

// Labels and check boxes only: the items of the date format list (403 to 414) and of the position
// list (472 to 478) come from kLists. Text 421 is left out as well; it is reached by its name,
// kTextInscriptionExample, and is not tied to a control here.
constexpr Caption kWatermarkCaptions[] = {
    {IDC_WATERMARK_GROUP, 400},
    {IDC_WATERMARK_ENABLED, 401},
    {IDC_WATERMARK_DATE_TIME,
        402},
    {IDC_WATERMARK_TEXT_LABEL, 420},
    {IDC_WATERMARK_FORMATTING_GROUP, 450},
    {IDC_WATERMARK_FONT_LABEL, 451},
    {IDC_WATERMARK_SIZE_LABEL,
        452},
    {IDC_WATERMARK_FONT_COLOUR_LABEL, 453},
    {IDC_WATERMARK_BACKGROUND, 454},
    {IDC_WATERMARK_BOLD, 455},
    {IDC_WATERMARK_ITALIC,
        456},
    {IDC_WATERMARK_UNDERLINE, 457},
    {IDC_WATERMARK_STRIKEOUT, 458},
    {IDC_WATERMARK_PREVIEW_LABEL, 459},
    {IDC_WATERMARK_POSITION_GROUP,
        470},
    {IDC_WATERMARK_POSITION_LABEL, 471},
    {IDC_WATERMARK_OFFSET_X_LABEL, 490},
    {IDC_WATERMARK_OFFSET_Y_LABEL, 491},
};

// The five sound rows share the texts of their kinds and buttons; each control gets its own copy.
constexpr Caption kEventsCaptions[] = {
    {IDC_SOUND_GROUP, 350},
    {IDC_SOUND_SHOT, 351},
    {IDC_SOUND_SHOT_DEFAULT, 352},
    {IDC_SOUND_MANUAL_DEFAULT, 352},
    {IDC_SOUND_AUTOSAVE_DEFAULT, 352},
    {IDC_SOUND_SERIES_DEFAULT, 352},
    {IDC_SOUND_CLIPBOARD_DEFAULT, 352},
    {IDC_SOUND_SHOT_FILE, 353},
    {IDC_SOUND_MANUAL_FILE, 353},
    {IDC_SOUND_AUTOSAVE_FILE, 353},
    {IDC_SOUND_SERIES_FILE, 353},
    {IDC_SOUND_CLIPBOARD_FILE, 353},
    {IDC_SOUND_SHOT_SPEAKER, 355},
    {IDC_SOUND_MANUAL_SPEAKER, 355},
    {IDC_SOUND_AUTOSAVE_SPEAKER, 355},
    {IDC_SOUND_SERIES_SPEAKER, 355},
    {IDC_SOUND_CLIPBOARD_SPEAKER, 355},
    {IDC_SOUND_SHOT_BROWSE, 354},
    {IDC_SOUND_MANUAL_BROWSE, 354},
    {IDC_SOUND_AUTOSAVE_BROWSE, 354},
    {IDC_SOUND_SERIES_BROWSE, 354},
    {IDC_SOUND_CLIPBOARD_BROWSE, 354},
    {IDC_SOUND_SHOT_TEST, 356},
    {IDC_SOUND_MANUAL_TEST, 356},
    {IDC_SOUND_AUTOSAVE_TEST, 356},
    {IDC_SOUND_SERIES_TEST, 356},
    {IDC_SOUND_CLIPBOARD_TEST, 356},
    {IDC_SOUND_NOTE_LINE1, 357},
    {IDC_SOUND_NOTE_LINE2, 358},
    {IDC_AFTER_SAVE_GROUP, 370},
    {IDC_AFTER_SAVE_ENABLED, 371},
    {IDC_AFTER_SAVE_OPEN_FOLDER, 372},
    {IDC_AFTER_SAVE_OPEN_FILE, 373},
    {IDC_AFTER_SAVE_OPEN_WITH, 374},
    {IDC_AFTER_SAVE_RUN_COMMAND, 375},
    {IDC_AFTER_SAVE_TEST, 356},
    {IDC_AFTER_SAVE_VARIABLES, 376},
    {IDC_AFTER_SAVE_VARIABLE_FILENAME, 377},
    {IDC_AFTER_SAVE_VARIABLE_APPDIR, 378},
    {IDC_SOUND_MODE_CHANGE_LABEL, 380},
    {IDC_SOUND_MANUAL, 381},
    {IDC_SOUND_AUTOSAVE, 382},
    {IDC_SOUND_SERIES, 383},
    {IDC_SOUND_CLIPBOARD, 384},
    {IDC_NOTICES_GROUP, 980},
    {IDC_NOTICES_ENABLED, 981},
    {IDC_NOTICE_OPENS_FOLDER, 982},
};

// The saving group repeats the Autosave page's rows with text numbers 120 higher, such as 151 and
// 271 for the folder label, but they are separate texts: a change of wording on one page has to be
// made on the other too. The items 274 to 276 are in kSeriesNameFormats.
constexpr Caption kSeriesCaptions[] = {
    {IDC_SERIES_GROUP, 250},
    {IDC_SERIES_STOP_AUTOMATIC, 251},
    {IDC_SERIES_STOP_MANUAL, 252},
    {IDC_SERIES_INTERVAL_LABEL, 253},
    {IDC_SERIES_QUANTITY_LABEL, 254},
    {IDC_SERIES_NOTE_LINE1, 255},
    {IDC_SERIES_NOTE_LINE2, 256},
    {IDC_SERIES_NOTE_LINE3, 257},
    {IDC_SERIES_NOTE_LINE4, 258},
    {IDC_SERIES_SAVING_GROUP, 270},
    {IDC_SERIES_FOLDER_LABEL, 271},
    {IDC_SERIES_BROWSE, 272},
    {IDC_SERIES_NAME_FORMAT_LABEL, 273},
    {IDC_SERIES_NAME_TEXT_LABEL, 285},
    {IDC_SERIES_NUMBER_LABEL, 286},
    {IDC_SERIES_FORMAT_LABEL, 287},
    {IDC_SERIES_RENAME, 288},
    {IDC_SERIES_RENAME_NOTE_LINE1, 289},
    {IDC_SERIES_RENAME_NOTE_LINE2, 290},
    {IDC_SERIES_SKIP_UNCHANGED, 259},
};

// Text 550 is not in this table: it has the name kTextAboutLink in text_ids.h, and no control here
// is paired with it.
constexpr Caption kAboutCaptions[] = {
    {IDC_ABOUT_VERSION_LABEL, 551},
    {IDC_ABOUT_DATE_LABEL, 552},
    {IDC_ABOUT_AUTHOR, 553},
    {IDC_ABOUT_LICENCE_LABEL, 554},
};

// In this array and the five after it, an item's place is its index in the list on the page. The
// selected index is kept when a list is refilled, so moving an entry would make the same index
// show another choice. Index 2 here reads text 107 in Russian and 1107 in English, which is the
// same choice in both.
constexpr int kPriorityClasses[] = {105, 106, 107};
// These numbers lie among the Main page's captions, between 96 and 100, though the label of this
// list is text 84.
constexpr int kFullScreenAreas[] = {97, 98, 99};
// Three items, indexes 0 to 2. kSeriesNameFormats has the same number of items in its own texts,
// so a format added to one list does not appear in the other.
constexpr int kAutosaveNameFormats[] = {154, 155, 156};
// Twelve items, so the valid indexes run from 0 to 11; index 0 reads text 403 and index 11 reads
// text 414.
constexpr int kDateTimeFormats[] = {403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 413, 414};
// Seven items, index 0 reading text 472 and index 6 reading text 478.
constexpr int kInscriptionPositions[] = {472, 473, 474, 475, 476, 477, 478};
// A separate array from kAutosaveNameFormats because the Series page has its own copies of the
// texts, 274 to 276.
constexpr int kSeriesNameFormats[] = {274, 275, 276};

// Each entry holds a span over one of the arrays above and not a copy, so those arrays must be
// declared first and must have static storage. The span takes its length from the array, so adding
// an item there lengthens the list with no change here. The page is stored because the list
// control sits in that page's dialog. Main and Watermark have two lists each, and Hotkeys, Events
// and About have none.
constexpr TranslatedList kLists[] = {
    {Page::Main, IDC_PRIORITY_CLASS, kPriorityClasses},
    {Page::Main, IDC_FULL_SCREEN_AREA, kFullScreenAreas},
    {Page::Autosave, IDC_AUTOSAVE_NAME_FORMAT, kAutosaveNameFormats},
    {Page::Watermark, IDC_WATERMARK_DATE_TIME_FORMAT, kDateTimeFormats},
    {Page::Watermark, IDC_WATERMARK_POSITION, kInscriptionPositions},
    {Page::Series, IDC_SERIES_NAME_FORMAT, kSeriesNameFormats},
};

// The four mode items are addressed as IDM_TRAY_MODE0 plus the mode number, so the command ids
// from IDM_TRAY_MODE0 to IDM_TRAY_MODE0 + 3 must stay consecutive and unused by other items. Their
// texts run in step: mode 2 is command IDM_TRAY_MODE0 + 2 with text 592. The first text, 590, is
// also kTextWorkModeFirst, so a renumbering has to be made in both places.
constexpr MenuText kTrayMenu[] = {
    {IDM_TRAY_SETTINGS, 580},  {IDM_TRAY_MODE_MENU, 581}, {IDM_TRAY_ABOUT, 582},
    {IDM_TRAY_QUIT, 583},      {IDM_TRAY_MODE0, 590},     {IDM_TRAY_MODE0 + 1, 591},
    {IDM_TRAY_MODE0 + 2, 592}, {IDM_TRAY_MODE0 + 3, 593},
};

constexpr MenuText kAboutLinkMenu[] = {
    {IDM_ABOUT_LINK_OPEN, 555},
    {IDM_ABOUT_LINK_COPY, 556},
};

// The label that moves comes first and its leader second; swapped, the entry would still compile,
// as both are plain ints. Both labels must also be in the page's captions, here texts 92 and 91 of
// kMainCaptions, because their widths depend on the language, so the placing has to be repeated
// after each translation.
constexpr FollowingLabel kFollowingLabels[] = {
    // The warning's red first word and the rest of its line read as one line; 92 begins with a blank.
    {Page::Main, IDC_JPEG_WARNING_LINE1, IDC_JPEG_WARNING},
};

}  // namespace

// The switch has no default, so that a compiler with switch warnings on can point out a Page added
// to the enum but not handled here. A new page needs a case both here and in PageCaptions.
int PageTemplateId(Page page) {
  switch (page) {
    case Page::Main: return IDD_PAGE_MAIN;
    case Page::Autosave: return IDD_PAGE_AUTOSAVE;
    case Page::Hotkeys: return IDD_PAGE_HOTKEYS;
    case Page::Watermark: return IDD_PAGE_WATERMARK;
    case Page::Events: return IDD_PAGE_EVENTS;
    case Page::Series: return IDD_PAGE_SERIES;
    case Page::About: return IDD_PAGE_ABOUT;
  }
  // Reached only with a value that names no page, for instance one cast from an int outside 0 to
  // 6. No template id is returned then, so a caller that casts has to check for 0.
  return 0;
}

// Each array turns into a span that carries its own length, so rows can be added to a table
// without touching this function. The span refers to the table itself and costs no copy.
std::span<const Caption> PageCaptions(Page page) {
  switch (page) {
    case Page::Main: return kMainCaptions;
    case Page::Autosave: return kAutosaveCaptions;
    case Page::Hotkeys: return kHotkeysCaptions;
    case Page::Watermark: return kWatermarkCaptions;
    case Page::Events: return kEventsCaptions;
    case Page::Series: return kSeriesCaptions;
    case Page::About: return kAboutCaptions;
  }
  // A value that names no page gets an empty span, so a loop over the captions simply does
  // nothing.
  return {};
}

// Returns the lists of all pages together, unlike PageCaptions; a caller working on one page has
// to compare each entry's page field.
std::span<const TranslatedList> TranslatedLists() { return kLists; }
std::span<const MenuText> TrayMenuTexts() { return kTrayMenu; }
std::span<const MenuText> AboutLinkMenuTexts() { return kAboutLinkMenu; }
// The entries are of use only after the captions have been set and both labels sized, since the
// leader's end is not known before that.
std::span<const FollowingLabel> FollowingLabels() { return kFollowingLabels; }

// The text is built anew in the language that strings holds at the moment of the call and is
// returned by value. A caption already shown therefore does not follow SetLanguage; the caller has
// to ask again after a change of language as well as after a change of page.
std::string HeaderCaption(const Strings& strings, MainPage page) {
  std::string caption = "Tessellum - ";
  switch (page) {
    // Looks up base id 10, so 10 is read in Russian and 1010 in English. If the table has no such
    // text, Lookup gives an empty string and the caption is the prefix alone.
    case MainPage::kPreview: return caption + strings.Lookup(kTextPreviewPageName);
    case MainPage::kSettings: return caption + strings.Lookup(kTextSettingsPageName);
    case MainPage::kAbout: return caption + strings.Lookup(kTextAboutPageName);
  }
  // Only a value outside the three named pages, such as 3 cast to MainPage, gets here. The result
  // is then the prefix with its dash and closing blank.
  return caption;
}

}  // namespace tessellum
