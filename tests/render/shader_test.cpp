// Shader files: the header put in front of them, compile errors that name the file and line, a
// missing file, every shader of the game compiling on this machine's OpenGL and validated by the
// reference compiler for the desktop's and the phones' GLSL, and both OpenGLs drawing alike.
#include "platform/render/render_error.h"
#include "platform/render/renderer.h"
#include "platform/render/shader_program.h"
#include "tests/render/gl_api.h"
#include "tests/render/render_world.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <unistd.h>

namespace render_tests {
namespace {

// Each body is numbered from 1, and its lines start at that number times 100000 plus 1. A body
// without a final newline gets one, so that the next directive starts on its own line.
TEST(ShaderSource, HeaderForTheContextThenEachFileBehindItsLineDirective) {
  const std::string core = render::assembleShader(false, {"float f();\n", "void main() {}"});
  EXPECT_EQ(core,
            "#version 330 core\n#line 100001 1\nfloat f();\n#line 200001 2\nvoid main() {}\n");
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  const std::string es = render::assembleShader(true, {"void main() {}\n"});
  EXPECT_EQ(es.rfind("#version 300 es\nprecision highp float;\n", 0), 0u) << es;
}

TEST(ShaderSource, DriverLogsNameTheFileAndLine) {
  const std::vector<std::string> files{"shaders/lighting.glsl", "shaders/model.frag"};
  struct Case {
    const char* log;
    const char* mapped;
  };
  const Case cases[] = {
      {"2:7(12): error: `foo' undeclared", "shaders/model.frag:7: error: `foo' undeclared\n"},
      {"1:3(1): warning: x", "shaders/lighting.glsl:3: warning: x\n"},
      {"ERROR: 2:4: 'x' : syntax error", "ERROR: shaders/model.frag:4: 'x' : syntax error\n"},
      {"2(9) : error C0000: y", "shaders/model.frag:9: error C0000: y\n"},
      {"0:1(1): error: header", "(shader header):1: error: header\n"},
      {"0:200007(3): error: z", "shaders/model.frag:7: error: z\n"},  // Mesa
      {"link failed", "link failed\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(render::mapShaderLog(c.log, files), c.mapped) << c.log;
}

class ShaderFiles : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!sharedContext(error)) GTEST_SKIP() << "no OpenGL context can be made here: " << error;
    // The process id keeps test programs that run at the same time out of each other's folders.
    dir = std::filesystem::temp_directory_path() / ("render_shaders_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "shaders");
  }
  void TearDown() override {
    // TearDown runs even after SetUp has skipped the test; dir is then still empty and there is
    // nothing to remove.
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  void write(const std::string& name, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed before the next statement reads
    // it.
    std::ofstream(dir / "shaders" / name) << text;
  }
  std::filesystem::path dir;
};

TEST_F(ShaderFiles, ACompileErrorNamesTheFileAndLine) {
  write("ok.vert", "void main() { gl_Position = vec4(0.0); }\n");
  // The undeclared name stands on the third line of the file, which is the line the message must
  // give, whatever the header adds in front.
  write("bad.frag", "out vec4 c;\nvoid main() {\n  c = undefinedThing;\n}\n");
  const engine::Assets assets(dir);
  try {
    render::ShaderProgram program(assets, "shaders/ok.vert", "shaders/bad.frag");
    // Reached only if no exception came, so a shader that wrongly compiles fails the test.
    FAIL() << "compiled a broken shader";
  } catch (const render::RenderError& e) {
    EXPECT_NE(std::string(e.what()).find("shaders/bad.frag:3:"), std::string::npos) << e.what();
  }
}

TEST_F(ShaderFiles, AMissingFileIsNamed) {
  const engine::Assets assets(dir);
  try {
    render::ShaderProgram program(assets, "shaders/none.vert", "shaders/none.frag");
    FAIL() << "no error for a missing shader";
  } catch (const render::RenderError& e) {
    // Both files are missing; the message has to name the vertex shader.
    EXPECT_NE(std::string(e.what()).find("shaders/none.vert"), std::string::npos) << e.what();
  }
}

TEST_F(ShaderFiles, EveryShaderOfTheGameCompilesAndLinks) {
  const engine::Assets assets(HUNT_ASSET_DIR);
  // Building the renderer is the whole test: an exception from its constructor fails it.
  EXPECT_NO_THROW(render::Renderer renderer(assets));
}

// The phones' OpenGL ES 3.0 reads the same shader files behind its own header and draws the
// same level as the desktop's OpenGL within a rounding's difference.
TEST_F(ShaderFiles, BothOpenGlsDrawTheSameLevel) {
  std::vector<std::vector<uint8_t>> frames;
  for (const render::GlApi api : {render::GlApi::Core33, render::GlApi::Es30}) {
    // The context is declared before the world, so the world and its renderer are destroyed first,
    // while their OpenGL context still exists.
    render::OffscreenContext context(kWidth, kHeight, api);
    ASSERT_TRUE(context.ok()) << context.error();
    // Without this check two contexts of the same kind would compare equal and prove nothing.
    ASSERT_EQ(render::contextIsEs(), api == render::GlApi::Es30);
    RenderWorld w;
    w.load("Level5");
    frames.push_back(w.render());
    EXPECT_GT(distinctColours(frames.back()), 300);
  }
  double sum = 0.0;
  int far = 0;
  for (size_t i = 0; i < frames[0].size(); ++i) {
    const int d = std::abs(int{frames[0][i]} - int{frames[1][i]});
    sum += d;
    // The mean alone could hide a small area that is badly wrong, so strongly differing channels
    // are counted as well.
    far += d > 24 ? 1 : 0;
  }
  EXPECT_LT(sum / static_cast<double>(frames[0].size()), 1.0);
  // A frame has 640 * 360 * 4 = 921600 channels, so fewer than 4608 may be off by that much.
  EXPECT_LT(far, static_cast<int>(frames[0].size() / 200)) << "channels off by more than 24";
  std::string error;
  // The loop made contexts of its own. Asking for the shared one again, and checking its kind,
  // shows that later tests get the context they expect.
  ASSERT_NE(sharedContext(error), nullptr) << error;
  EXPECT_EQ(render::contextIsEs(), requestedGlApi() == render::GlApi::Es30);
}

// The reference compiler's verdict on one assembled stage: "" when it accepts it, else its log.
std::string validatorRejects(const std::filesystem::path& dir, bool es, const std::string& stage,
                             const std::vector<std::string>& bodies) {
  // The validator takes the shader stage from the file's extension, so the name must end in the
  // stage, as in es.vert.
  const std::filesystem::path file = dir / ((es ? "es." : "core.") + stage);
  std::ofstream(file) << render::assembleShader(es, bodies);
  const std::filesystem::path log = dir / "validator.log";
  // Errors are sent to the same log as normal output, so the whole verdict can be read back.
  const std::string command =
      std::string(GLSLANG_VALIDATOR) + " " + file.string() + " > " + log.string() + " 2>&1";
  if (std::system(command.c_str()) == 0) return {};
  std::ifstream in(log);
  std::ostringstream text;
  text << in.rdbuf();
  // An empty string means accepted, so a failure that left no log must still return some text.
  return text.str().empty() ? "exit status without a log" : text.str();
}

// A file that cannot be opened gives an empty string and no error.
std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The renderer's programs: vertex and fragment file, behind their shared functions.
struct Program {
  // File names are relative to the shaders folder.
  const char* vertex;
  const char* fragment;
  // These go in front of the stage's own file in the order given, for the vertex and the fragment
  // stage alike.
  std::vector<std::string> includes;
};
// A pair of files appears once for each set of shared functions it is built with: terrain.vert and
// terrain.frag come with and without the grain and the sun's shadow, four entries in all. A new
// shader file needs an entry here, or the test below fails on it.
const Program kPrograms[] = {
    {"effect.vert", "effect.frag", {}},
    {"model.vert", "model.frag", {"lighting.glsl"}},
    {"sky.vert", "sky.frag", {}},
    {"sky.vert", "sky_plain.frag", {}},
    {"terrain.vert", "terrain.frag", {"lighting.glsl"}},
    {"shadow.vert", "shadow.frag", {"lighting.glsl"}},
    {"ui.vert", "ui.frag", {}},
    {"terrain.vert", "terrain.frag", {"lighting.glsl", "terrain_grain.glsl"}},
    {"grass.vert", "grass.frag", {"lighting.glsl"}},
    {"water.vert", "water.frag", {"lighting.glsl"}},
    {"terrain.vert", "terrain.frag", {"lighting.glsl", "sun_shadow.glsl"}},
    {"terrain.vert", "terrain.frag", {"lighting.glsl", "sun_shadow.glsl", "terrain_grain.glsl"}},
    {"sun_depth.vert", "sun_depth.frag", {}},
    {"sun_mask.vert", "sun_mask.frag", {"sun_shadow.glsl"}},
};

class ShaderValidation : public testing::Test {
 protected:
  void SetUp() override {
#ifndef GLSLANG_VALIDATOR
    FAIL() << "glslangValidator (Debian glslang-tools) was not found when the build was set up";
#endif
    dir = std::filesystem::temp_directory_path() / ("glslang_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    // As above, dir is empty if SetUp ended before setting it.
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

#ifdef GLSLANG_VALIDATOR
TEST_F(ShaderValidation, EveryShaderIsValidGlslEs300AndGlsl330) {
  const std::filesystem::path shaders = std::filesystem::path(HUNT_ASSET_DIR) / "shaders";
  std::set<std::string> checked;
  for (const Program& program : kPrograms) {
    // Each of the 14 programs is checked as two stages in two languages, 56 runs of the validator.
    for (const bool es : {true, false}) {
      std::vector<std::string> bodies;
      for (const std::string& include : program.includes) {
        bodies.push_back(readFile(shaders / include));
        checked.insert(include);
      }
      // The shared bodies stay in the list while each stage is added behind them and taken off
      // again, so the fragment stage is not assembled with the vertex stage's code.
      for (const char* file : {program.vertex, program.fragment}) {
        bodies.push_back(readFile(shaders / file));
        // The extension comes with its dot, which is cut off: ".vert" becomes "vert".
        const std::string stage = std::filesystem::path(file).extension().string().substr(1);
        EXPECT_EQ(validatorRejects(dir, es, stage, bodies), "")
            << file << (es ? " as GLSL ES 3.00" : " as GLSL 3.30");
        bodies.pop_back();
        checked.insert(file);
      }
    }
  }
  // The check also runs the other way, from the folder to the list, so a shader file that no entry
  // uses is reported.
  for (const auto& entry : std::filesystem::directory_iterator(shaders)) {
    EXPECT_TRUE(checked.contains(entry.path().filename().string()))
        << entry.path() << " belongs to no program the renderer builds";
  }
}

// The validator tells the two languages apart, so an accepted shader means what it says.
TEST_F(ShaderValidation, WhatOnlyTheDesktopHasIsRejectedOnPhones) {
  // The noperspective qualifier belongs to desktop GLSL and does not exist in GLSL ES 3.00.
  const std::string desktopOnly =
      "noperspective out vec2 v;\nvoid main() { v = vec2(0.0); gl_Position = vec4(0.0); }\n";
  EXPECT_EQ(validatorRejects(dir, false, "vert", {desktopOnly}), "");
  EXPECT_NE(validatorRejects(dir, true, "vert", {desktopOnly}), "");
  // The desktop mode must refuse bad code too, or its empty verdicts would mean nothing.
  EXPECT_NE(validatorRejects(dir, false, "frag", {"void main() { undefinedThing; }\n"}), "");
}
#endif

}  // namespace
}  // namespace render_tests
