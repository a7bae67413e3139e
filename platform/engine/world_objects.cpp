// Objects: making, attaching, copying (with the redirection of handles into
// the copy), marking for destruction and finding them.
#include <algorithm>
#include <unordered_map>

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace engine {

// Where each object and component of a template goes in its copy, by the
// template's handle key.
struct CopyPlan {
  WorldId world;
  std::unordered_map<std::uint64_t, SlotId> objects;
  std::unordered_map<std::uint64_t, SlotId> components;
};

namespace {
// Set only while instantiate copies a template, and per thread, so a copy on one thread does not
// affect handles on another. When it is null, ids pass through unchanged.
thread_local const CopyPlan* active_remap = nullptr;

SlotId remap_in(const std::unordered_map<std::uint64_t, SlotId>& table, SlotId id) {
  auto it = table.find(id.key());
  // An id that is not part of the template stays as it is, so a copy goes on referring to the same
  // outside object as its source.
  return it == table.end() ? id : it->second;
}
}  // namespace

namespace detail {
SlotId remap_object(WorldId world, SlotId id) {
  // Slot ids mean something only within their own world, and the same key may occur in another, so
  // the plan applies to its own world alone.
  if (!active_remap || active_remap->world != world) return id;
  return remap_in(active_remap->objects, id);
}
SlotId remap_component(WorldId world, SlotId id) {
  if (!active_remap || active_remap->world != world) return id;
  return remap_in(active_remap->components, id);
}
}  // namespace detail

GameObject& World::create_object(std::string name, GameObject* parent) {
  const SlotId id = objects_.reserve();
  auto made = std::make_unique<GameObject>(*this, id, std::move(name));
  GameObject& o = *made;
  objects_.place(id, std::move(made));
  o.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&o);
  // The rule of refresh_active_flags, without the walk: a new object has no children yet.
  o.active_in_hierarchy_ = o.active_self_ && (!parent || parent->active_in_hierarchy_);
  note_hierarchy_changed();
  // During a build created_ stays false, which holds back the hooks until the outermost build()
  // ends.
  if (build_depth_ > 0) {
    being_built_.push_back(&o);
  } else {
    o.created_ = true;
  }
  return o;
}

void World::attach_component(GameObject& object, std::unique_ptr<Component> component) {
  Component& c = place_component(object, components_.reserve(), std::move(component));
  // On an object that is inactive or still being built the component just waits;
  // create_and_enable_subtree reaches it later.
  if (object.created_ && object.active_in_hierarchy_) create_and_enable(c);
}

// Gives a component its identity in slot `id`, on `object`, in the creation order.
Component& World::place_component(GameObject& object, SlotId id, std::unique_ptr<Component> component) {
  component->world_ = this;
  component->id_ = id;
  component->object_id_ = object.id_;
  // Taken before the pointer is moved into the table, after which `component` is empty.
  Component& c = *component;
  components_.place(id, std::move(component));
  object.components_.push_back(&c);
  enlist(c);
  note_layer_changed(c);
  return c;
}

// Puts a component at the end of the creation order, among the components the
// frame calls when it has a frame hook, and counts it when it answers contact stay.
void World::enlist(Component& c) {
  c.creation_index_ = next_creation_index_++;
  // The position is stored so that release_component can clear the entry without a search.
  c.order_ = all_components_.size();
  all_components_.push_back(&c);
  if (c.has_stay_hook_) ++contact_stay_listeners_;
  if (!c.has_frame_hook_) return;
  c.frame_order_ = frame_components_.size();
  frame_components_.push_back(&c);
}

void World::build(const std::function<void()>& fill) {
  ++build_depth_;
  try {
    fill();
  } catch (const std::exception& e) {
    // The failure ends only the filling: objects made before the throw still go through the steps
    // below.
    log_.error(std::string("Exception while building: ") + e.what());
  }
  // Only the outermost build finishes the work. A build inside another brings the depth from 2 to
  // 1 and returns, leaving its objects in the shared list.
  if (--build_depth_ > 0) return;
  // Moved to a local first, because the hooks run below may start builds of their own.
  std::vector<GameObject*> built = std::move(being_built_);
  being_built_.clear();
  std::vector<ObjectRef> tops;
  // Has to be read before created_ is set, since an uncreated parent marks an object as part of
  // the same build. If A is built under an existing P and B under A, only A is a top, and B is
  // reached through it.
  for (GameObject* o : built)
    if (!o->parent_ || o->parent_->created_) tops.push_back(o->ref());
  // All flags go up before the first hook, because create_and_enable_subtree turns back at an
  // uncreated object.
  for (GameObject* o : built) o->created_ = true;
  for (const ObjectRef& top : tops)
    if (GameObject* o = top.get()) create_and_enable_subtree(*o);
}

