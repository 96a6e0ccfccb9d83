// The level checker. It looks at the planes the way level setup and play
// will: door tiles take the area of their west or north neighbour, ambush
// spots the area of a floor beside them; the player walks four ways from
// tile to tile, through doors whose key has been picked up, around walls,
// blocking scenery and objects that cannot be destroyed. Everything is
// computed from the map codes alone; the engine's level setup is not used.
#include "level_check.h"

#include <array>
#include <map>
#include <set>
#include <sstream>

#include "level_codes.h"

namespace datakit::levels
{
namespace
{

constexpr int N = MAP_TILES;
// Index d means the same direction in both tables, and y grows southward, so north is -1. Loops
// that pick directions by number, such as {0, 3} for east and south, depend on this order.
const int kDx[4] = {1, 0, -1, 0};
const int kDy[4] = {0, -1, 0, 1}; // east, north, west, south

std::string Tile(int x, int y)
{
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

struct Checker
{
    int levelnum;
    const datakit::Level& level;
    Report* report;
    std::map<std::string, int> perRule; // findings so far, to keep long lists short

    // Each is a row-major grid indexed y * N + x and is empty until Prepare has run. wall keeps
    // the codes as stored; eff differs from it only on door and ambush tiles.
    std::vector<int> wall, obj, eff; // plane 0, plane 1, plane 0 after setup's rewrites

    Checker(int n, const datakit::Level& l, Report* r) : levelnum(n), level(l), report(r) {}

    // These accessors do no range check, so callers test In first whenever a coordinate may lie
    // off the map.
    int W(int x, int y) const { return wall[y * N + x]; }
    int O(int x, int y) const { return obj[y * N + x]; }
    int E(int x, int y) const { return eff[y * N + x]; }
    static bool In(int x, int y) { return x >= 0 && y >= 0 && x < N && y < N; }

    void Add(int x, int y, const std::string& rule, const std::string& msg, bool error = true)
    {
        report->AddListed({levelnum, x, y, rule, msg, error}, &perRule);
    }

    bool IsOpen(int x, int y) const // a tile one can stand on, ignoring what lies there
    {
        if (!In(x, y))
            return false;
        int c = W(x, y);
        return c == 0 || c >= AMBUSH_CODE;
    }

    // Does the object on a tile keep the player off it for good?
    bool ObjBlocks(int x, int y) const
    {
        const ObjInfo& o = DescribeObject(static_cast<uint16_t>(O(x, y)));
        return o.blocks;
    }

    // Does anything on the tile keep a push wall from sliding onto it?
    bool ObjStopsPush(int x, int y) const
    {
        const ObjInfo& o = DescribeObject(static_cast<uint16_t>(O(x, y)));
        switch (o.cls)
        {
            // Only blocking statics count, so a wall may slide onto a tile that holds a key or
            // another pickup.
            case ObjClass::Static:
                return o.statKind == StaticKind::Block;
            case ObjClass::Soldier:
            case ObjClass::Boss:
            case ObjClass::Person:
                return true;
            case ObjClass::Scenery:
                // The named pieces stop a wall even where they do not block the player. rfind with
                // position 0 is a prefix test, so any name that begins with "barrel" matches.
                return o.blocks || o.name == "vent" || o.name.rfind("barrel", 0) == 0 ||
                       o.name == "synth" || o.name == "fire" || o.name == "light";
            default:
                return false;
        }
    }

    void Prepare()
    {
        wall.assign(level.planes[0].begin(), level.planes[0].end());
        obj.assign(level.planes[1].begin(), level.planes[1].end());
        eff = wall;
        // Door tiles take the code of the tile west (vertical) or north of them.
        for (int y = 0; y < N; y++)
            for (int x = 0; x < N; x++)
                if (IsDoorCode(W(x, y)))
                {
                    int sx = DoorCodeVertical(W(x, y)) ? x - 1 : x;
                    int sy = DoorCodeVertical(W(x, y)) ? y : y - 1;
                    if (In(sx, sy))
                        eff[y * N + x] = eff[sy * N + sx];
                }
        // Ambush spots take a floor code beside them: east, north, south,
        // west, the last that qualifies winning.
        for (int y = 0; y < N; y++)
            for (int x = 0; x < N; x++)
                if (W(x, y) == AMBUSH_CODE)
                {
                    int code = AMBUSH_CODE;
                    const int order[4] = {0, 1, 3, 2};
                    for (int d : order)
                    {
                        int nx = x + kDx[d], ny = y + kDy[d];
                        if (In(nx, ny) && eff[ny * N + nx] > AMBUSH_CODE)
                            code = eff[ny * N + nx];
                    }
                    eff[y * N + x] = code;
                }
    }

    // ---- reachability ------------------------------------------------

    struct Reach
    {
        // Tiles entered in the latest pass of Explore; cleared at the start of each pass.
        std::vector<uint8_t> seen = std::vector<uint8_t>(N * N, 0);
        int keys = 0;                                                  // bit 0 key 1, bit 1 key 2
        // Tiles a pushed wall has left. Plane 0 still holds the wall code there, so this mark has
        // to override it.
        std::vector<uint8_t> opened = std::vector<uint8_t>(N * N, 0);  // pushed walls
        std::vector<uint8_t> blocked = std::vector<uint8_t>(N * N, 0); // where they came to rest
        bool Seen(int x, int y) const { return seen[y * N + x] != 0; }
    };

    bool Walkable(const Reach& r, int x, int y) const
    {
        if (!In(x, y) || r.blocked[y * N + x])
            return false;
        if (r.opened[y * N + x])
            return true;
        int c = W(x, y);
        if (IsDoorCode(c))
        {
            int lock = DoorCodeLock(c);
            if (lock == 1 || lock == 2)
                return (r.keys & (1 << (lock - 1))) != 0;
            return lock == 0 || lock == 5;
        }
        if (!IsOpen(x, y))
            return false;
        return !ObjBlocks(x, y);
    }

    // Can the wall at (px,py) be pushed from (ax,ay)? Gives where it stops.
    bool PushTarget(const Reach& r, int ax, int ay, int px, int py, int* qx, int* qy) const
    {
        // The wall moves away from the pusher. Pushed from (4,7), a wall at (5,7) needs (6,7)
        // free; if (7,7) is free too it comes to rest there, otherwise at (6,7).
        int dx = px - ax, dy = py - ay;
        auto free = [&](int x, int y)
        {
            // A tile vacated by an earlier push counts as free without a look at its object,
            // because plane 1 still holds the push mark there.
            return In(x, y) && !r.blocked[y * N + x] &&
                   (r.opened[y * N + x] || (IsOpen(x, y) && !ObjStopsPush(x, y)));
        };
        // Without a first free tile the wall does not move at all, and qx and qy are left unset;
        // callers may read them only after a true result.
        if (!free(px + dx, py + dy))
            return false;
        if (free(px + 2 * dx, py + 2 * dy))
        {
            *qx = px + 2 * dx;
            *qy = py + 2 * dy;
        }
        else
        {
            *qx = px + dx;
            *qy = py + dy;
        }
        return true;
    }

    // Set by CheckObjects. A value of -1 means there is no single start tile; Explore then returns
    // with nothing seen and CheckRoutes ends before its reachability rules.
    int startX = -1, startY = -1;

    // Walks from the start, picking up keys; with `pushes` it also slides
    // every push wall it comes to (once each, as found).
    Reach Explore(bool pushes, const Reach* preset = nullptr) const
    {
        Reach r;
        if (preset)
        {
            r.opened = preset->opened;
            r.blocked = preset->blocked;
        }
        if (startX < 0)
            return r;
        for (;;)
        {
            std::fill(r.seen.begin(), r.seen.end(), 0);
            std::vector<std::pair<int, int>> stack{{startX, startY}};
            r.seen[startY * N + startX] = 1;
            int keys = r.keys;
            bool pushed = false;
            while (!stack.empty())
            {
                auto [x, y] = stack.back();
                stack.pop_back();
                const ObjInfo& o = DescribeObject(static_cast<uint16_t>(O(x, y)));
                if (o.cls == ObjClass::Static && o.statKind == StaticKind::Key1)
                    keys |= 1;
                if (o.cls == ObjClass::Static && o.statKind == StaticKind::Key2)
                    keys |= 2;
                for (int d = 0; d < 4; d++)
                {
                    int nx = x + kDx[d], ny = y + kDy[d];
                    if (!In(nx, ny) || r.seen[ny * N + nx])
                        continue;
                    if (pushes && O(nx, ny) == OBJ_PUSHWALL && IsWallCode(W(nx, ny)) &&
                        !r.opened[ny * N + nx] && !r.blocked[ny * N + nx])
                    {
                        int qx, qy;
                        if (PushTarget(r, x, y, nx, ny, &qx, &qy))
                        {
                            r.opened[ny * N + nx] = 1;
                            r.blocked[qy * N + qx] = 1;
                            pushed = true;
                        }
                    }
                    if (Walkable(r, nx, ny))
                    {
                        r.seen[ny * N + nx] = 1;
                        stack.push_back({nx, ny});
                    }
                }
            }
            if (keys == r.keys && !pushed)
                return r;
            r.keys = keys;
        }
    }

    struct Exits
    {
        // The three ways out are kept apart because a level may offer several, and the route rules
        // ask for different ones on ordinary, secret-exit and last levels.
        bool normal = false, secret = false, gameEnd = false;
    };

    Exits ExitsIn(const Reach& r) const
    {
        Exits e;
        for (int y = 0; y < N; y++)
            for (int x = 0; x < N; x++)
            {
                if (W(x, y) == EXITSWITCH_CODE && !r.opened[y * N + x])
                {
                    for (int sx : {x - 1, x + 1})
                        if (In(sx, y) && r.Seen(sx, y))
                            (E(sx, y) == AREA_CODE0 ? e.secret : e.normal) = true;
                }
                if (!r.Seen(x, y))
                    continue;
                const ObjInfo& o = DescribeObject(static_cast<uint16_t>(O(x, y)));
                if (o.cls == ObjClass::Static && o.statKind == StaticKind::Exit)
                    e.normal = true;
                if (o.cls == ObjClass::Victory)
                    e.gameEnd = true;
                if (BossEndsLevel(o))
                    e.normal = true;
                if (o.bossEnd == BossEnd::Game)
                    e.gameEnd = true;
            }
        return e;
    }

    bool BossEndsLevel(const ObjInfo& o) const
    {
        return o.bossEnd == BossEnd::Level ||
               (o.bossEnd == BossEnd::LevelIf3 && levelnum == BLOBEND_LEVEL) ||
               (o.bossEnd == BossEnd::LevelIf24 && levelnum == FATEND_LEVEL);
    }

    // ---- the rules ---------------------------------------------------

    void Run()
    {
        // All later code indexes the planes as 64 x 64 grids, so a plane without exactly 4096
        // codes gives this one finding and ends the check.
        for (int p = 0; p < 3; p++)
            if (level.planes[p].size() != static_cast<size_t>(N * N))
            {
                Add(-1, -1, "planes", "plane " + std::to_string(p) + " does not hold 64x64 codes");
                return;
            }
        // Prepare comes first because the accessors read the grids it fills, and CheckObjects must
        // come before CheckRoutes because it sets the start tile.
        Prepare();
        CheckBorder();
        CheckObjects();
        CheckDoors();
        CheckAreas();
        CheckRoutes();
        CheckPatrols();
    }

    void CheckBorder()
    {
        for (int i = 0; i < N; i++)
        {
            const int xs[4] = {i, i, 0, N - 1}, ys[4] = {0, N - 1, i, i};
            for (int k = 0; k < 4; k++)
                if (!IsWallCode(W(xs[k], ys[k])))
                    Add(xs[k], ys[k], "border",
                        "the outer ring of the map must be solid wall, so the view never "
                        "looks past the map");
        }
    }

    void CheckObjects()
    {
        int starts = 0, statics = 0, actors = 0;
        for (int y = 0; y < N; y++)
            for (int x = 0; x < N; x++)
            {
                int code = O(x, y);
                if (code == 0)
                    continue;
                const ObjInfo& o = DescribeObject(static_cast<uint16_t>(code));
                bool onWall = IsWallCode(W(x, y));
                bool onDoor = IsDoorCode(W(x, y));
                switch (o.cls)
                {
                    case ObjClass::Nothing:
                        if (code >= OBJ_START_NORTH) // 0..18 are plain floor
                            Add(x, y, "object-code",
                                "object code " + std::to_string(code) + " places nothing", false);
                        continue;
                    case ObjClass::PushWall:
                        if (!onWall)
                            Add(x, y, "pushwall-on-wall",
                                "a push-wall mark must lie on a solid wall tile; here it only "
                                "counts a secret that can never be found");
                        continue;
                    case ObjClass::NoMirror:
                        if (!onWall)
                            Add(x, y, "object-on-wall", "the no-mirror mark belongs on a wall",
                                false);
                        continue;
                    case ObjClass::Start:
                        starts++;
                        break;
                    case ObjClass::Static:
                        statics++;
                        break;
                    case ObjClass::Arrow:
                    case ObjClass::Victory:
                        break;
                    default:
                        actors++;
                        break;
                }
                if (onWall)
                    Add(x, y, "object-on-wall", o.name + " stands inside a wall");
                else if (onDoor)
                    Add(x, y, "object-on-door",
                        o.name + " lies in a doorway, where it would jam the door");
                if (o.cls == ObjClass::Start)
                {
                    startX = x;
                    startY = y;
                }
            }
        if (starts == 0)
            Add(-1, -1, "start", "the level has no player start (codes 19..22)");
        if (starts > 1)
        {
            for (int y = 0; y < N; y++)
                for (int x = 0; x < N; x++)
                    if (DescribeObject(static_cast<uint16_t>(O(x, y))).cls == ObjClass::Start)
                        Add(x, y, "start",
                            "one of " + std::to_string(starts) +
                                " player starts; a level has exactly one");
            startX = -1;
        }
        if (statics > kStaticLimit)
            Add(-1, -1, "static-limit",
                std::to_string(statics) + " statics; at most " + std::to_string(kStaticLimit) +
                    " fit the static list");
        if (actors > kActorLimit)
            Add(-1, -1, "actor-limit",
                std::to_string(actors) + " actors; at most " + std::to_string(kActorLimit) +
                    " fit beside the player");
        else if (actors > 1200)
            Add(-1, -1, "actor-limit",
                std::to_string(actors) +
                    " actors leave little room for shots, smoke and explosions",
                false);
    }

    void CheckDoors()
    {
        // The keys lying on the level: a door locked by a key that is not
        // there can never be opened.
        bool hasKey[3] = {false, false, false};
        for (int i = 0; i < N * N; i++)
        {
            const ObjInfo& o = DescribeObject(static_cast<uint16_t>(obj[i]));
            if (o.cls == ObjClass::Static && o.statKind == StaticKind::Key1)
                hasKey[1] = true;
            if (o.cls == ObjClass::Static && o.statKind == StaticKind::Key2)
                hasKey[2] = true;
        }
        int doors = 0;
        for (int y = 0; y < N; y++)
            for (int x = 0; x < N; x++)
            {
                int c = W(x, y);
                if (!IsDoorCode(c))
                    continue;
                doors++;
                if (doors == DOOR_LIMIT + 1)
                    Add(x, y, "door-limit",
                        "the 65th door; a level holds at most 64 doors and the game stops "
                        "at more");
                bool v = DoorCodeVertical(c);
                int lock = DoorCodeLock(c);
                if (lock == 3 || lock == 4)
                    Add(x, y, "door-lock",
                        "lock " + std::to_string(lock) +
                            " needs a key that no map code places; the door can never open");
                if ((lock == 1 || lock == 2) && !hasKey[lock])
                    Add(x, y, "door-key",
                        std::string("the door is locked by the ") + (lock == 1 ? "red" : "blue") +
                            " key (key " + std::to_string(lock) +
                            "), and no such key lies on this level: the door can never open");
                // The two sides the door joins and the two it stands between.
                int ax = v ? x - 1 : x, ay = v ? y : y - 1;
                int bx = v ? x + 1 : x, by = v ? y : y + 1;
                int cx = v ? x : x - 1, cy = v ? y - 1 : y;
                int dx = v ? x : x + 1, dy = v ? y + 1 : y;
                const char* across = v ? "east and west" : "north and south";
                const char* beside = v ? "north and south" : "east and west";
                bool sidesOk = In(ax, ay) && In(bx, by) && IsOpen(ax, ay) && IsOpen(bx, by);
                if (!sidesOk)
                    Add(x, y, "door-sides",
                        std::string("a door ") + (v ? "passed east-west" : "passed north-south") +
                            " needs floor to its " + across);
                if (!(In(cx, cy) && In(dx, dy) && IsWallCode(W(cx, cy)) && IsWallCode(W(dx, dy))))
                    Add(x, y, "door-walls",
                        std::string("a door needs solid walls to its ") + beside);
                if (In(ax, ay) && W(ax, ay) == AMBUSH_CODE)
                    Add(x, y, "door-area",
                        std::string("the door takes its area from the tile ") +
                            (v ? "west" : "north") +
                            " of it, which is an ambush spot without an area yet");
                if (sidesOk && IsAreaCode(E(ax, ay)) && E(ax, ay) == E(bx, by))
                    Add(x, y, "door-same-area",
                        "the door joins area " + std::to_string(E(ax, ay) - AREA_CODE0) +
                            " to itself; the rooms on its two sides should differ",
                        false);
            }
    }

    void CheckAreas()
    {
        std::set<std::pair<int, int>> mixed;
        for (int y = 0; y < N; y++)
            for (int x = 0; x < N; x++)
            {
                if (!IsOpen(x, y))
                    continue;
                int c = E(x, y);
                if (W(x, y) == AMBUSH_CODE && c == AMBUSH_CODE)
                    Add(x, y, "ambush-area",
                        "an ambush spot needs a floor tile with an area code beside it");
                else if (c == 0)
                {
                    if (TouchesFloor(x, y))
                        Add(x, y, "floor-area",
                            "a floor tile without an area code (107..143) next to the rooms");
                }
                else if (!IsAreaCode(c))
                    Add(x, y, "floor-area",
                        "floor code " + std::to_string(c) +
                            " is not an area code; floors carry 107..143");
                for (int d : {0, 3})
                {
                    int nx = x + kDx[d], ny = y + kDy[d];
                    if (!In(nx, ny) || !IsOpen(nx, ny))
                        continue;
                    int c2 = E(nx, ny);
                    if (IsAreaCode(c) && IsAreaCode(c2) && c != c2 &&
                        mixed.insert({std::min(c, c2), std::max(c, c2)}).second)
                        Add(x, y, "area-mix",
                            "area " + std::to_string(c - AREA_CODE0) + " meets area " +
                                std::to_string(c2 - AREA_CODE0) + " at " + Tile(nx, ny) +
                                " without a door between them");
                }
            }
    }

    bool TouchesFloor(int x, int y) const
    {
        for (int d = 0; d < 4; d++)
        {
            int nx = x + kDx[d], ny = y + kDy[d];
            if (In(nx, ny) && IsAreaCode(E(nx, ny)) && IsOpen(nx, ny))
                return true;
        }
        return false;
    }

    void CheckRoutes()
    {
        bool last = levelnum == LASTLEVEL;
        bool secretLevel = NextLevelSecret(levelnum) >= 0;
        // Exit switches and their faces.
        bool anySecretSwitch = false;
        for (int y = 0; y < N; y++)
            for (int x = 0; x < N; x++)
            {
                if (W(x, y) != EXITSWITCH_CODE)
                    continue;
                bool ew = false;
                for (int sx : {x - 1, x + 1})
                    if (In(sx, y) && IsOpen(sx, y))
                    {
                        ew = true;
                        if (E(sx, y) == AREA_CODE0)
                            anySecretSwitch = true;
                    }
                if (!ew)
                    Add(x, y, "switch-face",
                        "the exit switch is thrown only from its east or west side; it has no "
                        "floor there");
            }
        if (anySecretSwitch && !secretLevel)
            Add(-1, -1, "secret-exit",
                "a switch next to area 0 is a secret exit; on this level it would only start "
                "the level again (secret exits belong on levels 6 and 19)");
        // Victory run and game-ending bosses.
        for (int y = 0; y < N; y++)
            for (int x = 0; x < N; x++)
            {
                const ObjInfo& o = DescribeObject(static_cast<uint16_t>(O(x, y)));
                if (o.cls == ObjClass::Victory || o.bossEnd == BossEnd::Game)
                {
                    if (!last)
                        Add(x, y, "game-end",
                            o.name + " ends the game, which belongs on the last level (" +
                                std::to_string(LASTLEVEL) + ")");
                }
                if (o.cls == ObjClass::Victory)
                {
                    for (int k = 1; k <= 6; k++)
                        if (!In(x, y - k) || !IsOpen(x, y - k) || ObjStopsPush(x, y - k))
                        {
                            Add(x, y, "victory-run",
                                "the end-of-game run needs six free tiles north of the "
                                "trigger; " +
                                    Tile(x, y - k) + " is in the way");
                            break;
                        }
                }
            }
        if (startX < 0)
            return;
        Reach plain = Explore(false);
        Reach all = Explore(true);
        Exits e = ExitsIn(plain);
        Exits es = ExitsIn(all);
        if (last)
        {
            if (!e.gameEnd)
            {
                Add(-1, -1, "exit",
                    "the last level must be won: no end-of-game trigger or final boss can be "
                    "reached from the start");
                ExplainBlocked(plain);
            }
            if (es.normal)
                Add(-1, -1, "last-exit",
                    "the last level has an exit that completes it, which would lead on to level "
                    "23 (a secret level) instead of ending the game");
        }
        else if (!e.normal)
        {
            Add(-1, -1, "exit",
                "no exit can be reached from the start without secret walls (switch, exit item "
                "or a boss whose death ends this level)");
            ExplainBlocked(plain);
        }
        if (secretLevel && !es.secret)
            Add(-1, -1, "secret-exit",
                "level " + std::to_string(levelnum) + " must have a secret exit to level " +
                    std::to_string(NextLevelSecret(levelnum)) +
                    ": a switch thrown from an area-0 floor (code 107) that can be reached");
        // Push walls: each must be pushable, must not block the way out and
        // should hide something.
        for (int y = 0; y < N; y++)
            for (int x = 0; x < N; x++)
            {
                if (O(x, y) != OBJ_PUSHWALL || !IsWallCode(W(x, y)))
                    continue;
                if (!all.opened[y * N + x])
                {
                    Add(x, y, "pushwall-stuck",
                        "the push wall can never be pushed: no reachable floor before it with "
                        "free floor behind");
                    continue;
                }
                if (!plain.Seen(x, y) && !NextToSeen(plain, x, y))
                    continue; // found only behind other secrets; judged with them
                // Each side the player can push from, on its own.
                Reach one;
                bool anyPush = false, blocks = false;
                for (int d = 0; d < 4; d++)
                {
                    int ax = x - kDx[d], ay = y - kDy[d];
                    int qx, qy;
                    if (!In(ax, ay) || !plain.Seen(ax, ay) ||
                        !PushTarget(plain, ax, ay, x, y, &qx, &qy))
                        continue;
                    Reach preset;
                    preset.opened[y * N + x] = 1;
                    preset.blocked[qy * N + qx] = 1;
                    Reach after = Explore(false, &preset);
                    Exits ea = ExitsIn(after);
                    if (!(last ? ea.gameEnd : ea.normal))
                        blocks = true;
                    if (!anyPush)
                        one = after;
                    anyPush = true;
                }
                if (!anyPush)
                    continue;
                if (blocks)
                    Add(x, y, "pushwall-blocks", "pushing this wall blocks the way to the exit");
                Exits eo = ExitsIn(one);
                bool reward = eo.secret && !e.secret;
                for (int ty = 0; ty < N && !reward; ty++)
                    for (int tx = 0; tx < N && !reward; tx++)
                        if (one.Seen(tx, ty) && !plain.Seen(tx, ty) && (tx != x || ty != y))
                        {
                            const ObjInfo& o = DescribeObject(static_cast<uint16_t>(O(tx, ty)));
                            if ((o.cls == ObjClass::Static && o.statKind != StaticKind::Dressing &&
                                 o.statKind != StaticKind::Block) ||
                                o.cls == ObjClass::Person || o.cls == ObjClass::PushWall)
                                reward = true;
                        }
                if (!reward)
                    Add(x, y, "pushwall-empty", "nothing worth finding behind this push wall",
                        false);
            }
    }

    bool NextToSeen(const Reach& r, int x, int y) const
    {
        for (int d = 0; d < 4; d++)
            if (In(x + kDx[d], y + kDy[d]) && r.Seen(x + kDx[d], y + kDy[d]))
                return true;
        return false;
    }

    // Says which locked doors stop the search and where their keys lie.
    void ExplainBlocked(const Reach& r)
    {
        for (int y = 0; y < N; y++)
            for (int x = 0; x < N; x++)
            {
                int c = W(x, y);
                if (!IsDoorCode(c) || r.Seen(x, y) || !NextToSeen(r, x, y))
                    continue;
                int lock = DoorCodeLock(c);
                std::string msg =
                    "the search stops at this door (lock " + std::to_string(lock) + ")";
                if (lock == 1 || lock == 2)
                {
                    std::string where;
                    for (int ky = 0; ky < N; ky++)
                        for (int kx = 0; kx < N; kx++)
                        {
                            const ObjInfo& o = DescribeObject(static_cast<uint16_t>(O(kx, ky)));
                            if (o.cls == ObjClass::Static &&
                                o.statKind == (lock == 1 ? StaticKind::Key1 : StaticKind::Key2))
                                where += " " + Tile(kx, ky);
                        }
                    msg += where.empty()
                               ? ": there is no key " + std::to_string(lock) + " on the level"
                               : ": key " + std::to_string(lock) + " lies at" + where +
                                     ", which cannot be reached before this door";
                }
                Add(x, y, "locked-door", msg);
            }
    }

    void CheckPatrols()
    {
        for (int y = 0; y < N; y++)
            for (int x = 0; x < N; x++)
            {
                const ObjInfo& o = DescribeObject(static_cast<uint16_t>(O(x, y)));
                if (o.cls != ObjClass::Soldier || !o.patrol || IsWallCode(W(x, y)))
                    continue;
                int dir = o.facing * 2; // east, north, west, south as eight-way directions
                const int dx8[8] = {1, 1, 0, -1, -1, -1, 0, 1};
                const int dy8[8] = {0, -1, -1, -1, 0, 1, 1, 1};
                int cx = x + dx8[dir], cy = y + dy8[dir];
                if (!In(cx, cy) || !IsOpen(cx, cy) || ObjBlocks(cx, cy))
                {
                    Add(x, y, "patrol-start",
                        o.name + " starts its walk into " + Tile(cx, cy) +
                            ", which is not open floor");
                    continue;
                }
                bool dog = o.kind == "dog";
                for (int step = 0; step < 256; step++)
                {
                    const ObjInfo& here = DescribeObject(static_cast<uint16_t>(O(cx, cy)));
                    if (here.cls == ObjClass::Arrow)
                        dir = here.facing;
                    int nx = cx + dx8[dir], ny = cy + dy8[dir];
                    bool ok = In(nx, ny) &&
                              ((IsOpen(nx, ny) && !ObjBlocks(nx, ny)) ||
                               (!dog && IsDoorCode(W(nx, ny)) && DoorCodeLock(W(nx, ny)) != 3 &&
                                DoorCodeLock(W(nx, ny)) != 4));
                    if (ok && dir % 2 == 1)
                        ok = IsOpen(nx, cy) && IsOpen(cx, ny);
                    if (!ok)
                    {
                        Add(cx, cy, "patrol-stops",
                            o.name + " from " + Tile(x, y) + " comes to a halt here", false);
                        break;
                    }
                    cx = nx;
                    cy = ny;
                }
            }
    }
};

} // namespace

void Report::AddListed(Finding f, std::map<std::string, int>* perRule)
{
    // Findings of one rule beyond the first few are counted, not listed.
    constexpr int listed = 6;
    const int count = ++(*perRule)[f.rule];
    if (count > listed)
        return;
    if (count == listed)
        f.message += " (further findings of this rule are not listed)";
    findings.push_back(std::move(f));
}

int Report::Errors() const
{
    int n = 0;
    // The bool adds 1 for an error and 0 for a warning. Findings that Add left out of the list are
    // not counted.
    for (const Finding& f : findings)
        n += f.error;
    return n;
}

int Report::Warnings() const
{
    return static_cast<int>(findings.size()) - Errors();
}

// Matches errors and warnings alike, as the severity is not looked at.
bool Report::Has(const std::string& rule) const
{
    for (const Finding& f : findings)
        if (f.rule == rule)
            return true;
    return false;
}

std::string Report::Format(const datakit::DataSet* set) const
{
    std::ostringstream out;
    for (const Finding& f : findings)
    {
        out << (f.error ? "error: " : "warning: ");
        if (f.level >= 0)
        {
            out << "level " << f.level;
            const char* title = LevelTitle(f.level);
            if (set && f.level < datakit::kNumMaps && set->levels[f.level])
                out << " \"" << set->levels[f.level]->name << "\"";
            else if (*title)
                out << " \"" << title << "\"";
            out << " ";
        }
        if (f.x >= 0)
            out << "tile " << Tile(f.x, f.y) << " ";
        else if (f.line >= 0)
            out << "source line " << f.line << " ";
        out << "[" << f.rule << "] " << f.message << "\n";
    }
    return out.str();
}

// Appends to the report and clears nothing, so one report can collect many levels.
void CheckLevel(int levelnum, const datakit::Level& level, Report* report)
{
    Checker c(levelnum, level, report);
    c.Run();
}

void CheckLegend(int levelnum, const LevelInfo& info, Report* report)
{
    for (const LevelInfo::Override& o : info.overrides)
    {
        Finding f;
        f.level = levelnum;
        f.rule = "legend-override";
        f.message = std::string("'") + o.key + "' means \"" + o.shared +
                    "\" in the shared legend, and this level makes it \"" + o.own +
                    "\"; give the level's own meaning a character the shared legend leaves free";
        f.error = false;
        f.line = o.line;
        report->findings.push_back(f);
    }
}

Report CheckDataSet(const datakit::DataSet& set, const std::set<int>& checkedLevels)
{
    Report report;
    for (int n = 0; n < datakit::kNumMaps; n++)
    {
        if (set.levels[n])
        {
            if (!checkedLevels.count(n))
                CheckLevel(n, *set.levels[n], &report);
        }
        else if (n < NUMCAMPAIGNLEVELS)
            report.findings.push_back(
                {n, -1, -1, "level-missing", "the campaign needs this level", true});
    }
    for (int n = 0; n < NUMCAMPAIGNLEVELS; n++)
    {
        if (!set.levels[n])
            continue;
        if (n != LASTLEVEL)
        {
            int to = NextLevelNormal(n);
            if (!set.levels[to])
                report.findings.push_back(
                    {n, -1, -1, "sequence",
                     "its exit leads to level " + std::to_string(to) + ", which is missing", true});
        }
        int secret = NextLevelSecret(n);
        if (secret >= 0 && !set.levels[secret])
            report.findings.push_back(
                {n, -1, -1, "sequence",
                 "its secret exit leads to level " + std::to_string(secret) + ", which is missing",
                 true});
    }
    return report;
}

Report CheckPlayable(const datakit::DataSet& set, const std::set<int>& checkedLevels)
{
    Report report = CheckDataSet(set, checkedLevels);
    CheckPagesAndGraphics(set, &report);
    return report;
}

} // namespace datakit::levels
