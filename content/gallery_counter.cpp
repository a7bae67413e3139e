/*
 * Counts the presses and answers each with new words, confetti and a sound, skipping any whose
 * handle is empty.
 */
#include "content/gallery_counter.h"

namespace content {

std::string GalleryCounter::label_for(int presses) {
  if (presses == 0) return "Press me";
  return "Pressed " + std::to_string(presses) + (presses == 1 ? " time" : " times");
}

void GalleryCounter::celebrate() {
  // Counted before the label is written, so the first press reads "Pressed 1 time" and the second
  // "Pressed 2 times".
  ++presses;
  if (ui::Text* t = label.get()) t->text = label_for(presses);
  if (fx::ParticleSystem* p = confetti.get()) p->burst(kConfetti);
  if (fx::AudioSource* s = sound.get()) s->play_once(click);
}

}  // namespace content