GameObject& World::instantiate(const GameObject& source, GameObject* parent) {
  CopyPlan plan;
  plan.world = id_;
  // The first pass reserves a slot for every object and component before anything is copied. A
  // handle to a part that is copied later can then already be redirected.
  std::vector<const GameObject*> stack{&source};
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    plan.objects[o->id_.key()] = objects_.reserve();
    for (const Component* c : o->components_) plan.components[c->id_.key()] = components_.reserve();
    for (const GameObject* ch : o->children_) stack.push_back(ch);
  }
  GameObject* copy = nullptr;
  build([&] {
    const CopyPlan* previous = active_remap;
    active_remap = &plan;
    try {
      copy = &copy_subtree(source, parent, plan);
    } catch (...) {
      // build() catches standard exceptions, so the outer plan has to be put back here. Keeping
      // `previous` also lets one instantiate run inside another.
      active_remap = previous;
      throw;
    }
    active_remap = previous;
  });
  return *copy;
}

GameObject& World::copy_subtree(const GameObject& source, GameObject* parent, CopyPlan& plan) {
  const SlotId id = plan.objects.at(source.id_.key());
  auto made = std::make_unique<GameObject>(*this, id, source.name_);
  GameObject& o = *made;
  objects_.place(id, std::move(made));
  o.tag_ = source.tag_;
  o.active_self_ = source.active_self_;
  o.transform_ = source.transform_;
  o.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&o);
  o.active_in_hierarchy_ = o.active_self_ && (!parent || parent->active_in_hierarchy_);
  note_hierarchy_changed();
  being_built_.push_back(&o);
  // Uses the reserved slot and runs no hooks, unlike attach_component; they follow when the build
  // ends, with the whole copy in place.
  for (const Component* c : source.components_) place_component(o, plan.components.at(c->id_.key()), c->cloner_(*c));
  for (const GameObject* ch : source.children_) copy_subtree(*ch, &o, plan);
  return o;
}

void World::destroy(GameObject& object) {
  if (object.destroy_pending_) return;
  object.destroy_pending_ = true;
  // Only queues a handle. The object stays in the tree, and its hooks run in finish_destruction.
  pending_object_destroys_.push_back(object.ref());
}

void World::destroy(Component& component) {
  if (component.destroy_pending_) return;
  component.destroy_pending_ = true;
  pending_component_destroys_.push_back(component.self<Component>());
}

void World::keep_across_scenes(GameObject& object) {
  // Moved to the top level first, so the flag ends up on a root.
  if (object.parent_) set_parent(object, nullptr);
  object.persistent_ = true;
}

GameObject* World::find(std::string_view path_or_name) const {
  if (path_or_name.find('/') != std::string_view::npos) {
    const GameObject* level = nullptr;
    std::size_t start = 0;
    while (start <= path_or_name.size()) {
      // Without a further slash the end of the text closes the part. "A/B" gives "A" from 0 to 1
      // and "B" from 2 to 3, then start becomes 4 and the loop ends.
      const std::size_t slash = std::min(path_or_name.find('/', start), path_or_name.size());
      const std::string_view part = path_or_name.substr(start, slash - start);
      const auto& candidates = level ? level->children_ : roots_;
      const GameObject* next = nullptr;
      for (const GameObject* c : candidates)
        if (c->name_ == part && !c->destroy_pending_) {
          // The first match is final: if two siblings share a name, the children of the second are
          // not searched. Inactive objects count here.
          next = c;
          break;
        }
      if (!next) return nullptr;
      level = next;
      start = slash + 1;
    }
    return const_cast<GameObject*>(level);
  }
  // Pushed in reverse so that the first root is popped first, which makes this a depth-first
  // search in tree order.
  std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // Skips the whole branch, since nothing under an inactive object is active.
    if (!o->active_in_hierarchy_) continue;
    if (o->name_ == path_or_name) return o;
    stack.insert(stack.end(), o->children_.rbegin(), o->children_.rend());
  }
  return nullptr;
}

}  // namespace engine
