#include "platform/desktop/front_end_module.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <filesystem>
#include <functional>

#include "tests/platform/desktop/desktop_fixture.h"

namespace {

namespace fs = std::filesystem;
using desktop_testing::TempFolder;

TEST(FrontEndModulePathTest, IsBesideTheRunningExecutable) {
  const fs::path self = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(fs::path(desktop::front_end_module_path()), self.parent_path() / desktop::kFrontEndModule);
}

// The C library's file, loaded in every process: a real shared library, but not ours.
std::string c_library_path() {
  // RTLD_NOLOAD gives a handle only if the library is already in the process, so nothing new is
  // loaded. The handle still counts as a reference, which dlclose() returns once the path has been
  // copied.
  void* libc = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
  link_map* map = nullptr;
  if (!libc || dlinfo(libc, RTLD_DI_LINKMAP, &map) != 0 || !map) return "";
  const std::string path = map->l_name;
  dlclose(libc);
  return path;
}

struct RefusedCase {
  const char* name;
  // A function and not a plain string, because the temporary folder exists only while a test runs
  // and some cases must first write a file into it.
  std::function<std::string(const TempFolder&)> module;  // the path to try
  const char* says;                                       // a part of the error line
};

class RefusedModuleTest : public ::testing::TestWithParam<RefusedCase> {
 protected:
  testing_support::Harness h;
  TempFolder folder;
};

std::size_t lines_saying(const testing_support::Harness& h, const std::string& text) {
  std::size_t n = 0;
  for (const auto& line : h.log) n += line.text.find(text) != std::string::npos ? 1 : 0;
  return n;
}

// The module is opened at the first need of it, not when the front end is made;
// one that cannot be is reported once, with why, and every need of it fails.
TEST_P(RefusedModuleTest, FailsEachNeedOfItAndSaysWhyOnce) {
  const std::string path = GetParam().module(folder);
  const std::unique_ptr<frame::FrontEnd> front_end = desktop::load_front_end(path, folder.path().string(), h.world.log());
  ASSERT_NE(front_end, nullptr);
  EXPECT_TRUE(h.log.empty()) << "nothing needed the module yet";
  EXPECT_FALSE(front_end->save_png(h.world, folder.file("shot.png")));
  EXPECT_EQ(front_end->open_window(64, 64, false, "test"), nullptr);
  EXPECT_EQ(front_end->open_audio(folder.path().string()), nullptr);
  folder.write("round.svg", "<svg width=\"8\" height=\"8\"><circle cx=\"4\" cy=\"4\" r=\"3\" fill=\"#fff\"/></svg>");
  EXPECT_EQ(front_end->picture("round.svg"), nullptr);
  ASSERT_EQ(lines_saying(h, "SDL front end cannot be loaded"), 1u);
  for (const auto& line : h.log)
    if (line.text.find("SDL front end cannot be loaded") != std::string::npos) {
      EXPECT_EQ(line.level, engine::LogLevel::error);
      EXPECT_NE(line.text.find(GetParam().says), std::string::npos) << line.text;
    }
  EXPECT_EQ(lines_saying(h, "Screenshot " + folder.file("shot.png") + " not taken"), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder.file("shot.png")));
}

INSTANTIATE_TEST_SUITE_P(
    Modules, RefusedModuleTest,
    ::testing::Values(
        // A bare name would be looked for in the system's library folders; it is not looked for at all.
        RefusedCase{"BareName", [](const TempFolder&) { return std::string(desktop::kFrontEndModule); },
                    "folder is not known"},
        RefusedCase{"Missing", [](const TempFolder& f) { return f.file("libatelier_sdl.so"); }, "libatelier_sdl.so"},
        RefusedCase{"NotALibrary",
                    [](const TempFolder& f) {
                      f.write("libatelier_sdl.so", "not a shared object\n");
                      return f.file("libatelier_sdl.so");
                    },
                    "libatelier_sdl.so"},
        RefusedCase{"WithoutTheEntryPoint", [](const TempFolder&) { return c_library_path(); },
                    "atelier_make_front_end"}),
    [](const auto& info) { return std::string(info.param.name); });

// Flat SVG art's pixels come without the module: a headless run painting with them loads no SDL.
TEST(FrontEndModuleTest, FlatArtPicturesNeedNoModule) {
  testing_support::Harness h;
  TempFolder folder;
  folder.write("flat.svg", desktop_testing::solid_svg("#336699", 6, 4));
  const std::unique_ptr<frame::FrontEnd> front_end =
      desktop::load_front_end(folder.file("libatelier_sdl.so"), folder.path().string(), h.world.log());
  const std::shared_ptr<const ui::PixelBuffer> pixels = front_end->picture("flat.svg");
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels->width, 6);
  EXPECT_EQ(pixels->height, 4);
  EXPECT_EQ(pixels->rgba[0], 0x33);
  EXPECT_EQ(pixels->rgba[1], 0x66);
  EXPECT_EQ(pixels->rgba[2], 0x99);
  EXPECT_EQ(pixels->rgba[3], 255);
  EXPECT_TRUE(h.log.empty()) << h.log[0].text;
}

}  // namespace
