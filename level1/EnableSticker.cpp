#include "level1/EnableSticker.h"

EnableSticker::~EnableSticker() {
  release_instance(Instance);
}

void EnableSticker::on_created() { Instance = self<EnableSticker>(); }
