// The cutting area of step 4: lays the chosen design's fabric on the mat and on
// the draggable piece, and after the cut re-skins the pouch with that fabric.
#pragma once

#include <cstdint>
#include <vector>

#include "level1/Case.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

class Fabrics : public engine::Component {
 public:

  std::vector<ui::Sprite> Cutting_Fabrics;     // the uncut fabric, by design
  std::vector<Case> allCases;                  // by pouch shape
  std::vector<engine::Ref<ui::Image>> Pouch;   // the pouch picture to re-skin, by pouch shape
  engine::Ref<ui::Image> Drag_Fabric;          // the draggable piece
  engine::Ref<ui::Image> Cutting_Fabric;       // the fabric lying on the mat
  std::int32_t Current_Case = 0;
  std::int32_t Current_Fabric_Design = 0;

  void on_created() override;
  void on_started() override;

  void ChangePouchFabric();
};
