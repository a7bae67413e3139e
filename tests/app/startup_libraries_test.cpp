// What a headless run loads: libraries cost a start more than the game's own
// work, so a run that downloads nothing and draws nothing loads neither libcurl
// nor the picture decoders (opened at the first download) nor SDL (the front
// end module, opened for a window, a screenshot, sound, the pixels of art that
// only SDL can decode, or the album's photo of a finished pouch). A run that
// finishes a level loads the SDL module for that photo, and still no download
// library. The dynamic loader's own report (LD_DEBUG=files) names every file it
// opens, at start or later.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string kAtelier = "app/atelier";  // relative to the build folder, the tests' working folder

struct HeadlessRun {
  std::string name;
  std::string arguments;
  bool finishes_a_level = false;  // its win show takes the album's photo
  int exit_code = 0;
};

// The files the loader opened during the run, by the name it was asked for.
std::set<std::string> loaded_files(const std::string& loader_report) {
  std::set<std::string> files;
  std::ifstream in(loader_report);
  for (std::string line; std::getline(in, line);) {
    const std::size_t at = line.find("file=");
    if (at == std::string::npos) continue;
    const std::size_t end = line.find(" [", at);
    files.insert(std::filesystem::path(line.substr(at + 5, end - at - 5)).filename().string());
  }
  return files;
}

class StartupLibraries : public ::testing::TestWithParam<HeadlessRun> {};

// The SDL module and what it brings (SDL_image brings the picture decoders).
bool drawing_library(const std::string& file) {
  for (const char* drawing : {"libpng", "libjpeg", "libSDL2", "libatelier_sdl"})
    if (file.rfind(drawing, 0) == 0) return true;
  return false;
}

TEST_P(StartupLibraries, AHeadlessRunLoadsNoDownloadLibraryAndDrawsOnlyForAPhoto) {
  ASSERT_TRUE(std::filesystem::exists(kAtelier)) << "the executable is not built: " << kAtelier;
  testing_support::TempFolder folder;
  const std::string report = folder.file("loader.txt");
  const std::string command = "LD_DEBUG=files LD_DEBUG_OUTPUT='" + report + "' " + kAtelier +
                              " --headless --fast --fixed-dt 0.0166666666667 --data-dir '" + folder.file("data") +
                              "' " + GetParam().arguments + " > '" + folder.file("out.txt") + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == GetParam().exit_code) << folder.read("out.txt");
  // The loader writes its report to REPORT.PID.
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    if (entry.path().filename().string().rfind("loader.txt.", 0) == 0) files.merge(loaded_files(entry.path()));
  ASSERT_TRUE(files.count("libc.so.6")) << "the loader wrote no report";
  for (const std::string& file : files) {
    EXPECT_NE(file.rfind("libcurl", 0), 0u) << file;
    EXPECT_TRUE(GetParam().finishes_a_level || !drawing_library(file)) << file;
  }
  EXPECT_EQ(files.count("libatelier_sdl.so") == 1, GetParam().finishes_a_level) << "the photo loads the SDL module";
}

INSTANTIATE_TEST_SUITE_P(Runs, StartupLibraries,
                         ::testing::Values(HeadlessRun{"ToTheFirstFrame", ""},
                                           HeadlessRun{"MenuForAMinute", "--quit-after 60"},
                                           // Level 1 played up to just before its win show: an unfinished player.
                                           HeadlessRun{"Level1BeforeItsPhoto", "--autoplay level1 --design 0 --pouch 0 --quit-after 110",
                                                       false, 1},
                                           HeadlessRun{"Level1Autoplay", "--autoplay level1 --design 0 --pouch 0", true},
                                           // The glitter brush paints with flat SVG art, rasterised without SDL.
                                           HeadlessRun{"Level2Autoplay", "--autoplay level2 --pouch 2", true}),
                         testing_support::CaseName{});

}  // namespace
