// A frame as one buffer of 32-bit words for the page's canvas player
// (page/canvas_player.js) to read straight out of the module's memory: numbers
// and floats (as their bits), strings named by number once they have been sent,
// run-time pixels by their address with a revision, so the page uploads them
// only when they change. The page reads the words in the order written here.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/frame/frame.h"

namespace web {

// What each record of the buffer is; its first word.
enum class FrameOp : std::uint32_t {
  name = 1,         // name number, byte length, the UTF-8 bytes packed four a word
  screen = 2,       // width, height
  picture = 3,      // source, quad, tint, strength, clip, scratch mask
  paint_layer = 4,  // pixels, quad, strength
  text_run = 5,     // text, font pixels, bold, align, colour, outline, strength, box, box size, screen aligned
  particles = 6,    // sprite name (0: the soft dot), sprite pixels, strength, speck count, specks (quad, colour)
  fill = 7,         // area, colour
};

// How a picture's source is written.
enum class SourceKind : std::uint32_t { none = 0, art = 1, pixels = 2 };
// A picture's clip: none, or the fill method's number plus one.
inline constexpr std::uint32_t kNoClip = 0;
// A picture's scratch-off mask: none, one whose surface has no mask yet, or one with pixels.
enum class ScratchKind : std::uint32_t { none = 0, no_mask = 1, mask = 2 };

// Words a pixel buffer takes: its number (0: none), address of its RGBA bytes,
// width, height, revision (low word, high word).
inline constexpr int kPixelWords = 6;

class FrameEncoder {
 public:
  // The frame's words, valid until the next call. Strings met for the first
  // time are named at the buffer's head; the page keeps the names.
  const std::vector<std::uint32_t>& encode(const frame::Frame& frame);
  std::size_t names_sent() const { return names_.size(); }

 private:
  void add(const frame::Picture& picture);
  void add(const frame::PaintLayer& layer);
  void add(const frame::TextRun& run);
  void add(const frame::Particles& particles);
  void add(const frame::Fill& fill);

  void put(std::uint32_t word) { body_.push_back(word); }
  void put(FrameOp op) { put(static_cast<std::uint32_t>(op)); }
  void put_float(float value);
  void put_colour(const engine::Color& colour);
  void put_quad(const frame::Quad& quad);
  void put_pixels(const std::shared_ptr<ui::PixelBuffer>& pixels);
  void put_u64(std::uint64_t value);
  // The string's number, naming it at the buffer's head the first time; 0 for the empty string.
  std::uint32_t name(const std::string& text);
  // A number for the pixel buffer that no other buffer has had while this one lives.
  std::uint32_t buffer_number(const std::shared_ptr<ui::PixelBuffer>& pixels);
  void forget_dead_buffers();

  std::vector<std::uint32_t> words_;  // the names, then the body
  std::vector<std::uint32_t> body_;
  std::unordered_map<std::string, std::uint32_t> names_;
  struct KnownBuffer {
    std::weak_ptr<ui::PixelBuffer> buffer;
    std::uint32_t number = 0;
  };
  std::map<const ui::PixelBuffer*, KnownBuffer> buffers_;
  std::uint32_t last_buffer_number_ = 0;
};

}  // namespace web
