// A piece of a test run in a forked child, for what must not touch the test
// program itself: a tiny file size limit stands in for a full disk (a write
// past it fails with EFBIG, SIGXFSZ ignored). The child answers in text.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace testing_support {

// Files this process writes may grow to `bytes` from now on; without a value,
// as far as the hard limit lets them again.
inline bool limit_file_size(std::optional<rlim_t> bytes) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
  limit.rlim_cur = bytes.value_or(limit.rlim_max);
  return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// What `body` returns, run in a child process; nothing when the child died or
// threw instead.
inline std::optional<std::string> answer_of_child(const std::function<std::string()>& body) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    ::close(pipe_ends[0]);
    ::signal(SIGXFSZ, SIG_IGN);
    int code = 0;
    std::string answer;
    try {
      answer = body();
    } catch (const std::exception&) {
      code = 1;
    }
    for (std::size_t sent = 0; sent < answer.size();) {
      const ssize_t n = ::write(pipe_ends[1], answer.data() + sent, answer.size() - sent);
      if (n <= 0) ::_exit(1);
      sent += static_cast<std::size_t>(n);
    }
    ::_exit(code);
  }
  ::close(pipe_ends[1]);
  std::string answer;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(pipe_ends[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    answer.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return answer;
}

}  // namespace testing_support
