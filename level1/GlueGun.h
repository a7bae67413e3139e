// The glue gun of step 3, used three times: the four glue drops before the fabric
// goes on, the keychain's glue spot and the sticker's glue spot. Held over a drop
// or spot, the gun makes its glue a little more opaque every frame, with the lamp
// lit, the glue stream out, the trigger pulled and the glue sound; a full drop or
// spot moves the work on, and the end of each pass reports the next step.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"

class GlueGun : public engine::Component {
 public:

  engine::ObjectRef Light;  // the lamp, with an image
  engine::Color On;         // lamp colour while gluing
  engine::Color Off;        // lamp colour at rest
  std::vector<engine::ObjectRef> GlueGunDrops;  // by pouch shape; drop k is child k, its hand child 1
  std::vector<engine::ObjectRef> HandKeychain;  // by pouch shape
  std::vector<engine::ObjectRef> HandSticker;   // by pouch shape
  std::int32_t i = 0;          // the drop being glued; 4 once all are done
  std::int32_t Iteration = 0;  // the pass: 0 the drops, 1 the keychain spot, 2 the sticker spot
  engine::ObjectRef Tick;
  engine::ObjectRef oneObj;    // the drop or spot the gun touches now

  void on_created() override;
  void on_started() override;
  void on_frame() override;
  void on_contact_stay(const engine::Contact& contact) override;
  void on_contact_end(const engine::Contact& contact) override;

  // Gluing (true) or at rest (false); `Hand` is the hint hand of the drop or spot.
  void GunAnim(bool value, engine::GameObject& Hand);
  engine::Routine EnableImage();

 private:
  engine::GameObject& drop(std::int32_t k) const;
  engine::GameObject& hand_of_drop(std::int32_t k) const;
  // One frame of glue on the drop or spot touched now; true once it is full
  // (its collider then goes off). `hand` is that drop's or spot's hint hand.
  bool fill(engine::GameObject& hand);
  void glue_drop();
  void glue_spot(const std::vector<engine::ObjectRef>& hands);
  // Leaving a drop or spot: the sound stops and the gun comes to rest.
  void leave(engine::GameObject* hand);
  void close_gun();

  bool ch = true;  // the current contact has not yet started the sound and the trigger
  bool one = false;    // over a plain drop
  bool two = false;    // over the keychain spot
  bool three = false;  // over the sticker spot
};
