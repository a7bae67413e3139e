#include "platform/engine/world.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/object.h"

namespace engine {

// ---------------------------------------------------------------------------
// Handles and the redirection of handles while a template is copied.

// Where each object and component of a template goes in its copy, by the
// template's handle key.
struct CopyPlan {
  const World* world = nullptr;
  std::unordered_map<std::uint64_t, SlotId> objects;
  std::unordered_map<std::uint64_t, SlotId> components;
};

namespace {
thread_local const CopyPlan* active_remap = nullptr;

std::uint64_t key_of(SlotId id) { return (std::uint64_t{id.index} << 32) | id.revision; }

SlotId remap_in(const std::unordered_map<std::uint64_t, SlotId>& table, SlotId id) {
  auto it = table.find(key_of(id));
  return it == table.end() ? id : it->second;
}
}  // namespace

namespace detail {
GameObject* resolve_object(const World* world, SlotId id) { return world ? world->object(id) : nullptr; }
Component* resolve_component(const World* world, SlotId id) {
  return world ? world->component(id) : nullptr;
}
SlotId remap_object(const World* world, SlotId id) {
  if (!active_remap || active_remap->world != world) return id;
  return remap_in(active_remap->objects, id);
}
SlotId remap_component(const World* world, SlotId id) {
  if (!active_remap || active_remap->world != world) return id;
  return remap_in(active_remap->components, id);
}
double game_time_of(const World* world) { return world ? world->time().game_time : 0; }
double real_time_of(const World* world) { return world ? world->time().real_time : 0; }
std::uint64_t frame_of(const World* world) { return world ? world->time().frame : 0; }
}  // namespace detail

struct World::RoutineEntry {
  SlotId owner;
  Routine::Handle handle;
  std::string name;
  bool stopped = false;
  bool done = false;
};

struct World::DelayedCall {
  SlotId owner;
  double due = 0;
  std::uint64_t set_on_frame = 0;
  std::function<void()> call;
  bool done = false;
};

// ---------------------------------------------------------------------------

World::World() {
  trace_.set_clock(&time_);
  log_.add_sink([this](LogLevel level, const std::string& text) {
    trace_.publish("log", {{"level", std::string(level_name(level))}, {"text", text}});
  });
  set_preferences(PreferenceStore::in_memory());
}

World::~World() {
  for (auto& r : routines_)
    if (!r->done && r->handle) r->handle.destroy();
  routines_.clear();
  delayed_calls_.clear();
  service_order_.clear();
  services_.clear();
}

PreferenceStore::Observer World::preference_reports() {
  return {
      [this](const std::string& message) { log_.error(message); },
      [this](const std::string& key, std::int32_t value) {
        trace_.publish("pref", {{"key", key}, {"value", std::int64_t{value}}});
      },
      [this] { trace_.publish("pref_save", {}); },
  };
}

void World::set_preferences(std::unique_ptr<PreferenceStore> store) {
  preferences_ = std::move(store);
  preferences_->set_observer(preference_reports());
}

// --- objects -----------------------------------------------------------------

GameObject& World::create_object(std::string name, GameObject* parent) {
  const SlotId id = objects_.reserve();
  auto made = std::make_unique<GameObject>(*this, id, std::move(name));
  GameObject& o = *made;
  objects_.place(id, std::move(made));
  o.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&o);
  o.active_in_hierarchy_ = o.active_self_ && (!parent || parent->active_in_hierarchy_);
  if (build_depth_ > 0) {
    being_built_.push_back(&o);
  } else {
    o.born_ = true;
  }
  return o;
}

void World::attach_component(GameObject& object, std::unique_ptr<Component> component) {
  const SlotId id = components_.reserve();
  component->world_ = this;
  component->id_ = id;
  component->object_id_ = object.id_;
  component->order_ = all_components_.size();
  Component& c = *component;
  components_.place(id, std::move(component));
  object.components_.push_back(&c);
  all_components_.push_back(&c);
  if (object.born_ && object.active_in_hierarchy_) wake_component(c);
}

