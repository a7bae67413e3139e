// The game's sounds in the browser: one audio context, each clip read from the
// module's files (once the page's later package has put them there, when it
// is still coming) and decoded once, each audio source of the game a voice that
// plays its clip (once or looping) and clips once over it. Browsers start
// sound only after the player has touched the page, so the context is made on
// the first tap or key; what the game plays before then is not heard. While
// the page is hidden the context stands still, and it goes on when the page
// shows again. A muted voice plays on at volume 0, so its timing is the same.
"use strict";

const AtelierAudio = (() => {
  const kPlayed = 0, kNotYet = 1, kCannot = 2;
  const kGestures = ["pointerdown", "mousedown", "pointerup", "touchend", "keydown", "click"];

  let context = null;
  let root = "";
  let read_file = null;  // (path) => Uint8Array, the module's files
  let arriving = null;   // while clips may still come: a promise that settles when they are in the files
  const clips = new Map();   // asset -> { buffer, failed, waiting: [start callbacks] }
  const voices = new Map();  // source id -> { generation, muted, sounds: Set of { node, gain, volume } }
  let started = 0;           // sounds started since the page opened

  function context_type() {
    return window.AudioContext || window.webkitAudioContext || null;
  }

  // Browsers let sound start only from the player's own doing: a key (Esc is
  // the browser's), a mouse button going down, a finger or a pen lifting. A
  // context made there runs at once, so the tap's own sound is heard.
  function lets_sound_start(event) {
    if (event.type === "keydown") return event.key !== "Escape";
    if (event.type === "pointerdown") return event.pointerType === "mouse";
    return true;
  }

  function unlock(event) {
    const Type = context_type();
    if (!Type || !lets_sound_start(event)) return;
    if (!context) {
      try { context = new Type(); } catch (e) { return; }
    }
    if (context.state === "running") return forget_gestures();
    context.resume().then(() => { if (context.state === "running") forget_gestures(); }, () => {});
  }

  function forget_gestures() {
    for (const name of kGestures) window.removeEventListener(name, unlock, true);
  }

  function follow_visibility() {
    if (!context) return;
    if (document.hidden) context.suspend().catch(() => {});
    else context.resume().catch(() => {});
  }

  function clip(asset) {
    let entry = clips.get(asset);
    if (entry) return entry;
    entry = { buffer: null, failed: false, waiting: [] };
    clips.set(asset, entry);
    const bytes = read_clip(asset);
    if (bytes) decode_into(entry, bytes);
    else if (arriving) arriving.then(() => read_clip(asset)).then((later) => later ? decode_into(entry, later) : unplayable(entry));
    else entry.failed = true;
    return entry;
  }

  function read_clip(asset) {
    try {
      return read_file(root + "/" + asset);
    } catch (e) {
      return null;
    }
  }

  function unplayable(entry) {
    entry.failed = true;
    entry.waiting = [];
  }

  function decode_into(entry, bytes) {
    // decodeAudioData takes the bytes over, so it is given a copy of them.
    decode(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength)).then((buffer) => {
      entry.buffer = buffer;
      for (const start of entry.waiting) start();
    }, () => { entry.failed = true; }).finally(() => { entry.waiting = []; });
  }

  // The older form of decodeAudioData answers through callbacks only.
  function decode(bytes) {
    return new Promise((resolve, reject) => {
      const promise = context.decodeAudioData(bytes, resolve, reject);
      if (promise && promise.catch) promise.catch(reject);
    });
  }

  function voice(source) {
    let entry = voices.get(source);
    if (!entry) {
      entry = { generation: 0, muted: false, sounds: new Set() };
      voices.set(source, entry);
    }
    return entry;
  }

  function level(volume, muted) {
    return muted ? 0 : Math.min(1, Math.max(0, volume));
  }

  function start(entry, buffer, loop, volume) {
    const node = context.createBufferSource();
    node.buffer = buffer;
    node.loop = loop;
    const gain = context.createGain();
    gain.gain.value = level(volume, entry.muted);
    node.connect(gain);
    gain.connect(context.destination);
    const sound = { node, gain, volume };
    entry.sounds.add(sound);
    started += 1;
    node.onended = () => {
      entry.sounds.delete(sound);
      gain.disconnect();
    };
    node.start();
  }

  // Sounds the clip on the source's voice now, or as soon as it is decoded if
  // nothing has stopped the voice meanwhile.
  function sound(source, asset, loop, volume, muted) {
    if (!context || context.state !== "running") return kNotYet;
    const entry = voice(source);
    entry.muted = muted;
    const decoded = clip(asset);
    if (decoded.failed) return kCannot;
    if (decoded.buffer) {
      start(entry, decoded.buffer, loop, volume);
      return kPlayed;
    }
    const generation = entry.generation;
    decoded.waiting.push(() => {
      if (entry.generation === generation && context.state === "running") start(entry, decoded.buffer, loop, volume);
    });
    return kPlayed;
  }

  function play(source, asset, loop, volume, muted) {
    stop(source);
    return sound(source, asset, loop, volume, muted);
  }

  function play_once(source, asset, volume, muted) {
    return sound(source, asset, false, volume, muted);
  }

  function stop(source) {
    const entry = voices.get(source);
    if (!entry) return;
    entry.generation += 1;
    for (const sound of entry.sounds) {
      sound.node.onended = null;
      try { sound.node.stop(); } catch (e) { /* it had not started */ }
      sound.gain.disconnect();
    }
    entry.sounds.clear();
  }

  function set_muted(source, muted) {
    const entry = voice(source);
    entry.muted = muted;
    for (const sound of entry.sounds) sound.gain.gain.value = level(sound.volume, muted);
  }

  // The module names the folder its clips are in and how to read them.
  function open(sounds_root, reader) {
    root = sounds_root;
    read_file = reader;
    return Boolean(context_type());
  }

  // The page's clips that are not in the module's files yet come when this
  // promise settles; a clip asked for meanwhile waits for them, and one still
  // missing then cannot be played.
  function wait_for_clips(promise) {
    const settled = () => { if (arriving === waited) arriving = null; };
    const waited = promise.then(settled, settled);
    arriving = waited;
  }

  // What the page can tell: whether the context runs, how many sounds are playing, how many have started.
  function state() {
    let sounding = 0;
    for (const entry of voices.values()) sounding += entry.sounds.size;
    return { context: context ? context.state : "none", sounding, started };
  }

  for (const name of kGestures) window.addEventListener(name, unlock, true);
  document.addEventListener("visibilitychange", follow_visibility);

  return { open, wait_for_clips, play, play_once, stop, set_muted, state, kPlayed, kNotYet, kCannot };
})();
window.AtelierAudio = AtelierAudio;
