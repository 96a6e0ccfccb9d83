// The demo-making player: a plan of steps flown one frame at a time.
#include "support/autopilot.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "act1/act1.h"
#include "draw/draw.h"
#include "game/demo.h"
#include "in/in.h"
#include "main/codes_map.h"
#include "main/records.h"
#include "state/state.h"
#include "support/fake_input.h"

namespace
{

constexpr double PI = 3.14159265358979;
constexpr int KEYS[] = {sc_UpArrow, sc_DownArrow, sc_LeftArrow, sc_RightArrow,
                        sc_LShift,  sc_Control,   sc_Space,     sc_1,
                        sc_2,       sc_3,         sc_4};

std::vector<AutopilotStep> plan;
size_t next;
bool fight;
int frame, stepFrames, firePhase, usePhase, takePhase;
bool wanted[NumCodes];

// The door standing on tile (x, y), -1 for none.
int DoorAt(int x, int y)
{
    for (int d = 0; d < doornum; d++)
        if (doorobjlist[d].tilex == x && doorobjlist[d].tiley == y)
            return d;
    return -1;
}

bool IsDoor(int x, int y)
{
    return DoorAt(x, y) >= 0;
}

bool CanOpen(int door)
{
    const int lock = doorobjlist[door].lock;
    if (lock >= 1 && lock <= 4)
        return gamestate.keys & (1 << (lock - 1));
    return lock == 0;
}

// The classes that fight the player: the soldiers, the dogs, the mutants,
// the bosses and the creatures.
bool IsFoe(const objstruct* ob)
{
    switch (ob->objclass)
    {
        case cls_grd:
        case cls_ofc:
        case cls_ss:
        case cls_dog:
        case cls_boss:
        case cls_schabb:
        case cls_fake:
        case cls_mecha:
        case cls_mut:
        case cls_bb:
        case cls_dude:
        case cls_fakecar:
        case cls_cheshyre:
        case cls_blob:
        case cls_queen:
        case cls_parasite:
        case cls_misty:
        case cls_mask:
        case cls_final:
        case cls_gorvath:
        case cls_gretel:
        case cls_gift:
        case cls_fat:
            return true;
        default:
            return false;
    }
}

bool Passable(int x, int y)
{
    if (x < 0 || y < 0 || x >= MAP_TILES || y >= MAP_TILES)
        return false;
    if (IsDoor(x, y))
        return CanOpen(DoorAt(x, y));
    if (tilemap[x][y])
        return false;
    const objstruct* there = actorat[x][y];
    // Scenery that stands in the way as the player's moves find it: a
    // foe moves on, a piece of scenery that can be shot at does not.
    if (ActorIsPointer(there))
        return there == player || !(there->flags & OBF_SHOOTABLE) || IsFoe(there);
    return ActorMarkerValue(there) != BLOCKSTATIC;
}

// The shortest way over passable tiles, the start left out; empty when
// there is none (or the player is there).
std::vector<std::pair<int, int>> Path(int fx, int fy, int tx, int ty)
{
    static int from[MAP_TILES * MAP_TILES];
    for (int& f : from)
        f = -1;
    std::deque<int> queue;
    const int start = fx * MAP_TILES + fy, goal = tx * MAP_TILES + ty;
    from[start] = start;
    queue.push_back(start);
    while (!queue.empty() && from[goal] < 0)
    {
        const int at = queue.front();
        queue.pop_front();
        const int x = at / MAP_TILES, y = at % MAP_TILES;
        const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& s : d)
        {
            const int nx = x + s[0], ny = y + s[1];
            if (!Passable(nx, ny) && !(nx == tx && ny == ty))
                continue;
            const int n = nx * MAP_TILES + ny;
            if (from[n] >= 0)
                continue;
            from[n] = at;
            queue.push_back(n);
        }
    }
    std::vector<std::pair<int, int>> path;
    if (from[goal] < 0 || goal == start)
        return path;
    for (int at = goal; at != start; at = from[at])
        path.insert(path.begin(), {at / MAP_TILES, at % MAP_TILES});
    return path;
}

double TileX(int x)
{
    return x + 0.5;
}

