// The default data set's sprites: every number of the catalogue drawn as a
// 128 x 128 RGBA canvas (transparent where nothing is), standing on the
// floor row as the renderer expects (row 127 is where a sprite meets the
// floor; a sprite's full height is a wall's height).
#pragma once

#include "art_canvas.h"
#include "datakit/catalogue.h"

namespace datakit::art
{

Canvas DrawSprite(const SpriteEntry& e);

// Family drawers, one file each.
Canvas DrawPerson(const SpriteEntry& e);   // soldiers, humanoid bosses, people
Canvas DrawCreature(const SpriteEntry& e); // dog, machines, monsters
Canvas DrawProp(const SpriteEntry& e);     // scenery actors, placed objects, items
Canvas DrawEffect(const SpriteEntry& e);   // projectiles, effects, weapons, overlays

} // namespace datakit::art
