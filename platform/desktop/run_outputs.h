// The files a run writes because it was asked to (its trace, a script's dumps,
// screenshots) must never replace a file the run reads or keeps: its script, its
// ads profile, the preference store, the analytics log, the consent answer. This
// service holds those files for the run, and remembers an output that could not
// be written, which fails the run (exit code 1) without stopping it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace desktop {

class RunOutputs {
 public:
  explicit RunOutputs(engine::World&) {}

  // No output may replace `path`; `what` says what it is in error lines ("the
  // script of this run").
  void keep(const std::string& path, const std::string& what);
  // Why no output may go to `path` ("is the script of this run"), whether it
  // names a kept file itself, through a symbolic link or as a hard link of it;
  // empty when it may.
  std::string refusal(const std::string& path) const;
  // Writes an output whole (write_complete_file) unless it is refused; empty on
  // success, else why not, and the run is marked as failed.
  std::string write_whole(const std::string& path, std::string_view bytes);
  // Some output of the run could not be written.
  void note_failure() { failed_ = true; }
  bool failed() const { return failed_; }

 private:
  struct Kept {
    std::string path;
    std::string what;
  };
  std::vector<Kept> kept_;
  bool failed_ = false;
};

}  // namespace desktop
