#include "platform/desktop/link_opener.h"

#include "platform/engine/application.h"

#include <algorithm>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace desktop {

namespace {
// Openers still running. Some desktops keep xdg-open alive as long as the browser, so the game
// never waits for one: finished ones are reaped at the next call, so none is left a zombie for
// long.
std::vector<pid_t>& runningOpeners() {
  static std::vector<pid_t> pids;
  return pids;
}

void reapFinishedOpeners() {
  std::erase_if(runningOpeners(), [](pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}
}  // namespace

bool openWithSystemBrowser(const std::string& url) {
  reapFinishedOpeners();
  if (!engine::isOpenableUrl(url)) return false;
  std::string program = "xdg-open";
  std::string link = url;
  char* argv[] = {program.data(), link.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  runningOpeners().push_back(pid);
  return true;
}

}  // namespace desktop
