// Doors and areas: the door list (doorobjlist, lastdoorobj, doornum,
// doorposition) and the area links (areaconnect, areabyplayer). A door
// counts as a link between the areas on its two sides from its first tic of
// opening to the tic it is shut, so a half-open door already lets sound and
// sight through. Level setup creates the doors, the player's use and actor
// movement open them, the play loop moves them; the wall caster draws them.
#include "act1/act1.h"

#include "audio/sd.h"
#include "draw/message.h"
#include "main/quit.h"

namespace
{

objstruct* DoorMarker(int door)
{
    return ActorMarker(0x80u | static_cast<unsigned>(door));
}

int32_t DoorCentre(int t)
{
    return (t << TILESHIFT) + HALFTILE;
}

// Wall-plane code of a tile, or 0 for a tile outside the grid.
unsigned PlaneCode(int x, int y)
{
    if (x < 0 || y < 0 || x >= MAP_TILES || y >= MAP_TILES)
        return 0;
    return mapsegs[0][y * MAP_TILES + x];
}

// The area codes of the two tiles a door separates: east and west of a
// vertical door, north and south of a horizontal one. False when either side
// has no area code, in which case the door links nothing.
bool DoorAreas(const doorrecord& door, unsigned* a, unsigned* b)
{
    if (door.vertical)
    {
        *a = PlaneCode(door.tilex + 1, door.tiley);
        *b = PlaneCode(door.tilex - 1, door.tiley);
    }
    else
    {
        *a = PlaneCode(door.tilex, door.tiley - 1);
        *b = PlaneCode(door.tilex, door.tiley + 1);
    }
    if (!IsAreaCode(*a) || !IsAreaCode(*b))
        return false;
    *a -= AREA_CODE0;
    *b -= AREA_CODE0;
    return true;
}

// The actor standing in a cell beside the door, if any (walls, doors and
// statics do not count). Cells outside the grid hold nothing.
objstruct* ActorBeside(int x, int y)
{
    if (x < 0 || y < 0 || x >= MAP_TILES || y >= MAP_TILES)
        return nullptr;
    objstruct* cell = actorat[x][y];
    return ActorIsPointer(cell) ? cell : nullptr;
}

// Whether anything keeps the door from closing: an actor or corpse in the
// doorway, or the player or an actor within the clearance of the door line.
bool DoorwayOccupied(int door)
{
    const doorrecord& d = doorobjlist[door];
    int tx = d.tilex;
    int ty = d.tiley;

    // The doorway holds the door's own mark until the door is fully open;
    // only something else there - an actor or a corpse - holds it open. So
    // a door still sliding open can be turned round by the player.
    if (actorat[tx][ty] && actorat[tx][ty] != DoorMarker(door))
        return true;
    if (player->tilex == tx && player->tiley == ty)
        return true;

    if (d.vertical)
    {
        if (player->tiley == ty && (((player->x + DOOR_CLEARANCE) >> TILESHIFT) == tx ||
                                    ((player->x - DOOR_CLEARANCE) >> TILESHIFT) == tx))
            return true;
        objstruct* west = ActorBeside(tx - 1, ty);
        if (west && ((west->x + DOOR_CLEARANCE) >> TILESHIFT) == tx)
            return true;
        objstruct* east = ActorBeside(tx + 1, ty);
        if (east && ((east->x - DOOR_CLEARANCE) >> TILESHIFT) == tx)
            return true;
    }
    else
    {
        if (player->tilex == tx && (((player->y + DOOR_CLEARANCE) >> TILESHIFT) == ty ||
                                    ((player->y - DOOR_CLEARANCE) >> TILESHIFT) == ty))
            return true;
        objstruct* north = ActorBeside(tx, ty - 1);
        if (north && ((north->y + DOOR_CLEARANCE) >> TILESHIFT) == ty)
            return true;
        objstruct* south = ActorBeside(tx, ty + 1);
        if (south && ((south->y - DOOR_CLEARANCE) >> TILESHIFT) == ty)
            return true;
    }
    return false;
}

} // namespace

void InitDoorList()
{
    for (auto& a : areabyplayer)
        a = 0;
    for (auto& row : areaconnect)
        for (auto& c : row)
            c = 0;
    lastdoorobj = &doorobjlist[0];
    doornum = 0;
}

void SpawnDoor(int tilex, int tiley, bool vertical, int lock)
{
    if (doornum == DOOR_LIMIT)
        Quit("64+ doors on level!");

    doorposition[doornum] = 0;
    lastdoorobj->tilex = static_cast<uint8_t>(tilex);
    lastdoorobj->tiley = static_cast<uint8_t>(tiley);
    lastdoorobj->vertical = vertical ? 1 : 0;
    lastdoorobj->lock = static_cast<uint8_t>(lock);
    lastdoorobj->action = door_closed;

    actorat[tilex][tiley] = DoorMarker(doornum);
    tilemap[tilex][tiley] = static_cast<uint8_t>(0x80 | doornum);

    // The door tile takes the area of the tile west of it (vertical doors) or
    // north of it (horizontal ones). On the map's edge there is no such tile
    // and nothing outside the plane is read: the tile keeps its code.
    int nx = vertical ? tilex - 1 : tilex;
    int ny = vertical ? tiley : tiley - 1;
    if (nx >= 0 && ny >= 0)
        mapsegs[0][tiley * MAP_TILES + tilex] = mapsegs[0][ny * MAP_TILES + nx];

    doornum++;
    lastdoorobj++;
}

