// The main menu's album ("My pouches"): its count badge, the grid of photos newest
// first that decodes only what is in view, one pouch shown large with Save and
// Remove, the empty album's way to a new pouch, and Esc.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "content/back_key.h"
#include "content/scene_paths.h"
#include "game/Album.h"
#include "game/AlbumGrid.h"
#include "platform/engine/album_pictures.h"
#include "platform/engine/album_records.h"
#include "platform/engine/object.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "tests/content/player.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"

namespace {

using engine::AlbumRow;
using testing_support::Player;
using testing_support::TempFolder;

constexpr const char* kButton = "Canvas/StartPanel/MyPouches";
constexpr const char* kPanel = "Canvas/AlbumPanel";
constexpr const char* kTiles = "Canvas/AlbumPanel/Grid/Tiles";
constexpr const char* kPhoto = "Canvas/AlbumPhoto";

// Keeps the album's rows in a map ordered by id, so no test needs a database on disk. A new row
// gets the highest id, so rows() lists the pouches oldest first, the reverse of the order the
// panel shows.
struct MemoryRecords : engine::AlbumRecords {
  std::map<std::int64_t, AlbumRow> kept;
  engine::AlbumRowList rows() override {
    engine::AlbumRowList list;
    for (const auto& [id, row] : kept) list.rows.push_back(row);
    return list;
  }
  // The dropped rows go first, then the new id is one past the largest left: with 1, 2 and 3 kept
  // and 1 dropped, the new row is 4. With nothing left it is 1. The id in the row passed in is
  // ignored.
  std::int64_t add(const AlbumRow& row, const std::vector<std::int64_t>& dropped, std::string&) override {
    for (std::int64_t id : dropped) kept.erase(id);
    AlbumRow r = row;
    r.id = kept.empty() ? 1 : kept.rbegin()->first + 1;
    kept[r.id] = r;
    return r.id;
  }
  std::string remove(std::int64_t id) override {
    kept.erase(id);
    return {};
  }
};

struct AlbumPanelTest : ::testing::Test {
  // The album holds `pouches` pouches, the newest of item pouches - 1, before the menu opens.
  void start(int pouches) {
    // The stores and the clock have to be in place before the first keep, and the pouches before
    // start_to_menu, so that the menu opens on an album that already holds them.
    Album& album = p.world.service<Album>();
    album.use_stores(std::make_unique<MemoryRecords>(),
                     engine::album_picture_folder(folder.file("album"), folder.file("Pictures")));
    std::int64_t now = 1798800000;
    // The lambda holds its own copy of the time and moves it on 60 s at each reading: 1798800060
    // first, then 1798800120. No two readings are equal.
    album.set_clock([now]() mutable { return now += 60; });
    // The last argument ends up as the row's item, which tells a test which pouch was kept last:
    // after start(3) the front one has item 2.
    for (int i = 0; i < pouches; ++i) album.keep(testing_support::png_bytes(16, 16), 1 + i % 2, i);
    p.start_to_menu();
  }
  Album& album() { return p.world.service<Album>(); }
  AlbumGrid& grid() { return *p.need(std::string(kPanel) + "/Grid").get<AlbumGrid>(); }
  std::string tile(int i) const { return std::string(kTiles) + "/Tile" + std::to_string(i); }
  int tiles_shown() const {
    int shown = 0;
    // Looks at the first 40 indexes even where a tile is missing or hidden, and goes on beyond
    // them for as long as tiles exist, so a gap does not end the count.
    for (int i = 0; p.world.find(tile(i)) || i < 40; ++i) shown += p.shown(tile(i)) ? 1 : 0;
    return shown;
  }
  // A photo counts only while its tile is active and its texture has pixels, so pixels held by a
  // hidden tile are left out.
  int pictures_decoded() const {
    int decoded = 0;
    for (int i = 0; i < 40; ++i)
      if (const engine::GameObject* t = p.world.find(tile(i) + "/Photo"))
        decoded += t->active_in_hierarchy() && t->get<ui::RawImage>()->texture.pixels ? 1 : 0;
    return decoded;
  }
  // A hidden badge gives an empty string, so the empty album's test expects no badge at all, not a
  // zero.
  std::string badge() const {
    if (!p.shown(std::string(kButton) + "/Badge")) return "";
    return p.need(std::string(kButton) + "/Badge/Count").get<ui::Text>()->text;
  }

