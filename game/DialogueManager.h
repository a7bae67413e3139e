// A typewriter text: a while after its object is shown, the sentence appears one
// character at a time.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/ui/text.h"

class DialogueManager : public engine::Component {
 public:
  engine::Ref<ui::Text> DialogueText;
  float StartingTime = 1;    // seconds before the first character
  float TypingTime = 0.05f;  // seconds between characters, plus one frame
  std::string sentence;

  void on_enabled() override;
  // Types the sentence again from an empty text.
  void DisplaySentence();

 private:
  engine::Routine DisplayDialogueText();
  engine::Routine TypeSentence(std::string s);
};
