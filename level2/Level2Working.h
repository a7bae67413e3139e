// Marks the object of Level 2 that holds the work area; it carries no behaviour of
// its own.
#pragma once

#include "platform/engine/component.h"

class Level2Working : public engine::Component {};
