// The menu's "Privacy choices" button: the consent form says the answer can be
// changed at any time, and this is where. It shows only while the run's consent
// flow can open the form again (the player is where consent is asked), so it
// never stands there doing nothing; its action opens the form.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"

class PrivacyChoices : public engine::Component {
 public:
  engine::ObjectRef Button;  // hidden until the form can be opened again

  void on_frame() override;
  // Button action.
  void OpenForm();

 private:
  bool Offered();
};
