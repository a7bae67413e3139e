/*
 * Checks a web address, passes it to the current opener and publishes the outcome as a trace
 * event. The desktop opener starts a separate process and a detached thread waits for its exit, so
 * a true result means the process started, not that a page appeared.
 */
#include "platform/net/url_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <thread>

#include "platform/engine/world.h"

extern char** environ;

namespace net {

namespace {

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool has_display() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// The opener exits once it has handed the page on; reaping it off the frame
// thread keeps the game from waiting on it and from collecting zombies.
void reap_later(pid_t pid) {
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace

bool is_openable_url(std::string_view url) {
  std::string_view rest;
  if (starts_with_ignoring_case(url, "https://")) {
    rest = url.substr(8);
  } else if (starts_with_ignoring_case(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/') return false;
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;
  }
  return true;
}

bool DesktopUrlOpener::open(const std::string& url) {
  if (!has_display()) return false;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // argv takes writable char pointers, so the name and the address are copied into local strings
  // that outlive the spawn call.
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // Returns an error number rather than -1, with 0 for success; pid is meaningful just in that
  // case.
  const int failed = posix_spawnp(&pid, program.c_str(), &files, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&files);
  if (failed) return false;
  reap_later(pid);
  return true;
}

UrlOpening::UrlOpening(engine::World& world) : world_(world), opener_(std::make_unique<ReportOnlyUrlOpener>()) {}

bool UrlOpening::open(const std::string& url) {
  // The check comes first, so a refused address does not reach the opener; it is still published,
  // with opened false.
  const bool opened = is_openable_url(url) && opener_->open(url);
  world_.trace().publish("url", {{"url", url}, {"opened", opened}});
  return opened;
}

void UrlOpening::set_opener(std::unique_ptr<UrlOpener> opener) { opener_ = std::move(opener); }

}  // namespace net
