#include "platform/engine/complete_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/engine/regular_file.h"

namespace engine {

namespace {

// As many links as the system itself follows before it calls them a loop.
constexpr int kMaxLinkHops = 40;

std::string system_error(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

std::string write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return system_error("write");
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

// Why what stands under `target` may not be replaced; empty for a regular file or nothing.
std::string refusal_of(const std::string& target) {
  const std::string kind = engine::irregular_kind(target);
  return kind.empty() ? std::string() : "is " + kind + ", not a regular file";
}

// The bytes, synced, in a file made afresh under the temporary name: whatever
// was left under that name (a link, a FIFO) is removed, not written through.
std::string write_temporary(const std::string& temporary, std::string_view bytes) {
  ::unlink(temporary.c_str());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return system_error("open");
  std::string error = write_all(fd, bytes);
  if (error.empty() && ::fsync(fd) != 0) error = system_error("fsync");
  if (::close(fd) != 0 && error.empty()) error = system_error("close");
  return error;
}

}  // namespace

std::optional<std::string> link_target(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path at = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(at, error))) return at.string();
    const fs::path next = fs::read_symlink(at, error);
    if (error) return std::nullopt;
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return std::nullopt;
}

std::string write_complete_file(const std::string& path, std::string_view bytes) {
  const std::optional<std::string> target = link_target(path);
  if (!target) return "its symbolic links go round in a loop or cannot be read";
  if (std::string refusal = refusal_of(*target); !refusal.empty()) return refusal;
  // Beside the file the name leads to, so the rename stays on its file system.
  const std::string temporary = *target + ".part-" + std::to_string(::getpid());
  std::string error = write_temporary(temporary, bytes);
  // Looked at again: a node put under the name while the bytes were written is not replaced either.
  if (error.empty()) error = refusal_of(*target);
  if (error.empty() && std::rename(temporary.c_str(), target->c_str()) != 0) error = system_error("rename");
  if (!error.empty()) ::unlink(temporary.c_str());
  return error;
}

}  // namespace engine
