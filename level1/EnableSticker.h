// The container of the per-design stickers; the step controller shows the chosen
// design's one when its step is clicked.
#pragma once

#include "level1/DesignItems.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"

class EnableSticker : public DesignItems {
 public:

  void on_created() override;

  void StickerEnable() { show_design_item(); }
};
