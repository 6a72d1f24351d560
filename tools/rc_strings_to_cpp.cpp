// Turns the STRINGTABLE of resources/strings.rc into a C++ table for the native tests, so that the
// tests and the resource compiler read the same texts from the same file.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entry {
  int id;
  std::string text;
};

// Reads the quoted RC string that starts at text[pos] (the opening quote), with the escapes the
// resource compiler understands in our file: "" for a quote, \n, \t and \\.
bool ReadRcString(const std::string& line, size_t pos, std::string& out) {
  if (pos >= line.size() || line[pos] != '"') return false;
  for (size_t i = pos + 1; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"') {
      if (i + 1 < line.size() && line[i + 1] == '"') {
        out += '"';
        ++i;
        continue;
      }
      return true;
    }
    if (c == '\\' && i + 1 < line.size()) {
      char e = line[++i];
      if (e == 'n') out += '\n';
      else if (e == 't') out += '\t';
      else if (e == '\\') out += '\\';
      else return false;
      continue;
    }
    out += c;
  }
  return false;
}

std::string CppLiteral(const std::string& text) {
  std::string out = "\"";
  char buffer[8];
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      std::snprintf(buffer, sizeof buffer, "\\%03o", c);
      out += buffer;
    }
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: rc_strings_to_cpp strings.rc output.cpp\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  std::vector<Entry> entries;
  bool inTable = false;
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line.compare(first, 2, "//") == 0) continue;
    if (line.compare(first, 5, "BEGIN") == 0) { inTable = true; continue; }
    if (line.compare(first, 3, "END") == 0) { inTable = false; continue; }
    if (!inTable) continue;
    size_t comma = line.find(',', first);
    Entry entry{};
    std::string text;
    if (comma == std::string::npos || std::sscanf(line.c_str() + first, "%d", &entry.id) != 1 ||
        !ReadRcString(line, line.find('"', comma), text)) {
      std::cerr << argv[1] << ":" << lineNumber << ": not a string table line\n";
      return 1;
    }
    entry.text = text;
    entries.push_back(entry);
  }

  std::ostringstream out;
  out << "// Generated from resources/strings.rc by rc_strings_to_cpp. Do not edit.\n"
      << "#include \"fakes/string_table_data.h\"\n\n"
      << "namespace tessellum::testing {\n\n"
      << "const std::vector<StringTableEntry>& ProgramStringTable() {\n"
      << "  static const std::vector<StringTableEntry> table = {\n";
  for (const Entry& e : entries) out << "      {" << e.id << ", " << CppLiteral(e.text) << "},\n";
  out << "  };\n  return table;\n}\n\n}  // namespace tessellum::testing\n";

  std::ofstream file(argv[2], std::ios::binary);
  file << out.str();
  return file ? 0 : 1;
}
