/*
 * Turns the name of a Level 1 picture into a sprite, pairing its path under level1/ with a size
 * from one of two fixed tables. The whole file name is tried first, then the part before its first
 * digit as a family, and a name that neither table knows throws. The numbered form only builds a
 * file name and goes through the same lookup, so both forms fail in the same way.
 */
#include "content/level1_art.h"

#include <map>
#include <stdexcept>

namespace content {

namespace {

using engine::Vec2;

// Families of numbered files share a size: "fabric7.svg" is a "fabric".
const std::map<std::string, Vec2>& family_sizes() {
  static const std::map<std::string, Vec2> sizes = {
      {"fabric", {600, 600}},   {"keychain", {180, 260}}, {"sticker", {200, 200}}, {"towel", {260, 220}},
      {"pouch", {520, 420}},    {"dirt", {520, 420}},     {"cut_piece", {520, 420}},
      {"closure", {520, 520}},
  };
  return sizes;
}

// Keyed by the whole file name, ending included. A picture with no digit in its name can be found
// only here, so a new one needs its own entry.
const std::map<std::string, Vec2>& file_sizes() {
  static const std::map<std::string, Vec2> sizes = {
      {"air_gun.svg", {340, 260}},         {"air_gun_button.svg", {44, 44}},    {"air_gun_circle_off.svg", {48, 48}},
      {"air_gun_circle_on.svg", {48, 48}}, {"air_gun_line_off.svg", {96, 24}},  {"air_gun_line_on.svg", {96, 24}},
      {"background.svg", {1920, 1080}},    {"brush.svg", {300, 200}},           {"button_back.svg", {120, 120}},
      {"button_done.svg", {300, 120}},     {"button_next.svg", {300, 120}},     {"capture_frame.svg", {700, 600}},
      {"confetti.svg", {40, 24}},
      {"confetti_dot.svg", {24, 24}},      {"confetti_square.svg", {24, 24}},          {"cutter.svg", {200, 360}},          {"cutting_mat.svg", {760, 620}},
      {"dot.svg", {24, 24}},               {"glue_drop.svg", {80, 80}},         {"glue_gun.svg", {360, 260}},
      {"glue_gun_body.svg", {360, 260}},   {"glue_gun_lamp.svg", {36, 36}},     {"glue_gun_trigger.svg", {60, 84}},
      {"glue_spot.svg", {120, 120}},       {"glue_target.svg", {120, 120}},     {"hint_hand.svg", {160, 200}},
      {"icon_cut.svg", {110, 110}},        {"icon_dry.svg", {110, 110}},        {"icon_glue.svg", {110, 110}},
      {"icon_keychain.svg", {110, 110}},   {"icon_sticker.svg", {110, 110}},    {"icon_towel.svg", {110, 110}},
      {"icon_wash.svg", {110, 110}},       {"left_menu_panel.svg", {230, 1000}},
      {"progress_fill.svg", {580, 44}},    {"progress_frame.svg", {600, 60}},   {"sparkle.svg", {64, 64}},
      {"start_point.svg", {80, 80}},       {"step_button.svg", {170, 170}},     {"step_button_glow.svg", {190, 190}},
      {"stopwatch.svg", {220, 260}},       {"tick.svg", {120, 120}},            {"water_drop.svg", {70, 90}},
      {"water_pump.svg", {260, 360}},      {"win_banner.svg", {800, 200}},
  };
  return sizes;
}

// "pouch2_trim.svg" and "pouch2.svg" both belong to "pouch".
std::string family_of(const std::string& file) {
  // With no digit the result is empty, which is no key of family_sizes(), so the family lookup
  // then fails as it should.
  const std::size_t digit = file.find_first_of("0123456789");
  return digit == std::string::npos ? std::string() : file.substr(0, digit);
}

}  // namespace

ui::Sprite level1_sprite(const std::string& file) {
  // The exact name wins, so one numbered file can be given a size of its own here without changing
  // its family's.
  if (const auto known = file_sizes().find(file); known != file_sizes().end())
    return {"level1/" + file, known->second};
  // The number plays no part in the size: "fabric7.svg" is cut to "fabric" and gets 600 by 600.
  // Another file of a listed family needs no new entry.
  if (const auto family = family_sizes().find(family_of(file)); family != family_sizes().end())
    return {"level1/" + file, family->second};
  throw std::invalid_argument("no Level 1 picture named " + file);
}

ui::Sprite level1_sprite(const std::string& family, int number) {
  return level1_sprite(family + std::to_string(number) + ".svg");
}

}  // namespace content