// Degrees, 0 east and 90 north, from the player to (x, y) in tiles.
double AngleTo(double x, double y)
{
    const double px = player->x / 65536.0, py = player->y / 65536.0;
    double a = std::atan2(-(y - py), x - px) * 180 / PI;
    return a < 0 ? a + 360 : a;
}

double DistanceTo(double x, double y)
{
    return std::hypot(x - player->x / 65536.0, y - player->y / 65536.0);
}

// The turn from the player's facing to `angle`, -180 .. 180; positive
// turns left.
double TurnTo(double angle)
{
    double d = angle - player->angle;
    while (d > 180)
        d -= 360;
    while (d <= -180)
        d += 360;
    return d;
}

void Want(int key)
{
    wanted[key] = true;
}

// Turns toward `angle`; true when facing it within `slack` degrees.
bool Face(double angle, double slack)
{
    const double d = TurnTo(angle);
    if (d > slack)
        Want(sc_LeftArrow);
    else if (d < -slack)
        Want(sc_RightArrow);
    return std::fabs(d) <= slack;
}

// A fresh press every other frame.
void Tap(int key, int& phase)
{
    if ((phase++ & 1) == 0)
        Want(key);
}

bool HasAmmo()
{
    switch (gamestate.weapon)
    {
        case wpn_knife:
            return true;
        case wpn_omega:
        case wpn_dualomega:
            return gamestate.ammo > 0;
        case wpn_pw87:
            return gamestate.shells > 0;
        default:
            return true;
    }
}

// The nearest soldier awake to the player with a clear line to it.
objstruct* Target()
{
    objstruct* best = nullptr;
    double bestd = 1e9;
    for (objstruct* ob = player->next; ob; ob = ob->next)
    {
        if (!IsFoe(ob) || !(ob->flags & OBF_SHOOTABLE) || ob->hitpoints <= 0)
            continue;
        const double d = DistanceTo(ob->x / 65536.0, ob->y / 65536.0);
        const bool awake = ob->flags & OBF_ATTACKMODE;
        if (d > (awake ? 12 : 5) || !CheckLine(ob))
            continue;
        if (gamestate.weapon == wpn_knife && d > 1.6)
            continue;
        if (d < bestd)
        {
            bestd = d;
            best = ob;
        }
    }
    return best;
}

bool Fight()
{
    if (!fight || !HasAmmo())
        return false;
    objstruct* t = Target();
    if (!t)
        return false;
    const double tx = t->x / 65536.0, ty = t->y / 65536.0;
    if (gamestate.weapon == wpn_knife && DistanceTo(tx, ty) > 1.0)
        Want(sc_UpArrow);
    if (Face(AngleTo(tx, ty), 3))
        Tap(sc_Control, firePhase);
    return true;
}

const statstruct* StaticOf(int kind)
{
    for (const statstruct* st = statobjlist; st < laststatobj; st++)
        if (st->shape != -1 && (st->flags & OBF_BONUS) && st->itemkind == kind)
            return st;
    return nullptr;
}

bool StaticIs(const statstruct* st, std::initializer_list<int> kinds)
{
    if (st->shape == -1 || !(st->flags & OBF_BONUS))
        return false;
    for (int k : kinds)
        if (st->itemkind == k)
            return true;
    return false;
}

// The nearest of the kinds by the way there, within `reach` tiles.
const statstruct* Nearest(std::initializer_list<int> kinds, size_t reach)
{
    const statstruct* best = nullptr;
    size_t bestlen = reach + 1;
    for (const statstruct* st = statobjlist; st < laststatobj; st++)
    {
        if (!StaticIs(st, kinds))
            continue;
        if (std::abs(st->tilex - player->tilex) + std::abs(st->tiley - player->tiley) >
            static_cast<int>(reach))
            continue;
        size_t len = Path(player->tilex, player->tiley, st->tilex, st->tiley).size();
        if (len && len < bestlen)
        {
            bestlen = len;
            best = st;
        }
    }
    return best;
}

// The angle of the axis from the player's tile toward (x, y) next to it.
double AxisTo(int x, int y)
{
    if (x > player->tilex)
        return 0;
    if (y < player->tiley)
        return 90;
    if (x < player->tilex)
        return 180;
    return 270;
}

bool Walk(int x, int y);
const statstruct* Nearest(std::initializer_list<int> kinds, size_t reach);

