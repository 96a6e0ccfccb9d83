// Field-by-field packing of the game records into their file layouts.
#include "main/records_io.h"

#include <cstring>
#include <initializer_list>

#include "main/bytes.h"

void PackObj(const objstruct& o, const objlinks& links, uint8_t out[OBJSTRUCT_BYTES])
{
    ByteWriter w{out};
    w.u32(static_cast<uint32_t>(o.activity));
    w.u16(static_cast<uint16_t>(o.tickcount));
    w.u32(static_cast<uint32_t>(o.objclass));
    w.u32(static_cast<uint32_t>(links.state));
    w.u32(o.flags);
    w.u32(static_cast<uint32_t>(o.distance));
    w.u32(static_cast<uint32_t>(o.dir));
    w.u32(static_cast<uint32_t>(o.x));
    w.u32(static_cast<uint32_t>(o.y));
    w.u16(o.tilex);
    w.u16(o.tiley);
    w.u8(o.area);
    w.u16(static_cast<uint16_t>(o.screenx));
    w.u16(o.screenheight);
    w.u32(static_cast<uint32_t>(o.viewdepth));
    w.u32(static_cast<uint32_t>(o.viewside));
    w.u16(static_cast<uint16_t>(o.angle));
    w.u16(static_cast<uint16_t>(o.hitpoints));
    w.u32(static_cast<uint32_t>(o.speed));
    w.u16(static_cast<uint16_t>(o.scratch1));
    w.u16(static_cast<uint16_t>(o.scratch2));
    w.u16(static_cast<uint16_t>(o.outofsight));
    w.u32(links.next);
    w.u32(links.prev);
}

void UnpackObj(const uint8_t in[OBJSTRUCT_BYTES], objstruct& o, objlinks& links)
{
    ByteReader r{in};
    o.activity = static_cast<activitymode>(r.s32());
    o.tickcount = r.s16();
    o.objclass = static_cast<actorclass>(r.s32());
    links.state = r.s32();
    o.flags = r.u32();
    o.distance = r.s32();
    o.dir = static_cast<direction>(r.s32());
    o.x = r.s32();
    o.y = r.s32();
    o.tilex = r.u16();
    o.tiley = r.u16();
    o.area = r.u8();
    o.screenx = r.s16();
    o.screenheight = r.u16();
    o.viewdepth = r.s32();
    o.viewside = r.s32();
    o.angle = r.s16();
    o.hitpoints = r.s16();
    o.speed = r.s32();
    o.scratch1 = r.s16();
    o.scratch2 = r.s16();
    o.outofsight = r.s16();
    links.next = r.u32();
    links.prev = r.u32();
}

void PackState(const statestruct& s, uint32_t think, uint32_t action, uint32_t next,
               uint8_t out[STATESTRUCT_BYTES])
{
    ByteWriter w{out};
    w.u8(s.rotation);
    w.u16(static_cast<uint16_t>(s.shape));
    w.u16(static_cast<uint16_t>(s.duration));
    w.u32(think);
    w.u32(action);
    w.u32(next);
}

void PackStatic(const statstruct& s, uint32_t spot, uint8_t out[STATSTRUCT_BYTES])
{
    ByteWriter w{out};
    w.u8(s.tilex);
    w.u8(s.tiley);
    w.u16(static_cast<uint16_t>(s.shape));
    w.u32(spot);
    w.u32(s.flags);
    w.u8(s.itemkind);
}

uint32_t UnpackStatic(const uint8_t in[STATSTRUCT_BYTES], statstruct& s)
{
    ByteReader r{in};
    s.tilex = r.u8();
    s.tiley = r.u8();
    s.shape = r.s16();
    uint32_t spot = r.u32();
    s.flags = r.u32();
    s.itemkind = r.u8();
    return spot;
}

void PackDoor(const doorrecord& d, uint8_t out[DOORRECORD_BYTES])
{
    ByteWriter w{out};
    w.u8(d.tilex);
    w.u8(d.tiley);
    w.u8(d.vertical);
    w.u8(d.lock);
    w.u32(static_cast<uint32_t>(d.action));
    w.u16(static_cast<uint16_t>(d.tickcount));
}

