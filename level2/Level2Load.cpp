/*
 * Switches on the chosen pouch's entry in Cases once at the start, logs a line, then requests an
 * interstitial; cue numbers pass straight through.
 */
#include "level2/Level2Load.h"

#include "ads/adsManager.h"
#include "game/LevelKit.h"
#include "level2/Level2Records.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

void Level2Load::on_started() {
  engine::content_at(Cases, level_kit::pouch_number(world()), "Cases")->set_active(true);
  world().log().info(" Tavi *** Show Interstitial # 4");
  request_interstitial(world());
}

void Level2Load::Sound(int i) { level2_records::play_cue(world(), i); }