void World::build(const std::function<void()>& fill) {
  ++build_depth_;
  try {
    fill();
  } catch (const std::exception& e) {
    log_.error(std::string("Exception while building: ") + e.what());
  }
  if (--build_depth_ > 0) return;
  std::vector<GameObject*> built = std::move(being_built_);
  being_built_.clear();
  std::vector<ObjectRef> tops;
  for (GameObject* o : built)
    if (!o->parent_ || o->parent_->born_) tops.push_back(o->ref());
  for (GameObject* o : built) o->born_ = true;
  for (const ObjectRef& top : tops)
    if (GameObject* o = top.get()) wake_subtree(*o);
}

GameObject& World::instantiate(const GameObject& source, GameObject* parent) {
  CopyPlan plan;
  plan.world = this;
  std::vector<const GameObject*> stack{&source};
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    plan.objects[key_of(o->id_)] = objects_.reserve();
    for (const Component* c : o->components_) plan.components[key_of(c->id_)] = components_.reserve();
    for (const GameObject* ch : o->children_) stack.push_back(ch);
  }
  GameObject* copy = nullptr;
  build([&] {
    const CopyPlan* previous = active_remap;
    active_remap = &plan;
    try {
      copy = &copy_subtree(source, parent, plan);
    } catch (...) {
      active_remap = previous;
      throw;
    }
    active_remap = previous;
  });
  return *copy;
}

GameObject& World::copy_subtree(const GameObject& source, GameObject* parent, CopyPlan& plan) {
  const SlotId id = plan.objects.at(key_of(source.id_));
  auto made = std::make_unique<GameObject>(*this, id, source.name_);
  GameObject& o = *made;
  objects_.place(id, std::move(made));
  o.tag_ = source.tag_;
  o.active_self_ = source.active_self_;
  o.transform_ = source.transform_;
  o.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&o);
  o.active_in_hierarchy_ = o.active_self_ && (!parent || parent->active_in_hierarchy_);
  being_built_.push_back(&o);
  for (const Component* c : source.components_) {
    std::unique_ptr<Component> clone = c->cloner_(*c);
    const SlotId cid = plan.components.at(key_of(c->id_));
    clone->world_ = this;
    clone->id_ = cid;
    clone->object_id_ = id;
    clone->order_ = all_components_.size();
    Component& placed = *clone;
    components_.place(cid, std::move(clone));
    o.components_.push_back(&placed);
    all_components_.push_back(&placed);
  }
  for (const GameObject* ch : source.children_) copy_subtree(*ch, &o, plan);
  return o;
}

void World::destroy(GameObject& object) {
  if (object.destroy_pending_) return;
  object.destroy_pending_ = true;
  pending_object_destroys_.push_back(object.ref());
}

void World::destroy(Component& component) {
  if (component.destroy_pending_) return;
  component.destroy_pending_ = true;
  pending_component_destroys_.push_back(component.self<Component>());
}

void World::keep_across_scenes(GameObject& object) {
  if (object.parent_) set_parent(object, nullptr);
  object.persistent_ = true;
}

GameObject* World::find(std::string_view path_or_name) const {
  if (path_or_name.find('/') != std::string_view::npos) {
    const GameObject* level = nullptr;
    std::size_t start = 0;
    while (start <= path_or_name.size()) {
      const std::size_t slash = std::min(path_or_name.find('/', start), path_or_name.size());
      const std::string_view part = path_or_name.substr(start, slash - start);
      const auto& candidates = level ? level->children_ : roots_;
      const GameObject* next = nullptr;
      for (const GameObject* c : candidates)
        if (c->name_ == part && !c->destroy_pending_) {
          next = c;
          break;
        }
      if (!next) return nullptr;
      level = next;
      start = slash + 1;
    }
    return const_cast<GameObject*>(level);
  }
  std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->active_in_hierarchy_) continue;
    if (o->name_ == path_or_name) return o;
    stack.insert(stack.end(), o->children_.rbegin(), o->children_.rend());
  }
  return nullptr;
}

// --- lifecycle -----------------------------------------------------------------

void World::refresh_active_flags(GameObject& object) {
  object.active_in_hierarchy_ =
      object.active_self_ && (!object.parent_ || object.parent_->active_in_hierarchy_);
  for (GameObject* c : object.children_) refresh_active_flags(*c);
}

void World::set_active(GameObject& object, bool active) {
  if (object.active_self_ == active) return;
  object.active_self_ = active;
  const bool was_active = object.active_in_hierarchy_;
  refresh_active_flags(object);
  if (!object.born_) return;
  if (!was_active && object.active_in_hierarchy_) wake_subtree(object);
  if (was_active && !object.active_in_hierarchy_) sleep_subtree(object);
}

