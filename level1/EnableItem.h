// The container of the per-design keychains; the step controller shows the chosen
// design's one when its step is clicked.
#pragma once

#include "level1/DesignItems.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"

class EnableItem : public DesignItems {
 public:

  void on_created() override;

  void ItemEnable() { show_design_item(); }
};
