// The placement tools ("Stickers", "Diamonds") and the option frame of the
// pictures they place.
#include "level2/InstantiateObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MyDragScript.h"
#include "game/rewardVideoCalling.h"
#include "level2/InstantiateOptions.h"
#include "platform/engine/draw_order.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/rect_transform.h"
#include "tests/level2/level2_world.h"
#include "tests/support/case_name.h"

using engine::GameObject;
using level2_testing::playing;

namespace {

constexpr double kDt = testing_support::Harness::kDt;

// Each number gives its own name and size (picture 1 is 41 by 31), so a sprite or a size taken
// from the wrong entry cannot pass.
ui::Sprite picture(int k) { return {"sticker" + std::to_string(k) + ".svg", {40.0f + k, 30.0f + k}}; }

struct PlacementTool {
  InstantiateObject* tool = nullptr;
  GameObject* point = nullptr;
  GameObject* pouch = nullptr;  // FinalParent[0]
};

// The left menu, and placement tools named as given, each with its own placement
// point (a trigger area at the origin), its own pouch target and its own hidden
// template of a placed picture (picture, and a frame whose child 1 is OK).
struct PlacementBench {
  explicit PlacementBench(std::vector<std::string> names) {
    h.add_records();
    // Starts with the menu marked as free to use, so that a placement turning LeftDone to false is
    // a visible change.
    h.state().LeftDone = true;
    h.world.build([&] {
      h.add_provider();
      menu = &h.object("LeftMenu");
      level2_testing::add_tweens(*menu, {"Open", "Close"});
      for (const std::string& name : names) tools.push_back(add_tool(name));
    });
    h.step();
    h.trace.clear();
  }

  // Builds one tool with everything it refers to. The test world owns the objects; the returned
  // struct only points at them.
  PlacementTool add_tool(const std::string& name) {
    PlacementTool t;
    GameObject& holder = h.object(name);
    holder.set_local_position({3, 1, 0});
    // The first tool creates the layer and later ones reuse it, so all placement points are
    // siblings and pictures of different tools can be compared in drawing order.
    if (!tools_layer) tools_layer = &h.object("Tools");
    t.point = &h.object("InstantiatePoint", tools_layer);
    t.point->add<physics::BoxCollider>(engine::Vec2{2, 2});
    t.point->set_active(false);
    t.pouch = &h.object("Pouch" + name);
    t.pouch->set_local_position({0.5f, -0.25f, 0});
    GameObject& placed = h.object("Placed" + name);
    placed.add<physics::BoxCollider>(engine::Vec2{0.5f, 0.5f});
    auto& drag = placed.add<MyDragScript>();
    // Bounds no area calculation in these tests would give, so a picture that still has them was
    // left with its template's values.
    drag.X1 = -9;
    drag.X2 = 9;
    drag.Y1 = -7;
    drag.Y2 = 7;
    auto& options = placed.add<InstantiateOptions>();
    // The order of creation matters: Picture must be child 0 and Frame child 1, and inside the
    // frame Ok must be child 1 after Zoom, because the tests reach them by index.
    h.object("Picture", &placed).add<ui::RectTransform>();
    placed.child(0).add<ui::Image>();
    GameObject& frame = h.object("Frame", &placed);
    options.Border = frame.ref();
    h.object("Zoom", &frame);
    GameObject& ok = h.object("Ok", &frame);
    ok.add<ui::Image>().color = {1, 1, 1, 0.5f};
    ok.add<ui::Button>().set_enabled(false);
    placed.set_active(false);
    t.tool = &holder.add<InstantiateObject>();
    for (int k = 0; k < 3; ++k) {
      GameObject& b = level2_testing::add_step_button(h.world, "Picture" + std::to_string(k), holder);
      t.tool->Buttons.push_back(b.ref());
      t.tool->ObjSprites.push_back(picture(k));
    }
    // The three buttons are the holder's first children, so child 2 is the button of picture 2.
    // Its ID 41 is what the unlocked state is stored under, as lock41.
    auto& badge = holder.child(2).add<rewardVideoCalling>();
    badge.ID = 41;
    badge.rewardIcon = h.object("Lock", &holder.child(2)).ref();
    t.tool->InstantiatePoint = t.point->ref();
    t.tool->FinalParent = {t.pouch->ref()};
    t.tool->InstantiateObj = placed.ref();
    t.tool->LeftMenu = menu->ref();
    return t;
  }

