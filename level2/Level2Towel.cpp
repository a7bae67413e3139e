#include "level2/Level2Towel.h"

#include "game/InterstitialRequests.h"

namespace {
constexpr std::int32_t kBrushStep = 2;
}  // namespace

Level2Towel::Level2Towel() : TowelTool(kBrushStep) {}

void Level2Towel::on_step_reported() { interstitial_requests::request_now(world()); }
