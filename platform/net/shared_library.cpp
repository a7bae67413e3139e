#include "platform/net/shared_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace net {

namespace {
std::string last_dl_error(const std::string& otherwise) {
  const char* error = dlerror();
  return error ? error : otherwise;
}
}  // namespace

const SharedLibrary& open_library(const std::string& file) {
  // Never destroyed, as the libraries stay open: a thread may still ask while the
  // process exits. Its nodes stay where they are.
  static std::mutex& mutex = *new std::mutex;
  static std::map<std::string, SharedLibrary>& opened = *new std::map<std::string, SharedLibrary>;
  std::lock_guard lock(mutex);
  auto [it, first] = opened.try_emplace(file);
  if (first) {
    // Local: what the library brings is found through it, never by the game's own look-ups.
    it->second.handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!it->second.handle) it->second.error = last_dl_error(file + ": cannot be opened");
  }
  return it->second;
}

namespace detail {
void* look_up_address(const SharedLibrary& library, const char* name, std::string& error) {
  void* address = dlsym(library.handle, name);
  if (!address) error = last_dl_error(std::string(name) + ": not found");
  return address;
}
}  // namespace detail

}  // namespace net
