// The world as text for the replay expectations.
#include "support/end_state.h"

#include <cinttypes>
#include <cstdio>

#include "act2/states.h"
#include "agent/agent.h"
#include "main/bytes.h"
#include "main/params.h"
#include "main/records.h"
#include "support/screen_support.h"
#include "us_1/us.h"
#include "vl/vl.h"

namespace
{

// One record: "name field=value field=value ...".
class Record
{
public:
    explicit Record(std::string& out, const char* name) : out_(out) { out_ += name; }
    ~Record() { out_ += '\n'; }
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    Record& Dec(const char* field, int64_t value)
    {
        char text[32];
        std::snprintf(text, sizeof(text), "%" PRId64, value);
        return Put(field, text);
    }
    Record& Hex(const char* field, uint32_t value)
    {
        char text[16];
        std::snprintf(text, sizeof(text), "0x%08" PRIX32, value);
        return Put(field, text);
    }
    Record& Tile(const char* field, int x, int y)
    {
        char text[32];
        std::snprintf(text, sizeof(text), "%d,%d", x, y);
        return Put(field, text);
    }

private:
    Record& Put(const char* field, const char* text)
    {
        out_ += ' ';
        out_ += field;
        out_ += '=';
        out_ += text;
        return *this;
    }
    std::string& out_;
};

std::string Slot(const char* kind, long index)
{
    char name[32];
    std::snprintf(name, sizeof(name), "%s.%04ld", kind, index);
    return name;
}

// An actor's slot in the pool, -1 for none.
long PoolSlot(const objstruct* ob)
{
    if (ob < objlist || ob >= objlist + ACTOR_LIMIT)
        return -1;
    return static_cast<long>(ob - objlist);
}

long StateIndex(const objstruct* ob)
{
    return ob->state ? static_cast<long>(ob->state - statetable) : -1;
}

} // namespace

std::string EndStateText()
{
    std::string out;
    const gamestruct& g = gamestate;
    Record(out, "game")
        .Dec("map", mapon)
        .Dec("difficulty", g.difficulty)
        .Dec("playstate", playstate)
        .Dec("leveltics", g.leveltics)
        .Dec("lives", g.lives)
        .Dec("score", g.score)
        .Dec("nextextralife", g.nextextralife)
        .Dec("victorymode", g.victorymode)
        .Dec("killer", PoolSlot(killerobj));
    Record(out, "counts")
        .Dec("kills", g.killsmade)
        .Dec("enemies", g.enemiesonlevel)
        .Dec("secrets", g.secretsfound)
        .Dec("secretsonlevel", g.secretsonlevel)
        .Dec("treasures", g.treasurestaken)
        .Dec("treasuresonlevel", g.treasuresonlevel);
    Record(out, "random").Dec("index", rndindex).Hex("shot", shotrandstate);
    if (player)
        Record(out, "player")
            .Hex("x", static_cast<uint32_t>(player->x))
            .Hex("y", static_cast<uint32_t>(player->y))
            .Dec("angle", player->angle)
            .Tile("tile", player->tilex, player->tiley)
            .Dec("area", player->area)
            .Dec("state", StateIndex(player))
            .Dec("health", g.health)
            .Dec("facestep", g.facestep);
    Record(out, "ammo")
        .Dec("ammo", g.ammo)
        .Dec("shells", g.shells)
        .Dec("bolts", g.bolts)
        .Dec("missile", g.missile)
        .Dec("nails", g.nails)
        .Dec("nuclear", g.nuclear)
        .Dec("keys", g.keys);
    Record(out, "weapons")
        .Dec("weapon", g.weapon)
        .Dec("topweapon", g.topweapon)
        .Dec("pickedweapon", g.pickedweapon)
        .Dec("omega", g.hasomega)
        .Dec("dualomega", g.hasdualomega)
        .Dec("pw87", g.haspw87)
        .Dec("cryobow", g.hascryobow)
        .Dec("ak47", g.hasak47)
        .Dec("nailgun", g.hasnailgun)
        .Dec("nukegun", g.hasnukegun)
        .Dec("attackstep", g.attackstep)
        .Dec("weaponstep", g.weaponstep);
    {
        // Where the wall moved from and which way, once one has moved on
        // this level; before that the fields hold what an earlier level
        // left in them.
        Record pwall(out, "pwall");
        pwall.Dec("state", pwallstate).Dec("pos", pwallpos);
        if (pwallstate || pwallpos)
            pwall.Tile("tile", pwallx, pwally).Dec("dir", pwalldir).Dec("wall", pwalltile);
    }
    {
        // The wall grid (walls, doors, the moving push wall) and the last
        // frame drawn, with the palette it was shown in.
        Fnv1a walls, frame, palette;
        for (const auto& column : tilemap)
            for (uint8_t cell : column)
                walls.u8(cell);
        for (int y = 0; y < static_cast<int>(screenHeight); y++)
            for (int x = 0; x < static_cast<int>(screenWidth); x++)
                frame.u8(BufferAt(x, y));
        for (const palcolor& c : curpal)
        {
            palette.u8(c.r);
            palette.u8(c.g);
            palette.u8(c.b);
        }
        Record(out, "digests")
            .Hex("walls", walls.value)
            .Hex("frame", frame.value)
            .Hex("palette", palette.value);
    }
    for (int d = 0; d < doornum; d++)
    {
        const doorrecord& door = doorobjlist[d];
        Record record(out, Slot("door", d).c_str());
        record.Tile("tile", door.tilex, door.tiley)
            .Dec("action", door.action)
            .Dec("position", doorposition[d]);
        // The time a door has stood open counts only while it is open.
        if (door.action == door_open)
            record.Dec("tickcount", door.tickcount);
    }
    for (const objstruct* ob = player ? player->next : nullptr; ob; ob = ob->next)
        Record(out, Slot("actor", PoolSlot(ob)).c_str())
            .Dec("class", ob->objclass)
            .Dec("state", StateIndex(ob))
            .Hex("x", static_cast<uint32_t>(ob->x))
            .Hex("y", static_cast<uint32_t>(ob->y))
            .Tile("tile", ob->tilex, ob->tiley)
            .Dec("dir", ob->dir)
            .Dec("hitpoints", ob->hitpoints)
            .Hex("flags", ob->flags)
            .Dec("speed", ob->speed)
            .Dec("distance", ob->distance)
            .Dec("tickcount", ob->tickcount)
            .Dec("activity", ob->activity)
            .Dec("area", ob->area)
            .Dec("reaction", ob->scratch2);
    for (const statstruct* st = statobjlist; st < laststatobj; st++)
    {
        Record record(out, Slot("static", static_cast<long>(st - statobjlist)).c_str());
        record.Tile("tile", st->tilex, st->tiley).Dec("shape", st->shape).Hex("flags", st->flags);
        // Only a bonus is given its kind; other statics keep whatever their
        // record held before.
        if (st->flags & OBF_BONUS)
            record.Dec("kind", st->itemkind);
    }
    return out;
}