void UnpackDoor(const uint8_t in[DOORRECORD_BYTES], doorrecord& d)
{
    ByteReader r{in};
    d.tilex = r.u8();
    d.tiley = r.u8();
    d.vertical = r.u8();
    d.lock = r.u8();
    d.action = static_cast<dooraction>(r.s32());
    d.tickcount = r.s16();
}

void PackGameState(const gamestruct& g, uint8_t out[GAMESTATE_BYTES])
{
    ByteWriter w{out};
    w.u16(static_cast<uint16_t>(g.difficulty));
    w.u16(static_cast<uint16_t>(g.levelnum));
    w.u32(static_cast<uint32_t>(g.levelstartscore));
    w.u32(static_cast<uint32_t>(g.score));
    w.u32(static_cast<uint32_t>(g.nextextralife));
    for (int16_t v :
         {g.lives,        g.health,  g.ammo,       g.keys,    g.shells,     g.bolts,     g.missile,
          g.nails,        g.nuclear, g.bobv,       g.bobvdir, g.bobh,       g.bobhdir,   g.hasomega,
          g.hasdualomega, g.haspw87, g.hascryobow, g.hasak47, g.hasnailgun, g.hasnukegun})
        w.u16(static_cast<uint16_t>(v));
    w.u32(static_cast<uint32_t>(g.topweapon));
    w.u32(static_cast<uint32_t>(g.weapon));
    w.u32(static_cast<uint32_t>(g.pickedweapon));
    for (int16_t v :
         {g.facestep, g.attackstep, g.attacktics, g.weaponstep, g.episode, g.secretsfound,
          g.treasurestaken, g.killsmade, g.secretsonlevel, g.treasuresonlevel, g.enemiesonlevel})
        w.u16(static_cast<uint16_t>(v));
    w.u32(static_cast<uint32_t>(g.leveltics));
    w.u32(static_cast<uint32_t>(g.killerx));
    w.u32(static_cast<uint32_t>(g.killery));
    w.u8(g.victorymode);
    w.text(g.message, GAMESTATE_TEXT);
    w.text(g.banner, GAMESTATE_TEXT);
    w.text(g.bannertitle, GAMESTATE_TEXT);
}

void UnpackGameState(const uint8_t in[GAMESTATE_BYTES], gamestruct& g)
{
    ByteReader r{in};
    g.difficulty = r.s16();
    g.levelnum = r.s16();
    g.levelstartscore = r.s32();
    g.score = r.s32();
    g.nextextralife = r.s32();
    for (int16_t* v : {&g.lives,   &g.health,     &g.ammo,    &g.keys,       &g.shells,
                       &g.bolts,   &g.missile,    &g.nails,   &g.nuclear,    &g.bobv,
                       &g.bobvdir, &g.bobh,       &g.bobhdir, &g.hasomega,   &g.hasdualomega,
                       &g.haspw87, &g.hascryobow, &g.hasak47, &g.hasnailgun, &g.hasnukegun})
        *v = r.s16();
    g.topweapon = static_cast<weaponkind>(r.s32());
    g.weapon = static_cast<weaponkind>(r.s32());
    g.pickedweapon = static_cast<weaponkind>(r.s32());
    for (int16_t* v : {&g.facestep, &g.attackstep, &g.attacktics, &g.weaponstep, &g.episode,
                       &g.secretsfound, &g.treasurestaken, &g.killsmade, &g.secretsonlevel,
                       &g.treasuresonlevel, &g.enemiesonlevel})
        *v = r.s16();
    g.leveltics = r.s32();
    g.killerx = r.s32();
    g.killery = r.s32();
    g.victorymode = r.u8();
    r.text(g.message, GAMESTATE_TEXT);
    r.text(g.banner, GAMESTATE_TEXT);
    r.text(g.bannertitle, GAMESTATE_TEXT);
}

void PackScore(const scorerecord& s, uint8_t out[SCORERECORD_BYTES])
{
    ByteWriter w{out};
    w.text(s.name, sizeof s.name);
    w.u32(static_cast<uint32_t>(s.score));
    w.u16(s.completed);
    w.u16(s.episode);
}

void UnpackScore(const uint8_t in[SCORERECORD_BYTES], scorerecord& s)
{
    ByteReader r{in};
    r.text(s.name, sizeof s.name);
    s.score = r.s32();
    s.completed = r.u16();
    s.episode = r.u16();
}
