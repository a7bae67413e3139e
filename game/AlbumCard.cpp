/*
 * Shows one pouch and remembers its id, on which saving and removing then act. Removing takes two
 * steps: Remove() only asks, and RemoveNow() does it.
 */
#include "game/AlbumCard.h"

#include <ctime>
#include <string>

#include "game/Album.h"
#include "game/AlbumPixels.h"
#include "game/QuestionCard.h"
#include "platform/engine/excerpt.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace {
// "Made on 2 January 2027", in the player's time zone.
std::string made_on(std::int64_t taken_at) {
  const std::time_t when = static_cast<std::time_t>(taken_at);
  std::tm local{};
  char day[64] = "";
  if (localtime_r(&when, &local)) std::strftime(day, sizeof day, "%e %B %Y, %H:%M", &local);
  std::string text = day;
  // %e pads a one-digit day with a space, so " 2 January 2027, 09:05" loses its first character.
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return "Made on " + text;
}
}  // namespace

// An id the album does not hold changes nothing: the card keeps its earlier pouch and stays shown
// or hidden.
void AlbumCard::Show(std::int64_t id) {
  Album& album = world().service<Album>();
  for (const Album::Pouch& pouch : album.pouches()) {
    if (pouch.row.id != id) continue;
    id_ = id;
    if (ui::RawImage* picture = Picture.get()) album::show_pouch_picture(album, pouch, *picture);
    if (ui::Text* date = Date.get()) date->text = made_on(pouch.row.taken_at);
    if (ui::Text* status = Status.get()) status->text.clear();
    object().set_active(true);
    return;
  }
}

void AlbumCard::SavePicture() {
  const engine::SavedCopy copy = world().service<Album>().save_copy(id_);
  if (ui::Text* status = Status.get())
    status->text = copy.error.empty() ? "Saved in " + engine::excerpt(copy.place) : "The picture could not be saved";
}

void AlbumCard::Remove() {
  if (QuestionCard* question = RemoveQuestion.get()) question->Ask();
}

void AlbumCard::RemoveNow() {
  // If the pouch could not be removed, the card stays open on it.
  if (!world().service<Album>().remove(id_)) return;
  object().set_active(false);
}
