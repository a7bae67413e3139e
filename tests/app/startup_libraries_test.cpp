// What a headless run loads: libraries cost a start more than the game's own
// work, so a run that downloads nothing and draws nothing loads neither libcurl
// nor the picture decoders (opened at the first download) nor SDL (the front
// end module, opened for a window, a screenshot, sound, or the pixels of art that
// only SDL can decode). The dynamic loader's own report
// (LD_DEBUG=files) names every file it opens, at start or later.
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

TEST_P(StartupLibraries, AHeadlessRunLoadsNoDownloadNorDrawingLibrary) {
  ASSERT_TRUE(std::filesystem::exists(kAtelier)) << "the executable is not built: " << kAtelier;
  testing_support::TempFolder folder;
  const std::string report = folder.file("loader.txt");
  const std::string command = "LD_DEBUG=files LD_DEBUG_OUTPUT='" + report + "' " + kAtelier +
                              " --headless --fast --fixed-dt 0.0166666666667 --data-dir '" + folder.file("data") +
                              "' " + GetParam().arguments + " > '" + folder.file("out.txt") + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << folder.read("out.txt");
  // The loader writes its report to REPORT.PID.
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    if (entry.path().filename().string().rfind("loader.txt.", 0) == 0) files.merge(loaded_files(entry.path()));
  ASSERT_TRUE(files.count("libc.so.6")) << "the loader wrote no report";
  for (const std::string& file : files) {
    for (const char* unwanted : {"libcurl", "libpng", "libjpeg", "libSDL2", "libatelier_sdl"})
      EXPECT_NE(file.rfind(unwanted, 0), 0u) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, StartupLibraries,
                         ::testing::Values(HeadlessRun{"ToTheFirstFrame", ""},
                                           HeadlessRun{"Level1Autoplay", "--autoplay level1 --design 0 --pouch 0"},
                                           // The glitter brush paints with flat SVG art, rasterised without SDL.
                                           HeadlessRun{"Level2Autoplay", "--autoplay level2 --pouch 2"}),
                         testing_support::CaseName{});

}  // namespace