void World::set_parent(GameObject& object, GameObject* parent) {
  for (const GameObject* p = parent; p; p = p->parent_)
    if (p == &object) throw std::logic_error("an object cannot be moved under itself: " + object.path());
  detach_from_parent(object);
  object.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&object);
  const bool was_active = object.active_in_hierarchy_;
  refresh_active_flags(object);
  if (!object.born_) return;
  if (!was_active && object.active_in_hierarchy_) wake_subtree(object);
  if (was_active && !object.active_in_hierarchy_) sleep_subtree(object);
}

void World::detach_from_parent(GameObject& object) {
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  std::erase(siblings, &object);
  object.parent_ = nullptr;
}

void World::set_component_enabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  if (!c.created_) return;
  const GameObject& o = *object(c.object_id_);
  if (enabled && !c.live_ && o.active_in_hierarchy_ && o.born_) {
    c.live_ = true;
    if (!c.started_) pending_starts_.push_back(c.self<Component>());
    guarded(&c, "enabled", [&] { c.on_enabled(); });
  } else if (!enabled && c.live_) {
    c.live_ = false;
    guarded(&c, "disabled", [&] { c.on_disabled(); });
  }
}

void World::wake_component(Component& c) {
  const GameObject& o = *object(c.object_id_);
  if (!c.created_) {
    c.created_ = true;
    guarded(&c, "created", [&] { c.on_created(); });
  }
  if (c.enabled_ && !c.live_ && o.active_in_hierarchy_) {
    c.live_ = true;
    if (!c.started_) pending_starts_.push_back(c.self<Component>());
    guarded(&c, "enabled", [&] { c.on_enabled(); });
  }
}

void World::wake_subtree(GameObject& object) {
  if (!object.born_ || !object.active_in_hierarchy_) return;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (!object.active_in_hierarchy_) return;
    wake_component(*object.components_[i]);
  }
  std::vector<ObjectRef> children;
  children.reserve(object.children_.size());
  for (GameObject* c : object.children_) children.push_back(c->ref());
  for (const ObjectRef& ref : children) {
    GameObject* child = ref.get();
    if (child && child->parent_ == &object && object.active_in_hierarchy_) wake_subtree(*child);
  }
}

void World::sleep_component(Component& c, bool stop_owned_routines) {
  if (stop_owned_routines && c.routine_count_ > 0) stop_routines(c, nullptr);
  if (!c.live_) return;
  c.live_ = false;
  guarded(&c, "disabled", [&] { c.on_disabled(); });
}

void World::sleep_subtree(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) sleep_component(*object.components_[i], true);
  std::vector<ObjectRef> children;
  for (GameObject* c : object.children_) children.push_back(c->ref());
  for (const ObjectRef& ref : children)
    if (GameObject* child = ref.get()) sleep_subtree(*child);
}

// --- the frame -------------------------------------------------------------------

void World::step(double real_dt) {
  real_dt = std::max(0.0, real_dt);
  ++time_.frame;
  time_.unscaled_delta = std::min(real_dt, Time::kMaxFrameTime);
  time_.delta = time_.unscaled_delta * time_.time_scale;
  time_.game_time += time_.delta;
  time_.real_time += real_dt;

  main_thread_.run_all([this](std::function<void()>& action) {
    guarded(nullptr, "posted action", [&] { action(); });
  });
  run_services(Stage::input);
  run_pending_starts();
  run_services(Stage::contacts);
  run_updates();
  run_routines();
  run_delayed_calls();
  run_services(Stage::animation);
  end_of_frame();
}

void World::run_services(Stage stage) {
  for (std::size_t i = 0; i < service_order_.size(); ++i) {
    Service* s = service_order_[i];
    guarded(nullptr, "frame service", [&] { s->run(stage); });
  }
}

void World::run_pending_starts() {
  while (!pending_starts_.empty()) {
    std::vector<Ref<Component>> batch = std::move(pending_starts_);
    pending_starts_.clear();
    for (const Ref<Component>& ref : batch) {
      Component* c = ref.get();
      if (!c || c->started_ || !c->live_) continue;
      c->started_ = true;
      guarded(c, "started", [&] { c->on_started(); });
    }
  }
}

