/*
 * Decodes the bytes of a PNG or JPEG into tightly packed RGBA rows, top row first. decode_picture
 * picks the decoder from the leading bytes, and each decoder reads the header first and checks the
 * pixel count before it makes room for the pixels. Failures come back as text in `error` with an
 * empty picture; libjpeg's fatal errors get there by a long jump.
 */
#include "platform/net/picture.h"

// jpeglib.h needs the standard types declared before it.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

namespace net {

namespace {

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kJpegStart[] = {0xff, 0xd8, 0xff};

bool starts_with(std::string_view bytes, const unsigned char* prefix, std::size_t size) {
  if (bytes.size() < size) return false;
  // The cast matters where char is signed: the byte 0x89 would read as -119 and not equal 137.
  for (std::size_t i = 0; i < size; ++i)
    if (static_cast<unsigned char>(bytes[i]) != prefix[i]) return false;
  return true;
}

std::string too_many_pixels(std::size_t width, std::size_t height, std::size_t max_pixels) {
  return "the picture is " + std::to_string(width) + "x" + std::to_string(height) + ", over the limit of " +
         std::to_string(max_pixels) + " pixels";
}

DecodedPicture decode_png(std::string_view bytes, std::size_t max_pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
    return {{}, std::string("the PNG cannot be read: ") + image.message};
  // Widened before multiplying: in 32 bits, 65536 x 65536 would wrap to 0 and pass the limit.
  if (static_cast<std::size_t>(image.width) * image.height > max_pixels) {
    // Leaving before png_image_finish_read, which otherwise releases the reader's state, means
    // freeing it here.
    png_image_free(&image);
    return {{}, too_many_pixels(image.width, image.height, max_pixels)};
  }
  // Set before PNG_IMAGE_SIZE, which depends on the format: at four bytes a pixel, 100x50 takes
  // 20000 bytes.
  image.format = PNG_FORMAT_RGBA;
  DecodedPicture out;
  out.picture.width = static_cast<int>(image.width);
  out.picture.height = static_cast<int>(image.height);
  out.picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.picture.rgba.data(), 0, nullptr))
    return {{}, std::string("the PNG cannot be decoded: ") + image.message};
  return out;
}

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it jumps back to decode_jpeg with the library's message.
struct JpegErrors {
  // Must stay the first member: jump_back gets a pointer to it from libjpeg and casts that to the
  // whole JpegErrors.
  jpeg_error_mgr manager;
  std::jmp_buf back;
  char message[JMSG_LENGTH_MAX];
};

void jump_back(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  info->err->format_message(info, errors->message);
  std::longjmp(errors->back, 1);
}

// Everything that lives across the jump is made before it and freed after it.
DecodedPicture decode_jpeg(std::string_view bytes, std::size_t max_pixels) {
  DecodedPicture out;
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jump_back;
  // setjmp gives 0 when first called and 1 when jump_back returns here, so this block runs after a
  // fatal error in any libjpeg call below. Rows decoded so far are dropped.
  if (setjmp(errors.back)) {
    jpeg_destroy_decompress(&info);
    out.picture = {};
    out.error = std::string("the JPEG cannot be decoded: ") + errors.message;
    return out;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (static_cast<std::size_t>(info.image_width) * info.image_height > max_pixels) {
    out.error = too_many_pixels(info.image_width, info.image_height, max_pixels);
    jpeg_destroy_decompress(&info);
    return out;
  }
  // Goes between reading the header, which chooses a default colour space, and starting the
  // decoder, which fixes the output layout.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  out.picture.width = static_cast<int>(info.output_width);
  out.picture.height = static_cast<int>(info.output_height);
  const std::size_t row_bytes = static_cast<std::size_t>(info.output_width) * 4;
  out.picture.rgba.resize(row_bytes * info.output_height);
  while (info.output_scanline < info.output_height) {
    // output_scanline moves on with each row read, so it also gives the place to write: at width
    // 100, row 3 starts at byte 1200.
    JSAMPROW row = out.picture.rgba.data() + row_bytes * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return out;
}

}  // namespace

DecodedPicture decode_picture(std::string_view bytes, std::size_t max_pixels) {
  if (starts_with(bytes, kPngSignature, sizeof kPngSignature)) return decode_png(bytes, max_pixels);
  if (starts_with(bytes, kJpegStart, sizeof kJpegStart)) return decode_jpeg(bytes, max_pixels);
  return {{}, "the body is neither a PNG nor a JPEG picture"};
}

}  // namespace net
