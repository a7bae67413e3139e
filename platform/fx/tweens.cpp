/*
 * Runs an object's named and one-off tweens through shared entry steps. restart_entry resets an
 * entry, begin fixes and writes its start value, and advance_entry adds time, asks phase_at where
 * the tween stands and writes the eased value until the phase is finished. An entry that has
 * played out stays in the named list, ready for another restart, but is removed from the one-off
 * list.
 */
#include "platform/fx/tweens.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/tween_target.h"

namespace fx {
namespace {

// The end values are set exactly: an eased progress of 1 is the target itself,
// not a sum that may miss it by a rounding step.
engine::Vec3 value_at(engine::Vec3 start, engine::Vec3 end, Ease easing, float progress) {
  const float eased = ease(easing, progress);
  if (eased == 0) return start;
  if (eased == 1) return end;
  return engine::lerp(start, end, eased);
}

}  // namespace

Tweens::Tweens(const Tweens& other) : Animated(other) {
  // Going through add gives each copied tween a fresh, idle entry.
  for (const Entry& entry : other.named_) add(entry.tween);
}

void Tweens::add(Tween tween) { named_.push_back(Entry{std::move(tween), {}, 0, false, false, 0}); }

void Tweens::restart(const std::string& id) {
  for (Entry& entry : named_)
    if (entry.tween.id == id) restart_entry(entry);
}

// A paused tween cannot be resumed: a later restart begins again from zero elapsed time.
void Tweens::pause(const std::string& id) {
  for (Entry& entry : named_)
    if (entry.tween.id == id) entry.playing = false;
}

void Tweens::pause_all() {
  for (Entry& entry : named_) entry.playing = false;
  one_offs_.clear();
}

bool Tweens::is_playing(const std::string& id) const {
  return std::any_of(named_.begin(), named_.end(),
                     [&](const Entry& e) { return e.playing && e.tween.id == id; });
}

void Tweens::start_one_off(Tween tween) {
  // Must come before the move below, because it compares against tween.kind. Removing an entry
  // writes nothing, so the object keeps the value reached.
  std::erase_if(one_offs_, [&](const Entry& e) { return e.tween.kind == tween.kind; });
  one_offs_.push_back(Entry{std::move(tween), {}, 0, false, false, 0});
  restart_entry(one_offs_.back());
  // A tween that cannot be driven, or has neither delay nor length, is already over here.
  if (!one_offs_.back().playing) one_offs_.pop_back();
}

bool Tweens::is_one_off_playing(TweenKind kind) const {
  return std::any_of(one_offs_.begin(), one_offs_.end(),
                     [&](const Entry& e) { return e.playing && e.tween.kind == kind; });
}

void Tweens::restart_entry(Entry& entry) {
  if (!can_drive(object(), entry.tween)) {
    world().log().error("tween \"" + entry.tween.id + "\" on " + object().path() +
                        " fades, but the object has no canvas group or graphic");
    entry.playing = false;
    return;
  }
  entry.elapsed = 0;
  entry.playing = true;
  entry.begun = false;
  entry.restarted_on_frame = world().time().frame;
  // With a delay, the start is left for advance_entry to take, so from_current reads the value as
  // it is when the delay ends.
  if (entry.tween.delay <= 0) begin(entry);
  if (entry.tween.duration <= 0) advance_entry(entry, 0);
}

void Tweens::begin(Entry& entry) {
  entry.begun = true;
  entry.start = entry.tween.from_current ? read_value(object(), entry.tween) : entry.tween.from;
  write_value(object(), entry.tween, entry.start);
}

void Tweens::advance_entry(Entry& entry, double dt) {
  entry.elapsed += dt;
  const TweenPhase phase = phase_at(entry.tween.timing(), entry.elapsed);
  if (!phase.begun) return;
  if (!entry.begun) begin(entry);
  write_value(object(), entry.tween, value_at(entry.start, entry.tween.to, entry.tween.easing, phase.progress));
  if (phase.finished) entry.playing = false;
}

void Tweens::advance(double dt) {
  const std::uint64_t frame = world().time().frame;
  // Named tweens go first, so when both lists drive the same value in a frame, the one-off's write
  // stands.
  for (std::vector<Entry>* list : {&named_, &one_offs_})
    for (Entry& entry : *list)
      if (entry.playing && entry.restarted_on_frame != frame) advance_entry(entry, dt);
  std::erase_if(one_offs_, [](const Entry& e) { return !e.playing; });
}

void Tweens::on_enabled() {
  for (Entry& entry : named_)
    if (entry.tween.play_on_enable) restart_entry(entry);
}

}  // namespace fx
