// The option frame of a placed picture: zoom it up to three steps either way,
// remove it, or confirm it with OK, which fixes it onto the pouch for good. OK
// works only while the picture overlaps the placement point.
#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"

class InstantiateObject;

class InstantiateOptions : public engine::Component {
 public:
  static constexpr std::int32_t kMostSteps = 3;
  static constexpr float kZoomStep = 0.1f;
  // The most a picture grows: three steps up from the size it was placed at.
  static constexpr float kLargestScale = 1 + kMostSteps * kZoomStep;

  std::int32_t i = 0;                  // the zoom step, -3 to 3
  engine::ObjectRef Border;            // the option frame; its child 1 is the OK button
  engine::Ref<InstantiateObject> Placer;  // the placement tool that placed this object

  void ZoomIn();
  void ZoomOut();
  void Remove();
  void Ok();

  void on_contact_begin(const engine::Contact& contact) override;
  void on_contact_end(const engine::Contact& contact) override;

 private:
  void zoom_by(float step);
  // The tool that placed this object; null, with a warning, when it is gone.
  InstantiateObject* placer(const char* action);
  // The placing tool gets its menu back and stops waiting.
  void free_placer(InstantiateObject& tool);
  void set_ok_available(const engine::Contact& contact, bool available);
};
