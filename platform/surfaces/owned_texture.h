// Run-time pixels that one surface owns and the renderer reads through a shared
// texture. Copying a surface (a template copy) gives the copy pixels of its own,
// so painting one pouch never paints its twin.
#pragma once

#include <memory>

#include "platform/ui/sprite.h"

namespace surfaces {

class OwnedTexture {
 public:
  OwnedTexture(int width, int height);
  OwnedTexture(const OwnedTexture& other);
  OwnedTexture& operator=(const OwnedTexture&) = delete;

  const ui::Texture& texture() const { return texture_; }
  ui::PixelBuffer& pixels() { return *texture_.pixels; }
  const ui::PixelBuffer& pixels() const { return *texture_.pixels; }
  int width() const { return texture_.pixels->width; }
  int height() const { return texture_.pixels->height; }
  // New size, every pixel zero; the buffer stays the same object, so a texture
  // handed out earlier still shows it.
  void resize(int width, int height);
  // Tells the renderer to upload the pixels again.
  void changed() { ++texture_.pixels->revision; }

 private:
  ui::Texture texture_;
};

// Grid sizes a surface accepts; anything else is a content fault.
void check_resolution(int width, int height);

}  // namespace surfaces
