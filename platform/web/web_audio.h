// The browser's audio as the game's audio backend: each call goes to the
// page's AtelierAudio (platform/web/page/audio.js), which plays the clips,
// read from the module's files under the sounds folder, through the browser's
// audio context. Until the player first touches the page, the browser lets
// nothing sound, and the game's sounds are simply not heard.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/engine/log.h"
#include "platform/fx/audio_backend.h"

namespace web {

class WebAudio : public fx::AudioBackend {
 public:
  explicit WebAudio(engine::Log& log) : log_(log) {}

  void play(const fx::AudioClip& clip, fx::SourceId source, bool loop, float volume, bool muted) override;
  void play_once(const fx::AudioClip& clip, fx::SourceId source, float volume, bool muted) override;
  void stop(fx::SourceId source) override;
  void set_muted(fx::SourceId source, bool muted) override;

 private:
  // What the page answered to a play (the numbers audio.js gives them).
  enum class Played { now = 0, not_yet = 1, cannot = 2 };
  void report(const fx::AudioClip& clip, int answer);

  engine::Log& log_;
  std::set<std::string> unplayable_;  // each is reported once
};

// The page's audio playing clips from `sounds_root`; null, with a warning
// line, when the browser has no audio.
std::unique_ptr<fx::AudioBackend> open_web_audio(const std::string& sounds_root, engine::Log& log);

}  // namespace web
