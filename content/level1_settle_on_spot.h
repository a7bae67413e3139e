// A carried keychain leaves the finger's hold once the pouch shows it hanging in
// its place (its spot fully opaque), so it is not seen twice; the finger then
// presses the keychain on the pouch.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"

namespace content {

class SettleOnSpot : public engine::Component {
 public:
  std::vector<engine::Ref<ui::Image>> Spots;  // the item's spot on each pouch shape

  void on_frame() override;
};

}  // namespace content
