/*
 * Carries one error string through write, sync, close and rename. While it is empty all has gone
 * well; the first failure is the one reported, and it keeps the rename from happening.
 */
#include "platform/desktop/complete_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace desktop {

namespace {

std::string system_error(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

std::string write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take only part of the bytes, so the loop offers the rest again.
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return system_error("write");
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

}  // namespace

std::string write_complete_file(const std::string& path, std::string_view bytes) {
  // Being in the target's directory keeps both names on one file system, as rename requires.
  const std::string temporary = path + ".part-" + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return system_error("open");
  std::string error = write_all(fd, bytes);
  if (error.empty() && ::fsync(fd) != 0) error = system_error("fsync");
  // Runs even after a failure, so the descriptor is released, but does not overwrite an earlier
  // error.
  if (::close(fd) != 0 && error.empty()) error = system_error("close");
  if (error.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) error = system_error("rename");
  if (!error.empty()) ::unlink(temporary.c_str());
  return error;
}

}  // namespace desktop
