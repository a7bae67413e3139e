/*
 * Types a sentence into a text component with routines. Enabling starts the waiting routine, which
 * calls DisplaySentence; that stops the running routines and starts the typing one.
 */
#include "game/DialogueManager.h"

#include <cstddef>

namespace {
// The length of the UTF-8 character that starts at `text[at]`, so a character of
// several bytes appears whole.
std::size_t character_length(const std::string& text, std::size_t at) {
  // UTF-8 continuation bytes start with the bits 10, so the two bytes C3 A9 give length 2; the
  // size check ends the scan at the end of the text.
  std::size_t length = 1;
  while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
  return length;
}
}  // namespace

void DialogueManager::on_enabled() { start_routine(DisplayDialogueText(), "DisplayDialogueText"); }

void DialogueManager::DisplaySentence() {
  // Two typing routines would both append to the same text, so the earlier one has to stop first.
  stop_all_routines();
  start_routine(TypeSentence(sentence), "TypeSentence");
}

engine::Routine DialogueManager::DisplayDialogueText() {
  co_await engine::wait_seconds(StartingTime);
  DisplaySentence();
}

// The sentence is taken by value, so the routine keeps its own copy while it is suspended and a
// change to the member does not disturb it.
engine::Routine DialogueManager::TypeSentence(std::string s) {
  DialogueText->text.clear();
  for (std::size_t at = 0; at < s.size();) {
    const std::size_t length = character_length(s, at);
    DialogueText->text.append(s, at, length);
    at += length;
    co_await engine::wait_seconds(TypingTime);
    co_await engine::next_frame();
  }
}
