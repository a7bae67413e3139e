// The short card a tap on a locked item answers with: a video unlocks the item,
// or, when no video can be had now, there is none. Either way it closes by itself.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/ui/text.h"

class LockedItemCard : public engine::Component {
 public:
  static constexpr const char* kVideoText = "Watch a short video to unlock it!";
  static constexpr const char* kNoVideoText = "No video right now. Try again soon!";

  engine::Ref<ui::Text> Message;
  float CloseAfter = 2.2f;  // seconds the card stays

  void Show(bool video_available);

 private:
  engine::Routine close_later();
};
