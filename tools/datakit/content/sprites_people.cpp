// Human figures: the soldier families in their eight views, the humanoid
// bosses, the civilians, corpses and the heroine of the victory run. Each
// family is a style (how it looks) and a mapping from its frames to the
// shared poses, plus the few touches that make it unmistakable.
#include "sprites.h"

#include <cmath>

#include "art_figure.h"

namespace datakit::art
{

namespace
{

// Turns a sprite entry into a finished canvas. DrawPerson chooses by family, which settles a
// HumanStyle and a frame function; that function picks a HumanPose from the entry's frame,
// BuildHuman puts the body into a Scene, and RenderSprite draws the scene. Props such as crates,
// carts and fireballs join the scene before rendering, while smoke, sound rings, flames and bursts
// are painted on the canvas afterwards. Nothing is kept between calls, and the noise and random
// numbers start from fixed seeds, so the picture depends on the entry alone.
constexpr float kPi = 3.14159265f;

HumanStyle StreetGirl()
{
    HumanStyle s;
    s.female = true;
    s.height = 92;
    s.build = 1.15f;
    s.skin = {232, 180, 140};
    s.hair = {250, 220, 90};
    s.hairStyle = Hair::Long;
    s.shirt = {240, 60, 170};
    s.sleeves = s.skin;
    s.skirt = true;
    s.bareLegs = true;
    s.pants = {90, 40, 120};
    s.boots = {40, 10, 50};
    s.belt = {20, 20, 20};
    s.weapon = Weapon::Pistol;
    s.weaponColour = {60, 60, 66};
    return s;
}

HumanStyle Officer()
{
    HumanStyle s;
    s.height = 98;
    s.skin = {222, 170, 130};
    s.hair = {60, 40, 20};
    s.headgear = Headgear::Cap;
    s.gear = {150, 20, 24};
    s.shirt = {214, 214, 206};
    s.pants = {200, 200, 194};
    s.boots = {30, 24, 20};
    s.gloves = {30, 30, 30};
    s.belt = {30, 24, 20};
    s.trim = {200, 30, 30};
    s.weapon = Weapon::Smg;
    return s;
}

HumanStyle OrderGuard()
{
    HumanStyle s;
    s.height = 98;
    s.build = 1.4f;
    s.headgear = Headgear::Helmet;
    // Steel grey rather than black, so the uniform keeps its shape in the
    // dark levels' distance shading; the red trim and belt mark it out.
    s.gear = {128, 130, 140};
    s.visor = {230, 30, 30};
    s.shirt = {112, 112, 120};
    s.pants = {88, 88, 96};
    s.boots = {40, 40, 46};
    s.gloves = {50, 50, 56};
    s.belt = {150, 20, 20};
    s.trim = {200, 30, 30};
    s.shoulderPads = true;
    s.weapon = Weapon::Rifle;
    return s;
}

HumanStyle Mutant()
{
    HumanStyle s;
    s.height = 96;
    s.build = 1.5f;
    s.bulk = 1.25f;
    s.skin = {100, 170, 60};
    s.hairStyle = Hair::None;
    s.visor = {0, 0, 0};
    s.shirt = {100, 170, 60};
    s.sleeves = s.skin;
    s.pants = {110, 80, 50};
    s.boots = {60, 40, 20};
    s.belt = {60, 40, 20};
    s.trim = {60, 40, 20};
    s.weapon = Weapon::Shotgun;
    s.weaponColour = {80, 70, 60};
    return s;
}

HumanStyle Biker()
{
    HumanStyle s;
    s.height = 98;
    s.build = 1.45f;
    s.bulk = 1.15f;
    s.hairStyle = Hair::Long;
    s.hair = {30, 24, 20};
    s.headgear = Headgear::Bandana;
    s.gear = {190, 20, 20};
    s.shirt = {110, 70, 40}; // a brown leather jacket, not black
    s.pants = {40, 60, 130};
    s.boots = {30, 20, 10};
    s.gloves = {30, 24, 20};
    s.belt = {150, 140, 120};
    s.weapon = Weapon::Smg;
    return s;
}

HumanStyle Brute()
{
    HumanStyle s;
    s.height = 100;
    s.build = 1.7f;
    s.bulk = 1.35f;
    s.skin = {200, 140, 100};
    s.hair = {40, 30, 20};
    s.hairStyle = Hair::Short;
    s.headgear = Headgear::Bandana;
    s.gear = {200, 30, 30};
    s.shirt = {196, 196, 190};
    s.sleeves = s.skin;
    s.pants = {90, 100, 50};
    s.boots = {40, 30, 20};
    s.belt = {30, 30, 30};
    s.weapon = Weapon::Club;
    return s;
}

HumanStyle Matron()
{
    HumanStyle s;
    s.female = true;
    s.height = 114;
    s.build = 1.75f;
    s.bulk = 1.45f;
    s.hair = {220, 60, 20};
    s.hairStyle = Hair::Ponytail;
    s.shirt = {180, 20, 20};
    s.pants = {40, 30, 30};
    s.boots = {30, 20, 20};
    s.gloves = {30, 30, 30};
    s.gear = {40, 40, 44};
    s.shoulderPads = true;
    s.belt = {230, 190, 40};
    s.weapon = Weapon::Gatling;
    return s;
}

HumanStyle NeedleDoctor()
{
    HumanStyle s;
    s.height = 100;
    s.build = 1.2f;
    s.skin = {220, 190, 160};
    s.hairStyle = Hair::None;
    s.headgear = Headgear::GasMask;
    s.gear = {70, 90, 70};
    s.visor = {120, 255, 120};
    s.shirt = {60, 140, 100};
    s.pants = {60, 140, 100};
    s.coat = 1.0f;
    s.coatColour = {232, 232, 226};
    s.gloves = {200, 220, 120};
    s.boots = {230, 230, 230};
    s.weapon = Weapon::Needles;
    return s;
}

HumanStyle Screamer()
{
    HumanStyle s;
    s.female = true;
    s.height = 100;
    s.skin = {214, 214, 226};
    s.hair = {236, 236, 246};
    s.hairStyle = Hair::Long;
    s.shirt = {80, 80, 96};
    s.coat = 1.0f;
    s.coatColour = {100, 100, 116};
    s.pants = {80, 80, 96};
    s.bareLegs = true;
    s.boots = {40, 40, 50};
    s.visor = {0, 0, 0};
    return s;
}

HumanStyle HeavyGunner()
{
    HumanStyle s;
    s.height = 110;
    s.build = 1.9f;
    s.bulk = 2.1f;
    s.skin = {220, 160, 120};
    s.headgear = Headgear::Helmet;
    s.gear = {80, 90, 40};
    s.shirt = {96, 106, 44};
    s.pants = {80, 70, 40};
    s.boots = {40, 30, 20};
    s.belt = {60, 50, 30};
    s.gloves = {40, 40, 40};
    s.weapon = Weapon::Gatling;
    return s;
}

HumanStyle Gorvath()
{
    HumanStyle s;
    s.height = 124;
    s.build = 1.95f;
    s.bulk = 1.3f;
    s.skin = {170, 30, 20};
    s.hairStyle = Hair::None;
    s.headgear = Headgear::Horns;
    s.gear = {60, 50, 40};
    s.visor = {255, 230, 40};
    s.shirt = {40, 40, 46};
    s.pants = {36, 30, 30};
    s.boots = {30, 24, 20};
    s.gloves = {170, 30, 20};
    s.trim = {230, 190, 40};
    s.shoulderPads = true;
    s.weapon = Weapon::Launcher;
    s.weaponColour = {90, 90, 96};
    return s;
}

HumanStyle MaskedOne()
{
    HumanStyle s;
    s.height = 108;
    s.build = 1.4f;
    s.hairStyle = Hair::None;
    s.headgear = Headgear::Hood;
    s.gear = {40, 30, 50};
    s.skin = {236, 236, 230};
    s.shirt = {40, 30, 50};
    s.coat = 1.0f;
    s.coatColour = {40, 30, 50};
    s.pants = {30, 24, 36};
    s.gloves = {30, 24, 36};
    s.boots = {20, 16, 24};
    s.trim = {200, 30, 30};
    return s;
}

HumanStyle Queen()
{
    HumanStyle s;
    s.female = true;
    s.height = 106;
    s.build = 1.2f;
    s.skin = {236, 196, 170};
    s.hair = {30, 20, 30};
    s.hairStyle = Hair::Long;
    s.headgear = Headgear::Crown;
    s.gear = {250, 210, 60};
    s.shirt = {140, 20, 160};
    s.coat = 1.0f;
    s.coatColour = {120, 10, 140};
    s.pants = {120, 10, 140};
    s.boots = {60, 10, 70};
    s.trim = {250, 210, 60};
    s.gloves = {240, 240, 240};
    s.weapon = Weapon::Needles;
    return s;
}

HumanStyle CarCreature()
{
    HumanStyle s;
    s.height = 100;
    s.build = 1.55f;
    s.bulk = 1.1f;
    s.skin = {150, 60, 150};
    s.hairStyle = Hair::None;
    s.headgear = Headgear::Horns;
    s.gear = {220, 210, 180};
    s.visor = {120, 255, 80};
    // Shirt and sleeves copy the skin, so a new skin colour recolours torso and arms together. The
    // pants, belt and boots are separate darker numbers and have to be changed by hand to match.
    s.shirt = s.skin;
    s.sleeves = s.skin;
    s.pants = {120, 44, 120};
    s.bareLegs = true;
    s.boots = {90, 30, 90};
    s.belt = {120, 44, 120};
    s.weapon = Weapon::Claws;
    return s;
}

HumanStyle Scientist()
{
    HumanStyle s;
    s.height = 94;
    s.build = 1.2f;
    s.hair = {170, 170, 170};
    s.shirt = {120, 160, 220};
    s.pants = {80, 80, 90};
    s.coat = 1.0f;
    s.coatColour = {236, 236, 232};
    s.boots = {40, 30, 20};
    return s;
}

HumanStyle DockWorker()
{
    HumanStyle s;
    s.height = 96;
    s.build = 1.4f;
    s.skin = {180, 120, 80};
    s.headgear = Headgear::Helmet;
    s.gear = {240, 200, 20};
    s.shirt = {250, 120, 20};
    s.pants = {40, 60, 130};
    s.boots = {90, 60, 30};
    s.gloves = {200, 170, 110};
    return s;
}

HumanStyle Vendor()
{
    HumanStyle s;
    s.height = 94;
    s.build = 1.35f;
    s.bulk = 1.3f;
    s.hair = {40, 30, 20};
    s.headgear = Headgear::Cap;
    s.gear = {200, 30, 30};
    s.shirt = {240, 240, 236};
    s.pants = {60, 60, 70};
    return s;
}

HumanStyle Junker()
{
    HumanStyle s;
    s.height = 88;
    s.build = 1.3f;
    s.skin = {200, 150, 110};
    s.hair = {150, 150, 150};
    s.hairStyle = Hair::Long;
    s.headgear = Headgear::Goggles;
    s.gear = {180, 140, 60};
    s.shirt = {110, 80, 50};
    s.coat = 0.7f;
    s.coatColour = {120, 90, 56};
    s.pants = {70, 60, 50};
    s.boots = {50, 40, 30};
    s.gloves = {80, 60, 40};
    s.backpack = true;
    return s;
}

HumanStyle Heroine()
{
    HumanStyle s;
    s.female = true;
    s.height = 94;
    s.build = 1.2f;
    s.hair = {210, 50, 20};
    s.hairStyle = Hair::Ponytail;
    s.shirt = {30, 30, 34};
    // No skin is assigned in this style, so the sleeves take HumanStyle's default skin colour and
    // the arms match the face.
    s.sleeves = s.skin;
    s.pants = {90, 96, 60};
    s.boots = {40, 30, 20};
    s.belt = {120, 80, 40};
    return s;
}

// The pool is an ellipsoid squashed to a half-thickness of 0.6, so it shows as a pool only when
// the view is pitched down; seen level it would be a thin line. Callers centre it at y 0.5, which
// puts it almost on the floor.
void Blood(Scene& sc, Vec3 at, float rx, float rz)
{
    AddEllipsoid(sc, at, {rx, 0.6f, rz}, Mat({120, 0, 0}, 20, 0.3f));
}

// Adds a flattened blood pool under a body lying across (its centre is half
// a height to the side of the feet).
Canvas Corpse(const HumanStyle& s, HumanPose p, bool blood = true, float pitch = 50)
{
    // The scene takes the body first and the pool second, and both are then rendered together, so
    // the pool is hidden wherever the body lies over it.
    Scene sc;
    BuildHuman(sc, s, p);
    // The body lies across, its head half a height to the side the body
    // turned towards.
    float side = p.bodyYaw >= 0 ? -1.0f : 1.0f;
    // For a height of 98 the pool is centred 49 units to the side, with radii 29.4 and 19.6. A
    // bodyYaw of zero or more puts it at x -49 and a negative one at x +49, so a pose that turns
    // the body the other way takes its pool along.
    if (blood)
        Blood(sc, {side * 0.5f * s.height, 0.5f, 0}, 0.3f * s.height, 0.2f * s.height);
    return RenderSprite(sc, 0, Place::Centre, pitch);
}

Canvas Draw(const HumanStyle& s, const HumanPose& p, int view = 0, float yaw = 0,
            Place place = Place::Stand, float pitch = 0, float floatRow = 64)
{
    Scene sc;
    BuildHuman(sc, s, p);
    return RenderSprite(sc, view, place, pitch, yaw, 1.0f, floatRow);
}

// A second flinch made from PosePain. Body lean, twist and head roll are replaced and the bend
// goes into leg 1, with knee 0 straightened; whatever is not assigned here, hip[0] included, stays
// as PosePain left it.
HumanPose Pain2(const HumanStyle& s)
{
    HumanPose p = PosePain(s);
    p.lean = -8;
    p.twist = 18;
    p.headRoll = -12;
    p.knee[0] = 0;
    p.knee[1] = 18;
    p.hip[1] = 8;
    return p;
}

// The aiming pose with a negative lean, which tips the body back, since the stooping poses in this
// file use positive values. It is built on PoseAim so that the grip stays the same from aiming to
// recoil.
HumanPose Recoil(const HumanStyle& s)
{
    HumanPose p = PoseAim(s);
    p.lean = -6;
    p.aimPitch = -8;
    return p;
}

// The last frame of the fall. It starts from PoseDead, so the bodyYaw that Corpse reads to find
// the body's side is the same as in the final dead frame, and the figure does not flip over
// between the two.
HumanPose Die4(const HumanStyle& s)
{
    HumanPose p = PoseDead(s);
    p.bodyPitch = 75;
    p.headYaw = 10;
    return p;
}

// Rings of sound in front of a screaming mouth, drawn over the sprite.
void SoundRings(Canvas& c, float cx, float cy, int count, float spread)
{
    // Ring k has radius 6 + k * spread and is drawn as an arc of 41 points from -40 to 40 degrees.
    // It is widened by 1.6 and flattened by half, so it bulges downwards on the canvas: for radius
    // 18 it reaches about 18 pixels to either side, its middle 5.4 rows below cy and its ends
    // about 3.3.
    for (int k = 0; k < count; k++)
    {
        float r = 6 + k * spread;
        for (int a = -40; a <= 40; a += 2)
        {
            float t = a * kPi / 180.0f;
            int x = static_cast<int>(cx + std::sin(t) * r * 1.6f);
            int y = static_cast<int>(cy + std::cos(t) * r * 0.5f - r * 0.2f);
            // Two rows per point give the thin arc some weight; even rings are near white and odd
            // ones cyan, which keeps neighbours apart.
            for (int d = 0; d < 2; d++)
                Put(c, x, y + d, k % 2 ? Rgb{120, 240, 255} : Rgb{230, 255, 255});
        }
    }
}

// Flames licking over a sprite's opaque pixels (for burning, exploding
// bosses).
void Burn(Canvas& c, uint32_t seed, float amount)
{
    // The tests below read this untouched copy while the flames go into c. Licks are painted into
    // rows above the current one, so reading c instead would let fresh flame count as part of the
    // body and change where later flames start.
    Canvas src = c;
    for (int y = 0; y < 128; y++)
        for (int x = 0; x < 128; x++)
        {
            if (At(src, x, y).a == 0)
                continue;
            // The noise is sampled more finely down than across, over the body's pixels only.
            float n = Fbm(x / 10.0f, y / 6.0f, 0, 3, seed);
            if (n > 1.0f - amount)
            {
                // Rescales the part of the noise above the threshold to run from 0 to 1 for the
                // colour mix. With amount 0.2 the threshold is 0.8, so a noise value of 0.9 gives
                // 0.5, halfway from orange to pale yellow. The amount must be above zero, as it is
                // the divisor; callers pass 0.12 to 0.8, and a larger amount burns more of the
                // body.
                float t = (n - (1.0f - amount)) / amount;
                Put(c, x, y, Mix({255, 120, 0}, {255, 250, 150}, t));
                // A lick of three pixels rises from about a quarter of the burning pixels that
                // have nothing drawn three rows above them, which means those close under an upper
                // edge. The test of y comes first so that y - 3 cannot go below row 0.
                if (y > 2 && At(src, x, y - 3).a == 0 && (Hash(x, y, seed) & 3) == 0)
                    for (int k = 1; k < 4; k++)
                        Put(c, x, y - k, {255, 170, 30});
            }
        }
}

// Scatters fireballs over the sprite's bounding box. Unlike Burn it ignores whether a pixel is
// opaque, so bursts may stick out past the outline. It must run after the figure is rendered,
// since it measures what is on the canvas.
void Bursts(Canvas& c, uint32_t seed, int count, float size)
{
    Rng r = MakeRng(seed);
    int x0, y0, x1, y1;
    // An empty canvas has no bounds, and leaving here keeps the four uninitialised corners from
    // being used.
    if (!OpaqueBounds(c, &x0, &y0, &x1, &y1))
        return;
    for (int k = 0; k < count; k++)
    {
        // Three random numbers are taken per burst, in the order x, y, radius. Adding or
        // reordering a draw moves the bursts that follow and so changes existing sprites. With
        // size 9 the radius falls between 5.4 and 10.8.
        float cx = x0 + Uniform(r) * (x1 - x0), cy = y0 + Uniform(r) * (y1 - y0);
        float rad = size * (0.6f + Uniform(r) * 0.6f);
        for (int y = static_cast<int>(cy - rad); y <= cy + rad; y++)
            for (int x = static_cast<int>(cx - rad); x <= cx + rad; x++)
            {
                // The distance is 0 at the centre and 1 at the radius before noise roughens it.
                // Adding k to the seed gives the bursts different ragged edges. The result also
                // picks the colour, from a pale core below 0.4 through yellow to an orange-red
                // rim.
                float d = std::hypot(x - cx, y - cy) / rad +
                          0.35f * (Noise(x * 0.4f, y * 0.4f, 0, seed + k) - 0.5f);
                if (d < 1)
                    Put(c, x, y,
                        d < 0.4f ? Rgb{255, 255, 200}
                                 : (d < 0.7f ? Rgb{255, 200, 40} : Rgb{230, 80, 10}));
            }
    }
}

// A soldier family frame: the shared poses in the entry's view.
Canvas SoldierFrame(const HumanStyle& s, const SpriteEntry& e, Fam fam)
{
    // Standing and walking honour the entry's view; the other frames are drawn in view 0 alone.
    // Through the death frames the view pitch climbs 0, 0, 20, 35, 50, so the viewer looks further
    // down as the body reaches the floor.
    switch (e.frame)
    {
        case kStand:
            return Draw(s, PoseStand(s), e.view);
        case kWalk1:
        case kWalk2:
        case kWalk3:
        case kWalk4:
        {
            // The subtraction turns the frame into a walk step of 0 to 3, which needs kWalk1 to
            // kWalk4 to be consecutive. The same idiom is used for walking throughout these
            // functions.
            HumanPose p = PoseWalk(s, e.frame - kWalk1);
            if (fam == Fam::Mutant)
                p.lean = 16;
            return Draw(s, p, e.view);
        }
        case kPain:
            return Draw(s, PosePain(s), 0);
        case kPain2:
            return Draw(s, Pain2(s), 0);
        case kAim:
        {
            HumanPose p = PoseAim(s);
            if (fam == Fam::Mutant)
            {
                // Set after PoseAim has filled the pose, so these replace its aiming pitch and
                // grip height for this family alone.
                p.aimPitch = 30;
                p.gripHeight = 0.62f;
            }
            // This family carries a club, so the whole aiming pose is thrown away for the first
            // melee pose. The yaw of -20 below still applies, and the aim, fire and recoil frames
            // share it so the figure does not swivel between them.
            if (fam == Fam::Brute)
                p = PoseMelee(s, 0);
            return Draw(s, p, 0, -20);
        }
        case kFire:
            return Draw(s, PoseFire(s), 0, -20);
        case kFire2:
        {
            // The smoke is laid on the canvas at fixed pixels, from (40, 52) up to (36, 32) with
            // the radius growing from 2.5 to 4.5. It does not follow the weapon, so a change to
            // the recoil pose, the yaw or the figures' heights may call for moving it.
            Canvas c = Draw(s, Recoil(s), 0, -20);
            // A wisp of smoke from the barrel after the shot.
            for (int k = 0; k < 5; k++)
                FillCircle(c, 40 - k * 1.0f, 52 - k * 5.0f, 2.5f + k * 0.5f, {190, 190, 190});
            return c;
        }
        case kRecoil:
            return Draw(s, fam == Fam::Mutant ? PoseAim(s) : Recoil(s), 0, -20);
        case kDie1:
            return Draw(s, PoseDie(s, 0), 0, 0, Place::Centre);
        case kDie2:
            return Draw(s, PoseDie(s, 1), 0, 0, Place::Centre);
        case kDie3:
            return Draw(s, PoseDie(s, 2), 0, 0, Place::Centre, 20);
        case kDie4:
            // The blood is held back here and appears with the next frame, kDead, so the pool
            // forms once the body is down.
            return Corpse(s, Die4(s), false, 35);
        case kDead:
            return Corpse(s, PoseDead(s));
        case kAttack1:
        {
            HumanPose p = PoseMelee(s, 0);
            // The first two attack frames both start from melee step 0; this shoulder angle is
            // what sets the first apart from the second.
            p.shoulder[0] = 100;
            return Draw(s, p, 0, 15);
        }
        case kAttack2:
            return Draw(s, PoseMelee(s, 0), 0, 15);
        case kAttack3:
            return Draw(s, PoseMelee(s, 1), 0, 15);
        case kAttack4:
            return Draw(s, PoseMelee(s, 2), 0, 15);
        default:
            return Draw(s, PoseStand(s), 0);
    }
}

// Bosses and specials that walk only facing the viewer.
Canvas BossFrame(const HumanStyle& s, const SpriteEntry& e)
{
    // The common fallback for Matron, Doctor, Screamer, Gunner, GorvathFrame and QueenFrame, which
    // catch their special frames first and pass on the rest. It ignores the entry's view and knows
    // no death frame past kDie4, so a longer death has to be handled by the caller; an unknown
    // frame comes out as the standing figure.
    switch (e.frame)
    {
        case kStand:
            return Draw(s, PoseStand(s), 0, -12);
        case kWalk1:
        case kWalk2:
        case kWalk3:
        case kWalk4:
            return Draw(s, PoseWalk(s, e.frame - kWalk1), 0, -12);
        case kAim:
            return Draw(s, PoseAim(s), 0, 8);
        case kFire:
            return Draw(s, PoseFire(s), 0, -20);
        case kFire2:
        {
            // The second shot reuses the firing pose with the body upright and the aim turned to
            // 6, enough to make the two firing frames differ when they alternate.
            HumanPose p = PoseFire(s);
            p.lean = 0;
            p.aimYaw = 6;
            return Draw(s, p, 0, -20);
        }
        case kRecoil:
            return Draw(s, Recoil(s), 0, -20);
        case kDie1:
            return Draw(s, PoseDie(s, 0), 0, 0, Place::Centre);
        case kDie2:
            return Draw(s, PoseDie(s, 1), 0, 0, Place::Centre);
        case kDie3:
            return Draw(s, PoseDie(s, 2), 0, 0, Place::Centre, 20);
        case kDie4:
            return Corpse(s, Die4(s), false, 35);
        case kDead:
            return Corpse(s, PoseDead(s));
        default:
            return Draw(s, PoseStand(s), 0);
    }
}

// A throw in three steps: 0 raises the arm, 1 winds up, and any other value releases. Index 0 is
// the throwing arm and index 1 balances it. From wind-up to release the twist goes from 25 to -20
// and the lean from -6 to 12, so the whole body swings with the arm.
HumanPose ThrowPose(const HumanStyle& s, int step)
{
    HumanPose p = PoseStand(s);
    // Both arms are posed by hand below, so the weapon hold of the standing pose is switched off
    // first.
    p.holdWeapon = false;
    p.hip[0] = 10;
    p.hip[1] = -8;
    p.knee[1] = 10;
    if (step == 0)
    {
        p.shoulder[0] = 160;
        p.shoulderOut[0] = 20;
        p.elbow[0] = 30;
        p.twist = 10;
    }
    else if (step == 1)
    {
        p.shoulder[0] = 170;
        p.shoulderOut[0] = 35;
        p.elbow[0] = 80;
        p.twist = 25;
        p.lean = -6;
    }
    else
    {
        p.shoulder[0] = 85;
        p.shoulderOut[0] = 5;
        p.elbow[0] = 0;
        p.twist = -20;
        p.lean = 12;
    }
    p.shoulder[1] = 30;
    p.shoulderOut[1] = 30;
    p.elbow[1] = 40;
    return p;
}

// An overload: with no argument the name gives the style, with an entry it draws the frame.
// Screamer is split in the same way.
Canvas Matron(const SpriteEntry& e)
{
    return BossFrame(Matron(), e);
}

Canvas Doctor(const SpriteEntry& e)
{
    HumanStyle s = NeedleDoctor();
    // The three throwing steps play in their natural order over kAim, kAttack1 and kAttack2, at a
    // shared yaw of 15 so that just the body moves.
    switch (e.frame)
    {
        case kAim:
            return Draw(s, ThrowPose(s, 0), 0, 15);
        case kAttack1:
            return Draw(s, ThrowPose(s, 1), 0, 15);
        case kAttack2:
            return Draw(s, ThrowPose(s, 2), 0, 15);
        default:
            return BossFrame(s, e);
    }
}

Canvas Screamer(const SpriteEntry& e)
{
    HumanStyle s = Screamer();
    // The base for the charging and screaming frames: arms spread evenly and mouth fully open.
    // Each of those frames copies it and changes the lean, the head and, while charging, the
    // mouth.
    HumanPose scream = PoseStand(s);
    scream.shoulder[0] = scream.shoulder[1] = 30;
    scream.shoulderOut[0] = scream.shoulderOut[1] = 70;
    scream.elbow[0] = scream.elbow[1] = 30;
    scream.mouthOpen = 1;
    switch (e.frame)
    {
        case kAim:
        {
            // Drawing breath: body and head go back and the mouth closes to 0.3, so that the
            // forward lean and open mouth of the next frames read as the release.
            HumanPose p = scream;
            p.headPitch = -25;
            p.lean = -8;
            p.mouthOpen = 0.3f;
            return Draw(s, p, 0);
        }
        case kFire:
        case kFire2:
        {
            HumanPose p = scream;
            p.lean = 8;
            p.headPitch = 5;
            Canvas c = Draw(s, p, 0);
            // The first frame has rings of radius 6, 12 and 18, the second 6, 13.5, 21 and 28.5,
            // so the sound seems to travel outwards. The centre (64, 40) is a fixed pixel at the
            // mouth and must be moved if the style's height or this pose changes.
            SoundRings(c, 64, 40, e.frame == kFire ? 3 : 4, e.frame == kFire ? 6.0f : 7.5f);
            return c;
        }
        default:
            return BossFrame(s, e);
    }
}

Canvas Gunner(const SpriteEntry& e)
{
    HumanStyle s = HeavyGunner();
    // Adds a shoulder launcher to a pose. The tube is placed from the body's height and not from
    // the pose, so it stays put while the body leans. At height 110 it lies 22 units to one side
    // and runs from z -6.6 to 28.6, rising 4.4 towards the muzzle.
    auto withLauncher = [&](HumanPose p, bool flash)
    {
        Scene sc;
        BuildHuman(sc, s, p);
        float H = s.height;
        Vec3 a = {-0.2f * H, 0.86f * H, -0.06f * H}, b = {-0.2f * H, 0.9f * H, 0.26f * H};
        AddCylinder(sc, a, b, 0.05f * H, 0.05f * H, Mat({80, 90, 40}, 9, 0.2f));
        AddCylinder(sc, b, b + Vec3{0, 0.004f * H, 0.03f * H}, 0.06f * H, 0.06f * H,
                    Mat({40, 40, 40}, 9));
        if (flash)
            AddSphere(sc, b + Vec3{0, 0, 0.08f * H}, 0.08f * H, Glow({255, 220, 80}, 10));
        // Uses the same turns as BossFrame, -20 for shooting and -12 otherwise, so the figure does
        // not jump when frames from both follow each other. The test is a range, so it depends on
        // the numbering of the frames from kAim to kRecoil.
        return RenderSprite(sc, 0, Place::Stand, 0,
                            e.frame >= kAim && e.frame <= kRecoil ? -20 : -12);
    };
    switch (e.frame)
    {
        case kWalk1:
        case kWalk2:
        case kWalk3:
        case kWalk4:
            return withLauncher(PoseWalk(s, e.frame - kWalk1), false);
        case kAim:
            return withLauncher(PoseAim(s), false);
        // The same pose as kAim, with a glowing ball in front of the tube: this shot comes from
        // the launcher, not from the gun in the hands.
        case kAttack1:
            return withLauncher(PoseAim(s), true);
        case kFire:
        case kFire2:
        case kRecoil:
        {
            HumanPose p = PoseFire(s);
            // One firing pose serves three frames; turning the aim to 12, 6 and 18 makes the gun
            // sweep from side to side while it fires.
            p.aimYaw = e.frame == kFire ? 12 : (e.frame == kFire2 ? 6 : 18);
            return withLauncher(p, false);
        }
        case kDie1:
        case kDie2:
        {
            // The bursts are painted over the ordinary death frame. Adding the frame number to the
            // seed puts them in different places in the two frames.
            Canvas c = BossFrame(s, e);
            Bursts(c, 40 + e.frame, 4, 9);
            return c;
        }
        default:
            return BossFrame(s, e);
    }
}

Canvas GorvathFrame(const SpriteEntry& e)
{
    HumanStyle s = Gorvath();
    // Caught before BossFrame, which has no case for kDie5 to kDie7. The range test and the
    // subtraction below need the seven frames to be consecutive.
    if (e.frame >= kDie1 && e.frame <= kDie7)
    {
        int k = e.frame - kDie1; // 0..6
        // Seven frames share three poses: steps 0 to 2 use the first, 3 and 4 the second, 5 and 6
        // the third. The fire carries the motion in between: the burnt share grows from 0.2 to
        // 0.8, the bursts from 2 to 5 and their size from 8 to 14.
        HumanPose p = k < 3 ? PoseDie(s, 0) : (k < 5 ? PoseDie(s, 1) : PoseDie(s, 2));
        p.headPitch -= 10;
        Canvas c = Draw(s, p, 0, 0, Place::Centre, k >= 5 ? 20 : 0);
        Burn(c, 60 + k, 0.2f + k * 0.1f);
        Bursts(c, 70 + k, 2 + k / 2, 8 + k);
        return c;
    }
    if (e.frame == kDead)
    {
        Canvas c = Corpse(s, PoseDead(s), false);
        Burn(c, 80, 0.45f);
        return c;
    }
    return BossFrame(s, e);
}

Canvas MaskFrame(const SpriteEntry& e)
{
    HumanStyle s = MaskedOne();
    // Builds the robed body, sets the mask on it and optionally adds the fireballs. maskState 0 is
    // whole, 1 has a red crack and 2 a glowing one; fireSize 0 to 2 swells the fire.
    auto build = [&](HumanPose p, int maskState, bool fire, int fireSize)
    {
        Scene sc;
        BuildHuman(sc, s, p);
        // The white mask over the face: eye slits and, breaking, a crack.
        float H = s.height;
        Material mask = Mat({240, 240, 236}, 11, 0.5f);
        mask.paint = [maskState, H](Vec3 l, Rgb base)
        {
            // Dividing by nearly the mask's own radii makes x and y run from about -1 to 1 across
            // the face at any height. The tests below go in order of priority: the eye slits,
            // which cover 0.16 to 0.60 on both sides, win over the crack, and the crack wins over
            // the red line down the lower face.
            float x = l.x / (0.06f * H), y = l.y / (0.07f * H);
            if (y > 0.0f && y < 0.25f && std::fabs(std::fabs(x) - 0.38f) < 0.22f)
                return Rgb{10, 0, 0};
            // The crack follows a sine curve, giving nearly two waves from chin to brow, and is
            // 0.12 wide in face units.
            if (maskState > 0 && std::fabs(x - 0.3f * std::sin(y * 6)) < 0.06f)
                return maskState > 1 ? Rgb{255, 240, 160} : Rgb{200, 20, 20};
            if (std::fabs(x) < 0.05f && y < -0.2f)
                return Rgb{200, 20, 20};
            return base;
        };
        // The mask is a separate shape that BuildHuman knows nothing of, so the head's pitch has
        // to be applied to it again here. Its height is fixed at 0.92 of the body's.
        Mat3 headTilt = RotX(p.headPitch);
        AddEllipsoid(sc, Vec3{0, 0.92f * H, 0.045f * H} + headTilt * Vec3{0, 0, 0.01f * H},
                     {0.062f * H, 0.075f * H, 0.04f * H}, mask, headTilt);
        if (fire)
        {
            // At height 108 the side balls grow from a radius of about 4.9 at fireSize 0 to 9.2 at
            // 2, and the middle one from 5.4 to 10.8. The middle ball sits further forward, so its
            // pale core shows in front of the orange pair.
            for (float side : {-1.0f, 1.0f})
                AddSphere(sc, {side * 0.16f * H, 0.72f * H, 0.22f * H},
                          (0.045f + 0.02f * fireSize) * H, Glow({255, 150, 20}, 12));
            AddSphere(sc, {0, 0.72f * H, 0.26f * H}, (0.05f + 0.025f * fireSize) * H,
                      Glow({255, 240, 120}, 12));
        }
        // A turned body is taken to be a lying one and gets the centred placing and the steep
        // pitch. A standing pose passed to this lambda must therefore keep bodyYaw at exactly
        // zero.
        return RenderSprite(sc, 0, p.bodyYaw != 0 ? Place::Centre : Place::Stand,
                            p.bodyYaw != 0 ? 50.0f : 0.0f);
    };
    HumanPose cast = PoseStand(s);
    cast.shoulder[0] = cast.shoulder[1] = 70;
    cast.shoulderOut[0] = cast.shoulderOut[1] = 20;
    cast.elbow[0] = cast.elbow[1] = 35;
    switch (e.frame)
    {
        case kWalk1:
        case kWalk2:
        case kWalk3:
        case kWalk4:
            return build(PoseWalk(s, e.frame - kWalk1), 0, false, 0);
        case kAim:
            return build(cast, 0, true, 0);
        case kFire:
        case kFire2:
        {
            HumanPose p = cast;
            p.shoulder[0] = p.shoulder[1] = 85;
            p.elbow[0] = p.elbow[1] = 10;
            return build(p, 0, true, e.frame == kFire ? 1 : 2);
        }
        case kDie1:
            return build(PoseDie(s, 0), 1, false, 0);
        case kDie2:
            return build(PoseDie(s, 1), 1, false, 0);
        case kDie3:
        {
            // The same pose as the frame before; what changes is the crack, now glowing, and the
            // bursts over it.
            Canvas c = build(PoseDie(s, 1), 2, false, 0);
            Bursts(c, 90, 3, 10);
            return c;
        }
        case kDead:
        {
            // An empty robe on the floor and the mask in two halves.
            Scene sc;
            float H = s.height;
            AddEllipsoid(sc, {0, 4, 0}, {0.3f * H, 6, 0.2f * H}, Mat(s.coatColour, 1));
            AddEllipsoid(sc, {-0.12f * H, 8, 0.05f * H}, {0.12f * H, 6, 0.1f * H},
                         Mat(Scale(s.coatColour, 1.3f), 2));
            AddEllipsoid(sc, {0.12f * H, 7, 0.1f * H}, {0.05f * H, 2, 0.06f * H},
                         Mat({240, 240, 236}, 3, 0.5f));
            AddEllipsoid(sc, {0.22f * H, 6, 0.06f * H}, {0.04f * H, 2, 0.05f * H},
                         Mat({240, 240, 236}, 4, 0.5f));
            return RenderSprite(sc, 0, Place::Centre, 45);
        }
        default:
            return build(PoseStand(s), 0, false, 0);
    }
}

Canvas QueenFrame(const SpriteEntry& e)
{
    HumanStyle s = Queen();
    switch (e.frame)
    {
        case kAim:
            return Draw(s, ThrowPose(s, 0), 0, 15);
        case kAttack1:
            // The release comes before the wind-up here, the reverse of Doctor, so the arm is
            // thrown forward on the first attack frame and drawn back on the second.
            return Draw(s, ThrowPose(s, 2), 0, 15);
        case kAttack2:
            return Draw(s, ThrowPose(s, 1), 0, 15);
        case kDie1:
        case kDie2:
            return Draw(s, PoseDie(s, e.frame - kDie1), 0, 0, Place::Centre);
        case kDie3:
            // Five falling frames are made from three poses: this one repeats the second pose and
            // changes the pitch alone. The pitches go 0, 0, 10, 20 and 35, which smooths the way
            // to the view used for corpses.
            return Draw(s, PoseDie(s, 1), 0, 0, Place::Centre, 10);
        case kDie4:
            return Draw(s, PoseDie(s, 2), 0, 0, Place::Centre, 20);
        case kDie5:
            return Corpse(s, Die4(s), false, 35);
        default:
            return BossFrame(s, e);
    }
}

// The creature from the parked car, and the burning goo it comes from and
// melts back into.
Canvas CreatureFrame(const SpriteEntry& e)
{
    HumanStyle s = CarCreature();
    // Adds to the pose instead of replacing it, so the walk keeps its leg movement under the
    // stoop. The head goes back by 20 against a lean of 22, which keeps the face towards the
    // viewer.
    auto hunch = [&](HumanPose p)
    {
        p.lean += 22;
        p.headPitch -= 20;
        p.knee[0] += 15;
        p.knee[1] += 15;
        p.drop += 0.04f;
        return p;
    };
    // The melted creature: a mound, a puddle half as wide again, and five lumps. The callers lower
    // the height from 40 to 20 to 6 while the width grows from 26 to 30 to 34, so it seems to run
    // out over the floor. The added 1 keeps the mound from going flat as the height nears zero.
    auto goo = [&](float height, float width, float fire, uint32_t seed)
    {
        Scene sc;
        AddEllipsoid(sc, {0, height * 0.4f, 0}, {width, height * 0.55f + 1, width * 0.7f},
                     Mat({120, 90, 140}, 1, 0.5f));
        AddEllipsoid(sc, {0, 1, 0}, {width * 1.5f, 2, width}, Mat({90, 70, 110}, 2, 0.4f));
        for (int k = 0; k < 5; k++)
        {
            // Steps of 1.3 radians put the five lumps at 0 to 5.2, short of a full turn, so the
            // last does not land on the first. Their heights cycle through 0.3, 0.4 and 0.5 of the
            // mound's.
            float a = k * 1.3f;
            AddSphere(sc,
                      {std::cos(a) * width * 0.8f, height * (0.3f + 0.1f * (k % 3)),
                       std::sin(a) * width * 0.5f},
                      width * 0.25f, Mat({150, 110, 170}, 3, 0.5f));
        }
        Canvas c = RenderSprite(sc, 0, Place::Centre, 25);
        Burn(c, seed, fire);
        return c;
    };
    switch (e.frame)
    {
        case kWalk1:
        case kWalk2:
        case kWalk3:
        case kWalk4:
            return Draw(s, hunch(PoseWalk(s, e.frame - kWalk1)), 0, -10);
        case kAttack1:
        case kAttack2:
        case kAttack3:
        case kAttack4:
        {
            HumanPose p = hunch(PoseStand(s));
            int k = e.frame - kAttack1;
            // The arms alternate over the four frames. The first two raise arm 0 and then arm 1,
            // to 150 with the elbow bent; the last two bring the same arms down to 70 with the
            // elbow straight. The twist follows the striking arm.
            int arm = k % 2;
            p.shoulder[arm] = k < 2 ? 150 : 70;
            p.shoulderOut[arm] = 40;
            p.elbow[arm] = k < 2 ? 40 : 0;
            p.shoulder[1 - arm] = 60;
            p.shoulderOut[1 - arm] = 50;
            p.twist = arm ? 20 : -20;
            p.mouthOpen = 1;
            return Draw(s, p, 0, 0);
        }
        case kSpecial1:
        {
            HumanPose p = hunch(PoseStand(s));
            // These assignments come after hunch and replace what it added to drop, knees and
            // lean, leaving its head tilt. The body ends up sunk and folded over the goo it rises
            // from.
            p.drop = 0.3f;
            p.knee[0] = p.knee[1] = 120;
            p.hip[0] = p.hip[1] = 70;
            p.lean = 50;
            p.shoulder[0] = p.shoulder[1] = 80;
            Scene sc;
            BuildHuman(sc, s, p);
            AddEllipsoid(sc, {0, 2, 0}, {40, 3, 26}, Mat({90, 70, 110}, 20, 0.4f));
            Canvas c = RenderSprite(sc, 0, Place::Centre, 15);
            Burn(c, 101, 0.12f);
            return c;
        }
        case kDie1:
        {
            HumanPose p = hunch(PoseStand(s));
            p.drop = 0.25f;
            p.knee[0] = p.knee[1] = 100;
            p.hip[0] = p.hip[1] = 60;
            p.lean = 40;
            p.shoulderOut[0] = p.shoulderOut[1] = 80;
            p.mouthOpen = 1;
            Scene sc;
            BuildHuman(sc, s, p);
            AddEllipsoid(sc, {0, 2, 0}, {36, 3, 24}, Mat({90, 70, 110}, 20, 0.4f));
            Canvas c = RenderSprite(sc, 0, Place::Centre, 15);
            // The fire grows step by step through the death, 0.25 here and then 0.35, 0.4 and 0.45
            // on the goo, which hides the change from a body to a mound.
            Burn(c, 102, 0.25f);
            return c;
        }
        case kDie2:
            return goo(40, 26, 0.35f, 103);
        case kDie3:
            return goo(20, 30, 0.4f, 104);
        case kDead:
            return goo(6, 34, 0.45f, 105);
        default:
            return Draw(s, hunch(PoseStand(s)), 0, -10);
    }
}

Canvas PersonFrame(const HumanStyle& s, const SpriteEntry& e, bool crate)
{
    // A held crate sits at 0.6 of the height, in front of the chest. A dropped one is centred at
    // 0.1 of the height, the same as its half-height, so it rests exactly on the floor; it lies to
    // one side, turned by 25.
    auto withCrate = [&](HumanPose p, bool held)
    {
        Scene sc;
        BuildHuman(sc, s, p);
        float H = s.height;
        if (held)
            AddBox(sc, {0, 0.6f * H, 0.2f * H}, {0.14f * H, 0.1f * H, 0.1f * H},
                   Mat({170, 120, 60}, 9, 0.1f));
        else
            AddBox(sc, {0.22f * H, 0.1f * H, 0.15f * H}, {0.14f * H, 0.1f * H, 0.1f * H},
                   Mat({170, 120, 60}, 9, 0.1f), RotY(25));
        return RenderSprite(sc, 0, Place::Stand, 0, -10);
    };
    switch (e.frame)
    {
        case kStand:
        {
            HumanPose p = PoseStand(s);
            if (crate)
            {
                // Both arms reach forward evenly to meet the held crate; changing these angles or
                // the crate's place calls for changing the other.
                p.shoulder[0] = p.shoulder[1] = 50;
                p.shoulderOut[0] = p.shoulderOut[1] = 25;
                p.elbow[0] = p.elbow[1] = 40;
                return withCrate(p, true);
            }
            p.shoulder[1] = 40;
            p.elbow[1] = 70;
            p.shoulderOut[1] = 10;
            return Draw(s, p, 0, -10);
        }
        case kSpecial1:
        {
            HumanPose p = PoseHandsUp(s);
            p.knee[0] = p.knee[1] = 14;
            p.hip[0] = p.hip[1] = 8;
            if (crate)
                return withCrate(p, false);
            return Draw(s, p, 0, -10);
        }
        case kDie1:
            return Draw(s, PoseDie(s, 0), 0, 0, Place::Centre);
        case kDie2:
            // There are two falling frames for three poses, so the middle pose is skipped and the
            // fall ends on the last.
            return Draw(s, PoseDie(s, 2), 0, 0, Place::Centre, 20);
        case kDead:
            return Corpse(s, PoseDead(s));
        default:
            return Draw(s, PoseStand(s), 0);
    }
}

Canvas HotDogFrame(const SpriteEntry& e)
{
    HumanStyle s = Vendor();
    HumanPose p = PoseStand(s);
    // False for the corpse alone; the dying frame still stands in place behind the cart, so it
    // needs no shifting.
    bool standing = true;
    if (e.frame == kSpecial1)
        p = PoseHandsUp(s);
    else if (e.frame == kDie1)
        p = PoseDie(s, 0);
    else if (e.frame == kDead)
    {
        p = PoseDead(s);
        standing = false;
    }
    else
    {
        p.shoulder[0] = p.shoulder[1] = 40;
        p.elbow[0] = p.elbow[1] = 50;
    }
    Scene sc;
    if (standing)
        BuildHuman(sc, s, p);
    else
    {
        // The corpse is built in a scene of its own so that its shapes can be moved without
        // touching the cart. They go 30 units back and 20 aside, clear of the cart, which fills z
        // 12 to 40.
        Scene body;
        BuildHuman(body, s, p);
        for (Prim& pr : body.prims)
        {
            pr.centre = pr.centre + Vec3{20, 0, -30};
            sc.prims.push_back(pr);
        }
    }
    // The cart in front of the vendor.
    Material cart = Mat({220, 220, 214}, 30, 0.3f);
    cart.paint = [](Vec3 l, Rgb base)
    {
        // Coordinates are measured from the box's centre. The front face is at z 14, so z above 10
        // picks the front and a narrow strip of the sides, and the red band runs from 26 to 36
        // above the floor.
        if (l.z > 10 && l.y > -4 && l.y < 6)
            return Rgb{210, 30, 30};
        return base;
    };
    AddBox(sc, {0, 30, 26}, {34, 13, 14}, cart);
    AddBox(sc, {0, 44, 26}, {36, 2, 15}, Mat({160, 160, 164}, 31, 0.5f));
    for (float x : {-24.0f, 24.0f})
    {
        // The wheel starts at z 41, just in front of the cart's face at 40. The hub ends one unit
        // further out than the tyre, otherwise it would be buried inside it.
        AddCylinder(sc, {x, 9, 41}, {x, 9, 45}, 8, 8, Mat({40, 40, 40}, 32));
        AddCylinder(sc, {x, 9, 41}, {x, 9, 46}, 3, 3, Mat({180, 180, 180}, 33));
    }
    AddCylinder(sc, {30, 44, 20}, {30, 96, 20}, 1.2f, 1.2f, Mat({200, 200, 200}, 34));
    Material umb = Mat({230, 40, 40}, 35);
    umb.paint = [](Vec3 l, Rgb base)
    {
        // The angle runs from -pi to pi; adding 4 keeps it positive, because truncation towards
        // zero would make a double-width stripe around 0 and a negative remainder would still
        // count as true. Scaled by 2.5 it gives the whole numbers 2 to 17, one stripe per 0.4
        // radians.
        float a = std::atan2(l.z, l.x);
        return (static_cast<int>((a + 4) * 2.5f) % 2) ? Rgb{250, 240, 230} : base;
    };
    AddCylinder(sc, {30, 88, 20}, {30, 98, 20}, 40, 2, umb);
    // A hot dog on the counter.
    AddCapsule(sc, {-10, 47, 28}, {6, 47, 28}, 2.2f, 2.2f, Mat({190, 90, 40}, 36));
    AddCapsule(sc, {-12, 46, 28}, {8, 46, 28}, 3.2f, 3.2f, Mat({230, 180, 100}, 37));
    // The slight pitch lets the counter top and the hot dog on it be seen. The cart is drawn for
    // whichever frame is asked for, the corpse included.
    return RenderSprite(sc, 0, Place::Stand, 8, -15);
}

Canvas JunkerFrame(const SpriteEntry& e)
{
    HumanStyle s = Junker();
    HumanPose p = PoseStand(s);
    // The stoop and the raised arm belong to the upright figure; a dying frame replaces the whole
    // pose below and loses them.
    p.lean = 18;
    p.headPitch = -16;
    p.shoulder[0] = 40;
    p.elbow[0] = 60;
    if (e.frame == kDie1)
        p = PoseDie(s, 0);
    else if (e.frame == kDie2)
        p = PoseDie(s, 1);
    Scene sc;
    if (e.frame == kDead)
    {
        BuildHuman(sc, s, PoseDead(s));
        // These are Corpse's proportions worked out for a height of 88: 44 to the side, and radii
        // 26.4 and 17.6 rounded. They are fixed numbers, so they must be reworked if the height
        // changes. Corpse itself cannot be used, as the scattered junk has to join the same scene.
        Blood(sc, {-44, 0.5f, 0}, 26, 18);
        for (int k = 0; k < 6; k++)
            AddBox(sc, {10.0f + k * 6, 3, 20.0f - k * 5}, {3, 3, 3},
                   Mat(k % 2 ? Rgb{150, 150, 156} : Rgb{160, 110, 60}, 40 + k), RotY(k * 30.0f));
        return RenderSprite(sc, 0, Place::Centre, 50);
    }
    BuildHuman(sc, s, p);
    // Junk strapped to the pack.
    float H = s.height;
    Mat3 lean = RotX(p.lean);
    // The body bends at half its height, so the pack's offset is rotated about that point by the
    // same lean. The junk then stays on the back in the dying frames too, whatever lean their
    // poses have.
    Vec3 back = Vec3{0, 0.5f * H, 0} + lean * Vec3{0, 0.28f * H, -0.12f * H};
    AddBox(sc, back + Vec3{0, 8, 0}, {9, 7, 5}, Mat({130, 110, 70}, 40), lean);
    AddCylinder(sc, back + Vec3{-10, -6, -2}, back + Vec3{12, 22, -4}, 1.8f, 1.8f,
                Mat({160, 160, 170}, 41, 0.5f));
    AddCylinder(sc, back + Vec3{8, 16, -4}, back + Vec3{8, 26, -4}, 4, 4, Mat({200, 70, 40}, 42));
    AddSphere(sc, back + Vec3{-8, 14, -3}, 4, Mat({90, 140, 200}, 43, 0.5f));
    return RenderSprite(sc, 0, e.frame == kStand ? Place::Stand : Place::Centre, 0, -15);
}

// Rows of the sprite her feet's level is drawn at during the leap (the
// floor is row 127).
constexpr float kLeapTopRow = 103;
constexpr float kLeapFallRow = 112;

Canvas RunnerFrame(const SpriteEntry& e)
{
    HumanStyle s = Heroine();
    HumanPose p;
    switch (e.frame)
    {
        case kWalk1:
        case kWalk2:
        case kWalk3:
        case kWalk4:
        {
            p = PoseWalk(s, e.frame - kWalk1);
            int lead = ((e.frame - kWalk1) / 2) % 2;
            p.hip[lead] += 12;
            p.knee[1 - lead] += 25;
            p.lean = 10;
            p.shoulder[lead] = -30;
            p.shoulder[1 - lead] = 50;
            p.elbow[0] = p.elbow[1] = 80;
            return Draw(s, p, 0, -10);
        }
        case kAttack1:
            p = PoseStand(s);
            p.drop = 0.12f;
            p.hip[0] = p.hip[1] = 50;
            p.knee[0] = p.knee[1] = 90;
            p.lean = 25;
            p.shoulder[0] = p.shoulder[1] = -30;
            p.elbow[0] = p.elbow[1] = 20;
            return Draw(s, p, 0, -10);
        // The leap: her feet off the floor, the whole of her on the sprite,
        // at the top of it and coming down with her knees drawn up.
        case kAttack2:
            p = PoseHandsUp(s);
            p.mouthOpen = 1;
            p.headPitch = -15;
            p.hip[0] = 20;
            p.knee[0] = 30;
            return Draw(s, p, 0, -10, Place::Float, 0, kLeapTopRow);
        case kAttack3:
            p = PoseHandsUp(s);
            p.hip[0] = p.hip[1] = 40;
            p.knee[0] = p.knee[1] = 80;
            p.mouthOpen = 0.6f;
            return Draw(s, p, 0, -10, Place::Float, 0, kLeapFallRow);
        default:
            p = PoseStand(s);
            p.shoulder[0] = 10;
            p.shoulderOut[0] = 160;
            p.elbow[0] = 40;
            p.shoulder[1] = 20;
            p.shoulderOut[1] = 20;
            p.elbow[1] = 100;
            p.mouthOpen = 0.5f;
            return Draw(s, p, 0, -10);
    }
}

} // namespace

// The one function here visible to other files. The family names do not always match the styles,
// so this switch is the place to look up who is who: Guard is drawn as StreetGirl and Fat as
// HeavyGunner, for example. A family it does not know yields a canvas with nothing drawn on it.
Canvas DrawPerson(const SpriteEntry& e)
{
    switch (e.fam)
    {
        case Fam::Guard:
            return SoldierFrame(StreetGirl(), e, e.fam);
        case Fam::Officer:
            return SoldierFrame(Officer(), e, e.fam);
        case Fam::OrderGuard:
            return SoldierFrame(OrderGuard(), e, e.fam);
        case Fam::Mutant:
            return SoldierFrame(Mutant(), e, e.fam);
        case Fam::Biker:
            return SoldierFrame(Biker(), e, e.fam);
        case Fam::Brute:
            return SoldierFrame(Brute(), e, e.fam);
        case Fam::Boss:
            return Matron(e);
        case Fam::Schabb:
            return Doctor(e);
        case Fam::Gretel:
            return Screamer(e);
        case Fam::Fat:
            return Gunner(e);
        case Fam::Gorvath:
            return GorvathFrame(e);
        case Fam::Mask:
            return MaskFrame(e);
        case Fam::Queen:
            return QueenFrame(e);
        case Fam::Creature:
            return CreatureFrame(e);
        case Fam::LabCiv:
            return PersonFrame(Scientist(), e, false);
        case Fam::CrateCiv:
            return PersonFrame(DockWorker(), e, true);
        case Fam::HotDog:
            return HotDogFrame(e);
        case Fam::Junker:
            return JunkerFrame(e);
        case Fam::LabCorpse:
        {
            HumanStyle s = Scientist();
            HumanPose p = PoseDead(s);
            if (e.frame != kAnim0)
            {
                // The second variant lies the other way round. Corpse sees the negative yaw and
                // moves the blood pool to the other side; the bent leg keeps it from looking like
                // a plain mirror image.
                p.bodyYaw = -90;
                p.hip[1] = 40;
                p.knee[1] = 70;
            }
            return Corpse(s, p);
        }
        case Fam::DeadGuy:
        {
            // A default style with three colours set by the frame, so the two bodies differ in
            // clothes and hair but share build and height.
            HumanStyle s;
            s.shirt = e.frame == kAnim0 ? Rgb{60, 90, 40} : Rgb{150, 130, 100};
            s.pants = e.frame == kAnim0 ? Rgb{70, 60, 40} : Rgb{40, 50, 80};
            s.hair = e.frame == kAnim0 ? Rgb{30, 20, 10} : Rgb{200, 170, 80};
            HumanPose p = PoseDead(s);
            if (e.frame != kAnim0)
            {
                p.bodyYaw = -90;
                p.shoulderOut[0] = 130;
            }
            return Corpse(s, p);
        }
        case Fam::Runner:
            return RunnerFrame(e);
        default:
            return MakeCanvas(128, 128);
    }
}

} // namespace datakit::art
