/*
 * Checks how frame::walk_world turns a UI scene into frame items: their order, screen corners,
 * tint and strength, fill clips, scratch masks, text sizes, particles and paint layers. A test
 * builds elements with the fixture's helpers, sets their fields and then calls walk, so every
 * change has to be in place before that call. The results are picked out by type with items_of, or
 * by position in the frame where order matters. Expected corners are in pixels of the fixture's
 * screen, where y grows downwards.
 */
#include "platform/frame/world_frame.h"

#include <cmath>
#include <functional>
#include <string>

#include "platform/fx/particle_system.h"
#include "platform/surfaces/paint_surface.h"
#include "platform/surfaces/scratch_surface.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "tests/platform/frame/frame_fixture.h"
#include "tests/support/case_name.h"

namespace {

using engine::Vec2;
using frame_testing::FrameFixture;

// In pixels: positions and sizes that went through layout are compared within a hundredth of one,
// while tints and strengths use EXPECT_FLOAT_EQ.
constexpr float kSlack = 0.01f;

// The item's kind, for reading a frame's order.
std::string kind_of(const frame::Item& item) {
  return std::visit(
      [](const auto& it) -> std::string {
        using T = std::decay_t<decltype(it)>;
        if constexpr (std::is_same_v<T, frame::Picture>) return "picture";
        if constexpr (std::is_same_v<T, frame::PaintLayer>) return "paint";
        if constexpr (std::is_same_v<T, frame::TextRun>) return "text";
        if constexpr (std::is_same_v<T, frame::Particles>) return "particles";
        // Any alternative that is not one of the four types above ends up here, so a new item type
        // would be reported as a fill until it gets its own branch.
        return "fill";
      },
      item);
}

std::vector<std::string> kinds(const frame::Frame& f) {
  std::vector<std::string> out;
  for (const frame::Item& item : f.items) out.push_back(kind_of(item));
  return out;
}

// A failure is reported at the lines in this helper, so the label is what tells the reader which
// corner was wrong.
void expect_corner(Vec2 got, Vec2 want, const char* which) {
  EXPECT_NEAR(got.x, want.x, kSlack) << which;
  EXPECT_NEAR(got.y, want.y, kSlack) << which;
}

// With no speed, no fading and a lifetime far longer than the one step a walk takes, the two
// particles still have their starting place, size and colour when the frame is read.
fx::ParticleSystem& still_sparks(engine::GameObject& object, float size, engine::Color colour = {1, 1, 1, 1}) {
  auto& particles = object.add<fx::ParticleSystem>();
  particles.start_color = colour;
  particles.start_speed = 0;
  particles.start_size = size;
  particles.fade_out = false;
  particles.lifetime = 10;
  // The burst comes last because particles take the start values in force when they are born; a
  // later change of start_size leaves these two as they are.
  particles.burst(2);
  return particles;
}

class WorldFrameTest : public FrameFixture {};

TEST_F(WorldFrameTest, ItemsComeBottomFirstWithTheWorldBehindTheCanvases) {
  ui::Image& back = solid("Back", {100, 50}, {200, 100}, {1, 0, 0, 1});
  element("Label", {0, 0}, {200, 50}, &back.object()).add<ui::Text>().text = "Pouch";
  ui::Image& pouch = solid("Pouch", {-300, 0}, {100, 100}, {1, 1, 1, 1});
  pouch.object().add<surfaces::PaintSurface>().set_resolution(10, 10);
  still_sparks(h.world.create_object("WorldSparks"), 1);
  const frame::Frame f = walk();
  EXPECT_EQ(f.width, 1920);
  EXPECT_EQ(f.height, 1080);
  // WorldSparks is created last but lies behind the canvases. Then come Back, its child Label, and
  // Pouch with its paint layer directly after it.
  EXPECT_EQ(kinds(f), (std::vector<std::string>{"particles", "picture", "text", "picture", "paint"}));
  // Back's rectangle: canvas (0, 0)..(200, 100) from its centre at (100, 50).
  const frame::Quad& quad = std::get<frame::Picture>(f.items[1]).quad;
  // The corners run clockwise on screen from the bottom left. Canvas y points up and screen y
  // down, so the top edge at canvas y 100 lies at 540 - 100 = 440.
  expect_corner(quad.corners[0], {960, 540}, "bottom left");
  expect_corner(quad.corners[1], {960, 440}, "top left");
  expect_corner(quad.corners[2], {1160, 440}, "top right");
  expect_corner(quad.corners[3], {1160, 540}, "bottom right");
}

// What one element emits as it is hidden, switched off or made see-through.
struct ShownCase {
  const char* name;
  // Runs after the image and its holder exist and before the walk, so it may also reach the holder
  // through parent().
  std::function<void(ui::Image&)> change;
  bool emitted;
  // The element's own colour alpha is expected in the tint and the alphas of its canvas groups in
  // the strength. Neither value is looked at when emitted is false.
  float tint_alpha = 1;
  float strength = 1;
};

class ShownTest : public FrameFixture, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownTest, EmitsThePictureOnlyWhileItIsDrawn) {
  // The holder is there so that cases have a parent to switch off or to put a group on.
  engine::GameObject& holder = element("Holder", {0, 0}, {400, 400});
  ui::Image& image = solid("Image", {0, 0}, {100, 100}, {0.2f, 0.4f, 0.6f, 1}, &holder);
  GetParam().change(image);
  const std::vector<frame::Picture> pictures = items_of<frame::Picture>(walk());
  if (!GetParam().emitted) {
    EXPECT_TRUE(pictures.empty());
    return;
  }
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_FLOAT_EQ(pictures[0].tint.r, 0.2f);
  EXPECT_FLOAT_EQ(pictures[0].tint.a, GetParam().tint_alpha);
  EXPECT_FLOAT_EQ(pictures[0].strength, GetParam().strength);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownTest,
    ::testing::Values(
        ShownCase{"Shown", [](ui::Image&) {}, true},
        ShownCase{"Inactive", [](ui::Image& i) { i.object().set_active(false); }, false},
        ShownCase{"ParentInactive", [](ui::Image& i) { i.object().parent()->set_active(false); }, false},
        ShownCase{"Disabled", [](ui::Image& i) { i.set_enabled(false); }, false},
        // A see-through element is still emitted: a backend keeps its textures warm for when it shows.
        ShownCase{"SeeThroughTint", [](ui::Image& i) { i.color.a = 0; }, true, 0, 1},
        ShownCase{"GroupAtNothing", [](ui::Image& i) { i.object().add<ui::CanvasGroup>().alpha = 0; }, true, 1, 0},
        ShownCase{"HalfTintInAHalfGroup",
                  [](ui::Image& i) {
                    // The two halves must stay apart, 0.5 in the tint and 0.5 in the strength,
                    // rather than be multiplied into 0.25.
                    i.color.a = 0.5f;
                    i.object().parent()->add<ui::CanvasGroup>().alpha = 0.5f;
                  },
                  true, 0.5f, 0.5f},
        ShownCase{"GroupsMultiply",
                  [](ui::Image& i) {
                    // A group on the element and one on its parent both count: 0.4 * 0.5 gives the
                    // expected strength of 0.2, and the tint's alpha stays 1.
                    i.object().add<ui::CanvasGroup>().alpha = 0.4f;
                    i.object().parent()->add<ui::CanvasGroup>().alpha = 0.5f;
                  },
                  true, 1, 0.2f}),
    testing_support::CaseName{});

