// Settings files as most editors save them today: UTF-8 without a byte-order mark. The system's
// profile functions read such a file as ANSI, so its non-ASCII texts would come in garbled; it is
// read here instead, as the profile functions read a section.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessellum {

enum class IniEncoding {
  kUtf16,         // a UTF-16 byte-order mark
  kUtf8WithMark,  // the UTF-8 byte-order mark
  kUtf8,          // no mark, valid UTF-8 with at least one character outside ASCII
  kAnsi,          // anything else, plain ASCII included
};

IniEncoding DetectIniEncoding(std::string_view bytes);

// The sections, keys and values of a private-profile text in UTF-8: "[section]" lines, then
// "key=value" lines. Names are compared without regard to letter case and the first of a name
// counts; blanks around names and values are dropped, and one pair of matching quotes around a
// value; lines that begin with ";" are comments.
class IniText {
 public:
  explicit IniText(std::string_view text);

  // The keys of the section, in file order; none when the section is missing.
  std::vector<std::string> Keys(std::string_view section) const;
  // The value of the key; empty when the key or its section is missing.
  std::string Value(std::string_view section, std::string_view key) const;

 private:
  struct Entry {
    std::string key;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };
  const Section* Find(std::string_view name) const;

  std::vector<Section> sections_;
};

}  // namespace tessellum
