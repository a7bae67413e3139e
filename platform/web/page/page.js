// The page around the game: it checks that the browser has what the game needs,
// turns the page's options into the game's command line, shows a loading bar
// while the module and its content arrive, and a plain message when something
// stops the game. The module (atelier.js) is loaded last, once Module is set;
// index.html has the browser fetch it, its code and its first package meanwhile.
// What the first frame does not need (the sounds) comes in a second package
// once that frame is drawn, so that it does not hold the game's start up.
"use strict";

const AtelierPage = (() => {
  const kLaterIndex = "atelier-later.json", kLaterPackage = "atelier-later.data";
  // The page's options and the command line they become. A flag takes no value.
  const kOptions = {
    "autoplay": "--autoplay", "design": "--design", "pouch": "--pouch", "presses": "--presses",
    "ads": "--ads", "fixed-dt": "--fixed-dt", "fast": "--fast", "trace": "--trace", "scene": "--scene",
    "promo-base": "--promo-base", "size": "--size", "quit-after": "--quit-after", "headless": "--headless",
  };
  const kFlags = new Set(["fast", "headless"]);
  const kSizePattern = /^([1-9][0-9]{0,3})x([1-9][0-9]{0,3})$/;

  function element(id) { return document.getElementById(id); }

  function show_message(text) {
    const box = element("message");
    box.textContent = text;
    box.hidden = false;
    element("loading").hidden = true;
  }

  // One message on the page and in the console.
  function fail(text) {
    console.error("atelier: " + text);
    show_message(text);
  }

  function missing_features() {
    const missing = [];
    if (typeof WebAssembly !== "object") missing.push("WebAssembly");
    const canvas = document.createElement("canvas");
    if (!canvas.getContext || !canvas.getContext("2d")) missing.push("a 2D canvas");
    if (typeof indexedDB === "undefined") missing.push("IndexedDB");
    try { if (!window.localStorage) missing.push("local storage"); } catch (e) { missing.push("local storage"); }
    return missing;
  }

  // The command line, or a message saying what is wrong with the options.
  function command_line(search) {
    const args = [];
    for (const [name, value] of new URLSearchParams(search)) {
      const option = kOptions[name];
      if (!option) return { error: "The page option '" + name.slice(0, 60) + "' is not one the game knows (" +
                                   Object.keys(kOptions).join(", ") + ")." };
      if (kFlags.has(name)) {
        if (value !== "") return { error: "The page option '" + name + "' takes no value." };
        args.push(option);
      } else {
        if (value === "") return { error: "The page option '" + name + "' needs a value." };
        args.push(option, value);
      }
    }
    return { args };
  }

  // With size=WxH the game's screen has exactly that many device pixels.
  function apply_size(search) {
    const size = new URLSearchParams(search).get("size");
    const match = size && kSizePattern.exec(size);
    if (!match) return;
    const ratio = window.devicePixelRatio || 1;
    const box = element("game-box");
    box.classList.add("fixed-size");
    box.style.width = (Number(match[1]) / ratio) + "px";
    box.style.height = (Number(match[2]) / ratio) + "px";
  }

  function show_progress(done, total) {
    element("loading-fill").style.width = (total > 0 ? Math.round(100 * done / total) : 0) + "%";
  }

  // The module's code is compiled from the moment this script runs, while
  // atelier.js still arrives; the module takes it from here when it starts.
  // A host that does not call it application/wasm gets it compiled whole.
  const kCode = "atelier.wasm";
  const compiled = typeof WebAssembly === "object" && WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(fetch(kCode, { credentials: "same-origin" })).catch(
            () => fetched(kCode, "arrayBuffer").then((bytes) => WebAssembly.compile(bytes)))
      : null;
  if (compiled) compiled.catch(() => {});  // the module's start says it

  function instantiate_wasm(imports, receive) {
    compiled.then((module) => WebAssembly.instantiate(module, imports)).then((instance) => receive(instance),
        (error) => fail("The game could not be started (" + String(error).slice(0, 200) + "). Please reload the page."));
    return {};  // the exports come later, through receive
  }

  // Settles once the later package's files are in the module's file system, or cannot be.
  let later_arrived = null, later_failed = null;
  const later_content = new Promise((resolve, reject) => {
    later_arrived = resolve;
    later_failed = reject;
  });
  later_content.catch(() => {});  // said once, where it fails

  function fetched(url, as) {
    return fetch(url).then((response) => {
      if (!response.ok) throw new Error(url + " answered " + response.status);
      return response[as]();
    });
  }

  // The package is one run of bytes; its index says which file each stretch is.
  function put_later_files(FS, index, bytes) {
    const all = new Uint8Array(bytes);
    for (const file of index.files) {
      FS.mkdirTree(file.filename.slice(0, file.filename.lastIndexOf("/")));
      FS.writeFile(file.filename, all.subarray(file.start, file.end), { canOwn: true });
    }
  }

  function load_later_content() {
    Promise.all([fetched(kLaterIndex, "json"), fetched(kLaterPackage, "arrayBuffer")]).then(([index, bytes]) => {
      put_later_files(window.Module.FS, index, bytes);
      later_arrived();
    }).catch((error) => {
      console.error("atelier: the game's sounds could not be loaded (" + String(error).slice(0, 200) + ")");
      later_failed(error);
    });
  }

  // Once main has run, its first frame comes at the next animation frame; the later package is asked for after it.
  function after_first_frame() {
    requestAnimationFrame(() => setTimeout(load_later_content, 0));
  }

  function start() {
    const missing = missing_features();
    if (missing.length) {
      fail("This browser lacks what the game needs: " + missing.join(", ") + ". Please try a current browser.");
      return;
    }
    const line = command_line(window.location.search);
    if (line.error) {
      fail(line.error);
      return;
    }
    apply_size(window.location.search);
    window.Module = {
      arguments: line.args,
      canvas: element("game"),
      preRun: [],
      instantiateWasm: compiled ? instantiate_wasm : undefined,
      postRun: [after_first_frame],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      setStatus: (text) => {
        const progress = /\((\d+)\/(\d+)\)/.exec(text);
        if (progress) show_progress(Number(progress[1]), Number(progress[2]));
      },
      onRuntimeInitialized: () => {
        show_progress(1, 1);
        element("loading").hidden = true;
      },
      onAbort: (what) => fail("The game stopped: " + String(what).slice(0, 200)),
    };
    for (const part of [window.AtelierStore, window.AtelierCanvas, window.AtelierInput, window.AtelierAudio])
      if (part && part.prepare) part.prepare(window.Module);
    if (window.AtelierAudio) window.AtelierAudio.wait_for_clips(later_content);
    const script = document.createElement("script");
    script.src = "atelier.js";
    script.onerror = () => fail("The game could not be loaded. Please check the connection and reload the page.");
    document.body.appendChild(script);
  }

  // The run ended (the player quit, or a built-in player finished).
  function ended(code) {
    window.atelierExitCode = code;
    if (window.AtelierInput) window.AtelierInput.end();
    if (code === 0) show_message("Thanks for playing! Reload the page to play again.");
    else show_message("The game ended (exit code " + code + "). Reload the page to start again.");
  }

  return { start, fail, ended, command_line, later_content };
})();
window.AtelierPage = AtelierPage;