TEST_F(WorldFrameTest, ACanvasGroupsAlphaIsTheStrengthOfEverythingBeneathIt) {
  engine::GameObject& panel = element("Panel", {0, 0}, {600, 400});
  // Only the panel has a group; the three children have none of their own, so each kind of item
  // has to get the 0.25 from its parent.
  panel.add<ui::CanvasGroup>().alpha = 0.25f;
  solid("Card", {0, 0}, {100, 100}, {1, 1, 1, 1}, &panel);
  element("Words", {0, 0}, {300, 50}, &panel).add<ui::Text>().text = "Sew";
  still_sparks(element("Sparks", {0, 0}, {10, 10}, &panel), 20);
  const frame::Frame f = walk();
  // Asserted before the items are read, because std::get throws on an item of another kind and an
  // index past the end is undefined.
  ASSERT_EQ(kinds(f), (std::vector<std::string>{"picture", "text", "particles"}));
  EXPECT_FLOAT_EQ(std::get<frame::Picture>(f.items[0]).strength, 0.25f);
  EXPECT_FLOAT_EQ(std::get<frame::TextRun>(f.items[1]).strength, 0.25f);
  EXPECT_FLOAT_EQ(std::get<frame::Particles>(f.items[2]).strength, 0.25f);
}

// The share of a picture that shows: all of a simple image, the filled part of a filled one.
struct ClipCase {
  const char* name;
  ui::ImageType type;
  ui::FillMethod method;
  float amount;
};

