// Keys set in the text of a settings file, the rest of the text kept byte for byte: for a file that
// is written whole, in one piece, rather than key by key in place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessellum {

class IniUpdate {
 public:
  explicit IniUpdate(std::string_view text);

  // Sets the key as the system's profile functions would: the first key of that name in the first
  // section of that name (names in any letter case, blanks around them dropped; a key line holds
  // "=", a comment line begins with ";") gets the new value; a new key goes after the section's
  // last line that is not blank; a missing section goes at the end. `value` is written as it is.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  // The whole text; new lines end in "\r\n", the others keep their own ends.
  std::string Text() const;

 private:
  struct Line {
    std::string content;
    std::string end;  // "\r\n", "\n", "\r", or none for a last line without one
  };

  std::vector<Line> lines_;
};

}  // namespace tessellum
