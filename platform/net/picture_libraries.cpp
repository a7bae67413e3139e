/*
 * Fills tables of libpng and libjpeg function pointers from libraries opened at run time. Each
 * loader gives load_functions a file name and a finder that looks up the table's entries by symbol
 * name. The decoders check the result's `library` before they call through a table.
 */
#include "platform/net/picture_libraries.h"

namespace net {

namespace {

bool find_png(const SharedLibrary& library, PngLibrary& png, std::string& error) {
  // The first look-up that fails ends the chain and leaves the later pointers null, so a table is
  // usable only after true.
  return look_up(library, "png_image_begin_read_from_memory", png.begin_read_from_memory, error) &&
         look_up(library, "png_image_finish_read", png.finish_read, error) &&
         look_up(library, "png_image_free", png.free, error);
}

bool find_jpeg(const SharedLibrary& library, JpegLibrary& jpeg, std::string& error) {
  return look_up(library, "jpeg_std_error", jpeg.std_error, error) &&
         look_up(library, "jpeg_CreateDecompress", jpeg.create_decompress, error) &&
         look_up(library, "jpeg_mem_src", jpeg.mem_src, error) &&
         look_up(library, "jpeg_read_header", jpeg.read_header, error) &&
         look_up(library, "jpeg_start_decompress", jpeg.start_decompress, error) &&
         look_up(library, "jpeg_read_scanlines", jpeg.read_scanlines, error) &&
         look_up(library, "jpeg_finish_decompress", jpeg.finish_decompress, error) &&
         look_up(library, "jpeg_destroy_decompress", jpeg.destroy_decompress, error);
}

}  // namespace

const LoadedFunctions<PngLibrary>& load_png(const std::string& file) {
  return load_functions<PngLibrary>(file, find_png);
}

const LoadedFunctions<JpegLibrary>& load_jpeg(const std::string& file) {
  return load_functions<JpegLibrary>(file, find_jpeg);
}

}  // namespace net
