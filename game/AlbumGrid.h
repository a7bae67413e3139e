// The album's scrolling grid of photos, newest first. It holds only the tiles
// that fit the view and a row more, placed over the pouches in view as the grid
// scrolls (a tile shows only when it lies wholly in the view, for nothing clips
// what overhangs), so it opens at once however many pouches there are; a
// tile's photo is decoded once it is in view, one a frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/math.h"
#include "platform/ui/raw_image.h"

class AlbumCard;

class AlbumGrid : public engine::Component {
 public:
  engine::ObjectRef Tiles;                          // the content the scroll view moves; pivot at its top
  std::vector<engine::ObjectRef> Slots;             // the tiles, children of Tiles anchored to its top
  std::vector<engine::Ref<ui::RawImage>> Pictures;  // each tile's photo
  engine::ObjectRef EmptyNote;                      // shown while the album holds no pouch
  engine::Ref<AlbumCard> Card;
  int Columns = 5;
  engine::Vec2 Pitch{280, 280};  // canvas units from one tile's middle to the next
  engine::Vec2 TileSize{250, 250};
  float ViewHeight = 600;

  void on_enabled() override;
  void on_frame() override;
  // A tap on a tile: its pouch, large.
  void Open(std::size_t slot);
  // The pouch a tile shows now; 0 for none.
  std::int64_t shown_in(std::size_t slot) const;

 private:
  struct Bound {
    std::int64_t id = 0;
    bool decoded = false;
  };
  void Refresh();
  void Place();
  void DecodeOne();

  std::vector<Bound> bound_;
  std::vector<bool> in_view_;  // by tile, this frame
  std::optional<float> rest_y_;  // where Tiles stands scrolled to the top
  int revision_ = -1;
  bool opening_ = false;  // the frame it opened in decodes nothing
};