  // Gives the last child of the tool's point, or null when nothing waits there. options() follows
  // the result without a check, so it may only be called while a picture is waiting.
  GameObject* waiting(std::size_t tool = 0) const {
    const GameObject& point = *tools[tool].point;
    return point.child_count() == 0 ? nullptr : point.children().back();
  }
  InstantiateOptions& options(std::size_t tool = 0) const { return *waiting(tool)->get<InstantiateOptions>(); }
  bool ok_available(const GameObject& placed) const {
    const GameObject& ok = placed.child(1).child(1);
    return ok.get<ui::Button>()->enabled() && ok.get<ui::Image>()->color == engine::Color{255, 255, 255, 1};
  }

  level2_testing::Level2World h;
  GameObject* menu = nullptr;
  GameObject* tools_layer = nullptr;  // where the placement points wait, as in the scene's tools layer
  std::vector<PlacementTool> tools;
};

TEST(InstantiateObject, APictureWaitsAtThePointWithItsSpriteTheCanvasAndTheMenuAway) {
  PlacementBench b({"Stickers"});
  PlacementTool& t = b.tools[0];
  t.tool->KeyChains(1);
  b.h.step();
  ASSERT_TRUE(t.point->active_self());
  ASSERT_EQ(t.point->child_count(), 1u);
  GameObject& placed = *b.waiting();
  EXPECT_TRUE(placed.active_self());
  EXPECT_EQ(placed.local_position(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(placed.child(0).get<ui::Image>()->sprite, picture(1));
  EXPECT_EQ(placed.child(0).get<ui::RectTransform>()->size, picture(1).native_size);
  EXPECT_EQ(placed.get<MyDragScript>()->canvas, t.tool->canvas);
  EXPECT_EQ(placed.get<InstantiateOptions>()->Placer.get(), t.tool);
  // Done and LeftDone both go false while a picture waits, and both return to true on Ok or
  // Remove.
  EXPECT_FALSE(t.tool->Done);
  EXPECT_FALSE(b.h.state().LeftDone);
  EXPECT_TRUE(playing(*b.menu, "Close"));
  EXPECT_EQ(b.h.cues(), (std::vector<std::int64_t>{0, 0}));
  EXPECT_EQ(b.h.state().Count, 1);
  EXPECT_TRUE(t.tool->Buttons[1]->child(0).active_self());
}

TEST(InstantiateObject, ASecondPictureReplacesTheWaitingOneAndTheMenuStaysAway) {
  PlacementBench b({"Stickers"});
  PlacementTool& t = b.tools[0];
  t.tool->KeyChains(0);
  b.h.step();
  // Halts the Close tween of the first placement, so if it plays afterwards the second placement
  // must have started it.
  b.menu->get<fx::Tweens>()->pause_all();
  t.tool->KeyChains(1);
  b.h.step();
  ASSERT_EQ(t.point->child_count(), 1u);
  EXPECT_EQ(b.waiting()->child(0).get<ui::Image>()->sprite, picture(1));
  EXPECT_FALSE(playing(*b.menu, "Close"));
  EXPECT_EQ(b.h.state().Count, 1) << "each placement tool counts once";
  EXPECT_FALSE(t.tool->Buttons[0]->child(0).active_self());
}

// The drag keeps a placed picture on the pouch's placing area and its frame's
// buttons on the free screen, at the largest zoom it may yet take (1.3 times):
// the bounds are worked out from the areas and the picture's size, in world units.
struct BoundsCase {
  std::string name;
  float picture_width;   // the picture's size (its sprite's), 2 high
  ui::Rect free_screen;  // where the buttons must stay
  // Horizontally, the picture's half width times 1.3 is taken off both sides of the pouch area: -9
  // + 2.6 = -6.4 and 11 - 2.6 = 8.4 for a width of 4. At a width of 30 the reach is 19.5, more
  // than the area's half of 10, so both limits fall on the middle, 1.
  ui::Rect expected;     // the bounds of the picture's position
};

class PlacedPictureBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(PlacedPictureBounds, KeepThePictureOnThePouchAndItsButtonsOnScreen) {
  const BoundsCase& c = GetParam();
  PlacementBench b({"Stickers"});
  PlacementTool& t = b.tools[0];
  b.h.world.build([&] {
    // The pouch's area: 20 x 10 round (1, 0), under a pouch drawn twice its size.
    GameObject& pouch = b.h.object("PouchShown");
    pouch.set_local_scale({2, 2, 1});
    GameObject& area = b.h.object("PlacingArea", &pouch);
    // The pouch's scale of 2 applies to the offset and the size alike: 0.5 becomes 1, and 10 by 5
    // becomes 20 by 10. Bounds worked out from the local numbers would come out wrong.
    area.set_local_position({0.5f, 0, 0});
    area.add<ui::RectTransform>().size = {10, 5};
    GameObject& screen = b.h.object("FreeScreen");
    screen.set_local_position({c.free_screen.center().x, c.free_screen.center().y, 0});
    screen.add<ui::RectTransform>().size = c.free_screen.size();
    t.tool->PlacingArea = {area.ref()};
    t.tool->ControlsArea = screen.ref();
    // The frame's buttons: a row 1 high whose top is 3 above the picture's middle.
    GameObject& frame = b.tools[0].tool->InstantiateObj->child(1);
    // Set on the hidden template, so that the picture KeyChains makes from it already carries the
    // button sizes.
    for (GameObject* button : frame.children()) {
      auto& rect = button->add<ui::RectTransform>();
      rect.size = {1, 1};
      // The row's top is 2.5 + 0.5 = 3 above the middle, or 3.9 at the largest zoom. A screen
      // ending at 6 therefore limits y to 2.1; one ending at -1 would give -4.9, below the pouch's
      // own lower limit of -3.7, so the screen is disregarded.
      button->set_local_position({0, 2.5f, 0});
    }
    t.tool->ObjSprites[0] = {"wide.svg", {c.picture_width, 2}};
  });
  t.tool->KeyChains(0);
  // Read without running a frame: the bounds must be in place when KeyChains returns, before any
  // drag can use them.
  const MyDragScript& drag = *b.waiting()->get<MyDragScript>();
  EXPECT_NEAR(drag.X1, c.expected.min.x, 1e-4f);
  EXPECT_NEAR(drag.X2, c.expected.max.x, 1e-4f);
  EXPECT_NEAR(drag.Y1, c.expected.min.y, 1e-4f);
  EXPECT_NEAR(drag.Y2, c.expected.max.y, 1e-4f);
}

// The pouch area is x -9..11, y -5..5; a picture 4 wide reaches 2.6 either way at
// its largest, and 1.3 up and down; the buttons 3.9 above and none below.
INSTANTIATE_TEST_SUITE_P(
    Areas, PlacedPictureBounds,
    ::testing::Values(BoundsCase{"the whole pouch on a roomy screen", 4, {{-50, -50}, {50, 50}}, {{-6.4f, -3.7f}, {8.4f, 3.7f}}},
                      BoundsCase{"the buttons keep under the top of the screen", 4, {{-50, -50}, {50, 6}},
                                 {{-6.4f, -3.7f}, {8.4f, 2.1f}}},
                      BoundsCase{"the buttons keep off the bar", 4, {{-50, -2}, {50, 50}}, {{-6.4f, -2}, {8.4f, 3.7f}}},
                      BoundsCase{"a picture wider than the pouch keeps to its middle", 30, {{-50, -50}, {50, 50}},
                                 {{1, -3.7f}, {1, 3.7f}}},
                      BoundsCase{"with no room for the buttons over the pouch the pouch wins", 4, {{-50, -50}, {50, -1}},
                                 {{-6.4f, -3.7f}, {8.4f, 3.7f}}}),
    testing_support::CaseName());

TEST(InstantiateObject, WithoutAPlacingAreaThePictureKeepsItsTemplatesBounds) {
  PlacementBench b({"Charms"});
  b.tools[0].tool->KeyChains(0);
  const MyDragScript& drag = *b.waiting()->get<MyDragScript>();
  EXPECT_EQ(drag.X1, -9);
  EXPECT_EQ(drag.X2, 9);
  EXPECT_EQ(drag.Y1, -7);
  EXPECT_EQ(drag.Y2, 7);
}

TEST(InstantiateObject, ANewPictureWaitsOverThePicturesOtherToolsHavePlaced) {
  PlacementBench b({"Stickers", "Diamonds"});
  b.tools[0].tool->KeyChains(0);
  b.h.step();
  b.tools[1].tool->KeyChains(0);
  b.h.step();
  engine::DrawOrder& order = b.h.world.service<engine::DrawOrder>();
  // The order is refreshed after each change and before it is asked, so that the answer reflects
  // the pictures just added.
  order.refresh();
  EXPECT_TRUE(order.drawn_above(*b.waiting(1), *b.waiting(0))) << "the diamond over the sticker";
  // Goes back to the tool that was created first, so the newest picture has to come out on top
  // whatever the order of the tools.
  b.tools[0].tool->KeyChains(1);
  b.h.step();
  order.refresh();
  EXPECT_TRUE(order.drawn_above(*b.waiting(0), *b.waiting(1))) << "the new sticker over the diamond";
}

TEST(InstantiateObject, ALockedPictureIsPlacedOnlyWhenItsRewardArrives) {
  PlacementBench b({"Stickers"});
  PlacementTool& t = b.tools[0];
  t.tool->KeyChains(2);
  // A locked press only remembers its button in BtnID; it shows nothing and counts nothing. The
  // reward callback later completes the placement for that button.
  EXPECT_EQ(t.tool->BtnID, 2);
  EXPECT_FALSE(t.point->active_self());
  EXPECT_EQ(b.h.state().Count, 0);
  b.h.provider->pay_last_reward();
  b.h.step();
  ASSERT_NE(b.waiting(), nullptr);
  EXPECT_EQ(b.waiting()->child(0).get<ui::Image>()->sprite, picture(2));
  EXPECT_EQ(b.h.world.preferences().get_int("lock41"), 2);
  EXPECT_EQ(b.h.state().Count, 1);
}

TEST(InstantiateOptions, ZoomWalksAtMostThreeStepsEitherWayFromTheCreatedSize) {
  PlacementBench b({"Stickers"});
  b.tools[0].tool->KeyChains(0);
  b.h.step();
  InstantiateOptions& o = b.options();
  GameObject& placed = o.object();
  b.h.trace.clear();
  for (int k = 0; k < 4; ++k) {
    o.ZoomIn();
    // One frame more than the 0.2 seconds a size change takes, so that each step has ended before
    // the next press and the scale can be compared closely.
    b.h.run_for(0.2 + kDt);
  }
  EXPECT_EQ(o.i, 3);
  EXPECT_NEAR(placed.local_scale().x, 1.3f, 1e-5f);
  EXPECT_EQ(b.h.cues().size(), 3u) << "the ignored press is silent";
  o.ZoomOut();
  b.h.run_for(0.2 + kDt);
  o.ZoomIn();
  b.h.run_for(0.2 + kDt);
  EXPECT_EQ(o.i, 3);
  EXPECT_NEAR(placed.local_scale().y, 1.3f, 1e-5f);
  // Pressed without waiting, so the limit must hold on the counter and not on the animated size:
  // six presses lead from 3 to -3 and the other two are ignored.
  for (int k = 0; k < 8; ++k) o.ZoomOut();
  b.h.run_for(0.3);
  EXPECT_EQ(o.i, -3);
}

TEST(InstantiateOptions, OkIsAvailableOnlyWhileThePictureOverlapsThePlacementPoint) {
  PlacementBench b({"Stickers"});
  b.tools[0].tool->KeyChains(0);
  b.h.step(2);
  GameObject& placed = *b.waiting();
  EXPECT_TRUE(b.ok_available(placed));
  // The point's area reaches 1 from the origin and the picture's box 0.25 from its middle, so they
  // touch up to a distance of 1.25. At 5 they are apart, at 0.5 they overlap again.
  placed.set_local_position({5, 0, 0});
  b.h.step();
  EXPECT_FALSE(b.ok_available(placed));
  // The template's button was (1, 1, 1) at half alpha, so 255 in the colour shows that it was
  // switched off again and not just left as created.
  EXPECT_EQ(placed.child(1).child(1).get<ui::Image>()->color, (engine::Color{255, 255, 255, 0.5f}));
  placed.set_local_position({0.5f, 0, 0});
  b.h.step();
  EXPECT_TRUE(b.ok_available(placed));
}

TEST(InstantiateOptions, OkFixesThePictureOnThePouchWhereItStands) {
  PlacementBench b({"Stickers"});
  PlacementTool& t = b.tools[0];
  t.tool->KeyChains(0);
  b.h.step();
  GameObject& placed = *b.waiting();
  placed.set_local_position({0.3f, 0.2f, 0});
  placed.set_local_scale({1.2f, 1.2f, 1.2f});
  // The pouch stands at (0.5, -0.25) and the point at the origin, so the local position has to
  // change from (0.3, 0.2) to (-0.2, 0.45) for the picture to stay where it is. That is why world
  // positions are compared.
  const engine::Vec3 where = placed.world_position();
  b.options().Ok();
  b.h.step();
  EXPECT_EQ(placed.parent(), t.pouch);
  EXPECT_NEAR(placed.world_position().x, where.x, 1e-5f);
  EXPECT_NEAR(placed.world_position().y, where.y, 1e-5f);
  EXPECT_EQ(placed.local_scale(), (engine::Vec3{1.2f, 1.2f, 1.2f}));
  EXPECT_EQ(placed.child_count(), 1u) << "the frame is gone";
  EXPECT_EQ(placed.get<MyDragScript>(), nullptr);
  // Once fixed, the picture is only decoration and must not catch presses meant for something
  // else.
  EXPECT_FALSE(placed.child(0).get<ui::Image>()->raycast_target);
  EXPECT_TRUE(placed.active_in_hierarchy());
  EXPECT_FALSE(t.point->active_self());
  EXPECT_TRUE(t.tool->Done);
  EXPECT_TRUE(b.h.state().LeftDone);
  EXPECT_TRUE(playing(*b.menu, "Open"));
}

TEST(InstantiateOptions, RemoveTakesThePictureAwayAndBringsTheMenuBack) {
  PlacementBench b({"Stickers"});
  PlacementTool& t = b.tools[0];
  t.tool->KeyChains(0);
  b.h.step();
  b.options().Remove();
  b.h.step();
  // The picture leaves the point altogether instead of being hidden, so the next placement starts
  // from an empty one.
  EXPECT_EQ(t.point->child_count(), 0u);
  EXPECT_FALSE(t.point->active_self());
  EXPECT_TRUE(t.tool->Done);
  EXPECT_TRUE(b.h.state().LeftDone);
  EXPECT_TRUE(playing(*b.menu, "Open"));
  EXPECT_EQ(b.h.state().Count, 1) << "a removed first placement still counts";
}

TEST(InstantiateOptions, OkAndRemoveActOnTheToolThatPlacedThePicture) {
  struct Case {
    const char* action;
    // A pointer to the member function, so both actions go through the same checks.
    void (InstantiateOptions::*call)();
  };
  for (const Case& c : {Case{"Ok", &InstantiateOptions::Ok}, Case{"Remove", &InstantiateOptions::Remove}}) {
    PlacementBench b({"Stickers", "Diamonds"});
    // The shared instance is the Diamonds tool while the picture belongs to Stickers. An action
    // that went through the instance would finish the wrong tool, and this line makes sure the
    // test can tell.
    ASSERT_EQ(engine::instance_of<InstantiateObject>(b.h.world).get(), b.tools[1].tool) << "the tool created last";
    PlacementTool& stickers = b.tools[0];
    PlacementTool& diamonds = b.tools[1];
    stickers.tool->KeyChains(0);
    b.h.step();
    (b.options(0).*c.call)();
    b.h.step();
    EXPECT_TRUE(stickers.tool->Done) << c.action;
    EXPECT_FALSE(stickers.point->active_self()) << c.action;
    EXPECT_EQ(stickers.point->child_count(), 0u) << c.action;
    // Diamonds never placed anything, so its Done must still be true and its pouch empty.
    EXPECT_TRUE(diamonds.tool->Done) << c.action;
    if (std::string(c.action) == "Ok") {
      EXPECT_EQ(stickers.pouch->child_count(), 1u);
      EXPECT_EQ(diamonds.pouch->child_count(), 0u);
    }
  }
}

TEST(InstantiateOptions, APictureWhoseToolIsGoneSkipsOkWithAWarning) {
  PlacementBench b({"Stickers"});
  b.tools[0].tool->KeyChains(0);
  b.h.step();
  GameObject& placed = *b.waiting();
  // Takes the picture out of the placement point but keeps its world position, so it stands alone
  // when its tool is destroyed.
  placed.set_parent(nullptr, true);
  b.h.world.destroy(*b.tools[0].tool);
  b.h.step();
  b.h.log.clear();
  placed.get<InstantiateOptions>()->Ok();
  EXPECT_EQ(b.h.count_log(engine::LogLevel::warning), 1);
  // The drag script is one of the things a completed Ok removes, so its presence shows that Ok
  // stopped early and left the picture as it was.
  EXPECT_NE(placed.get<MyDragScript>(), nullptr);
}

}  // namespace
