// The game's data folder, /data in the module's file system (the analytics
// log, the consent answer), kept in the browser's IndexedDB across reloads:
// mounted and read back before the game starts, written out a moment after
// the game changes a file there, and at once when the page is hidden or goes
// away. The preferences live in local storage (platform/web/local_storage.h);
// this page tells them when it goes away and comes back, and writes the
// folder out only while it owns them, so that a second tab of the game never
// spreads its copy over the first one's.
"use strict";

const AtelierStore = (() => {
  const kFolder = "/data";
  const kDependency = "atelier-data-folder";
  const kSettleMs = 400;  // writes that come together go out together

  let module = null;
  let running = false;  // the game's exports answer once main has run
  let mounted = false;
  let timer = null;
  let writing = false;
  let again = false;
  let said = false;
  let opening = null;  // the folder's database as the page opened it early, or null

  function complain(what, error) {
    if (said) return;
    said = true;
    console.error("atelier: the data folder " + what + " (" + String(error).slice(0, 200) + ")");
  }

  function call_game(name) {
    return running && typeof module[name] === "function" ? module[name]() : undefined;
  }

  function owns_stores() { return call_game("_atelier_preferences_owned") !== 0; }

  function in_folder(path) {
    return typeof path === "string" && (path === kFolder || path.startsWith(kFolder + "/"));
  }

  // One write-out at a time; changes that come while one runs go in the next.
  function write_out() {
    clearTimeout(timer);
    timer = null;
    if (!mounted || !owns_stores()) return;
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    module.FS.syncfs(false, (error) => {
      writing = false;
      if (error) complain("cannot be kept in this browser", error);
      if (again) {
        again = false;
        write_out();
      }
    });
  }

  function changed() {
    if (mounted && timer === null) timer = setTimeout(write_out, kSettleMs);
  }

  // Every change the game makes to the folder passes through one of these.
  function watch(FS) {
    const by_stream = (original) => function (stream) {
      const result = original.apply(this, arguments);
      if (stream && in_folder(stream.path)) changed();
      return result;
    };
    const by_path = (original) => function (path, second) {
      const result = original.apply(this, arguments);
      if (in_folder(path) || in_folder(second)) changed();
      return result;
    };
    for (const name of ["write", "ftruncate"]) FS[name] = by_stream(FS[name]);
    for (const name of ["rename", "unlink", "rmdir", "mkdir", "truncate", "symlink"]) FS[name] = by_path(FS[name]);
  }

  // Opening a database takes the browser a while, most of all the first time,
  // so the page opens the folder's one while the module still arrives, as
  // emscripten's IDBFS would (named after the folder, at its version 21, one
  // store of files with a timestamp index), and hands it over at the mount.
  const kDatabaseVersion = 21;
  const kFileStore = "FILE_DATA";

  function open_database() {
    return new Promise((resolve) => {
      let request;
      try {
        request = indexedDB.open(kFolder, kDatabaseVersion);
      } catch (error) {
        return resolve(null);
      }
      request.onupgradeneeded = () => {
        const db = request.result;
        const files = db.objectStoreNames.contains(kFileStore) ? request.transaction.objectStore(kFileStore)
                                                               : db.createObjectStore(kFileStore);
        if (!files.indexNames.contains("timestamp")) files.createIndex("timestamp", "timestamp", { unique: false });
      };
      request.onsuccess = () => resolve(request.result);
      // IDBFS tries again itself, and says what stops it.
      request.onerror = (event) => {
        event.preventDefault();
        resolve(null);
      };
    });
  }

  // IDBFS keeps the databases it opened by folder; one of another version or layout it opens itself.
  function hand_over(IDBFS, db) {
    if (!db) return;
    if (IDBFS.dbs && !IDBFS.dbs[kFolder] && IDBFS.DB_VERSION === db.version && IDBFS.DB_STORE_NAME === kFileStore)
      IDBFS.dbs[kFolder] = db;
    else db.close();
  }

  // As soon as atelier.js has run, while the module still compiles and its
  // content still arrives: the folder is mounted and filled from IndexedDB;
  // the game starts once that is done, or with an empty folder if it cannot be.
  function mount() {
    const FS = module.FS;
    try {
      FS.mkdir(kFolder);
      FS.mount(FS.filesystems.IDBFS, {}, kFolder);
    } catch (error) {
      complain("cannot be mounted", error);
      return;
    }
    module.addRunDependency(kDependency);
    Promise.resolve(opening).then((db) => {
      hand_over(FS.filesystems.IDBFS, db);
      FS.syncfs(true, (error) => {
        if (error) complain("cannot be read back", error);
        mounted = true;
        watch(FS);
        module.removeRunDependency(kDependency);
      });
    });
  }

  // The opening starts as this script runs, which index.html has it do first.
  if (typeof indexedDB !== "undefined") opening = open_database();

  function page_shown(event) {
    if (event.persisted) call_game("_atelier_preferences_page_shown");
  }

  // Called by the page with the Module object before atelier.js loads.
  function prepare(Module) {
    module = Module;
    Module.preInit = Module.preInit || [];
    Module.preInit.push(mount);
    Module.postRun = Module.postRun || [];
    Module.postRun.push(() => { running = true; });
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "hidden") write_out();
    });
    // The folder first, while this page still owns it; then the preferences let go.
    window.addEventListener("pagehide", () => {
      write_out();
      call_game("_atelier_preferences_page_hidden");
    });
    window.addEventListener("pageshow", page_shown);
  }

  return { prepare, write_out };
})();
window.AtelierStore = AtelierStore;
