/*
 * Hands a component's requests to the world it is attached to; only the type naming is worked out
 * here. Everything else needs world_ already set, as it is null until the world attaches the
 * component.
 */
#include "platform/engine/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace engine {

GameObject& Component::object() const { return *world_->object(object_id_); }

void Component::set_enabled(bool enabled) { world_->set_component_enabled(*this, enabled); }

std::string readable_type_name(const std::type_info& type) {
  const char* mangled = type.name();
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && readable) ? readable : mangled;
  // __cxa_demangle returns malloc'd memory, so it is freed here, after the copy into name; on
  // failure it is null, which free accepts.
  std::free(readable);
  return name;
}

std::string Component::type_name() const { return readable_type_name(typeid(*this)); }

void Component::start_routine(Routine routine, std::string name) {
  world_->start_routine(*this, std::move(routine), std::move(name));
}

void Component::stop_routine(const std::string& name) { world_->stop_routines(*this, &name); }

void Component::stop_all_routines() { world_->stop_routines(*this, nullptr); }

void Component::call_after(double seconds, std::function<void()> call) {
  world_->call_after(*this, seconds, std::move(call));
}

}  // namespace engine
