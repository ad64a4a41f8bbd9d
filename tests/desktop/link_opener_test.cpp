#include "platform/desktop/link_opener.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace {

// A stand-in xdg-open first on PATH that writes its arguments, one per line, to a file.
class FakeBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("hunt-link-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    log = dir / "args";
    const auto script = dir / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '" << log.string()
                          << "'; done\n";
    ::chmod(script.c_str(), 0755);
    oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", oldPath.c_str(), 1);
    std::filesystem::remove_all(dir);
  }
  // What the stand-in wrote once it has written `lines` lines (it runs on its own; the game
  // does not wait for it), or what it wrote within five seconds.
  std::string logged(size_t lines) const {
    std::string text;
    for (int i = 0; i < 500; ++i) {
      std::ifstream in(log);
      std::stringstream s;
      s << in.rdbuf();
      text = s.str();
      if (static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) >= lines) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return text;
  }
  std::filesystem::path dir, log;
  std::string oldPath;
};

TEST_F(FakeBrowser, PassesTheLinkAsOneArgumentAndRefusesOtherSchemes) {
  EXPECT_TRUE(desktop::openWithSystemBrowser("https://example.org/a?b=1&c=$(touch${IFS}x)"));
  EXPECT_FALSE(desktop::openWithSystemBrowser("file:///etc/passwd"));
  EXPECT_FALSE(desktop::openWithSystemBrowser("https://x;reboot now"));
  EXPECT_EQ(logged(1), "https://example.org/a?b=1&c=$(touch${IFS}x)\n");
  EXPECT_FALSE(std::filesystem::exists("x"));
}

}  // namespace
