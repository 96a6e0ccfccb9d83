// Data-file cache: the map header and map file (levels, three planes each)
// and the Huffman-coded graphics file (picture table, fonts, pictures,
// tiles, full screens), plus whole-file load and store.
#pragma once

#include <cstdint>

constexpr int NUMMAPS = 60;
constexpr int MAPPLANES = 3;
constexpr int NUMCHUNKS = 173; // the graphics set this program is built for
constexpr int NUMPICS = 156;   // pictures 3..158
constexpr int STARTPICS = 3;
constexpr int STARTTILE8 = 159;
constexpr int NUMTILE8 = 72;
constexpr int BUFFERSIZE = 4096; // scratch buffer for small compressed blocks

struct pictabletype
{
    int16_t width, height;
};

struct huffnode
{
    uint16_t bit0, bit1; // zerochild, onechild: < 256 a byte, else node value - 256
};

// Level header: where the three compressed planes lie.
struct maptype
{
    int32_t planestart[MAPPLANES];
    uint16_t planelength[MAPPLANES];
    uint16_t width, height;
    char name[16];
};

extern uint16_t RLEWtag;
extern maptype* mapheaderseg[NUMMAPS];
// mapsegs (the three expanded planes) and mapon are game records.

extern uint8_t* grsegs[NUMCHUNKS];
extern huffnode grhuffman[255];
extern int32_t grstarts[NUMCHUNKS + 1];
extern pictabletype* pictable; // null until CA_Startup has run
extern int32_t chunkexplen, chunkcomplen;

void CA_Startup();
void CA_Shutdown();

void CAL_SetupMapFile();
void CA_CacheMap(int mapnum);
void CAL_DorrickExpand(const uint8_t* source, uint16_t* dest, int32_t length);
void CA_RLEWexpand(const uint16_t* source, uint16_t* dest, int32_t length, uint16_t rlewtag);
uint16_t READWORD(const uint8_t*& ptr);
[[noreturn]] void CA_CannotOpen(const char* name);

void CAL_SetupGrFile();
int32_t GRFILEPOS(int chunk);
int32_t CAL_GetGrChunkLength(int chunk);
void CA_CacheGrChunk(int chunk);
void CA_UnCacheGrChunk(int chunk); // frees grsegs[chunk] and sets it to null
void CAL_HuffExpand(const uint8_t* source, uint8_t* dest, int32_t length, const huffnode* hufftable);
// Expands a full-screen picture chunk straight onto the screen surface.
void CA_CacheScreen(int chunk);

bool CA_LoadFile(const char* filename, void** ptr);
bool CA_WriteFile(const char* filename, const void* ptr, int32_t length);
