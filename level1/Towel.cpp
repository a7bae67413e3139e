#include "level1/Towel.h"

#include "platform/engine/object.h"

namespace {
constexpr std::int32_t kBrushStep = 2;
}  // namespace

Towel::Towel() : TowelTool(kBrushStep) {}

// The bar of towel pictures is out with the towel.
void Towel::on_towel_out() { BottomBar->set_active(true); }
