// The World owns the running game: objects and components behind handles, the
// lifecycle, time, routines and delayed calls, the frame, scenes, the debug log,
// the trace, the posted-action queue, the preference store, and the registry
// that holds per-world values and the services other platform layers keep
// (those that run in the frame at their place of World::step's table).
// Its code is split by concern: world.cpp (the frame and services),
// world_objects.cpp, world_lifecycle.cpp, world_routines.cpp, world_scenes.cpp,
// and world_table.cpp (the live worlds that handles resolve through).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/engine/preferences.h"
#include "platform/engine/registry.h"
#include "platform/engine/routine.h"
#include "platform/engine/scenes.h"
#include "platform/engine/service.h"
#include "platform/engine/time.h"
#include "platform/engine/trace.h"

namespace engine {

class GameObject;

// Screen size in pixels; the UI derives its scale factor from it. The camera
// looks at the origin and shows kViewHeight world units from bottom to top.
struct Screen {
  static constexpr float kViewHeight = 10.0f;
  int width = 1920;
  int height = 1080;

  float world_per_pixel() const { return kViewHeight / static_cast<float>(height); }
  Vec2 screen_to_world(Vec2 p) const {
    return {(p.x - width * 0.5f) * world_per_pixel(), (height * 0.5f - p.y) * world_per_pixel()};
  }
  Vec2 world_to_screen(Vec2 w) const {
    return {w.x / world_per_pixel() + width * 0.5f, height * 0.5f - w.y / world_per_pixel()};
  }
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The name handles give this world (see world_table.h).
  WorldId id() const { return id_; }

  // --- objects -----------------------------------------------------------
  // A new object, last child of `parent` (or a root). Made inside build() it
  // joins the lifecycle when the build ends; otherwise at once.
  GameObject& create_object(std::string name, GameObject* parent = nullptr);
  // Copies `source` with its whole subtree and components under `parent`.
  // Handles that point into the copied subtree are redirected to the copy.
  GameObject& instantiate(const GameObject& source, GameObject* parent);
  // Takes effect at the end of the frame.
  void destroy(GameObject& object);
  void destroy(Component& component);
  // Survives scene loads (moved to the root of the tree).
  void keep_across_scenes(GameObject& object);
  // Objects made inside `fill` join the lifecycle together when it returns.
  void build(const std::function<void()>& fill);

  GameObject* object(SlotId id) const { return objects_.get(id); }
  Component* component(SlotId id) const { return components_.get(id); }
  std::size_t object_count() const { return objects_.live_count(); }
  const std::vector<GameObject*>& roots() const { return roots_; }

