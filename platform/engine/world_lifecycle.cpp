// The lifecycle of objects and components: activation, creating, enabling and
// disabling down the tree, and the destruction that happens at the end of a frame.
#include <algorithm>
#include <vector>

#include "platform/engine/draw_order.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace engine {

// --- activation -----------------------------------------------------------------

void World::refresh_active_flags(GameObject& object) {
  // Reads the parent's cached flag, so a parent has to be refreshed before its children, which is
  // why the walk goes top down. An object with active_self_ true under an inactive parent gets
  // false.
  object.active_in_hierarchy_ =
      object.active_self_ && (!object.parent_ || object.parent_->active_in_hierarchy_);
  for (GameObject* c : object.children_) refresh_active_flags(*c);
}

void World::set_active(GameObject& object, bool active) {
  if (object.active_self_ == active) return;
  object.active_self_ = active;
  note_hierarchy_changed();
  // The cached flag still holds the old state here, because only active_self_ has changed. Read
  // after the refresh it would equal the new state, and no hooks would run.
  const bool was_active = object.active_in_hierarchy_;
  refresh_active_flags(object);
  // An object still being built only gets its flags; build() runs the hooks for it at the end.
  if (!object.created_) return;
  if (!was_active && object.active_in_hierarchy_) create_and_enable_subtree(object);
  if (was_active && !object.active_in_hierarchy_) disable_subtree(object);
}

void World::set_parent(GameObject& object, GameObject* parent) {
  // Starts at `parent` itself, so an object cannot become its own parent either. It runs before
  // anything is changed, so a throw leaves the tree as it was.
  for (const GameObject* p = parent; p; p = p->parent_)
    if (p == &object) throw std::logic_error("an object cannot be moved under itself: " + object.path());
  detach_from_parent(object);
  object.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&object);
  // detach_from_parent took this subtree's watchers off the old ancestors; here the new ones gain
  // the same number. The object's own count covers its subtree and stays as it is.
  count_watchers_up(parent, object.move_watchers_below_);
  note_moved(object);
  const bool was_active = object.active_in_hierarchy_;
  refresh_active_flags(object);
  if (!object.created_) return;
  if (!was_active && object.active_in_hierarchy_) create_and_enable_subtree(object);
  if (was_active && !object.active_in_hierarchy_) disable_subtree(object);
}

// Every move to a new place in the tree, and every destruction, starts here.
void World::detach_from_parent(GameObject& object) {
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  std::erase(siblings, &object);
  note_hierarchy_changed();
  // Has to come before parent_ is cleared, since the walk up starts there. With 3 watchers in the
  // subtree, each old ancestor loses 3.
  count_watchers_up(object.parent_, -static_cast<std::int64_t>(object.move_watchers_below_));
  object.parent_ = nullptr;
}

void World::set_component_enabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  // Before creation only the flag is kept; create_and_enable reads it later.
  if (!c.created_) return;
  const GameObject& o = *object(c.object_id_);
  if (enabled && !c.live_ && o.active_in_hierarchy_ && o.created_) {
    // live_ is set before the hook runs, so a hook that disables its own component finds it live
    // and gets the matching on_disabled.
    set_live(c, true);
    if (!c.started_) pending_starts_.push_back(c.self<Component>());
    guarded(&c, "enabled", [&] { c.on_enabled(); });
  } else if (!enabled && c.live_) {
    set_live(c, false);
    guarded(&c, "disabled", [&] { c.on_disabled(); });
  }
}

void World::set_live(Component& c, bool live) {
  c.live_ = live;
  note_layer_changed(c);
}

// A layer's presence on an active object, and whether it is live, decide how the
// objects under it draw; no other component has a say in the draw order.
void World::note_layer_changed(Component& c) {
  if (component_cast<DrawLayer>(&c)) note_hierarchy_changed();
}

void World::create_and_enable(Component& c) {
  const GameObject& o = *object(c.object_id_);
  if (!c.created_) {
    // Set before the hook, so that a nested call cannot run on_created twice.
    c.created_ = true;
    guarded(&c, "created", [&] { c.on_created(); });
  }
  // Tested after on_created, which may itself have disabled the component, deactivated the object
  // or made the component live already.
  if (c.enabled_ && !c.live_ && o.active_in_hierarchy_) {
    set_live(c, true);
    if (!c.started_) pending_starts_.push_back(c.self<Component>());
    guarded(&c, "enabled", [&] { c.on_enabled(); });
  }
}

