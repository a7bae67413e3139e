// The contact system, run at the contacts step of every frame: it carries every
// enabled collider's outline through its object's current transform, finds the
// pairs that overlap, and tells both objects' live components when a contact
// begins, while it stays and when it ends. It also runs pointer-over on colliders.
// Only the outlines of colliders that joined, changed or whose objects moved
// (as the world lists them) are carried again, and only the pairs with such a
// side are tested again: a pair of two standing outlines keeps its answer.
#pragma once

#include <cstdint>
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
  std::size_t contact_count() const { return keys_.size(); }
  // Pairs of outlines the last contacts step tested for overlap: those with a
  // side that joined, moved or changed since the step before.
  std::size_t pairs_tested() const { return pairs_tested_; }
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
    // The contacts step that last carried its outline: only pairs with a side
    // carried at this step can have begun or ended.
    std::uint64_t carried_on = 0;
    std::vector<std::uint32_t> contacts;  // its contacts, as places in records_
  };
  // One contact, held by handles so that a side destroyed since costs nothing.
  struct Record {
    std::uint64_t first = 0;  // the earlier joined collider's registration
    std::uint64_t second = 0;
    engine::Ref<Collider> collider[2];
    engine::ObjectRef object[2];
    std::uint32_t entry[2] = {};  // where the two sides are in entries_; kGone for a side that left
    std::uint64_t begun_on = 0;   // the contacts step at which it began
    std::uint64_t found_on = 0;   // the last contacts step that found the pair overlapping
    bool ending = false;          // listed in endings_
  };
  // A contact's place in the ordered list.
  struct Key {
    std::uint64_t first, second;
    std::uint32_t record;
  };
  struct Touch {
    std::uint64_t first, second;
    std::uint32_t first_entry, second_entry;
  };
  enum class Phase { begin, stay, end };
  static constexpr std::uint32_t kGone = SweepAndPrune::kGone;

  void drop_gone_entries();
  void renumber_contacts();
  void queue_rebuild(std::uint32_t at);
  void queue_moved();
  void update_shapes();
  void rebuild_shape(std::size_t at);
  std::vector<Entry>::iterator entry_of(std::uint64_t registration);
  void retest_carried_pairs();
  Record* contact_between(std::uint32_t a, std::uint32_t b);
  void find_partings();
  void end_contact(std::uint32_t record);
  void take_endings();
  void take_beginnings();
  std::uint32_t store(const Touch& touch);
  void merge_keys();
  void deliver_stays();
  engine::ObjectRef object_under_finger() const;
  void deliver(Phase phase, const Record& record);

  engine::World& world_;
  std::vector<Entry> entries_;
  std::uint64_t next_registration_ = 1;
  std::uint64_t step_ = 0;  // contacts steps run
  std::size_t pairs_tested_ = 0;
  bool entries_changed_ = false;
  std::vector<WorldShape> shapes_;  // by entry
  SweepAndPrune broad_phase_;       // boxes numbered by entry
  std::vector<std::uint32_t> rebuilds_;  // the entries whose outlines to carry again
  // The entries of the colliders in the system, by their object's slot (the
  // revision tells a later object in the same slot from the one they are on).
  struct ObjectColliders {
    std::uint32_t revision = 0;
    std::vector<std::uint32_t> entries;
  };
  ObjectColliders& colliders_of(engine::SlotId object);
  std::vector<ObjectColliders> by_object_;
  // The contacts: records_ holds them at places that do not change while they
  // last (free_records_ lists the unused ones), and keys_ orders them by
  // (first, second), the order in which they are delivered. A step changes the
  // order only where contacts begin or end.
  std::vector<Record> records_;
  std::vector<std::uint32_t> free_records_;
  std::vector<Key> keys_;
  // Working lists, kept between frames so that a steady frame does not allocate.
  std::vector<std::uint32_t> renumbered_;
  std::vector<engine::ObjectRef> moved_;
  std::vector<std::uint32_t> carried_;   // entries carried at this step
  std::vector<Touch> touches_;           // first touches found at this step
  std::vector<std::uint32_t> endings_;   // records of the contacts that end at this step
  std::vector<Key> ended_keys_, begun_keys_, merged_keys_;
  std::vector<Record> ended_;            // as they were, for their last delivery
  HoverTracker hover_;
};

}  // namespace physics
