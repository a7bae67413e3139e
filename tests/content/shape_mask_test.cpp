// Shaped pictures: the scratch surface holding a shape as its coverage, which no
// finger rubs off, and the cut piece taking the pouch's outline once it is cut.
#include "content/shape_mask.h"

#include <gtest/gtest.h>

#include "content/level1_cut_piece_shape.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace {

using engine::GameObject;

// The left half of the rectangle.
surfaces::Shape left_half() { return surfaces::Shape::from_polygon({{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}}); }

// Puts a 400 by 400 picture on a canvas of the reference size and shapes it to its left half, with
// a mask of 20 columns by 10 rows. The half ends exactly between columns 9 and 10 (0.5 * 20 = 10),
// so no cell is partly covered and the tests can expect plain yes or no answers.
struct ShapedPicture : testing_support::Harness {
  ShapedPicture() {
    world.service<ui::PointerInput>();
    world.build([&] {
      GameObject& canvas = object("Canvas");
      canvas.add<ui::RectTransform>().size = ui::Canvas::kReference;
      canvas.add<ui::Canvas>();
      picture = &object("Picture", &canvas);
      picture->add<ui::RectTransform>().size = {400, 400};
      picture->add<ui::Image>();
      surface = &picture->add<surfaces::ScratchSurface>();
      // A surface that has not been shaped gives the revision to compare with; the shaped mask
      // must have moved past it.
      surfaces::ScratchSurface before;
      revision_before = before.mask().pixels->revision;
      content::shape_picture(*surface, left_half(), 20, 10);
    });
    step();
  }
  GameObject* picture = nullptr;
  surfaces::ScratchSurface* surface = nullptr;
  std::uint64_t revision_before = 0;
};

TEST(ShapePicture, CoversTheShapeAndNothingElse) {
  ShapedPicture h;
  EXPECT_EQ(h.surface->width(), 20);
  EXPECT_EQ(h.surface->height(), 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) EXPECT_EQ(h.surface->covered(x, y), x < 10) << x << ", " << y;
  EXPECT_GT(h.surface->mask().pixels->revision, h.revision_before);
}

TEST(ShapePicture, StaysAsItIsUnderAFingerRubbingAcrossIt) {
  ShapedPicture h;
  const engine::Vec2 middle = h.picture->get<ui::RectTransform>()->screen_rect().center();
  // The finger starts on the covered half and crosses the middle into the bare one. Down and move
  // get a step each, so they arrive in different frames.
  h.world.input().push({engine::FingerAction::down, middle - engine::Vec2{100, 0}});
  h.step();
  h.world.input().push({engine::FingerAction::move, middle + engine::Vec2{100, 0}});
  h.step();
  // Row 5 of 10 begins at half the height, right where the finger passed.
  for (int x = 0; x < 10; ++x) EXPECT_TRUE(h.surface->covered(x, 5)) << x;
}

// The surface is switched off before the piece component joins it on the same object, so a surface
// found enabled later did not simply start that way.
struct CutPiece : ShapedPicture {
  CutPiece() {
    surface->set_enabled(false);
    piece = &picture->add<content::CutPieceShape>();
    step();
  }
  content::CutPieceShape* piece = nullptr;
  ui::Image& image() const { return *picture->get<ui::Image>(); }
};

TEST(CutPieceShape, KeepsTheSquareWhileThePieceIsCarried) {
  CutPiece h;
  h.step(10);
  EXPECT_FALSE(h.surface->enabled());
}

TEST(CutPieceShape, TakesTheOutlineWhenThePieceComesBackAfterLyingOnTheMat) {
  CutPiece h;
  // The hidden image stands for the piece lying on the mat. Hiding alone must not bring the
  // outline; the image's return does, within one step.
  h.image().set_enabled(false);
  h.step(5);
  EXPECT_FALSE(h.surface->enabled());
  h.image().set_enabled(true);
  h.step();
  EXPECT_TRUE(h.surface->enabled());
  EXPECT_FALSE(h.piece->enabled());
}

}  // namespace
