# The game's libraries above the platform layer, the same in the desktop and
# the browser builds.
atelier_library(ads ads DEPS ui fx sdk net)
atelier_library(game game DEPS ads ui physics fx surfaces net)
atelier_library(level1 level1 DEPS game ads)
atelier_library(level2 level2 DEPS game ads)
atelier_library(content content DEPS game ads level1 level2)
# The version text the game reports as its own (content/config.h).
target_compile_definitions(content PUBLIC ATELIER_VERSION="${PROJECT_VERSION}")
