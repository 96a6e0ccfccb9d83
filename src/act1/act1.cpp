// Static objects: the catalogue statinfo and the list statobjlist with its
// end pointer laststatobj. Statics have no behaviour; the renderer draws
// them and the player's pickup code frees a record by setting its shape to
// -1. This file fills the list and never compacts it; it does not decide
// what an item does when taken.
#include "act1/act1.h"

#include "main/codes_sprites.h"
#include "main/quit.h"

// Row index = object-plane code - OBJ_STATIC0. Rows 67 and 68 are reached
// by no map code. PlaceItemType takes the first row of a kind, so the order
// decides which sprite a dropped item shows.
const statinfo_t statinfo[NUMSTATINFO + 1] = {
    {SPR_STAT_GASMASK, it_gasmask, 0},                         // 0, map code 23
    {SPR_STAT_TREE, it_block, 0},                              // 1, map code 24
    {SPR_STAT_CRATES, it_block, 0},                            // 2, map code 25
    {SPR_STAT_OILDRUM, it_block, OBF_FULLBRIGHT},              // 3, map code 26
    {SPR_STAT_LAMP, it_dressing, OBF_FULLBRIGHT},              // 4, map code 27
    {SPR_STAT_AK47, it_ak47, 0},                               // 5, map code 28
    {SPR_STAT_ALCOHOL, it_alcohol, 0},                         // 6, map code 29
    {SPR_STAT_NUKEGUN, it_nukegun, 0},                         // 7, map code 30
    {SPR_STAT_CURTAIN, it_dressing, OBF_DIRMID | OBF_DIRVERT}, // 8, map code 31
    {SPR_STAT_OMEGA, it_omega, 0},                             // 9, map code 32
    {SPR_STAT_COBWEB, it_dressing, OBF_DIRMID | OBF_DIRVERT},  // 10, map code 33
    {SPR_STAT_MINE, it_trap, OBF_FULLBRIGHT},                  // 11, map code 34
    {SPR_STAT_TAPE, it_dressing, OBF_DIRMID | OBF_DIRVERT},    // 12, map code 35
    {SPR_STAT_TABLE, it_block, 0},                             // 13, map code 36
    {SPR_STAT_TRASH, it_dressing, 0},                          // 14, map code 37
    {SPR_STAT_FENCE, it_block, OBF_DIRMID},                    // 15, map code 38
    {SPR_STAT_PW87, it_pw87, 0},                               // 16, map code 39
    {SPR_STAT_CHAINS, it_dressing, OBF_DIRMID | OBF_DIRVERT},  // 17, map code 40
    {SPR_STAT_STREETLAMP, it_block, 0},                        // 18, map code 41
    {SPR_STAT_ROOTS, it_dressing, OBF_DIRMID},                 // 19, map code 42
    {SPR_STAT_KEY1, it_key1, 0},                               // 20, map code 43
    {SPR_STAT_KEY2, it_key2, 0},                               // 21, map code 44
    {SPR_STAT_DRUM, it_block, 0},                              // 22, map code 45
    {SPR_STAT_BONES, it_dressing, 0},                          // 23, map code 46
    {SPR_STAT_MEAT, it_meat, 0},                               // 24, map code 47
    {SPR_STAT_WATER, it_water, 0},                             // 25, map code 48
    {SPR_STAT_CLIP, it_pistolclip, 0},                         // 26, map code 49
    {SPR_STAT_CRYOBOW, it_cryobow, 0},                         // 27, map code 50
    {SPR_STAT_NAILGUN, it_nailgun, 0},                         // 28, map code 51
    {SPR_STAT_TREASURE100, it_treasure100, 0},                 // 29, map code 52
    {SPR_STAT_TREASURE500, it_treasure500, 0},                 // 30, map code 53
    {SPR_STAT_TREASURE1000, it_treasure1000, 0},               // 31, map code 54
    {SPR_STAT_TREASURE5000, it_treasure5000, 0},               // 32, map code 55
    {SPR_STAT_MEDKIT, it_medkit, 0},                           // 33, map code 56
    {SPR_STAT_DISC, it_dressing, 0},                           // 34, map code 57
    {SPR_STAT_BARS, it_block, OBF_DIRMID},                     // 35, map code 58
    {SPR_STAT_TERMINAL, it_block, 0},                          // 36, map code 59
    {SPR_STAT_BOOKCASE, it_block, 0},                          // 37, map code 60
    {SPR_STAT_DIARY, it_dressing, 0},                          // 38, map code 61
    {SPR_STAT_STATUE, it_block, 0},                            // 39, map code 62
    {SPR_STAT_BANNER, it_dressing, OBF_DIRMID | OBF_DIRVERT},  // 40, map code 63
    {SPR_STAT_PLANKS, it_block, OBF_DIRMID},                   // 41, map code 64
    {SPR_STAT_CABLES, it_dressing, OBF_DIRMID},                // 42, map code 65
    {SPR_STAT_NAILBELT, it_nailbelt, 0},                       // 43, map code 66
    {SPR_STAT_GLASSPANE, it_block, OBF_DIRMID},                // 44, map code 67
    {SPR_STAT_HYDRANT, it_block, 0},                           // 45, map code 68
    {SPR_STAT_CELLS, it_cells, OBF_FULLBRIGHT},                // 46, map code 69
    {SPR_FLOORRING, it_exit, 0},                               // 47, map code 70
    {SPR_STAT_CLIP, it_pistolclipused, 0},                     // 48, map code 71
    {SPR_BLANK, it_death, 0},                                  // 49, map code 72
    {SPR_STAT_RAILING, it_block, OBF_DIRMID | OBF_DIRVERT},    // 50, map code 73
    {SPR_STAT_SANDBAGS, it_block, OBF_DIRMID},                 // 51, map code 74
    {SPR_STAT_ELECFENCE, it_block, OBF_DIRMID | OBF_DIRVERT},  // 52, map code 75
    {SPR_STAT_BARRIER, it_block, OBF_DIRMID},                  // 53, map code 76
    {SPR_STAT_SHUTTER, it_block, OBF_DIRMID | OBF_DIRVERT},    // 54, map code 77
    {SPR_STAT_AKROUNDS, it_akrounds, 0},                       // 55, map code 78
    {SPR_STAT_DEADTREE, it_block, 0},                          // 56, map code 79
    {SPR_STAT_GENERATOR, it_block, 0},                         // 57, map code 80
    {SPR_STAT_ARMOR, it_armor, 0},                             // 58, map code 81
    {SPR_STAT_DRINK, it_drink, 0},                             // 59, map code 82
    {SPR_STAT_DUMPSTER, it_block, 0},                          // 60, map code 83
    {SPR_STAT_DESK, it_block, 0},                              // 61, map code 84
    {SPR_STAT_KIOSK, it_block, 0},                             // 62, map code 85
    {SPR_STAT_CAGE, it_block, OBF_DIRMID | OBF_DIRVERT},       // 63, map code 86
    {SPR_STAT_SHELLS, it_shells, 0},                           // 64, map code 87
    {SPR_CAR, it_dressing, 0},                                 // 65, map code 88
    {SPR_STAT_RUBBLE, it_block, 0},                            // 66, map code 89
    {SPR_BLANK, it_dressing, OBF_DIRMID | OBF_DIRVERT},        // 67, no map code
    {SPR_BLANK, it_block, OBF_DIRMID},                         // 68, no map code
    {-1, it_dressing, 0},
};

