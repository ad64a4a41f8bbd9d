// The debug log: ordered plain lines ("gamewin admob"), kept for tests and the headless
// runner, and echoed to a sink when one is set (the desktop game prints them).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class DebugLog {
 public:
  void write(std::string line) {
    if (m_sink) m_sink(line);
    m_lines.push_back(std::move(line));
  }
  const std::vector<std::string>& lines() const { return m_lines; }
  // Lines written since the last call, for the runner's "print log".
  std::vector<std::string> takeNew() {
    std::vector<std::string> out(m_lines.begin() + static_cast<long>(m_read), m_lines.end());
    m_read = m_lines.size();
    return out;
  }
  void setSink(std::function<void(const std::string&)> sink) { m_sink = std::move(sink); }

 private:
  std::vector<std::string> m_lines;
  size_t m_read = 0;
  std::function<void(const std::string&)> m_sink;
};

}  // namespace engine
