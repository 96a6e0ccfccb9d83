// Map header and map file: the level headers, read once at start-up, and the
// expansion of a level's three planes into mapsegs when the game enters it.
// Each plane is stored twice compressed: word run-length coding keyed by
// RLEWtag, then back-references into the words already expanded. A malformed
// file ends the game with a message naming the file, level and plane; no
// input may make the expansion read or write outside its blocks.
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "ca/ca_local.h"
#include "main/bytes.h"
#include "main/quit.h"
#include "main/params.h"
#include "main/records.h"

uint16_t RLEWtag;
maptype* mapheaderseg[NUMMAPS];

namespace
{

constexpr uint8_t NEARTAG = 0xA7;
constexpr uint8_t FARTAG = 0xA8;

FILE* maphandle;
long mapfilesize;
char mapfilename[16];
// Held only while a plane is being expanded; freed here when a malformed
// plane stopped the expansion half-way.
uint8_t* bigbufferseg;
uint16_t* expandedseg;

void FreePlaneBlocks()
{
    std::free(bigbufferseg);
    bigbufferseg = nullptr;
    std::free(expandedseg);
    expandedseg = nullptr;
}

} // namespace

void CAL_ShutdownMapFile()
{
    FreePlaneBlocks();
    if (maphandle)
        std::fclose(maphandle);
    maphandle = nullptr;
    for (auto& h : mapheaderseg)
    {
        std::free(h);
        h = nullptr;
    }
    for (auto& plane : mapsegs)
    {
        std::free(plane);
        plane = nullptr;
    }
}

void CAL_SetupMapFile()
{
    CAL_ShutdownMapFile();

    char headname[16];
    std::snprintf(headname, sizeof(headname), "maphead.%s", extension);
    uint8_t header[MAPHEADER_BYTES];
    FILE* f = CAL_OpenRead(headname);
    size_t got = std::fread(header, 1, sizeof(header), f);
    std::fclose(f);
    if (got < sizeof(header))
        Quit("%s is too short: %i bytes instead of %i", headname, static_cast<int>(got),
             MAPHEADER_BYTES);
    RLEWtag = ReadLE16(header);

    std::snprintf(mapfilename, sizeof(mapfilename), "gamemaps.%s", extension);
    maphandle = CAL_OpenRead(mapfilename);
    mapfilesize = CAL_FileSize(maphandle);

    for (int i = 0; i < NUMMAPS; i++)
    {
        int32_t pos = ReadLE32s(header + 2 + 4 * i);
        if (pos < 0)
            continue; // level absent
        uint8_t raw[LEVELHEADER_BYTES];
        if (pos > mapfilesize - LEVELHEADER_BYTES || !CAL_ReadAt(maphandle, pos, raw, sizeof(raw)))
            Quit("%s: the header of level %i lies outside the file (offset %i, file size %li)",
                 mapfilename, i, pos, mapfilesize);
        maptype* h = static_cast<maptype*>(std::malloc(sizeof(maptype)));
        CHECKMALLOCRESULT(h);
        mapheaderseg[i] = h;
        for (int p = 0; p < MAPPLANES; p++)
        {
            h->planestart[p] = ReadLE32s(raw + 4 * p);
            h->planelength[p] = ReadLE16(raw + 12 + 2 * p);
        }
        h->width = ReadLE16(raw + 18);
        h->height = ReadLE16(raw + 20);
        std::memcpy(h->name, raw + 22, sizeof(h->name));
    }

    for (auto& plane : mapsegs)
    {
        plane = static_cast<uint16_t*>(std::calloc(MAPAREA, sizeof(uint16_t)));
        CHECKMALLOCRESULT(plane);
    }
}

