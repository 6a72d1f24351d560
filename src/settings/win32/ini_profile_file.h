// INI files read through the system's private-profile functions, and written whole: the file with
// the new keys goes into a new file beside it, is checked, and only then takes the old one's place,
// keeping every other section and key of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/ini_file.h"
#include "settings/ini_text.h"

namespace tessellum {

class IniProfileFile : public IniFile {
 public:
  // A relative name is made full first: the profile functions would look for it in the Windows
  // folder.
  explicit IniProfileFile(const std::string& path);

  bool Readable() override;
  std::string FullName() override;
  std::vector<std::string> Keys(std::string_view section) override;
  std::string ReadText(std::string_view section, std::string_view key) override;
  bool WriteText(std::string_view section, std::string_view key, const std::string& value) override;
  // The file is written as UTF-16 with its byte-order mark, whatever it was: the profile functions
  // keep the encoding they find, and an ANSI file would lose every character outside the ANSI code
  // page. Not through the profile functions, which rewrite the file in place and, on a full disk,
  // may leave a part of it while saying they succeeded.
  bool Save() override;

 private:
  // The file's bytes, read once; UTF-8 without a byte-order mark is read here, not by the profile
  // functions, which would take it for ANSI.
  void ReadFileOnce();

  struct Change {
    std::string section;
    std::string key;
    std::string value;  // quoted where the profile functions would lose something (ProfileValue)
  };

  std::wstring path_;
  bool read_ = false;
  bool readable_ = false;
  std::optional<IniText> unmarkedUtf8_;
  std::vector<Change> changes_;
};

class IniProfileFiles : public IniFiles {
 public:
  std::unique_ptr<IniFile> Open(const std::string& path) override {
    return std::make_unique<IniProfileFile>(path);
  }
};

// The text to hand to the profile functions so that they give `value` back: they drop blanks around
// a value and one pair of matching quotes around it, so such a value is put in quotes.
std::wstring ProfileValue(const std::wstring& value);

}  // namespace tessellum
