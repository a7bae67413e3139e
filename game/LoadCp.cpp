/*
 * Fills a tile from an entry held by cpManager, which is the state shared by everything here. Two
 * independent routines fetch the picture and the link and hand each reply to the manager;
 * show_picture and OpenLink then read the entry. Because the results live there and not in the
 * tile, they are still there when the tile is shown again.
 */
#include "game/LoadCp.h"

#include <memory>

#include "game/cpManager.h"
#include "platform/engine/excerpt.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/net/http.h"
#include "platform/net/url_opener.h"
#include "platform/ui/button.h"

namespace {

// on_enabled stops a routine by its name before starting it again. The names must differ, or
// restarting one download would cut off the other.
constexpr const char* kPictureRoutine = "DownloadPicture";
constexpr const char* kLinkRoutine = "DownloadLink";

// The manager lives for the whole run; a tile that outlives it has nothing to show.
cpManager* manager_of(engine::World& world) {
  cpManager* manager = engine::instance_of<cpManager>(world).get();
  if (!manager) world.log().warning("Promotion tile: there is no cpManager");
  return manager;
}

}  // namespace

void LoadCp::on_enabled() {
  // Hidden first, so the image stays off while the picture is loading or when there is no manager.
  YourRawImage->set_enabled(false);
  cpManager* manager = manager_of(world());
  if (!manager) return;
  const cpManager::Links& entry = manager->entry(CpID);
  if (!entry.CpTexture.empty()) {
    show_picture();
  } else {
    stop_routine(kPictureRoutine);
    start_routine(DownloadPicture(), kPictureRoutine);
  }
  // Checked apart from the texture, since an entry may have its picture and still lack its link.
  if (!entry.Link) {
    stop_routine(kLinkRoutine);
    start_routine(DownloadLink(), kLinkRoutine);
  }
}

// Callers must have checked that the manager exists, because it is dereferenced here without a
// test.
void LoadCp::show_picture() {
  ui::RawImage& image = *YourRawImage;
  image.texture = manager_of(world())->entry(CpID).CpTexture;
  image.set_enabled(true);
  engine::GameObject& tile = image.object();
  if (ui::Button* button = tile.get<ui::Button>()) button->interactable = true;
  if (tile.child_count() > 0) tile.child(0).set_active(true);
}

void LoadCp::OpenLink() {
  cpManager* manager = manager_of(world());
  if (!manager) return;
  const cpManager::Links& entry = manager->entry(CpID);
  if (!entry.Link) {
    world().log().info("Promotion tile " + std::to_string(CpID) + ": its link has not arrived yet");
    return;
  }
  world().log().info("link is " + engine::excerpt(*entry.Link));
  world().service<net::UrlOpening>().open(*entry.Link);
}

engine::Routine LoadCp::DownloadPicture() {
  auto reply = world().service<net::Http>().get_picture(manager_of(world())->entry(CpID).ImageUrl);
  co_await net::arrived(reply);
  // Looked up again after the wait, not kept across it, since the manager may be gone when the
  // reply arrives.
  cpManager* manager = manager_of(world());
  if (manager && manager->take_picture(manager->entry(CpID), *reply)) show_picture();
}

engine::Routine LoadCp::DownloadLink() {
  auto reply = world().service<net::Http>().get_text(manager_of(world())->entry(CpID).TextUrl);
  co_await net::arrived(reply);
  // Nothing on the tile changes here; OpenLink reads the link from the entry at the next tap.
  if (cpManager* manager = manager_of(world())) manager->take_link(manager->entry(CpID), *reply);
}
