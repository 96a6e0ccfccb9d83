// The human figure: proportions in fractions of the height, joints placed by
// the pose angles (arms that hold a weapon reach for it), limbs as capsules,
// clothes and faces painted on the parts.
#include "art_figure.h"

#include <algorithm>
#include <cmath>

namespace datakit::art
{

namespace
{

constexpr float kPi = 3.14159265f;

// Tags passed to the material of each piece. Right and left limbs have different values, so a limb
// can be told from its twin; every weapon piece shares kGun, while the glow at the muzzle has
// kFlash to itself.
enum Group
{
    kHead = 1,
    kTorso = 2,
    kArmR = 3,
    kArmL = 4,
    kLegR = 5,
    kLegL = 6,
    kGun = 7,
    kFlash = 8,
};

// Exact black stands for "not set" in the style: sleeves then take the shirt colour, gloves the
// skin colour, and trim and visor are left off. A garment that should really look black needs a
// near-black such as {1, 1, 1}.
bool IsBlack(Rgb c)
{
    return c.r == 0 && c.g == 0 && c.b == 0;
}

// The rest direction of a limb. Joint rotations are applied to this vector, so a limb whose angles
// are zero hangs straight down.
Vec3 Down()
{
    return {0, -1, 0};
}

// Places the elbow of a two-bone limb from shoulder s to hand target t,
// bending towards `pole`.
Vec3 SolveElbow(Vec3 s, Vec3 t, float l1, float l2, Vec3 pole, Vec3* hand)
{
    Vec3 d = t - s;
    float dist = Length(d);
    float maxd = (l1 + l2) * 0.999f;
    // A target out of reach is pulled in along the same line to 99.9% of the arm's length, which
    // keeps a trace of bend in the elbow. With bones of 16 and 15 the limit is 30.969, so a target
    // 40 away leaves the hand at 30.969; callers must draw the hand at *hand, not at t.
    if (dist > maxd)
    {
        d = d * (maxd / dist);
        dist = maxd;
    }
    // Keeps the divisions below finite when the target coincides with the shoulder.
    dist = std::max(dist, 1e-3f);
    Vec3 dir = d * (1.0f / dist);
    *hand = s + d;
    // Law of cosines for the angle at the shoulder between the line to the hand and the upper
    // bone. With l1 = 3, l2 = 4 and dist = 5 it gives (9 + 25 - 16) / 30 = 0.6, so sinA is 0.8 and
    // the elbow lies 1.8 along the line and 2.4 off it.
    float cosA = (l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist);
    // A target closer than the difference of the bone lengths, or rounding, can push the cosine
    // outside -1..1, and the square root below would then get a negative number.
    cosA = std::clamp(cosA, -1.0f, 1.0f);
    float sinA = std::sqrt(1 - cosA * cosA);
    // Removes the part of `pole` that runs along the arm; what is left is the sideways direction
    // in which the elbow moves.
    Vec3 perp = pole - dir * Dot(pole, dir);
    // The pole runs along the arm and gives no sideways direction, so the bend falls back on world
    // down.
    if (Length(perp) < 1e-4f)
        perp = Vec3{0, -1, 0} - dir * Dot(Vec3{0, -1, 0}, dir);
    perp = Normalize(perp);
    return s + dir * (cosA * l1) + perp * (sinA * l1);
}

// The pose's shared placement, worked out once at the start of BuildHuman. Legs and hips turn with
// `body`; chest, head, arms and a held gun turn with `torso`, which already contains `body`, so
// the two must not be multiplied together again.
struct Frame
{
    Mat3 body;   // whole-body tilt about the feet
    Mat3 torso;  // body * torso bend and turn
    Vec3 pelvis; // world position of the pelvis pivot
    float H;
};

// Takes a point as measured on the upright figure, with y counted from the floor, and turns it
// about the pelvis. At height 96 the chest centre, 0.735 * 96 = 70.56, is 22.56 above the rest
// pelvis at 48; that offset is rotated and added to wherever the pelvis now is.
Vec3 TorsoPoint(const Frame& f, Vec3 rest, float restPelvisY)
{
    Vec3 q = rest - Vec3{0, restPelvisY, 0};
    return f.pelvis + f.torso * q;
}

Material Part(Rgb c, int group, float shine = 0.0f)
{
    return Mat(c, group, shine);
}

// Builds the weapon outwards from the grip. `aim` and `up` must be unit vectors at right angles,
// because they serve directly as box axes. H is the size the weapon is built for, which callers
// may set larger than the figure's height. Guns leave the switch by break to reach the flash code;
// the other weapons return from inside it.
void AddWeapon(Scene& sc, const HumanStyle& s, const HumanPose& p, Vec3 grip, Vec3 aim, Vec3 up,
               float H)
{
    Material m = Part(s.weaponColour, kGun, 0.35f);
    Material dark = Part(Scale(s.weaponColour, 0.55f), kGun, 0.2f);
    Material wood = Part({120, 72, 40}, kGun, 0.1f);
    Vec3 side = Normalize(Cross(aim, up));
    Vec3 muzzle = grip;
    switch (s.weapon)
    {
        // Claws are not built here: BuildHuman attaches them to the hands in its arm loop.
        case Weapon::None:
        case Weapon::Claws:
            return;
        case Weapon::Pistol:
        {
            AddBox(sc, grip + aim * (0.035f * H) + up * (0.018f * H),
                   {0.012f * H, 0.014f * H, 0.045f * H}, m, MatFromAxes(side, up, aim));
            AddBox(sc, grip - up * (0.01f * H), {0.010f * H, 0.022f * H, 0.012f * H}, dark,
                   MatFromAxes(side, up, aim));
            // Uses the same 0.018 upward offset as the upper box, so the flash sits in line with
            // it and not with the grip.
            muzzle = grip + aim * (0.085f * H) + up * (0.018f * H);
            break;
        }
        case Weapon::Rifle:
        case Weapon::Smg:
        case Weapon::Shotgun:
        {
            // The long guns share one layout: the barrel starts where the body length ends, and
            // the muzzle is the barrel's far end. Measured from the grip that is 0.13 H for the
            // Smg, 0.255 H for the rifle and 0.285 H for the shotgun, so a changed length moves
            // the flash along with it.
            float bodyLen = s.weapon == Weapon::Smg ? 0.06f : 0.085f;
            float barrel =
                s.weapon == Weapon::Smg ? 0.07f : (s.weapon == Weapon::Shotgun ? 0.2f : 0.17f);
            Mat3 r = MatFromAxes(side, up, aim);
            AddBox(sc, grip + aim * (bodyLen * 0.5f * H) + up * (0.02f * H),
                   {0.016f * H, 0.022f * H, bodyLen * 0.5f * H + 0.01f * H}, m, r);
            AddCylinder(sc, grip + aim * (bodyLen * H) + up * (0.028f * H),
                        grip + aim * ((bodyLen + barrel) * H) + up * (0.028f * H), 0.008f * H,
                        0.008f * H, dark);
            // The shotgun gets a wooden tube under the barrel, from 0.115 H to 0.185 H ahead of
            // the grip; the other two get a box hanging below the body in its place.
            if (s.weapon == Weapon::Shotgun)
                AddCylinder(sc, grip + aim * ((bodyLen + 0.03f) * H) + up * (0.012f * H),
                            grip + aim * ((bodyLen + 0.1f) * H) + up * (0.012f * H), 0.013f * H,
                            0.013f * H, wood);
            else
                AddBox(sc, grip + aim * (0.04f * H) - up * (0.02f * H),
                       {0.009f * H, 0.03f * H, 0.012f * H}, dark, r);
            // The piece behind the grip, which the Smg goes without.
            if (s.weapon != Weapon::Smg)
                AddBox(sc, grip - aim * (0.07f * H) + up * (0.012f * H),
                       {0.013f * H, 0.022f * H, 0.06f * H}, s.weapon == Weapon::Shotgun ? wood : m,
                       r);
            muzzle = grip + aim * ((bodyLen + barrel) * H) + up * (0.028f * H);
            break;
        }
        case Weapon::Gatling:
        {
            Mat3 r = MatFromAxes(side, up, aim);
            AddBox(sc, grip + aim * (0.05f * H), {0.04f * H, 0.04f * H, 0.07f * H}, dark, r);
            // Six barrels at 60 degree steps on a ring of radius 0.022 H; i = 0 lies along `side`,
            // and i = 3 opposite it.
            for (int i = 0; i < 6; i++)
            {
                float a = i * kPi / 3;
                Vec3 off = side * (std::cos(a) * 0.022f * H) + up * (std::sin(a) * 0.022f * H);
                AddCylinder(sc, grip + aim * (0.1f * H) + off, grip + aim * (0.32f * H) + off,
                            0.008f * H, 0.008f * H, m);
            }
            // A band around the barrels near their front end. Its radius of 0.034 H has to exceed
            // the ring plus one barrel, 0.022 + 0.008 = 0.030, or the barrels would poke through.
            AddCylinder(sc, grip + aim * (0.28f * H), grip + aim * (0.3f * H), 0.034f * H,
                        0.034f * H, dark);
            muzzle = grip + aim * (0.34f * H);
            break;
        }
        case Weapon::Launcher:
        {
            // The rear end of the tube, behind and above the grip. The other tube distances count
            // from here, so the tube's front is 0.42 - 0.14 = 0.28 H ahead of the grip, and the
            // muzzle 0.32 H.
            Vec3 c0 = grip - aim * (0.14f * H) + up * (0.05f * H);
            AddCylinder(sc, c0, c0 + aim * (0.42f * H), 0.04f * H, 0.04f * H, m);
            AddCylinder(sc, c0 + aim * (0.38f * H), c0 + aim * (0.44f * H), 0.05f * H, 0.05f * H,
                        dark);
            AddBox(sc, grip, {0.01f * H, 0.03f * H, 0.015f * H}, dark, MatFromAxes(side, up, aim));
            muzzle = c0 + aim * (0.46f * H);
            break;
        }
        case Weapon::Club:
        {
            AddCapsule(sc, grip - aim * (0.04f * H), grip + aim * (0.3f * H), 0.014f * H,
                       0.022f * H, wood);
            AddCylinder(sc, grip + aim * (0.22f * H), grip + aim * (0.3f * H), 0.026f * H,
                        0.026f * H, dark);
            // Returning here, not breaking, skips the flash even when the pose asks for one, since
            // there is no muzzle.
            return;
        }
        case Weapon::Chainsaw:
        {
            Mat3 r = MatFromAxes(side, up, aim);
            AddBox(sc, grip + aim * (0.03f * H), {0.035f * H, 0.045f * H, 0.06f * H},
                   Part({200, 120, 20}, kGun, 0.3f), r);
            AddBox(sc, grip + aim * (0.2f * H), {0.008f * H, 0.028f * H, 0.13f * H}, m, r);
            return;
        }
        case Weapon::Needles:
        {
            // A fan of three: i tilts each syringe by -0.35, 0 or 0.35 along `side`, and all share
            // the same 0.4 along `up`. The direction is normalised so that the outer ones are not
            // longer than the middle one.
            for (int i = -1; i <= 1; i++)
            {
                Vec3 d = Normalize(aim + side * (0.35f * i) + up * 0.4f);
                AddCylinder(sc, grip, grip + d * (0.07f * H), 0.008f * H, 0.008f * H,
                            Part({190, 220, 230}, kGun, 0.6f));
                // The fixed 0.5 is in scene units and does not shrink with the figure, so the
                // needle stays thick enough to show. At H = 115 the radius is 0.23 + 0.5 = 0.73.
                AddCylinder(sc, grip + d * (0.07f * H), grip + d * (0.11f * H), 0.002f * H + 0.5f,
                            0.002f * H + 0.5f, Part({230, 230, 230}, kGun));
            }
            return;
        }
    }
    // A round core with two longer, flatter glows crossed over it, one stretched along `side` and
    // one along `up`, which gives a star when seen from the front. They share a centre slightly
    // ahead of the muzzle.
    if (p.muzzleFlash)
    {
        AddEllipsoid(sc, muzzle + aim * (0.03f * H), {0.05f * H, 0.05f * H, 0.05f * H},
                     Glow({255, 230, 90}, kFlash));
        AddEllipsoid(sc, muzzle + aim * (0.03f * H), {0.085f * H, 0.03f * H, 0.03f * H},
                     Glow({255, 160, 40}, kFlash), MatFromAxes(side, up, aim));
        AddEllipsoid(sc, muzzle + aim * (0.03f * H), {0.03f * H, 0.085f * H, 0.03f * H},
                     Glow({255, 160, 40}, kFlash), MatFromAxes(side, up, aim));
    }
}

} // namespace

// Each axis fills one column, so multiplying by {1, 0, 0} gives back x. Nothing is normalised or
// checked: axes that are not of unit length would scale the shape, and axes not at right angles
// would skew it.
Mat3 MatFromAxes(Vec3 x, Vec3 y, Vec3 z)
{
    Mat3 r;
    r.m[0][0] = x.x;
    r.m[1][0] = x.y;
    r.m[2][0] = x.z;
    r.m[0][1] = y.x;
    r.m[1][1] = y.y;
    r.m[2][1] = y.z;
    r.m[0][2] = z.x;
    r.m[1][2] = z.y;
    r.m[2][2] = z.z;
    return r;
}

// Decides how the arms are posed. Weapons listed here can be aimed from a grip point that the arms
// reach for; the rest follow the right forearm. A new gun has to be added here as well as in
// AddWeapon's switch.
bool HoldsGun(const HumanStyle& s)
{
    switch (s.weapon)
    {
        case Weapon::Pistol:
        case Weapon::Rifle:
        case Weapon::Smg:
        case Weapon::Shotgun:
        case Weapon::Gatling:
        case Weapon::Launcher:
            return true;
        default:
            return false;
    }
}

// The starting point of the other poses, which override only what differs, so a change here shows
// in each field they leave alone. Guns are carried with the muzzle 35 degrees down.
HumanPose PoseStand(const HumanStyle& s)
{
    HumanPose p;
    p.hipOut[0] = p.hipOut[1] = 3;
    p.aimPitch = HoldsGun(s) ? 35 : 0;
    p.holdWeapon = HoldsGun(s);
    // The pistol is carried lower and further to the figure's right (negative x), pointing more
    // steeply at the ground.
    if (s.weapon == Weapon::Pistol)
    {
        p.aimPitch = 60;
        p.gripForward = 0.06f;
        p.gripHeight = 0.5f;
        p.gripSide = -0.12f;
    }
    return p;
}

// Phases 0 and 1 lead with the right leg, and 2 and 3 repeat them with the sides swapped. Even
// phases are the full stride, odd ones the moment when the bent leg passes the other.
HumanPose PoseWalk(const HumanStyle& s, int phase)
{
    HumanPose p = PoseStand(s);
    // Phases 0..3 give 0, 0, 1, 1, and phase 4 wraps round to 0. The result indexes the joint
    // arrays, so phase must not be negative.
    int lead = (phase / 2) % 2; // which leg leads
    int a = lead, b = 1 - lead;
    if (phase % 2 == 0)
    {
        p.hip[a] = 24;
        p.knee[a] = 6;
        p.hip[b] = -18;
        p.knee[b] = 22;
        p.drop = 0.015f;
    }
    else
    {
        p.hip[a] = -4;
        p.knee[a] = 4;
        p.hip[b] = 16;
        p.knee[b] = 48;
    }
    // Free arms swing against the legs: in the stride, the arm opposite the leading leg goes 26
    // degrees forward while the other goes 20.8 back. With a gun held the swing is left out, as
    // the grip decides where the right hand goes.
    if (!p.holdWeapon)
    {
        float sw = phase % 2 == 0 ? 26.0f : 6.0f;
        p.shoulder[b] = sw;
        p.shoulder[a] = -sw * 0.8f;
        p.elbow[b] = 30;
        p.elbow[a] = 10;
    }
    p.lean = 4;
    return p;
}

HumanPose PoseAim(const HumanStyle& s)
{
    HumanPose p = PoseStand(s);
    p.aimPitch = 0;
    // Fired from the chest, a little to the figure's right, so that the gun
    // shows beside the body instead of pointing straight out of the sprite.
    p.aimYaw = 12;
    p.gripSide = -0.15f;
    p.gripHeight = 0.68f;
    p.gripForward = 0.12f;
    if (s.weapon == Weapon::Pistol)
    {
        p.gripHeight = 0.78f;
        p.gripForward = 0.24f;
        p.gripSide = -0.1f;
    }
    if (s.weapon == Weapon::Gatling)
    {
        p.gripHeight = 0.6f;
        p.gripForward = 0.12f;
    }
    if (s.weapon == Weapon::Launcher)
    {
        p.gripHeight = 0.76f;
        p.gripForward = 0.14f;
        p.gripSide = -0.1f;
    }
    // A staggered stance, right leg forward and left leg back.
    p.hip[0] = 10;
    p.hip[1] = -8;
    p.knee[1] = 8;
    p.hipOut[0] = p.hipOut[1] = 6;
    return p;
}

// Keeps the grip and legs of PoseAim so that the two frames match. The small backward lean takes
// the gun with it and reads as recoil.
HumanPose PoseFire(const HumanStyle& s)
{
    HumanPose p = PoseAim(s);
    p.muzzleFlash = true;
    p.lean = -3;
    return p;
}

HumanPose PosePain(const HumanStyle& s)
{
    HumanPose p = PoseStand(s);
    p.lean = -14;
    p.headPitch = -18;
    p.headRoll = 10;
    p.mouthOpen = 1;
    p.aimPitch = 55;
    p.knee[0] = 14;
    p.hip[0] = 8;
    // Without a gun the left arm is flung out. With one, the arms stay on the weapon, whose muzzle
    // has dropped to 55 degrees below level.
    if (!p.holdWeapon)
    {
        p.shoulder[1] = 60;
        p.shoulderOut[1] = 50;
        p.elbow[1] = 40;
    }
    return p;
}

// Step 0 reels back, step 1 sinks on bent legs, and any other value gives the fall. Each step sets
// its own angles on top of PoseStand, so nothing carries over from the step before.
HumanPose PoseDie(const HumanStyle& s, int step)
{
    HumanPose p = PoseStand(s);
    // Frees the arms from the grip so that the shoulder and elbow angles below take effect. The
    // weapon is then drawn along the right forearm, unless the caller also sets dropWeapon.
    p.holdWeapon = false;
    p.mouthOpen = 1;
    if (step == 0)
    {
        p.lean = -22;
        p.headPitch = -25;
        p.shoulder[0] = p.shoulder[1] = 40;
        p.shoulderOut[0] = p.shoulderOut[1] = 70;
        p.elbow[0] = p.elbow[1] = 20;
        p.knee[0] = p.knee[1] = 10;
    }
    else if (step == 1)
    {
        // The shin's angle is hip minus knee, so the right shin ends at 50 - 95 = -45 degrees,
        // folded back under the body.
        p.drop = 0.16f;
        p.hip[0] = 50;
        p.hip[1] = 35;
        p.knee[0] = 95;
        p.knee[1] = 80;
        p.lean = 25;
        p.headPitch = 30;
        p.bodyRoll = 12;
        p.shoulder[0] = p.shoulder[1] = 20;
        p.shoulderOut[0] = 40;
        p.shoulderOut[1] = 25;
    }
    else
    {
        // Turned and tipped part of the way towards PoseDead, which has 90 for both, so the two
        // frames follow on from each other.
        p.bodyYaw = 80;
        p.bodyPitch = 55;
        p.drop = 0.06f;
        p.hip[0] = 40;
        p.knee[0] = 60;
        p.hip[1] = 20;
        p.knee[1] = 30;
        p.lean = 15;
        p.headPitch = 20;
        p.shoulder[0] = p.shoulder[1] = 80;
        p.shoulderOut[0] = 50;
        p.shoulderOut[1] = 70;
        p.elbow[1] = 40;
    }
    return p;
}

HumanPose PoseDead(const HumanStyle& s)
{
    HumanPose p = PoseStand(s);
    p.holdWeapon = false;
    // Tipping by 90 lays the figure on its back, and the 90 degree turn then lays its length
    // across the front view instead of away from the viewer.
    p.bodyYaw = 90;
    p.bodyPitch = 90;
    p.hip[0] = 25;
    p.knee[0] = 50;
    p.hip[1] = -4;
    p.hipOut[1] = 12;
    p.shoulder[0] = 10;
    p.shoulderOut[0] = 60;
    p.shoulderOut[1] = 110;
    p.elbow[0] = 40;
    p.elbow[1] = 10;
    p.headYaw = 30;
    return p;
}

HumanPose PoseHandsUp(const HumanStyle& s)
{
    HumanPose p = PoseStand(s);
    p.holdWeapon = false;
    p.shoulder[0] = p.shoulder[1] = 10;
    // Raising sideways starts from a hanging arm: 0 is straight down and 180 would be straight up,
    // so 150 puts the upper arms up and outwards.
    p.shoulderOut[0] = p.shoulderOut[1] = 150;
    p.elbow[0] = p.elbow[1] = 60;
    p.mouthOpen = 0.6f;
    p.headPitch = -8;
    return p;
}

// The right arm does the striking, coming down from 150 through 95 to 40 degrees while the torso
// goes from leaning back 6 to leaning forward 16. Any phase other than 0 or 1 gives the
// follow-through.
HumanPose PoseMelee(const HumanStyle& s, int phase)
{
    HumanPose p = PoseStand(s);
    // The arm must follow its angles here; a grip point would hold the hand still through the
    // swing.
    p.holdWeapon = false;
    p.hip[0] = 12;
    p.hip[1] = -10;
    p.knee[1] = 12;
    if (phase == 0)
    {
        p.shoulder[0] = 150;
        p.shoulderOut[0] = 30;
        p.elbow[0] = 50;
        p.lean = -6;
        p.twist = 20;
    }
    else if (phase == 1)
    {
        p.shoulder[0] = 95;
        p.shoulderOut[0] = 10;
        p.elbow[0] = 10;
        p.lean = 10;
        p.mouthOpen = 0.7f;
    }
    else
    {
        p.shoulder[0] = 40;
        p.shoulderOut[0] = 5;
        p.elbow[0] = 20;
        p.lean = 16;
        p.twist = -20;
    }
    p.shoulder[1] = 50;
    p.elbow[1] = 60;
    return p;
}

void BuildHuman(Scene& sc, const HumanStyle& s, const HumanPose& p)
{
    const float H = s.height;
    const float bw = s.build;
    const float restPelvisY = 0.5f * H;

    Frame f;
    f.H = H;
    f.body = RotY(p.bodyYaw) * RotZ(p.bodyRoll) * RotX(-p.bodyPitch);
    f.pelvis = f.body * Vec3{0, restPelvisY - p.drop * H, 0};
    f.torso = f.body * RotY(p.twist) * RotX(p.lean);

    Rgb sleeves = IsBlack(s.sleeves) ? s.shirt : s.sleeves;
    Rgb hands = IsBlack(s.gloves) ? s.skin : s.gloves;
    Rgb legsCol = s.bareLegs ? s.skin : s.pants;

    // --- Legs ---------------------------------------------------------
    float hx = (s.female ? 0.06f : 0.055f) * H * bw;
    float thigh = 0.225f * H, shin = 0.235f * H;
    for (int i = 0; i < 2; i++)
    {
        float side = i == 0 ? -1.0f : 1.0f;
        int g = i == 0 ? kLegR : kLegL;
        Vec3 hipJ = f.pelvis + f.body * Vec3{side * hx, 0, 0};
        Mat3 out = RotZ(side * p.hipOut[i]);
        Vec3 tdir = f.body * (out * (RotX(-p.hip[i]) * Down()));
        Vec3 sdir = f.body * (out * (RotX(-(p.hip[i] - p.knee[i])) * Down()));
        Vec3 knee = hipJ + tdir * thigh;
        Vec3 ankle = knee + sdir * shin;
        float tr = (s.female ? 0.05f : 0.047f) * H * bw, kr = 0.034f * H * bw, ar = 0.024f * H * bw;
        AddCapsule(sc, hipJ, knee, tr, kr, Part(legsCol, g));
        AddCapsule(sc, knee, ankle, kr, ar, Part(s.bareLegs ? s.skin : legsCol, g));
        // Boots: a shin cuff and a foot pointing along the body's forward.
        Vec3 fwd = f.body * (RotX(-(p.hip[i] - p.knee[i]) * 0.3f) * Vec3{0, 0, 1});
        AddCapsule(sc, ankle + sdir * (-0.07f * H), ankle, ar * 1.2f, ar * 1.15f,
                   Part(s.boots, g, 0.2f));
        Vec3 foot = ankle + fwd * (0.035f * H) + f.body * Vec3{0, -0.012f * H, 0};
        AddEllipsoid(sc, foot, {ar * 1.2f, ar * 0.9f, 0.055f * H}, Part(s.boots, g, 0.25f),
                     f.body * RotX(-(p.hip[i] - p.knee[i]) * 0.3f));
    }

    // --- Torso --------------------------------------------------------
    float chestW = (s.female ? 0.105f : 0.125f) * H * bw;
    float hipW = (s.female ? 0.115f : 0.1f) * H * bw;
    Material shirt = Part(s.shirt, kTorso, 0.05f);
    Rgb trim = s.trim;
    Rgb belt = s.belt;
    Rgb pantsCol = s.pants;
    bool female = s.female;
    float bulk = s.bulk;
    shirt.paint = [trim, belt, pantsCol, H, female](Vec3 l, Rgb base)
    {
        (void)female;
        if (!IsBlack(trim) && l.z > 0 && std::fabs(l.x) < 0.012f * H)
            return trim;
        (void)belt;
        (void)pantsCol;
        return base;
    };
    AddEllipsoid(sc, TorsoPoint(f, {0, 0.735f * H, 0}, restPelvisY),
                 {chestW, 0.095f * H, 0.07f * H * (0.9f + 0.1f * bulk)}, shirt, f.torso);
    // A heavy belly grows forward and down rather than out to the sides, so
    // the heaviest build is round, not a disc about the waist.
    float wide = bulk <= 1.45f ? bulk : 1.45f - (bulk - 1.45f) * 0.2f;
    float deep = bulk <= 1.45f ? 1.0f : 1.0f + (bulk - 1.45f) * 0.9f;
    AddEllipsoid(sc, TorsoPoint(f, {0, 0.63f * H, 0.005f * H * bulk}, restPelvisY),
                 {chestW * 0.82f * wide, 0.085f * H * deep, 0.065f * H * bulk}, shirt, f.torso);
    if (female)
    {
        for (int i = -1; i <= 1; i += 2)
            AddSphere(sc, TorsoPoint(f, {i * 0.04f * H, 0.735f * H, 0.055f * H}, restPelvisY),
                      0.034f * H, shirt);
    }
    // Belt and hips.
    AddEllipsoid(sc, TorsoPoint(f, {0, 0.56f * H, 0}, restPelvisY),
                 {hipW * 1.02f * std::max(1.0f, wide * 0.95f), 0.02f * H, 0.062f * H * bulk},
                 Part(belt, kTorso, 0.2f), f.torso);
    AddEllipsoid(sc, f.pelvis + f.body * Vec3{0, 0.01f * H, 0}, {hipW, 0.055f * H, 0.06f * H},
                 Part(s.skirt ? s.shirt : pantsCol, kTorso), f.body);
    if (s.skirt)
        AddCylinder(sc, f.pelvis + f.body * Vec3{0, 0.03f * H, 0},
                    f.pelvis + f.body * Vec3{0, -0.09f * H, 0}, hipW * 0.95f, hipW * 1.35f,
                    Part(s.shirt, kTorso));
    if (s.coat > 0)
    {
        Vec3 top = TorsoPoint(f, {0, 0.6f * H, -0.005f * H}, restPelvisY);
        Vec3 bottom = f.pelvis + f.body * Vec3{0, -(0.05f + 0.22f * s.coat) * H, -0.01f * H};
        AddCylinder(sc, top, bottom, chestW * 0.88f * bulk, hipW * 1.45f,
                    Part(s.coatColour, kTorso, 0.05f));
        // Lapels over the chest.
        AddEllipsoid(sc, TorsoPoint(f, {0, 0.72f * H, -0.003f * H}, restPelvisY),
                     {chestW * 1.04f, 0.1f * H, 0.068f * H}, Part(s.coatColour, kTorso), f.torso);
    }
    if (s.backpack)
        AddBox(sc, TorsoPoint(f, {0, 0.7f * H, -0.085f * H}, restPelvisY),
               {0.07f * H, 0.08f * H, 0.035f * H}, Part(Scale(s.shirt, 0.7f), kTorso), f.torso);

    // --- Head ---------------------------------------------------------
    Vec3 neckBase = TorsoPoint(f, {0, 0.82f * H, 0}, restPelvisY);
    Mat3 headRot = f.torso * RotY(p.headYaw) * RotX(p.headPitch) * RotZ(p.headRoll);
    Vec3 headC = neckBase + headRot * Vec3{0, 0.095f * H, 0.006f * H};
    AddCapsule(sc, neckBase, neckBase + headRot * Vec3{0, 0.05f * H, 0}, 0.03f * H, 0.028f * H,
               Part(s.skin, kHead));
    float hr = 0.074f * H;
    Material head = Part(s.skin, kHead, 0.1f);
    Rgb hairCol = s.hair;
    Hair hs = s.hairStyle;
    Headgear hg = s.headgear;
    Rgb visor = s.visor;
    float mouth = p.mouthOpen;
    head.paint = [hairCol, hs, hg, visor, mouth, hr](Vec3 l, Rgb base)
    {
        float x = l.x / hr, y = l.y / hr, z = l.z / hr;
        bool masked = hg == Headgear::GasMask;
        // Hair on the crown and the back of the head.
        if (hs != Hair::None && hg != Headgear::Helmet && hg != Headgear::Hood)
        {
            if (y > 0.42f - 0.25f * std::fabs(x) || z < -0.25f + 0.1f * y ||
                (hs == Hair::Long && z < 0.2f && y > -0.9f && std::fabs(x) > 0.6f))
                return hairCol;
        }
        if (hs == Hair::Mohawk && y > 0.2f && std::fabs(x) < 0.22f)
            return hairCol;
        if (z > 0.25f)
        {
            // Eyes.
            if (!IsBlack(visor) && y > -0.05f && y < 0.3f && std::fabs(x) < 0.7f)
                return visor;
            // Eyes, brows, nose and mouth large and dark enough to show on a
            // head a dozen pixels across: a face, not a blank.
            if (y > -0.04f && y < 0.26f && std::fabs(std::fabs(x) - 0.34f) < 0.17f)
                return masked ? Rgb{40, 40, 40} : Rgb{24, 18, 16};
            if (y > 0.3f && y < 0.46f && std::fabs(std::fabs(x) - 0.36f) < 0.22f && !masked)
                return Scale(hairCol, 0.6f);
            // Mouth.
            float mh = 0.1f + 0.22f * mouth;
            if (!masked && y < -0.36f && y > -0.42f - mh && std::fabs(x) < 0.28f + 0.08f * mouth)
                return mouth > 0.3f ? Rgb{60, 10, 10} : Scale(base, 0.45f);
            if (!masked && y < -0.02f && y > -0.26f && std::fabs(x) < 0.1f)
                return Scale(base, 0.78f); // nose
        }
        return base;
    };
    AddEllipsoid(sc, headC, {hr * 0.92f, hr, hr * 0.95f}, head, headRot);
    if (hs == Hair::Long)
        AddEllipsoid(sc, headC + headRot * Vec3{0, -0.05f * H, -0.035f * H},
                     {hr * 1.05f, hr * 1.3f, hr * 0.6f}, Part(hairCol, kHead), headRot);
    if (hs == Hair::Ponytail)
        AddCapsule(sc, headC + headRot * Vec3{0, 0.02f * H, -0.07f * H},
                   headC + headRot * Vec3{0, -0.1f * H, -0.09f * H}, 0.022f * H, 0.012f * H,
                   Part(hairCol, kHead));
    if (hs == Hair::Bun)
        AddSphere(sc, headC + headRot * Vec3{0, 0.06f * H, -0.05f * H}, 0.03f * H,
                  Part(hairCol, kHead));
    switch (hg)
    {
        case Headgear::None:
            break;
        case Headgear::Helmet:
            // Set back on the head with its rim above the brows, so the face
            // shows under it.
            AddEllipsoid(sc, headC + headRot * Vec3{0, 0.028f * H, -0.3f * hr},
                         {hr * 1.1f, hr * 0.9f, hr * 1.12f}, Part(s.gear, kHead, 0.4f), headRot);
            AddEllipsoid(sc, headC + headRot * Vec3{0, 0.042f * H, -0.26f * hr},
                         {hr * 1.16f, hr * 0.2f, hr * 1.18f}, Part(Scale(s.gear, 0.8f), kHead),
                         headRot);
            break;
        case Headgear::Cap:
            AddCylinder(sc, headC + headRot * Vec3{0, 0.025f * H, 0},
                        headC + headRot * Vec3{0, 0.075f * H, -0.005f * H}, hr * 1.0f, hr * 1.18f,
                        Part(s.gear, kHead, 0.2f));
            AddEllipsoid(sc, headC + headRot * Vec3{0, 0.03f * H, 0.05f * H},
                         {hr * 0.8f, 0.008f * H, hr * 0.6f}, Part(Scale(s.gear, 0.5f), kHead, 0.5f),
                         headRot);
            break;
        case Headgear::Beret:
            AddEllipsoid(sc, headC + headRot * Vec3{0.01f * H, 0.05f * H, -0.005f * H},
                         {hr * 1.1f, hr * 0.35f, hr * 1.05f}, Part(s.gear, kHead), headRot);
            break;
        case Headgear::Hood:
            AddEllipsoid(sc, headC + headRot * Vec3{0, 0.01f * H, -0.012f * H},
                         {hr * 1.12f, hr * 1.12f, hr * 1.05f}, Part(s.gear, kHead), headRot);
            break;
        case Headgear::Crown:
            for (int i = 0; i < 7; i++)
            {
                float a = i * 2 * kPi / 7;
                Vec3 b = headC + headRot * Vec3{std::sin(a) * hr * 0.8f, 0.055f * H,
                                                std::cos(a) * hr * 0.8f};
                AddCapsule(sc, b, b + headRot * Vec3{0, 0.04f * H, 0}, 0.012f * H, 0.004f * H,
                           Part(s.gear, kHead, 0.8f));
            }
            AddCylinder(sc, headC + headRot * Vec3{0, 0.04f * H, 0},
                        headC + headRot * Vec3{0, 0.065f * H, 0}, hr * 0.85f, hr * 0.88f,
                        Part(s.gear, kHead, 0.8f));
            break;
        case Headgear::GasMask:
            AddEllipsoid(sc, headC + headRot * Vec3{0, -0.02f * H, 0.04f * H},
                         {hr * 0.7f, hr * 0.55f, hr * 0.6f}, Part(s.gear, kHead, 0.3f), headRot);
            AddCylinder(sc, headC + headRot * Vec3{0, -0.045f * H, 0.07f * H},
                        headC + headRot * Vec3{0, -0.06f * H, 0.095f * H}, 0.018f * H, 0.02f * H,
                        Part(Scale(s.gear, 0.6f), kHead));
            for (int i = -1; i <= 1; i += 2)
                AddEllipsoid(sc, headC + headRot * Vec3{i * 0.026f * H, 0.012f * H, 0.058f * H},
                             {0.016f * H, 0.014f * H, 0.01f * H},
                             Part(IsBlack(s.visor) ? Rgb{150, 200, 210} : s.visor, kHead, 0.8f),
                             headRot);
            break;
        case Headgear::Goggles:
            for (int i = -1; i <= 1; i += 2)
                AddCylinder(sc, headC + headRot * Vec3{i * 0.024f * H, 0.01f * H, 0.05f * H},
                            headC + headRot * Vec3{i * 0.024f * H, 0.01f * H, 0.075f * H},
                            0.018f * H, 0.018f * H, Part(s.gear, kHead, 0.7f));
            break;
        case Headgear::Bandana:
            AddEllipsoid(sc, headC + headRot * Vec3{0, 0.03f * H, 0}, {hr * 1.0f, hr * 0.3f, hr},
                         Part(s.gear, kHead), headRot);
            break;
        case Headgear::Horns:
            for (int i = -1; i <= 1; i += 2)
            {
                Vec3 b = headC + headRot * Vec3{i * 0.05f * H, 0.04f * H, 0};
                Vec3 m = b + headRot * Vec3{i * 0.05f * H, 0.04f * H, 0.01f * H};
                AddCapsule(sc, b, m, 0.022f * H, 0.014f * H, Part(s.gear, kHead, 0.3f));
                AddCapsule(sc, m, m + headRot * Vec3{i * 0.005f * H, 0.05f * H, 0.02f * H},
                           0.014f * H, 0.003f * H + 0.5f, Part(s.gear, kHead, 0.3f));
            }
            break;
    }

    // --- Arms and weapon -------------------------------------------------
    float sw = (s.female ? 0.1f : 0.118f) * H * bw;
    float upper = 0.165f * H, fore = 0.15f * H;
    float ur = 0.036f * H * bw, fr = 0.027f * H * bw, handR = 0.027f * H * bw;
    Vec3 up = f.torso * Vec3{0, 1, 0};
    Vec3 aim = f.torso * (RotY(p.aimYaw) * (RotX(p.aimPitch) * Vec3{0, 0, 1}));
    Vec3 grip = TorsoPoint(f, {p.gripSide * H, p.gripHeight * H, p.gripForward * H}, restPelvisY);
    Vec3 aimUp = Normalize(up - aim * Dot(up, aim));
    bool hold = p.holdWeapon && HoldsGun(s);
    Vec3 fore2 = grip + aim * (0.12f * H) + aimUp * (0.005f * H);
    if (s.weapon == Weapon::Pistol)
        fore2 = grip + aim * (-0.005f * H) - aimUp * (0.015f * H) +
                Normalize(Cross(aim, aimUp)) * (0.02f * H);
    if (s.weapon == Weapon::Launcher)
        fore2 = grip + aim * (0.12f * H) + aimUp * (0.04f * H);
    if (s.weapon == Weapon::Gatling)
        fore2 = grip + aim * (0.08f * H) + aimUp * (0.045f * H);
    for (int i = 0; i < 2; i++)
    {
        float side = i == 0 ? -1.0f : 1.0f;
        int g = i == 0 ? kArmR : kArmL;
        Vec3 sh = TorsoPoint(f, {side * sw, 0.8f * H, 0}, restPelvisY);
        Vec3 elbow, hand;
        bool ik = hold && (i == 0 || s.twoHanded || s.weapon == Weapon::Pistol);
        if (ik)
        {
            Vec3 target = i == 0 ? grip : fore2;
            Vec3 pole = f.torso * Vec3{side * 0.8f, -1.0f, -0.3f};
            elbow = SolveElbow(sh, target, upper, fore + handR * 0.5f, pole, &hand);
        }
        else
        {
            Mat3 out = RotZ(side * p.shoulderOut[i]);
            Vec3 udir = f.torso * (out * (RotX(-p.shoulder[i]) * Down()));
            Vec3 fdir = f.torso * (out * (RotX(-(p.shoulder[i] + p.elbow[i])) * Down()));
            elbow = sh + udir * upper;
            hand = elbow + fdir * (fore + handR * 0.5f);
        }
        AddCapsule(sc, sh, elbow, ur, fr * 1.05f, Part(sleeves, g));
        AddCapsule(sc, elbow, hand, fr, fr * 0.9f, Part(sleeves, g));
        AddSphere(sc, hand, handR, Part(hands, g));
        if (s.shoulderPads)
            AddEllipsoid(sc, sh + up * (0.01f * H), {0.05f * H * bw, 0.035f * H, 0.05f * H},
                         Part(s.gear, g, 0.3f), f.torso);
        if (s.weapon == Weapon::Claws)
        {
            Vec3 d = Normalize(hand - elbow);
            Vec3 sd = Normalize(Cross(d, up));
            for (int k = -1; k <= 1; k++)
                AddCapsule(sc, hand, hand + d * (0.09f * H) + sd * (0.025f * H * k), 0.006f * H,
                           0.002f * H + 0.4f, Part({220, 220, 230}, g, 0.8f));
        }
        if (!hold && i == 0 && s.weapon != Weapon::None && s.weapon != Weapon::Claws &&
            !p.dropWeapon)
        {
            Vec3 d = Normalize(hand - elbow);
            Vec3 wdir = s.weapon == Weapon::Club || s.weapon == Weapon::Chainsaw
                            ? Normalize(d + f.torso * Vec3{0, 0.4f, 0.9f})
                            : d;
            Vec3 wup = Normalize(Cross(Cross(wdir, up), wdir) * -1.0f);
            AddWeapon(sc, s, p, hand, wdir, wup, H * 1.2f);
        }
    }
    if (hold)
        AddWeapon(sc, s, p, grip, aim, aimUp,
                  s.weapon == Weapon::Gatling || s.weapon == Weapon::Launcher ? H : H * 1.3f);
}

// Copies a 128 x 128 window out of the larger picture. `left` and `top` are the picture
// coordinates that land on the sprite's corner, so raising them moves the figure left and up. A
// picture with no opaque pixel gives the fresh canvas back.
Canvas PlaceOnSprite(const Canvas& big, Place place, int originX, int originY, float floatRow)
{
    Canvas out = MakeCanvas(128, 128);
    int x0, y0, x1, y1;
    if (!OpaqueBounds(big, &x0, &y0, &x1, &y1))
        return out;
    int left = originX - 64, top = 0;
    switch (place)
    {
        // Row y1, the lowest opaque one, lands on row 127: with y1 = 205 the window starts at row
        // 78. The figure's height above the floor in the scene is lost this way, so `drop` does
        // not show.
        case Place::Stand:
            top = y1 - 127;
            break;
        case Place::Centre:
            top = y1 - 127;
            // Centres the opaque columns: 100 to 159 give a left of 66, so the picture lands on
            // columns 34 to 93 with 34 free on each side.
            left = (x0 + x1 + 1) / 2 - 64;
            break;
        case Place::Float:
            // The fraction of floatRow is cut off, so the origin lands on a whole row. The default
            // of 64 with an origin row of 200 starts the window at row 136.
            top = originY - static_cast<int>(floatRow);
            break;
    }
    // The window may reach past the picture, and those pixels stay as MakeCanvas left them.
    // Whatever lies outside the window is cropped.
    for (int y = 0; y < 128; y++)
        for (int x = 0; x < 128; x++)
            if (Inside(big, x + left, y + top))
                At(out, x, y) = At(big, x + left, y + top);
    return out;
}

Canvas RenderSprite(const Scene& scene, int view, Place place, float pitch, float extraYaw,
                    float scale, float floatRow)
{
    View v;
    // Each view step turns the scene by -45 degrees, so view 2 is drawn at -90; extraYaw is added
    // on top.
    v.yaw = -45.0f * view + extraYaw;
    v.pitch = pitch;
    v.scale = scale;
    // The scene origin's place in the 256 x 256 picture, low down because a figure rises from its
    // feet. The same pair is passed to PlaceOnSprite below, and the two must be changed together
    // or Stand and Float sprites would shift.
    v.ox = 128;
    v.oy = 200;
    Canvas big = Render(scene, v, 256, 256);
    // Outlined before placing, so the bounds that set the floor row and the centring are measured
    // on the outlined picture.
    Outline(big, {16, 12, 10});
    return PlaceOnSprite(big, place, 128, 200, floatRow);
}

} // namespace datakit::art
