// Shader files: the header put in front of them, compile errors that name the file and line, a
// missing file, and every shader of the game compiling on this machine's OpenGL.
#include "platform/render/render_error.h"
#include "platform/render/renderer.h"
#include "platform/render/shader_program.h"
#include "tests/render/render_world.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace render_tests {
namespace {

// Follows shader text from file to driver and error messages back again. assembleShader starts
// file n at line n * 100000 + 1, and mapShaderLog uses the file number or that offset to turn a
// driver's message into a path and line. The fixture then compiles small files from a temporary
// folder, and the game's own shaders, on a real context.
TEST(ShaderSource, HeaderForTheContextThenEachFileBehindItsLineDirective) {
  // The second text has no final newline, yet the result ends in one: assembleShader adds it where
  // it is missing.
  const std::string core = render::assembleShader(false, {"float f();\n", "void main() {}"});
  EXPECT_EQ(core,
            "#version 330 core\n#line 100001 1\nfloat f();\n#line 200001 2\nvoid main() {}\n");
  const std::string es = render::assembleShader(true, {"void main() {}\n"});
  // rfind from position 0 finds a match only at the very start, so this checks the header alone.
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
    // The process id keeps test programs running side by side out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("render_shaders_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "shaders");
  }
  void TearDown() override {
    // TearDown also runs after a skip, when `dir` was never set.
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  void write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // shader is read.
    std::ofstream(dir / "shaders" / name) << text;
  }
  std::filesystem::path dir;
};

TEST_F(ShaderFiles, ACompileErrorNamesTheFileAndLine) {
  write("ok.vert", "void main() { gl_Position = vec4(0.0); }\n");
  write("bad.frag", "out vec4 c;\nvoid main() {\n  c = undefinedThing;\n}\n");
  const engine::Assets assets(dir);
  try {
    render::ShaderProgram program(assets, "shaders/ok.vert", "shaders/bad.frag");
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
    EXPECT_NE(std::string(e.what()).find("shaders/none.vert"), std::string::npos) << e.what();
  }
}

TEST_F(ShaderFiles, EveryShaderOfTheGameCompilesAndLinks) {
  const engine::Assets assets(HUNT_ASSET_DIR);
  EXPECT_NO_THROW(render::Renderer renderer(assets));
}

// The phones' OpenGL ES 3.0 reads the same shader files behind its own header, and draws a level.
TEST_F(ShaderFiles, TheSameShadersDrawALevelOnOpenGlEs) {
  std::string error;
  {
    // Declared before the world, so the world and its renderer are destroyed first, while this
    // context still exists.
    render::OffscreenContext es(kWidth, kHeight, render::GlApi::Es30);
    if (!es.ok()) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << es.error();
    ASSERT_TRUE(render::contextIsEs());
    RenderWorld w;
    w.load("Level5");
    const std::vector<uint8_t> image = w.render();
    EXPECT_GT(distinctColours(image), 300);
  }
  // Binds the shared desktop context again for whatever runs next; contextIsEs must then follow
  // the change and not keep its earlier answer.
  ASSERT_NE(sharedContext(error), nullptr) << error;
  EXPECT_FALSE(render::contextIsEs());
}

}  // namespace
}  // namespace render_tests
