/*
 * Times single calls on a preference store backed by a real file: writes of a changing integer,
 * and reads of one stored beforehand. Each run skips with an error when the temp folder or store
 * file is not there, so figures come only from a store on disk.
 */
#include "platform/engine/preferences.h"

#include <stdlib.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace {

// A store file in a temp folder of its own, removed when the run is over.
class TempStore {
 public:
  TempStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "atelier-prefs-bench-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern then holds the real folder name; on failure
    // folder_ stays empty and on_disk() is false.
    if (mkdtemp(pattern.data())) folder_ = pattern;
    store_ = engine::PreferenceStore::open_file(folder_ + "/prefs.db");
  }
  ~TempStore() {
    // The store is let go before its folder is deleted.
    store_.reset();
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }
  TempStore(const TempStore&) = delete;
  TempStore& operator=(const TempStore&) = delete;

  bool on_disk() const { return !folder_.empty() && !store_->path().empty(); }
  engine::PreferenceStore& store() { return *store_; }

 private:
  std::string folder_;
  std::unique_ptr<engine::PreferenceStore> store_;
};

// One durable write, as when a level unlocks.
void bench_preference_write(benchmark::State& state) {
  TempStore temp;
  if (!temp.on_disk()) state.SkipWithError("no store file in the temp folder");
  std::int32_t coins = 0;
  for (auto _ : state) temp.store().set_int("coins", ++coins);
}
BENCHMARK(bench_preference_write);

void bench_preference_read(benchmark::State& state) {
  TempStore temp;
  if (!temp.on_disk()) state.SkipWithError("no store file in the temp folder");
  temp.store().set_int("coins", 120);
  for (auto _ : state) benchmark::DoNotOptimize(temp.store().get_int("coins"));
}
BENCHMARK(bench_preference_read);

}  // namespace
