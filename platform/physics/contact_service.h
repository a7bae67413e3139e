// The contact system, run at the contacts step of every frame: it carries every
// enabled collider's outline through its object's current transform, finds the
// pairs that overlap, and tells both objects' live components when a contact
// begins, while it stays and when it ends. It also runs pointer-over on colliders.
// Only the outlines of colliders that joined, changed or whose objects moved
// (as the world lists them) are carried again.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/handles.h"
#include "platform/engine/service.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/hover_tracker.h"
#include "platform/physics/shape.h"
#include "platform/physics/sweep_and_prune.h"

namespace physics {

class ContactService : public engine::Service {
 public:
  explicit ContactService(engine::World& world) : world_(world) {}

  static constexpr engine::Stage kStage = engine::Stage::contacts;
  void run() override;

  // Colliders join when enabled and leave when disabled (see Collider).
  void add(Collider& collider);
  void remove(Collider& collider);
  // The collider's outline settings changed.
  void reshape(Collider& collider);

  // Contacts found at the last contacts step.
  std::size_t contact_count() const { return contacts_.size(); }
  // The object whose collider the finger is over, as of the last contacts step.
  const engine::ObjectRef& hovered() const { return hover_.hovered(); }

 private:
  // A collider in the system. `registration` grows with every joining, so the
  // entries stay in joining order and a collider that leaves and comes back is new.
  // Its outline is kept apart (in shapes_ and the broad phase, at the same place): most
  // colliders stand still, and theirs is rebuilt only when its object moves or
  // the outline's settings change.
  struct Entry {
    engine::Ref<Collider> collider;
    engine::ObjectRef object;
    std::uint64_t registration = 0;
    bool gone = false;
    bool rebuild_due = true;  // listed in rebuilds_
  };
  // One contact, held by handles so that a side destroyed since costs nothing.
  struct Record {
    std::uint64_t first = 0;  // the earlier joined collider's registration
    std::uint64_t second = 0;
    engine::Ref<Collider> collider[2];
    engine::ObjectRef object[2];
  };
  struct Touch {
    std::uint64_t first, second;
    std::uint32_t first_entry, second_entry;
  };
  enum class Phase { begin, stay, end };

  void drop_gone_entries();
  void queue_rebuild(Entry& entry);
  void queue_moved();
  void update_shapes();
  void rebuild_shape(std::size_t at);
  std::vector<Entry>::iterator entry_of(std::uint64_t registration);
  void find_touches();
  void sort_out_contacts();
  engine::ObjectRef object_under_finger() const;
  void deliver(Phase phase, const Record& record);
  Record record_of(const Touch& touch) const;

  engine::World& world_;
  std::vector<Entry> entries_;
  std::uint64_t next_registration_ = 1;
  bool entries_changed_ = false;
  std::vector<WorldShape> shapes_;  // by entry
  SweepAndPrune broad_phase_;       // boxes numbered by entry
  std::vector<std::uint64_t> rebuilds_;  // registrations of the outlines to carry again
  // The registrations of the colliders in the system, by their object's handle key.
  std::unordered_multimap<std::uint64_t, std::uint64_t> by_object_;
  // Working lists, kept between frames so that a steady frame does not allocate.
  std::vector<std::uint32_t> renumbered_;
  std::vector<engine::ObjectRef> moved_;
  std::vector<Touch> touches_;
  std::vector<Record> contacts_;  // ordered by (first, second)
  std::vector<Record> next_contacts_;
  std::vector<Record> ended_, begun_, stayed_;
  HoverTracker hover_;
};

}  // namespace physics
