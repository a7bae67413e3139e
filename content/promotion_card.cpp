/*
 * Picks the card's size and the message's visibility from one answer, whether an enabled tile
 * still exists, so the two agree; the size is set only when it differs.
 */
#include "content/promotion_card.h"

#include "platform/engine/object.h"

namespace content {

bool PromotionCard::shows_tiles() const {
  for (const engine::Ref<ui::RawImage>& tile : tiles)
    if (const ui::RawImage* picture = tile.get(); picture && picture->enabled()) return true;
  return false;
}

void PromotionCard::fit() {
  const bool with_tiles = shows_tiles();
  if (ui::RectTransform* rect = card.get()) {
    const engine::Vec2 size = with_tiles ? tiles_size : compact_size;
    if (rect->size != size) rect->set_size(size);
  }
  if (engine::GameObject* line = message.get()) line->set_active(!with_tiles);
}

}  // namespace content
