/*
 * Filters links before the platform's opener sees them; an accepted link is recorded even when no
 * opener is set, so headless runs can still inspect it.
 */
#include "platform/engine/application.h"

namespace engine {

bool isOpenableUrl(const std::string& url) {
  std::string rest;
  if (url.rfind("https://", 0) == 0) {
    rest = url.substr(8);
  } else if (url.rfind("http://", 0) == 0) {
    rest = url.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest[0] == '/') return false;
  // Unsigned, because UTF-8 bytes above 0x7f could be negative as plain char and would then fail
  // the 0x20 test.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

bool Application::openUrl(const std::string& url) {
  if (!isOpenableUrl(url)) return false;
  m_openedUrls.push_back(url);
  if (m_opener) m_opener(url);
  return true;
}

}  // namespace engine
