#include "platform/physics/contact_service.h"

#include <algorithm>
#include <utility>

#include "platform/engine/draw_order.h"
#include "platform/engine/hook_delivery.h"
#include "platform/engine/object.h"

namespace physics {

namespace {

bool before(std::uint64_t first_a, std::uint64_t second_a, std::uint64_t first_b, std::uint64_t second_b) {
  return first_a < first_b || (first_a == first_b && second_a < second_b);
}

}  // namespace

void ContactService::add(Collider& collider) {
  if (collider.registration_ != 0) return;
  collider.registration_ = next_registration_++;
  Entry entry;
  entry.collider = collider.self<Collider>();
  entry.object = collider.object_ref();
  entry.registration = collider.registration_;
  rebuilds_.push_back(entry.registration);
  by_object_.emplace(entry.object.id().key(), entry.registration);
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
  const auto [from, to] = by_object_.equal_range(it->object.id().key());
  for (auto at = from; at != to; ++at)
    if (at->second == it->registration) {
      by_object_.erase(at);
      break;
    }
  world_.watch_moves(collider.object(), false);
  entries_changed_ = true;
}

void ContactService::reshape(Collider& collider) {
  const auto it = entry_of(collider.registration_);
  if (it != entries_.end()) queue_rebuild(*it);
}

void ContactService::queue_rebuild(Entry& entry) {
  if (entry.rebuild_due) return;
  entry.rebuild_due = true;
  rebuilds_.push_back(entry.registration);
}

// The colliders on every watched object the world saw move.
void ContactService::queue_moved() {
  world_.take_moved(moved_);
  for (const engine::ObjectRef& ref : moved_) {
    const engine::GameObject* object = ref.get();
    if (!object || !object->moves_watched()) continue;
    const auto [from, to] = by_object_.equal_range(ref.id().key());
    for (auto at = from; at != to; ++at)
      if (const auto it = entry_of(at->second); it != entries_.end()) queue_rebuild(*it);
  }
}

void ContactService::run() {
  drop_gone_entries();
  queue_moved();
  update_shapes();
  find_touches();
  sort_out_contacts();
  const engine::ObjectRef under_finger = object_under_finger();
  // Partings first, so a component that slides from one target onto the next
  // hears the old one end before the new one begins; then first touches, then
  // the contacts that go on.
  for (const Record& r : ended_) deliver(Phase::end, r);
  for (const Record& r : begun_) deliver(Phase::begin, r);
  for (const Record& r : stayed_) deliver(Phase::stay, r);
  hover_.update(world_, under_finger);
}

void ContactService::drop_gone_entries() {
  if (!entries_changed_) return;
  entries_changed_ = false;
  renumbered_.clear();
  std::uint32_t kept = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].gone) {
      renumbered_.push_back(SweepAndPrune::kGone);
      continue;
    }
    if (kept != i) {
      entries_[kept] = std::move(entries_[i]);
      std::swap(shapes_[kept], shapes_[i]);  // a swap hands the storage on instead of freeing it
    }
    renumbered_.push_back(kept++);
  }
  entries_.resize(kept);
  shapes_.resize(kept);
  broad_phase_.renumber(renumbered_, kept);
}

void ContactService::update_shapes() {
  for (const std::uint64_t registration : rebuilds_)
    if (const auto it = entry_of(registration); it != entries_.end())
      rebuild_shape(static_cast<std::size_t>(it - entries_.begin()));
  rebuilds_.clear();
}

void ContactService::rebuild_shape(std::size_t at) {
  Entry& e = entries_[at];
  e.rebuild_due = false;
  const Collider* collider = e.collider.get();
  const engine::GameObject* object = e.object.get();
  if (collider && object)
    collider->shape_under(Affine2::of(object->world_matrix()), shapes_[at]);
  else
    shapes_[at].clear();
  broad_phase_.place(static_cast<std::uint32_t>(at), shapes_[at].bounds);
}

void ContactService::find_touches() {
  touches_.clear();
  for (const IndexPair& pair : broad_phase_.find_pairs()) {
    const Entry& a = entries_[pair.first];
    const Entry& b = entries_[pair.second];
    // Two colliders of one object are one body: they never touch each other.
    if (a.object == b.object || !overlaps(shapes_[pair.first], shapes_[pair.second])) continue;
    if (a.registration < b.registration)
      touches_.push_back({a.registration, b.registration, pair.first, pair.second});
    else
      touches_.push_back({b.registration, a.registration, pair.second, pair.first});
  }
  std::sort(touches_.begin(), touches_.end(),
            [](const Touch& l, const Touch& r) { return before(l.first, l.second, r.first, r.second); });
}

ContactService::Record ContactService::record_of(const Touch& touch) const {
  const Entry& a = entries_[touch.first_entry];
  const Entry& b = entries_[touch.second_entry];
  return {touch.first, touch.second, {a.collider, b.collider}, {a.object, b.object}};
}

// Both lists are ordered by their pair of registrations, so one merge walk says
// which contacts ended, which began and which stayed.
void ContactService::sort_out_contacts() {
  ended_.clear();
  begun_.clear();
  stayed_.clear();
  next_contacts_.clear();
  std::size_t old = 0;
  for (const Touch& touch : touches_) {
    while (old < contacts_.size() && before(contacts_[old].first, contacts_[old].second, touch.first, touch.second))
      ended_.push_back(contacts_[old++]);
    const bool known =
        old < contacts_.size() && contacts_[old].first == touch.first && contacts_[old].second == touch.second;
    if (known) {
      stayed_.push_back(contacts_[old++]);
      next_contacts_.push_back(stayed_.back());
    } else {
      begun_.push_back(record_of(touch));
      next_contacts_.push_back(begun_.back());
    }
  }
  while (old < contacts_.size()) ended_.push_back(contacts_[old++]);
  contacts_.swap(next_contacts_);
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
        engine::deliver_hook(world_, record.object[side], "contact stay",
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
