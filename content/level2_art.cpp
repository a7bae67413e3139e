/*
 * Turns a picture's file name into a sprite: the path under "level2/" and a size from one of two
 * fixed tables. The full name is looked up first, then the part before its first digit, as a
 * family. The numbered form only builds such a name and takes the same path. A picture in neither
 * table throws, so a new one needs its entry here first.
 */
#include "content/level2_art.h"

#include <map>
#include <stdexcept>

namespace content {

namespace {

using engine::Vec2;

// Families of numbered files share a size: "bottle3.svg" is a "bottle".
const std::map<std::string, Vec2>& family_sizes() {
  static const std::map<std::string, Vec2> sizes = {
      {"bottle", {180, 260}},      {"spray_can", {300, 300}}, {"glitter", {48, 48}},
      {"glitter_jar", {110, 110}}, {"pattern", {520, 420}},   {"pattern_icon", {110, 110}},
      {"diamond", {140, 140}},
  };
  return sizes;
}

const std::map<std::string, Vec2>& file_sizes() {
  static const std::map<std::string, Vec2> sizes = {
      {"background.svg", {1920, 1080}},   {"bottom_bar.svg", {1300, 200}},     {"button_ok.svg", {76, 76}},
      {"button_remove.svg", {76, 76}},    {"button_zoom_in.svg", {76, 76}},    {"button_zoom_out.svg", {76, 76}},
      {"glitter_brush.svg", {240, 240}},  {"icon_diamond.svg", {110, 110}},    {"icon_glitter.svg", {110, 110}},
      {"icon_paint.svg", {110, 110}},     {"icon_pattern.svg", {110, 110}},    {"icon_spray.svg", {110, 110}},
      {"option_frame.svg", {280, 280}},   {"paint_brush.svg", {240, 240}},     {"place_zone.svg", {300, 300}},
      {"swatch.svg", {110, 110}},
  };
  return sizes;
}

// "glitter_jar2.svg" belongs to "glitter_jar", "pattern_icon4.svg" to "pattern_icon".
std::string family_of(const std::string& file) {
  // A name without a digit has no family, so a plain name must be listed in file_sizes or the
  // lookup ends in the throw.
  const std::size_t digit = file.find_first_of("0123456789");
  return digit == std::string::npos ? std::string() : file.substr(0, digit);
}

}  // namespace

ui::Sprite level2_sprite(const std::string& file) {
  if (const auto known = file_sizes().find(file); known != file_sizes().end())
    return {"level2/" + file, known->second};
  // Only the stem is matched, not the number: "bottle3.svg" and "bottle7.svg" both get 180 by 260.
  if (const auto family = family_sizes().find(family_of(file)); family != family_sizes().end())
    return {"level2/" + file, family->second};
  throw std::invalid_argument("no Level 2 picture named " + file);
}

ui::Sprite level2_sprite(const std::string& family, int number) {
  return level2_sprite(family + std::to_string(number) + ".svg");
}

}  // namespace content
