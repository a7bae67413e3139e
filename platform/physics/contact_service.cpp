#include "platform/physics/contact_service.h"

#include <algorithm>
#include <utility>

#include "platform/engine/draw_order.h"
#include "platform/engine/hook_delivery.h"
#include "platform/engine/object.h"

namespace physics {

namespace {

// The delivery order of contacts: by the pair of registrations.
template <class A, class B>
bool before(const A& a, const B& b) {
  return a.first < b.first || (a.first == b.first && a.second < b.second);
}

template <class A, class B>
bool same_pair(const A& a, const B& b) {
  return a.first == b.first && a.second == b.second;
}

}  // namespace

void ContactService::add(Collider& collider) {
  if (collider.registration_ != 0) return;
  collider.registration_ = next_registration_++;
  Entry entry;
  entry.collider = collider.self<Collider>();
  entry.object = collider.object_ref();
  entry.registration = collider.registration_;
  const auto at = static_cast<std::uint32_t>(entries_.size());
  rebuilds_.push_back(at);
  colliders_of(entry.object.id()).entries.push_back(at);
  world_.watch_moves(collider.object(), true);
  entries_.push_back(std::move(entry));
  shapes_.emplace_back();
  entries_changed_ = true;
}

std::vector<ContactService::Entry>::iterator ContactService::entry_of(std::uint64_t registration) {
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), registration,
                                   [](const Entry& e, std::uint64_t r) { return e.registration < r; });
  return it != entries_.end() && it->registration == registration ? it : entries_.end();
}

void ContactService::remove(Collider& collider) {
  const auto it = entry_of(collider.registration_);
  collider.registration_ = 0;
  if (it == entries_.end()) return;
  // Only marked here: the list may be in use by the contacts step that called the hook.
  it->gone = true;
  std::erase(colliders_of(it->object.id()).entries, static_cast<std::uint32_t>(it - entries_.begin()));
  world_.watch_moves(collider.object(), false);
  entries_changed_ = true;
}

void ContactService::reshape(Collider& collider) {
  const auto it = entry_of(collider.registration_);
  if (it != entries_.end()) queue_rebuild(static_cast<std::uint32_t>(it - entries_.begin()));
}

void ContactService::queue_rebuild(std::uint32_t at) {
  if (entries_[at].rebuild_due) return;
  entries_[at].rebuild_due = true;
  rebuilds_.push_back(at);
}

ContactService::ObjectColliders& ContactService::colliders_of(engine::SlotId object) {
  if (object.index >= by_object_.size()) by_object_.resize(object.index + 1);
  ObjectColliders& slot = by_object_[object.index];
  if (slot.revision != object.revision) {
    slot.revision = object.revision;
    slot.entries.clear();
  }
  return slot;
}

// The colliders on every object the world saw move; those it lists on the way
// down to a watched one have none.
void ContactService::queue_moved() {
  world_.take_moved(moved_);
  for (const engine::ObjectRef& ref : moved_) {
    const engine::SlotId object = ref.id();
    if (object.index >= by_object_.size() || by_object_[object.index].revision != object.revision) continue;
    for (const std::uint32_t at : by_object_[object.index].entries) queue_rebuild(at);
  }
}

void ContactService::run() {
  ++step_;
  drop_gone_entries();
  queue_moved();
  update_shapes();
  retest_carried_pairs();
  find_partings();
  take_endings();
  take_beginnings();
  merge_keys();
  const engine::ObjectRef under_finger = object_under_finger();
  // Partings first, so a component that slides from one target onto the next
  // hears the old one end before the new one begins; then first touches, then
  // the contacts that go on.
  for (const Record& r : ended_) deliver(Phase::end, r);
  for (const Key& k : begun_keys_) deliver(Phase::begin, records_[k.record]);
  deliver_stays();
  hover_.update(world_, under_finger);
}

