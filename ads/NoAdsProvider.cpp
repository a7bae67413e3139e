/*
 * Marks its object, on creation, to be kept across scenes.
 */
#include "ads/NoAdsProvider.h"

#include "platform/engine/world.h"

void NoAdsProvider::on_created() { world().keep_across_scenes(object()); }
