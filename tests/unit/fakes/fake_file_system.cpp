/*
 * Keeps directories and files in maps under a normalised key, so that paths differing only in case
 * or a trailing backslash meet. A Temporary writes straight into the shared file map and the
 * shared free space; MoveTo re-keys its entry to the target, and destruction without a move erases
 * it. Only changes that succeed reach the log.
 */
#include "fakes/fake_file_system.h"

#include <algorithm>

#include "output/temporary_names.h"

namespace tessellum::testing {

// A file being written: listed in its folder like any file until it is moved or dropped.
class FakeFileSystem::Temporary : public TemporaryFile {
 public:
  Temporary(FakeFileSystem& files, std::string path) : files_(files), path_(std::move(path)) {
    ++files_.openTemporaryFiles_;
    files_.files_[Key(path_)] = {path_, {}};
  }
  ~Temporary() override {
    --files_.openTemporaryFiles_;
    if (!moved_) files_.files_.erase(Key(path_));
  }

  bool Write(std::span<const std::uint8_t> bytes) override {
    // A write that does not fit stores nothing and uses up the rest: with 10 bytes free, 8
    // succeed, then 5 fail and leave 0 instead of 2.
    if (bytes.size() > files_.freeSpace_) {
      files_.freeSpace_ = 0;
      return false;
    }
    files_.freeSpace_ -= bytes.size();
    auto& content = files_.files_[Key(path_)].second;
    content.insert(content.end(), bytes.begin(), bytes.end());
    return true;
  }

  MoveResult MoveTo(const std::string& path, bool replace) override {
    // Comes before the checks so that they see the newcomer; erasing the mark makes it appear only
    // once. After a refusal the temporary keeps its entry, so the caller can try another name.
    if (files_.appearing_.erase(Key(path))) files_.AddFile(path, {'t', 'h', 'e', 'i', 'r', 's'});
    if (files_.readOnly_.count(Key(path))) return MoveResult::kFailed;
    // A folder of the name: the system refuses the move as it refuses it onto a file.
    if (files_.DirectoryExists(path)) return replace ? MoveResult::kFailed : MoveResult::kTaken;
    if (files_.FileExists(path) && !replace) return MoveResult::kTaken;
    // Extracting the node moves the bytes without a copy. The old target must be erased before the
    // insert, which would otherwise leave the existing entry in place.
    auto node = files_.files_.extract(Key(path_));
    node.key() = Key(path);
    node.mapped().first = path;
    files_.files_.erase(Key(path));
    files_.files_.insert(std::move(node));
    moved_ = true;
    files_.log_.Add("Wrote " + path);
    return MoveResult::kMoved;
  }

 private:
  FakeFileSystem& files_;
  std::string path_;
  bool moved_ = false;
};

// AddDirectory does not create parents, so each level is added by itself.
FakeFileSystem::FakeFileSystem(CallLog& log) : log_(log) {
  AddDirectory("C:\\");
  AddDirectory("C:\\Program Files");
  AddDirectory(ProgramDirectory());
}

std::string FakeFileSystem::Key(const std::string& path) {
  std::string key = path;
  // The unsigned char parameter matters: std::tolower is undefined for negative values.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  while (key.size() > 3 && key.back() == '\\') key.pop_back();
  return key;
}

std::string FakeFileSystem::Parent(const std::string& path) {
  const std::string key = Key(path);
  const std::size_t slash = key.find_last_of('\\');
  if (slash == std::string::npos) return ".";  // relative: the current directory
  // Keeps the backslash of a drive root: "c:\a.bmp" gives "c:\", while "c:\shots\a.bmp" gives
  // "c:\shots".
  return key.substr(0, slash == 2 ? 3 : slash);
}

void FakeFileSystem::AddDirectory(const std::string& path) { directories_.insert(Key(path)); }

void FakeFileSystem::AddFile(const std::string& path, std::vector<std::uint8_t> bytes) {
  files_[Key(path)] = {path, std::move(bytes)};
}

std::vector<std::string> FakeFileSystem::Files() const {
  std::vector<std::string> names;
  for (const auto& [key, file] : files_) names.push_back(file.first);
  return names;
}

const std::vector<std::uint8_t>& FakeFileSystem::Bytes(const std::string& path) const {
  // Throws std::out_of_range for a path that is not listed.
  return files_.at(Key(path)).second;
}

bool FakeFileSystem::DirectoryExists(const std::string& path) { return directories_.count(Key(path)) > 0; }

bool FakeFileSystem::FileExists(const std::string& path) {
  // The function is tested first, as calling an empty std::function throws.
  return files_.count(Key(path)) > 0 || (alsoTaken_ && alsoTaken_(path));
}

bool FakeFileSystem::MakeDirectory(const std::string& path) {
  // Makes one level only: for "C:\a\b" the caller must have made "C:\a" before.
  const bool parentExists = Parent(path) == "." || DirectoryExists(Parent(path));
  if (!parentExists || DirectoryExists(path) || FileExists(path)) return false;
  directories_.insert(Key(path));
  log_.Add("MakeDirectory " + path);
  return true;
}

std::unique_ptr<TemporaryFile> FakeFileSystem::CreateTemporaryFile(const std::string& targetPath) {
  const std::string folder = Parent(targetPath);
  if (folder != "." && !DirectoryExists(folder)) return nullptr;
  // Named as the program names them, so that the removal of stale ones meets them too.
  const std::string name = (folder == "." ? "" : folder + "\\") + TemporaryFileName(++temporaryCount_);
  return std::make_unique<Temporary>(*this, name);
}

std::vector<FolderFile> FakeFileSystem::ListFiles(const std::string& folder, const std::string&) {
  std::vector<FolderFile> found;
  for (const auto& [key, file] : files_) {
    if (Parent(key) != Key(folder)) continue;
    const auto written = lastWritten_.find(key);
    // The latest possible time, so a file without a set time is never older than a cut-off.
    const auto when = written != lastWritten_.end() ? written->second : std::chrono::system_clock::time_point::max();
    // Without a backslash, npos + 1 wraps to 0 and the whole name is kept.
    found.push_back({file.first.substr(file.first.find_last_of('\\') + 1), when});
  }
  return found;
}

bool FakeFileSystem::RemoveFile(const std::string& path) {
  // The read-only test comes first, so the erase is not reached for such a file.
  if (readOnly_.count(Key(path)) || !files_.erase(Key(path))) return false;
  log_.Add("RemoveFile " + path);
  return true;
}

}  // namespace tessellum::testing
