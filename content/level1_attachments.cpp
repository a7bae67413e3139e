/*
 * Builds the keychains and the stickers, each kind in a container of its own on the tools layer,
 * and records the containers in the scene's tool list. Each item is tied to the shared press
 * display, its step's tick and the hints of the work areas. Those are dereferenced here, so they
 * have to exist before this runs.
 */
#include <string>

#include "content/level1_parts.h"
#include "content/level1_settle_on_spot.h"
#include "level1/EnableItem.h"
#include "level1/EnableSticker.h"
#include "level1/KeyChain.h"
#include "level1/Sticker.h"
#include "platform/physics/box_collider.h"

namespace content::level1_parts {

using engine::GameObject;
using engine::Vec2;

namespace {
// The caller gives the collider's size apart from the picture's: a keychain drawn at 180 by 260 is
// gripped within 150 by 230.
GameObject& add_item(Scene& s, GameObject& container, const std::string& name, const std::string& picture,
                     Vec2 collider) {
  GameObject& item = art(s, name, container, kItemAt, picture).object();
  item.add<physics::BoxCollider>(collider);
  draggable(*s.canvas, item, true);
  pop_in(item, "Open", true);
  item.set_active(false);
  return item;
}

// Tools[5]: child D is design D's keychain; design 5 has none, so its place stays empty.
void add_keychains(Scene& s) {
  GameObject& container = element(s, "KeyChains", *s.tools_layer, {0, 0}, {0, 0});
  container.add<EnableItem>();
  std::vector<engine::Ref<ui::Image>> spots;
  for (const WorkArea& area : s.areas) spots.push_back(area.keychain_spot->self<ui::Image>());
  for (int design = 0; design < kDesigns; ++design) {
    if (design == kDesignWithoutKeyChain) {
      element(s, "NoKeyChain", container, kItemAt, {0, 0}).set_active(false);
      continue;
    }
    GameObject& item = add_item(s, container, "KeyChain" + std::to_string(design),
                                "keychain" + std::to_string(design) + ".svg", {150, 230});
    auto& keychain = item.add<KeyChain>();
    keychain.Progress = s.press_progress->ref();
    keychain.Tick = s.ticks[5]->ref();
    item.add<SettleOnSpot>().Spots = spots;
    for (const WorkArea& area : s.areas) hint_tools(*area.keychain_hint, {&item});
  }
  // Items and container are both switched off, so an item shows only once both are on.
  container.set_active(false);
  s.tools[5] = &container;
}

// Tools[6]: child D is design D's sticker (designs 10 and 11 have none).
void add_stickers(Scene& s) {
  GameObject& container = element(s, "Stickers", *s.tools_layer, {0, 0}, {0, 0});
  container.add<EnableSticker>();
  for (int design = 0; design < kDesignsWithSticker; ++design) {
    GameObject& item = add_item(s, container, "Sticker" + std::to_string(design),
                                "sticker" + std::to_string(design) + ".svg", {170, 170});
    auto& sticker = item.add<Sticker>();
    sticker.Progress = s.press_progress->ref();
    sticker.Tick = s.ticks[6]->ref();
    for (const WorkArea& area : s.areas) hint_tools(*area.sticker_hint, {&item});
  }
  container.set_active(false);
  s.tools[6] = &container;
}
}  // namespace

void build_attachments(Scene& s) {
  add_keychains(s);
  add_stickers(s);
}

}  // namespace content::level1_parts
