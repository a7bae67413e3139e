// The player's hands on the page: the finger (a mouse, a touch or a pen on the
// canvas), the keys and the fullscreen button. The game has one finger: the
// first pointer that goes down is it, and every other is ignored until it
// lifts. Its events wait in a queue, in canvas pixels, until the module takes
// them at its next frame (platform/web/page_events.cpp).
//
// Each event is three numbers: what happened, and where. The module's frame
// asks for them with take(), which packs them into its own memory.
"use strict";

const AtelierInput = (() => {
  const kDown = 0, kMove = 1, kUp = 2, kHover = 3, kHoverGone = 4, kBack = 5;
  const kHistoryMark = "atelier-game";
  // A frame that never comes (a hidden page, a game that stopped) must not let
  // the queue grow without end: the oldest moves and hovers give way first.
  const kMostQueued = 4096;

  const queue = [];
  let canvas = null;
  let finger = null;  // the pointerId of the game's finger while it is down
  let last = { x: 0, y: 0 };
  let back_armed = false;
  let ended = false;

  function push(kind, x, y) {
    if (queue.length >= kMostQueued * 3) drop_oldest_motion();
    queue.push(kind, x, y);
  }

  function drop_oldest_motion() {
    for (let i = 0; i < queue.length; i += 3) {
      if (queue[i] === kMove || queue[i] === kHover) {
        queue.splice(i, 3);
        return;
      }
    }
    queue.splice(0, 3);
  }

  // A page point as a pixel of the canvas, whose pixel size may differ from
  // its size on the page (a high-density screen).
  function canvas_point(event) {
    const box = canvas.getBoundingClientRect();
    const sx = box.width > 0 ? canvas.width / box.width : 1;
    const sy = box.height > 0 ? canvas.height / box.height : 1;
    return { x: (event.clientX - box.left) * sx, y: (event.clientY - box.top) * sy };
  }

  function on_pointer_down(event) {
    if (finger !== null || event.button !== 0 || !event.isPrimary) return;
    event.preventDefault();
    finger = event.pointerId;
    // Captured, the finger's moves and its lift reach the canvas even when it
    // slides off, so a drag that leaves the canvas still ends.
    try { canvas.setPointerCapture(event.pointerId); } catch (e) { /* the pointer is already gone */ }
    last = canvas_point(event);
    push(kDown, last.x, last.y);
  }

  function on_pointer_move(event) {
    if (event.pointerId === finger) {
      last = canvas_point(event);
      push(kMove, last.x, last.y);
    } else if (finger === null && event.pointerType === "mouse" && event.buttons === 0) {
      const point = canvas_point(event);
      push(kHover, point.x, point.y);
    }
  }

  function on_pointer_up(event) {
    if (event.pointerId !== finger) return;
    last = canvas_point(event);
    lift();
  }

  // A cancelled pointer (the browser took the gesture over) or a capture that
  // went away lifts the finger where it was last seen.
  function on_pointer_lost(event) {
    if (event.pointerId === finger) lift();
  }

  function lift() {
    finger = null;
    push(kUp, last.x, last.y);
  }

  // The page went to the background (another window, another tab) with the
  // finger down: its lift may never reach the page, so the finger lifts now.
  function on_page_left() {
    if (finger !== null) lift();
  }

  function on_pointer_leave(event) {
    if (event.pointerType === "mouse" && finger === null) push(kHoverGone, 0, 0);
  }

  // The game box fills the screen, or leaves it. Browsers allow it only from
  // the handler of the player's own key or click.
  function toggle_fullscreen() {
    const box = document.getElementById("game-box");
    if (!box) return;
    const full = document.fullscreenElement || document.webkitFullscreenElement;
    if (full) {
      const leave = document.exitFullscreen || document.webkitExitFullscreen;
      if (leave) Promise.resolve(leave.call(document)).catch(() => {});
      return;
    }
    const enter = box.requestFullscreen || box.webkitRequestFullscreen;
    if (enter) Promise.resolve(enter.call(box)).catch(() => {});
  }

  function fullscreen_possible() {
    return Boolean(document.fullscreenEnabled || document.webkitFullscreenEnabled);
  }

  function types_text(target) {
    return target && (target.isContentEditable || /^(INPUT|TEXTAREA|SELECT)$/.test(target.tagName));
  }

  function on_key_down(event) {
    if (event.repeat || types_text(event.target)) return;
    if (event.key === "Escape") {
      push(kBack, 0, 0);
    } else if (event.key === "F11" || ((event.key === "f" || event.key === "F") && !modified(event))) {
      event.preventDefault();
      toggle_fullscreen();
    }
  }

  function modified(event) {
    return event.ctrlKey || event.altKey || event.metaKey;
  }

  // The browser's back (a phone's back gesture, the back button) is the game's
  // back while the game runs: one page entry of ours stands on top of the
  // history, and going back from it is a back for the game. Browsers skip
  // entries a page adds without the player's doing, so it is added again only
  // from a tap or a key. Once the game has ended, back leaves the page.
  function arm_back() {
    if (back_armed || ended) return;
    back_armed = true;
    history.pushState({ atelier: kHistoryMark }, "");
  }

  function on_history_back() {
    if (!back_armed) return;
    back_armed = false;
    push(kBack, 0, 0);
  }

  function show_fullscreen_state() {
    const button = document.getElementById("fullscreen-button");
    if (!button) return;
    const full = Boolean(document.fullscreenElement || document.webkitFullscreenElement);
    button.classList.toggle("is-full", full);
    button.setAttribute("aria-label", full ? "Leave full screen" : "Full screen");
    button.title = full ? "Leave full screen (F)" : "Full screen (F)";
  }

  function attach_fullscreen_button() {
    const button = document.getElementById("fullscreen-button");
    if (!button) return;
    if (!fullscreen_possible()) {
      button.hidden = true;
      return;
    }
    button.addEventListener("click", (event) => {
      event.preventDefault();
      toggle_fullscreen();
      canvas.focus({ preventScroll: true });
    });
    document.addEventListener("fullscreenchange", show_fullscreen_state);
    document.addEventListener("webkitfullscreenchange", show_fullscreen_state);
    show_fullscreen_state();
  }

  function attach(element) {
    if (canvas || !element) return;
    canvas = element;
    canvas.addEventListener("pointerdown", on_pointer_down);
    canvas.addEventListener("pointermove", on_pointer_move);
    canvas.addEventListener("pointerup", on_pointer_up);
    canvas.addEventListener("pointercancel", on_pointer_lost);
    canvas.addEventListener("lostpointercapture", on_pointer_lost);
    canvas.addEventListener("pointerleave", on_pointer_leave);
    // A long press is the finger held still, not the browser's menu.
    canvas.addEventListener("contextmenu", (event) => event.preventDefault());
    window.addEventListener("keydown", on_key_down);
    window.addEventListener("pointerup", arm_back, true);
    window.addEventListener("keydown", arm_back, true);
    window.addEventListener("popstate", on_history_back);
    window.addEventListener("blur", on_page_left);
    document.addEventListener("visibilitychange", () => { if (document.hidden) on_page_left(); });
    attach_fullscreen_button();
  }

  // Moves up to `capacity` queued events into the module's memory at `address`
  // (three 32-bit floats each) and says how many it moved; the rest wait.
  function take(heap, address, capacity) {
    const count = Math.min(capacity, queue.length / 3);
    const first = address >> 2;
    for (let i = 0; i < count * 3; ++i) heap[first + i] = queue[i];
    queue.splice(0, count * 3);
    return count;
  }

  // The game has ended: the browser's back is the browser's again, and our
  // entry on top of the history goes, so one back leaves the page.
  function end() {
    ended = true;
    if (!back_armed) return;
    back_armed = false;
    history.back();
  }

  function prepare(module) {
    attach(module.canvas);
  }

  return { attach, prepare, take, end };
})();
window.AtelierInput = AtelierInput;
