#include "level1/DesignItems.h"

#include "level1/SceneVocabulary.h"
#include "platform/engine/object.h"

void DesignItems::on_started() { object().child(object().child_count() - 1).set_active(true); }

void DesignItems::show_design_item() {
  object().child(static_cast<std::size_t>(level1::level_number())).set_active(true);
}
