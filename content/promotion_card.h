// The card of the promotion panel. While no promoted game's picture has arrived
// (no server, or the downloads are still on their way) it is a compact card with
// a friendly line; once a tile shows its picture, the card grows to hold the
// tiles and the line goes. The heading and the buttons are anchored to the
// card's top and bottom edges, so they follow its size.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/math.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace content {

class PromotionCard : public engine::Component {
 public:
  engine::Vec2 compact_size;
  engine::Vec2 tiles_size;
  engine::Ref<ui::RectTransform> card;
  engine::ObjectRef message;                     // the friendly line of the compact card
  std::vector<engine::Ref<ui::RawImage>> tiles;  // each enabled once its picture is there

  void on_enabled() override { fit(); }
  // A picture can arrive in any frame while the panel stands open.
  void on_frame() override { fit(); }
  bool shows_tiles() const;

 private:
  void fit();
};

}  // namespace content
