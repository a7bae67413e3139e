// How often the game may put an interstitial in front of the player: at most one
// in each pace of game time (the ads profile's interstitial_pace_seconds, 60 s by
// default) and none in a level's quiet start, the first third of the pace after
// the level scene loaded (20 s). adsManager also holds a request back while a
// finger is down and asks here once it lifts. A pace of 0, or a world without
// the ad networks (and so without a profile), lets every request through.
#pragma once

#include <optional>
#include <string>

namespace engine {
class World;
}

namespace interstitial_pace {

// A level scene calls this as it is built: its quiet start runs from now, for as
// long as that scene stays loaded.
void level_started(engine::World& world);
// The provider calls this when an interstitial comes on screen.
void interstitial_shown(engine::World& world);
// This run's pace in game seconds; 0 paces nothing.
double pace_seconds(engine::World& world);
// Why an interstitial asked for now may not show ("paced: 34 s since the last
// interstitial, one in 60 s at most"), or nothing when it may.
std::optional<std::string> refusal(engine::World& world);

}  // namespace interstitial_pace
