# The browser build (emcmake cmake -S . -B build-web): the same engine and game
# libraries as the desktop's, a browser front end (platform/web) in place of the
# SDL one, and a page of our own. What the desktop takes from Debian's libraries
# (SQLite, libcurl, libpng, libjpeg, SDL) or from threads, the browser gives
# through its own interfaces.

# Debian's emscripten keeps coroutines under <experimental/coroutine> and lacks
# a packaged nlohmann-json; web_compat has the two small headers that bridge them.
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/cmake/web_compat)
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# The files the browser build leaves out: what needs the desktop's libraries,
# processes or threads. Their parts for the browser are *_web.cpp files.
set(ATELIER_NATIVE_ONLY
  platform/engine/preference_file.cpp
  platform/engine/preference_opening.cpp
  platform/engine/preference_sqlite_rows.cpp
  platform/engine/album_records_sqlite.cpp
  platform/net/curl_library.cpp
  platform/net/http_transfers.cpp
  platform/net/picture.cpp
  platform/net/picture_decoding.cpp
  platform/net/picture_libraries.cpp
  platform/net/shared_library.cpp
  platform/net/reachability_probe.cpp
  platform/net/desktop_url_opener.cpp
  platform/sdk/callback_thread.cpp
  platform/desktop/front_end_module.cpp
  app/main.cpp
  app/main_web.cpp
  app/album_stores.cpp
  game/AlbumPixels.cpp)

atelier_library(engine platform/engine)
atelier_library(ui platform/ui)
atelier_library(physics platform/physics)
atelier_library(fx platform/fx DEPS ui)
atelier_library(surfaces platform/surfaces DEPS ui)
atelier_library(net platform/net)
atelier_library(sdk platform/sdk DEPS net)
atelier_library(frame platform/frame DEPS ui fx surfaces sdk)
atelier_library(desktop platform/desktop DEPS ui physics fx surfaces sdk frame)
atelier_library(web platform/web DEPS frame)
include(cmake/game_libraries.cmake)
atelier_library(players app/players DEPS desktop)
atelier_library(app_parts app DEPS content players desktop)

add_subdirectory(platform/web/page)
