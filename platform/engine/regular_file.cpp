#include "platform/engine/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

namespace {

std::string system_error(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

std::string kind_of(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string not_regular(const std::string& kind) { return "is " + kind + ", not a regular file"; }

// The kind of what an open descriptor reaches: the path may have changed
// between the look and the open, so the descriptor has the last word.
std::string descriptor_refusal(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return system_error("fstat");
  const std::string kind = kind_of(status.st_mode);
  return kind.empty() ? std::string() : not_regular(kind);
}

// Opened without blocking (a FIFO without a writer would wait for one for
// ever); once it is known to be a regular file, blocking is of no concern.
int open_without_blocking(const std::string& path, int flags) {
  return ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
}

void clear_nonblocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK); }

// Refuses a descriptor that does not reach a regular file, closing it.
std::string keep_if_regular(int& fd) {
  std::string refusal = descriptor_refusal(fd);
  if (refusal.empty()) {
    clear_nonblocking(fd);
    return {};
  }
  ::close(fd);
  fd = -1;
  return refusal;
}

std::string read_up_to(int fd, std::size_t max_bytes, std::string& text) {
  // One byte more than allowed tells a file that is too long; the size on disk
  // may not (files under /proc say 0).
  text.resize(max_bytes + 1);
  std::size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return system_error("read");
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  text.resize(got);
  if (got > max_bytes) return "is longer than " + std::to_string(max_bytes) + " bytes";
  return {};
}

int last_byte_of(int fd, off_t size) {
  unsigned char byte = 0;
  if (size <= 0 || ::pread(fd, &byte, 1, size - 1) != 1) return -1;
  return byte;
}

}  // namespace

std::string irregular_kind(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return {};
  return kind_of(status.st_mode);
}

bool nothing_at(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

FileText read_regular_file(const std::string& path, std::size_t max_bytes) {
  FileText result;
  if (const std::string kind = irregular_kind(path); !kind.empty()) {
    result.error = not_regular(kind);
    return result;
  }
  int fd = open_without_blocking(path, O_RDONLY);
  if (fd < 0) {
    result.error = system_error("open");
    return result;
  }
  result.error = keep_if_regular(fd);
  if (result.error.empty()) result.error = read_up_to(fd, max_bytes, result.text);
  if (fd >= 0) ::close(fd);
  if (!result.error.empty()) result.text.clear();
  return result;
}

OutputFile::~OutputFile() { close(); }

OutputFile::OutputFile(OutputFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), last_byte_(other.last_byte_) {}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    size_ = other.size_;
    last_byte_ = other.last_byte_;
  }
  return *this;
}

void OutputFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// Not truncated on opening: what stands at the path is looked at first, and a
// FIFO or a device is left exactly as it was.
std::string OutputFile::open(const std::string& path, Mode mode) {
  close();
  if (const std::string kind = irregular_kind(path); !kind.empty()) return not_regular(kind);
  // Appending reads the file's last byte too, to tell whether it ends mid-line.
  fd_ = open_without_blocking(path, O_CREAT | (mode == Mode::append ? O_RDWR | O_APPEND : O_WRONLY));
  if (fd_ < 0) return system_error("open");
  if (std::string refusal = keep_if_regular(fd_); !refusal.empty()) return refusal;
  if (mode == Mode::truncate && ::ftruncate(fd_, 0) != 0) {
    std::string error = system_error("truncate");
    close();
    return error;
  }
  struct stat status {};
  ::fstat(fd_, &status);
  size_ = static_cast<std::uintmax_t>(status.st_size);
  last_byte_ = last_byte_of(fd_, status.st_size);
  return {};
}

std::string OutputFile::write(std::string_view bytes) {
  if (fd_ < 0) return "not open";
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return system_error("write");
    bytes.remove_prefix(static_cast<std::size_t>(written));
    size_ += static_cast<std::uintmax_t>(written);
  }
  return {};
}

std::string OutputFile::sync() {
  if (fd_ < 0) return "not open";
  return ::fsync(fd_) == 0 ? std::string() : system_error("fsync");
}

}  // namespace engine
