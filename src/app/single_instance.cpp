#include "app/single_instance.h"

namespace tessellum {

std::string QuotedCommandLine(const std::vector<std::string>& programAndArguments) {
  std::string text;
  for (const std::string& argument : programAndArguments) {
    text += " \"";
    for (char c : argument) {
      if (c == '"') text += '"';
      text += c;
    }
    text += '"';
  }
  return text;
}

}  // namespace tessellum
