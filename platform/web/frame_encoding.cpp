/*
 * Flattens a frame into 32-bit words for a reader that walks them in order. Items gather in one
 * buffer while names met for the first time go straight into the output, so joining the two puts
 * each name's definition ahead of the items that use it. Names and pixel buffers keep their
 * numbers from frame to frame, so the reader has to remember definitions from earlier frames.
 * Pixels are passed by address, not copied, and must be read while their buffers are alive and
 * unchanged.
 */
#include "platform/web/frame_encoding.h"

#include <cstring>

namespace web {

// The returned words belong to the encoder and are overwritten by the next call.
const std::vector<std::uint32_t>& FrameEncoder::encode(const frame::Frame& frame) {
  words_.clear();
  body_.clear();
  forget_dead_buffers();
  put(FrameOp::screen);
  put(static_cast<std::uint32_t>(frame.width));
  put(static_cast<std::uint32_t>(frame.height));
  for (const frame::Item& item : frame.items) std::visit([this](const auto& it) { add(it); }, item);
  words_.insert(words_.end(), body_.begin(), body_.end());
  return words_;
}

// Keeps the exact bit pattern: 1.0f becomes 0x3F800000, not the integer 1.
void FrameEncoder::put_float(float value) {
  std::uint32_t bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);  // the browser's libc++ has no std::bit_cast yet
  put(bits);
}

void FrameEncoder::put_colour(const engine::Color& colour) {
  put_float(colour.r);
  put_float(colour.g);
  put_float(colour.b);
  put_float(colour.a);
}

void FrameEncoder::put_quad(const frame::Quad& quad) {
  for (const engine::Vec2& corner : quad.corners) {
    put_float(corner.x);
    put_float(corner.y);
  }
}

// Low half first: 0x100000002 is written as 2, then 1.
void FrameEncoder::put_u64(std::uint64_t value) {
  put(static_cast<std::uint32_t>(value));
  put(static_cast<std::uint32_t>(value >> 32));
}

void FrameEncoder::put_pixels(const std::shared_ptr<ui::PixelBuffer>& pixels) {
  // Keeps the page from reading past the end of the bytes: a 2 by 2 buffer needs at least 16. The
  // cast makes the product a size_t before it can overflow an int.
  const bool usable = pixels && pixels->width > 0 && pixels->height > 0 &&
                      pixels->rgba.size() >= static_cast<std::size_t>(pixels->width) * pixels->height * 4;
  if (!usable) {
    // Zeros fill the same number of words as a usable buffer, so what follows stays in place.
    // kPixelWords must match the six words written below.
    for (int i = 0; i < kPixelWords; ++i) put(0u);
    return;
  }
  put(buffer_number(pixels));
  // The module's addresses are 32 bits wide: the page reads the bytes there.
  put(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(pixels->rgba.data())));
  put(static_cast<std::uint32_t>(pixels->width));
  put(static_cast<std::uint32_t>(pixels->height));
  put_u64(pixels->revision);
}

std::uint32_t FrameEncoder::name(const std::string& text) {
  if (text.empty()) return 0;
  // Numbers start at 1, leaving 0 for empty text.
  auto [it, added] = names_.try_emplace(text, static_cast<std::uint32_t>(names_.size() + 1));
  if (added) {
    words_.push_back(static_cast<std::uint32_t>(FrameOp::name));
    words_.push_back(it->second);
    words_.push_back(static_cast<std::uint32_t>(text.size()));
    const std::size_t at = words_.size();
    // Rounds up to whole words: 5 bytes take 2 words, the last 3 bytes zero. The byte count
    // written before them tells the text from the padding.
    words_.resize(at + (text.size() + 3) / 4, 0);
    std::memcpy(words_.data() + at, text.data(), text.size());
  }
  return it->second;
}

std::uint32_t FrameEncoder::buffer_number(const std::shared_ptr<ui::PixelBuffer>& pixels) {
  // A buffer not seen before gets a fresh entry whose number is 0. The counter only grows, so a
  // forgotten buffer's number is not handed out again.
  KnownBuffer& known = buffers_[pixels.get()];
  if (known.number == 0) known = {pixels, ++last_buffer_number_};
  return known.number;
}

// A buffer made where a freed one lived is another buffer: the freed one is
// forgotten before the frame is written, so the new one gets a number of its own.
void FrameEncoder::forget_dead_buffers() {
  std::erase_if(buffers_, [](const auto& entry) { return entry.second.buffer.expired(); });
}

void FrameEncoder::add(const frame::Picture& picture) {
  put(FrameOp::picture);
  const ui::Texture& source = picture.source;
  // Pixels made at run time win when a texture also names an art file.
  if (source.pixels) {
    put(static_cast<std::uint32_t>(SourceKind::pixels));
    put_pixels(source.pixels);
  } else if (!source.asset.empty()) {
    put(static_cast<std::uint32_t>(SourceKind::art));
    put(name(source.asset));
  } else {
    put(static_cast<std::uint32_t>(SourceKind::none));
  }
  put_quad(picture.quad);
  put_colour(picture.tint);
  put_float(picture.strength);
  put(picture.clip ? static_cast<std::uint32_t>(picture.clip->method) + 1 : kNoClip);
  // An amount is written even without a clip, to keep the word count the same.
  put_float(picture.clip ? picture.clip->amount : 1);
  // The tail's length depends on its kind: nothing more for none, the element's key for no_mask,
  // and the key followed by the pixel words for mask.
  if (!picture.scratch) {
    put(static_cast<std::uint32_t>(ScratchKind::none));
    return;
  }
  const bool has_mask = picture.scratch->pixels != nullptr;
  put(static_cast<std::uint32_t>(has_mask ? ScratchKind::mask : ScratchKind::no_mask));
  put_u64(picture.scratch->element.key());
  if (has_mask) put_pixels(picture.scratch->pixels);
}

void FrameEncoder::add(const frame::PaintLayer& layer) {
  put(FrameOp::paint_layer);
  put_pixels(layer.pixels);
  put_quad(layer.quad);
  put_float(layer.strength);
}

void FrameEncoder::add(const frame::TextRun& run) {
  put(FrameOp::text_run);
  put(name(run.text));
  put_float(run.font_pixels);
  put(run.bold ? 1u : 0u);
  put(static_cast<std::uint32_t>(run.align));
  put_colour(run.colour);
  put_colour(run.outline);
  put_float(run.strength);
  put_quad(run.box);
  put_float(run.box_width);
  put_float(run.box_height);
  put(run.screen_aligned ? 1u : 0u);
}

void FrameEncoder::add(const frame::Particles& particles) {
  put(FrameOp::particles);
  put(name(particles.sprite));
  put_float(particles.sprite_pixels);
  put_float(particles.strength);
  // The count goes first because nothing marks the end of the specks.
  put(static_cast<std::uint32_t>(particles.specks.size()));
  for (const frame::Speck& speck : particles.specks) {
    put_quad(speck.quad);
    put_colour(speck.colour);
  }
}

// Has a fixed length of nine words: the op, four for the area and four for the colour.
void FrameEncoder::add(const frame::Fill& fill) {
  put(FrameOp::fill);
  put_float(fill.area.x);
  put_float(fill.area.y);
  put_float(fill.area.width);
  put_float(fill.area.height);
  put_colour(fill.colour);
}

}  // namespace web
