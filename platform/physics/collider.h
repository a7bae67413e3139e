// The base of the trigger colliders: a component whose outline, carried through
// its object's world transform, takes part in contacts and pointer-over while
// it is enabled on an active object.
#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/physics/affine2.h"
#include "platform/physics/shape.h"

namespace physics {

class ContactService;

class Collider : public engine::Component {
 public:
  Collider() = default;
  // A copy takes the outline, not the place in the contact system.
  Collider(const Collider& other) : engine::Component(other) {}

  // Fills `out` with the outline carried by `world` (the object's world map);
  // `out` keeps its storage from one call to the next.
  virtual void shape_under(const Affine2& world, WorldShape& out) const = 0;
  // The outline under the object's current world transform.
  WorldShape world_shape() const;

  // Joining and leaving the contact system; final so that no collider can stay
  // behind in it once disabled.
  void on_enabled() final;
  void on_disabled() final;

 protected:
  // Tells the contact system that the outline's settings changed, so the outline
  // it keeps is rebuilt even if the object stands still.
  void outline_changed();

 private:
  friend class ContactService;
  std::uint64_t registration_ = 0;  // given by the contact system while enabled; 0 when out of it
};

}  // namespace physics
