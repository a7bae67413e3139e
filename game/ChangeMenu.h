// Marks the object that holds a scene's switchable menus; it carries no behaviour
// of its own.
#pragma once

#include "platform/engine/component.h"

class ChangeMenu : public engine::Component {};