class ClipTest : public FrameFixture, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipTest, AFilledImageShowsOnlyItsFilledPart) {
  ui::Image& gauge = solid("Gauge", {0, 0}, {300, 40}, {1, 1, 1, 1});
  gauge.type = GetParam().type;
  gauge.fill_method = GetParam().method;
  gauge.fill_amount = GetParam().amount;
  const std::vector<frame::Picture> pictures = items_of<frame::Picture>(walk());
  ASSERT_EQ(pictures.size(), 1u);
  if (GetParam().type == ui::ImageType::simple) {
    EXPECT_FALSE(pictures[0].clip.has_value()) << "a simple image shows whole, whatever its fill says";
    return;
  }
  // A filled image carries a clip at both ends of the range too: the Vertical case is full at 1,
  // and the Empty case still emits its picture with an amount of 0.
  ASSERT_TRUE(pictures[0].clip.has_value());
  EXPECT_EQ(pictures[0].clip->method, GetParam().method);
  EXPECT_FLOAT_EQ(pictures[0].clip->amount, GetParam().amount);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipTest,
                         ::testing::Values(ClipCase{"Simple", ui::ImageType::simple, ui::FillMethod::radial, 0.3f},
                                           ClipCase{"Horizontal", ui::ImageType::filled, ui::FillMethod::horizontal, 0.3f},
                                           ClipCase{"Vertical", ui::ImageType::filled, ui::FillMethod::vertical, 1},
                                           ClipCase{"Radial", ui::ImageType::filled, ui::FillMethod::radial, 0.75f},
                                           ClipCase{"Empty", ui::ImageType::filled, ui::FillMethod::horizontal, 0}),
                         testing_support::CaseName{});

TEST_F(WorldFrameTest, AScratchSurfacesMaskGoesWithItsPictureEvenWhileSwitchedOff) {
  ui::Image& cover = solid("Cover", {0, 0}, {200, 200}, {1, 0, 0, 1});
  cover.sprite = {"cover.svg", {}};
  auto& scratch = cover.object().add<surfaces::ScratchSurface>();
  scratch.set_resolution(10, 10);
  scratch.set_enabled(false);  // the brush is lifted; what was rubbed off stays off
  auto& raw = element("Photo", {300, 0}, {100, 100}).add<ui::RawImage>();
  raw.texture.pixels = std::make_shared<ui::PixelBuffer>(2, 2);
  const std::vector<frame::Picture> pictures = items_of<frame::Picture>(walk());
  ASSERT_EQ(pictures.size(), 2u);
  ASSERT_TRUE(pictures[0].scratch.has_value());
  // Without this check the comparison below would also pass if both pointers were null.
  ASSERT_NE(scratch.mask().pixels, nullptr);
  // Compares the pointers and not the contents: the picture has to refer to the surface's own mask
  // buffer.
  EXPECT_EQ(pictures[0].scratch->pixels, scratch.mask().pixels);
  EXPECT_EQ(pictures[0].scratch->element, cover.id()) << "the mask is known by its picture's element";
  EXPECT_EQ(pictures[0].source.asset, "cover.svg");
  EXPECT_FALSE(pictures[1].scratch.has_value());
  EXPECT_EQ(pictures[1].source.pixels, raw.texture.pixels) << "a raw image is drawn from its own pixels";
}

TEST_F(WorldFrameTest, ATextRunIsSetAtTheSizeItsBoxHasOnScreen) {
  // Twice as wide as tall on screen: the box keeps its own width, the font follows the height.
  ui::Text& words = element("Words", {0, 0}, {300, 50}).add<ui::Text>();
  words.text = "Cut along the line";
  words.font_size = 30;
  words.bold = true;
  words.align = ui::TextAlign::right;
  words.color = {0.1f, 0.2f, 0.3f, 1};
  words.outline = {1, 1, 1, 1};
  // The 300 x 50 box becomes 1200 x 100 on screen. The font takes the height's factor, 30 * 2 =
  // 60, and so does box_width, 300 * 2 = 600, which leaves the box on screen twice as wide as
  // box_width.
  words.object().set_local_scale({4, 2, 1});
  const std::vector<frame::TextRun> runs = items_of<frame::TextRun>(walk());
  ASSERT_EQ(runs.size(), 1u);
  const frame::TextRun& run = runs[0];
  EXPECT_EQ(run.text, "Cut along the line");
  EXPECT_NEAR(run.font_pixels, 60, kSlack);
  EXPECT_NEAR(run.box_height, 100, kSlack);
  EXPECT_NEAR(run.box_width, 600, kSlack) << "the box's width in its own frame, at the height's scale";
  EXPECT_NEAR(run.box.width(), 1200, kSlack) << "while on screen it is stretched";
  EXPECT_TRUE(run.bold);
  EXPECT_EQ(run.align, ui::TextAlign::right);
  EXPECT_FLOAT_EQ(run.colour.b, 0.3f);
  EXPECT_FLOAT_EQ(run.outline.a, 1);
  EXPECT_FALSE(run.screen_aligned);
}

struct NoTextCase {
  const char* name;
  std::string text;
  Vec2 size;
};

class NoTextTest : public FrameFixture, public ::testing::WithParamInterface<NoTextCase> {};

