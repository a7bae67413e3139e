/*
 * Derives candidate content folders from the executable's path and picks the first complete one.
 */
#include "app/content_folder.h"

namespace app {

namespace fs = std::filesystem;

// For /opt/bin/atelier this gives /opt/bin/content, then /opt/share/pouch-atelier/content.
std::vector<fs::path> content_candidates(const fs::path& executable) {
  const fs::path folder = executable.parent_path();
  return {folder / "content", folder.parent_path() / "share" / "pouch-atelier" / "content"};
}

std::optional<fs::path> find_content_folder(const fs::path& executable) {
  for (const fs::path& candidate : content_candidates(executable)) {
    // With an error code, a missing or unreadable folder counts as no match instead of throwing.
    std::error_code error;
    if (fs::is_directory(candidate / "art", error) && fs::is_directory(candidate / "sounds", error)) return candidate;
  }
  return std::nullopt;
}

fs::path own_executable() {
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : self;
}

}  // namespace app
