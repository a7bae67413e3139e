// The album's pictures as PNG files of one folder. Every file is written whole
// (complete_file.h), so a full disk or a kill leaves either the whole picture or none.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "platform/engine/album_pictures.h"
#include "platform/engine/complete_file.h"
#include "platform/engine/regular_file.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// A picture is never larger than this (a 512 x 512 photo is well under it).
constexpr std::size_t kMaxPictureBytes = 8 * 1024 * 1024;
constexpr int kMostCopyNames = 10000;

// Takes `path` for a new file, failing when something is there already: two
// saves in one second never replace each other, nor the player's own file.
bool claim(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

class PictureFolder : public AlbumPictures {
 public:
  PictureFolder(fs::path folder, fs::path pictures) : folder_(std::move(folder)), pictures_(std::move(pictures)) {}

  std::string write(const std::string& name, std::string_view png) override {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) return "cannot make the folder " + folder_.string() + ": " + error.message();
    return write_complete_file((folder_ / name).string(), png);
  }

  AlbumPicture read(const std::string& name) override {
    FileText file = read_regular_file((folder_ / name).string(), kMaxPictureBytes);
    return {std::move(file.text), std::move(file.error)};
  }

  std::string remove(const std::string& name) override {
    std::error_code error;
    fs::remove(folder_ / name, error);
    return error ? error.message() : std::string();
  }

  std::vector<std::string> names() override {
    std::vector<std::string> found;
    std::error_code error;
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error))
      found.push_back(it->path().filename().string());
    return found;
  }

  // "pouch.png", then "pouch-2.png" and on.
  static std::string copy_name(const std::string& stem, int n) {
    std::string name = stem;
    if (n > 1) name.append("-").append(std::to_string(n));
    return name.append(".png");
  }

  SavedCopy save_copy(const std::string& name) override {
    const AlbumPicture picture = read(name);
    if (!picture.error.empty()) return {"", picture.error};
    if (pictures_.empty()) return {"", "there is no home folder to save pictures in"};
    std::error_code error;
    fs::create_directories(pictures_, error);
    if (error) return {"", "cannot make the folder " + pictures_.string() + ": " + error.message()};
    const fs::path stem = fs::path(name).stem();
    for (int n = 1; n <= kMostCopyNames; ++n) {
      const fs::path place = pictures_ / copy_name(stem.string(), n);
      if (!claim(place)) continue;
      std::string failed = write_complete_file(place.string(), picture.bytes);
      if (!failed.empty()) {
        fs::remove(place, error);
        return {"", failed};
      }
      return {place.string(), ""};
    }
    return {"", "every name for the picture in " + pictures_.string() + " is taken"};
  }

 private:
  fs::path folder_;
  fs::path pictures_;
};

}  // namespace

std::unique_ptr<AlbumPictures> album_picture_folder(const std::string& folder, std::string pictures_folder) {
  return std::make_unique<PictureFolder>(folder, std::move(pictures_folder));
}

}  // namespace engine
