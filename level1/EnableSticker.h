// The container of the per-design stickers; the step controller shows the chosen
// design's one when its step is clicked.
#pragma once

#include "level1/DesignItems.h"
#include "platform/engine/handles.h"

class EnableSticker : public DesignItems {
 public:
  static inline engine::Ref<EnableSticker> Instance;

  ~EnableSticker() override;
  void on_created() override;

  void StickerEnable() { show_design_item(); }
};
