/*
 * Ties a collider's enabled state to its place in the contact service and passes outline changes
 * on.
 */
#include "platform/physics/collider.h"

#include "platform/engine/object.h"
#include "platform/physics/contact_service.h"

namespace physics {

WorldShape Collider::world_shape() const {
  WorldShape out;
  shape_under(Affine2::of(object().world_matrix()), out);
  return out;
}

void Collider::on_enabled() { world().service<ContactService>().add(*this); }

void Collider::outline_changed() {
  // Settings changed while out of the service need no report: joining queues a fresh build of the
  // outline.
  if (registration_ == 0) return;
  if (ContactService* contacts = world().find_service<ContactService>()) contacts->reshape(*this);
}

void Collider::on_disabled() {
  if (ContactService* contacts = world().find_service<ContactService>()) contacts->remove(*this);
}

}  // namespace physics