// One step of the plan; true when it is done.
bool Fly(const AutopilotStep& s)
{
    switch (s.kind)
    {
        case AutopilotStep::Wait:
            return stepFrames >= s.frames;
        case AutopilotStep::Pick:
            if (stepFrames == 0)
                Want(sc_1 + s.frames - 1);
            return stepFrames >= 2;
        case AutopilotStep::Fire:
            if (stepFrames < 2)
                Want(sc_Control);
            return stepFrames >= 4;
        case AutopilotStep::Gather:
        {
            const statstruct* clip = Nearest({it_pistolclip, it_pistolclipused, it_omega},
                                             static_cast<size_t>(s.frames));
            return !clip || Walk(clip->tilex, clip->tiley);
        }
        case AutopilotStep::Take:
            if (stepFrames < 2)
                Want(sc_Space);
            return stepFrames >= 4;
        case AutopilotStep::Use:
            if (Face(AxisTo(s.x, s.y), 6))
            {
                if (usePhase == 0)
                    Want(sc_Space);
                return usePhase++ >= 2;
            }
            return false;
        case AutopilotStep::Key:
        {
            const statstruct* key = StaticOf(s.frames == 1 ? it_key1 : it_key2);
            return !key || Walk(key->tilex, key->tiley);
        }
        case AutopilotStep::Exit:
            for (int x = 0; x < MAP_TILES; x++)
                for (int y = 0; y < MAP_TILES; y++)
                    if (tilemap[x][y] == EXITSWITCH_CODE)
                        for (int side : {-1, 1})
                            if (Passable(x + side, y) &&
                                ((player->tilex == x + side && player->tiley == y) ||
                                 !Path(player->tilex, player->tiley, x + side, y).empty()))
                            {
                                if (Walk(x + side, y))
                                {
                                    AutopilotStep use = UseTile(x, y);
                                    return Fly(use);
                                }
                                return false;
                            }
            return playstate != ps_playing;
        case AutopilotStep::Go:
            break;
    }
    return Walk(s.x, s.y);
}

// Towards the centre of tile (x, y), opening doors; true when there.
bool Walk(int x, int y)
{
    const AutopilotStep s = GoTo(x, y);
    const bool there = player->tilex == s.x && player->tiley == s.y;
    if (there && DistanceTo(TileX(s.x), TileX(s.y)) < 0.2)
        return true;
    auto path = Path(player->tilex, player->tiley, s.x, s.y);
    int nx = s.x, ny = s.y;
    if (!path.empty())
    {
        nx = path[0].first;
        ny = path[0].second;
        // Heading for the tile after the next once near the next one.
        if (path.size() > 1 && DistanceTo(TileX(nx), TileX(ny)) < 0.4 && !IsDoor(nx, ny) &&
            !IsDoor(path[1].first, path[1].second))
        {
            nx = path[1].first;
            ny = path[1].second;
        }
    }
    if (IsDoor(nx, ny) && doorobjlist[DoorAt(nx, ny)].action != door_open)
    {
        // Open it, facing it square.
        if (Face(AxisTo(nx, ny), 6) && doorobjlist[DoorAt(nx, ny)].action == door_closed)
            Tap(sc_Space, usePhase);
        return false;
    }
    usePhase = 0;
    const double turn = TurnTo(AngleTo(TileX(nx), TileX(ny)));
    Face(AngleTo(TileX(nx), TileX(ny)), 4);
    if (std::fabs(turn) < 30)
    {
        Want(sc_UpArrow);
        if (std::fabs(turn) < 8 && DistanceTo(TileX(s.x), TileX(s.y)) > 2)
            Want(sc_LShift);
    }
    return false;
}

} // namespace

AutopilotStep GoTo(int x, int y)
{
    return {AutopilotStep::Go, x, y, 0};
}
AutopilotStep UseTile(int x, int y)
{
    return {AutopilotStep::Use, x, y, 0};
}
AutopilotStep TakeHere()
{
    return {AutopilotStep::Take, 0, 0, 0};
}
AutopilotStep WaitFrames(int frames)
{
    return {AutopilotStep::Wait, 0, 0, frames};
}
AutopilotStep PickWeapon(int key)
{
    return {AutopilotStep::Pick, 0, 0, key};
}
AutopilotStep FetchKey(int key)
{
    return {AutopilotStep::Key, 0, 0, key};
}
AutopilotStep ThrowExitSwitch()
{
    return {AutopilotStep::Exit, 0, 0, 0};
}
AutopilotStep FireOnce()
{
    return {AutopilotStep::Fire, 0, 0, 0};
}
AutopilotStep GatherAmmo(int reach)
{
    return {AutopilotStep::Gather, 0, 0, reach};
}

