/*
 * Rewrites the badge only when the album's revision has moved, though it checks every frame.
 */
#include "game/AlbumCount.h"

#include <string>

#include "game/Album.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

void AlbumCount::Show() {
  Album& album = world().service<Album>();
  // Counted first, because the first use opens the album and can raise its revision.
  const int count = album.count();
  if (album.revision() == shown_revision_) return;
  shown_revision_ = album.revision();
  if (ui::Text* number = Number.get()) number->text = std::to_string(count);
  if (engine::GameObject* badge = Badge.get()) badge->set_active(count > 0);
}