void CA_CacheMap(int mapnum)
{
    if (mapnum < 0 || mapnum >= NUMMAPS)
        Quit("CA_CacheMap: level %i does not exist (levels are 0 to %i)", mapnum, NUMMAPS - 1);
    const maptype* h = mapheaderseg[mapnum];
    if (!h)
        Quit("CA_CacheMap: level %i is not in %s", mapnum, mapfilename);

    for (int plane = 0; plane < MAPPLANES; plane++)
    {
        int32_t pos = h->planestart[plane];
        int32_t compressed = h->planelength[plane];
        if (pos < 0 || pos > mapfilesize - compressed)
            Quit("%s: plane %i of level %i lies outside the file (start %i, length %i, file "
                 "size %li)",
                 mapfilename, plane, mapnum, pos, compressed, mapfilesize);
        if (compressed < 2)
            Quit("%s: plane %i of level %i is too short (%i bytes)", mapfilename, plane, mapnum,
                 compressed);

        FreePlaneBlocks();
        uint8_t* source = bufferseg;
        if (compressed > BUFFERSIZE)
        {
            bigbufferseg = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(compressed)));
            CHECKMALLOCRESULT(bigbufferseg);
            source = bigbufferseg;
        }
        if (!CAL_ReadAt(maphandle, pos, source, compressed))
            Quit("%s: plane %i of level %i cannot be read", mapfilename, plane, mapnum);

        const uint8_t* ptr = source;
        int32_t expanded = READWORD(ptr);
        // The expanded block starts with the run-length data's own length
        // word, so it must hold at least that.
        if (expanded < 2)
            Quit("%s: plane %i of level %i expands to only %i bytes", mapfilename, plane, mapnum,
                 expanded);
        expandedseg = static_cast<uint16_t*>(
            std::calloc(static_cast<size_t>(expanded / 2), sizeof(uint16_t)));
        CHECKMALLOCRESULT(expandedseg);

        if (const char* err = CAL_DorrickExpand(ptr, expandedseg, expanded, compressed - 2))
            Quit("%s: plane %i of level %i is malformed: %s", mapfilename, plane, mapnum, err);
        if (const char* err = CA_RLEWexpand(expandedseg + 1, mapsegs[plane], MAPPLANE_BYTES,
                                            RLEWtag, (expanded / 2 - 1) * 2))
            Quit("%s: plane %i of level %i is malformed: %s", mapfilename, plane, mapnum, err);

        FreePlaneBlocks();
    }
    mapon = mapnum;
}

// Back-reference expansion. A word whose high byte is NEARTAG or FARTAG and
// whose low byte is a count n > 0 copies n words from earlier in the output:
// NEARTAG takes a byte d and copies from d words back, FARTAG a word giving
// the position from the start. With count 0 the word is a literal of that tag
// whose low byte follows. Copies go word by word, so a copy that overlaps
// its own output repeats the pattern.
const char* CAL_DorrickExpand(const uint8_t* source, uint16_t* dest, int32_t length,
                              int32_t sourcelength)
{
    if (length < 0 || sourcelength < 0)
        return "negative length";
    const uint8_t* in = source;
    const uint8_t* inend = source + sourcelength;
    uint16_t* out = dest;
    int32_t remaining = length / 2;

    while (remaining > 0)
    {
        if (inend - in < 2)
            return "the compressed data ends early";
        uint16_t w = READWORD(in);
        uint8_t tag = static_cast<uint8_t>(w >> 8);
        int32_t count = w & 0xFF;
        if (tag != NEARTAG && tag != FARTAG)
        {
            *out++ = w;
            remaining--;
            continue;
        }
        if (count == 0)
        {
            if (in >= inend)
                return "the compressed data ends early";
            *out++ = static_cast<uint16_t>((w & 0xFF00) | *in++);
            remaining--;
            continue;
        }

        // A reference may only reach words already written; one that reaches
        // before the output (or into stale memory) stops with a message.
        std::ptrdiff_t done = out - dest;
        const uint16_t* copy;
        if (tag == NEARTAG)
        {
            if (in >= inend)
                return "the compressed data ends early";
            int32_t back = *in++;
            if (back == 0 || back > done)
                return "a near reference points outside the expanded data";
            copy = out - back;
        }
        else
        {
            if (inend - in < 2)
                return "the compressed data ends early";
            int32_t from = READWORD(in);
            if (from >= done)
                return "a far reference points outside the expanded data";
            copy = dest + from;
        }
        // A run longer than what is left would have ended the plane early
        // with the rest of the block unset; it is rejected as malformed.
        remaining -= count;
        if (remaining < 0)
            return "a reference runs past the end of the expanded data";
        while (count--)
            *out++ = *copy++;
    }
    return nullptr;
}

// Word run-length expansion: a word equal to the tag is followed by a count
// and a value, written count times; any other word is itself.
const char* CA_RLEWexpand(const uint16_t* source, uint16_t* dest, int32_t length, uint16_t rlewtag,
                          int32_t sourcelength)
{
    if (length < 0 || sourcelength < 0)
        return "negative length";
    const uint16_t* in = source;
    const uint16_t* inend = source + sourcelength / 2;
    uint16_t* end = dest + length / 2;

    while (dest < end)
    {
        if (in >= inend)
            return "the run-length data ends early";
        uint16_t v = *in++;
        if (v != rlewtag)
        {
            *dest++ = v;
            continue;
        }
        if (inend - in < 2)
            return "the run-length data ends early";
        uint16_t count = *in++;
        uint16_t value = *in++;
        // A run, the last one too, must end inside the plane.
        if (count > end - dest)
            return "a run goes past the end of the plane";
        for (uint16_t i = 0; i < count; i++)
            *dest++ = value;
    }
    return nullptr;
}

void CAL_ResetMapFile()
{
    CAL_ShutdownMapFile();
    RLEWtag = 0;
    mapfilesize = 0;
    std::memset(mapfilename, 0, sizeof(mapfilename));
}
