// The proportions of art files as the page's canvas player draws them: an SVG's
// from its root element (svg_reader.h), a PNG's from its header, read once per
// file from the art folder in the module's file system. The frame walk asks for
// them to fit pictures that keep their proportions whose sprite does not say its size.
#pragma once

#include <map>
#include <string>

#include "platform/engine/log.h"

namespace web {

// Width and height of a PNG from the first bytes of its file; 0 when they are not a PNG's header.
float png_proportions(const std::string& bytes);

class ArtProportions {
 public:
  ArtProportions(std::string art_root, engine::Log& log);

  // Width / height of `asset`; 0 when the file cannot be read or does not say
  // its size, which is reported once.
  float proportions(const std::string& asset);

 private:
  float read_proportions(const std::string& asset);

  std::string art_root_;
  engine::Log& log_;
  std::map<std::string, float> known_;
};

}  // namespace web
