// What Esc (the phone's back key) does: from a level it goes back to the main
// menu through the scene switcher; on the main menu, or in a scene with no way
// back, it asks the app to quit.
#pragma once

namespace engine {
class World;
}

namespace content {

// True when the game went back a step, false when the app should quit.
bool go_back(engine::World& world);

}  // namespace content
