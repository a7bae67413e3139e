#include "platform/web/browser_album.h"

#include <emscripten/html5.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/album_records_key_value.h"
#include "platform/engine/key_value_file.h"
#include "platform/web/album_downloads.h"

// Whether this tab owns the page's stores (browser_preferences.cpp).
extern "C" int atelier_preferences_owned();

namespace web {

namespace {

constexpr const char* kPictureFolder = "/album";
// The rows go beside the pictures, in the same folder the page keeps in one
// database transaction at a time, so that a pouch is kept whole or not at all;
// not inside the pictures' folder, where a file without a row is removed.
constexpr const char* kRowsFile = "/album-rows.txt";

// The pictures in the data folder, each saved for the player as a download.
class PagePictures : public engine::AlbumPictures {
 public:
  explicit PagePictures(std::unique_ptr<engine::AlbumPictures> folder) : folder_(std::move(folder)) {}

  std::string write(const std::string& name, std::string_view png) override { return folder_->write(name, png); }
  engine::AlbumPicture read(const std::string& name) override { return folder_->read(name); }
  std::string remove(const std::string& name) override { return folder_->remove(name); }
  std::vector<std::string> names() override { return folder_->names(); }

  engine::SavedCopy save_copy(const std::string& name) override {
    engine::AlbumPicture picture = folder_->read(name);
    if (!picture.error.empty()) return {"", picture.error};
    return download_picture(name, picture.bytes);
  }

 private:
  std::unique_ptr<engine::AlbumPictures> folder_;
};

}  // namespace

BrowserAlbumStores open_browser_album(const std::string& data_folder) {
  if (!atelier_preferences_owned()) return {};
  engine::KeyValueAlbumSettings settings;
  settings.now_ms = [] { return static_cast<std::int64_t>(emscripten_date_now()); };
  auto folder = engine::album_picture_folder(data_folder + kPictureFolder, "");
  return {engine::key_value_album_records(std::make_shared<engine::KeyValueFile>(data_folder + kRowsFile),
                                          std::move(settings)),
          std::make_unique<PagePictures>(std::move(folder))};
}

}  // namespace web
