// Models of the player's weapons, shared by the pickups lying on the floor
// and the weapon held at the bottom of the view. A gun is built with its
// grip at the origin, the barrel along +z and its top towards +y, in pixels
// at scale 1, and placed by a rotation and an offset.
#pragma once

#include "art_render3d.h"

namespace datakit::art
{

enum class Gun
{
    Knife,
    Omega,
    Pw87,
    CryoBow,
    Ak47,
    Nailgun,
    Nukegun,
};

// Adds the gun to the scene: its grip at `at`, turned by `rot`, `scale`
// pixels per unit. `group` separates it from other parts for the dark
// overlap lines. `pump` (0..1) moves the shotgun's pump, the bow's string or the
// pistol's slide.
void BuildGun(Scene& sc, Gun g, Vec3 at, const Mat3& rot, float scale, int group, float pump = 0,
              bool loaded = true);

// Where the muzzle of a gun is, in its own frame at scale 1.
Vec3 MuzzleOf(Gun g);

} // namespace datakit::art
