/*
 * Decides whether a saved or copied shot, a stopped series or a chosen work mode gets a notice,
 * and builds it. Series shots are only counted, with the last path kept, until Saved sees
 * seriesOver or SeriesStopped sees writesDone. SeriesNotice then uses up the count, so a further
 * SeriesStopped for the same series finds zero and stays quiet.
 */
#include "notify/shot_notices.h"

#include "lang/text_ids.h"

namespace tessellum {

namespace {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<Notice> ShotNotices::Saved(const std::string& path, WorkMode mode, bool stays, bool seriesOver) {
  if (mode == WorkMode::kSeries) {
    // Counted even while notices are off, as SeriesNotice tests the setting only at the end.
    ++seriesCount_;
    seriesLast_ = path;
    if (!seriesOver) return std::nullopt;
    // In a run that ends after its shot, the comma expression clears the count and gives no
    // notice.
    return stays ? SeriesNotice() : (seriesCount_ = 0, std::nullopt);
  }
  if (mode == WorkMode::kManual || !stays || !settings_.ShotNotices) return std::nullopt;
  const std::string folder = FolderOf(path);
  return Notice{strings_.Lookup(kTextNoticeSaved), NameOf(path) + "\n" + folder,
                settings_.NoticeOpensFolder ? folder : path, true};
}

std::optional<Notice> ShotNotices::SeriesStopped(bool writesDone, bool stays) {
  if (!writesDone || seriesCount_ == 0) return std::nullopt;
  if (!stays) {
    seriesCount_ = 0;
    return std::nullopt;
  }
  return SeriesNotice();
}

std::optional<Notice> ShotNotices::SeriesNotice() {
  const int count = seriesCount_;
  // Cleared before the tests, so a series left untold does not add to the next one's number.
  seriesCount_ = 0;
  if (!settings_.ShotNotices || count == 0) return std::nullopt;
  // The series' files share their folder; a click opens the folder, or the last file.
  const std::string folder = FolderOf(seriesLast_);
  // Its picture is the series' first shot.
  return Notice{"Tessellum", strings_.Lookup(kTextNoticeSeriesSaved) + std::to_string(count) + "\n" + folder,
                settings_.NoticeOpensFolder ? folder : seriesLast_, true};
}

std::optional<Notice> ShotNotices::Copied(bool stays) const {
  if (!stays || !settings_.ShotNotices) return std::nullopt;
  return Notice{"Tessellum", strings_.Lookup(kTextNoticeCopied), "", true};
}

std::optional<Notice> ShotNotices::WorkModeChosen(int mode) const {
  if (!settings_.ShotNotices || mode < 0 || mode > 3) return std::nullopt;
  // Mode 2 looks up kTextWorkModeFirst + 2: the four names need consecutive ids in mode order.
  return Notice{"Tessellum", strings_.Lookup(kTextNoticeWorkMode) + strings_.Lookup(kTextWorkModeFirst + mode), "",
                false};
}

}  // namespace tessellum
