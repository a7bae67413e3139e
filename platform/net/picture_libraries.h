// libpng and libjpeg, opened at the first downloaded picture rather than when
// the game starts (shared_library.h): a run that shows no promotion tile never
// needs them.
#pragma once

// jpeglib.h needs the standard types declared before it.
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include <string>

#include "platform/net/shared_library.h"

namespace net {

// The files opened: the libraries' names as the loader knows them, from the
// runtime packages that the build's -dev packages depend on.
inline constexpr const char* kPngLibraryFile = "libpng16.so.16";
inline constexpr const char* kJpegLibraryFile = "libjpeg.so.62";

// libpng's simplified reading interface.
struct PngLibrary {
  decltype(&png_image_begin_read_from_memory) begin_read_from_memory = nullptr;
  decltype(&png_image_finish_read) finish_read = nullptr;
  decltype(&png_image_free) free = nullptr;
};

struct JpegLibrary {
  decltype(&jpeg_std_error) std_error = nullptr;
  decltype(&jpeg_CreateDecompress) create_decompress = nullptr;
  decltype(&jpeg_mem_src) mem_src = nullptr;
  decltype(&jpeg_read_header) read_header = nullptr;
  decltype(&jpeg_start_decompress) start_decompress = nullptr;
  decltype(&jpeg_read_scanlines) read_scanlines = nullptr;
  decltype(&jpeg_finish_decompress) finish_decompress = nullptr;
  decltype(&jpeg_destroy_decompress) destroy_decompress = nullptr;
};

const LoadedFunctions<PngLibrary>& load_png(const std::string& file = kPngLibraryFile);
const LoadedFunctions<JpegLibrary>& load_jpeg(const std::string& file = kJpegLibraryFile);

}  // namespace net