void World::run_updates() {
  const std::size_t count = all_components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = all_components_[i];
    if (c && c->live_ && c->started_) guarded(c, "frame", [&] { c->on_frame(); });
  }
}

void World::end_of_frame() {
  while (!pending_object_destroys_.empty() || !pending_component_destroys_.empty()) {
    std::vector<ObjectRef> objects = std::move(pending_object_destroys_);
    pending_object_destroys_.clear();
    for (const ObjectRef& ref : objects)
      if (GameObject* o = ref.get()) finish_destruction(*o);
    std::vector<Ref<Component>> components = std::move(pending_component_destroys_);
    pending_component_destroys_.clear();
    for (const Ref<Component>& ref : components)
      if (Component* c = ref.get()) finish_destruction(*c);
  }
  std::erase(all_components_, nullptr);
  for (std::size_t i = 0; i < all_components_.size(); ++i) all_components_[i]->order_ = i;

  if (requested_scene_ >= 0) {
    const int next = std::exchange(requested_scene_, -1);
    unload_scene();
    build_scene(next);
  }
}

// --- destruction -----------------------------------------------------------------

namespace {
template <class Visit>
void each_in_subtree(GameObject& object, Visit&& visit) {
  visit(object);
  std::vector<ObjectRef> children;
  for (GameObject* c : object.children()) children.push_back(c->ref());
  for (const ObjectRef& ref : children)
    if (GameObject* child = ref.get()) each_in_subtree(*child, visit);
}
}  // namespace

void World::finish_destruction(GameObject& object) {
  object.destroy_pending_ = true;
  if (object.born_) {
    sleep_subtree(object);
    each_in_subtree(object, [this](GameObject& o) {
      for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i];
        if (c->created_) guarded(c, "destroyed", [&] { c->on_destroyed(); });
      }
    });
  }
  detach_from_parent(object);
  release_subtree(object);
}

void World::finish_destruction(Component& c) {
  sleep_component(c, true);
  if (c.created_) guarded(&c, "destroyed", [&] { c.on_destroyed(); });
  if (GameObject* o = object(c.object_id_)) std::erase(o->components_, &c);
  release_component(c);
}

void World::release_subtree(GameObject& object) {
  const std::vector<GameObject*> children = object.children_;
  for (GameObject* child : children) release_subtree(*child);
  for (Component* c : object.components_) release_component(*c);
  object.components_.clear();
  objects_.release(object.id_);
}

void World::release_component(Component& c) {
  if (c.routine_count_ > 0) {
    for (auto& r : routines_) {
      if (r->owner == c.id_ && !r->done) {
        r->handle.destroy();
        r->done = true;
      }
    }
    for (auto& d : delayed_calls_)
      if (d->owner == c.id_) d->done = true;
  }
  if (c.order_ < all_components_.size() && all_components_[c.order_] == &c) all_components_[c.order_] = nullptr;
  components_.release(c.id_);
}

// --- scenes ------------------------------------------------------------------------

void World::load_scene(const std::string& name) {
  const int index = scenes_.index_of(name);
  if (index < 0) {
    log_.error("Scene '" + name + "' is not in the build list");
    return;
  }
  requested_scene_ = index;
}

void World::load_scene(int build_index) {
  if (!scenes_.at(build_index)) {
    log_.error("No scene at build position " + std::to_string(build_index));
    return;
  }
  requested_scene_ = build_index;
}

void World::load_scene_now(int build_index) {
  unload_scene();
  build_scene(build_index);
}

void World::unload_scene() {
  const std::vector<GameObject*> roots = roots_;
  std::vector<ObjectRef> doomed;
  for (GameObject* r : roots)
    if (!r->persistent_) doomed.push_back(r->ref());
  for (const ObjectRef& ref : doomed)
    if (GameObject* o = ref.get()) finish_destruction(*o);
  requested_scene_ = -1;
  end_of_frame();
}

void World::build_scene(int build_index) {
  const SceneEntry* entry = scenes_.at(build_index);
  if (!entry) {
    log_.error("No scene at build position " + std::to_string(build_index));
    return;
  }
  scene_name_ = entry->name;
  scene_index_ = build_index;
  build([&] { entry->build(*this); });
  trace_.publish("scene", {{"name", scene_name_}, {"index", std::int64_t{build_index}}});
}

