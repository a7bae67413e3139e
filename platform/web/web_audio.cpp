/*
 * Passes the game's sound calls to the page's AtelierAudio object and logs the clips it cannot
 * play. open_web_audio has to succeed before a WebAudio is used, since only the opening call
 * checks that AtelierAudio exists; the others use it directly. Both play methods hand the page's
 * answer to report.
 */
#include "platform/web/web_audio.h"

#include <emscripten.h>

#include "platform/engine/excerpt.h"

namespace web {

namespace {

// The page is given a function that reads a path from the module's file system, so it can fetch a
// clip's bytes itself.
EM_JS(int, open_page_audio, (const char* root), {
  if (typeof AtelierAudio === "undefined") return 0;
  return AtelierAudio.open(UTF8ToString(root), (path) => FS.readFile(path)) ? 1 : 0;
});
EM_JS(int, page_play, (double source, const char* asset, int loop, float volume, int muted), {
  return AtelierAudio.play(source, UTF8ToString(asset), loop !== 0, volume, muted !== 0);
});
EM_JS(int, page_play_once, (double source, const char* asset, float volume, int muted), {
  return AtelierAudio.play_once(source, UTF8ToString(asset), volume, muted !== 0);
});
EM_JS(void, page_stop, (double source), { AtelierAudio.stop(source); });
EM_JS(void, page_set_muted, (double source, int muted), { AtelierAudio.set_muted(source, muted !== 0); });

// Source ids are counted from 1 up; a double holds every one the game will make.
double page_source(fx::SourceId source) { return static_cast<double>(source); }

}  // namespace

void WebAudio::play(const fx::AudioClip& clip, fx::SourceId source, bool loop, float volume, bool muted) {
  // An empty clip stops the source here, whereas play_once ignores one and leaves the source as it
  // is.
  if (clip.empty()) return stop(source);
  report(clip, page_play(page_source(source), clip.asset.c_str(), loop ? 1 : 0, volume, muted ? 1 : 0));
}

void WebAudio::play_once(const fx::AudioClip& clip, fx::SourceId source, float volume, bool muted) {
  if (clip.empty()) return;
  report(clip, page_play_once(page_source(source), clip.asset.c_str(), volume, muted ? 1 : 0));
}

void WebAudio::stop(fx::SourceId source) { page_stop(page_source(source)); }

void WebAudio::set_muted(fx::SourceId source, bool muted) { page_set_muted(page_source(source), muted ? 1 : 0); }

void WebAudio::report(const fx::AudioClip& clip, int answer) {
  // The insert is reached only when the answer is cannot, so unplayable_ holds failed assets
  // alone; a clip that fails three times is logged once.
  if (static_cast<Played>(answer) != Played::cannot || !unplayable_.insert(clip.asset).second) return;
  log_.error("Sound '" + engine::excerpt(clip.asset) + "' cannot be played (the browser cannot read or decode it)");
}

std::unique_ptr<fx::AudioBackend> open_web_audio(const std::string& sounds_root, engine::Log& log) {
  if (!open_page_audio(sounds_root.c_str())) {
    log.warning("The browser has no audio; the game runs silent");
    return nullptr;
  }
  return std::make_unique<WebAudio>(log);
}

}  // namespace web
