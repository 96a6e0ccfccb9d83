// The secret push wall: one wall at a time slides two tiles away from the
// player, or one when the second tile is taken. While it moves, the two tiles
// it spans hold 0xFF in tilemap (the wall caster and the sight test know the
// mark) and its wall code in actorat, so nothing walks into them. The use
// action starts the push; the play loop moves it once a frame.
#include "act1/act1.h"

#include "audio/sd.h"
#include "draw/message.h"
#include "main/codes_map.h"

const int32_t dirs[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

namespace
{

bool InGrid(int x, int y)
{
    return x >= 0 && y >= 0 && x < MAP_TILES && y < MAP_TILES;
}

// Whether the tile lies under the player's collision box.
bool UnderPlayer(int x, int y)
{
    int x1 = (player->x - DOOR_CLEARANCE) >> TILESHIFT;
    int x2 = (player->x + DOOR_CLEARANCE) >> TILESHIFT;
    int y1 = (player->y - DOOR_CLEARANCE) >> TILESHIFT;
    int y2 = (player->y + DOOR_CLEARANCE) >> TILESHIFT;
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

} // namespace

void PushWall(int tilex, int tiley, int dir)
{
    if (pwallstate)
        return; // one wall at a time

    uint8_t wallcode = tilemap[tilex][tiley];
    if (!wallcode)
        return;

    // A push into anything - wall, door, blocking static, actor - is ignored
    // without a sound; so is a push off the edge of the map.
    int dx = dirs[dir][0];
    int dy = dirs[dir][1];
    int ax = tilex + dx;
    int ay = tiley + dy;
    if (!InGrid(ax, ay) || actorat[ax][ay])
        return;

    actorat[ax][ay] = ActorMarker(wallcode);
    tilemap[ax][ay] = wallcode;

    gamestate.secretsfound++;

    pwallx = static_cast<uint16_t>(tilex);
    pwally = static_cast<uint16_t>(tiley);
    pwalldir = static_cast<uint8_t>(dir);
    pwallstate = 1;
    pwallpos = 0;
    pwalltile = wallcode;
    tilemap[tilex][tiley] = PWALL_MARK;
    tilemap[ax][ay] = PWALL_MARK;

    // The spot cannot be pushed again, and the tile left behind takes the
    // player's area.
    mapsegs[1][tiley * MAP_TILES + tilex] = 0;
    mapsegs[0][tiley * MAP_TILES + tilex] = mapsegs[0][player->tiley * MAP_TILES + player->tilex];

    GetMessage("A secret is found...");
    SD_PlaySound(PUSHWALLSND);
}

void MovePWalls()
{
    if (!pwallstate)
        return;

    unsigned stepbefore = pwallstate / PWALL_STEPTICS;
    pwallstate = static_cast<uint16_t>(pwallstate + tics);

    // At most one tile step per frame, however long the frame.
    if (pwallstate / PWALL_STEPTICS != stepbefore)
    {
        // The tile the wall leaves becomes floor of the player's area.
        tilemap[pwallx][pwally] = 0;
        actorat[pwallx][pwally] = nullptr;
        mapsegs[0][pwally * MAP_TILES + pwallx] = static_cast<uint16_t>(player->area + AREA_CODE0);

        int dx = dirs[pwalldir][0];
        int dy = dirs[pwalldir][1];

        if (pwallstate >= 2 * PWALL_STEPTICS)
        {
            // Two tiles done: it stands as an ordinary wall again.
            pwallstate = 0;
            tilemap[pwallx + dx][pwally + dy] = pwalltile;
            return;
        }

        pwallx = static_cast<uint16_t>(pwallx + dx);
        pwally = static_cast<uint16_t>(pwally + dy);

        // The second step is skipped when the tile beyond is taken, lies
        // under the player, or is off the map.
        int nx = pwallx + dx;
        int ny = pwally + dy;
        if (!InGrid(nx, ny) || actorat[nx][ny] || UnderPlayer(nx, ny))
        {
            pwallstate = 0;
            tilemap[pwallx][pwally] = pwalltile;
            return;
        }

        actorat[nx][ny] = ActorMarker(pwalltile);
        tilemap[nx][ny] = PWALL_MARK;
    }

    pwallpos = static_cast<uint16_t>((pwallstate / 2) & 63);
}
