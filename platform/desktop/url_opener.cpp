/*
 * Connects the world's Application to the system browser. The opener keeps a reference to the
 * world's log, so it must not be called after that log is gone.
 */
#include "platform/desktop/url_opener.h"

#include "platform/desktop/link_opener.h"
#include "platform/engine/world.h"

namespace desktop {

void installSystemUrlOpener(engine::World& world) {
  engine::DebugLog& log = world.log();
  world.app().setUrlOpener([&log](const std::string& url) {
    if (!desktop::openWithSystemBrowser(url)) log.write("cannot open the link " + url);
  });
}

}  // namespace desktop
