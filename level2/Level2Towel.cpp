/*
 * Gives the shared towel tool step 2 and requests an interstitial from its step hook.
 */
#include "level2/Level2Towel.h"

#include "ads/adsManager.h"

namespace {
constexpr std::int32_t kBrushStep = 2;
}  // namespace

Level2Towel::Level2Towel() : TowelTool(kBrushStep) {}

void Level2Towel::on_step_reported() { request_interstitial(world()); }
