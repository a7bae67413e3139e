// A folder of the test's own under the system's temporary folder, removed with
// everything in it afterwards, and the odd things a hostile user may leave where
// the game expects a file: a FIFO, a device node, a socket, a folder, a link that
// leads nowhere. Nodes are made in the test's own folder, never at a system path.
#pragma once

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "atelier-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::string& content) const {
    std::ofstream(file(name), std::ios::binary) << content;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::string path_;
};

enum class OddFile { fifo, device, socket, folder, dangling_link };

inline const char* odd_file_name(OddFile kind) {
  switch (kind) {
    case OddFile::fifo: return "fifo";
    case OddFile::device: return "device";
    case OddFile::socket: return "socket";
    case OddFile::folder: return "folder";
    case OddFile::dangling_link: return "dangling_link";
  }
  return "?";
}

// Puts that kind of thing at `path`; false where this user may not (a device
// node needs root: the caller skips then).
inline bool make_odd_file(OddFile kind, const std::string& path) {
  switch (kind) {
    case OddFile::fifo: return ::mkfifo(path.c_str(), 0644) == 0;
    case OddFile::device: return ::mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0;  // like /dev/null
    case OddFile::folder: return ::mkdir(path.c_str(), 0755) == 0;
    case OddFile::dangling_link: return ::symlink((path + ".nowhere/x").c_str(), path.c_str()) == 0;
    case OddFile::socket: {
      sockaddr_un address{};
      if (path.size() >= sizeof address.sun_path) return false;
      address.sun_family = AF_UNIX;
      std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      if (fd >= 0) ::close(fd);
      return bound;
    }
  }
  return false;
}

// A character device that answers every write with "no space left", made in the
// test's own folder (the numbers of the system's full device); needs root.
inline bool make_full_device(const std::string& path) {
  return ::mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 7)) == 0;
}

}  // namespace testing_support
