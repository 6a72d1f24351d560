// What the tray icon tells after a shot: a file written, a series ended, a shot on the clipboard,
// a work mode chosen by its hotkey; and the count of a series' files until its end.
#pragma once

#include <optional>
#include <string>

#include "lang/strings.h"
#include "settings/settings.h"
#include "settings/work_mode.h"

namespace tessellum {

struct Notice {
  std::string title;
  std::string text;
  // What a click on the notice opens: a file, a folder, or nothing.
  std::string target;
  // The notice shows the shot's picture (a single shot, a series' first), else the program's icon.
  bool withPicture = false;
};

class ShotNotices {
 public:
  ShotNotices(const Settings& settings, const Strings& strings) : settings_(settings), strings_(strings) {}

  // A shot taken in `mode` is in its file at `path`. `stays`: the program goes on after it (not a
  // run for one shot that ends); `seriesOver`: the shot was its series' last, the series having
  // stopped with no shot of it still being written. A manual save names its own file: no notice.
  std::optional<Notice> Saved(const std::string& path, WorkMode mode, bool stays, bool seriesOver);
  // The series has stopped; `writesDone`: none of its shots is still being written, else the
  // notice waits for the last of them.
  std::optional<Notice> SeriesStopped(bool writesDone, bool stays);
  // A save failed: its message box tells it, and a series it ended has no notice.
  void Failed() { seriesCount_ = 0; }
  // The shot of work mode 3 is on the clipboard.
  std::optional<Notice> Copied(bool stays) const;
  // The work mode `mode` was chosen by its hotkey.
  std::optional<Notice> WorkModeChosen(int mode) const;

 private:
  std::optional<Notice> SeriesNotice();

  const Settings& settings_;
  const Strings& strings_;
  int seriesCount_ = 0;
  std::string seriesLast_;
};

}  // namespace tessellum
