// Runs the real program in a test, headless at a fixed step, with a fresh data
// folder of its own, and reads back its exit code, its trace and its errors.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace program_run {

namespace fs = std::filesystem;
using nlohmann::json;

inline const fs::path kAtelier = "app/atelier";  // relative to the build folder, the tests' working folder
inline constexpr double kFrame = 1.0 / 60;

struct PlayRun {
  int exit_code = -1;
  std::vector<json> trace;
  std::string errors;  // standard error

  std::vector<json> of_kind(const std::string& kind) const {
    std::vector<json> out;
    for (const json& e : trace)
      if (e.value("kind", "") == kind) out.push_back(e);
    return out;
  }
  // The game time of the first event of `kind` whose `field` is `value`, from `after` on.
  std::optional<double> first(const std::string& kind, const std::string& field, const json& value,
                              double after = 0) const {
    for (const json& e : trace)
      if (e.value("kind", "") == kind && e.contains(field) && e[field] == value && e["t"].get<double>() >= after)
        return e["t"].get<double>();
    return std::nullopt;
  }
  // The menu buttons clicked with one of `actions`, by name, in order.
  std::vector<std::string> clicked(const std::vector<std::string>& actions) const {
    std::vector<std::string> out;
    for (const json& e : of_kind("click")) {
      const std::string action = e.value("action", "");
      if (std::find(actions.begin(), actions.end(), action) == actions.end()) continue;
      const std::string path = e["object"];
      out.push_back(path.substr(path.rfind('/') + 1));
    }
    return out;
  }
};

// Each test's runs get a folder named after `stem` and the test.
class ProgramRun : public ::testing::Test {
 protected:
  explicit ProgramRun(std::string stem) : stem_(std::move(stem)) {}
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kAtelier)) << "the executable is not built: " << kAtelier;
    // A parameterised test's name ends in "/N": the folder is one, not one inside another left behind.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');
    folder = fs::temp_directory_path() / ("atelier-" + stem_ + "-" + std::to_string(::getpid()) + "-" + test);
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
  }
  void TearDown() override {
    if (!folder.empty()) fs::remove_all(folder);
  }
  PlayRun run(const std::string& arguments) const {
    const std::string command = kAtelier.string() + " --headless --fast --fixed-dt 0.0166666666667 --data-dir '" +
                                (folder / "data").string() + "' --trace '" + (folder / "t.jsonl").string() + "' " +
                                arguments + " > '" + (folder / "out.txt").string() + "' 2> '" +
                                (folder / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    PlayRun r;
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream trace(folder / "t.jsonl");
    for (std::string line; std::getline(trace, line);)
      if (!line.empty()) r.trace.push_back(json::parse(line));
    std::ifstream err(folder / "err.txt");
    for (std::string line; std::getline(err, line);) r.errors += line + "\n";
    return r;
  }
  fs::path folder;

 private:
  std::string stem_;
};

}  // namespace program_run