void InitStaticList()
{
    laststatobj = &statobjlist[0];
}

void SpawnStatic(int tilex, int tiley, int type)
{
    const statinfo_t& info = statinfo[type];
    statstruct* st = laststatobj;

    st->shape = info.shape;
    st->tilex = static_cast<uint8_t>(tilex);
    st->tiley = static_cast<uint8_t>(tiley);
    st->spot = &spotvis[tilex][tiley];

    switch (info.kind)
    {
        case it_block:
            actorat[tilex][tiley] = ActorMarker(BLOCKSTATIC);
            st->flags = 0;
            break;
        case it_dressing:
            st->flags = 0;
            break;
        case it_pistolclipused:
            // A kind meant to be dropped: placed by the map it is only a sprite.
            st->flags = 0;
            break;
        case it_treasure100:
        case it_treasure500:
        case it_treasure1000:
        case it_treasure5000:
            // A restored game brings its own treasure total.
            if (!loadedgame)
                gamestate.treasuresonlevel++;
            [[fallthrough]];
        default:
            st->flags = OBF_BONUS;
            st->itemkind = static_cast<uint8_t>(info.kind);
            break;
    }
    st->flags |= info.extraflags;

    // The last of the 1500 records is never filled from the map.
    laststatobj++;
    if (laststatobj == &statobjlist[STATIC_LIMIT])
        Quit("Too many static objects!\n");
}

void PlaceItemType(int kind, int tilex, int tiley)
{
    const statinfo_t* info = statinfo;
    while (info->kind != kind)
    {
        if (info->shape == -1)
            Quit("PlaceItemType: couldn't find type!");
        info++;
    }
    if (info->shape == -1)
        Quit("PlaceItemType: couldn't find type!");

    statstruct* spot = nullptr;
    for (statstruct* st = &statobjlist[0]; st != laststatobj; st++)
    {
        if (st->shape == -1)
        {
            spot = st;
            break;
        }
    }
    if (!spot)
    {
        // A full list drops nothing.
        if (laststatobj == &statobjlist[STATIC_LIMIT])
            return;
        spot = laststatobj++;
    }

    spot->shape = info->shape;
    spot->tilex = static_cast<uint8_t>(tilex);
    spot->tiley = static_cast<uint8_t>(tiley);
    spot->spot = &spotvis[tilex][tiley];
    spot->flags = OBF_BONUS | info->extraflags;
    spot->itemkind = static_cast<uint8_t>(info->kind);
}

void Act1_ResetState() {}
