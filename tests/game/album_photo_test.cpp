// The win show's photo: the square of the photo frame's opening, taken through
// the front end's camera and kept with its level and item; without a camera
// nothing is taken or kept.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "game/Album.h"
#include "platform/engine/album_camera.h"
#include "platform/engine/album_pictures.h"
#include "platform/engine/album_records.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/canvas_test.h"
#include "tests/support/temp_folder.h"

namespace {

struct OneRowAtATime : engine::AlbumRecords {
  std::vector<engine::AlbumRow>* kept;
  explicit OneRowAtATime(std::vector<engine::AlbumRow>* rows) : kept(rows) {}
  engine::AlbumRowList rows() override { return {*kept, ""}; }
  std::int64_t add(const engine::AlbumRow& row, const std::vector<std::int64_t>&, std::string&) override {
    kept->push_back(row);
    return kept->back().id = static_cast<std::int64_t>(kept->size());
  }
  std::string remove(std::int64_t) override { return {}; }
};

class AlbumPhoto : public testing_support::CanvasTest {
 protected:
  AlbumPhoto() {
    h.world.screen() = {1920, 1080};
    h.world.service<Album>().use_stores(std::make_unique<OneRowAtATime>(&rows),
                                        engine::album_picture_folder(folder.file("album"), ""));
    capture = &element("Capture", {0, 0}, ui::Canvas::kReference);
    // The win show's frame: 700 x 600 art at 1.15, its opening 34 units above its middle.
    element("Frame", {0, -80}, {805, 690}, capture);
    capture->set_active(false);
    h.step();
  }
  testing_support::TempFolder folder;
  std::vector<engine::AlbumRow> rows;
  engine::GameObject* capture = nullptr;
};

TEST_F(AlbumPhoto, TheFramesOpeningIsPhotographedAndKept) {
  std::vector<engine::ScreenArea> asked;
  h.world.service<engine::AlbumCamera>().set_hook(
      [&](engine::World&, engine::ScreenArea area, int size) -> std::optional<std::string> {
        asked.push_back(area);
        EXPECT_EQ(size, 512);
        return std::string("png bytes");
      });
  album::take_photo(h.world, *capture, 2, 3);
  ASSERT_EQ(asked.size(), 1u);
  // 576 of the frame's 700 units across, centred 34 units (scaled) above the frame's middle.
  const float unit = 805.0f / 700.0f;
  EXPECT_NEAR(asked[0].width, 576 * unit, 0.5f);
  EXPECT_NEAR(asked[0].height, asked[0].width, 0.01f);
  EXPECT_NEAR(asked[0].x + asked[0].width / 2, 960, 0.5f);
  EXPECT_NEAR(asked[0].y + asked[0].height / 2, 540 + 80 - 34 * unit, 0.5f);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].level, 2);
  EXPECT_EQ(rows[0].item, 3);
  EXPECT_EQ(folder.read("album/" + rows[0].file), "png bytes");
}

TEST_F(AlbumPhoto, APhotoTheFrontEndCouldNotMakeKeepsNothing) {
  h.world.service<engine::AlbumCamera>().set_hook(
      [](engine::World&, engine::ScreenArea, int) -> std::optional<std::string> { return std::nullopt; });
  album::take_photo(h.world, *capture, 1, 0);
  EXPECT_TRUE(rows.empty());
}

TEST_F(AlbumPhoto, WithoutACameraNothingIsKept) {
  album::take_photo(h.world, *capture, 1, 0);
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(h.world.service<Album>().count(), 0);
}

}  // namespace
