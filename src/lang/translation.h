// Which text goes on which control, list, menu item and dialog of the main window: the fixed table
// that the interface translation applies, as plain data.
#pragma once

#include <array>
#include <span>
#include <string>

#include "lang/main_page.h"
#include "lang/strings.h"
#include "lang/text_ids.h"

namespace tessellum {

// The settings pages in tab order, then the About page.
enum class Page { Main, Autosave, Hotkeys, Watermark, Events, Series, About };
inline constexpr int kPageCount = 7;
inline constexpr std::array<Page, kPageCount> kAllPages = {
    Page::Main, Page::Autosave, Page::Hotkeys, Page::Watermark, Page::Events, Page::Series,
    Page::About};

// The dialog template of a page.
int PageTemplateId(Page page);

// A control of a page and the base id of its caption.
struct Caption {
  int controlId;
  int textId;
};
std::span<const Caption> PageCaptions(Page page);

// A list whose items are texts: refilled in this order, its selected index kept.
struct TranslatedList {
  Page page;
  int controlId;
  std::span<const int> itemTextIds;
};
std::span<const TranslatedList> TranslatedLists();

// A menu item, by its command id, and its text.
struct MenuText {
  int commandId;
  int textId;
};
std::span<const MenuText> TrayMenuTexts();
std::span<const MenuText> AboutLinkMenuTexts();

// A label that continues the line of another: once both are sized to their texts, it starts where
// the leader ends.
struct FollowingLabel {
  Page page;
  int labelId;
  int leaderId;
};
std::span<const FollowingLabel> FollowingLabels();

// The tooltips of the four image buttons: Preview, Settings, close the window, Quit.
inline constexpr std::array<int, 4> kImageButtonTips = {880, 881, 882, 883};
// The tab texts in tab order, which is the order of the settings pages.
inline constexpr std::array<int, 6> kTabTexts = {15, 16, 17, 18, 19, 20};

// The header bar's text for the shown page (0 preview, 1 settings, 2 About): "Tessellum - " and
// the page's name; the name is left out for any other page number.
std::string HeaderCaption(const Strings& strings, MainPage page);

}  // namespace tessellum
