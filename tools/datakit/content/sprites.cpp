// Dispatches each catalogue entry to the drawer of its family.
#include "sprites.h"

namespace datakit::art
{

// Routes one catalogue entry to the drawer for its family and returns that drawer's 128 x 128
// canvas unchanged. The switch on e.fam is the whole decision: frame and view are left to the
// drawers, and no state is kept between calls, so entries can be drawn in whatever order the
// caller likes.
Canvas DrawSprite(const SpriteEntry& e)
{
    switch (e.fam)
    {
        case Fam::Blank:
            return MakeCanvas(128, 128);
        case Fam::Guard:
        case Fam::Officer:
        case Fam::OrderGuard:
        case Fam::Mutant:
        case Fam::Biker:
        case Fam::Brute:
        case Fam::Boss:
        case Fam::Schabb:
        case Fam::Gretel:
        case Fam::Fat:
        case Fam::Gorvath:
        case Fam::Mask:
        case Fam::Queen:
        case Fam::LabCiv:
        case Fam::CrateCiv:
        case Fam::HotDog:
        case Fam::Junker:
        case Fam::LabCorpse:
        case Fam::DeadGuy:
        case Fam::Runner:
        case Fam::Creature:
            return DrawPerson(e);
        case Fam::Dog:
        case Fam::Mecha:
        case Fam::Gift:
        case Fam::Misty:
        case Fam::Cheshyre:
        case Fam::Blob:
        case Fam::Parasite:
            return DrawCreature(e);
        case Fam::Rocket:
        case Fam::Smoke:
        case Fam::Boom:
        case Fam::Puff:
        case Fam::Needle:
        case Fam::FireBall:
        case Fam::Blood:
        case Fam::Weapon:
        case Fam::Compass:
        case Fam::DemoMarker:
        case Fam::Flames:
        case Fam::Fire:
            return DrawEffect(e);
        // Unlisted families count as props. A new person, creature or effect family therefore
        // needs its own case above, or DrawProp receives it.
        default:
            return DrawProp(e);
    }
}

} // namespace datakit::art
