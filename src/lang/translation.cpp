#include "lang/translation.h"

#include "resource.h"

namespace tessellum {
namespace {

constexpr Caption kMainCaptions[] = {
    {IDC_RADIOGROUP1, 50},   {IDC_RADIOGROUP1_0, 51}, {IDC_RADIOGROUP1_1, 52},
    {IDC_RADIOGROUP1_2, 53}, {IDC_RADIOGROUP1_3, 54}, {IDC_RADIOGROUP2, 60},
    {IDC_RADIOGROUP2_0, 61}, {IDC_RADIOGROUP2_1, 62}, {IDC_RADIOGROUP2_2, 63},
    {IDC_GROUPBOX1, 70},     {IDC_LABEL15, 71},       {IDC_CHECKBOX1, 80},
    {IDC_CHECKBOX2, 81},     {IDC_CHECKBOX3, 82},     {IDC_CHECKBOX4, 83},
    {IDC_GROUPBOX2, 88},     {IDC_CHECKBOX13, 89},    {IDC_CHECKBOX14, 87},
    {IDC_LABEL16, 90},       {IDC_LABEL2, 91},        {IDC_LABEL3, 92},
    {IDC_LABEL4, 93},        {IDC_LABEL5, 94},        {IDC_LABEL55, 95},
    {IDC_LABEL56, 96},       {IDC_GROUPBOX3, 100},    {IDC_CHECKBOX5, 101},
    {IDC_RADIOBUTTON1, 102}, {IDC_RADIOBUTTON2, 103}, {IDC_LABEL6, 104},
    {IDC_LABEL8, 115},       {IDC_LABEL9, 116},       {IDC_LABEL10, 117},
    {IDC_GROUPBOX4, 120},    {IDC_PNGBITBTN15, 121},  {IDC_PNGBITBTN16, 122},
    {IDC_FULL_SCREEN_AREA_LABEL, 84},
};

constexpr Caption kAutosaveCaptions[] = {
    {IDC_GROUPBOX5, 150}, {IDC_LABEL7, 151},  {IDC_PNGBITBTN3, 152}, {IDC_LABEL11, 153},
    {IDC_LABEL12, 165},   {IDC_LABEL13, 166}, {IDC_LABEL14, 167},    {IDC_CHECKBOX6, 168},
    {IDC_LABEL32, 169},   {IDC_LABEL33, 170},
};

constexpr Caption kHotkeysCaptions[] = {
    {IDC_GROUPBOX6, 200},     {IDC_RADIOBUTTON3, 201},  {IDC_RADIOBUTTON4, 202},
    {IDC_RADIOBUTTON5, 203},  {IDC_GROUPBOX7, 205},     {IDC_RADIOBUTTON6, 206},
    {IDC_RADIOBUTTON7, 207},  {IDC_RADIOBUTTON8, 208},  {IDC_GROUPBOX8, 210},
    {IDC_RADIOBUTTON9, 211},  {IDC_RADIOBUTTON10, 212}, {IDC_RADIOBUTTON11, 213},
    {IDC_GROUPBOX9, 215},     {IDC_RADIOBUTTON12, 216}, {IDC_RADIOBUTTON13, 217},
    {IDC_RADIOBUTTON14, 218}, {IDC_GROUPBOX17, 220},    {IDC_RADIOBUTTON23, 221},
    {IDC_RADIOBUTTON24, 222}, {IDC_RADIOBUTTON25, 223}, {IDC_PRINTSCREEN_WARNING, 225},
    {IDC_PRINTSCREEN_NOTICE, 226},
};

constexpr Caption kWatermarkCaptions[] = {
    {IDC_GROUPBOX14, 400}, {IDC_CHECKBOX10, 401}, {IDC_CHECKBOX11, 402}, {IDC_LABEL30, 420},
    {IDC_GROUPBOX15, 450}, {IDC_LABEL31, 451},    {IDC_LABEL36, 452},    {IDC_LABEL37, 453},
    {IDC_CHECKBOX12, 454}, {IDC_C00, 455},        {IDC_C01, 456},        {IDC_C02, 457},
    {IDC_C03, 458},        {IDC_LABEL38, 459},    {IDC_GROUPBOX16, 470}, {IDC_LABEL39, 471},
    {IDC_LABEL40, 490},    {IDC_LABEL41, 491},
};

// The five sound rows share the texts of their kinds and buttons; each control gets its own copy.
constexpr Caption kEventsCaptions[] = {
    {IDC_GROUPBOX10, 350},    {IDC_CHECKBOX7, 351},
    {IDC_RADIOBUTTON15, 352}, {IDC_RADIOBUTTON26, 352}, {IDC_RADIOBUTTON29, 352},
    {IDC_RADIOBUTTON32, 352}, {IDC_RADIOBUTTON35, 352}, {IDC_RADIOBUTTON16, 353},
    {IDC_RADIOBUTTON27, 353}, {IDC_RADIOBUTTON30, 353}, {IDC_RADIOBUTTON33, 353},
    {IDC_RADIOBUTTON36, 353}, {IDC_RADIOBUTTON17, 355}, {IDC_RADIOBUTTON28, 355},
    {IDC_RADIOBUTTON31, 355}, {IDC_RADIOBUTTON34, 355}, {IDC_RADIOBUTTON37, 355},
    {IDC_PNGBITBTN4, 354},    {IDC_PNGBITBTN6, 354},    {IDC_PNGBITBTN8, 354},
    {IDC_PNGBITBTN10, 354},   {IDC_PNGBITBTN12, 354},   {IDC_PNGBITBTN5, 356},
    {IDC_PNGBITBTN7, 356},    {IDC_PNGBITBTN9, 356},    {IDC_PNGBITBTN11, 356},
    {IDC_PNGBITBTN13, 356},   {IDC_LABEL17, 357},       {IDC_LABEL20, 358},
    {IDC_GROUPBOX11, 370},    {IDC_CHECKBOX8, 371},     {IDC_RADIOBUTTON18, 372},
    {IDC_RADIOBUTTON19, 373}, {IDC_RADIOBUTTON20, 374}, {IDC_RADIOBUTTON38, 375},
    {IDC_PNGBITBTN17, 356},   {IDC_LABEL48, 376},       {IDC_LABEL51, 377},
    {IDC_LABEL53, 378},       {IDC_LABEL47, 380},       {IDC_CHECKBOX15, 381},
    {IDC_CHECKBOX16, 382},    {IDC_CHECKBOX17, 383},    {IDC_CHECKBOX18, 384},
};

constexpr Caption kSeriesCaptions[] = {
    {IDC_GROUPBOX12, 250}, {IDC_RADIOBUTTON22, 251}, {IDC_RADIOBUTTON21, 252},
    {IDC_LABEL24, 253},    {IDC_LABEL25, 254},       {IDC_LABEL26, 255},
    {IDC_LABEL27, 256},    {IDC_LABEL28, 257},       {IDC_LABEL29, 258},
    {IDC_GROUPBOX13, 270}, {IDC_LABEL18, 271},       {IDC_PNGBITBTN14, 272},
    {IDC_LABEL19, 273},    {IDC_LABEL21, 285},       {IDC_LABEL22, 286},
    {IDC_LABEL23, 287},    {IDC_CHECKBOX9, 288},     {IDC_LABEL34, 289},
    {IDC_LABEL35, 290},    {IDC_SERIES_SKIP_UNCHANGED, 259},
};

constexpr Caption kAboutCaptions[] = {
    {IDC_ABOUT_VERSION_LABEL, 551},
    {IDC_ABOUT_DATE_LABEL, 552},
    {IDC_ABOUT_AUTHOR, 553},
    {IDC_ABOUT_LICENCE_LABEL, 554},
};

constexpr int kPriorityClasses[] = {105, 106, 107};
constexpr int kFullScreenAreas[] = {97, 98, 99};
constexpr int kAutosaveNameFormats[] = {154, 155, 156};
constexpr int kDateTimeFormats[] = {403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 413, 414};
constexpr int kInscriptionPositions[] = {472, 473, 474, 475, 476, 477, 478};
constexpr int kSeriesNameFormats[] = {274, 275, 276};

constexpr TranslatedList kLists[] = {
    {Page::Main, IDC_COMBOBOX1, kPriorityClasses},
    {Page::Main, IDC_FULL_SCREEN_AREA, kFullScreenAreas},
    {Page::Autosave, IDC_COMBOBOX2, kAutosaveNameFormats},
    {Page::Watermark, IDC_COMBOBOX7, kDateTimeFormats},
    {Page::Watermark, IDC_COMBOBOX9, kInscriptionPositions},
    {Page::Series, IDC_COMBOBOX5, kSeriesNameFormats},
};

constexpr MenuText kTrayMenu[] = {
    {IDM_TRAY_SETTINGS, 580},  {IDM_TRAY_MODE_MENU, 581}, {IDM_TRAY_ABOUT, 582},
    {IDM_TRAY_QUIT, 583},      {IDM_TRAY_MODE0, 590},     {IDM_TRAY_MODE0 + 1, 591},
    {IDM_TRAY_MODE0 + 2, 592}, {IDM_TRAY_MODE0 + 3, 593},
};

constexpr MenuText kAboutLinkMenu[] = {
    {IDM_ABOUT_LINK_OPEN, 555},
    {IDM_ABOUT_LINK_COPY, 556},
};

constexpr FollowingLabel kFollowingLabels[] = {
    // The warning's red first word and the rest of its line read as one line; 92 begins with a blank.
    {Page::Main, IDC_LABEL3, IDC_LABEL2},
};

}  // namespace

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
  return 0;
}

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
  return {};
}

std::span<const TranslatedList> TranslatedLists() { return kLists; }
std::span<const MenuText> TrayMenuTexts() { return kTrayMenu; }
std::span<const MenuText> AboutLinkMenuTexts() { return kAboutLinkMenu; }
std::span<const FollowingLabel> FollowingLabels() { return kFollowingLabels; }

std::string HeaderCaption(const Strings& strings, int pageIndex) {
  constexpr int kPageNames[] = {10, 11, 12};
  std::string caption = "Tessellum - ";
  if (pageIndex >= 0 && pageIndex < 3) caption += strings.LoadStrEx(kPageNames[pageIndex]);
  return caption;
}

}  // namespace tessellum