  // A full path ("Canvas/LeftMenu/Wash") or a bare name (the first active
  // object of that name in hierarchy order).
  GameObject* find(std::string_view path_or_name) const;
  // The first enabled component of type T on an active object, in creation order.
  template <class T>
  T* find_first_live() const {
    for (Component* c : all_components_)
      if (c && c->live_)
        if (auto* t = component_cast<T>(c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> find_all_live() const {
    std::vector<T*> out;
    for (Component* c : all_components_)
      if (c && c->live_)
        if (auto* t = component_cast<T>(c)) out.push_back(t);
    return out;
  }
  // Grows with every change that can change what is drawn or in which order
  // (engine::DrawOrder): an object made, copied, destroyed, given a new parent or
  // moved to the end of its siblings, shown or hidden; a draw layer attached,
  // removed, switched on or off. A walk of the tree still holds while it stands,
  // except for the layers' sort orders, which are plain settings that content
  // writes unannounced.
  std::uint64_t hierarchy_revision() const { return hierarchy_revision_; }
  // How many components attached and not yet released answer contact stay
  // (Component::listens_to_contact_stay); the contact system sends none while there are none.
  std::size_t contact_stay_listeners() const { return contact_stay_listeners_; }

  // --- moves ---------------------------------------------------------------
  // An object is watched while some part (the contact system) asks to hear of
  // its moves. When the world transform of a watched object changes (its own,
  // an ancestor's, a new parent), it is listed once until the list is taken;
  // so are the objects on the way down to it, which are not watched themselves.
  void watch_moves(GameObject& object, bool watch);
  // Replaces `out` with the objects listed since the last take.
  void take_moved(std::vector<ObjectRef>& out);

  // --- frame ---------------------------------------------------------------
  // One whole frame (steps 1 to 9); `real_dt` is the real time since the last frame.
  // The services run at their places (see Stage) in the order step() lists them.
  void step(double real_dt);
  const Time& time() const { return time_; }
  void set_time_scale(double scale) { time_.time_scale = scale; }
  Screen& screen() { return screen_; }
  Input& input() { return input_; }
  const Screen& screen() const { return screen_; }

  // --- scenes --------------------------------------------------------------
  SceneList& scenes() { return scenes_; }
  // Carried out at the end of the frame.
  void load_scene(const std::string& name);
  void load_scene(int build_index);
  // Builds a scene now (start-up, tests).
  void load_scene_now(int build_index);
  const std::string& scene_name() const { return scene_name_; }
  int scene_index() const { return scene_index_; }

  // --- services ----------------------------------------------------------
  Log& log() { return log_; }
  TraceBus& trace() { return trace_; }
  MainThreadQueue& main_thread() { return main_thread_; }
  PreferenceStore& preferences() { return *preferences_; }
  // Per-world state by type: the game's Instance handles, class-wide values and
  // the services.
  Registry& registry() { return registry_; }
  // The store's reports go to this world's log and trace. Open a store file with
  // them already connected, so the error about a store moved aside or kept in
  // memory at opening time reaches the log.
  PreferenceStore::Observer preference_reports();
  void set_preferences(std::unique_ptr<PreferenceStore> store);
  // The service of type T, made with this world on first use and kept in the
  // registry; one that names its place in the frame (Service, kStage) runs there from then on.
  template <class T>
  T& service() {
    if (T* known = registry_.find<T>()) return *known;
    T& made = registry_.add_part<T>(*this);
    if constexpr (RunsInFrame<T>) frame_services_[static_cast<std::size_t>(T::kStage)].push_back(&made);
    return made;
  }
  // The service of type T, or nullptr before its first use.
  template <class T>
  T* find_service() const {
    return registry_.find<T>();
  }

  // Runs a callback of `component`, turning an exception into one error line
  // that names the object and the component.
  template <class F>
  void guarded(Component* component, const char* what, F&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      report_exception(component, what, e.what());
    } catch (...) {
      report_exception(component, what, "unknown exception");
    }
  }

  // --- routines --------------------------------------------------------------
  void start_routine(Component& owner, Routine routine, std::string name);
  void stop_routines(const Component& owner, const std::string* name);
  void call_after(Component& owner, double seconds, std::function<void()> call);
  std::size_t routine_count() const;

 private:
  friend class GameObject;
  friend class Component;
  struct RoutineEntry {
    SlotId owner;
    Routine::Handle handle;
    std::string name;
    bool stopped = false;
    bool done = false;
  };
  struct DelayedCall {
    SlotId owner;
    double due = 0;
    std::uint64_t set_on_frame = 0;
    std::function<void()> call;
    bool done = false;
  };

  void attach_component(GameObject& object, std::unique_ptr<Component> component);
  Component& place_component(GameObject& object, SlotId id, std::unique_ptr<Component> component);
  void set_active(GameObject& object, bool active);
  void set_parent(GameObject& object, GameObject* parent);
  void set_component_enabled(Component& component, bool enabled);
  void set_live(Component& component, bool live);
  void note_hierarchy_changed() { ++hierarchy_revision_; }
  void note_layer_changed(Component& component);
  void refresh_active_flags(GameObject& object);
  void create_and_enable_subtree(GameObject& object);
  void create_and_enable(Component& component);
  void disable_subtree(GameObject& object);
  void disable_component(Component& component, bool stop_routines);
  void detach_from_parent(GameObject& object);
  void note_moved(GameObject& object);
  void count_watchers_up(GameObject* from, std::int64_t change);
  void enlist(Component& component);
  void compact_component_lists();
  void run_pending_starts();
  void run_updates();
  void run_routines();
  void run_delayed_calls();
  void advance_time(double real_dt);
  void run_posted_actions();
  void run_stage(Stage stage);
  void end_of_frame();
  void finish_destruction(GameObject& object);
  void finish_destruction(Component& component);
  void release_subtree(GameObject& object);
  void release_component(Component& component);
  void unload_scene();
  void build_scene(int build_index);
  void report_exception(Component* component, const char* what, const char* message);
  bool resume_routine(RoutineEntry& entry);
  bool routine_due(const RoutineEntry& entry) const;
  GameObject& copy_subtree(const GameObject& source, GameObject* parent, struct CopyPlan& plan);

  WorldId id_;
  Registry registry_;  // first made, last gone: components may read it while they are torn down
  SlotPool<GameObject> objects_;
  SlotPool<Component> components_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> all_components_;    // creation order; holes are compacted at frame end
  std::vector<Component*> frame_components_;  // those with a frame hook, in creation order, holes compacted alike
  std::uint64_t next_creation_index_ = 1;
  std::size_t contact_stay_listeners_ = 0;
  std::uint64_t hierarchy_revision_ = 0;
  bool holes_to_compact_ = false;
  std::vector<ObjectRef> moved_;
  std::vector<Ref<Component>> pending_starts_;
  std::vector<ObjectRef> pending_object_destroys_;
  std::vector<Ref<Component>> pending_component_destroys_;
  std::vector<GameObject*> being_built_;
  int build_depth_ = 0;

  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<std::unique_ptr<DelayedCall>> delayed_calls_;

  Time time_;
  Screen screen_;
  Input input_;
  SceneList scenes_;
  std::string scene_name_;
  int scene_index_ = -1;
  int requested_scene_ = -1;

  Log log_;
  TraceBus trace_;
  MainThreadQueue main_thread_;
  std::unique_ptr<PreferenceStore> preferences_;
  // The registry's services that run in the frame, by their place.
  std::array<std::vector<Service*>, kStageCount> frame_services_;
};

template <class T>
Ref<T>& instance_of(World& world) {
  return world.registry().get<Ref<T>>();
}

}  // namespace engine
