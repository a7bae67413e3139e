// The base of everything attached to an object: the game's behaviours and the
// engine's own parts (images, colliders, tweens). The world drives the lifecycle
// hooks; the input and contact systems deliver the event hooks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/handles.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"

namespace engine {

class World;
class GameObject;

// The type's name as written in C++ ("fx::Tweens"), for error and log lines;
// the compiler's own mangled name when it cannot be made readable.
std::string readable_type_name(const std::type_info& type);

// A finger event; positions and deltas in screen pixels (y grows downwards).
struct PointerEvent {
  Vec2 position;
  Vec2 delta;
  ObjectRef pressed;  // the object the finger went down on, if any
};

// A trigger contact seen from one side: the other object and its collider.
struct Contact {
  ObjectRef other;
  Ref<Component> other_collider;
};

// Which event hooks a component answers; the input system sends an event to the
// nearest object that answers it.
enum EventKind : unsigned {
  kPress = 1u << 0,
  kRelease = 1u << 1,
  kFingerEnter = 1u << 2,
  kFingerExit = 1u << 3,
  kTap = 1u << 4,
  kDragStart = 1u << 5,
  kDragMove = 1u << 6,
  kDragEnd = 1u << 7,
};

class Component {
 public:
  Component() = default;
  // A copy (made when a template object is copied) takes the settings, not the
  // identity or the lifecycle state.
  Component(const Component& other)
      : enabled_(other.enabled_),
        has_frame_hook_(other.has_frame_hook_),
        has_stay_hook_(other.has_stay_hook_),
        cloner_(other.cloner_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  World& world() const { return *world_; }
  GameObject& object() const;
  ObjectRef object_ref() const { return {id_of(*world_), object_id_}; }
  SlotId id() const { return id_; }
  template <class T>
  Ref<T> self() const {
    return Ref<T>(id_of(*world_), id_);
  }

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and told so.
  bool is_live() const { return live_; }
  bool is_started() const { return started_; }
  std::string type_name() const;
  // Grows with every component attached to the world: sorting by it gives the
  // creation order.
  std::uint64_t creation_index() const { return creation_index_; }

  // Routines owned by this component (see routine.h).
  void start_routine(Routine routine, std::string name = {});
  void stop_routine(const std::string& name);
  void stop_all_routines();
  // Runs `call` after `seconds` of game time; cancelled only when this component is destroyed.
  void call_after(double seconds, std::function<void()> call);

  // Lifecycle hooks.
  virtual void on_created() {}
  virtual void on_enabled() {}
  virtual void on_started() {}
  virtual void on_frame() {}
  virtual void on_disabled() {}
  virtual void on_destroyed() {}

  // Trigger contacts (both objects' components hear them). Stay comes every
  // frame for every ongoing contact, so it is sent only to the components whose
  // type answers it (listens_to_contact_stay).
  virtual void on_contact_begin(const Contact&) {}
  virtual void on_contact_stay(const Contact&) {}
  virtual void on_contact_end(const Contact&) {}
  bool listens_to_contact_stay() const { return has_stay_hook_; }
  // The finger over a collider of this object.
  virtual void on_hover_begin() {}
  virtual void on_hover_end() {}

  // Finger events from the input system; answered only if listed in handled_events().
  virtual unsigned handled_events() const { return 0; }
  virtual void on_press(const PointerEvent&) {}
  virtual void on_release(const PointerEvent&) {}
  virtual void on_finger_enter(const PointerEvent&) {}
  virtual void on_finger_exit(const PointerEvent&) {}
  virtual void on_tap(const PointerEvent&) {}
  virtual void on_drag_start(const PointerEvent&) {}
  virtual void on_drag_move(const PointerEvent&) {}
  virtual void on_drag_end(const PointerEvent&) {}

 private:
  friend class World;
  template <class T, class... Args>
  friend std::unique_ptr<T> make_component(Args&&... args);
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

  World* world_ = nullptr;
  SlotId id_;
  SlotId object_id_;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroy_pending_ = false;
  bool has_frame_hook_ = false;    // its type overrides on_frame
  bool has_stay_hook_ = false;     // its type overrides on_contact_stay
  std::uint64_t creation_index_ = 0;
  std::size_t order_ = 0;          // place in the world's creation order
  std::size_t frame_order_ = 0;    // place among the components with a frame hook
  std::size_t routine_count_ = 0;  // routines and delayed calls this component owns
  Cloner cloner_ = nullptr;
};

// Whether T (or a base between it and Component) overrides on_frame: only then
// does the frame call it.
template <class T>
constexpr bool overrides_on_frame = !std::is_same_v<decltype(&T::on_frame), void (Component::*)()>;

// Whether T (or a base between it and Component) overrides on_contact_stay.
template <class T>
constexpr bool overrides_on_contact_stay =
    !std::is_same_v<decltype(&T::on_contact_stay), void (Component::*)(const Contact&)>;

// A new component of type T that knows how to copy itself when its object is
// copied; the world gives it its identity when it is attached.
template <class T, class... Args>
std::unique_ptr<T> make_component(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  component->has_frame_hook_ = overrides_on_frame<T>;
  component->has_stay_hook_ = overrides_on_contact_stay<T>;
  component->cloner_ = [](const Component& c) -> std::unique_ptr<Component> {
    return std::make_unique<T>(static_cast<const T&>(c));
  };
  return component;
}

// dynamic_cast<T*>, with the answer for each dynamic type remembered: whether a
// type derives from T never changes, and a look in a small table costs far
// less than the name comparisons a failing dynamic_cast makes. Types that meet
// in the table's slot take turns. Each thread keeps its own table, since worlds
// may run on several threads.
template <class T, class Base>
  requires std::is_same_v<std::remove_const_t<Base>, Component>
T* component_cast(Base* c) {
  if constexpr (!std::is_base_of_v<Component, std::remove_const_t<T>>) {
    return dynamic_cast<T*>(c);
  } else {
    if (!c) return nullptr;
    struct Answer {
      const std::type_info* type = nullptr;
      bool derives = false;
    };
    thread_local std::array<Answer, 64> answers;
    const std::type_info* type = &typeid(*c);
    const auto bits = reinterpret_cast<std::uintptr_t>(type);
    Answer& answer = answers[((bits >> 4) ^ (bits >> 10)) % answers.size()];
    if (answer.type == type) return answer.derives ? static_cast<T*>(c) : nullptr;
    T* cast = dynamic_cast<T*>(c);
    answer = {type, cast != nullptr};
    return cast;
  }
}

}  // namespace engine
