// INI files through the system's private-profile functions, which update keys in place and keep
// every other section and key of the file.
#pragma once

#include <optional>
#include <string>

#include "settings/ini_file.h"
#include "settings/ini_text.h"

namespace tessellum {

class IniProfileFile : public IniFile {
 public:
  // A relative name is made full first: the profile functions would look for it in the Windows
  // folder.
  explicit IniProfileFile(const std::string& path);

  bool Exists() override;
  std::string FullName() override;
  std::vector<std::string> Keys(std::string_view section) override;
  std::string ReadText(std::string_view section, std::string_view key) override;
  // The file is made UTF-16 before its first write (see MakeUnicode).
  bool WriteText(std::string_view section, std::string_view key, const std::string& value) override;

 private:
  // The profile functions write a file in the encoding they find it in, so a new or ANSI file would
  // lose every character outside the ANSI code page. A new file starts as UTF-16 with its byte-order
  // mark; an ANSI file is turned into one, its text kept as the profile functions read it.
  void MakeUnicode();

  // The file's bytes, read once; UTF-8 without a byte-order mark is read here, not by the profile
  // functions, which would take it for ANSI.
  void ReadFileOnce();

  std::wstring path_;
  bool unicode_ = false;
  bool read_ = false;
  std::optional<IniText> unmarkedUtf8_;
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
