/*
 * Checks where defaultStorePath() puts the save for different values of XDG_DATA_HOME and HOME.
 * Each table row becomes one named test: a guard saves the process's two variables and installs
 * the row's values, then the path is compared or a StoreError expected. The environment belongs to
 * the whole process, so the guard has to stay alive across the call being tested.
 */
#include "platform/store/store_path.h"

#include "platform/store/store.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdlib.h>
#include <string>

namespace store {
namespace {

// Sets the two variables for one case and puts the test process's values back afterwards.
class EnvironmentGuard {
 public:
  // The members copy the old values before the body overwrites them. A null argument unsets that
  // variable.
  EnvironmentGuard(const char* dataHome, const char* home)
      : m_dataHome(saved("XDG_DATA_HOME")), m_home(saved("HOME")) {
    set("XDG_DATA_HOME", dataHome);
    set("HOME", home);
  }
  ~EnvironmentGuard() {
    set("XDG_DATA_HOME", m_dataHome ? m_dataHome->c_str() : nullptr);
    set("HOME", m_home ? m_home->c_str() : nullptr);
  }

 private:
  static std::optional<std::string> saved(const char* name) {
    // Copied into a string at once, because a later setenv or unsetenv may invalidate getenv's
    // pointer.
    const char* value = getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }

  // Empty when the variable was unset, which is not the same as set to "", so the destructor
  // unsets it again.
  std::optional<std::string> m_dataHome;
  std::optional<std::string> m_home;
};

struct PathCase {
  const char* name;
  // nullptr leaves the variable unset; "" sets it to an empty value.
  const char* dataHome;
  const char* home;
  const char* expected;  // nullptr: no place for the save, StoreError
};

class DefaultStorePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(DefaultStorePathTest, FollowsXdgDataHomeThenHome) {
  const PathCase& c = GetParam();
  EnvironmentGuard guard(c.dataHome, c.home);
  if (c.expected) {
    EXPECT_EQ(defaultStorePath(), std::filesystem::path(c.expected));
  } else {
    EXPECT_THROW(defaultStorePath(), StoreError);
  }
}

// A relative "data" is passed over like an empty value: with HOME=/home/h the path falls back to
// .local/share under it, and without HOME the call throws.
INSTANTIATE_TEST_SUITE_P(
    Environments, DefaultStorePathTest,
    ::testing::Values(
        PathCase{"XdgDataHomeWins", "/data", "/home/h", "/data/sniper-hunt/progress.db"},
        PathCase{"HomeWithoutXdgDataHome", nullptr, "/home/h",
                 "/home/h/.local/share/sniper-hunt/progress.db"},
        PathCase{"EmptyXdgDataHomeIsIgnored", "", "/home/h",
                 "/home/h/.local/share/sniper-hunt/progress.db"},
        PathCase{"RelativeXdgDataHomeIsIgnored", "data", "/home/h",
                 "/home/h/.local/share/sniper-hunt/progress.db"},
        PathCase{"XdgDataHomeWithoutHome", "/data", nullptr, "/data/sniper-hunt/progress.db"},
        PathCase{"NeitherSet", nullptr, nullptr, nullptr},
        PathCase{"OnlyRelativeXdgDataHome", "data", nullptr, nullptr},
        PathCase{"EmptyHomeOnly", nullptr, "", nullptr}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace store
