// What a downloaded picture is, told by its first bytes, and whether a PNG came
// whole and undamaged: checked before any decoder sees it, the desktop's
// libraries and the browser's alike, since both make do with a PNG cut short
// after its image data or with a damaged chunk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace net {

enum class PictureFormat { png, jpeg, other };

inline constexpr const char* kNotAPicture = "the body is neither a PNG nor a JPEG picture";

PictureFormat picture_format(std::string_view bytes);

// Why the PNG in `bytes` (its signature included) is not whole and sound, chunk
// by chunk: each one complete, of a valid type and with the right CRC, up to
// the closing IEND; nothing when it is.
std::optional<std::string> png_damage(std::string_view bytes);

}  // namespace net
