/*
 * Puts the album together from menu_kit elements and wires its behaviours to each other. add()
 * builds the hidden panel with its scrolling grid, then the large photo card, then the remove
 * question, and last the button on the start panel. AlbumGrid gets handles to a fixed pool of
 * tiles, to the empty note and to the card; a tap on a tile calls its Open with the tile's slot
 * number. The card's Remove button calls AlbumCard::Remove, and the question's yes calls RemoveNow
 * on the same card. Build order matters, since later children of the canvas are drawn on top.
 */
#include "content/album_panel.h"

#include <cmath>
#include <string>

#include "content/cards.h"
#include "content/menu_kit.h"
#include "game/AlbumCard.h"
#include "game/AlbumCount.h"
#include "game/AlbumGrid.h"
#include "game/BackStep.h"
#include "game/LevelManager.h"
#include "game/QuestionCard.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"

namespace content::album_panel {

using engine::GameObject;
using engine::Vec2;
using engine::World;

namespace {

// Five columns at a pitch of 280 with tiles 250 wide take 4 * 280 + 250 = 1370 units, which fits
// the 1450 of kGridSize.
constexpr int kColumns = 5;
constexpr Vec2 kPitch{280, 280};
constexpr Vec2 kTile{250, 250};
constexpr Vec2 kPhotoInTile{214, 214};
// The grid spans y from 255 down to -345 in the panel, clear of the heading's lower edge at 280
// and the Back button's upper edge at -365.
constexpr Vec2 kGridAt{0, -45};
constexpr Vec2 kGridSize{1450, 600};
constexpr engine::Color kDim{0.2f, 0.1f, 0.25f, 0.55f};
constexpr engine::Color kBadgeRed{0.93f, 0.3f, 0.42f, 1};
constexpr engine::Color kSeeThrough{1, 1, 1, 0};

// The tiles the view holds at once, and a row more for one half scrolled in.
int tile_count() { return (static_cast<int>(std::ceil(kGridSize.y / kPitch.y)) + 1) * kColumns; }

// Hangs `o` from the middle of its parent's top edge, so that a change of its height moves its
// lower edge alone. `o` must already have a RectTransform.
void pin_to_top(GameObject& o) {
  auto& rect = *o.get<ui::RectTransform>();
  rect.pivot = {0.5f, 1};
  rect.anchor = {0.5f, 1};
  rect.set_anchored_position({0, 0});
}

// Makes a pool of tiles rather than one per pouch: 600 / 280 rounds up to 3 rows, one more makes
// 4, and 5 columns give 20 tiles. Slots and Pictures are filled in the same pass, so an index
// means the same tile in both. The strip starts with no height, and the tiles start hidden, all at
// one place.
void add_tiles(World& world, GameObject& grid, AlbumGrid& album) {
  GameObject& tiles = menu_kit::element(world, "Tiles", grid, {0, 0}, {kGridSize.x, 0});
  pin_to_top(tiles);
  grid.get<ui::ScrollView>()->content = tiles.ref();
  album.Tiles = tiles.ref();
  for (int i = 0; i < tile_count(); ++i) {
    ui::Button& tile = menu_kit::button(world, "Tile" + std::to_string(i), tiles, {0, 0}, kTile, "menu/design_tile.svg", "");
    tile.object().get<ui::RectTransform>()->anchor = {0.5f, 1};
    GameObject& photo = menu_kit::element(world, "Photo", tile.object(), {0, 0}, kPhotoInTile);
    auto& picture = photo.add<ui::RawImage>();
    // The photo covers most of the tile, so it has to let taps through to the button under it.
    picture.raycast_target = false;
    // `i` is the slot in the pool, 0 to 19, not the number of a pouch: with more than 20 pouches a
    // slot has to stand for different ones.
    tile.add_action("AlbumGrid.Open", [g = album.self<AlbumGrid>(), i] { g->Open(static_cast<std::size_t>(i)); });
    tile.object().set_active(false);
    album.Slots.push_back(tile.object().ref());
    album.Pictures.push_back(picture.self<ui::RawImage>());
  }
}

GameObject& add_empty_note(World& world, GameObject& panel, const Places& places, LevelManager& sounds) {
  GameObject& note = menu_kit::element(world, "Empty", panel, {0, 0}, {1300, 400});
  menu_kit::caption(world, "Text", note, {0, 80}, {1300, 140}, "No pouches yet! Each pouch you finish is kept here.", 46);
  ui::Button& start =
      menu_kit::button(world, "MakePouch", note, {0, -100}, {560, 150}, "menu/button_green.svg", "Make a pouch");
  start.add_action("LevelManager.Sound", [s = sounds.self<LevelManager>()] { s->Sound(); });
  start.add_action("show pouches", menu_kit::switch_panel(panel, *places.pouches));
  note.set_active(false);
  return note;
}

// The one pouch, large, over the album; a tap beside the card closes it.
AlbumCard& add_photo_card(World& world, GameObject& canvas) {
  GameObject& shown = menu_kit::element(world, "AlbumPhoto", canvas, {0, 0}, ui::Canvas::kReference);
  // Built before the card, so that the card is drawn over it and covers the closing button in the
  // middle.
  GameObject& sheet = menu_kit::element(world, "Backdrop", shown, {0, 0}, ui::Canvas::kReference);
  sheet.add<ui::Image>().color = kDim;
  sheet.add<ui::Button>().add_action("close", [s = shown.ref()] { s->set_active(false); });
  GameObject& card = menu_kit::picture(world, "Card", shown, {0, 0}, {1000, 960}, "menu/panel_frame.svg").object();
  auto& album = shown.add<AlbumCard>();
  auto& picture = menu_kit::element(world, "Photo", card, {0, 125}, {560, 560}).add<ui::RawImage>();
  picture.raycast_target = false;
  album.Picture = picture.self<ui::RawImage>();
  album.Date = menu_kit::caption(world, "Date", card, {0, -200}, {900, 60}, "", 42).self<ui::Text>();
  album.Status = menu_kit::caption(world, "Status", card, {0, -258}, {940, 50}, "", 28).self<ui::Text>();
  auto ref = album.self<AlbumCard>();
  menu_kit::button(world, "SavePicture", card, {-220, -345}, {400, 120}, "menu/button_green.svg", "Save picture")
      .add_action("AlbumCard.SavePicture", [ref] { ref->SavePicture(); });
  menu_kit::button(world, "Remove", card, {220, -345}, {400, 120}, "menu/button_pink.svg", "Remove")
      .add_action("AlbumCard.Remove", [ref] { ref->Remove(); });
  shown.add<BackStep>();
  shown.set_active(false);
  return album;
}

void add_menu_button(World& world, const Places& places, GameObject& panel, LevelManager& sounds) {
  ui::Button& open =
      menu_kit::button(world, "MyPouches", *places.start, {-600, -90}, {400, 140}, "menu/button_pink.svg", "My pouches");
  open.add_action("LevelManager.Sound", [s = sounds.self<LevelManager>()] { s->Sound(); });
  open.add_action("show album", menu_kit::switch_panel(*places.start, panel));
  // The button's upper right corner is at {200, 70}; with a half size of 38 the badge sticks out
  // 23 units past it both ways.
  ui::Image& badge = menu_kit::picture(world, "Badge", open.object(), {185, 55}, {76, 76}, "level1/confetti_dot.svg");
  badge.color = kBadgeRed;
  ui::Text& number = menu_kit::caption(world, "Count", badge.object(), {0, 2}, {76, 60}, "", 38, menu_kit::kWhite);
  number.bold = true;
  // The counter sits on the button, so switching the badge object off leaves the counter's own
  // object active.
  auto& count = open.object().add<AlbumCount>();
  count.Badge = badge.object().ref();
  count.Number = number.self<ui::Text>();
}

}  // namespace

// All four pointers in `places` must be set, as each is dereferenced here or in a helper.
GameObject& add(World& world, const Places& places) {
  GameObject& panel = menu_kit::element(world, "AlbumPanel", *places.canvas, {0, 0}, ui::Canvas::kReference);
  LevelManager& sounds = *places.sounds;
  menu_kit::picture(world, "Card", panel, {0, -10}, {1640, 900}, "menu/panel_frame.svg");
  menu_kit::caption(world, "Heading", panel, {0, 330}, {1000, 100}, "My pouches", 72).bold = true;
  GameObject& grid = menu_kit::element(world, "Grid", panel, kGridAt, kGridSize);
  // The view takes drags in the gaps between the tiles too.
  grid.add<ui::Image>().color = kSeeThrough;
  auto& scroll = grid.add<ui::ScrollView>();
  scroll.horizontal = false;
  scroll.vertical = true;
  auto& album = grid.add<AlbumGrid>();
  album.Columns = kColumns;
  album.Pitch = kPitch;
  album.TileSize = kTile;
  // The same height that tile_count() works from; a taller view set here alone could need more
  // rows than the pool holds.
  album.ViewHeight = kGridSize.y;
  add_tiles(world, grid, album);
  album.EmptyNote = add_empty_note(world, panel, places, sounds).ref();
  ui::Button& back = menu_kit::button(world, "AlbumBack", panel, {-760, -420}, {260, 110}, "menu/button_blue.svg", "Back");
  back.add_action("LevelManager.Sound", [s = sounds.self<LevelManager>()] { s->Sound(); });
  back.add_action("back", menu_kit::switch_panel(panel, *places.start));
  panel.add<BackStep>().Previous = places.start->ref();
  panel.set_active(false);
  // Goes on the canvas after the panel, so its BackStep is also added after the panel's: go_back()
  // takes the last live one, and so asks the card before the album.
  AlbumCard& card = add_photo_card(world, *places.canvas);
  album.Card = card.self<AlbumCard>();
  // Needs the card first, because the yes answer holds a handle to it; the card is given the
  // question in turn below.
  QuestionCard& question =
      cards::question_card(world, *places.canvas,
                           {"RemoveQuestion", "Remove this pouch?", "Its photo goes from the album for good.", "Remove",
                            "Keep", [ref = card.self<AlbumCard>()] { ref->RemoveNow(); }});
  card.RemoveQuestion = question.self<QuestionCard>();
  add_menu_button(world, places, panel, sounds);
  return panel;
}

}  // namespace content::album_panel
