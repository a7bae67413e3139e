// Starting a program for a whole-process benchmark: its standard output and
// error go to one file of the benchmark's.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace peers {

// Starts `args` (args[0] a path) with its output in `output`; its process id,
// or -1 when it could not start.
inline pid_t start_process(const std::vector<std::string>& args, const std::filesystem::path& output,
                           char** environment = environ) {
  std::vector<std::string> words = args;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environment);
  posix_spawn_file_actions_destroy(&files);
  return spawned == 0 ? pid : -1;
}

}  // namespace peers
