// A parameterised human figure for the data kit's actor sprites: a style
// (build, clothes, colours, headgear, weapon) and a pose (joint angles),
// turned into a primitive scene and drawn in any of the eight views. The
// walking, shooting, pain and death poses of every soldier family come from
// the same few pose functions, so a family only states how it looks.
#pragma once

#include "art_render3d.h"

namespace datakit::art
{

enum class Hair
{
    None,
    Short,
    Long,
    Ponytail,
    Mohawk,
    Bun,
};

enum class Headgear
{
    None,
    Helmet, // round combat helmet with visor
    Cap,    // peaked officer cap
    Beret,
    Hood,
    Crown,
    GasMask,
    Goggles,
    Bandana,
    Horns,
};

enum class Weapon
{
    None,
    Pistol,
    Rifle,
    Smg,
    Shotgun,
    Club,
    Gatling,
    Launcher,
    Needles, // a fan of syringes held in one hand
    Claws,
    Chainsaw,
};

struct HumanStyle
{
    float height = 96;  // pixels, feet to crown
    float build = 1.3f; // width of shoulders and limbs
    float bulk = 1.0f;  // girth of the belly
    bool female = false;
    Rgb skin = {224, 172, 128};
    Rgb hair = {60, 40, 20};
    Hair hairStyle = Hair::Short;
    Headgear headgear = Headgear::None;
    Rgb gear = {60, 60, 60}; // helmet, cap, mask colour
    Rgb visor = {0, 0, 0};   // visor or eye glow; black = none
    Rgb shirt = {120, 120, 120};
    Rgb sleeves = {0, 0, 0}; // black = same as shirt; skin colour for bare arms
    Rgb pants = {60, 60, 60};
    Rgb boots = {30, 30, 30};
    Rgb gloves = {0, 0, 0}; // black = bare hands
    Rgb belt = {40, 30, 20};
    Rgb trim = {0, 0, 0}; // chest trim, insignia; black = none
    float coat = 0.0f;    // coat skirt length, 0 none .. 1 to the knees
    Rgb coatColour = {200, 200, 200};
    bool skirt = false;
    bool shoulderPads = false;
    bool backpack = false;
    bool bareLegs = false;
    Weapon weapon = Weapon::None;
    Rgb weaponColour = {96, 98, 106};
    bool twoHanded = true; // rifle-like weapons held with both hands
};

struct HumanPose
{
    // Whole body.
    float bodyPitch = 0; // tips the body about the feet: + falls backward
    float bodyRoll = 0;  // tips sideways
    float bodyYaw = 0;   // turns the whole body (bodies on the ground lie across)
    float drop = 0;      // lowers the pelvis (fraction of height)
    float lean = 0;      // torso forward bend at the hips, degrees
    float twist = 0;     // torso turn, degrees
    float headPitch = 0, headYaw = 0, headRoll = 0;
    // Legs: 0 right (x < 0), 1 left (x > 0).
    float hip[2] = {0, 0};    // forward swing
    float hipOut[2] = {2, 2}; // spread
    float knee[2] = {0, 0};   // bend
    // Arms.
    float shoulder[2] = {8, 8}; // forward raise
    float shoulderOut[2] = {10, 10};
    float elbow[2] = {15, 15}; // bend
    bool muzzleFlash = false;
    float mouthOpen = 0; // 0 closed .. 1 wide open
    // Weapon: held in both hands (or the right for a pistol) at the grip
    // point, given in fractions of the height in the torso's frame (x to
    // the figure's left, z forward), pointing along the aim.
    bool holdWeapon = false;
    bool dropWeapon = false; // dying: the weapon is gone from the hand
    float aimPitch = 0;      // degrees below the horizontal
    float aimYaw = 0;
    float gripSide = -0.03f, gripHeight = 0.6f, gripForward = 0.12f;
};

// True for weapons held like guns (aimed, with a grip).
bool HoldsGun(const HumanStyle& s);
// A rotation whose local axes are x, y and z.
Mat3 MatFromAxes(Vec3 x, Vec3 y, Vec3 z);

// Pose helpers shared by all soldier families.
HumanPose PoseStand(const HumanStyle& s);
HumanPose PoseWalk(const HumanStyle& s, int phase); // phase 0..3
HumanPose PoseAim(const HumanStyle& s);
HumanPose PoseFire(const HumanStyle& s);
HumanPose PosePain(const HumanStyle& s);
HumanPose PoseDie(const HumanStyle& s, int step); // step 0..2, then PoseDead
HumanPose PoseDead(const HumanStyle& s);
HumanPose PoseHandsUp(const HumanStyle& s);
HumanPose PoseMelee(const HumanStyle& s, int phase); // 0 wind-up, 1 swing, 2 follow-through

// Adds the figure to a scene, standing at the scene origin facing +z.
void BuildHuman(Scene& scene, const HumanStyle& s, const HumanPose& p);

// How a rendered scene is placed on its 128 x 128 sprite.
enum class Place
{
    Stand,  // the scene origin on the centre column, lowest point on the floor row
    Centre, // the whole picture centred across, lowest point on the floor row
    Float,  // the scene origin at (64, floatRow), nothing moved
};

// Draws a scene in view `view` (0..7: 0 faces the viewer, each step turns it
// 45 degrees further to the viewer's left), looking down by `pitch` degrees,
// at `scale` pixels per unit, outlined, on a 128 x 128 sprite.
Canvas RenderSprite(const Scene& scene, int view, Place place, float pitch = 0, float extraYaw = 0,
                    float scale = 1.0f, float floatRow = 64);

// Places a larger picture on a 128 x 128 sprite the same way (origin column
// and row of the picture given for Stand and Float).
Canvas PlaceOnSprite(const Canvas& big, Place place, int originX, int originY, float floatRow = 64);

} // namespace datakit::art
