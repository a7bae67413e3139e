/*
 * Steps a world frame by frame and checks which begin, stay and end events overlapping colliders
 * send to the components of both objects. Journals on the objects write into one list shared by
 * the fixture, as frame number, own label, event and the other object's name, so timing and
 * delivery order are both checked. Contacts are worked out before the updates of their frame: a
 * move made between two steps shows in the next one, a move made inside an update a frame later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/contact_service.h"
#include "platform/physics/polygon_collider.h"
#include "tests/platform/physics/contact_journal.h"
#include "tests/support/harness.h"

using engine::GameObject;
using engine::Vec2;
using physics::BoxCollider;
using physics_testing::ContactJournal;
using Lines = std::vector<std::string>;

namespace {

// Runs `act` from its own per-frame update on frame `on_frame`.
struct Director : engine::Component {
  Director(std::uint64_t frame_, std::function<void()> act_) : frame(frame_), act(std::move(act_)) {}
  std::uint64_t frame;
  std::function<void()> act;
  // Equality makes `act` fire in one frame and not in later ones; what it changes in frame N
  // reaches the contact lines in frame N + 1.
  void on_frame() override {
    if (world().time().frame == frame) act();
  }
};

class ContactsTest : public ::testing::Test {
 protected:
  // A unit box at (x, 0) with a journal labelled by the lower-case name.
  GameObject& body(const std::string& name, float x) {
    GameObject& o = h.object(name);
    o.set_local_position({x, 0, 0});
    o.add<BoxCollider>(Vec2{1, 1});
    // In a line such as "2 a begin B" the lower-case word is therefore the listener and the
    // capital one the object it met.
    listen(o, lower(name));
    return o;
  }
  ContactJournal& listen(GameObject& o, const std::string& label) { return o.add<ContactJournal>(&lines, label); }
  void move(GameObject& o, float x) { o.set_local_position({x, 0, 0}); }
  static std::string lower(std::string s) {
    // std::tolower is undefined for negative values other than EOF and a plain char can be
    // negative, hence the cast.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }
  // Empties the list while returning it, so the next expectation sees just the lines written since
  // this call.
  Lines take() { return std::exchange(lines, {}); }

  testing_support::Harness h;
  Lines lines;
};

TEST_F(ContactsTest, BeginOnTheFirstFrameStayWhileOverlappingEndWhenApart) {
  GameObject& a = body("A", 0);
  GameObject& b = body("B", 5);
  (void)a;
  h.step();
  EXPECT_EQ(take(), Lines{});
  // Unit boxes reach 0.5 to either side, so centres 0.5 apart overlap and centres 5 apart do not.
  move(b, 0.5f);
  h.step(3);
  EXPECT_EQ(take(), (Lines{"2 a begin B", "2 b begin A", "3 a stay B", "3 b stay A", "4 a stay B", "4 b stay A"}));
  move(b, 5);
  // The second frame adds no line, which shows that an end is reported once.
  h.step(2);
  EXPECT_EQ(take(), (Lines{"5 a end B", "5 b end A"}));
}

TEST_F(ContactsTest, ContactsSeeTheTransformsOfTheFrameBeforeTheUpdates) {
  body("A", 0);
  GameObject& b = body("B", 5);
  b.add<Director>(2, [&] { move(b, 0); });
  h.step(3);
  EXPECT_EQ(take(), (Lines{"3 a begin B", "3 b begin A"})) << "moved in the update of frame 2, seen at frame 3";
}

struct ReshapeCase {
  const char* name;
  std::function<void(GameObject& standing)> reshape;
};

class ContactReshapeTest : public ContactsTest, public ::testing::WithParamInterface<ReshapeCase> {};

// A spans -0.5 to 0.5 and B 2.5 to 3.5; each row has to close that gap by changing A or its
// parent. Two quiet frames come first so that A is a standing collider, not a new one, when the
// change arrives.
TEST_P(ContactReshapeTest, StandingColliderThatChangesIsSeenAtOnce) {
  GameObject& holder = h.object("Holder");
  GameObject& a = h.object("A", &holder);
  a.add<BoxCollider>(Vec2{1, 1});
  listen(a, "a");
  body("B", 3);
  h.step(2);
  EXPECT_EQ(take(), Lines{});
  GetParam().reshape(a);
  h.step();
  EXPECT_EQ(take(), (Lines{"3 a begin B", "3 b begin A"}));
}

const ReshapeCase kReshapes[] = {
    {"Resized", [](GameObject& a) { a.get<BoxCollider>()->set_size({6, 1}); }},
    {"Offset", [](GameObject& a) { a.get<BoxCollider>()->set_offset({2.5f, 0}); }},
    {"Moved", [](GameObject& a) { a.set_local_position({2.5f, 0, 0}); }},
    {"Scaled", [](GameObject& a) { a.set_local_scale({6, 1, 1}); }},
    {"ParentMoved", [](GameObject& a) { a.parent()->set_local_position({2.5f, 0, 0}); }},
    {"ParentTurned",
     [](GameObject& a) {
       // At (0, 3) A is still clear of B; turning the parent by -90 degrees carries it to (3, 0),
       // right onto B.
       a.set_local_position({0, 3, 0});
       a.parent()->set_local_euler({0, 0, -90});
     }},
};

INSTANTIATE_TEST_SUITE_P(Reshapes, ContactReshapeTest, ::testing::ValuesIn(kReshapes),
                         [](const auto& info) { return std::string(info.param.name); });

// A collider whose own transform never changes, carried onto A (a unit box at the
// origin) by a change somewhere above it. B starts at x = 10 as the child of
// Parent (at x = 10) under Grand (at the origin).
struct CarryCase {
  const char* name;
  // Has to bring B onto A without setting B's own local position.
  std::function<void(testing_support::Harness& h, GameObject& grand, GameObject& parent, GameObject& b)> carry;
};

class ContactCarryTest : public ContactsTest, public ::testing::WithParamInterface<CarryCase> {};

const CarryCase kCarries[] = {
    {"GrandparentMoved", [](testing_support::Harness&, GameObject& grand, GameObject&, GameObject&) { grand.set_local_position({-10, 0, 0}); }},
    {"ParentMoved", [](testing_support::Harness&, GameObject&, GameObject& parent, GameObject&) { parent.set_local_position({0, 0, 0}); }},
    {"GrandparentScaledDown",
     [](testing_support::Harness&, GameObject& grand, GameObject&, GameObject&) { grand.set_local_scale({0.01f, 0.01f, 1}); }},
    {"GrandparentTurnedHalfway",
     [](testing_support::Harness&, GameObject& grand, GameObject&, GameObject&) {
       // The half turn sends Parent's local (10, 0) to (-10, 0), and Grand at x = 10 brings it to
       // the origin. One line alone would leave B at 20 or at -10.
       grand.set_local_position({10, 0, 0});
       grand.set_local_euler({0, 0, 180});
     }},
    {"MovedUnderAnotherParent",
     [](testing_support::Harness& h, GameObject&, GameObject&, GameObject& b) { b.set_parent(&h.object("Home")); }},
    {"ParentMovedUnderAnotherGrandparent",
     [](testing_support::Harness& h, GameObject&, GameObject& parent, GameObject&) {
       // The contact depends on set_parent keeping the local position: Parent's 10 under Away's
       // -10 gives 0.
       GameObject& away = h.object("Away");
       away.set_local_position({-10, 0, 0});
       parent.set_parent(&away);
     }},
    {"ParentMovedTwiceAroundANewSibling",
     [](testing_support::Harness& h, GameObject& grand, GameObject& parent, GameObject&) {
       // The first move goes away from A, then a collider joins beside Parent, then the second
       // move lands on A. Having handled the first change must not hide the second.
       parent.set_local_position({11, 0, 0});
       GameObject& sibling = h.object("Sibling", &grand);
       sibling.set_local_position({30, 0, 0});
       sibling.add<BoxCollider>(Vec2{1, 1});
       parent.set_local_position({0, 0, 0});
     }},
    {"ParentPlacedInTheWorldAgain",
     [](testing_support::Harness&, GameObject&, GameObject& parent, GameObject&) { parent.set_world_position({0, 0, 0}); }},
};

TEST_P(ContactCarryTest, ColliderCarriedByAChangeAboveItIsSeenAtTheNextStep) {
  body("A", 0);
  GameObject& grand = h.object("Grand");
  GameObject& parent = h.object("Parent", &grand);
  parent.set_local_position({10, 0, 0});
  GameObject& b = h.object("B", &parent);
  b.add<BoxCollider>(Vec2{1, 1});
  listen(b, "b");
  h.step(2);
  ASSERT_EQ(take(), Lines{});
  GetParam().carry(h, grand, parent, b);
  h.step();
  EXPECT_EQ(take(), (Lines{"3 a begin B", "3 b begin A"}));
  // The top is Grand, Home or Away, depending on the row. A root's own scale and turn do not apply
  // to its position, so B moves by the full 50 in each row.
  GameObject* root = &b;
  while (root->parent()) root = root->parent();
  root->set_local_position(root->local_position() + engine::Vec3{50, 0, 0});
  h.step();
  EXPECT_EQ(take(), (Lines{"4 a end B", "4 b end A"})) << "and carried away again by its root";
}

INSTANTIATE_TEST_SUITE_P(Carries, ContactCarryTest, ::testing::ValuesIn(kCarries),
                         [](const auto& info) { return std::string(info.param.name); });

// Many standing sensors and a few movers, one of them jumping: every landing on
// a sensor is a first touch, however many stand still.
TEST_F(ContactsTest, FewMoversAmongManyStandingSensorsEnterEachOnce) {
  // Neighbours share an edge, which does not count as touching, and sensors carry no journal, so
  // the list holds lines of the movers alone.
  for (int i = 0; i < 300; ++i) {
    GameObject& sensor = h.object("Sensor");
    sensor.set_local_position({static_cast<float>(i), 0, 0});
    sensor.add<BoxCollider>(Vec2{1, 1});
  }
  std::vector<ContactJournal*> movers;
  for (int k = 0; k < 3; ++k) {
    GameObject& mover = h.object("M" + std::to_string(k));
    mover.set_local_position({-10, 5.0f * k, 0});
    mover.add<BoxCollider>(Vec2{0.5f, 0.5f});
    movers.push_back(&listen(mover, "m"));
  }
  h.step();
  // Mover 0 runs along the row, mover 1 jumps two sensors a frame, mover 2 stays above.
  for (int x = 0; x < 300; ++x) {
    movers[0]->object().set_local_position({static_cast<float>(x), 0, 0});
    // Runs through 0, 2, ... 298 and starts over, so it lands on the 150 even sensors twice: 300
    // begins, none on the sensor of the frame before. At height 0.2 it still overlaps the row.
    movers[1]->object().set_local_position({static_cast<float>(2 * x % 300), 0.2f, 0});
    h.step();
  }
  const Lines seen = take();
  // Matching the sensor name leaves out the contact between movers 0 and 1, which meet at x = 0.
  const auto begins = std::count_if(seen.begin(), seen.end(),
                                    [](const std::string& line) { return line.find(" m begin Sensor") != std::string::npos; });
  EXPECT_EQ(begins, 300 + 300) << "movers 0 and 1 land on a new sensor every frame, mover 2 on none";
}

TEST_F(ContactsTest, RedrawnPolygonIsSeenAtOnce) {
  GameObject& blade = h.object("Blade");
  auto& outline = blade.add<physics::PolygonCollider>(std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}});
  listen(blade, "blade");
  body("Dot", 2.5f);
  h.step();
  // The outline grows from x = 1 to x = 3 while Dot starts at x = 2. The collider is changed in
  // place, so it stays ahead of Dot in the delivery order.
  outline.set_points({{0, 0}, {3, 0}, {3, 0.2f}, {0, 0.2f}});
  h.step();
  EXPECT_EQ(take(), (Lines{"2 blade begin Dot", "2 dot begin Blade"}));
}

// Counts the contacts its object begins, split by the other object's name.
struct BeginCounter : engine::Component {
  std::map<std::string, int> begins;
  void on_contact_begin(const engine::Contact& c) override { ++begins[c.other->name()]; }
};

TEST_F(ContactsTest, SweepAlongARowOfEdgeToEdgeSensorsEntersEachOncePerPass) {
  constexpr int kSensors = 20;
  // The sensors cover -5 to 195 and the sweeper reaches 8 to either side. At 0 it overlaps the
  // first two, at 199 still the last, so the jump back to 0 ends one pass and begins the next.
  constexpr std::uint64_t kPass = 10 * kSensors;
  std::vector<BeginCounter*> sensors;
  for (int i = 0; i < kSensors; ++i) {
    GameObject& sensor = h.object("Sensor");
    sensor.set_local_position({10.0f * static_cast<float>(i), 0, 0});
    sensor.add<BoxCollider>(Vec2{10, 10});
    sensors.push_back(&sensor.add<BeginCounter>());
  }
  GameObject& sweeper = h.object("Sweeper");
  sweeper.add<BoxCollider>(Vec2{16, 16});
  auto& counter = sweeper.add<BeginCounter>();
  struct Slide : engine::Component {
    // The local class may read kPass because it is constexpr; an ordinary local variable would not
    // compile here.
    void on_frame() override { object().set_local_position({static_cast<float>(world().time().frame % kPass), 0, 0}); }
  };
  sweeper.add<Slide>();
  // Contacts see the position set a frame earlier, so frames 1 to 600 cover positions 0 to 199
  // three times.
  h.step(3 * static_cast<int>(kPass));
  EXPECT_EQ(counter.begins["Sensor"], 3 * kSensors);
  for (const BeginCounter* sensor : sensors) {
    EXPECT_EQ(sensor->begins.count("Sensor"), 0u) << "sensors that share an edge do not touch";
    EXPECT_EQ(sensor->begins.at("Sweeper"), 3);
  }
}

TEST_F(ContactsTest, ContactCountFollowsTheOverlaps) {
  body("A", 0);
  GameObject& b = body("B", 0.5f);
  body("C", 0.9f);
  h.step();
  const auto& contacts = h.world.service<physics::ContactService>();
  // The distances are 0.5, 0.4 and 0.9, all under 1. With B moved to 9, the pair of A and C
  // remains.
  EXPECT_EQ(contacts.contact_count(), 3u);
  move(b, 9);
  h.step();
  EXPECT_EQ(contacts.contact_count(), 1u);
}

struct EndCase {
  const char* name;
  std::function<void(engine::World&, GameObject& a, GameObject& b)> act;
  // Compared with the lines of frames 3 and 4 together, so frame 4 has to be silent.
  Lines frame_3;
};

class ContactEndTest : public ContactsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ContactEndTest, EndsAtTheNextContactsStepToTheSidesStillThere) {
  GameObject& a = body("A", 0);
  GameObject& b = body("B", 0.5f);
  GameObject& director = h.object("Director");
  // Frame 2's contacts are delivered before this update, so its stays still appear and the end
  // falls in frame 3.
  director.add<Director>(2, [&] { GetParam().act(h.world, a, b); });
  h.step(2);
  EXPECT_EQ(take(), (Lines{"1 a begin B", "1 b begin A", "2 a stay B", "2 b stay A"}));
  h.step(2);
  EXPECT_EQ(take(), GetParam().frame_3);
}

// Losing a collider leaves its object listening, so both sides hear the end. An inactive or
// destroyed object hears nothing; the survivor gets the name of an inactive one and "(gone)" for a
// destroyed one.
const EndCase kEnds[] = {
    {"ColliderOfTheFirstDisabled", [](engine::World&, GameObject& a, GameObject&) { a.get<BoxCollider>()->set_enabled(false); },
     {"3 a end B", "3 b end A"}},
    {"ColliderOfTheSecondDisabled", [](engine::World&, GameObject&, GameObject& b) { b.get<BoxCollider>()->set_enabled(false); },
     {"3 a end B", "3 b end A"}},
    {"FirstDeactivated", [](engine::World&, GameObject& a, GameObject&) { a.set_active(false); }, {"3 b end A"}},
    {"SecondDeactivated", [](engine::World&, GameObject&, GameObject& b) { b.set_active(false); }, {"3 a end B"}},
    {"FirstDestroyed", [](engine::World& w, GameObject& a, GameObject&) { w.destroy(a); }, {"3 b end (gone)"}},
    {"SecondDestroyed", [](engine::World& w, GameObject&, GameObject& b) { w.destroy(b); }, {"3 a end (gone)"}},
    {"ColliderOfTheFirstDestroyed", [](engine::World& w, GameObject& a, GameObject&) { w.destroy(*a.get<BoxCollider>()); },
     {"3 a end B", "3 b end A"}},
    {"ParentOfTheSecondDeactivated",
     [](engine::World& w, GameObject&, GameObject& b) {
       GameObject& holder = w.create_object("Holder");
       b.set_parent(&holder);
       holder.set_active(false);
     },
     {"3 a end B"}},
};

INSTANTIATE_TEST_SUITE_P(Ends, ContactEndTest, ::testing::ValuesIn(kEnds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactsTest, EndAfterADestroyedColliderNamesTheObjectButNoCollider) {
  GameObject& a = body("A", 0);
  GameObject& b = body("B", 0.5f);
  h.step();
  h.world.destroy(*a.get<BoxCollider>());
  // Unlike disabling, destroying between frames still leaves a stay in frame 2; the end follows in
  // frame 3, hence two steps.
  h.step(2);
  const ContactJournal& heard = *b.get<ContactJournal>();
  EXPECT_EQ(heard.last_contact.other, a.ref());
  // The object lives on and can be named, but its collider is gone when the end is delivered, so
  // the reference reads as empty.
  EXPECT_FALSE(heard.last_contact.other_collider);
  EXPECT_EQ(take(), (Lines{"1 a begin B", "1 b begin A", "2 a stay B", "2 b stay A", "3 a end B", "3 b end A"}));
}

TEST_F(ContactsTest, BeginsAgainWhenTheColliderComesBack) {
  GameObject& a = body("A", 0);
  body("B", 0.5f);
  h.step();
  // Gives the end in frame 2 and silence in frame 3; coming back, the collider joins anew, behind
  // B.
  a.get<BoxCollider>()->set_enabled(false);
  h.step(2);
  a.get<BoxCollider>()->set_enabled(true);
  h.step();
  EXPECT_EQ(take(), (Lines{"1 a begin B", "1 b begin A", "2 a end B", "2 b end A", "4 b begin A", "4 a begin B"}))
      << "the collider that came back joined after B, so B's side hears first";
}

TEST_F(ContactsTest, OffAndOnBetweenTwoFramesEndsAndBeginsInOneStep) {
  GameObject& a = body("A", 0);
  body("B", 0.5f);
  h.step();
  // No frame sees A inactive, yet the contact ends and begins again instead of staying. A is
  // active once more at delivery, so it hears its own end too.
  a.set_active(false);
  a.set_active(true);
  h.step();
  EXPECT_EQ(take(), (Lines{"1 a begin B", "1 b begin A", "2 a end B", "2 b end A", "2 b begin A", "2 a begin B"}));
}

TEST_F(ContactsTest, ColliderDisabledInsideItsBeginStillLetsTheOtherSideHearIt) {
  GameObject& a = body("A", 0);
  body("B", 0.5f);
  // Disables the collider between the two deliveries of one contact: B's begin must still come,
  // and the end waits for frame 2.
  a.get<ContactJournal>()->then = [&](ContactJournal&, const std::string& event) {
    if (event == "begin") a.get<BoxCollider>()->set_enabled(false);
  };
  h.step(3);
  EXPECT_EQ(take(), (Lines{"1 a begin B", "1 b begin A", "2 a end B", "2 b end A"}));
}

TEST_F(ContactsTest, EveryLiveComponentOfBothObjectsHearsIt) {
  GameObject& a = body("A", 0);
  ContactJournal& second = listen(a, "a2");
  listen(a, "a-off").set_enabled(false);
  GameObject& b = body("B", 0.5f);
  h.step();
  EXPECT_EQ(take(), (Lines{"1 a begin B", "1 a2 begin B", "1 b begin A"}));
  EXPECT_EQ(second.last_contact.other, b.ref());
  EXPECT_EQ(second.last_contact.other_collider, b.get<BoxCollider>()->self<engine::Component>());
  EXPECT_EQ(b.get<ContactJournal>()->last_contact.other_collider, a.get<BoxCollider>()->self<engine::Component>());
}

TEST_F(ContactsTest, ColliderAddedToAnObjectThatAlreadyHasAJournal) {
  GameObject& a = h.object("A");
  listen(a, "a");
  body("B", 0);
  h.step();
  EXPECT_EQ(take(), Lines{});
  // The journal was there first, but order goes by when colliders join, so B hears first.
  a.add<physics::CircleCollider>(0.5f);
  h.step();
  EXPECT_EQ(take(), (Lines{"2 b begin A", "2 a begin B"}));
}

TEST_F(ContactsTest, CollidersOfOneObjectNeverTouchButAChildIsAnotherBody) {
  GameObject& p = body("P", 0);
  // Shifted by 0.3, this box overlaps the first without a contact. C sits on both boxes, and its
  // two contacts are not merged into one.
  p.add<BoxCollider>(Vec2{1, 1}, Vec2{0.3f, 0});
  h.step(2);
  EXPECT_EQ(take(), Lines{});
  GameObject& c = h.object("C", &p);
  c.add<BoxCollider>(Vec2{1, 1});
  listen(c, "c");
  h.step();
  EXPECT_EQ(take(), (Lines{"3 p begin C", "3 c begin P", "3 p begin C", "3 c begin P"}))
      << "one contact for each of the parent's colliders";
}

TEST_F(ContactsTest, DeliveredInTheOrderTheCollidersJoined) {
  GameObject& x = h.object("X");
  GameObject& y = h.object("Y");
  GameObject& z = h.object("Z");
  for (GameObject* o : {&x, &y, &z}) listen(*o, lower(o->name()));
  // Objects and journals are made as X, Y, Z but colliders as Z, X, Y, so the order of the lines
  // shows which one counts: pairs ZX, ZY, XY, the earlier collider told first.
  z.add<BoxCollider>(Vec2{1, 1});
  x.add<BoxCollider>(Vec2{1, 1});
  y.add<BoxCollider>(Vec2{1, 1});
  h.step();
  EXPECT_EQ(take(), (Lines{"1 z begin X", "1 x begin Z", "1 z begin Y", "1 y begin Z", "1 x begin Y", "1 y begin X"}));
}

TEST_F(ContactsTest, PartingsComeBeforeFirstTouchesAndThoseBeforeOngoingContacts) {
  body("A", 0);
  GameObject& b = body("B", 0.9f);
  body("C", 2.5f);
  body("D", 3.4f);
  h.step();
  EXPECT_EQ(take(), (Lines{"1 a begin B", "1 b begin A", "1 c begin D", "1 d begin C"}));
  // B is now 1.8 from A, 0.7 from C and 1.6 from D, so an end, a begin and a stay fall in one
  // frame.
  move(b, 1.8f);  // leaves A, reaches C
  h.step();
  EXPECT_EQ(take(), (Lines{"2 a end B", "2 b end A", "2 b begin C", "2 c begin B", "2 c stay D", "2 d stay C"}));
}

TEST_F(ContactsTest, InactiveObjectsAndDisabledCollidersTouchNothingUntilTheyComeOn) {
  GameObject& a = body("A", 0);
  a.set_active(false);
  GameObject& b = body("B", 0.5f);
  b.get<BoxCollider>()->set_enabled(false);
  body("C", 5);
  h.step(2);
  EXPECT_EQ(take(), Lines{});
  // The two have overlapped from the start, so switching them on counts as a first touch, not a
  // stay.
  a.set_active(true);
  b.get<BoxCollider>()->set_enabled(true);
  h.step();
  EXPECT_EQ(take(), (Lines{"3 a begin B", "3 b begin A"}));
}

TEST_F(ContactsTest, ThrowingListenerCostsOnlyItsOwnCall) {
  GameObject& a = body("A", 0);
  // The journal writes its line before calling `then`, so "1 a begin B" is there although the call
  // throws. The exception has to end as one logged error and leave A's second journal and B
  // undisturbed.
  a.get<ContactJournal>()->then = [](ContactJournal&, const std::string&) { throw std::runtime_error("torn thread"); };
  listen(a, "a2");
  body("B", 0.5f);
  h.step();
  EXPECT_EQ(take(), (Lines{"1 a begin B", "1 a2 begin B", "1 b begin A"}));
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 1);
  EXPECT_TRUE(h.logged("contact begin"));
  EXPECT_TRUE(h.logged("torn thread"));
}

TEST_F(ContactsTest, CollidersBuiltInASceneJoinWhenTheBuildEnds) {
  h.world.build([&] {
    body("A", 0);
    body("B", 0.5f);
  });
  h.step();
  EXPECT_EQ(take(), (Lines{"1 a begin B", "1 b begin A"}));
}

TEST_F(ContactsTest, CopyOfATemplateIsABodyOfItsOwn) {
  GameObject& original = body("A", 0);
  h.step();
  GameObject& copy = h.world.instantiate(original, nullptr);
  // The copied journal keeps its label and list, so both lines start with "a"; the new name tells
  // which side heard which.
  copy.set_name("Copy");
  h.step();
  EXPECT_EQ(take(), (Lines{"2 a begin Copy", "2 a begin A"}));
}

TEST_F(ContactsTest, SceneLoadEndsNothingForTheUnloadedButTellsThePersistent) {
  // The builder makes a new Room at each load, so the end and begin of frame 3 concern two objects
  // of one name.
  h.world.scenes().add("Room", [this](engine::World&) { body("Room", 0); });
  GameObject& keeper = body("Keeper", 0.5f);
  h.world.keep_across_scenes(keeper);
  h.world.load_scene_now(0);
  h.step();
  EXPECT_EQ(take(), (Lines{"1 keeper begin Room", "1 room begin Keeper"}));
  // Unlike load_scene_now(), this waits: frame 2 still meets the old Room. Its journal writes to
  // the same list, so the absence of "room end" shows it was told nothing.
  h.world.load_scene(0);
  h.step(2);
  EXPECT_EQ(take(), (Lines{"2 keeper stay Room", "2 room stay Keeper", "3 keeper end (gone)", "3 keeper begin Room",
                           "3 room begin Keeper"}));
}

}  // namespace
