/*
 * Builds the tray's submenu of recent files and turns a chosen command back into a file and an
 * action. InsertInto copies the stored list into shown_ and gives each file a block of ten command
 * ids, counted from its place in that copy. Chosen reverses the arithmetic against the same copy,
 * so a list that changes while the menu is open cannot shift a command to another file. InsertInto
 * therefore has to run before Chosen, and each new call replaces what earlier ids meant. Names and
 * folders are measured in the menu font and shortened to a column width taken from the monitor.
 */
#include "app/win32/recent_shots_menu.h"

#include <iterator>

#include "resource.h"
#include "ui/text.h"

namespace tessellum {

namespace {

// The third file (place 2) and its fourth action (index 3) get the id IDM_TRAY_RECENT_FIRST + 23.
// The asserts keep one file's actions out of the next file's block, and all blocks within the 100
// ids from the first.
constexpr UINT kPlacesPerShot = 10;
static_assert(std::size(kRecentShotActions) <= kPlacesPerShot);
static_assert(IDM_TRAY_RECENT_FIRST + kRecentShotsKept * kPlacesPerShot <= IDM_TRAY_RECENT_FIRST + 100);

// A menu shows "&" as the underline of the next letter: a name's own are doubled.
std::wstring MenuText(const std::wstring& text) {
  // Applied after the shortening, so that a doubled "&" is neither cut in half nor measured as two
  // characters.
  std::wstring escaped;
  for (wchar_t c : text) {
    escaped += c;
    if (c == L'&') escaped += L'&';
  }
  return escaped;
}

// Measures texts in the menus' font, for the shortening.
class MenuTextWidth {
 public:
  MenuTextWidth() {
    NONCLIENTMETRICSW metrics{sizeof metrics};
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
      font_ = CreateFontIndirectW(&metrics.lfMenuFont);
    }
    dc_ = CreateCompatibleDC(nullptr);
    if (dc_ && font_) old_ = SelectObject(dc_, font_);
  }
  ~MenuTextWidth() {
    // GDI does not let a font go properly while it is selected into a DC, so the old one is put
    // back first.
    if (dc_ && old_) SelectObject(dc_, old_);
    if (dc_) DeleteDC(dc_);
    if (font_) DeleteObject(font_);
  }
  MenuTextWidth(const MenuTextWidth&) = delete;
  MenuTextWidth& operator=(const MenuTextWidth&) = delete;

  int Of(const std::wstring& text) const {
    SIZE size{};
    if (!dc_ || !GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size)) {
      return static_cast<int>(text.size()) * 16;  // no DC: a wide guess keeps the menu narrow
    }
    return size.cx;
  }

  // The longest shortening of `text` (UTF-8) no wider than `width`: the number of characters is
  // searched for, as the width grows with it.
  std::wstring Fitting(const std::string& text, int width) const {
    std::wstring whole = ui::Widen(text);
    if (Of(whole) <= width) return whole;
    // A binary search over the character count. One character is the least it returns, even if
    // that is still wider than the width.
    std::size_t low = 1;
    std::size_t high = whole.size();
    while (low < high) {
      // Rounded up so that the range shrinks each time: with low 4 and high 5 the middle is 5,
      // whereas rounding down would give 4 and, when 4 fits, loop forever.
      const std::size_t middle = (low + high + 1) / 2;
      if (Of(ui::Widen(ShortenedInMiddle(text, middle))) <= width) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    return ui::Widen(ShortenedInMiddle(text, low));
  }

 private:
  HDC dc_ = nullptr;
  HFONT font_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

int ColumnWidth(POINT at) {
  MONITORINFO monitor{sizeof monitor};
  // A work area 1920 pixels wide gives a column of 480; 320 stands in when the monitor cannot be
  // queried.
  if (!GetMonitorInfoW(MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &monitor)) return 320;
  return (monitor.rcWork.right - monitor.rcWork.left) / 4;
}

// Without a backslash, npos + 1 wraps to 0 and the whole path is the name.
std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('\\') + 1); }

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('\\');
  // "C:\" keeps its backslash, as the shell names a drive's top folder.
  return path.substr(0, slash == 2 ? 3 : slash);
}

