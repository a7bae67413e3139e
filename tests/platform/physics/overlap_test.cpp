/*
 * Checks the geometry of colliders by itself, without stepping any frame: whether two world shapes
 * overlap and whether a point lies in one. Table rows describe a collider as a plain value, which
 * is then built on a real object, so position, turn and scale pass through the object's transform
 * before the shape is taken. Two further tests look at a shape under a turned and scaled parent
 * and at one seen edge-on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/polygon_collider.h"
#include "tests/support/harness.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// One collider on one object, described for a table row.
struct Body {
  // Selects which of the fields below count: size for a box, radius for a circle, points for a
  // polygon.
  enum class Kind { box, circle, polygon } kind = Kind::box;
  Vec2 size{1, 1};
  float radius = 0.5f;
  Vec2 offset;
  std::vector<Vec2> points;
  Vec3 position;
  float angle = 0;  // degrees about z
  Vec3 scale{1, 1, 1};

  // Like the other modifiers, returns a changed copy. Each sets a field of its own, so calls can
  // be chained in any order: turned(45).at(1.1f, 0) equals at(1.1f, 0).turned(45).
  Body at(float x, float y) const {
    Body b = *this;
    b.position = {x, y, 0};
    return b;
  }
  Body turned(float degrees) const {
    Body b = *this;
    b.angle = degrees;
    return b;
  }
  Body scaled(float sx, float sy) const {
    Body b = *this;
    b.scale = {sx, sy, 1};
    return b;
  }
  // Moves the collider within its object, so turn and scale act on this offset, unlike on the
  // position set by at().
  Body shifted(float x, float y) const {
    Body b = *this;
    b.offset = {x, y};
    return b;
  }
};

Body box(float w, float h) {
  Body b;
  b.size = {w, h};
  return b;
}
Body circle(float r) {
  Body b;
  b.kind = Body::Kind::circle;
  b.radius = r;
  return b;
}
Body polygon(std::vector<Vec2> points) {
  Body b;
  b.kind = Body::Kind::polygon;
  b.points = std::move(points);
  return b;
}
// An L: a 2 x 2 square without its top right quarter.
Body ell() { return polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}); }

// The collider belongs to an object in the harness's world, so `h` has to outlive the returned
// reference.
physics::Collider& place(testing_support::Harness& h, const Body& body, const std::string& name) {
  engine::GameObject& o = h.object(name);
  o.set_local_position(body.position);
  o.set_local_euler({0, 0, body.angle});
  o.set_local_scale(body.scale);
  // The polygon is built from its points alone, so shifted() has no effect on one.
  switch (body.kind) {
    case Body::Kind::box: return o.add<physics::BoxCollider>(body.size, body.offset);
    case Body::Kind::circle: return o.add<physics::CircleCollider>(body.radius, body.offset);
    case Body::Kind::polygon: return o.add<physics::PolygonCollider>(body.points);
  }
  // The cases cover the whole enum; this handles a value outside it, where the function would
  // otherwise end without returning a reference.
  throw std::logic_error("unknown collider kind");
}

struct OverlapCase {
  const char* name;
  Body a;
  Body b;
  // Touching is not overlapping: a shared edge or corner gives false. So does a shape without
  // area, even one lying on top of another.
  bool overlap;
};

class OverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapTest, AgreesFromBothSides) {
  testing_support::Harness h;
  const OverlapCase& c = GetParam();
  const physics::WorldShape a = place(h, c.a, "A").world_shape();
  const physics::WorldShape b = place(h, c.b, "B").world_shape();
  // Asked in both orders, since the two arguments can be of different kinds and the answer must
  // not depend on which comes first.
  EXPECT_EQ(physics::overlaps(a, b), c.overlap);
  EXPECT_EQ(physics::overlaps(b, a), c.overlap);
}

const OverlapCase kOverlaps[] = {
    {"BoxBoxOverlapping", box(1, 1), box(1, 1).at(0.9f, 0.2f), true},
    {"BoxBoxApart", box(1, 1), box(1, 1).at(1.5f, 0), false},
    {"BoxBoxSharingAnEdge", box(1, 1), box(1, 1).at(1, 0), false},
    {"BoxBoxSharingACorner", box(1, 1), box(1, 1).at(1, 1), false},
    {"BoxInsideBox", box(4, 4), box(1, 1).at(0.5f, 0.5f), true},
    {"BoxOffsetIntoTheOther", box(1, 1).shifted(1.2f, 0), box(1, 1).at(2, 0), true},
    {"BoxOffsetAwayFromTheOther", box(1, 1).shifted(-1.2f, 0), box(1, 1).at(0.9f, 0), false},
    {"BoxCircleSideOverlap", box(2, 2), circle(0.5f).at(1.4f, 0), true},
    {"BoxCircleTouchingTheSide", box(2, 2), circle(0.5f).at(1.5f, 0), false},
    {"BoxCircleNearTheCornerOutside", box(2, 2), circle(0.5f).at(1.4f, 1.4f), false},
    {"BoxCircleOverTheCorner", box(2, 2), circle(0.5f).at(1.3f, 1.3f), true},
    {"CircleInsideBox", box(4, 4), circle(0.5f).at(0.3f, -0.2f), true},
    {"BoxInsideCircle", circle(5), box(1, 1).at(1, 1), true},
    {"CircleCircleOverlapping", circle(1), circle(1).at(1.9f, 0), true},
    {"CircleCircleTouching", circle(1), circle(1).at(2, 0), false},
    {"CircleCircleApart", circle(1), circle(0.5f).at(0, 1.6f), false},
    {"CircleOffsetIntoTheOther", circle(1).shifted(3, 0), circle(1).at(4.5f, 0), true},
    {"TriangleBoxOverlapping", polygon({{0, 0}, {2, 0}, {0, 2}}), box(1, 1).at(1, 0.4f), true},
    {"TriangleBoxBesideTheSlope", polygon({{0, 0}, {2, 0}, {0, 2}}), box(1, 1).at(1.7f, 1.7f), false},
    {"BoxInTheNotchOfAnL", ell(), box(0.8f, 0.8f).at(1.5f, 1.5f), false},
    {"BoxOnTheArmOfAnL", ell(), box(0.8f, 0.8f).at(1.5f, 0.5f), true},
    {"ClockwiseL", polygon({{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}), box(0.8f, 0.8f).at(1.5f, 1.5f),
     false},
    {"CircleInTheNotchOfAnL", ell(), circle(0.3f).at(1.5f, 1.5f), false},
    {"CircleReachingIntoAnL", ell(), circle(0.6f).at(1.5f, 1.5f), true},
    {"PolygonPolygonOverlapping", ell(), ell().at(0.5f, 1.5f), true},
    {"RotatedBoxCornerReaching", box(1, 1), box(1, 1).turned(45).at(1.1f, 0), true},
    {"RotatedBoxOnlyBoundsMeet", box(1, 1), box(1, 1).turned(45).at(1.2f, 1.2f), false},
    {"RotatedBoxUnturnedWouldMiss", box(1, 1), box(1, 0.2f).turned(90).at(0, 0.9f), true},
    {"RotatedPolygon", polygon({{0, 0}, {3, 0}, {3, 0.2f}, {0, 0.2f}}).turned(90), box(0.4f, 0.4f).at(0, 2.5f),
     true},
    {"ScaledBoxReaching", box(1, 1).scaled(3, 1), box(1, 1).at(1.9f, 0), true},
    {"ScaledBoxShrunkAway", box(1, 1).scaled(0.5f, 1), box(1, 1).at(0.9f, 0), false},
    {"ScaledCircleByTheLargerAxis", circle(1).scaled(1, 2), circle(1).at(0, 2.9f), true},
    {"ScaledOffsetMovesWithTheScale", box(1, 1).shifted(1, 0).scaled(3, 1), box(1, 1).at(3.8f, 0), true},
    {"ScaledPolygon", polygon({{0, 0}, {1, 0}, {0, 1}}).scaled(4, 4), box(1, 1).at(1.5f, 1.5f), true},
    {"MirroredBoxOffset", box(1, 1).shifted(2, 0).scaled(-1, 1), box(1, 1).at(-2, 0), true},
    {"MirroredBoxOffsetLeavesItsSide", box(1, 1).shifted(2, 0).scaled(-1, 1), box(1, 1).at(2, 0), false},
    {"MirroredTriangle", polygon({{0, 0}, {2, 0}, {0, 1}}).scaled(-1, 1), box(0.5f, 0.5f).at(-1.5f, 0.2f), true},
    {"MirroredTriangleLeavesItsSide", polygon({{0, 0}, {2, 0}, {0, 1}}).scaled(-1, 1), box(0.5f, 0.5f).at(1.5f, 0.2f),
     false},
    {"MirroredL", ell().scaled(-1, -1), box(0.8f, 0.8f).at(-1.5f, -0.5f), true},
    {"MirroredLNotch", ell().scaled(-1, -1), box(0.8f, 0.8f).at(-1.5f, -1.5f), false},
    {"MirroredCircle", circle(1).shifted(2, 0).scaled(-1, 1), circle(0.5f).at(-2, 0), true},
    {"ZeroScaledBoxOnTopOfAnother", box(1, 1).scaled(0, 1), box(1, 1), false},
    {"ZeroScaledBoxOnTheOtherAxis", box(1, 1).scaled(1, 0), box(3, 3), false},
    {"ZeroScaledCircle", circle(1).scaled(0, 1), box(3, 3), false},
    {"ZeroScaledPolygon", ell().scaled(1, 0), box(9, 9), false},
    {"ZeroSizedBox", box(0, 1), box(3, 3), false},
    {"ZeroRadiusCircle", circle(0), circle(1), false},
};

INSTANTIATE_TEST_SUITE_P(Shapes, OverlapTest, ::testing::ValuesIn(kOverlaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OverlapChildTest, ChildFollowsItsTurnedAndScaledParent) {
  testing_support::Harness h;
  engine::GameObject& parent = h.object("Parent");
  parent.set_local_position({10, 0, 0});
  parent.set_local_euler({0, 0, 90});
  parent.set_local_scale({2, 2, 1});
  engine::GameObject& child = h.object("Child", &parent);
  child.set_local_position({1, 0, 0});  // two units up in the world, after the turn and the scale
  const auto& carried = child.add<physics::BoxCollider>(Vec2{1, 1});
  // Scale comes first, then turn, then position: (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
  // The box doubles to 2 x 2, giving 9 to 11 by 1 to 3.
  const physics::WorldShape shape = carried.world_shape();
  // The turn goes through rounded floats, hence the tolerance.
  EXPECT_NEAR(shape.bounds.min.x, 9, 1e-4);
  EXPECT_NEAR(shape.bounds.max.x, 11, 1e-4);
  EXPECT_NEAR(shape.bounds.min.y, 1, 1e-4);
  EXPECT_NEAR(shape.bounds.max.y, 3, 1e-4);
}

TEST(OverlapChildTest, ObjectTurnedEdgeOnAboutYHasNoArea) {
  testing_support::Harness h;
  engine::GameObject& edge_on = h.object("EdgeOn");
  // A quarter turn about y points the object's x axis along z, so its width in the xy plane
  // shrinks to nothing. The circle has to become empty too and not keep its radius from the other
  // axis.
  edge_on.set_local_euler({0, 90, 0});
  const physics::WorldShape flat_box = edge_on.add<physics::BoxCollider>(Vec2{2, 2}).world_shape();
  const physics::WorldShape flat_circle = edge_on.add<physics::CircleCollider>(1.0f).world_shape();
  EXPECT_TRUE(flat_box.is_empty());
  EXPECT_TRUE(flat_circle.is_empty());
}

struct PointCase {
  const char* name;
  Body body;
  Vec2 point;
  // The border of a box counts as inside here, although two boxes that share an edge do not
  // overlap.
  bool inside;
};

class ContainsTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(ContainsTest, PointInOutline) {
  testing_support::Harness h;
  const PointCase& c = GetParam();
  // Nothing is stepped: the shape can be read as soon as the collider is placed.
  EXPECT_EQ(physics::contains(place(h, c.body, "A").world_shape(), c.point), c.inside);
}

// For the circle at (3, 3), the point (3.6, 3.6) is 0.85 from the centre and (3.8, 3.8) is 1.13,
// on either side of radius 1. The box turned by 90 degrees becomes 0.2 wide and 2 high, so the two
// points swap their answers against the unturned box. A shape scaled to zero on one axis does not
// hold even its own centre.
const PointCase kPoints[] = {
    {"InsideBox", box(2, 1), {0.9f, 0.4f}, true},
    {"OnTheBorderOfABox", box(2, 1), {1, 0}, true},
    {"OutsideBox", box(2, 1), {0, 0.6f}, false},
    {"InsideCircle", circle(1).at(3, 3), {3.6f, 3.6f}, true},
    {"OutsideCircle", circle(1).at(3, 3), {3.8f, 3.8f}, false},
    {"InTheNotchOfAnL", ell(), {1.5f, 1.5f}, false},
    {"OnTheArmOfAnL", ell(), {0.5f, 1.5f}, true},
    {"InsideATurnedBox", box(2, 0.2f).turned(90), {0, 0.9f}, true},
    {"BesideATurnedBox", box(2, 0.2f).turned(90), {0.9f, 0}, false},
    {"InsideAMirroredTriangle", polygon({{0, 0}, {2, 0}, {0, 1}}).scaled(-1, 1), {-0.5f, 0.2f}, true},
    {"ZeroScaledBoxHoldsNothing", box(2, 2).scaled(0, 1), {0, 0}, false},
    {"ZeroScaledCircleHoldsNothing", circle(2).scaled(1, 0), {0, 0}, false},
};

INSTANTIATE_TEST_SUITE_P(Points, ContainsTest, ::testing::ValuesIn(kPoints),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
