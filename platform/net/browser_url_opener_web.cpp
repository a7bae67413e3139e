#include <emscripten.h>

#include "platform/net/url_opener.h"

namespace net {

namespace {
// "noopener" also makes window.open answer null, so a blocked pop-up and an
// opened one look alike: the request counts as handed on either way.
EM_JS(void, open_in_new_tab, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});
}  // namespace

bool BrowserUrlOpener::open(const std::string& url) {
  open_in_new_tab(url.c_str());
  return true;
}

}  // namespace net
