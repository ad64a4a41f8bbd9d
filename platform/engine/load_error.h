// An error in a scene, template or model file, placed at a line and column of that file.
#pragma once

#include <stdexcept>
#include <string>
#include <yaml-cpp/yaml.h>

namespace engine {

class LoadError : public std::runtime_error {
 public:
  // `mark` is yaml-cpp's 0-based position; the message shows it 1-based. A node without a
  // place (the document of an empty file) is at the file's start.
  LoadError(const YAML::Mark& mark, const std::string& message)
      : std::runtime_error(message),
        m_line(mark.is_null() ? 1 : mark.line + 1),
        m_column(mark.is_null() ? 1 : mark.column + 1) {}
  LoadError(int line, int column, const std::string& message)
      : std::runtime_error(message), m_line(line), m_column(column) {}

  int line() const { return m_line; }
  int column() const { return m_column; }
  // "file:line:column: message"
  std::string describe(const std::string& file) const {
    return file + ":" + std::to_string(m_line) + ":" + std::to_string(m_column) + ": " + what();
  }

 private:
  int m_line;
  int m_column;
};

// A load error already carrying its file, as the loaders throw it to their callers.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
