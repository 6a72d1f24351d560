/*
 * Rearranges a fixed-width date by character position; the length is checked first, so every later
 * index stays inside the eleven characters.
 */
#include "app/about.h"

#include <array>

namespace tessellum {

std::string BuildDateText(std::string_view compilerDate) {
  constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // "Mmm dd yyyy", the day padded with a blank.
  if (compilerDate.size() != 11 || compilerDate[3] != ' ' || compilerDate[6] != ' ') {
    return std::string(compilerDate);
  }
  // Stays 12 when no name matches, which the check below turns into returning the text unchanged.
  int month = 0;
  while (month < 12 && kMonths[static_cast<size_t>(month)] != compilerDate.substr(0, 3)) ++month;
  auto digit = [&](size_t i) { return compilerDate[i] >= '0' && compilerDate[i] <= '9'; };
  bool dayOk = (compilerDate[4] == ' ' || digit(4)) && digit(5);
  bool yearOk = digit(7) && digit(8) && digit(9) && digit(10);
  if (month == 12 || !dayOk || !yearOk) return std::string(compilerDate);

  std::string text(compilerDate.substr(7, 4));
  text += '-';
  // The month counts from 0, so October, 9, gives 10 / 10 = 1 and 10 % 10 = 0, written "10".
  text += static_cast<char>('0' + (month + 1) / 10);
  text += static_cast<char>('0' + (month + 1) % 10);
  text += '-';
  text += compilerDate[4] == ' ' ? '0' : compilerDate[4];
  text += compilerDate[5];
  return text;
}

}  // namespace tessellum
