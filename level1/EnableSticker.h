// The container of the per-design stickers; the step controller shows the chosen
// design's one when its step is clicked.
#pragma once

#include "level1/DesignItems.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"

class EnableSticker : public DesignItems {
 public:
  static engine::Ref<EnableSticker>& Instance(engine::World& w) { return engine::instance_of<EnableSticker>(w); }

  void on_created() override;

  void StickerEnable() { show_design_item(); }
};
