// Libraries the net layer opens at their first use rather than at start: most
// runs never download, so libcurl and the picture decoders would only slow
// every start. A library once opened stays for the life of the process.
#pragma once

#include <map>
#include <mutex>
#include <string>

namespace net {

struct SharedLibrary {
  void* handle = nullptr;  // null when it cannot be opened
  std::string error;       // why not, in the loader's words
};

// The library `file` (a name the loader searches for, or a path), opened at the
// first call for it from any thread; later calls give the same answer.
const SharedLibrary& open_library(const std::string& file);

// Sets `function` to the library's `name`; false, with `error` saying why, when
// it has none. `library` must be open.
template <class Function>
bool look_up(const SharedLibrary& library, const char* name, Function& function, std::string& error);

// A library's functions, looked up: `library` is null when the file or one of
// them is missing, and `error` says why.
template <class Functions>
struct LoadedFunctions {
  const Functions* library = nullptr;
  std::string error;
};

// The functions of `file`, filled in by `find(library, functions, error)` (true
// when it found them all) at the first call for that file, from any thread;
// later calls give the same answer.
template <class Functions, class Find>
const LoadedFunctions<Functions>& load_functions(const std::string& file, Find find);

namespace detail {
void* look_up_address(const SharedLibrary& library, const char* name, std::string& error);
}

template <class Function>
bool look_up(const SharedLibrary& library, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(detail::look_up_address(library, name, error));
  return function != nullptr;
}

template <class Functions, class Find>
const LoadedFunctions<Functions>& load_functions(const std::string& file, Find find) {
  struct Entry {
    Functions functions;
    LoadedFunctions<Functions> loaded;
  };
  // Never destroyed: a decode or transfer thread may still call in while the
  // process exits. Its nodes stay where they are.
  static std::mutex& mutex = *new std::mutex;
  static std::map<std::string, Entry>& entries = *new std::map<std::string, Entry>;
  std::lock_guard lock(mutex);
  auto [it, first] = entries.try_emplace(file);
  Entry& entry = it->second;
  if (!first) return entry.loaded;
  const SharedLibrary& library = open_library(file);
  if (!library.handle)
    entry.loaded.error = library.error;
  else if (find(library, entry.functions, entry.loaded.error))
    entry.loaded.library = &entry.functions;
  return entry.loaded;
}

}  // namespace net
