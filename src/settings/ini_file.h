// Port: a settings file in the private-profile layout ("[section]" lines, then "key=value" lines).
// Sections and keys are compared without regard to letter case; other sections and keys are kept.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessellum {

class IniFile {
 public:
  virtual ~IniFile() = default;
  // Whether the file's contents can be read: not when it is missing, when another program holds
  // it open without sharing it, or when reading it is refused.
  virtual bool Readable() = 0;
  // The file's full name, as messages show it.
  virtual std::string FullName() = 0;
  // The keys of the section, in file order; none when the section is missing.
  virtual std::vector<std::string> Keys(std::string_view section) = 0;
  // The whole text of a key, exactly as a saved WriteText wrote it; empty when the key is missing.
  virtual std::string ReadText(std::string_view section, std::string_view key) = 0;
  // Sets a key for the next Save: an existing key changes in place, a new one goes at the end of
  // its section, a missing section at the end of the file; false when the value cannot be taken.
  virtual bool WriteText(std::string_view section, std::string_view key, const std::string& value) = 0;
  // Writes the file whole with the keys set since the last Save, keeping its other sections and
  // keys, and creating it when missing. The new file takes the old one's place only once it is
  // completely written: false when it could not be, and the old file is then as it was.
  virtual bool Save() = 0;
};

class IniFiles {
 public:
  virtual ~IniFiles() = default;
  virtual std::unique_ptr<IniFile> Open(const std::string& path) = 0;
};

}  // namespace tessellum
