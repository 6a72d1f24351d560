// INI files held as text, read and written as the system's private-profile functions do: the first
// section and key of a name (in any letter case) count, blanks around keys and values are dropped,
// lines without "=" are no keys, a write changes a key in place or adds it at the end of its section;
// the writes reach the text when the file is saved.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "settings/exchange_dialogs.h"
#include "settings/ini_file.h"

namespace tessellum::testing {

class FakeIniFile : public IniFile {
 public:
  FakeIniFile() = default;
  explicit FakeIniFile(std::string content, std::string name = "C:\\Users\\ann\\tesselum.ini")
      : text(std::move(content)), exists(true), fullName(std::move(name)) {}

  std::string text;
  bool exists = false;
  bool locked = false;  // held open by another program without sharing: it cannot be read
  std::string fullName = "C:\\Users\\ann\\tesselum.ini";
  // Writes fail from this one on (counted from 0); -1: none fails.
  int failingWrite = -1;
  bool failingSave = false;  // the file cannot be written (a full disk): the text stays
  // The keys written, in order, whether or not the write succeeded.
  std::vector<std::string> writes;
  int saves = 0;  // Save calls, whether or not they succeeded

  bool Readable() override { return exists && !locked; }
  std::string FullName() override { return fullName; }
  std::vector<std::string> Keys(std::string_view section) override;
  std::string ReadText(std::string_view section, std::string_view key) override;
  bool WriteText(std::string_view section, std::string_view key, const std::string& value) override;
  bool Save() override;

 private:
  std::optional<std::string> staged_;  // the text with the writes since the last Save
};

// Files by path; opening a path that holds none gives a file that does not exist yet.
class FakeIniFiles : public IniFiles {
 public:
  std::map<std::string, FakeIniFile> files;
  std::vector<std::string> opened;

  std::unique_ptr<IniFile> Open(const std::string& path) override;
};

class FakeExchangeDialogs : public ExchangeDialogs {
 public:
  std::optional<std::string> exportChoice;  // nothing: the user cancels
  std::optional<std::string> importChoice;
  std::vector<std::string> exportProposals;  // the file names the export dialog was given

  std::optional<std::string> ChooseExportFile(const std::string& fileName) override {
    exportProposals.push_back(fileName);
    return exportChoice;
  }
  std::optional<std::string> ChooseImportFile() override { return importChoice; }
};

}  // namespace tessellum::testing
