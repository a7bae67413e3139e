// What Esc (the phone's back key) does: it closes an open question; on a panel
// that knows its way back it goes back there, or asks first (leaving a level
// throws the pouch away, the start panel quits); in a level without a question
// it goes back to the main menu through the scene switcher; on the main menu
// without one, or in a scene with no way back, it asks the app to quit.
#pragma once

namespace engine {
class World;
}

namespace content {

// True when the game went back a step, false when the app should quit.
bool go_back(engine::World& world);

// The quit question's answer: the app ends after this frame.
void ask_to_quit(engine::World& world);
bool quit_asked(engine::World& world);

}  // namespace content
