// Creatures and machines built straight from primitives: the dog in its
// eight views, the two walking war machines, the brood mother, the grinning
// cat, the blob and the parasite.
#include "sprites.h"

#include <cmath>

#include "art_figure.h"

namespace datakit::art
{

namespace
{

// Draws seven families of creatures and machines by turning a frame number into a pose, filling a
// Scene with simple solids and rendering it to a canvas. DrawCreature picks the family's frame
// function, which sets pose numbers, adds the solids, mostly through a Build function, and calls
// RenderSprite. Smoke, explosions, goo and the cat's fade are pixel work on the finished canvas,
// so they have to follow the render. Each call builds its own scene, and random details start from
// fixed seeds. Offsets such as e.frame - kWalk1 need the frame constants of a run to be
// consecutive.
constexpr float kPi = 3.14159265f;

float Rad(float d)
{
    return d * kPi / 180.0f;
}

// A four-legged animal: body along +z (the head end), legs in a walking
// gait. Used for the dog and the cat.
struct Beast
{
    float len = 56;    // body length
    float height = 40; // shoulder height
    // Sizes the head, ears and limb thickness as well as the trunk, so changing it rescales far
    // more than the belly.
    float girth = 12;
    Rgb coat = {140, 96, 52};
    Rgb belly = {180, 140, 90};
    Rgb eye = {255, 40, 20};
    float snout = 1.0f; // 0 = flat face (cat)
    bool cat = false;
    float tail = 1.0f;
};

// Angles are in degrees, and the defaults give a level animal on straight legs, so a frame sets
// just what differs. Leg swing is measured in the body's own frame, from straight down and
// positive toward the head, so it adds to the body's pitch.
struct BeastPose
{
    float leg[4] = {0, 0, 0, 0}; // swing of front right, front left, back right, back left
    // Bend of the lower leg against the upper one. BuildBeast flips its sign for the front legs: a
    // positive value folds a front paw toward the tail and a back paw toward the head.
    float knee[4] = {0, 0, 0, 0};
    float pitch = 0; // body nose-up
    float lift = 0;  // body raised off the ground
    float roll = 0;  // on its side
    float headPitch = 0;
    float jaw = 0; // mouth open 0..1
    float tailUp = 20;
};

// Moves diagonal pairs together: legs 0 and 3 share one phase, and legs 1 and 2 run half a cycle
// behind. For phase 1, legs 0 and 3 swing +28 degrees while legs 1 and 2 swing -28.
BeastPose BeastWalk(int phase)
{
    BeastPose p;
    float a = phase * 90.0f;
    for (int i = 0; i < 4; i++)
    {
        float ph = Rad(a + (i == 0 || i == 3 ? 0 : 180));
        p.leg[i] = 28 * std::sin(ph);
        // The cosine is positive while the swing is increasing, so a leg bends as it comes forward
        // and stays straight as it goes back. At phase 0 leg 0 has swing 0 and knee 30, while leg
        // 1 has swing 0 and knee 0.
        p.knee[i] = std::max(0.0f, 30 * std::cos(ph));
    }
    return p;
}

// With `marker`, the cat's teeth are painted green so a second render can
// find them (the fading cat keeps its grin to the last).
void BuildBeast(Scene& sc, const Beast& b, const BeastPose& p, bool marker = false)
{
    Mat3 body = RotZ(p.roll) * RotX(-p.pitch);
    Vec3 base = {0, b.height * 0.82f + p.lift, 0};
    auto at = [&](Vec3 v) { return base + body * v; };
    Material coat = Mat(b.coat, 1, 0.1f);
    Rgb belly = b.belly;
    bool cat = b.cat;
    coat.paint = [belly, cat](Vec3 l, Rgb c)
    {
        if (l.y < -4)
            return belly;
        if (cat && std::fmod(std::fabs(l.z) + 40, 8.0f) < 3.0f)
            return Scale(c, 0.6f);
        return c;
    };
    AddEllipsoid(sc, at({0, 0, 0}), {b.girth * 0.9f, b.girth, b.len * 0.5f}, coat, body);
    AddEllipsoid(sc, at({0, 1, b.len * 0.3f}), {b.girth * 1.0f, b.girth * 1.1f, b.len * 0.25f},
                 coat, body);
    // Legs.
    for (int i = 0; i < 4; i++)
    {
        float side = (i % 2 == 0) ? -1.0f : 1.0f;
        float zz = i < 2 ? b.len * 0.36f : -b.len * 0.34f;
        Vec3 hip = at({side * b.girth * 0.6f, -b.girth * 0.4f, zz});
        float up = b.height * 0.45f, low = b.height * 0.45f;
        Vec3 d1 = body * (RotX(-p.leg[i]) * Vec3{0, -1, 0});
        Vec3 knee = hip + d1 * up;
        float bend = i < 2 ? -p.knee[i] : p.knee[i];
        Vec3 d2 = body * (RotX(-(p.leg[i] + bend)) * Vec3{0, -1, 0});
        Vec3 paw = knee + d2 * low;
        Material leg = Mat(Scale(b.coat, 0.9f), 10 + i);
        AddCapsule(sc, hip, knee, b.girth * 0.38f, b.girth * 0.26f, leg);
        AddCapsule(sc, knee, paw, b.girth * 0.26f, b.girth * 0.22f, leg);
        AddEllipsoid(sc, paw + Vec3{0, 0, 1.5f}, {b.girth * 0.3f, b.girth * 0.2f, b.girth * 0.4f},
                     leg, body);
    }
    // Head.
    Mat3 head = body * RotX(-p.headPitch);
    Vec3 neck = at({0, b.girth * 0.6f, b.len * 0.45f});
    Vec3 hc = neck + head * Vec3{0, b.girth * 0.5f, b.girth * 0.6f};
    AddCapsule(sc, at({0, 2, b.len * 0.35f}), hc, b.girth * 0.6f, b.girth * 0.5f, coat);
    Material face = Mat(b.coat, 2, 0.1f);
    Rgb eye = b.eye;
    float hr = b.girth * (cat ? 0.95f : 0.75f);
    float jaw = p.jaw;
    face.paint = [eye, hr, cat, jaw, marker](Vec3 l, Rgb c)
    {
        float x = l.x / hr, y = l.y / hr, z = l.z / hr;
        if (z > 0.4f && y > 0.05f && y < 0.45f && std::fabs(std::fabs(x) - 0.38f) < 0.2f)
            return eye;
        if (cat && z > 0.3f)
        {
            // The grin: a wide crescent of teeth.
            float g = y + 0.35f - 0.4f * x * x;
            if (g < 0.05f && g > -0.22f - 0.2f * jaw && std::fabs(x) < 0.85f)
                return std::fmod(x + 2, 0.18f) < 0.03f
                           ? Rgb{90, 10, 30}
                           : (marker ? Rgb{0, 255, 0} : Rgb{250, 250, 240});
        }
        return c;
    };
    AddEllipsoid(sc, hc, {hr, hr * 0.9f, hr}, face, head);
    if (b.snout > 0)
    {
        Vec3 s0 = hc + head * Vec3{0, -hr * 0.2f, hr * 0.6f};
        Vec3 s1 = hc + head * Vec3{0, -hr * 0.3f - jaw * 3, hr * (0.6f + 1.1f * b.snout)};
        // A pale muzzle, so that seen head on the snout stands out from the
        // head with the black nose at its tip.
        AddCapsule(sc, s0, s1, hr * 0.55f, hr * 0.4f, Mat(Mix(b.coat, b.belly, 0.7f), 3, 0.1f));
        AddSphere(sc, s1 + head * Vec3{0, hr * 0.15f, hr * 0.25f}, hr * 0.18f,
                  Mat({20, 16, 14}, 3, 0.6f));
        if (jaw > 0)
        {
            Vec3 j1 = hc + head * Vec3{0, -hr * 0.7f - jaw * 6, hr * (0.5f + 1.0f * b.snout)};
            AddCapsule(sc, s0 + head * Vec3{0, -hr * 0.4f, 0}, j1, hr * 0.4f, hr * 0.3f,
                       Mat(Scale(b.coat, 0.9f), 4));
            AddCapsule(sc, s0 + head * Vec3{0, -hr * 0.5f, hr * 0.3f},
                       s1 + head * Vec3{0, -hr * 0.45f - jaw * 2, 0}, hr * 0.28f, hr * 0.2f,
                       Mat({160, 20, 30}, 5));
        }
    }
    // Ears.
    for (float side : {-1.0f, 1.0f})
    {
        Vec3 e0 = hc + head * Vec3{side * hr * 0.5f, hr * 0.6f, -hr * 0.1f};
        Vec3 e1 = hc + head * Vec3{side * hr * (cat ? 0.75f : 1.0f), hr * (cat ? 1.6f : 1.3f),
                                   -hr * 0.3f};
        AddCapsule(sc, e0, e1, hr * 0.35f, hr * 0.05f + 0.4f, Mat(Scale(b.coat, 0.8f), 6));
    }
    // Tail.
    if (b.tail > 0)
    {
        Vec3 t0 = at({0, b.girth * 0.4f, -b.len * 0.48f});
        Vec3 t1 = t0 + body * (RotX(-p.tailUp - 110) * Vec3{0, 0, b.len * 0.45f * b.tail});
        AddCapsule(sc, t0, t1, b.girth * 0.25f, b.girth * 0.12f, Mat(b.coat, 7));
    }
}

// A dog is an animal at the player's knee and hip, never up to the eye (the
// middle row of the sprite): even its pricked ears stay well below it.
Beast Dog()
{
    Beast b;
    b.len = 50;
    b.height = 33;
    b.girth = 9.5f;
    b.coat = {124, 86, 50};
    b.belly = {196, 156, 104};
    b.eye = {255, 50, 30};
    return b;
}

Beast Cat()
{
    Beast b;
    b.len = 64;
    b.height = 44;
    b.girth = 16;
    b.coat = {200, 60, 200};
    b.belly = {240, 170, 230};
    b.eye = {250, 240, 40};
    b.snout = 0;
    b.cat = true;
    b.tail = 1.3f;
    return b;
}

Canvas DogFrame(const SpriteEntry& e)
{
    Beast b = Dog();
    BeastPose p;
    Place place = Place::Stand;
    float pitch = 0, yaw = -10;
    int view = 0;
    bool blood = false;
    switch (e.frame)
    {
        case kWalk1:
        case kWalk2:
        case kWalk3:
        case kWalk4:
            p = BeastWalk(e.frame - kWalk1);
            view = e.view;
            yaw = 0;
            // Seen from above, as the player looks down at a dog: the back
            // and the muzzle show behind and before the head, and the views
            // straight on and from behind turn a little so the body shows.
            pitch = 24;
            yaw = (view == 0 || view == 4) ? 20.0f : 0.0f;
            p.tailUp = 70; // carried straight out behind, not up
            break;
        case kAttack1:
            p.leg[0] = p.leg[1] = 20;
            p.leg[2] = p.leg[3] = -30;
            p.knee[2] = p.knee[3] = 60;
            p.pitch = 15;
            p.jaw = 0.5f;
            break;
        case kAttack2:
            p.leg[0] = p.leg[1] = 60;
            p.leg[2] = p.leg[3] = -50;
            p.pitch = 25;
            p.lift = 14;
            p.jaw = 1;
            place = Place::Float;
            break;
        case kAttack3:
            p.leg[0] = p.leg[1] = 30;
            p.knee[0] = p.knee[1] = 40;
            p.pitch = -10;
            p.jaw = 0.8f;
            break;
        case kDie1:
            p.pitch = 30;
            p.roll = 20;
            p.jaw = 1;
            p.leg[0] = 40;
            p.leg[1] = -20;
            break;
        case kDie2:
            p.roll = 60;
            p.jaw = 0.6f;
            place = Place::Centre;
            break;
        case kDie3:
            p.roll = 85;
            p.leg[0] = p.leg[1] = 30;
            place = Place::Centre;
            pitch = 30;
            break;
        case kDead:
            p.roll = 90;
            p.leg[0] = 40;
            p.leg[2] = -30;
            p.headPitch = 30;
            p.tailUp = -40;
            place = Place::Centre;
            pitch = 40;
            blood = true;
            break;
        default:
            break;
    }
    Scene sc;
    BuildBeast(sc, b, p);
    if (blood)
        AddEllipsoid(sc, {-20, 0.5f, 0}, {26, 0.6f, 18}, Mat({120, 0, 0}, 20, 0.3f));
    return RenderSprite(sc, view, place, pitch, yaw, 0.8f, 90);
}

// --- Machines ----------------------------------------------------------

Material Steel(Rgb c, int g, float shine = 0.4f)
{
    return Mat(c, g, shine);
}

// The war mech: a cockpit on two legs, rocket pods on the shoulders and a
// gun on each arm.
void BuildMech(Scene& sc, int walk, int flash, float slump)
{
    Rgb hull = {150, 140, 70};
    // A walk of -1 means standing. In C++ -1 % 2 is -1, not 1, so the standing mech gets no lift.
    float lift = (walk % 2 == 1) ? 2.0f : 0.0f;
    // The stride changes sides every two frames and the lift every frame: 0 and 1 hold one stride,
    // low then raised, and 2 and 3 hold the opposite one.
    float sway = walk < 0 ? 0 : ((walk / 2) % 2 ? -1.0f : 1.0f);
    Mat3 tilt = RotZ(slump * 20) * RotX(-slump * 10);
    Vec3 torso = Vec3{0, 78 + lift - slump * 20, 0};
    auto T = [&](Vec3 v) { return torso + tilt * v; };
    Material body = Steel(hull, 1);
    body.paint = [](Vec3 l, Rgb c)
    {
        if (l.z > 10 && l.y > 2 && l.y < 7 && std::fabs(l.x) < 12)
            return Rgb{255, 40, 20};
        if (std::fabs(l.y + 10) < 1.5f)
            return Rgb{40, 40, 40};
        return c;
    };
    AddBox(sc, T({0, 0, 0}), {20, 16, 14}, body, tilt);
    AddBox(sc, T({0, -18, -2}), {12, 4, 10}, Steel({70, 70, 74}, 2), tilt);
    for (float side : {-1.0f, 1.0f})
    {
        // Rocket pods.
        Material pod = Steel({120, 40, 30}, 3);
        pod.paint = [](Vec3 l, Rgb c)
        {
            // The z test keeps the openings on the front face. Taking absolute values mirrors the
            // pattern, so a pod shows three columns and three rows, the middle ones 5 units wide
            // and the outer ones 2.5.
            if (l.z > 6.5f && std::fmod(std::fabs(l.x) + 10, 5.0f) < 2.5f &&
                std::fmod(std::fabs(l.y) + 10, 5.0f) < 2.5f)
                return Rgb{20, 20, 20};
            return c;
        };
        AddBox(sc, T({side * 28, 12, 0}), {9, 8, 7}, pod, tilt);
        // Flash values 1 and 2 light the pods on the negative and positive x side, and 3 and 4 the
        // arm guns in the same order. With 0 nothing is lit.
        if ((flash == 1 && side < 0) || (flash == 2 && side > 0))
            AddSphere(sc, T({side * 28, 12, 14}), 9, Glow({255, 220, 90}, 9));
        // Arm guns.
        Vec3 sh = T({side * 23, -2, 0});
        Vec3 el = sh + Vec3{side * 4, -16, 4};
        AddCapsule(sc, sh, el, 5, 4, Steel({90, 90, 96}, 4));
        AddBox(sc, el + Vec3{0, -2, 8}, {5, 5, 10}, Steel({70, 72, 78}, 4), tilt);
        AddCylinder(sc, el + Vec3{0, -1, 16}, el + Vec3{0, -1, 28}, 2, 2, Steel({50, 50, 54}, 4));
        if ((flash == 3 && side < 0) || (flash == 4 && side > 0))
            AddSphere(sc, el + Vec3{0, -1, 32}, 7, Glow({255, 230, 100}, 9));
    }
    // Legs: thigh forward, shin back, big feet.
    for (int i = 0; i < 2; i++)
    {
        float side = i == 0 ? -1.0f : 1.0f;
        float swing = walk < 0 ? 0 : sway * side * 18;
        Vec3 hip = T({side * 12, -18, 0});
        Vec3 knee = hip + Vec3{side * 3, -26 + slump * 10, 10 + swing * 0.5f};
        // The ankle is set from the floor and not through T(), so the feet stay planted while a
        // slump lowers and tilts the hull. The foot box is centred 4 lower, at height 4, and
        // reaches down to 0.
        Vec3 ankle = Vec3{side * 14, 8, swing * 0.6f};
        AddCapsule(sc, hip, knee, 7, 6, Steel(hull, 5 + i));
        AddCapsule(sc, knee, ankle, 6, 5, Steel({110, 104, 60}, 5 + i));
        AddBox(sc, ankle + Vec3{0, -4, 3}, {8, 4, 13}, Steel({80, 80, 84}, 5 + i));
        AddSphere(sc, knee, 7, Steel({70, 70, 74}, 5 + i));
    }
}

// The siege robot: a turret on four spider legs with a rocket launcher.
void BuildSpider(Scene& sc, int walk, bool flash, float slump)
{
    Rgb hull = {40, 90, 170};
    Vec3 c = {0, 56 - slump * 30, 0};
    Mat3 tilt = RotZ(slump * 25);
    Material body = Steel(hull, 1);
    body.paint = [](Vec3 l, Rgb col)
    {
        if (l.z > 14 && l.y > 0 && l.y < 5 && std::fabs(l.x) < 4)
            return Rgb{80, 255, 80};
        return col;
    };
    AddEllipsoid(sc, c, {24, 14, 20}, body, tilt);
    AddBox(sc, c + tilt * Vec3{0, 16, 0}, {14, 8, 14}, Steel({30, 70, 140}, 2), tilt);
    Vec3 gun0 = c + tilt * Vec3{0, 22, 4};
    AddCylinder(sc, gun0 + Vec3{0, 0, -14}, gun0 + Vec3{0, 4, 30}, 7, 7, Steel({50, 54, 60}, 3));
    AddCylinder(sc, gun0 + Vec3{0, 3.6f, 26}, gun0 + Vec3{0, 4.4f, 34}, 9, 9,
                Steel({30, 30, 32}, 3));
    if (flash)
        AddSphere(sc, gun0 + Vec3{0, 5, 40}, 11, Glow({255, 220, 90}, 9));
    for (int i = 0; i < 4; i++)
    {
        float ang = 45 + 90 * i;
        // Legs at opposite corners share a phase, because i % 2 pairs 0 with 2 and 1 with 3. On
        // walk 1 the even legs turn +14 degrees and the odd ones -14; a standing robot gets no
        // turn.
        float ph = walk < 0 ? 0 : std::sin(Rad(walk * 90 + (i % 2) * 180)) * 14;
        Vec3 dir = RotY(ang + ph) * Vec3{0, 0, 1};
        Vec3 hip = c + dir * 16;
        Vec3 knee = hip + dir * 20 + Vec3{0, 24 - slump * 10, 0};
        // Subtracting hip.y cancels the body height, so the foot rests at y = 2 however far the
        // slump drops the hull.
        Vec3 foot = hip + dir * 38 + Vec3{0, -hip.y + 2, 0};
        // Raises one diagonal pair per frame, swapping pairs each step. The walk >= 0 test keeps
        // the four feet down when standing.
        if (walk >= 0 && (walk + i) % 2 == 0)
            foot.y += 4;
        AddCapsule(sc, hip, knee, 5, 4, Steel({150, 150, 160}, 4 + i));
        AddCapsule(sc, knee, foot, 4, 2, Steel({180, 180, 190}, 4 + i));
        AddSphere(sc, knee, 5, Steel({50, 60, 70}, 4 + i));
    }
}

// Paints bursts over a finished canvas. Centres are picked inside the box around the pixels
// already drawn, measured once before the first burst so that the bursts don't widen their own
// area. An empty canvas is left as it was. The bursts share one random stream, so an extra Uniform
// call would move the ones after it.
void Explosions(Canvas& c, uint32_t seed, int count, float size)
{
    Rng r = MakeRng(seed);
    int x0, y0, x1, y1;
    if (!OpaqueBounds(c, &x0, &y0, &x1, &y1))
        return;
    for (int k = 0; k < count; k++)
    {
        float cx = x0 + Uniform(r) * (x1 - x0), cy = y0 + Uniform(r) * (y1 - y0);
        float rad = size * (0.6f + Uniform(r) * 0.7f);
        for (int y = static_cast<int>(cy - rad); y <= cy + rad; y++)
            for (int x = static_cast<int>(cx - rad); x <= cx + rad; x++)
            {
                // Distance is scaled so that 1 is the rim, and the noise added to it makes the
                // edge and the colour rings ragged. Using seed + k gives each burst a different
                // outline.
                float d = std::hypot(x - cx, y - cy) / rad +
                          0.4f * (Noise(x * 0.35f, y * 0.35f, 0, seed + k) - 0.5f);
                if (d < 1)
                    Put(c, x, y,
                        d < 0.35f ? Rgb{255, 255, 210}
                                  : (d < 0.65f ? Rgb{255, 200, 40} : Rgb{220, 70, 10}));
            }
    }
}

// Stacks discs upward from (x, y), 5 rows apart and each 0.6 wider in radius than the last. Four
// puffs from row 100 sit at rows 100, 95, 90 and 85, with radii from 2.5 to 4.3.
void SmokeWisps(Canvas& c, float x, float y, int n)
{
    for (int k = 0; k < n; k++)
        FillCircle(c, x + std::sin(k * 1.7f) * 3, y - k * 5.0f, 2.5f + k * 0.6f,
                   k % 2 ? Rgb{150, 150, 150} : Rgb{190, 190, 190});
}

Canvas Wreck(uint32_t seed, Rgb hull)
{
    Scene sc;
    Rng r = MakeRng(seed);
    for (int k = 0; k < 12; k++)
    {
        Vec3 p = {(Uniform(r) - 0.5f) * 70, 3 + Uniform(r) * 10, (Uniform(r) - 0.5f) * 30};
        // The wreck has always drawn the tilt, the turn, the shade and then
        // the size of each piece.
        float tilt = Uniform(r) * 30;
        float turn = Uniform(r) * 90;
        float shade = 0.5f + Uniform(r) * 0.5f;
        Vec3 half = {4 + Uniform(r) * 8, 2 + Uniform(r) * 5, 4 + Uniform(r) * 6};
        AddBox(sc, p, half, Steel(Scale(hull, shade), k), RotY(turn) * RotX(tilt));
    }
    Canvas c = RenderSprite(sc, 0, Place::Centre, 30);
    Explosions(c, seed + 1, 3, 5);
    SmokeWisps(c, 64, 100, 4);
    return c;
}

Canvas MechaFrame(const SpriteEntry& e)
{
    Scene sc;
    switch (e.frame)
    {
        case kWalk1:
        case kWalk2:
        case kWalk3:
        case kWalk4:
            BuildMech(sc, e.frame - kWalk1, 0, 0);
            break;
        case kAttack1:
            BuildMech(sc, -1, 1, 0);
            break;
        case kAttack2:
            BuildMech(sc, -1, 2, 0);
            break;
        case kFire:
            BuildMech(sc, -1, 3, 0);
            break;
        case kFire2:
            BuildMech(sc, -1, 4, 0);
            break;
        case kAim:
        {
            BuildMech(sc, -1, 0, 0);
            Canvas c = RenderSprite(sc, 0, Place::Stand, 6, -15);
            // The smoke is placed in canvas pixels near the two shoulders, so it won't follow if
            // the pose, pitch or yaw of this frame is changed.
            SmokeWisps(c, 40, 60, 5);
            SmokeWisps(c, 92, 60, 4);
            return c;
        }
        case kDie1:
        case kDie2:
        case kDie3:
        {
            // Each step sinks the hull further and adds fire. For k = 2 the slump is 0.6, which
            // lowers the torso by 12, with 6 bursts of base size 13.
            int k = e.frame - kDie1;
            BuildMech(sc, -1, 0, 0.3f * k);
            Canvas c = RenderSprite(sc, 0, Place::Stand, 6, -15);
            Explosions(c, 200 + k, 2 + k * 2, 9 + k * 2);
            return c;
        }
        case kDead:
            // This colour repeats the hull colour in BuildMech. Change both together, or the
            // debris will no longer match the machine.
            return Wreck(210, {150, 140, 70});
        default:
            BuildMech(sc, -1, 0, 0);
            break;
    }
    return RenderSprite(sc, 0, Place::Stand, 6, -15);
}

Canvas GiftFrame(const SpriteEntry& e)
{
    Scene sc;
    switch (e.frame)
    {
        case kWalk1:
        case kWalk2:
        case kWalk3:
        case kWalk4:
            BuildSpider(sc, e.frame - kWalk1, false, 0);
            break;
        case kFire:
            BuildSpider(sc, -1, true, 0);
            break;
        case kDie1:
        case kDie2:
        case kDie3:
        {
            // Collapse steps as for the mech, but the slump weighs more here: at k = 2 the body
            // centre falls from 56 to 38 while the feet stay on the floor.
            int k = e.frame - kDie1;
            BuildSpider(sc, -1, false, 0.3f * k);
            Canvas c = RenderSprite(sc, 0, Place::Stand, 10, -20);
            Explosions(c, 220 + k, 2 + k * 2, 9 + k * 2);
            return c;
        }
        case kDead:
            return Wreck(230, {40, 90, 170});
        default:
            BuildSpider(sc, -1, false, 0);
            break;
    }
    return RenderSprite(sc, 0, Place::Stand, 10, -20);
}

// --- Brood mother --------------------------------------------------------

void BuildBrood(Scene& sc, int walk, float swell, float mouth, float deflate)
{
    Rgb skin = {230, 160, 170};
    Rgb sac = {200, 70, 170};
    // Share of full height that is left. At deflate 0 the sac's centre is at 38 with a vertical
    // radius of 32; at 0.9 they are 11 and 6.8, while the sac grows 9 units wider to each side, so
    // it flattens outward.
    float h = 1 - deflate;
    Material sacM = Mat(sac, 1, 0.5f);
    sacM.paint = [](Vec3 l, Rgb c)
    {
        float v = std::sin(l.x * 0.4f + std::sin(l.y * 0.3f) * 2) * std::sin(l.y * 0.25f);
        if (v > 0.8f)
            return Rgb{120, 30, 90};
        return c;
    };
    Vec3 sacC = {0, 8 + 30 * h, -4};
    AddEllipsoid(sc, sacC, {36 * (1 + 0.1f * swell) + deflate * 10, 28 * h + 4, 30}, sacM);
    // Legs.
    for (int i = 0; i < 6; i++)
    {
        float side = i < 3 ? -1.0f : 1.0f;
        float z = (i % 3 - 1) * 16.0f;
        // Each leg runs 60 degrees behind its neighbour, so the steps ripple along the body
        // instead of landing together. The feet move 1.5 times as far as the knees.
        float ph = walk < 0 ? 0 : std::sin(Rad(walk * 90 + i * 60)) * 8;
        Vec3 hip = {side * 22, 14 + 20 * h, z};
        Vec3 knee = {side * 44, 34 * h + 8, z + ph};
        Vec3 foot = {side * 50, 1, z + ph * 1.5f};
        AddCapsule(sc, hip, knee, 3, 2.5f, Mat({120, 70, 90}, 10 + i));
        AddCapsule(sc, knee, foot, 2.5f, 1, Mat({120, 70, 90}, 10 + i));
    }
    // A nearly empty sac has no upper body. In the dying frames deflate rises by 0.14 a step, so
    // the body is still there at 0.70 in kDie6 and gone at 0.84 in kDie7.
    if (deflate > 0.8f)
        return;
    // The mother's upper body rising out of the sac.
    Vec3 waist = {0, 50 * h + 12, 8};
    Vec3 chest = waist + Vec3{0, 22, 4};
    AddCapsule(sc, waist, chest, 10, 12, Mat(skin, 2, 0.2f));
    Material head = Mat(skin, 3, 0.2f);
    head.paint = [mouth](Vec3 l, Rgb c)
    {
        if (l.z > 3 && l.y > 0 && l.y < 3 && std::fabs(std::fabs(l.x) - 2.5f) < 1.3f)
            return Rgb{255, 230, 60};
        // The mouth grows down and sideways from a fixed upper edge: 1 unit high and 4 wide when
        // shut, 5 high and 8 wide when fully open.
        if (l.z > 3 && l.y < -2 && l.y > -3 - 4 * mouth && std::fabs(l.x) < 2 + 2 * mouth)
            return Rgb{90, 10, 20};
        return c;
    };
    AddEllipsoid(sc, chest + Vec3{0, 14, 2}, {7, 8, 7}, head);
    AddEllipsoid(sc, chest + Vec3{0, 18, -3}, {8, 6, 6}, Mat({60, 20, 40}, 3));
    for (float side : {-1.0f, 1.0f})
    {
        Vec3 sh = chest + Vec3{side * 10, 4, 0};
        Vec3 el = sh + Vec3{side * 10, -10 + swell * 10, 6};
        // The smallest swell above zero throws the hands up, 12 above the elbow, where at rest
        // they hang 10 below it.
        Vec3 ha = el + Vec3{side * 2, swell > 0 ? 12.0f : -10.0f, 8};
        AddCapsule(sc, sh, el, 3.5f, 3, Mat(skin, 4));
        AddCapsule(sc, el, ha, 3, 2.5f, Mat(skin, 4));
    }
}

// Takes its own copy of the canvas and returns it with slime added, or unchanged if nothing was
// drawn on it. Each blob gets a highlight to the upper left and four droplets at 1.8 times its
// radius, which is outside its edge.
Canvas Goo(Canvas c, uint32_t seed, int count, float size)
{
    Rng r = MakeRng(seed);
    int x0, y0, x1, y1;
    if (!OpaqueBounds(c, &x0, &y0, &x1, &y1))
        return c;
    for (int k = 0; k < count; k++)
    {
        float cx = x0 + Uniform(r) * (x1 - x0), cy = y0 + Uniform(r) * (y1 - y0);
        float rad = size * (0.5f + Uniform(r));
        FillCircle(c, cx, cy, rad, {200, 230, 80});
        FillCircle(c, cx - rad * 0.3f, cy - rad * 0.3f, rad * 0.4f, {240, 255, 170});
        for (int d = 0; d < 4; d++)
        {
            float a = Uniform(r) * 2 * kPi;
            FillCircle(c, cx + std::cos(a) * rad * 1.8f, cy + std::sin(a) * rad * 1.8f, rad * 0.35f,
                       {180, 220, 60});
        }
    }
    return c;
}

Canvas MistyFrame(const SpriteEntry& e)
{
    Scene sc;
    switch (e.frame)
    {
        case kWalk1:
        case kWalk2:
        case kWalk3:
        case kWalk4:
            BuildBrood(sc, e.frame - kWalk1, 0, 0, 0);
            break;
        case kAttack1:
        case kSpecial1:
        case kSpecial2:
            // The bracket is 0 for kAttack1 and 1 for the two special frames, so the sac swells to
            // 0.4 and 0.5.
            BuildBrood(sc, -1, 0.4f + 0.1f * (e.frame - kAttack1 == 0 ? 0 : 1), 0.3f, 0);
            break;
        case kAttack2:
            BuildBrood(sc, -1, 1.0f, 1.0f, 0);
            break;
        case kAttack3:
        {
            BuildBrood(sc, -1, 0.6f, 1.0f, 0);
            // A parasite dropping out under the sac.
            AddSphere(sc, {6, 6, 30}, 6, Mat({90, 60, 40}, 30, 0.3f));
            for (int k = -1; k <= 1; k += 2)
                AddCapsule(sc, {6 + k * 4.0f, 6, 30}, {6 + k * 10.0f, 1, 34}, 1.2f, 0.8f,
                           Mat({70, 40, 30}, 31));
            Canvas c = RenderSprite(sc, 0, Place::Stand, 10, -10);
            return Goo(c, 240, 2, 3);
        }
        case kDie1:
        case kDie2:
        case kDie3:
        case kDie4:
        case kDie5:
        case kDie6:
        case kDie7:
        {
            // One number drives the whole collapse: swell falls from 1.0 to 0.1 over k = 0..6,
            // deflate climbs to 0.84, the camera pitch goes from 10 to 28, and the slime grows
            // from 3 blobs to 9.
            int k = e.frame - kDie1;
            BuildBrood(sc, -1, 1.0f - k * 0.15f, 1.0f, k * 0.14f);
            Canvas c = RenderSprite(sc, 0, Place::Stand, 10 + k * 3, -10);
            return Goo(c, 250 + k, 3 + k, 4 + k * 0.5f);
        }
        case kDead:
        {
            BuildBrood(sc, -1, 0, 0, 0.9f);
            Canvas c = RenderSprite(sc, 0, Place::Centre, 40, -10);
            return Goo(c, 260, 5, 3);
        }
        default:
            BuildBrood(sc, -1, 0, 0, 0);
            break;
    }
    return RenderSprite(sc, 0, Place::Stand, 10, -10);
}

// --- Grinning cat ------------------------------------------------------

// Removes the body pixel by pixel in an ordered pattern as `fade` rises
// (0..1), keeping the pixels of the grin (marked green in `teeth`).
void FadeAway(Canvas& c, const Canvas& teeth, float fade)
{
    // Holds each of 0..15 once, spread out so that the holes stay evenly scattered. A pixel's
    // threshold depends on its position alone, so one removed at a low fade is also gone at a
    // higher one.
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < 128; y++)
        for (int x = 0; x < 128; x++)
        {
            Px& p = At(c, x, y);
            if (p.a == 0)
                continue;
            const Px& t = At(teeth, x, y);
            // Tests for green with some slack, since shading can darken the marker colour. Both
            // canvases must come from the same pose and camera, as pixels are compared one to one.
            bool tooth = t.a != 0 && t.g > 90 && t.r < 40 && t.b < 40;
            // Thresholds run from 0.03125 to 0.96875. A fade of 1/9 clears 2 pixels in 16, those
            // with 0 and 1 in the table; a fade of 1 clears everything but the teeth.
            float th = (bayer[y & 3][x & 3] + 0.5f) / 16.0f;
            if (!tooth && th < fade)
                p = Px{};
        }
}

Canvas CheshyreFrame(const SpriteEntry& e)
{
    Beast b = Cat();
    Scene sc;
    BeastPose p;
    float yaw = 25;
    Place place = Place::Stand;
    float pitch = 0;
    // The turns cancel out: front legs at -35 against a body pitch of 40 stand 5 degrees off
    // vertical, and headPitch -40 levels the face.
    auto sitting = [&]()
    {
        BeastPose s;
        s.pitch = 40;
        s.leg[0] = s.leg[1] = -35;
        s.leg[2] = s.leg[3] = 70;
        s.knee[2] = s.knee[3] = 140;
        s.headPitch = -40;
        s.tailUp = 70;
        return s;
    };
    switch (e.frame)
    {
        case kWalk1:
        case kWalk2:
        case kWalk3:
        case kWalk4:
            p = BeastWalk(e.frame - kWalk1);
            p.jaw = 0.2f;
            break;
        case kAttack1:
        case kAttack2:
        case kAttack3:
        {
            p = sitting();
            int k = e.frame - kAttack1;
            p.pitch = 55;
            // Alternates the striking front paw: k = 0 and 2 raise leg 0 by 60 degrees, k = 1
            // raises leg 1 by 100. The negative knee stretches the lower leg a further 40 degrees
            // forward instead of folding it.
            p.leg[k % 2] = 60 + 40 * (k == 1);
            p.knee[k % 2] = -40;
            p.jaw = 1;
            break;
        }
        case kDie1:
            p = sitting();
            p.roll = 15;
            p.jaw = 1;
            p.headPitch = -55;
            break;
        case kSpecial1:
            p.roll = 90;
            place = Place::Centre;
            pitch = 30;
            break;
        default:
        {
            p = sitting();
            p.jaw = 0.3f;
            break;
        }
    }
    BuildBeast(sc, b, p);
    Canvas c = RenderSprite(sc, 0, place, pitch, yaw);
    // These frames have no case of their own above and fall to the sitting default, so the cat
    // keeps one pose while it fades.
    if (e.frame >= kDie2 && e.frame <= kDead)
    {
        // The body fades away until only the grin is left.
        Scene marked;
        BuildBeast(marked, b, p, true);
        Canvas teeth = RenderSprite(marked, 0, place, pitch, yaw);
        // Rises by one ninth per frame, from 1/9 at kDie2, so it would reach 1 on the ninth frame
        // of the run.
        float fade = (e.frame - kDie2 + 1) / 9.0f;
        FadeAway(c, teeth, fade);
    }
    return c;
}

// --- Blob and parasite -----------------------------------------------------

Canvas BlobFrame(const SpriteEntry& e)
{
    Scene sc;
    Rgb slime = {80, 200, 60};
    float sx = 1, sy = 1, reach = 0;
    float puddle = 0;
    switch (e.frame)
    {
        case kWalk1:
            sx = 1.1f;
            sy = 0.9f;
            break;
        case kWalk2:
            sx = 0.95f;
            sy = 1.05f;
            break;
        case kWalk3:
            sx = 0.9f;
            sy = 1.12f;
            break;
        case kWalk4:
            sx = 1.05f;
            sy = 0.97f;
            break;
        case kAttack1:
            sx = 0.85f;
            sy = 1.25f;
            break;
        case kAttack2:
            sx = 0.9f;
            sy = 1.1f;
            reach = 1;
            break;
        case kDie1:
            sx = 1.3f;
            sy = 0.7f;
            break;
        case kDie2:
            puddle = 0.5f;
            break;
        case kDie3:
            puddle = 0.8f;
            break;
        case kDead:
        case kDie4:
            puddle = 1;
            break;
        default:
            break;
    }
    // Melting trades height for width: at puddle 1, h drops from 34 to 3.4 and w grows from 30 to
    // 48. The body is centred at height h with vertical radius h, so it touches the floor at every
    // stage.
    float h = 34 * sy * (1 - puddle * 0.9f);
    float w = 30 * sx * (1 + puddle * 0.6f);
    Material m = Mat(slime, 1, 0.8f);
    m.paint = [](Vec3 l, Rgb c)
    {
        float n = std::sin(l.x * 0.5f) * std::sin(l.y * 0.6f + l.z * 0.3f);
        return n > 0.7f ? Rgb{150, 240, 100} : c;
    };
    AddEllipsoid(sc, {0, h, 0}, {w, h, w * 0.8f}, m);
    AddEllipsoid(sc, {0, 1, 0}, {w * 1.2f, 2, w}, Mat({60, 160, 40}, 2, 0.6f));
    // The eyes last through kDie3, where puddle is 0.8, and are left out once the blob is flat.
    if (puddle < 0.9f)
        for (float side : {-1.0f, 1.0f})
        {
            Vec3 ec = {side * w * 0.3f, h * 1.3f + 2, w * 0.55f};
            AddSphere(sc, ec, 5, Mat({250, 250, 240}, 3, 0.6f));
            AddSphere(sc, ec + Vec3{0, 0, 4}, 2.4f, Mat({200, 20, 20}, 4));
        }
    if (reach > 0)
        AddCapsule(sc, {w * 0.4f, h * 1.2f, 10}, {-w * 1.4f, h * 1.2f, 46}, 8, 5,
                   Mat(slime, 5, 0.8f));
    Canvas c = RenderSprite(sc, 0, puddle > 0 ? Place::Centre : Place::Stand, puddle > 0 ? 25 : 8);
    if (e.frame == kDead || e.frame == kDie4)
    {
        // kDie4 and kDead share the same puddle shape. Separate seeds move the bubbles, so the two
        // frames differ.
        Rng r = MakeRng(e.frame == kDead ? 270 : 271);
        for (int k = 0; k < 6; k++)
        {
            float bx = 34 + Uniform(r) * 60, by = 106 + Uniform(r) * 16;
            FillCircle(c, bx, by, 1.5f + Uniform(r) * 3, {170, 255, 120});
        }
    }
    return c;
}

Canvas ParasiteFrame(const SpriteEntry& e)
{
    Scene sc;
    float rear = 0, flip = 0, curl = 0, jaw = 0.2f;
    int walk = -1;
    switch (e.frame)
    {
        case kWalk1:
            walk = 0;
            break;
        case kWalk2:
            walk = 1;
            break;
        case kAttack1:
            rear = 25;
            jaw = 0.8f;
            break;
        case kAttack2:
            rear = 40;
            jaw = 1;
            break;
        case kDie1:
            flip = 120;
            break;
        case kDie2:
            flip = 170;
            curl = 0.5f;
            break;
        case kDead:
            flip = 180;
            curl = 1;
            break;
        default:
            break;
    }
    // Body parts are placed as c + body * offset, so legs and jaws turn with the shell about its
    // centre, both when it rears up and when it flips over.
    Mat3 body = RotZ(flip) * RotX(-rear);
    Vec3 c = {0, 12, 0};
    Material shell = Mat({110, 70, 40}, 1, 0.6f);
    shell.paint = [](Vec3 l, Rgb col)
    {
        if (l.z > 8 && l.y > 0 && std::fabs(std::fabs(l.x) - 3) < 1.5f)
            return Rgb{255, 40, 20};
        // Dark bands 1.2 units wide, one every 6 along the shell. Adding 40 keeps the fmod
        // argument positive over the shell's length of -14 to 14, so the bands stay regular behind
        // the middle.
        if (std::fabs(std::fmod(l.z + 40, 6.0f) - 3) < 0.6f)
            return Scale(col, 0.6f);
        return col;
    };
    AddEllipsoid(sc, c, {12, 8, 14}, shell, body);
    for (int i = 0; i < 6; i++)
    {
        float side = i < 3 ? -1.0f : 1.0f;
        float z = (i % 3 - 1) * 8.0f;
        // A step is half a cycle, so the second walking frame reverses each leg's swing: leg 1
        // goes from about +4.3 to -4.3. Two frames are enough to loop.
        float ph = walk < 0 ? 0 : std::sin(Rad(walk * 180 + i * 60)) * 5;
        Vec3 hip = c + body * Vec3{side * 9, -2, z};
        Vec3 knee = c + body * Vec3{side * 18, 6 - curl * 10, z + ph};
        // Uncurled, the foot is 12 below a centre that is 12 high, so it meets the floor. Full
        // curl draws it in from 22 to 10 sideways and up to 2 above the centre, folding the legs
        // over the belly.
        Vec3 foot = c + body * Vec3{side * (22 - curl * 12), -12 + curl * 14, z + ph * 1.5f};
        AddCapsule(sc, hip, knee, 1.6f, 1.2f, Mat({80, 50, 30}, 10 + i));
        AddCapsule(sc, knee, foot, 1.2f, 0.6f, Mat({80, 50, 30}, 10 + i));
    }
    for (float side : {-1.0f, 1.0f})
    {
        Vec3 m0 = c + body * Vec3{side * 3, -1, 12};
        Vec3 m1 = c + body * Vec3{side * (3 + 4 * jaw), -2, 20};
        AddCapsule(sc, m0, m1, 1.6f, 0.6f, Mat({220, 200, 170}, 20));
    }
    // Past 100 degrees the creature counts as overturned, which covers kDie1, kDie2 and kDead.
    // They get the stain and are placed by Place::Centre instead of Place::Stand.
    if (flip > 100)
        AddEllipsoid(sc, {0, 0.5f, 0}, {18, 0.6f, 12}, Mat({150, 200, 40}, 21, 0.4f));
    return RenderSprite(sc, 0, flip > 100 ? Place::Centre : Place::Stand, 20, -15, 1.6f);
}

} // namespace

// The cases have to match the families that DrawSprite sends here. One added there but not here
// ends up as the empty canvas of the default case.
Canvas DrawCreature(const SpriteEntry& e)
{
    switch (e.fam)
    {
        case Fam::Dog:
            return DogFrame(e);
        case Fam::Mecha:
            return MechaFrame(e);
        case Fam::Gift:
            return GiftFrame(e);
        case Fam::Misty:
            return MistyFrame(e);
        case Fam::Cheshyre:
            return CheshyreFrame(e);
        case Fam::Blob:
            return BlobFrame(e);
        case Fam::Parasite:
            return ParasiteFrame(e);
        default:
            return MakeCanvas(128, 128);
    }
}

} // namespace datakit::art
