// The draggable fabric piece of step 4: dropped on the cutting mat ("CutFabric")
// it lies there and brings in the cutter; when the blade has cut the line it
// shows the cut piece, re-skins the pouch and reports the keychain glue pass;
// once the piece has faded onto the pouch, the cutting tools are put away.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"
#include "platform/engine/routine.h"
#include "platform/ui/sprite.h"

class DragFabric : public engine::Component {
 public:
  // The blade reaches the piece through it.

  std::vector<ui::Sprite> CutFabric;  // the cut-out shape, by design
  engine::ObjectRef Tick;

  void on_created() override;
  void on_started() override;
  void on_contact_begin(const engine::Contact& contact) override;

  void CloseCutFabric();
  engine::Routine EnableCutter();
  engine::Routine PutAway();

 private:
  engine::GameObject& cutter() const;  // the piece's sibling at index 1
};
