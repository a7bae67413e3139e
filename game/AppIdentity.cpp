/*
 * Joins store address and package identifier as they stand, unchecked.
 */
#include "game/AppIdentity.h"

std::string AppIdentity::store_page() const { return store_address + "/store/apps/details?id=" + package_identifier; }
