// The album's pictures as files of a folder: each written whole or not at all,
// a full disk leaving nothing behind, and copies for the player that replace
// nothing already there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/engine/album_pictures.h"
#include "tests/support/forked_child.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::TempFolder;
namespace fs = std::filesystem;

// A folder that does not exist gives an empty list, just as an empty one does. The names are
// sorted because a directory iterator has no fixed order.
std::vector<std::string> files_in(const std::string& folder) {
  std::vector<std::string> names;
  if (fs::exists(folder))
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct PictureFolderTest : ::testing::Test {
  // Stands before the pictures because their paths are taken from it. Neither of the two folders
  // is made here; tests that need the second one make it themselves.
  TempFolder folder;
  std::unique_ptr<engine::AlbumPictures> pictures =
      engine::album_picture_folder(folder.file("album"), folder.file("Pictures"));
  // Longer than the limit of 1000 bytes used below, so a write cannot fit. The bytes are no real
  // PNG: the folder stores them as they are.
  const std::string png = std::string(4000, 'p');
};

TEST_F(PictureFolderTest, APictureIsWrittenReadListedAndRemoved) {
  ASSERT_EQ(pictures->write("a.png", png), "");
  EXPECT_EQ(pictures->read("a.png").bytes, png);
  EXPECT_EQ(pictures->names(), std::vector<std::string>{"a.png"});
  EXPECT_EQ(pictures->remove("a.png"), "");
  EXPECT_TRUE(pictures->names().empty());
  EXPECT_FALSE(pictures->read("a.png").error.empty());
}

// A tiny file size limit in a child stands in for a full disk.
TEST_F(PictureFolderTest, AFullDiskLeavesNeitherThePictureNorATemporaryFile) {
  // The limit holds for the child alone, while both processes see the same folder, so the parent
  // can look at what the child left behind.
  const auto answer = testing_support::answer_of_child([&] {
    testing_support::limit_file_size(1000);
    return pictures->write("a.png", png);
  });
  // There are two answers in one: the optional says whether the child replied at all, the text in
  // it is the error of the write.
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->empty());
  EXPECT_EQ(files_in(folder.file("album")), std::vector<std::string>{});
}

TEST_F(PictureFolderTest, ASavedCopyTakesANewNameBesideThePlayersOwnFiles) {
  ASSERT_EQ(pictures->write("pouch-7-1.png", png), "");
  fs::create_directories(folder.file("Pictures"));
  folder.write("Pictures/pouch-7-1.png", "the player's own");
  const engine::SavedCopy copy = pictures->save_copy("pouch-7-1.png");
  ASSERT_EQ(copy.error, "");
  // The name is taken, so the number goes before the extension: pouch-7-1.png becomes
  // pouch-7-1-2.png.
  EXPECT_EQ(copy.place, folder.file("Pictures/pouch-7-1-2.png"));
  EXPECT_EQ(folder.read("Pictures/pouch-7-1.png"), "the player's own");
  EXPECT_EQ(folder.read("Pictures/pouch-7-1-2.png"), png);
}

TEST_F(PictureFolderTest, ACopyThatCannotBeWrittenWholeLeavesNothing) {
  // The picture is stored in full before the limit is set, so the failure can come from the copy
  // alone.
  ASSERT_EQ(pictures->write("a.png", png), "");
  fs::create_directories(folder.file("Pictures"));
  const auto answer = testing_support::answer_of_child([&] {
    testing_support::limit_file_size(1000);
    return pictures->save_copy("a.png").error;
  });
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->empty());
  EXPECT_EQ(files_in(folder.file("Pictures")), std::vector<std::string>{});
}

}  // namespace
