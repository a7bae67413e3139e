/*
 * Checks that one step of the world runs its services and its own work in a fixed order, whichever
 * service was made first. Services, a component, a routine, a delayed call and a posted action
 * each add a line to a journal kept in the world's registry. The test makes the services in the
 * order its case gives, queues the rest, steps once and compares the whole journal.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/harness.h"

using engine::Stage;
using testing_support::Harness;

namespace {

// What a frame did, in order: the services' places and the engine's own steps.
struct Journal {
  std::vector<std::string> entries;
};

// Writers and the final check must all reach the same journal, so it is looked up in the world
// rather than passed around.
Journal& journal_of(engine::World& world) { return world.registry().get<Journal>(); }

const char* place_name(Stage stage) {
  switch (stage) {
    case Stage::input: return "input";
    case Stage::contacts: return "contacts";
    case Stage::ad_clock: return "ad clock";
    case Stage::surfaces: return "surfaces";
    case Stage::animation: return "animation";
  }
  return "?";
}

// Acts at one place only, as the platform layers' services do.
template <Stage kPlace>
struct PlacedService : engine::Service {
  // Each place makes a service type of its own, so a world can hold all five side by side.
  static constexpr Stage kStage = kPlace;
  explicit PlacedService(engine::World& world) : journal(journal_of(world)) {}
  void run() override { journal.entries.push_back(place_name(kPlace)); }
  Journal& journal;
};

// Notes the engine's own steps of the frame.
struct Steps : engine::Component {
  void on_started() override { journal_of(world()).entries.push_back("started"); }
  void on_frame() override {
    journal_of(world()).entries.push_back("frame");
    // Destroyed during its first frame, yet its routine and delayed call still run in that frame;
    // on_destroyed comes only at the end.
    world().destroy(*this);
  }
  void on_destroyed() override { journal_of(world()).entries.push_back("end of frame"); }
  engine::Routine NextFrame() {
    // The routine is started before the step, so this wait ends within that step, just after
    // on_frame.
    co_await engine::next_frame();
    journal_of(world()).entries.push_back("routine");
  }
};

using Make = void (*)(engine::World&);
// Asking for the service is what creates it; the reference it returns is not needed.
template <Stage kPlace>
void make(engine::World& world) {
  world.service<PlacedService<kPlace>>();
}
constexpr Make kInput = make<Stage::input>;
constexpr Make kContacts = make<Stage::contacts>;
constexpr Make kAdClock = make<Stage::ad_clock>;
constexpr Make kSurfaces = make<Stage::surfaces>;
constexpr Make kAnimation = make<Stage::animation>;

struct FirstUseCase {
  std::string name;
  std::vector<Make> made;  // the services, in the order of their first use
};

std::ostream& operator<<(std::ostream& out, const FirstUseCase& c) { return out << c.name; }

class FrameOrder : public ::testing::TestWithParam<FirstUseCase> {};

TEST_P(FrameOrder, ServicesRunAtTheirPlacesInTheTablesOrderWhicheverWasMadeFirst) {
  Harness h;
  for (Make make_service : GetParam().made) make_service(h.world);
  Steps& steps = h.object("Steps").add<Steps>();
  steps.start_routine(steps.NextFrame());
  steps.call_after(0, [&h] { journal_of(h.world).entries.push_back("delayed call"); });
  // Queued last, yet expected first in the journal: posted actions run before the input place.
  h.world.main_thread().post([&h] { journal_of(h.world).entries.push_back("posted action"); });

  h.step();
  EXPECT_EQ(journal_of(h.world).entries,
            (std::vector<std::string>{"posted action", "input", "started", "contacts", "frame", "routine",
                                      "delayed call", "animation", "surfaces", "ad clock", "end of frame"}));
}

// Each case makes all five services, since the expected journal has a line from each.
INSTANTIATE_TEST_SUITE_P(
    FirstUses, FrameOrder,
    ::testing::Values(FirstUseCase{"InTheTablesOrder", {kInput, kContacts, kAdClock, kSurfaces, kAnimation}},
                      FirstUseCase{"InReverse", {kAnimation, kSurfaces, kAdClock, kContacts, kInput}},
                      FirstUseCase{"AnimationFirst", {kAnimation, kAdClock, kSurfaces, kInput, kContacts}},
                      FirstUseCase{"SurfacesFirst", {kSurfaces, kAnimation, kContacts, kAdClock, kInput}}),
    testing_support::CaseName{});

}  // namespace
