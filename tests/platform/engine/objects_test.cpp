/*
 * Checks game objects as a tree and as templates: copying with references, lookup by path,
 * positions under a scaled parent, and refused operations. The last tests show that an exception
 * thrown in a frame hook becomes one error line in the log while the rest of the frame goes on.
 * Each test builds its own harness world, so nothing is carried from one to the next.
 */
#include <gtest/gtest.h>

#include "platform/engine/checked.h"
#include "tests/support/harness.h"

using engine::GameObject;
using engine::ObjectRef;
using engine::Ref;
using testing_support::Harness;

namespace {

struct Linker : engine::Component {
  ObjectRef target;
  Ref<Linker> peer;
  std::vector<ObjectRef> list;
  int value = 0;
};

TEST(Copies, InternalReferencesPointIntoTheCopyAndOutsideOnesStay) {
  Harness h;
  GameObject& outside = h.object("Outside");
  GameObject& tmpl = h.object("Template");
  tmpl.set_active(false);
  GameObject& child = h.object("Child", &tmpl);
  Linker& root_link = tmpl.add<Linker>();
  Linker& child_link = child.add<Linker>();
  root_link.target = child.ref();
  root_link.peer = child_link.self<Linker>();
  // One reference outside the template and one inside it, so the list shows both rules side by
  // side: the first stays, the second is moved over to the copied child.
  root_link.list = {outside.ref(), child.ref()};
  child_link.target = outside.ref();
  child_link.peer = root_link.self<Linker>();
  root_link.value = 7;

  GameObject& copy = h.world.instantiate(tmpl, nullptr);
  copy.set_active(true);
  GameObject& copy_child = copy.child(0);
  Linker* copy_link = copy.get<Linker>();
  Linker* copy_child_link = copy_child.get<Linker>();
  ASSERT_TRUE(copy_link && copy_child_link);
  EXPECT_EQ(copy_link->value, 7);
  EXPECT_EQ(copy_link->target.get(), &copy_child);
  EXPECT_EQ(copy_link->peer.get(), copy_child_link);
  EXPECT_EQ(copy_link->list[0].get(), &outside);
  EXPECT_EQ(copy_link->list[1].get(), &copy_child);
  EXPECT_EQ(copy_child_link->target.get(), &outside);
  EXPECT_EQ(copy_child_link->peer.get(), copy_link);
  EXPECT_EQ(root_link.target.get(), &child) << "the template is untouched";
}

TEST(Copies, CopyOfActiveTemplateIsCreatedAtOnce) {
  Harness h;
  struct Counter : engine::Component {
    explicit Counter(int* c) : created(c) {}
    int* created;
    void on_created() override { ++*created; }
  };
  int created = 0;
  GameObject& tmpl = h.object("T");
  tmpl.add<Counter>(&created);
  // The copy takes over the pointer to the same int, so the original and the copy each add one.
  h.world.instantiate(tmpl, nullptr);
  EXPECT_EQ(created, 2);
}

TEST(Tree, PathsFindAndActiveInHierarchy) {
  Harness h;
  GameObject& canvas = h.object("Canvas");
  GameObject& menu = h.object("LeftMenu", &canvas);
  GameObject& wash = h.object("Wash", &menu);
  EXPECT_EQ(wash.path(), "Canvas/LeftMenu/Wash");
  EXPECT_EQ(h.world.find("Canvas/LeftMenu/Wash"), &wash);
  EXPECT_EQ(h.world.find("Wash"), &wash);
  // A path has to name each step: Wash sits under LeftMenu, not directly under Canvas.
  EXPECT_EQ(h.world.find("Canvas/Wash"), nullptr);
  menu.set_active(false);
  EXPECT_FALSE(wash.active_in_hierarchy());
  EXPECT_TRUE(wash.active_self());
  EXPECT_EQ(h.world.find("Wash"), nullptr) << "a bare name finds active objects only";
  EXPECT_EQ(h.world.find("Canvas/LeftMenu/Wash"), &wash) << "a full path finds inactive ones too";
}

TEST(Tree, ChildOutOfRangeThrowsWithIndexAndSize) {
  Harness h;
  GameObject& o = h.object("Panel");
  h.object("Only", &o);
  try {
    (void)o.child(3);
    // Reached only if child(3) returns, which would mean the range check is gone.
    FAIL();
  } catch (const engine::ContentIndexError& e) {
    EXPECT_NE(std::string(e.what()).find("3"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("size 1"), std::string::npos);
  }
}

TEST(Tree, WorldPositionFollowsParentScaleAndFlatZ) {
  Harness h;
  GameObject& parent = h.object("P");
  parent.set_local_position({10, 0, 0});
  parent.set_local_scale({2, 2, 0});
  GameObject& child = h.object("C", &parent);
  child.set_local_position({1, 1, 5});
  // Parent offset plus scaled child: 10 + 1 * 2 = 12 for x and 0 + 1 * 2 = 2 for y.
  EXPECT_FLOAT_EQ(child.world_position().x, 12);
  EXPECT_FLOAT_EQ(child.world_position().y, 2);
  // The way back divides by the scale: (20 - 10) / 2 = 5 and 4 / 2 = 2. The z scale is 0 and
  // cannot be divided by, so z keeps its 5.
  child.set_world_position({20, 4, 0});
  EXPECT_FLOAT_EQ(child.local_position().x, 5);
  EXPECT_FLOAT_EQ(child.local_position().y, 2);
  EXPECT_FLOAT_EQ(child.local_position().z, 5) << "a parent flat on z leaves the child its own z";
}

TEST(Tree, MovingUnderOwnChildIsRefused) {
  Harness h;
  GameObject& a = h.object("A");
  GameObject& b = h.object("B", &a);
  // B is a child of A, so this would close a loop in the tree.
  EXPECT_THROW(a.set_parent(&b), std::logic_error);
}

TEST(Exceptions, CallbackFaultIsOneErrorLineAndTheFrameGoesOn) {
  Harness h;
  struct Faulty : engine::Component {
    std::vector<int> spots{1, 2, 3};
    void on_frame() override { (void)engine::content_at(spots, 10, "spots"); }
  };
  struct Healthy : engine::Component {
    int frames = 0;
    void on_frame() override { ++frames; }
  };
  GameObject& o = h.object("Pump");
  o.add<Faulty>();
  // Added after Faulty on the same object, so its counter shows that a throw in one component does
  // not stop the next one.
  Healthy& healthy = o.add<Healthy>();
  h.step(2);
  EXPECT_EQ(healthy.frames, 2);
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 2);
  EXPECT_TRUE(h.logged("Faulty"));
  EXPECT_TRUE(h.logged("'Pump'"));
  EXPECT_TRUE(h.logged("spots index 10 out of range (size 3)"));
}

TEST(Exceptions, EmptyHandleUseIsContained) {
  Harness h;
  struct Dangling : engine::Component {
    ObjectRef gone;
    void on_frame() override { gone->set_active(false); }
  };
  GameObject& doomed = h.object("Doomed");
  Dangling& d = h.object("User").add<Dangling>();
  d.gone = doomed.ref();
  // The object goes at the end of the first frame: the hook works in frame 1 and throws on the
  // empty handle in frame 2, giving one error.
  h.world.destroy(doomed);
  h.step(2);
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 1) << "the first frame still finds it";
}

}  // namespace