void InsertSubmenu(HMENU menu, UINT beforeId, HMENU submenu, const std::wstring& text, bool greyed) {
  MENUITEMINFOW item{sizeof item};
  item.fMask = MIIM_SUBMENU | MIIM_STRING | MIIM_STATE;
  item.hSubMenu = submenu;
  item.fState = greyed ? MFS_GRAYED : MFS_ENABLED;
  // The structure's field is not const, but inserting only reads the text.
  item.dwTypeData = const_cast<wchar_t*>(text.c_str());
  // FALSE makes beforeId a command id, not a position.
  InsertMenuItemW(menu, beforeId, FALSE, &item);
}

}  // namespace

void RecentShotsMenu::InsertInto(HMENU menu, UINT beforeId, POINT at) {
  shown_ = list_.Read();
  const std::wstring title = ui::Widen(strings_.Lookup(kTextRecentShots));
  if (shown_.empty()) {
    InsertMenuW(menu, beforeId, MF_BYCOMMAND | MF_STRING | MF_GRAYED, IDM_TRAY_RECENT_SHOTS, title.c_str());
    return;
  }
  const MenuTextWidth width;
  const int column = ColumnWidth(at);
  HMENU files = CreatePopupMenu();
  for (std::size_t place = 0; place < shown_.size(); ++place) {
    const std::string& path = shown_[place];
    HMENU actions = CreatePopupMenu();
    const UINT first = IDM_TRAY_RECENT_FIRST + static_cast<UINT>(place) * kPlacesPerShot;
    for (std::size_t i = 0; i < std::size(kRecentShotActions); ++i) {
      AppendMenuW(actions, MF_STRING, first + static_cast<UINT>(i),
                  ui::Widen(strings_.Lookup(kRecentShotActions[i].textId)).c_str());
    }
    // The first action's id equals the block's first id, which is how the default item is found.
    SetMenuDefaultItem(actions, first, FALSE);
    // The name in the first column, its folder after the tab in the second.
    const std::wstring text =
        MenuText(width.Fitting(NameOf(path), column)) + L"\t" + MenuText(width.Fitting(FolderOf(path), column));
    // A submenu attached this way belongs to its parent and is destroyed along with it, so no
    // handle is kept here.
    AppendMenuW(files, MF_POPUP | MF_STRING | (list_.Exists(path) ? 0 : MF_GRAYED),
                reinterpret_cast<UINT_PTR>(actions), text.c_str());
  }
  AppendMenuW(files, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(files, MF_STRING, IDM_TRAY_RECENT_CLEAR, ui::Widen(strings_.Lookup(kTextRecentClear)).c_str());
  InsertSubmenu(menu, beforeId, files, title, false);
}

std::optional<RecentShotChoice> RecentShotsMenu::Chosen(UINT id) const {
  if (id == IDM_TRAY_RECENT_CLEAR) return RecentShotChoice{RecentShotVerb::kClear, {}};
  // The ids are unsigned: a smaller one would wrap to a huge place in the subtraction below.
  if (id < IDM_TRAY_RECENT_FIRST) return std::nullopt;
  const std::size_t place = (id - IDM_TRAY_RECENT_FIRST) / kPlacesPerShot;
  const std::size_t action = (id - IDM_TRAY_RECENT_FIRST) % kPlacesPerShot;
  // Six actions leave offsets 6 to 9 of each block unused, and a place can lie past the end of a
  // short list; neither names a choice.
  if (place >= shown_.size() || action >= std::size(kRecentShotActions)) return std::nullopt;
  return RecentShotChoice{kRecentShotActions[action].verb, shown_[place]};
}

}  // namespace tessellum
