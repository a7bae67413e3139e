// Files the game reads and writes on its own account (its data folder, an ads
// profile, a script, a dump) are used only when they are regular files, and are
// opened so that nothing can block: a FIFO, a device, a socket or a folder in
// their place is refused with a reason instead of hanging the game or pouring
// its output into a device. A symbolic link is followed to the file it names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// What stands at `path` when it is not a regular file, in words for an error
// line ("a folder", "a FIFO", "a device", "a socket"); empty for a regular file
// and for nothing at all.
std::string irregular_kind(const std::string& path);

// Nothing at all stands at `path`, not even a link that leads nowhere (also
// when a part of the path is a file, not a folder).
bool nothing_at(const std::string& path);

struct FileText {
  std::string text;
  std::string error;  // empty when the text was read whole
};

// The whole regular file at `path`, refused (with the reason in `error`) when it
// is not one, cannot be read, or holds more than `max_bytes`.
FileText read_regular_file(const std::string& path, std::size_t max_bytes);

// A regular file open for writing. A run that cannot write it learns why from
// the text each call returns (empty on success).
class OutputFile {
 public:
  enum class Mode { truncate, append };

  OutputFile() = default;
  ~OutputFile();
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&& other) noexcept;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Opens, or creates, the file at `path`; refused when something other than a
  // regular file stands there.
  std::string open(const std::string& path, Mode mode);
  bool is_open() const { return fd_ >= 0; }
  // Every byte, or the reason some did not go.
  std::string write(std::string_view bytes);
  // Makes what was written durable: on the disk, not only in the system's cache.
  std::string sync();
  // The file's size when it was opened, plus what has been written since.
  std::uintmax_t size() const { return size_; }
  // The last byte of the file as it was opened; -1 for an empty file.
  int last_byte_at_open() const { return last_byte_; }
  void close();

 private:
  int fd_ = -1;
  std::uintmax_t size_ = 0;
  int last_byte_ = -1;
};

}  // namespace engine