void ContactService::drop_gone_entries() {
  if (!entries_changed_) return;
  entries_changed_ = false;
  renumbered_.clear();
  std::uint32_t kept = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (entry.gone) {
      // Its contacts end at this step, to the other sides still there.
      for (const std::uint32_t r : entry.contacts) {
        records_[r].entry[records_[r].first == entry.registration ? 0 : 1] = kGone;
        end_contact(r);
      }
      renumbered_.push_back(kGone);
      continue;
    }
    if (kept != i) {
      auto& object_entries = by_object_[entry.object.id().index].entries;
      std::replace(object_entries.begin(), object_entries.end(), static_cast<std::uint32_t>(i), kept);
      entries_[kept] = std::move(entry);
      std::swap(shapes_[kept], shapes_[i]);  // a swap hands the storage on instead of freeing it
    }
    renumbered_.push_back(kept++);
  }
  entries_.resize(kept);
  shapes_.resize(kept);
  std::erase_if(rebuilds_, [&](std::uint32_t& at) {
    at = renumbered_[at];
    return at == kGone;
  });
  broad_phase_.renumber(renumbered_, kept);
  renumber_contacts();
}

// Tells every contact where its sides are in entries_ now.
void ContactService::renumber_contacts() {
  for (std::size_t at = 0; at < entries_.size(); ++at)
    for (const std::uint32_t r : entries_[at].contacts)
      records_[r].entry[records_[r].first == entries_[at].registration ? 0 : 1] = static_cast<std::uint32_t>(at);
}

void ContactService::update_shapes() {
  carried_.clear();
  for (const std::uint32_t at : rebuilds_) rebuild_shape(at);
  rebuilds_.clear();
}

void ContactService::rebuild_shape(std::size_t at) {
  Entry& e = entries_[at];
  e.rebuild_due = false;
  e.carried_on = step_;
  carried_.push_back(static_cast<std::uint32_t>(at));
  const Collider* collider = e.collider.get();
  const engine::GameObject* object = e.object.get();
  if (collider && object)
    collider->shape_under(Affine2::of(object->world_matrix()), shapes_[at]);
  else
    shapes_[at].clear();
  broad_phase_.place(static_cast<std::uint32_t>(at), shapes_[at].bounds);
}

// Tests the overlapping boxes that have a side carried at this step: a known
// contact found again goes on, a pair not known is a first touch.
void ContactService::retest_carried_pairs() {
  touches_.clear();
  pairs_tested_ = 0;
  const std::vector<IndexPair>& pairs = broad_phase_.find_pairs();
  if (carried_.empty()) return;
  // The pairs the broad phase kept from the step before have no side carried.
  for (std::size_t at = broad_phase_.first_fresh_pair(); at < pairs.size(); ++at) {
    const IndexPair& pair = pairs[at];
    const Entry& a = entries_[pair.first];
    const Entry& b = entries_[pair.second];
    // Two colliders of one object are one body: they never touch each other.
    if ((a.carried_on != step_ && b.carried_on != step_) || a.object == b.object) continue;
    ++pairs_tested_;
    if (!overlaps(shapes_[pair.first], shapes_[pair.second])) continue;
    if (Record* known = contact_between(pair.first, pair.second)) {
      known->found_on = step_;
    } else if (a.registration < b.registration) {
      touches_.push_back({a.registration, b.registration, pair.first, pair.second});
    } else {
      touches_.push_back({b.registration, a.registration, pair.second, pair.first});
    }
  }
}

ContactService::Record* ContactService::contact_between(std::uint32_t a, std::uint32_t b) {
  if (entries_[b].contacts.size() < entries_[a].contacts.size()) std::swap(a, b);
  for (const std::uint32_t r : entries_[a].contacts)
    if (records_[r].entry[0] == b || records_[r].entry[1] == b) return &records_[r];
  return nullptr;
}

// A contact with a side carried at this step that was not found again has ended.
void ContactService::find_partings() {
  for (const std::uint32_t at : carried_)
    for (const std::uint32_t r : entries_[at].contacts)
      if (records_[r].found_on != step_) end_contact(r);
}

void ContactService::end_contact(std::uint32_t record) {
  if (records_[record].ending) return;
  records_[record].ending = true;
  endings_.push_back(record);
}

// Takes the ended contacts out, keeping them as they were for their delivery.
void ContactService::take_endings() {
  std::sort(endings_.begin(), endings_.end(),
            [&](std::uint32_t l, std::uint32_t r) { return before(records_[l], records_[r]); });
  ended_.clear();
  ended_keys_.clear();
  for (const std::uint32_t r : endings_) {
    const Record& record = records_[r];
    ended_.push_back(record);
    ended_keys_.push_back({record.first, record.second, r});
    for (const std::uint32_t side : record.entry)
      if (side != kGone) std::erase(entries_[side].contacts, r);
    free_records_.push_back(r);
  }
  endings_.clear();
}

