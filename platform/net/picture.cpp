#include "platform/net/picture.h"

#include <csetjmp>
#include <optional>

#include "platform/net/picture_format.h"
#include "platform/net/picture_libraries.h"

namespace net {

namespace {

std::string too_many_pixels(std::size_t width, std::size_t height, std::size_t max_pixels) {
  return "the picture is " + std::to_string(width) + "x" + std::to_string(height) + ", over the limit of " +
         std::to_string(max_pixels) + " pixels";
}

DecodedPicture decode_png(std::string_view bytes, const PictureLimits& limits) {
  if (std::optional<std::string> damage = png_damage(bytes)) return {{}, std::move(*damage)};
  const LoadedFunctions<PngLibrary>& loaded = load_png();
  if (!loaded.library) return {{}, "the PNG cannot be decoded: " + loaded.error};
  const PngLibrary& png = *loaded.library;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png.begin_read_from_memory(&image, bytes.data(), bytes.size()))
    return {{}, std::string("the PNG cannot be read: ") + image.message};
  if (static_cast<std::size_t>(image.width) * image.height > limits.max_pixels) {
    png.free(&image);
    return {{}, too_many_pixels(image.width, image.height, limits.max_pixels)};
  }
  image.format = PNG_FORMAT_RGBA;
  DecodedPicture out;
  out.picture.width = static_cast<int>(image.width);
  out.picture.height = static_cast<int>(image.height);
  out.picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png.finish_read(&image, nullptr, out.picture.rgba.data(), 0, nullptr))
    return {{}, std::string("the PNG cannot be decoded: ") + image.message};
  return out;
}

// One JPEG decode: libjpeg's state and the handlers of what it reports. Every
// message that matters, a fatal error or a warning about damaged data, and a
// scan over the limit end the decode with a jump back to run_jpeg; nothing is
// written to standard error, and a damaged picture is never taken.
struct JpegDecode {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf back;
  PictureLimits limits;
  std::string failure;
  Picture picture;
};

JpegDecode& decode_of(j_common_ptr common) { return *static_cast<JpegDecode*>(common->client_data); }

// The jump leaves libjpeg's frames and these handlers; they hold nothing that
// needs destroying when it is taken.
[[noreturn]] void end_with_message(j_common_ptr common) {
  JpegDecode& decode = decode_of(common);
  char message[JMSG_LENGTH_MAX];
  common->err->format_message(common, message);
  decode.failure.assign(message);
  std::longjmp(decode.back, 1);
}

// Level -1 is a warning: the data is corrupt, and libjpeg would go on with made-up pixels.
void on_message(j_common_ptr common, int level) {
  if (level < 0) end_with_message(common);
}

void watch_scans(j_common_ptr common) {
  JpegDecode& decode = decode_of(common);
  const int scan = reinterpret_cast<j_decompress_ptr>(common)->input_scan_number;
  if (scan <= decode.limits.max_scans) return;
  decode.failure = "it has more than " + std::to_string(decode.limits.max_scans) + " scans";
  std::longjmp(decode.back, 1);
}

void take_handlers(const JpegLibrary& jpeg, JpegDecode& decode) {
  decode.info.err = jpeg.std_error(&decode.errors);
  decode.errors.error_exit = end_with_message;
  decode.errors.output_message = end_with_message;
  decode.errors.emit_message = on_message;
  decode.info.client_data = &decode;
}

// The libjpeg calls, in a frame of their own: nothing here changes between the
// setjmp and a jump back to it. False with `failure` set when the picture is refused.
bool run_jpeg(const JpegLibrary& jpeg, JpegDecode& decode, std::string_view bytes) {
  if (setjmp(decode.back)) return false;
  jpeg_decompress_struct& info = decode.info;
  jpeg.create_decompress(&info, JPEG_LIB_VERSION, sizeof info);
  decode.progress.progress_monitor = watch_scans;
  info.progress = &decode.progress;
  jpeg.mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg.read_header(&info, TRUE);
  if (static_cast<std::size_t>(info.image_width) * info.image_height > decode.limits.max_pixels) {
    decode.failure = too_many_pixels(info.image_width, info.image_height, decode.limits.max_pixels);
    return false;
  }
  info.out_color_space = JCS_EXT_RGBA;
  jpeg.start_decompress(&info);
  Picture& picture = decode.picture;
  picture.width = static_cast<int>(info.output_width);
  picture.height = static_cast<int>(info.output_height);
  const std::size_t row_bytes = static_cast<std::size_t>(info.output_width) * 4;
  picture.rgba.resize(row_bytes * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = picture.rgba.data() + row_bytes * info.output_scanline;
    jpeg.read_scanlines(&info, &row, 1);
  }
  jpeg.finish_decompress(&info);
  return true;
}

DecodedPicture decode_jpeg(std::string_view bytes, const PictureLimits& limits) {
  const LoadedFunctions<JpegLibrary>& loaded = load_jpeg();
  if (!loaded.library) return {{}, "the JPEG cannot be decoded: " + loaded.error};
  const JpegLibrary& jpeg = *loaded.library;
  JpegDecode decode;
  decode.limits = limits;
  take_handlers(jpeg, decode);
  const bool decoded = run_jpeg(jpeg, decode, bytes);
  jpeg.destroy_decompress(&decode.info);
  if (!decoded) return {{}, "the JPEG cannot be decoded: " + decode.failure};
  return {std::move(decode.picture), {}};
}

}  // namespace

DecodedPicture decode_picture(std::string_view bytes, const PictureLimits& limits) {
  const PictureFormat format = picture_format(bytes);
  if (format == PictureFormat::png) return decode_png(bytes, limits);
  if (format == PictureFormat::jpeg) return decode_jpeg(bytes, limits);
  return {{}, kNotAPicture};
}

}  // namespace net
