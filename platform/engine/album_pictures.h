// Where the album's pictures live: PNG bytes by name. On the desktop, the files
// of a folder `album/` in the data folder, each written whole; another front end
// may keep them in a store of its own by implementing AlbumPictures.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AlbumPicture {
  std::string bytes;
  std::string error;  // empty when the picture was read whole
};

// Where a picture went when it was saved for the player outside the game.
struct SavedCopy {
  std::string place;  // shown to the player
  std::string error;  // empty when the copy was written whole
};

class AlbumPictures {
 public:
  virtual ~AlbumPictures() = default;
  // Empty on success; otherwise why not, and nothing of the picture is left.
  virtual std::string write(const std::string& name, std::string_view png) = 0;
  virtual AlbumPicture read(const std::string& name) = 0;
  // Empty on success (also when there was no such picture); otherwise why not.
  virtual std::string remove(const std::string& name) = 0;
  // Every picture kept, in no particular order.
  virtual std::vector<std::string> names() = 0;
  // A copy of the picture where the player keeps pictures, under a name that
  // replaces nothing.
  virtual SavedCopy save_copy(const std::string& name) = 0;
};

// The pictures as PNG files in `folder` (made at the first write); copies saved
// for the player go to `pictures_folder` (album_user_pictures.h).
std::unique_ptr<AlbumPictures> album_picture_folder(const std::string& folder, std::string pictures_folder);

}  // namespace engine
