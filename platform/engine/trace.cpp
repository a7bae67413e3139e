/*
 * Stamps a published event with the game time and frame of a borrowed clock, or with zeros when
 * none is set, and calls the listeners in subscription order before publish() returns; the field
 * readers let a listener fetch a value without handling its variant type.
 */
#include "platform/engine/trace.h"

#include "platform/engine/time.h"

namespace engine {

const TraceValue* TraceEvent::field(const std::string& name) const {
  // Fields are an ordered list, so with a duplicate name the first one wins.
  for (const auto& [key, value] : fields)
    if (key == name) return &value;
  return nullptr;
}

std::string TraceEvent::text(const std::string& name) const {
  const TraceValue* v = field(name);
  if (!v) return {};
  if (auto* s = std::get_if<std::string>(v)) return *s;
  return {};
}

double TraceEvent::number(const std::string& name) const {
  const TraceValue* v = field(name);
  if (!v) return 0;
  if (auto* d = std::get_if<double>(v)) return *d;
  if (auto* i = std::get_if<std::int64_t>(v)) return static_cast<double>(*i);
  if (auto* b = std::get_if<bool>(v)) return *b ? 1 : 0;
  return 0;
}

int TraceBus::subscribe(Listener listener) {
  listeners_.emplace_back(next_id_, std::move(listener));
  return next_id_++;
}

void TraceBus::unsubscribe(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void TraceBus::publish(std::string kind, TraceFields fields) {
  // Tested first, so no event is built when nobody listens.
  if (!has_listeners()) return;
  TraceEvent event{clock_ ? clock_->game_time : 0, clock_ ? clock_->frame : 0, std::move(kind),
                   std::move(fields)};
  for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i].second(event);
}

}  // namespace engine
