// The tray menu's "Recent shots": a submenu of the last files written, newest first, each a
// submenu of what can be done with it, and "Clear the list"; the command a choice in it stands for.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "lang/strings.h"
#include "lang/text_ids.h"
#include "notify/recent_shots.h"

namespace tessellum {

enum class RecentShotVerb { kOpen, kOpenFolder, kCopyPicture, kCopyPath, kEdit, kPin, kClear };

// A file's submenu, in its order; the first is its default item. A new action is a line here and a
// case where the program carries the verbs out.
struct RecentShotAction {
  RecentShotVerb verb;
  int textId;
};
inline constexpr RecentShotAction kRecentShotActions[] = {
    {RecentShotVerb::kOpen, kTextRecentOpen},
    {RecentShotVerb::kOpenFolder, kTextRecentOpenFolder},
    {RecentShotVerb::kCopyPicture, kTextRecentCopyPicture},
    {RecentShotVerb::kCopyPath, kTextRecentCopyPath},
    {RecentShotVerb::kEdit, kTextEditButton},
    {RecentShotVerb::kPin, kTextPinButton},
};

struct RecentShotChoice {
  RecentShotVerb verb;
  std::string path;  // empty for kClear
};

class RecentShotsMenu {
 public:
  RecentShotsMenu(const Strings& strings, RecentShotList& list) : strings_(strings), list_(list) {}

  // Puts "Recent shots" into `menu` before the item `beforeId`, with the list as stored now. Gone
  // files are greyed; a long name or folder is shortened in its middle to fit a quarter of the
  // work area of the monitor at `at`, so that the submenu's two columns stay within half of it.
  void InsertInto(HMENU menu, UINT beforeId, POINT at);
  // What the command `id` of the menu built last asks for; nothing for any other command.
  std::optional<RecentShotChoice> Chosen(UINT id) const;

 private:
  const Strings& strings_;
  RecentShotList& list_;
  // The list as the menu showed it: a command names a file by its place in it.
  RecentShots shown_;
};

}  // namespace tessellum
