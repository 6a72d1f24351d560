// Puts the texts of the current language on the main window's pages, lists, tabs and menus, and
// lays out the labels after their new texts.
#pragma once

#include <windows.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "lang/strings.h"
#include "lang/translation.h"

namespace tessellum {

// What the translation reaches; anything left null is skipped.
struct InterfaceWindows {
  std::array<HWND, kPageCount> pages{};  // indexed by Page
  HWND viewButton = nullptr;
  HWND saveButton = nullptr;
  HWND aboutLink = nullptr;
  HWND tabControl = nullptr;             // its tabs in the order of the settings pages
  HWND headerBar = nullptr;
  MainPage shownPage = MainPage::kPreview;  // for the header's text
  std::wstring* settingsFileFilter = nullptr;  // receives the export and import dialogs' filter
};

// Sets every caption, refills the five lists keeping their selected items, and sizes and places
// the labels. Only messages that notify nobody are sent, so no selection or click handler runs.
void TranslateProgramInterface(const Strings& strings, const InterfaceWindows& windows);

// Sets the text of every item of `menu` and its submenus whose id `texts` names.
void TranslateMenu(const Strings& strings, HMENU menu, std::span<const MenuText> texts);

// Resizes a label to the extent of its text in its own font.
void SizeLabelToText(HWND label);

// A filter as the file dialogs want it: the bar-separated parts ended by zeros, two at the end.
std::wstring FileDialogFilter(std::string_view barSeparated);

}  // namespace tessellum
