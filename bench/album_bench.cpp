// Cost of the frame that opens "My pouches" with a full album of 200 pouches:
// the main menu as the game builds it, the album's button tapped, and the grid
// placing its tiles over the newest pouches. Photos are decoded one a frame in
// the frames after, never in this one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "content/scenes.h"
#include "game/Album.h"
#include "platform/engine/album_pictures.h"
#include "platform/engine/album_records.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_input.h"
#include "tests/support/test_pictures.h"

namespace {

constexpr double kDt = 1.0 / 60;

// Rows in memory: the frame is the game's work, not the disk's.
struct MemoryRecords : engine::AlbumRecords {
  std::vector<engine::AlbumRow> kept;
  engine::AlbumRowList rows() override { return {kept, ""}; }
  std::int64_t add(const engine::AlbumRow& row, const std::vector<std::int64_t>&, std::string&) override {
    kept.push_back(row);
    kept.back().id = static_cast<std::int64_t>(kept.size());
    return kept.back().id;
  }
  std::string remove(std::int64_t) override { return {}; }
};

class FullAlbumMenu {
 public:
  FullAlbumMenu() {
    std::filesystem::create_directories(folder_);
    Album& album = world_.service<Album>();
    album.use_stores(std::make_unique<MemoryRecords>(), engine::album_picture_folder(folder_, ""));
    const std::string png = testing_support::png_bytes(Album::kPhotoSize, Album::kPhotoSize);
    for (int i = 0; i < Album::kMostPouches; ++i) album.keep(png, 1, i % 12);
    content::register_scenes(world_);
    world_.service<ui::PointerInput>();
    // From start-up, as the player comes, until the start panel stands.
    world_.load_scene_now(0);
    for (int i = 0; i < 60 * 60 && !world_.find("Canvas/StartPanel/MyPouches"); ++i) world_.step(kDt);
    start_ = world_.find("Canvas/StartPanel");
  }
  ~FullAlbumMenu() { std::filesystem::remove_all(folder_); }

  // The tap's frame: the album opens and the frame runs.
  bool ready() const { return start_ != nullptr; }
  void open() {
    start_->find_child("MyPouches")->get<ui::Button>()->click();
    world_.step(kDt);
    panel_ = world_.find("Canvas/AlbumPanel");
  }
  void close() {
    if (panel_) panel_->set_active(false);
    start_->set_active(true);
    world_.step(kDt);
  }
  bool opened() const { return panel_ && panel_->active_in_hierarchy(); }

 private:
  std::string folder_ = std::filesystem::temp_directory_path() / ("album-bench-" + std::to_string(::getpid()));
  engine::World world_;
  engine::GameObject* start_ = nullptr;
  engine::GameObject* panel_ = nullptr;
};

void album_opening_frame(benchmark::State& state) {
  FullAlbumMenu menu;
  if (!menu.ready()) {
    state.SkipWithError("the main menu did not open");
    return;
  }
  for (auto _ : state) {
    menu.open();
    state.PauseTiming();
    if (!menu.opened()) state.SkipWithError("the album did not open");
    menu.close();
    state.ResumeTiming();
  }
}
BENCHMARK(album_opening_frame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
