// Hands a web link to the desktop's browser: starts `xdg-open URL` directly (no shell, so
// nothing in the link can become a command) and does not wait for it.
#pragma once

#include <string>

namespace desktop {

// False when the link is not an http(s) link or xdg-open could not be started.
bool openWithSystemBrowser(const std::string& url);

}  // namespace desktop