TEST_P(NoTextTest, TextWithNothingToShowOrNoRoomEmitsNoRun) {
  ui::Text& words = element("Words", {0, 0}, GetParam().size).add<ui::Text>();
  words.text = GetParam().text;
  // Checks the whole frame and not just its text runs, so an item of any other kind would fail
  // this as well.
  EXPECT_TRUE(walk().items.empty());
}

// The last case is half a pixel wide on the fixture's screen: a box does not have to be exactly
// empty for its run to be dropped.
INSTANTIATE_TEST_SUITE_P(Cases, NoTextTest,
                         ::testing::Values(NoTextCase{"Empty", "", {300, 50}}, NoTextCase{"NoWidth", "Sew", {0, 50}},
                                           NoTextCase{"NoHeight", "Sew", {300, 0}},
                                           NoTextCase{"UnderAPixelWide", "Sew", {0.5f, 50}}),
                         testing_support::CaseName{});

TEST_F(WorldFrameTest, APictureThatKeepsItsAspectIsFittedInItsRectangle) {
  ui::Image& known = element("Known", {0, 0}, {400, 100}).add<ui::Image>();
  known.sprite = {"badge.svg", {50, 50}};
  known.preserve_aspect = true;
  ui::Image& asked = element("Asked", {0, 300}, {400, 100}).add<ui::Image>();
  // The empty size makes the walk ask the callback. Its answer of 2 is taken as width over height,
  // so a rectangle 100 high gives a picture 200 wide.
  asked.sprite = {"banner.svg", {}};
  asked.preserve_aspect = true;
  std::vector<std::string> questions;
  // The callback is handed the size of the rectangle. Rounding to whole pixels lets the questions
  // be compared as plain text.
  const frame::Frame f = walk([&](const std::string& asset, float width, float height) {
    questions.push_back(asset + " " + std::to_string(std::lround(width)) + "x" + std::to_string(std::lround(height)));
    return 2.0f;
  });
  const std::vector<frame::Picture> pictures = items_of<frame::Picture>(f);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_NEAR(pictures[0].quad.width(), 100, kSlack) << "square art in a wide rectangle: as wide as it is high";
  // The fitted picture is 100 x 100 around the screen's centre, so its top left corner is at 960 -
  // 50 = 910 and 540 - 50 = 490.
  expect_corner(pictures[0].quad.corners[1], {910, 490}, "centred");
  EXPECT_NEAR(pictures[1].quad.width(), 200, kSlack) << "the art's own proportions, from the backend";
  // The exact list also shows that the backend is asked just once for this picture during the
  // walk.
  EXPECT_EQ(questions, (std::vector<std::string>{"banner.svg 400x100"})) << "only art whose size is unknown";
}

TEST_F(WorldFrameTest, ParticlesAreSpecksOnScreenWithTheirSpriteAtTheLargestSize) {
  engine::GameObject& sparks = element("Sparks", {300, 0}, {10, 10});
  fx::ParticleSystem& system = still_sparks(sparks, 60, {1, 1, 0, 1});
  system.sprite = {"spark.svg", {}};
  system.start_size = 20;
  system.burst(1);  // a smaller one after the large ones
  const std::vector<frame::Particles> all = items_of<frame::Particles>(walk());
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].sprite, "spark.svg");
  // The largest of 60, 60 and 20, although the smallest particle was born last and start_size is
  // 20 by now.
  EXPECT_NEAR(all[0].sprite_pixels, 60, kSlack);
  ASSERT_EQ(all[0].specks.size(), 3u);
  const frame::Quad& speck = all[0].specks[0].quad;
  EXPECT_NEAR(speck.width(), 60, kSlack);
  // The middle of the quad: canvas x 300 gives 960 + 300 = 1260. This relies on the particles
  // having no speed, since the walk steps the world first.
  expect_corner(speck.at(0.5f, 0.5f), {1260, 540}, "centred where it was born");
  EXPECT_FLOAT_EQ(all[0].specks[0].colour.b, 0);
}

TEST_F(WorldFrameTest, APaintLayerLiesOverItsElementAtItsStrength) {
  ui::Image& pouch = solid("Pouch", {0, 0}, {200, 200}, {1, 1, 1, 1});
  pouch.object().add<ui::CanvasGroup>().alpha = 0.5f;
  auto& paint = pouch.object().add<surfaces::PaintSurface>();
  paint.set_resolution(10, 10);
  const std::vector<frame::PaintLayer> layers = items_of<frame::PaintLayer>(walk());
  ASSERT_EQ(layers.size(), 1u);
  EXPECT_EQ(layers[0].pixels, paint.layer().pixels);
  EXPECT_FLOAT_EQ(layers[0].strength, 0.5f);
  // The layer takes its place from the 200 x 200 element and not from its own 10 x 10 resolution:
  // 960 - 100 = 860 and 540 - 100 = 440.
  expect_corner(layers[0].quad.corners[1], {860, 440}, "over the element");
}

}  // namespace
