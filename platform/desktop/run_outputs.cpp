#include "platform/desktop/run_outputs.h"

#include <filesystem>

#include "platform/engine/complete_file.h"

namespace desktop {

namespace {

namespace fs = std::filesystem;

// Where a name leads: absolute, through its symbolic links (a link to a file not
// made yet too), with the dots and the linked folders resolved as far as they exist.
fs::path resolved(const std::string& path) {
  const std::string target = engine::link_target(path).value_or(path);
  std::error_code error;
  const fs::path absolute = fs::absolute(target, error);
  if (error) return fs::path(target).lexically_normal();
  const fs::path canonical = fs::weakly_canonical(absolute, error);
  return error ? absolute.lexically_normal() : canonical;
}

// The same file by identity when both exist (a hard link too), else by where
// the names lead (`a_leads_to`: where `a` leads, worked out once for every kept file).
bool same_file(const std::string& a, const fs::path& a_leads_to, const std::string& b) {
  std::error_code error;
  if (fs::equivalent(a, b, error)) return true;
  return a_leads_to == resolved(b);
}

}  // namespace

void RunOutputs::keep(const std::string& path, const std::string& what) { kept_.push_back({path, what}); }

std::string RunOutputs::refusal(const std::string& path) const {
  const fs::path leads_to = resolved(path);
  for (const Kept& kept : kept_)
    if (same_file(path, leads_to, kept.path)) return "is " + kept.what;
  return {};
}

std::string RunOutputs::write_whole(const std::string& path, std::string_view bytes) {
  std::string error = refusal(path);
  if (error.empty()) error = engine::write_complete_file(path, bytes);
  if (!error.empty()) note_failure();
  return error;
}

}  // namespace desktop
