// Where "Save picture" puts a copy: the desktop's pictures folder by the XDG
// user-directory rules.
#include "platform/engine/album_user_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::TempFolder;

struct PicturesCase {
  std::string name;
  std::string dirs_file;     // user-dirs.dirs under the config folder; empty: none
  bool own_config = false;   // XDG_CONFIG_HOME names a folder of its own
  std::string environment;   // XDG_PICTURES_DIR in the environment; empty: unset
  std::string expected;      // under the home folder, or absolute when it starts with '/'
};

class UserPictures : public ::testing::TestWithParam<PicturesCase> {};

TEST_P(UserPictures, FollowTheUserDirectoryRules) {
  const PicturesCase& c = GetParam();
  TempFolder home;
  // In the own_config case nothing is put under .config, so a lookup that ignored XDG_CONFIG_HOME
  // would end at Pictures instead of Fotos.
  const std::string config = c.own_config ? home.file("cfg") : home.file(".config");
  if (!c.dirs_file.empty()) {
    std::filesystem::create_directories(config);
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement, before the lookup reads it.
    std::ofstream(config + "/user-dirs.dirs") << c.dirs_file;
  }
  // The lookup sees this map in place of the process environment, so the settings of whoever runs
  // the test do not count.
  std::map<std::string, std::string> variables{{"HOME", home.path()}};
  if (c.own_config) variables["XDG_CONFIG_HOME"] = config;
  if (!c.environment.empty()) variables["XDG_PICTURES_DIR"] = c.environment;
  const std::string found = engine::user_pictures_folder([&](const std::string& name) -> std::optional<std::string> {
    const auto it = variables.find(name);
    if (it == variables.end()) return std::nullopt;
    return it->second;
  });
  // "Bilder" is looked for inside the temporary home, while "/srv/photos" is compared as it
  // stands.
  EXPECT_EQ(found, c.expected.starts_with("/") ? c.expected : home.file(c.expected));
}

// A line in the file counts when its value is quoted and starts with $HOME or a slash; otherwise
// the answer falls back to Pictures under the home folder. The environment's value goes before the
// file's.
INSTANTIATE_TEST_SUITE_P(
    Folders, UserPictures,
    ::testing::Values(
        PicturesCase{"no_settings", "", false, "", "Pictures"},
        PicturesCase{"home_relative", "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", false, "",
                     "Bilder"},
        PicturesCase{"absolute", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"/srv/photos\"\n", false, "",
                     "/srv/photos"},
        PicturesCase{"own_config_folder", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n", true, "", "Fotos"},
        PicturesCase{"unquoted_is_ignored", "XDG_PICTURES_DIR=$HOME/Bilder\n", false, "", "Pictures"},
        PicturesCase{"relative_is_ignored", "XDG_PICTURES_DIR=\"Bilder\"\n", false, "", "Pictures"},
        PicturesCase{"environment_first", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", false, "/mnt/shots", "/mnt/shots"}),
    testing_support::CaseName{});

// With no variable set, HOME included, there is nothing to build a path on, and the answer is an
// empty string.
TEST(UserPicturesWithoutHome, IsNowhere) {
  EXPECT_EQ(engine::user_pictures_folder([](const std::string&) { return std::nullopt; }), "");
}

}  // namespace
