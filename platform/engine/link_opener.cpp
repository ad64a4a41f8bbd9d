#include "platform/engine/link_opener.h"

#include "platform/engine/application.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

bool openWithSystemBrowser(const std::string& url) {
  if (!isOpenableUrl(url)) return false;
  std::string program = "xdg-open";
  std::string link = url;
  char* argv[] = {program.data(), link.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  // xdg-open hands the link on and exits at once; reap it so no zombie is left.
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace engine
