// The game's sounds: each file under content/sounds (made by tools/make_sounds.py)
// and how long one play of it lasts. Every scene takes its clips from here.
#pragma once

#include <string>
#include <vector>

#include "platform/fx/audio_clip.h"

namespace content {

// The clip of `file`; a file the game has no sound for is a content fault
// (std::invalid_argument).
fx::AudioClip sound_clip(const std::string& file);

// Every sound of the game, in file-name order.
const std::vector<fx::AudioClip>& sound_clips();

}  // namespace content