void OperateDoor(int door)
{
    int lock = doorobjlist[door].lock;
    if (lock >= 1 && lock <= 4 && !(gamestate.keys & (1 << (lock - 1))))
    {
        GetMessage("``Fuck, it's locked...''");
        SD_PlaySound(NOWAYSND);
        return;
    }

    switch (doorobjlist[door].action)
    {
        case door_closed:
        case door_closing:
            OpenDoor(door);
            break;
        case door_open:
        case door_opening:
            CloseDoor(door);
            break;
    }
}

void OpenDoor(int door)
{
    if (doorobjlist[door].action == door_open)
        doorobjlist[door].tickcount = 0; // the open time starts again
    else
        doorobjlist[door].action = door_opening;
}

void CloseDoor(int door)
{
    // Refused while anything stands in the way; the door keeps what it does.
    if (DoorwayOccupied(door))
        return;

    doorrecord& d = doorobjlist[door];
    unsigned code = PlaneCode(d.tilex, d.tiley);
    if (IsAreaCode(code) && areabyplayer[code - AREA_CODE0])
        PlaySoundLocGlobal(CLOSEDOORSND, DoorCentre(d.tilex), DoorCentre(d.tiley));

    d.action = door_closing;
    // The doorway blocks again from the first tic of closing.
    actorat[d.tilex][d.tiley] = DoorMarker(door);
}

void MoveDoors()
{
    // Doors freeze where they are during the end-of-game sequence.
    if (gamestate.victorymode)
        return;

    for (int door = 0; door < doornum; door++)
    {
        switch (doorobjlist[door].action)
        {
            case door_open:
                DoorOpen(door);
                break;
            case door_opening:
                DoorOpening(door);
                break;
            case door_closing:
                DoorClosing(door);
                break;
            case door_closed:
                break;
        }
    }
}

void DoorOpen(int door)
{
    doorrecord& d = doorobjlist[door];
    d.tickcount = static_cast<int16_t>(d.tickcount + tics);
    // A refused close is tried again every frame. The count stops at the open
    // time: left to run on, it would wrap round after some eight minutes in
    // the doorway and keep the door open a quarter of an hour more once the
    // way was clear.
    if (d.tickcount >= DOOR_OPENTICS)
    {
        d.tickcount = DOOR_OPENTICS;
        CloseDoor(door);
    }
}

void DoorOpening(int door)
{
    doorrecord& d = doorobjlist[door];
    int32_t position = doorposition[door];

    if (position == 0)
    {
        // Just starting to move: the areas on both sides are linked now.
        unsigned a, b;
        if (DoorAreas(d, &a, &b))
        {
            areaconnect[a][b]++;
            areaconnect[b][a]++;
            if (player->area < AREA_LIMIT)
                ConnectAreas();
            if (areabyplayer[a])
                PlaySoundLocGlobal(OPENDOORSND, DoorCentre(d.tilex), DoorCentre(d.tiley));
        }
    }

    position += tics * DOOR_SPEED;
    if (position > 0xFFFE)
    {
        // Fully open: the doorway becomes passable.
        position = 0xFFFF;
        d.tickcount = 0;
        d.action = door_open;
        actorat[d.tilex][d.tiley] = nullptr;
    }
    doorposition[door] = static_cast<uint16_t>(position);
}

void DoorClosing(int door)
{
    doorrecord& d = doorobjlist[door];

    // Something stepped into the doorway: open again from where it is.
    if (actorat[d.tilex][d.tiley] != DoorMarker(door) ||
        (player->tilex == d.tilex && player->tiley == d.tiley))
    {
        OpenDoor(door);
        return;
    }

    int32_t position = doorposition[door] - tics * DOOR_SPEED;
    if (position <= 0)
    {
        // Shut: the two areas are no longer linked through this door.
        position = 0;
        d.action = door_closed;
        unsigned a, b;
        if (DoorAreas(d, &a, &b))
        {
            areaconnect[a][b]--;
            areaconnect[b][a]--;
            if (player->area < AREA_LIMIT)
                ConnectAreas();
        }
    }
    doorposition[door] = static_cast<uint16_t>(position);
}

void ConnectAreas()
{
    for (auto& a : areabyplayer)
        a = 0;
    if (player->area >= AREA_LIMIT)
        return;
    areabyplayer[player->area] = 1;
    RecursiveConnect(player->area);
}

void RecursiveConnect(int area)
{
    // At most 37 levels deep: each area is entered once.
    for (int i = 0; i < AREA_LIMIT; i++)
    {
        if (areaconnect[area][i] && !areabyplayer[i])
        {
            areabyplayer[i] = 1;
            RecursiveConnect(i);
        }
    }
}

void InitAreas()
{
    for (auto& a : areabyplayer)
        a = 0;
    if (player->area < AREA_LIMIT)
        areabyplayer[player->area] = 1;
}
