// The placement tool ("Stickers", "Diamonds"): a picture button puts a new picture
// object with an option frame at the placement point, and the left menu steps
// aside while it waits; choosing again while one waits swaps it. The object's
// frame (InstantiateOptions) zooms, removes or confirms it. Some picture buttons
// are unlocked by a rewarded ad; the first placement counts as a use. A placed
// picture is dragged only where it stays on the pouch and its buttons on screen;
// the newest picture, waiting or confirmed, lies over the older ones, and comes
// out clear of them where the pouch has room.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"

class InstantiateObject : public engine::Component {
 public:
  // The placement tool created last.

  std::vector<ui::Sprite> ObjSprites;           // the picture of each button
  std::vector<engine::ObjectRef> Buttons;       // child 0 the marker, child 1 the highlight; may carry a lock badge
  engine::ObjectRef InstantiatePoint;           // new objects wait here; a trigger area, shown while one waits
  std::vector<engine::ObjectRef> FinalParent;   // by pouch: where confirmed objects go
  std::vector<engine::ObjectRef> PlacingArea;   // by pouch: the rectangle a placed picture stays inside
  engine::ObjectRef ControlsArea;               // the free screen, where a waiting picture's buttons stay
  engine::ObjectRef InstantiateObj;             // the placed object's template, kept hidden
  engine::ObjectRef LeftMenu;                   // the left tool menu, tweens "Open" and "Close"
  engine::Ref<ui::Canvas> canvas;               // handed to the placed object's drag behaviour
  bool a = true;                                // the first use is still to be counted
  bool Done = true;                             // no placed object waits for confirmation
  std::int32_t BtnID = 0;                       // the locked picture waiting for its reward

  void on_created() override;

  void KeyChains(int i);
  void InstantiateItem(int i);
  void DestoryAll();
  void DisableAnim();
  void getReward();

 private:
  void place(int i);
  ui::Rect drag_bounds(const engine::GameObject& placed, const engine::GameObject& area) const;
  void place_in_view(engine::GameObject& placed) const;
  static void bring_to_top(engine::GameObject& point);
  engine::GameObject& button(int i) const;
};
