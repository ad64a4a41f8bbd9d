/*
 * Builds a GL program from shader files: joins the includes with each stage's own file, compiles
 * both stages and links them, throwing RenderError at the first failure. assembleShader numbers
 * the lines so that a line number also tells its file, and mapShaderLog turns the positions in a
 * driver's log back into file names and lines. This works only while the list of names and the
 * list of bodies keep the same order, with the stage's own file last.
 */
#include "platform/render/shader_program.h"

#include "platform/render/render_error.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace render {

namespace {

std::string readAsset(const engine::Assets& assets, const std::string& assetPath) {
  const std::optional<std::filesystem::path> file = assets.resolve(assetPath);
  if (!file) throw RenderError("shader " + assetPath + ": " + assets.problem(assetPath));
  std::ifstream in(*file, std::ios::binary);
  if (!in) throw RenderError("shader " + file->string() + ": cannot be read");
  std::ostringstream text;
  // An empty file adds nothing to the stream and comes back as an empty string, not as an error.
  text << in.rdbuf();
  return text.str();
}

// Reads digits at `pos`, advancing it; -1 when there are none.
int readNumber(std::string_view s, size_t& pos) {
  if (pos >= s.size() || !std::isdigit(static_cast<unsigned char>(s[pos]))) return -1;
  int value = 0;
  while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
    value = value * 10 + (s[pos] - '0');
    ++pos;
  }
  return value;
}

// File n's lines are numbered from n * kFileLines + 1, as drivers that print no source-string
// number (Mesa) still print the line.
constexpr int kFileLines = 100000;

// Rewrites a position such as 0:200007(5) at the start of a log line. With files a and b, 200007 /
// 100000 picks the second file and the remainder is the line, giving b:7. A line that does not
// start with a source and a line number is returned as it came.
std::string mapLine(std::string_view line, const std::vector<std::string>& files) {
  size_t pos = 0;
  if (line.substr(0, 7) == "ERROR: ") pos = 7;
  const size_t start = pos;
  const int source = readNumber(line, pos);
  if (source < 0 || pos >= line.size() || (line[pos] != ':' && line[pos] != '(')) {
    return std::string(line);
  }
  ++pos;
  int lineNo = readNumber(line, pos);
  if (lineNo < 0) return std::string(line);
  while (pos < line.size() && line[pos] != ':') ++pos;  // skips "(column)" or ")"
  // A number up to kFileLines does not carry its file, so the driver's source number decides.
  // Source 0 is the text ahead of the first #line mark, which belongs to no file.
  const int fileIndex = lineNo > kFileLines ? lineNo / kFileLines : source;
  lineNo %= kFileLines;
  const std::string file = fileIndex >= 1 && static_cast<size_t>(fileIndex) <= files.size()
                               ? files[fileIndex - 1]
                               : "(shader header)";
  return std::string(line.substr(0, start)) + file + ":" + std::to_string(lineNo) +
         std::string(line.substr(pos));
}

// Returns a shader that the caller must delete; on failure it is deleted here before the throw.
// The message names files.back(), so the stage's own file has to be last.
GLuint compile(GLenum stage, const std::string& source, const std::vector<std::string>& files) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The length GL reports includes the closing null and is 0 when there is no log, so at least one
  // character is kept. Reading the log through c_str() later stops at that null.
  std::string log(static_cast<size_t>(length > 1 ? length : 1), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  glDeleteShader(shader);
  throw RenderError("shader " + files.back() + " does not compile:\n" +
                    mapShaderLog(log.c_str(), files));
}

}  // namespace

bool contextIsEs() {
  // glGetString gives null when no context is current, which then counts as desktop GL.
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return version && std::string_view(version).find("OpenGL ES") != std::string_view::npos;
}

std::string assembleShader(bool openGlEs, const std::vector<std::string>& fileBodies) {
  // The #version line must come before all other code, so it is written here and not in the files.
  // ES fragment shaders have no default float precision, hence the extra lines.
  std::string out = openGlEs ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                             : "#version 330 core\n";
  for (size_t i = 0; i < fileBodies.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    out += "#line " + std::to_string(n * kFileLines + 1) + " " + std::to_string(n) + "\n";
    out += fileBodies[i];
    // Without a line end here, the next #line mark would join the file's last line and not be read
    // as a directive.
    if (!fileBodies[i].empty() && fileBodies[i].back() != '\n') out += '\n';
  }
  return out;
}

std::string mapShaderLog(std::string_view log, const std::vector<std::string>& files) {
  std::string out;
  while (!log.empty()) {
    const size_t end = log.find('\n');
    const std::string_view line = log.substr(0, end);
    if (!line.empty()) out += mapLine(line, files) + "\n";
    // The last line may have no newline. Going on would add 1 to npos, which wraps to 0, so
    // nothing would be removed and the loop would never end.
    if (end == std::string_view::npos) break;
    log.remove_prefix(end + 1);
  }
  return out;
}

ShaderProgram::ShaderProgram(const engine::Assets& assets, const std::string& vertexPath,
                             const std::string& fragmentPath,
                             const std::vector<std::string>& includes) {
  const bool es = contextIsEs();
  std::vector<std::string> bodies;
  for (const std::string& include : includes) bodies.push_back(readAsset(assets, include));
  std::vector<std::string> files = includes;

  files.push_back(vertexPath);
  bodies.push_back(readAsset(assets, vertexPath));
  const GLuint vertex = compile(GL_VERTEX_SHADER, assembleShader(es, bodies), files);
  // The fragment stage takes over the last slot of both lists; the includes before it serve both
  // stages.
  files.back() = fragmentPath;
  bodies.back() = readAsset(assets, fragmentPath);
  GLuint fragment = 0;
  try {
    fragment = compile(GL_FRAGMENT_SHADER, assembleShader(es, bodies), files);
  } catch (...) {
    glDeleteShader(vertex);
    throw;
  }

  m_program = glCreateProgram();
  glAttachShader(m_program, vertex);
  glAttachShader(m_program, fragment);
  glLinkProgram(m_program);
  // A shader still attached is only marked for deletion, and GL frees it along with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return;
  GLint length = 0;
  glGetProgramiv(m_program, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<size_t>(length > 1 ? length : 1), '\0');
  glGetProgramInfoLog(m_program, length, nullptr, log.data());
  // The destructor does not run for an object whose constructor throws, so the program is deleted
  // here.
  glDeleteProgram(m_program);
  throw RenderError("shaders " + vertexPath + " + " + fragmentPath + " do not link:\n" +
                    log.c_str());
}

ShaderProgram::~ShaderProgram() {
  glDeleteProgram(m_program);
}

}  // namespace render
