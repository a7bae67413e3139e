// The promotion server: the base address under which every promoted game has its
// link text and picture (BASE/cp/I/link.txt, BASE/cp/I/picture.png for entry I)
// and the ad layer finds its two status texts. The base is a content setting,
// kept per world so that a run can point it elsewhere before the first scene.
#pragma once

#include <string>

#include "platform/engine/world.h"

namespace content {

inline constexpr int kPromotedGames = 3;
// The studio's other craft games, in the order their tiles stand.
inline constexpr const char* kPromotedGameNames[kPromotedGames] = {"Knit Nook", "Bead Bazaar", "Paper Petals"};

struct PromotionServer {
  std::string base;  // empty: config::kPromotionBase
};

// Where this run's promotion server is; a trailing "/" of `base` is dropped.
void set_promotion_base(engine::World& world, std::string base);
std::string promotion_base(engine::World& world);
// False while no promotion server is known: then there is no cross-promotion.
bool has_promotion_server(engine::World& world);

std::string promoted_link_address(const std::string& base, int entry);
std::string promoted_picture_address(const std::string& base, int entry);
std::string ads_status_address(const std::string& base);
std::string banner_status_address(const std::string& base);

}  // namespace content
