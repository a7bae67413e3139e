// The source tree's content folder for the drawing benchmarks: the nearest
// folder above the working directory or the program that holds the gallery's
// art (build folders live inside the tree).
#pragma once

#include <filesystem>
#include <system_error>

namespace peers {

inline std::filesystem::path content_folder() {
  namespace fs = std::filesystem;
  std::error_code error;
  for (fs::path start : {fs::current_path(), fs::read_symlink("/proc/self/exe", error).parent_path()})
    for (fs::path p = start; !p.empty() && p != p.root_path(); p = p.parent_path())
      if (fs::exists(p / "content" / "art" / "gallery")) return p / "content";
  return "content";
}

}  // namespace peers