  // Declared before the player and so destroyed after it: the world goes first, while the folder
  // its album was given still exists.
  TempFolder folder;
  Player p;
};

TEST_F(AlbumPanelTest, AnEmptyAlbumSaysSoAndLeadsToANewPouch) {
  start(0);
  EXPECT_EQ(badge(), "");
  p.tap(kButton);
  ASSERT_TRUE(p.shown(kPanel));
  EXPECT_TRUE(p.shown(std::string(kPanel) + "/Empty"));
  EXPECT_EQ(tiles_shown(), 0);
  p.tap(std::string(kPanel) + "/Empty/MakePouch");
  EXPECT_TRUE(p.shown(scene_paths::kPouchPanel));
  EXPECT_FALSE(p.shown(kPanel));
}

TEST_F(AlbumPanelTest, ThreePouchesShowNewestFirstWithTheirPhotos) {
  start(3);
  EXPECT_EQ(badge(), "3");
  p.tap(kButton);
  EXPECT_FALSE(p.shown(std::string(kPanel) + "/Empty"));
  // Photos are decoded one a frame, so three of them need several frames before the counts below
  // hold.
  p.step(5);
  EXPECT_EQ(tiles_shown(), 3);
  EXPECT_EQ(pictures_decoded(), 3);
  const std::vector<Album::Pouch>& pouches = album().pouches();
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(grid().shown_in(i), pouches[i].row.id);
  EXPECT_EQ(pouches.front().row.item, 2);
}

// 200 pouches: the grid holds only the tiles of the view and a row more, and
// decodes nothing in the frame it opens, then one photo a frame, in view only.
TEST_F(AlbumPanelTest, AFullAlbumOpensWithoutDecodingAndThenOnlyWhatIsInView) {
  start(Album::kMostPouches);
  EXPECT_EQ(badge(), std::to_string(Album::kMostPouches));
  EXPECT_LE(p.need(kTiles).children().size(), 20u);
  p.tap(kButton);
  // This has to come straight after the tap, as the next step already decodes the first photo.
  EXPECT_EQ(pictures_decoded(), 0);
  p.step();
  EXPECT_EQ(pictures_decoded(), 1);
  // Ten tiles in view need nine more frames after the first photo, so 30 leaves room to spare.
  p.step(30);
  const int in_view = tiles_shown();
  EXPECT_EQ(in_view, 10);
  EXPECT_EQ(pictures_decoded(), in_view);
}

// Scrolled down: the tiles that went out of view show later pouches, in order,
// with their own photos.
TEST_F(AlbumPanelTest, ScrollingShowsTheLaterPouchesInTheTilesLeftOver) {
  start(60);
  p.tap(kButton);
  const engine::Vec2 from = p.need(tile(7)).get<ui::RectTransform>()->screen_rect().center();
  p.world.input().push({engine::FingerAction::down, from});
  // The finger moves 40 units a frame, 400 in all, with a step between moves so that the drag is
  // spread over frames. The release is at the last move's point and adds no distance.
  for (int i = 1; i <= 10; ++i) {
    p.step();
    p.world.input().push({engine::FingerAction::move, {from.x, from.y - 40.0f * static_cast<float>(i)}});
  }
  p.step();
  p.world.input().push({engine::FingerAction::up, {from.x, from.y - 400}});
  p.step(30);
  const std::vector<Album::Pouch>& pouches = album().pouches();
  std::vector<std::size_t> shown;
  for (std::size_t slot = 0; slot < 20; ++slot) {
    if (!p.shown(tile(static_cast<int>(slot)))) continue;
    // The grid tells which pouch a tile shows by its id, so the id is turned back into a place in
    // the newest-first list.
    const auto at = std::find_if(pouches.begin(), pouches.end(),
                                 [&](const Album::Pouch& pouch) { return pouch.row.id == grid().shown_in(slot); });
    ASSERT_NE(at, pouches.end());
    // A pouch's place decides its tile, with 20 tiles used in turn: pouch 23 belongs in tile 3,
    // which pouch 3 had before.
    EXPECT_EQ(static_cast<std::size_t>(at - pouches.begin()) % 20, slot);
    shown.push_back(static_cast<std::size_t>(at - pouches.begin()));
  }
  std::sort(shown.begin(), shown.end());
  ASSERT_FALSE(shown.empty());
  EXPECT_GE(shown.front(), 5u);  // the newest row went out of view
  // The places must form one unbroken run: 5 to 19 is 19 - 5 + 1 = 15 tiles. A pouch skipped in
  // between would make the left side larger than the number shown.
  EXPECT_EQ(shown.back() - shown.front() + 1, shown.size());
  EXPECT_EQ(pictures_decoded(), static_cast<int>(shown.size()));
}

TEST_F(AlbumPanelTest, APouchOpensLargeAndIsRemovedOnlyAfterTheQuestion) {
  start(3);
  p.tap(kButton);
  p.step(5);
  // Read before the removal, because afterwards the same tile shows another pouch.
  const std::int64_t second = grid().shown_in(1);
  p.tap(tile(1));
  ASSERT_TRUE(p.shown(kPhoto));
  EXPECT_EQ(p.need(std::string(kPhoto) + "/Card/Date").get<ui::Text>()->text.rfind("Made on ", 0), 0u);
  EXPECT_TRUE(p.need(std::string(kPhoto) + "/Card/Photo").get<ui::RawImage>()->texture.pixels);
  p.tap(std::string(kPhoto) + "/Card/Remove");
  ASSERT_TRUE(p.shown("Canvas/RemoveQuestion"));
  EXPECT_EQ(album().count(), 3);
  p.tap("Canvas/RemoveQuestion/Card/Yes");
  EXPECT_FALSE(p.shown(kPhoto));
  EXPECT_EQ(album().count(), 2);
  for (const Album::Pouch& pouch : album().pouches()) EXPECT_NE(pouch.row.id, second);
  p.step(5);
  EXPECT_EQ(tiles_shown(), 2);
  p.tap(std::string(kPanel) + "/AlbumBack");
  EXPECT_EQ(badge(), "2");
}

TEST_F(AlbumPanelTest, SavePictureSaysWhereTheCopyWent) {
  start(1);
  p.tap(kButton);
  p.step(2);
  p.tap(tile(0));
  p.tap(std::string(kPhoto) + "/Card/SavePicture");
  const std::string said = p.need(std::string(kPhoto) + "/Card/Status").get<ui::Text>()->text;
  // Only the start of the message is compared, so the file's name is left open while the folder
  // has to be the one given to start().
  EXPECT_EQ(said.rfind("Saved in " + folder.file("Pictures") + "/", 0), 0u) << said;
  std::size_t copies = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.file("Pictures"))) copies += entry.is_regular_file();
  EXPECT_EQ(copies, 1u);
}

TEST_F(AlbumPanelTest, EscClosesThePouchThenTheAlbum) {
  start(2);
  p.tap(kButton);
  p.step(2);
  p.tap(tile(0));
  ASSERT_TRUE(p.shown(kPhoto));
  // Each press closes one layer, the large photo before the grid, so the album must still be
  // showing after the first.
  EXPECT_TRUE(content::go_back(p.world));
  p.step();
  EXPECT_FALSE(p.shown(kPhoto));
  EXPECT_TRUE(p.shown(kPanel));
  EXPECT_TRUE(content::go_back(p.world));
  p.step();
  EXPECT_FALSE(p.shown(kPanel));
  EXPECT_TRUE(p.shown(scene_paths::kStartPanel));
}

}  // namespace
