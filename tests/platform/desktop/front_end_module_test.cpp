/*
 * Checks where the SDL front end's shared library is expected and what happens when a library
 * cannot be used. Each refused case supplies a path, and load_front_end must return null and log a
 * single error line that gives the reason.
 */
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

TEST_P(RefusedModuleTest, GivesNoFrontEndAndOneErrorLineSayingWhy) {
  const std::string path = GetParam().module(folder);
  EXPECT_EQ(desktop::load_front_end(path, folder.path().string(), h.world.log()), nullptr);
  // An ASSERT, since the checks below read h.log[0].
  ASSERT_EQ(h.log.size(), 1u);
  EXPECT_EQ(h.log[0].level, engine::LogLevel::error);
  EXPECT_NE(h.log[0].text.find("SDL front end cannot be loaded"), std::string::npos) << h.log[0].text;
  EXPECT_NE(h.log[0].text.find(GetParam().says), std::string::npos) << h.log[0].text;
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

}  // namespace
