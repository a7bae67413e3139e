// Where the executable finds the game's content (the art and sounds folders): a
// "content" folder beside it, as the build links one beside build/app/atelier
// and a moved copy carries along, else share/pouch-atelier/content under the
// prefix an installed build sits in (<prefix>/bin/atelier).
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace app {

// The places looked in, in order, for the executable at `executable`.
std::vector<std::filesystem::path> content_candidates(const std::filesystem::path& executable);
// The first of them that holds both art/ and sounds/.
std::optional<std::filesystem::path> find_content_folder(const std::filesystem::path& executable);
// This process's own executable (empty when the system does not say).
std::filesystem::path own_executable();

}  // namespace app
