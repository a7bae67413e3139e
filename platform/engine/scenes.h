// The build list: each scene has a name, a build position and a builder that
// fills the world with the scene's objects.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class World;

struct SceneEntry {
  std::string name;
  std::function<void(World&)> build;
};

class SceneList {
 public:
  void add(std::string name, std::function<void(World&)> build) {
    entries_.push_back({std::move(name), std::move(build)});
  }
  int index_of(const std::string& name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].name == name) return static_cast<int>(i);
    return -1;
  }
  const SceneEntry* at(int index) const {
    return index >= 0 && index < static_cast<int>(entries_.size()) ? &entries_[index] : nullptr;
  }
  std::size_t size() const { return entries_.size(); }

 private:
  std::vector<SceneEntry> entries_;
};

}  // namespace engine
