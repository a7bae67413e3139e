// The game's preferences in a page: the browser's local storage under keys of
// our own (engine/key_value_preferences.h has the rules), with this page's
// heartbeat as the store's owner; in memory, said once, when the browser gives
// the page no local storage. The page's scripts tell it when the page goes
// away and comes back (atelier_preferences_page_hidden / _shown).
#pragma once

#include <memory>

#include "platform/engine/preferences.h"

namespace web {

std::unique_ptr<engine::PreferenceStore> open_browser_preferences(engine::PreferenceStore::Observer observer);

}  // namespace web
