/*
 * Keeps the players in the order their names were first added; a replacement takes over the old
 * entry's place, so names stay unique.
 */
#include "platform/desktop/autoplay.h"

#include <algorithm>

namespace desktop {

void AutoplayRegistry::add(AutoplayEntry entry) {
  auto same = std::find_if(entries_.begin(), entries_.end(), [&](const AutoplayEntry& e) { return e.name == entry.name; });
  if (same != entries_.end()) {
    *same = std::move(entry);
    return;
  }
  entries_.push_back(std::move(entry));
}

// Null for an unknown name. The pointer leads into entries_, so use it before the next add, which
// may move the entries.
const AutoplayEntry* AutoplayRegistry::find(const std::string& name) const {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const AutoplayEntry& e) { return e.name == name; });
  return it == entries_.end() ? nullptr : &*it;
}

}  // namespace desktop
