/*
 * Cuts script lines into words or remaining text and parses numbers strictly, accepting a string
 * only when all of it is consumed.
 */
#include "app/scenario_text.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace app {

std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string restAfter(const std::string& line, size_t count) {
  size_t pos = 0;
  for (size_t i = 0; i < count; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return "";
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return "";
  }
  // Skips one separator only, so further blanks stay in the text: "store str K  hi" with count 3
  // gives " hi".
  if (pos < line.size()) ++pos;
  return line.substr(pos);
}

std::string trimmed(std::string s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

long long parseCount(const std::string& s, bool& ok) {
  long long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Overflow sets ec, "10x" leaves p short of the end, and "-1" fails the sign test.
  ok = ec == std::errc() && p == s.data() + s.size() && v >= 0;
  return v;
}

float parseNumber(const std::string& s, bool& ok) {
  float v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also accepts "inf" and "nan", which isfinite turns away.
  ok = ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
  return v;
}

}  // namespace app
