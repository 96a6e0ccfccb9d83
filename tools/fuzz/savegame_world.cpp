// The saved-game fuzz target's world.
#include "savegame_world.h"

#include <array>
#include <cstdio>

#include "act1/act1.h"
#include "agent/agent.h"
#include "ca/ca.h"
#include "datakit/codec.h"
#include "datakit/dataset.h"
#include "game/game.h"
#include "main/codes_graphics.h"
#include "main/codes_map.h"
#include "main/params.h"
#include "main/records.h"
#include "play/doactor.h"
#include "play/play.h"

namespace
{

constexpr int DOOR_X = 12, DOOR_Y = 8;
constexpr int PUSH_X = 6, PUSH_Y = 12;

datakit::Level Level()
{
    datakit::Level level;
    level.name = "Saves";
    auto& walls = level.planes[0];
    auto& objects = level.planes[1];
    auto& floors = level.planes[2];
    walls.assign(datakit::kPlaneWords, 1);
    objects.assign(datakit::kPlaneWords, 0);
    floors.assign(datakit::kPlaneWords, 0);
    auto at = [](int x, int y) { return static_cast<size_t>(y * 64 + x); };
    for (int y = 1; y < 20; y++)
        for (int x = 1; x < 30; x++)
            walls[at(x, y)] = static_cast<uint16_t>(AREA_CODE0 + (x < DOOR_X ? 0 : 1));
    for (int y = 1; y < 20; y++)
        walls[at(DOOR_X, y)] = 1;
    walls[at(DOOR_X, DOOR_Y)] = static_cast<uint16_t>(DoorCode(0, true));
    walls[at(PUSH_X, PUSH_Y)] = 1;
    objects[at(PUSH_X, PUSH_Y)] = OBJ_PUSHWALL;
    objects[at(4, 8)] = OBJ_START_EAST;
    for (int k = 0; k < 8; k++)
        objects[at(2 + k, 3)] = static_cast<uint16_t>(OBJ_STATIC0 + 20 + k);
    const int codes[] = {OBJ_GRD,
                         OBJ_GRD + OBJ_PATROL,
                         OBJ_OFC,
                         OBJ_SS,
                         OBJ_DOG + OBJ_PATROL,
                         OBJ_MUT,
                         OBJ_BOSS,
                         OBJ_GIFT,
                         OBJ_FAT,
                         OBJ_BARRELA,
                         OBJ_HOSTAGEA,
                         OBJ_QUEEN,
                         OBJ_CRATE,
                         OBJ_GHOSTS_FIRE};
    int x = 15;
    for (int code : codes)
    {
        objects[at(x, 10)] = static_cast<uint16_t>(code);
        x += 2;
    }
    return level;
}

} // namespace

bool WriteSaveFuzzDataSet()
{
    datakit::DataSet set;
    using datakit::Bytes;
    set.pages = {Bytes(4096, 7), Bytes(4096, 9), Bytes(20, 9), Bytes(5, 1), Bytes(6, 2)};
    set.spriteStart = 2;
    set.soundStart = 3;
    set.chunks[STRUCTPIC] = datakit::EncodePicTable({{8, 4}});
    std::array<datakit::Glyph, 256> glyphs;
    glyphs['A'] = {2, {1, 0, 1, 1}};
    set.chunks[SMALLFONT_CHUNK] = datakit::EncodeFont(2, glyphs);
    std::vector<uint8_t> pic(32, 3);
    set.chunks[STARTPICS] = datakit::EncodePicture(8, 4, pic.data());
    set.chunks[STARTTILE8] = datakit::EncodeTiles({});
    set.levels[0] = Level();
    std::string error;
    if (!datakit::WriteDataSet(set, ".", &error))
    {
        std::fprintf(stderr, "saved-game fuzz world: %s\n", error.c_str());
        return false;
    }
    return true;
}

void StartSaveFuzzGame()
{
    // The set is written with the data kit's default extension.
    std::snprintf(extension, sizeof extension, "kq6");
    std::snprintf(graphext, sizeof graphext, "kq6");
    CA_Startup();
    NewGame(skill_hard, 0);
    SetupGameLevel();
    ingame = true;
    playstate = ps_playing;
    OpenDoor(0);
    PushWall(PUSH_X, PUSH_Y, 2);
    PlaySaveFuzzFrames(30);
}

void PlaySaveFuzzFrames(int frames)
{
    for (int i = 0; i < frames; i++)
    {
        tics = 2;
        madenoise = 1;
        MoveDoors();
        MovePWalls();
        for (obj = player; obj; obj = obj->next)
            DoActor(obj);
    }
}
