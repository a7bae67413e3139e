// The short card a tap on a locked item answers with: a video unlocks the item
// for good (the card names the kind of item when it is known), or, when no video
// can be had now, there is none. Either way it closes by itself.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/ui/text.h"

class LockedItemCard : public engine::Component {
 public:
  static constexpr const char* kNoVideoText = "No video right now. Try again soon!";

  engine::Ref<ui::Text> Message;
  float CloseAfter = 2.2f;  // seconds the card stays

  // What the video is for: "Watch a short video to unlock this towel for good!";
  // an item of no known kind (`item` empty) is "this item".
  static std::string video_text(const std::string& item);
  void Show(bool video_available, const std::string& item);
  // Before its time: the reward has come, and the item's own moment takes over.
  void Close();

 private:
  engine::Routine close_later();
};