void AutopilotStart(const std::vector<AutopilotStep>& p, bool f)
{
    plan = p;
    next = 0;
    fight = f;
    frame = stepFrames = firePhase = usePhase = takePhase = 0;
}

// The best weapon a demo can choose (keys 1 to 4) with ammunition left.
int BestWeaponKey()
{
    if (gamestate.haspw87 && gamestate.shells > 0)
        return 4;
    if (gamestate.hasdualomega && gamestate.ammo > 0)
        return 3;
    if (gamestate.hasomega && gamestate.ammo > 0)
        return 2;
    return 1;
}

bool Detour()
{
    const statstruct* goal = nullptr;
    if (gamestate.health < 50)
        goal = Nearest({it_medkit, it_meat, it_water, it_drink, it_alcohol}, 24);
    const bool gun = gamestate.hasomega || gamestate.hasdualomega;
    if (!goal && gun && gamestate.ammo < 6)
        goal = Nearest({it_pistolclip, it_pistolclipused}, 16);
    if (!goal && gamestate.haspw87 && gamestate.shells < 4)
        goal = Nearest({it_shells}, 16);
    if (!goal && !gun)
        goal = Nearest({it_omega}, 16);
    if (!goal)
        return false;
    Walk(goal->tilex, goal->tiley);
    return true;
}

// Taps use on a tile whose bonus waits for it, unless facing a door.
void TakeWhatWaits()
{
    for (const statstruct* st = statobjlist; st < laststatobj; st++)
    {
        if (st->tilex != player->tilex || st->tiley != player->tiley ||
            !StaticIs(st, {it_omega, it_pw87, it_medkit, it_water, it_armor, it_cryobow, it_nailgun,
                           it_nukegun, it_ak47}))
            continue;
        Tap(sc_Space, takePhase);
        return;
    }
}

void AutopilotFrame()
{
    for (bool& w : wanted)
        w = false;
    frame++;
    if (player)
    {
        const int best = BestWeaponKey();
        const weaponkind bestkind[] = {wpn_knife, wpn_omega, wpn_dualomega, wpn_pw87};
        if (gamestate.weapon != bestkind[best - 1] && !Keyboard[sc_1 + best - 1])
        {
            Want(sc_1 + best - 1);
        }
    }
    if (player && !Fight() && !Detour() && next < plan.size())
    {
        if (Fly(plan[next]))
        {
            next++;
            stepFrames = 0;
            usePhase = 0;
            for (bool& w : wanted)
                w = false;
        }
        else
            stepFrames++;
    }
    if (player)
        TakeWhatWaits();
    // Against the keys the game sees held: a wait of the game's own may
    // have cleared them.
    for (int key : KEYS)
    {
        if (wanted[key] && !Keyboard[key])
            FakeKeyDown(FakeNow(), key);
        else if (!wanted[key] && Keyboard[key])
            FakeKeyUp(FakeNow(), key);
    }
}

size_t AutopilotStepsDone()
{
    return next;
}

bool AutopilotFinished()
{
    return next >= plan.size();
}

std::string AutopilotTrace()
{
    char line[200];
    std::snprintf(line, sizeof line,
                  "frame %4d step %2zu/%zu tile %2d,%2d angle %3d health %3d ammo %2d kills %d",
                  frame, next, plan.size(), player->tilex, player->tiley, player->angle,
                  gamestate.health, gamestate.ammo, gamestate.killsmade);
    std::string out = line;
    if (std::getenv("BRENMOOR_TRACE_FOES"))
        for (objstruct* ob = player->next; ob; ob = ob->next)
            if (IsFoe(ob) && (ob->flags & OBF_ATTACKMODE) && ob->hitpoints > 0)
            {
                char f[48];
                std::snprintf(f, sizeof f, " [cls %d at %d,%d]", ob->objclass, ob->tilex,
                              ob->tiley);
                out += f;
            }
    return out;
}
