// One pouch of the album shown large, with the day it was made: "Save picture"
// copies its photo to where the player keeps pictures and says where; "Remove"
// asks first, then takes it out of the album.
#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

class QuestionCard;

class AlbumCard : public engine::Component {
 public:
  engine::Ref<ui::RawImage> Picture;
  engine::Ref<ui::Text> Date;
  engine::Ref<ui::Text> Status;  // where a saved picture went, or why not
  engine::Ref<QuestionCard> RemoveQuestion;

  void Show(std::int64_t id);
  void SavePicture();
  void Remove();
  // The question's Yes.
  void RemoveNow();
  std::int64_t shown() const { return id_; }

 private:
  std::int64_t id_ = 0;
};
