#include "platform/web/browser_preferences.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <string>

#include "platform/engine/excerpt.h"
#include "platform/engine/key_value_preferences.h"
#include "platform/web/local_storage.h"

namespace web {

namespace {

// A name for this page among every tab of the game: random, so that two tabs
// opened in the same moment never share one.
EM_JS(void, fill_page_name, (char* into, int capacity), {
  const bytes = new Uint8Array(12);
  crypto.getRandomValues(bytes);
  stringToUTF8("page-" + Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join(""), into, capacity);
});

std::string page_name() {
  char name[64] = {};
  fill_page_name(name, sizeof name);
  return name;
}

// The page's preferences: the page lives as long as they do.
std::shared_ptr<engine::KeyValuePreferences>& page_preferences() {
  static auto* preferences = new std::shared_ptr<engine::KeyValuePreferences>;
  return *preferences;
}

void heartbeat(void*) {
  if (page_preferences()) page_preferences()->keep_ownership();
}

}  // namespace

std::unique_ptr<engine::PreferenceStore> open_browser_preferences(engine::PreferenceStore::Observer observer) {
  if (std::string why; !local_storage_available(why)) {
    if (observer.on_error)
      observer.on_error("preferences: the browser gives this page no local storage (" + engine::excerpt(why) +
                        "); keeping preferences in memory");
    return engine::PreferenceStore::in_memory(std::move(observer));
  }
  engine::KeyValuePreferenceSettings settings;
  settings.owner = page_name();
  settings.now_ms = [] { return static_cast<std::int64_t>(emscripten_date_now()); };
  settings.on_error = observer.on_error;
  const bool first = !page_preferences();
  page_preferences() = engine::KeyValuePreferences::open(std::make_shared<LocalStorage>(), std::move(settings));
  if (first) emscripten_set_interval(heartbeat, engine::kOwnerHeartbeatMs, nullptr);
  return engine::PreferenceStore::over_rows(engine::key_value_rows(page_preferences()), std::move(observer));
}

}  // namespace web

// Called by the page's scripts (store.js).
extern "C" {

EMSCRIPTEN_KEEPALIVE void atelier_preferences_page_hidden() {
  if (web::page_preferences()) web::page_preferences()->release();
}

EMSCRIPTEN_KEEPALIVE void atelier_preferences_page_shown() {
  if (web::page_preferences()) web::page_preferences()->keep_ownership();
}

// Whether this page owns the game's stores; a second tab leaves them to the first.
EMSCRIPTEN_KEEPALIVE int atelier_preferences_owned() {
  return web::page_preferences() && web::page_preferences()->lasting() ? 1 : 0;
}

}
