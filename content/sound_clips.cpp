/*
 * Keeps one table of sounds, built on first use and shared by all callers, and looks clips up in
 * it by exact file name.
 */
#include "content/sound_clips.h"

#include <stdexcept>

namespace content {

const std::vector<fx::AudioClip>& sound_clips() {
  static const std::vector<fx::AudioClip> clips = {
      {"air.wav", 0.6},    {"brush.wav", 0.5},  {"click.wav", 0.06}, {"cut.wav", 0.2},    {"glue.wav", 0.3},
      {"level_finished.wav", 0.9},              {"piece_placed.wav", 0.14},               {"press.wav", 0.3},
      {"spray.wav", 0.6},  {"step1.wav", 0.32}, {"step2.wav", 0.32}, {"step3.wav", 0.32}, {"step4.wav", 0.32},
      {"unlock.wav", 0.7}, {"wipe.wav", 0.35},
  };
  return clips;
}

// Walks the table from the start and returns a copy, so changing the result leaves the table as it
// was.
fx::AudioClip sound_clip(const std::string& file) {
  for (const fx::AudioClip& clip : sound_clips())
    if (clip.asset == file) return clip;
  throw std::invalid_argument("no sound named " + file);
}

}  // namespace content
