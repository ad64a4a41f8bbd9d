/*
 * Checks how a link reaches the system browser by putting a recording script named xdg-open first
 * on PATH and reading back the arguments it was given.
 */
#include "platform/engine/link_opener.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {

// A stand-in xdg-open first on PATH that writes its arguments, one per line, to a file.
class FakeBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's directory.
    dir = std::filesystem::temp_directory_path() / ("hunt-link-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    log = dir / "args";
    const auto script = dir / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '" << log.string()
                          << "'; done\n";
    ::chmod(script.c_str(), 0755);
    // getenv returns null for an unset variable, and a std::string can't be built from null.
    oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", oldPath.c_str(), 1);
    std::filesystem::remove_all(dir);
  }
  std::string logged() const {
    std::ifstream in(log);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path dir, log;
  std::string oldPath;
};

TEST_F(FakeBrowser, PassesTheLinkAsOneArgumentAndRefusesOtherSchemes) {
  // A shell would act on the `&` and the `$(...)`; they have to arrive as plain characters.
  EXPECT_TRUE(engine::openWithSystemBrowser("https://example.org/a?b=1&c=$(touch${IFS}x)"));
  EXPECT_FALSE(engine::openWithSystemBrowser("file:///etc/passwd"));
  EXPECT_FALSE(engine::openWithSystemBrowser("https://x;reboot now"));
  // Exactly one line: the link wasn't split, and the two refused ones never started the script.
  EXPECT_EQ(logged(), "https://example.org/a?b=1&c=$(touch${IFS}x)\n");
  EXPECT_FALSE(std::filesystem::exists("x"));
}

}  // namespace
