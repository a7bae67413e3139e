#include "ads/PrivacyChoices.h"

#include "ads/GDPR_Manager.h"
#include "platform/engine/instance.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

// The consent information comes in after start-up (and not at all offline), so
// the button follows it rather than deciding once.
void PrivacyChoices::on_frame() {
  engine::GameObject* button = Button.get();
  if (!button) return;
  const bool offered = Offered();
  if (button->active_self() != offered) button->set_active(offered);
}

bool PrivacyChoices::Offered() {
  GDPR_Manager* consent = engine::instance_of<GDPR_Manager>(world()).get();
  return consent && consent->PrivacyChoicesOffered();
}

void PrivacyChoices::OpenForm() {
  if (GDPR_Manager* consent = engine::instance_of<GDPR_Manager>(world()).get()) consent->ShowPrivacyChoices();
}