void ContactService::take_beginnings() {
  std::sort(touches_.begin(), touches_.end(), [](const Touch& l, const Touch& r) { return before(l, r); });
  begun_keys_.clear();
  for (const Touch& touch : touches_) begun_keys_.push_back({touch.first, touch.second, store(touch)});
}

std::uint32_t ContactService::store(const Touch& touch) {
  Entry& a = entries_[touch.first_entry];
  Entry& b = entries_[touch.second_entry];
  Record record{touch.first, touch.second, {a.collider, b.collider}, {a.object, b.object},
                {touch.first_entry, touch.second_entry}, step_, step_, false};
  std::uint32_t at;
  if (free_records_.empty()) {
    at = static_cast<std::uint32_t>(records_.size());
    records_.push_back(std::move(record));
  } else {
    at = free_records_.back();
    free_records_.pop_back();
    records_[at] = std::move(record);
  }
  a.contacts.push_back(at);
  b.contacts.push_back(at);
  return at;
}

// One walk over the ordered list drops the ended contacts and slots the new
// ones in; a step where nothing began or ended leaves it alone.
void ContactService::merge_keys() {
  if (ended_keys_.empty() && begun_keys_.empty()) return;
  merged_keys_.clear();
  std::size_t ended = 0, begun = 0;
  for (const Key& key : keys_) {
    if (ended < ended_keys_.size() && same_pair(ended_keys_[ended], key)) {
      ++ended;
      continue;
    }
    while (begun < begun_keys_.size() && before(begun_keys_[begun], key)) merged_keys_.push_back(begun_keys_[begun++]);
    merged_keys_.push_back(key);
  }
  merged_keys_.insert(merged_keys_.end(), begun_keys_.begin() + static_cast<std::ptrdiff_t>(begun), begun_keys_.end());
  keys_.swap(merged_keys_);
}

// Stay goes to the components that answer it, in the contacts' order; a world
// without any is spared the walk.
void ContactService::deliver_stays() {
  if (world_.contact_stay_listeners() == 0) return;
  for (const Key& key : keys_) {
    const Record& record = records_[key.record];
    if (record.begun_on != step_) deliver(Phase::stay, record);
  }
}

engine::ObjectRef ContactService::object_under_finger() const {
  if (!world_.input().finger_down()) return {};
  const engine::Vec2 point = world_.screen().screen_to_world(world_.input().finger_position());
  const engine::GameObject* top = nullptr;
  // The draw order is walked only when a second collider is under the finger.
  engine::DrawOrder* order = nullptr;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!contains(shapes_[i], point)) continue;
    const engine::GameObject* object = entries_[i].object.get();
    if (!object) continue;
    if (!top) {
      top = object;
      continue;
    }
    if (!order) {
      order = &world_.service<engine::DrawOrder>();
      // Refreshed once per call, before the first comparison; later colliders under the finger use
      // the same order.
      order->refresh();
    }
    if (order->drawn_above(*object, *top)) top = object;
  }
  return top ? top->ref() : engine::ObjectRef{};
}

void ContactService::deliver(Phase phase, const Record& record) {
  for (int side = 0; side < 2; ++side) {
    const engine::Contact contact{record.object[1 - side], record.collider[1 - side]};
    switch (phase) {
      case Phase::begin:
        engine::deliver_hook(world_, record.object[side], "contact begin",
                             [&](engine::Component& c) { c.on_contact_begin(contact); });
        break;
      case Phase::stay:
        engine::deliver_hook(
            world_, record.object[side], "contact stay",
            [](const engine::Component& c) { return c.listens_to_contact_stay(); },
            [&](engine::Component& c) { c.on_contact_stay(contact); });
        break;
      case Phase::end:
        engine::deliver_hook(world_, record.object[side], "contact end",
                             [&](engine::Component& c) { c.on_contact_end(contact); });
        break;
    }
  }
}

}  // namespace physics
