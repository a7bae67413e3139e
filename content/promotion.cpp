/*
 * Chooses the promotion server's base address and builds from it the addresses of each game's link
 * and picture and of the status texts.
 */
#include "content/promotion.h"

#include "content/config.h"

namespace content {

// Drops trailing slashes, since the paths appended later begin with one: "base//" is kept as
// "base".
void set_promotion_base(engine::World& world, std::string base) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  world.registry().get<PromotionServer>().base = std::move(base);
}

std::string promotion_base(engine::World& world) {
  // An empty base means none was set for this world, and the configured one is used.
  const std::string& base = world.registry().get<PromotionServer>().base;
  return base.empty() ? config::kPromotionBase : base;
}

bool has_promotion_server(engine::World& world) { return !promotion_base(world).empty(); }

std::string promoted_link_address(const std::string& base, int entry) {
  return base + "/cp/" + std::to_string(entry) + "/link.txt";
}

std::string promoted_picture_address(const std::string& base, int entry) {
  return base + "/cp/" + std::to_string(entry) + "/picture.png";
}

std::string ads_status_address(const std::string& base) { return base + "/ads_status.txt"; }

std::string banner_status_address(const std::string& base) { return base + "/banner_status.txt"; }

}  // namespace content
