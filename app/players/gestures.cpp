/*
 * Turns gestures into steps of a FingerPlan. The functions queue steps, and the Spot and Check
 * closures they pass along look at the world only when they are called. Larger gestures are built
 * from press, slide and release, each of which closes with next_frame. Those that depend on how
 * the scene responds, repeat_until and rub, need the running World and plan further steps from
 * inside a step.
 */
#include "app/players/gestures.h"

#include <memory>

#include "app/players/scene_reading.h"

namespace players {

using engine::ObjectRef;
using engine::Vec2;
using engine::World;

Spot centre_of(ObjectRef object) {
  return [object](World&) { return centre(*object); };
}

Spot centre_of(std::string path) {
  return [path = std::move(path)](World& world) { return centre(found(world, path)); };
}

Spot hotspot_of(ObjectRef tool) {
  return [tool](World&) { return hotspot(*tool); };
}

Spot point_of(ObjectRef object, Vec2 local) {
  return [object, local](World&) { return screen_point(*object, local); };
}

Spot pixel(Vec2 at) {
  return [at](World&) { return at; };
}

// The plan is held by reference, so it must outlive the Spot; the finger's place is read when the
// Spot is called.
Spot from_finger(const FingerPlan& plan, Vec2 by) {
  return [&plan, by](World&) { return plan.finger() + by; };
}

// Moves the finger by the gap between part and target, which keeps the grip on the tool. With the
// finger at (100, 100), part at (120, 80) and onto at (300, 200) it gives (280, 220).
Spot carried(const FingerPlan& plan, Spot part, Spot onto) {
  return [&plan, part = std::move(part), onto = std::move(onto)](World& world) {
    return plan.finger() + (onto(world) - part(world));
  };
}

void press(FingerPlan& plan, Spot on) {
  plan.press(std::move(on));
  plan.next_frame();
}

void release(FingerPlan& plan) {
  plan.release();
  plan.next_frame();
}

void slide(FingerPlan& plan, Spot to, double seconds) {
  plan.slide(std::move(to), seconds);
  plan.next_frame();
}

void tap(FingerPlan& plan, Spot on) {
  press(plan, std::move(on));
  release(plan);
}

void hold(FingerPlan& plan, Spot on, double seconds, Check until, std::string what) {
  press(plan, std::move(on));
  if (until) wait_until(plan, std::move(until), std::move(what));
  wait(plan, seconds);
  release(plan);
}

void drag(FingerPlan& plan, Spot from, Spot to, double seconds) {
  press(plan, std::move(from));
  slide(plan, std::move(to), seconds);
  release(plan);
}

void carry(FingerPlan& plan, Spot part, Spot onto, double seconds) {
  slide(plan, carried(plan, std::move(part), std::move(onto)), seconds);
}

void slide_along(FingerPlan& plan, std::vector<Leg> path) {
  for (Leg& leg : path) slide(plan, std::move(leg.to), leg.seconds);
}

std::vector<Leg> rows_across(ui::Rect area, float row, double lead, double cross, bool shifted) {
  std::vector<Leg> legs;
  bool rightwards = true;
  // For an area from y 0 to 100 and rows of 50 this gives 25, 75 and 125, or 50 and 100 when
  // shifted. Running on past the lower edge by less than a row keeps that edge covered.
  for (float y = area.min.y + row * (shifted ? 1.0f : 0.5f); y < area.max.y + row; y += row) {
    const Vec2 start{rightwards ? area.min.x - row : area.max.x + row, y};
    const Vec2 end{rightwards ? area.max.x + row : area.min.x - row, y};
    legs.push_back({pixel(start), lead});
    legs.push_back({pixel(end), cross});
    rightwards = !rightwards;
  }
  return legs;
}

namespace {
struct Repeat {
  Check done;
  std::string what;
  Round round;
  double began_at = 0;
};

void next_round(World& world, FingerPlan& plan, const std::shared_ptr<const Repeat>& repeat, int n) {
  // The goal is tested before the patience, so one reached at the last moment still counts as
  // success.
  if (repeat->done(world)) return;
  if (FingerPlan::out_of_patience(world, repeat->began_at)) {
    plan.give_up(world, gave_up_line(repeat->what));
    return;
  }
  repeat->round(world, plan, n);
  // Queued behind the steps the round has just planned, so the goal is looked at again once those
  // are over.
  plan.then([repeat, n](World& w, FingerPlan& p) { next_round(w, p, repeat, n + 1); });
}
}  // namespace

void repeat_until(World& world, FingerPlan& plan, Check done, std::string what, Round round) {
  auto repeat = std::make_shared<const Repeat>(Repeat{std::move(done), std::move(what), std::move(round),
                                                      world.time().game_time});
  next_round(world, plan, repeat, 0);
}

void rub(World& world, FingerPlan& plan, ObjectRef over, Vec2 reach, double swing) {
  if (!over) return;
  repeat_until(
      world, plan, [over](World&) { return !over; }, over->name() + " to be rubbed away",
      [over, reach, swing](World&, FingerPlan& p, int) {
        // Both ends are fixed at the start of a swing: the object may go during it.
        const Vec2 middle = centre(*over);
        // With the middle at x 400 and a reach of 90 the finger swings to 490 and then to 310. The
        // object is still there at this point, as next_round has just tested for it.
        slide_along(p, {{pixel(middle + reach), swing}, {pixel(middle - reach), swing}});
      });
}

void wait(FingerPlan& plan, double seconds) { plan.wait(seconds); }

void wait_until(FingerPlan& plan, Check done, std::string what) {
  plan.wait_until(std::move(done), gave_up_line(what));
}

void wait_until_shown(FingerPlan& plan, ObjectRef object, std::string what) {
  wait_until(plan, [object](World&) { return is_shown(object); }, std::move(what));
}

void wait_until_shown(FingerPlan& plan, std::string path, std::string what) {
  wait_until(plan, [path = std::move(path)](World& world) { return shown(world, path) != nullptr; }, std::move(what));
}

void wait_until_gone(FingerPlan& plan, std::string path, std::string what) {
  wait_until(plan, [path = std::move(path)](World& world) { return shown(world, path) == nullptr; }, std::move(what));
}

void wait_at_most(FingerPlan& plan, double seconds, Check done) {
  plan.then([seconds, done = std::move(done)](World& world, FingerPlan& p) {
    // Read inside the step, so the seconds run from when the plan gets here and not from when it
    // was made.
    const double began_at = world.time().game_time;
    wait_until(
        p, [seconds, began_at, done](World& w) { return done(w) || FingerPlan::has_lasted(w, began_at, seconds); },
        "a short wait to end");
  });
}

bool ad_overlay_up(const World& world) { return shown(world, kAdOverlay) != nullptr; }

void tap_uncovered(FingerPlan& plan, Spot on) {
  wait_until_gone(plan, kAdOverlay, "the ad overlay to close");
  tap(plan, std::move(on));
}

}  // namespace players
