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
  virtual bool Exists() = 0;
  // The file's full name, as messages show it.
  virtual std::string FullName() = 0;
  // The keys of the section, in file order; none when the section is missing.
  virtual std::vector<std::string> Keys(std::string_view section) = 0;
  // The whole text of a key, exactly as WriteText wrote it; empty when the key is missing.
  virtual std::string ReadText(std::string_view section, std::string_view key) = 0;
  // Changes an existing key in place or adds it at the end of the section, creating the file and
  // the section when missing; false when the file could not be written.
  virtual bool WriteText(std::string_view section, std::string_view key, const std::string& value) = 0;
};

class IniFiles {
 public:
  virtual ~IniFiles() = default;
  virtual std::unique_ptr<IniFile> Open(const std::string& path) = 0;
};

}  // namespace tessellum
