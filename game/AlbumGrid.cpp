/*
 * Shows a scrolling album of up to hundreds of pouches with a fixed set of tiles, which are handed
 * to other pouches as the player scrolls. bound_ records which pouch each tile holds and whether
 * its picture was tried. Each frame Refresh() starts over if the album changed, Place() binds and
 * moves the tiles, and DecodeOne() then loads one picture at most, so a full view fills over
 * several frames.
 */
#include "game/AlbumGrid.h"

#include <algorithm>
#include <cmath>

#include "game/Album.h"
#include "game/AlbumCard.h"
#include "game/AlbumPixels.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"

namespace {
constexpr float kEdgeSlack = 1;  // canvas units a tile may stand past the view's edge
}

void AlbumGrid::on_enabled() {
  engine::GameObject* tiles = Tiles.get();
  if (!tiles) return;
  // Every opening starts at the newest pouch.
  if (!rest_y_) rest_y_ = tiles->local_position().y;
  engine::Vec3 at = tiles->local_position();
  at.y = *rest_y_;
  tiles->set_local_position(at);
  // No album revision is negative, so Refresh() is sure to rebuild.
  revision_ = -1;
  opening_ = true;
  Refresh();
}

void AlbumGrid::on_frame() {
  Refresh();
  Place();
  // The first frame after opening decodes nothing, so no picture holds it up.
  if (!std::exchange(opening_, false)) DecodeOne();
}

void AlbumGrid::Refresh() {
  Album& album = world().service<Album>();
  const std::size_t count = album.pouches().size();
  if (album.revision() == revision_) return;
  revision_ = album.revision();
  bound_.assign(Slots.size(), {});
  if (engine::GameObject* note = EmptyNote.get()) note->set_active(count == 0);
  // Rounded up so that a part-filled row counts: with 3 columns, 7 pouches need (7 + 2) / 3 = 3
  // rows.
  const std::size_t rows = (count + static_cast<std::size_t>(Columns) - 1) / static_cast<std::size_t>(Columns);
  if (engine::GameObject* tiles = Tiles.get())
    if (auto* rect = tiles->get<ui::RectTransform>()) rect->set_size({rect->size.x, static_cast<float>(rows) * Pitch.y});
  Place();
}

// Pouch i stands in tile i modulo the tiles: the pouches in view never share one.
void AlbumGrid::Place() {
  engine::GameObject* tiles = Tiles.get();
  if (!tiles || Slots.empty() || !rest_y_) return;
  const std::vector<Album::Pouch>& pouches = world().service<Album>().pouches();
  const float scrolled = tiles->local_position().y - *rest_y_;
  const std::size_t columns = static_cast<std::size_t>(Columns);
  // With a pitch of 200, a scroll of 450 starts at row 2. Pulling down past the top gives a
  // negative scroll, held at row 0.
  const std::size_t first_row = static_cast<std::size_t>(std::max(0.0f, std::floor(scrolled / Pitch.y)));
  const std::size_t first = first_row * columns;
  const std::size_t last = std::min(pouches.size(), first + Slots.size());
  in_view_.assign(Slots.size(), false);
  for (std::size_t i = first; i < last; ++i) {
    const std::size_t slot = i % Slots.size();
    engine::GameObject* tile = Slots[slot].get();
    if (!tile) continue;
    const float row = static_cast<float>(i / columns);
    // Counted from the middle of the row: 3 columns give -1, 0 and 1.
    const float column = static_cast<float>(i % columns) - static_cast<float>(Columns - 1) / 2;
    const float middle = -(row + 0.5f) * Pitch.y;
    const float top_in_view = middle + TileSize.y / 2 + scrolled;
    const float bottom_in_view = middle - TileSize.y / 2 + scrolled;
    // A tile shows only when all of it is in view. With a pitch of 200 and a height of 180, row 0
    // has its top at -10, so it shows at a scroll of 11 and hides at 12.
    const bool in_view = top_in_view <= kEdgeSlack && bottom_in_view >= -ViewHeight - kEdgeSlack;
    in_view_[slot] = in_view;
    if (!in_view) continue;
    if (auto* rect = tile->get<ui::RectTransform>()) rect->set_anchored_position({column * Pitch.x, middle});
    Bound& bound = bound_[slot];
    if (bound.id != pouches[i].row.id) {
      bound = {pouches[i].row.id, false};
      // Cleared so that the tile does not show its former pouch while it waits for DecodeOne().
      if (ui::RawImage* picture = Pictures[slot].get()) picture->texture = {};
    }
  }
  for (std::size_t slot = 0; slot < Slots.size(); ++slot) {
    if (!in_view_[slot]) bound_[slot] = {};
    if (engine::GameObject* tile = Slots[slot].get(); tile && tile->active_self() != in_view_[slot])
      tile->set_active(in_view_[slot]);
  }
}

void AlbumGrid::DecodeOne() {
  Album& album = world().service<Album>();
  for (std::size_t slot = 0; slot < bound_.size(); ++slot) {
    Bound& bound = bound_[slot];
    if (bound.id == 0 || bound.decoded) continue;
    // Marked before the attempt, so a picture that fails is not tried again every frame.
    bound.decoded = true;
    for (const Album::Pouch& pouch : album.pouches())
      if (pouch.row.id == bound.id) {
        if (ui::RawImage* picture = Pictures[slot].get()) album::show_pouch_picture(album, pouch, *picture);
        break;
      }
    return;
  }
}

void AlbumGrid::Open(std::size_t slot) {
  const std::int64_t id = shown_in(slot);
  if (AlbumCard* card = Card.get(); card && id != 0) card->Show(id);
}

// 0 stands for an empty tile or a slot out of range, and Open() then does nothing.
std::int64_t AlbumGrid::shown_in(std::size_t slot) const { return slot < bound_.size() ? bound_[slot].id : 0; }