// --- routines and delayed calls ------------------------------------------------------

void World::start_routine(Component& owner, Routine routine, std::string name) {
  Routine::Handle handle = routine.release();
  if (!handle) return;
  if (!object(owner.object_id_)->active_in_hierarchy_) {
    handle.destroy();
    log_.warning("Routine '" + name + "' of " + owner.type_name() + " on '" + owner.object().path() +
                 "' not started: the object is inactive");
    return;
  }
  handle.promise().world = this;
  routines_.push_back(std::make_unique<RoutineEntry>(RoutineEntry{owner.id_, handle, std::move(name)}));
  ++owner.routine_count_;
  RoutineEntry& entry = *routines_.back();
  if (!resume_routine(entry)) {
    entry.handle.destroy();
    entry.done = true;
  }
}

bool World::resume_routine(RoutineEntry& entry) {
  entry.handle.resume();
  if (entry.handle.promise().error) {
    std::exception_ptr error = std::exchange(entry.handle.promise().error, nullptr);
    Component* owner = component(entry.owner);
    guarded(owner, ("routine " + entry.name).c_str(), [&] { std::rethrow_exception(error); });
    return false;
  }
  return !entry.handle.done() && !entry.stopped;
}

bool World::routine_due(const RoutineEntry& entry) const {
  const WaitState& wait = entry.handle.promise().wait;
  if (time_.frame <= wait.set_on_frame) return false;
  switch (wait.kind) {
    case WaitKind::game_seconds: return time_.game_time + kTimeTolerance >= wait.deadline;
    case WaitKind::real_seconds: return time_.real_time + kTimeTolerance >= wait.deadline;
    case WaitKind::condition: return !wait.condition || wait.condition();
    case WaitKind::frame:
    case WaitKind::none: return true;
  }
  return true;
}

void World::run_routines() {
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& entry = *routines_[i];
    if (entry.done) continue;
    bool finished = entry.stopped;
    if (!finished) {
      bool due = false;
      bool failed = false;
      try {
        due = routine_due(entry);
      } catch (const std::exception& e) {
        failed = true;
        report_exception(component(entry.owner), ("wait of routine " + entry.name).c_str(), e.what());
      }
      if (!due && !failed) continue;
      finished = failed || !resume_routine(entry);
    }
    if (finished) {
      entry.handle.destroy();
      entry.done = true;
    }
  }
  std::erase_if(routines_, [this](const std::unique_ptr<RoutineEntry>& r) {
    if (!r->done) return false;
    if (Component* c = component(r->owner)) --c->routine_count_;
    return true;
  });
}

void World::stop_routines(const Component& owner, const std::string* name) {
  for (auto& r : routines_)
    if (r->owner == owner.id_ && !r->done && (!name || r->name == *name)) r->stopped = true;
}

std::size_t World::routine_count() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->done; }));
}

void World::call_after(Component& owner, double seconds, std::function<void()> call) {
  delayed_calls_.push_back(std::make_unique<DelayedCall>(
      DelayedCall{owner.id_, time_.game_time + seconds, time_.frame, std::move(call)}));
  ++owner.routine_count_;
}

void World::run_delayed_calls() {
  const std::size_t count = delayed_calls_.size();
  for (std::size_t i = 0; i < count; ++i) {
    DelayedCall& d = *delayed_calls_[i];
    if (d.done || time_.frame <= d.set_on_frame || time_.game_time + kTimeTolerance < d.due) continue;
    d.done = true;
    Component* owner = component(d.owner);
    if (!owner) continue;
    std::function<void()> call = std::move(d.call);
    guarded(owner, "delayed call", [&] { call(); });
  }
  std::erase_if(delayed_calls_, [this](const std::unique_ptr<DelayedCall>& d) {
    if (!d->done) return false;
    if (Component* c = component(d->owner)) --c->routine_count_;
    return true;
  });
}

void World::report_exception(Component* component, const char* what, const char* message) {
  if (!component) {
    log_.error(std::string("Exception in ") + what + ": " + message);
    return;
  }
  const GameObject* o = object(component->object_id_);
  log_.error(std::string("Exception in ") + what + " of " + component->type_name() + " on '" +
             (o ? o->path() : std::string("?")) + "': " + message);
}

}  // namespace engine
