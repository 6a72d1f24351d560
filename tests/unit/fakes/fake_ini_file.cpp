/*
 * Keeps an INI file as one string and parses it afresh on each call. Reads look at `text`, while
 * writes edit `staged_`, a separate copy that replaces `text` only when Save succeeds. Parse and
 * Join are the two halves of a write: lines that are not touched come back as they were.
 * FakeIniFiles hands out thin forwarding objects, so the files themselves stay in its map for the
 * test to inspect.
 */
#include "fakes/fake_ini_file.h"

#include <cctype>
#include <sstream>

namespace tessellum::testing {

namespace {

std::string Trim(std::string_view text) {
  // The "\r" is dropped too, so text with CRLF line ends gives clean values. Text of blanks only
  // gives an empty string.
  size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t\r");
  return std::string(text.substr(begin, end - begin + 1));
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The cast is needed because tolower is undefined for negative char values other than EOF.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

struct Line {
  explicit Line(std::string text) : raw(std::move(text)) {}
  std::string raw;
  enum class Kind { Other, Section, Key } kind = Kind::Other;
  std::string name;  // section or key name
  std::string value;
};

std::vector<Line> Parse(const std::string& text) {
  std::vector<Line> lines;
  std::istringstream stream(text);
  std::string raw;
  while (std::getline(stream, raw)) {
    Line line(raw);
    std::string trimmed = Trim(raw);
    if (trimmed.starts_with('[')) {
      size_t close = trimmed.find_last_of(']');
      line.kind = Line::Kind::Section;
      // "[ Main ]" has its bracket at 7, so six characters from 1 are taken and trimmed to "Main".
      // Without a closing bracket the rest of the line is the name.
      line.name = Trim(trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    } else if (size_t equals = trimmed.find('='); equals != std::string::npos && !trimmed.starts_with(';')) {
      line.kind = Line::Kind::Key;
      // The split is at the first "=", so "a = b=c" gives the name "a" and the value "b=c".
      line.name = Trim(trimmed.substr(0, equals));
      line.value = Trim(trimmed.substr(equals + 1));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// The lines [begin, end) of the first section of that name; begin is the header line.
bool FindSection(const std::vector<Line>& lines, std::string_view section, size_t& begin, size_t& end) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind == Line::Kind::Section && SameName(lines[i].name, section)) {
      begin = i;
      end = i + 1;
      while (end < lines.size() && lines[end].kind != Line::Kind::Section) ++end;
      return true;
    }
  }
  return false;
}

std::string Join(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& line : lines) text += line.raw + "\n";
  return text;
}

}  // namespace

std::vector<std::string> FakeIniFile::Keys(std::string_view section) {
  std::vector<std::string> keys;
  std::vector<Line> lines = Parse(text);
  size_t begin = 0, end = 0;
  if (!exists || !FindSection(lines, section, begin, end)) return keys;
  for (size_t i = begin + 1; i < end; ++i) {
    if (lines[i].kind == Line::Kind::Key) keys.push_back(lines[i].name);
  }
  return keys;
}

std::string FakeIniFile::ReadText(std::string_view section, std::string_view key) {
  // Reads the saved text, not `staged_`: a written value is not seen here until Save succeeds.
  std::vector<Line> lines = Parse(text);
  size_t begin = 0, end = 0;
  if (!exists || !FindSection(lines, section, begin, end)) return {};
  for (size_t i = begin + 1; i < end; ++i) {
    if (lines[i].kind == Line::Kind::Key && SameName(lines[i].name, key)) return lines[i].value;
  }
  return {};
}

bool FakeIniFile::WriteText(std::string_view section, std::string_view key, const std::string& value) {
  // Recorded before the check, so the size already counts this write: with failingWrite 1 the
  // first passes (1 > 1 is false) and the second fails.
  writes.push_back(std::string(key));
  if (failingWrite >= 0 && static_cast<int>(writes.size()) > failingWrite) return false;
  if (!staged_) staged_ = exists ? text : std::string();
  std::vector<Line> lines = Parse(*staged_);
  const std::string entry = std::string(key) + "=" + value;
  size_t begin = 0, end = 0;
  if (!FindSection(lines, section, begin, end)) {
    lines.emplace_back("[" + std::string(section) + "]");
    lines.emplace_back(entry);
  } else {
    size_t last = begin;
    bool replaced = false;
    for (size_t i = begin + 1; i < end && !replaced; ++i) {
      if (lines[i].kind == Line::Kind::Key && SameName(lines[i].name, key)) {
        // Only `raw` is updated, since Join reads nothing else. The key keeps the spelling it has
        // in the file.
        lines[i].raw = lines[i].name + "=" + value;
        replaced = true;
      }
      // Remembers the last line that is not blank, so a new key goes before the blank lines that
      // end a section. For "[A]", "x=1", "", "[B]" it is 1, and the key is inserted at 2.
      if (!Trim(lines[i].raw).empty()) last = i;
    }
    if (!replaced) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(last + 1), Line(entry));
  }
  staged_ = Join(lines);
  return true;
}

bool FakeIniFile::Save() {
  ++saves;
  // A failed save keeps `staged_`, so a later Save can still bring those writes into the text.
  if (failingSave || locked) return false;
  if (staged_) text = *staged_;
  staged_.reset();
  exists = true;
  return true;
}

std::unique_ptr<IniFile> FakeIniFiles::Open(const std::string& path) {
  // Forwards to the file held here, so that the test sees what was written.
  class Ref : public IniFile {
   public:
    explicit Ref(FakeIniFile& file) : file_(file) {}
    bool Readable() override { return file_.Readable(); }
    std::string FullName() override { return file_.FullName(); }
    std::vector<std::string> Keys(std::string_view s) override { return file_.Keys(s); }
    std::string ReadText(std::string_view s, std::string_view k) override { return file_.ReadText(s, k); }
    bool WriteText(std::string_view s, std::string_view k, const std::string& v) override {
      return file_.WriteText(s, k, v);
    }
    bool Save() override { return file_.Save(); }

   private:
    FakeIniFile& file_;
  };
  opened.push_back(path);
  // A file the test has set up under this path is left as it is, its fullName included. Map
  // elements do not move when others are added, so the reference in Ref holds until this entry is
  // erased or the map is destroyed.
  auto [it, added] = files.try_emplace(path);
  if (added) it->second.fullName = path;
  return std::make_unique<Ref>(it->second);
}

}  // namespace tessellum::testing