void World::create_and_enable_subtree(GameObject& object) {
  if (!object.created_ || !object.active_in_hierarchy_) return;
  // Goes by index and reads the size afresh each time, because a hook may attach components and so
  // move the vector's storage.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (!object.active_in_hierarchy_) return;
    create_and_enable(*object.components_[i]);
  }
  // Hooks below may destroy or move children, so the loop goes over handles taken beforehand. A
  // child that has gone reads as null, and one now under another parent is left to the set_parent
  // call that moved it.
  std::vector<ObjectRef> children;
  children.reserve(object.children_.size());
  for (GameObject* c : object.children_) children.push_back(c->ref());
  for (const ObjectRef& ref : children) {
    GameObject* child = ref.get();
    if (child && child->parent_ == &object && object.active_in_hierarchy_) create_and_enable_subtree(*child);
  }
}

void World::disable_component(Component& c, bool stop_owned_routines) {
  // Routines are stopped even when the component is not live. set_component_enabled does not come
  // through here, so switching off one component does not by itself stop its routines.
  if (stop_owned_routines && c.routine_count_ > 0) stop_routines(c, nullptr);
  if (!c.live_) return;
  set_live(c, false);
  guarded(&c, "disabled", [&] { c.on_disabled(); });
}

void World::disable_subtree(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) disable_component(*object.components_[i], true);
  std::vector<ObjectRef> children;
  for (GameObject* c : object.children_) children.push_back(c->ref());
  for (const ObjectRef& ref : children)
    if (GameObject* child = ref.get()) disable_subtree(*child);
}

// --- moves --------------------------------------------------------------------

void World::watch_moves(GameObject& object, bool watch) {
  const std::int64_t change = watch ? 1 : -1;
  object.move_watchers_ = static_cast<std::uint32_t>(object.move_watchers_ + change);
  // Starts at the object itself, so move_watchers_below_ includes its own watchers. Watching an
  // object two levels under a root raises three counts by one.
  count_watchers_up(&object, change);
}

void World::count_watchers_up(GameObject* from, std::int64_t change) {
  for (GameObject* o = from; o; o = o->parent_)
    o->move_watchers_below_ = static_cast<std::uint32_t>(o->move_watchers_below_ + change);
}

// The walk goes down only where something is watched. A listed object's watched
// subtree is listed already, so a listed object ends the walk; one watched only
// later joins its watcher's system, which places it afresh anyway.
void World::note_moved(GameObject& object) {
  if (object.move_watchers_below_ == 0 || object.move_listed_) return;
  object.move_listed_ = true;
  moved_.push_back(object.ref());
  for (GameObject* child : object.children_) note_moved(*child);
}

void World::take_moved(std::vector<ObjectRef>& out) {
  // Hands over the list by exchanging storage; whatever `out` held before is dropped by the clear.
  // Lowering the flags lets the objects be listed again at their next move.
  out.swap(moved_);
  moved_.clear();
  for (const ObjectRef& ref : out)
    if (GameObject* o = ref.get()) o->move_listed_ = false;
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
  if (object.created_) {
    // Disabling goes through the whole subtree before the first on_destroyed runs.
    disable_subtree(object);
    each_in_subtree(object, [this](GameObject& o) {
      for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i];
        // created_ pairs the two hooks: a component that never got on_created gets no
        // on_destroyed.
        if (c->created_) guarded(c, "destroyed", [&] { c->on_destroyed(); });
      }
    });
  }
  // Comes after the hooks, so they can still reach the parent, and before the release, which would
  // otherwise leave a dangling pointer among the siblings.
  detach_from_parent(object);
  release_subtree(object);
}

void World::finish_destruction(Component& c) {
  disable_component(c, true);
  if (c.created_) guarded(&c, "destroyed", [&] { c.on_destroyed(); });
  if (GameObject* o = object(c.object_id_)) std::erase(o->components_, &c);
  note_layer_changed(c);
  release_component(c);
}

void World::release_subtree(GameObject& object) {
  const std::vector<GameObject*> children = object.children_;
  // Children go first and the object's own slot last. No hooks run from here on.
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
        // Keeps a later pass from destroying the same handle again.
        r->done = true;
      }
    }
    for (auto& d : delayed_calls_)
      if (d->owner == c.id_) d->done = true;
  }
  // Leaves a hole instead of erasing, because components store their own positions: erasing entry
  // 3 would put the order_ of every later one off by one.
  if (c.order_ < all_components_.size() && all_components_[c.order_] == &c) all_components_[c.order_] = nullptr;
  if (c.has_stay_hook_) --contact_stay_listeners_;
  if (c.has_frame_hook_ && c.frame_order_ < frame_components_.size() && frame_components_[c.frame_order_] == &c)
    frame_components_[c.frame_order_] = nullptr;
  holes_to_compact_ = true;
  components_.release(c.id_);
}

}  // namespace engine
