/*
 * Keeps rows in a map that goes away with the object, so no operation here reports a failure.
 */
#include "platform/engine/preference_rows.h"

#include <map>

namespace engine {

namespace {

class MemoryRows : public PreferenceRows {
 public:
  Read read(const std::string& key) const override {
    const auto found = values_.find(key);
    // An absent key is not a failure: it gives no value, whereas a stored 0 comes back as a value.
    if (found == values_.end()) return {};
    return {false, found->second};
  }

  bool write(const std::string& key, std::int32_t value) override {
    values_[key] = value;
    return true;
  }

  bool checkpoint() override { return true; }
  bool lasting() const override { return false; }
  std::string failure() const override { return {}; }

 private:
  std::map<std::string, std::int32_t> values_;
};

}  // namespace

std::unique_ptr<PreferenceRows> memory_rows() { return std::make_unique<MemoryRows>(); }

}  // namespace engine
