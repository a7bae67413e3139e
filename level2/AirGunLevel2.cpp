#include "level2/AirGunLevel2.h"

#include "platform/engine/object.h"
#include "platform/fx/audio_source.h"

namespace {
constexpr std::int32_t kDecoratingStep = 3;
}  // namespace

AirGunLevel2::AirGunLevel2() : DrierTool(kDecoratingStep) {}

// A held drier would go on blowing and keep its full bar up over the decorating
// tools, so it lets go of the finger itself: the bar shrinks away as on release.
void AirGunLevel2::on_fixed_in_place() {
  Pressed = false;
  Air->stop();
  object().require<fx::AudioSource>().set_mute(true);
  object().set_active(false);
}
