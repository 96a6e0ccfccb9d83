// Graphics file: the Huffman dictionary, the chunk offsets of the header and
// the chunks themselves, expanded on demand into grsegs and kept until freed.
// The picture table (chunk 0) is expanded at start-up. A chunk's compressed
// bytes run to the next present chunk's offset; a malformed header or chunk
// ends the game with a message naming the file and the chunk, and no input
// may make the decoder read or write outside its blocks.
#include <cstdlib>
#include <cstring>

#include "ca/ca_local.h"
#include "main/bytes.h"
#include "main/quit.h"
#include "main/params.h"

uint8_t* grsegs[NUMCHUNKS];
int32_t grsegsize[NUMCHUNKS];
huffnode grhuffman[255];
int32_t grstarts[NUMCHUNKS + 1];
pictabletype* pictable;
int32_t chunkexplen, chunkcomplen;

namespace
{

constexpr int HUFFROOT = 254;
constexpr int HEADER_ENTRIES = NUMCHUNKS + 1;

FILE* grhandle;
long grfilesize;
// Chunks the header holds: the entry after the last of them is the end of
// the file, and every chunk from there on is absent (a set with episodes
// missing has a shorter header).
int grchunksinfile;
char grfilename[16];
// Held only while a chunk is read or expanded; freed here when a malformed
// chunk stopped the work half-way.
uint8_t* grreadblock;
uint8_t* grexpandblock;

void FreeChunkBlocks()
{
    std::free(grreadblock);
    grreadblock = nullptr;
    std::free(grexpandblock);
    grexpandblock = nullptr;
}

bool ChunkPresent(int chunk)
{
    return chunk < grchunksinfile && grstarts[chunk] >= 0;
}

void CheckChunkNumber(const char* who, int chunk)
{
    if (chunk < 0 || chunk >= NUMCHUNKS)
        Quit("%s: illegal chunk %i", who, chunk);
}

// Where chunk's compressed bytes lie: from its offset to the next present
// chunk's offset (absent chunks skipped), which must lie within the file.
int32_t ChunkCompressedLength(int chunk)
{
    int32_t pos = grstarts[chunk];
    int next = chunk + 1;
    while (next < grchunksinfile && grstarts[next] < 0)
        next++;
    if (grstarts[next] < 0)
        Quit("%s: no offset follows chunk %i to end it", grfilename, chunk);
    int32_t end = grstarts[next];
    if (end < pos)
        Quit("%s: chunk %i starts at %i, after chunk %i at %i (offsets out of order)", grfilename,
             chunk, pos, next, end);
    if (end > grfilesize)
        Quit("%s: chunk %i runs past the end of the file (ends at %i, file size %li)", grfilename,
             chunk, end, grfilesize);
    return end - pos;
}

// Reads `length` bytes of chunk from `pos` into the scratch buffer when they
// fit (and the caller allows it), else into a new block.
const uint8_t* ReadChunk(int chunk, long pos, int32_t length, bool scratch)
{
    uint8_t* source = bufferseg;
    if (!scratch || length > BUFFERSIZE)
    {
        std::free(grreadblock);
        grreadblock = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(length) + 1));
        CHECKMALLOCRESULT(grreadblock);
        source = grreadblock;
    }
    if (!CAL_ReadAt(grhandle, pos, source, length))
        Quit("%s: chunk %i cannot be read", grfilename, chunk);
    return source;
}

// A stored length must be one the compressed bytes can produce: every byte
// decoded takes at least one bit.
void CheckExpandedLength(int chunk, int32_t expanded, int32_t sourcelength, int32_t limit)
{
    if (expanded < 0)
        Quit("%s: chunk %i has a negative length (%i)", grfilename, chunk, expanded);
    if (expanded > limit)
        Quit("%s: chunk %i says %i bytes, more than the %i it may hold", grfilename, chunk,
             expanded, limit);
    if (static_cast<int64_t>(expanded) > static_cast<int64_t>(sourcelength) * 8)
        Quit("%s: chunk %i says %i bytes, more than its %i compressed bytes can hold", grfilename,
             chunk, expanded, sourcelength);
}

} // namespace

void CAL_ShutdownGrFile()
{
    FreeChunkBlocks();
    if (grhandle)
        std::fclose(grhandle);
    grhandle = nullptr;
    grchunksinfile = 0; // every chunk reads as absent until the next set-up
    for (int i = 0; i < NUMCHUNKS; i++)
        CA_UnCacheGrChunk(i);
    std::free(pictable);
    pictable = nullptr;
}

void CAL_SetupGrFile()
{
    CAL_ShutdownGrFile();

    char name[16];
    std::snprintf(name, sizeof(name), "vgadict.%s", graphext);
    uint8_t dict[HUFFDICT_BYTES];
    FILE* f = CAL_OpenRead(name);
    size_t got = std::fread(dict, 1, sizeof(dict), f);
    std::fclose(f);
    if (got < sizeof(dict))
        Quit("%s is too short: %i bytes instead of %i", name, static_cast<int>(got),
             HUFFDICT_BYTES);
    for (int i = 0; i < 255; i++)
    {
        grhuffman[i].bit0 = ReadLE16(dict + 4 * i);
        grhuffman[i].bit1 = ReadLE16(dict + 4 * i + 2);
    }

    std::snprintf(name, sizeof(name), "vgahead.%s", graphext);
    f = CAL_OpenRead(name);
    long headsize = CAL_FileSize(f);
    int expected = HEADER_ENTRIES - numEpisodesMissing;
    if (!param_ignorenumchunks && headsize / 3 != expected)
    {
        std::fclose(f);
        Quit("Brenmoor was not compiled for these data files:\n%s contains a wrong number of "
             "offsets (%i instead of %i)!\n\nPlease check whether you are using the right "
             "executable!\n(For mod developers: perhaps you forgot to update NUMCHUNKS?)",
             name, static_cast<int>(headsize / 3), expected);
    }
    uint8_t head[HEADER_ENTRIES * 3];
    got = 0;
    if (std::fseek(f, 0, SEEK_SET) == 0)
        got = std::fread(head, 1, sizeof(head), f);
    std::fclose(f);
    // Entries the header does not hold (a shorter set, or a short header
    // taken with --ignorenumchunks) are absent chunks, never undefined ones.
    int entries = static_cast<int>(got / 3);
    grchunksinfile = entries > 0 ? entries - 1 : 0;
    for (int i = 0; i < HEADER_ENTRIES; i++)
    {
        int32_t v = -1;
        if (i < entries)
        {
            const uint8_t* p = head + 3 * i;
            v = p[0] | (p[1] << 8) | (p[2] << 16);
            if (v == 0xFFFFFF)
                v = -1;
        }
        grstarts[i] = v;
    }

    std::snprintf(grfilename, sizeof(grfilename), "vgagraph.%s", graphext);
    grhandle = CAL_OpenRead(grfilename);
    grfilesize = CAL_FileSize(grhandle);

    pictable = static_cast<pictabletype*>(std::calloc(NUMPICS, sizeof(pictabletype)));
    CHECKMALLOCRESULT(pictable);
    if (!ChunkPresent(STRUCTPIC))
        Quit("%s: the picture table (chunk 0) is missing", grfilename);
    CAL_GetGrChunkLength(STRUCTPIC);
    CheckExpandedLength(STRUCTPIC, chunkexplen, chunkcomplen, PICTABLE_BYTES);
    const uint8_t* source = ReadChunk(STRUCTPIC, GRFILEPOS(STRUCTPIC) + 4L, chunkcomplen, true);
    uint8_t table[PICTABLE_BYTES];
    if (const char* err = CAL_HuffExpand(source, table, PICTABLE_BYTES, grhuffman, chunkcomplen))
        Quit("%s: the picture table (chunk 0) is malformed: %s", grfilename, err);
    FreeChunkBlocks();
    for (int i = 0; i < NUMPICS; i++)
    {
        pictable[i].width = ReadLE16s(table + 4 * i);
        pictable[i].height = ReadLE16s(table + 4 * i + 2);
    }
}

int32_t GRFILEPOS(int chunk)
{
    if (chunk < 0 || chunk >= HEADER_ENTRIES)
        Quit("GRFILEPOS: illegal chunk %i", chunk);
    return grstarts[chunk];
}

int32_t CAL_GetGrChunkLength(int chunk)
{
    CheckChunkNumber("CAL_GetGrChunkLength", chunk);
    if (!ChunkPresent(chunk))
        Quit("%s: chunk %i is absent", grfilename, chunk);
    int32_t compressed = ChunkCompressedLength(chunk);
    uint8_t len[4];
    if (compressed < 4 || !CAL_ReadAt(grhandle, GRFILEPOS(chunk), len, 4))
        Quit("%s: chunk %i is too short to hold its length", grfilename, chunk);
    chunkexplen = ReadLE32s(len);
    chunkcomplen = compressed - 4;
    return chunkcomplen;
}

void CA_CacheGrChunk(int chunk)
{
    CheckChunkNumber("CA_CacheGrChunk", chunk);
    if (grsegs[chunk] || !ChunkPresent(chunk))
        return;
    int32_t compressed = ChunkCompressedLength(chunk);
    const uint8_t* source = ReadChunk(chunk, GRFILEPOS(chunk), compressed, true);
    CAL_ExpandGrChunk(chunk, source, compressed);
    FreeChunkBlocks();
}

void CAL_ExpandGrChunk(int chunk, const uint8_t* source, int32_t sourcelength)
{
    CheckChunkNumber("CAL_ExpandGrChunk", chunk);
    int32_t expanded = TILE8_BYTES; // the tile chunk stores no length
    if (chunk != STARTTILE8)
    {
        if (sourcelength < 4)
            Quit("%s: chunk %i is too short to hold its length", grfilename, chunk);
        expanded = ReadLE32s(source);
        source += 4;
        sourcelength -= 4;
    }
    CheckExpandedLength(chunk, expanded, sourcelength, INT32_MAX);

    std::free(grexpandblock);
    grexpandblock = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(expanded) + 1));
    CHECKMALLOCRESULT(grexpandblock);
    if (const char* err = CAL_HuffExpand(source, grexpandblock, expanded, grhuffman, sourcelength))
        Quit("%s: chunk %i is malformed: %s", grfilename, chunk, err);
    CA_UnCacheGrChunk(chunk);
    grsegs[chunk] = grexpandblock;
    grsegsize[chunk] = expanded;
    grexpandblock = nullptr;
}

void CA_UnCacheGrChunk(int chunk)
{
    CheckChunkNumber("CA_UnCacheGrChunk", chunk);
    std::free(grsegs[chunk]);
    grsegs[chunk] = nullptr;
    grsegsize[chunk] = 0;
}

bool CAL_ExpandScreen(int chunk, uint8_t* dest64000)
{
    CheckChunkNumber("CAL_ExpandScreen", chunk);
    if (!ChunkPresent(chunk))
        return false;
    int32_t compressed = ChunkCompressedLength(chunk);
    if (compressed < 4)
        Quit("%s: chunk %i is too short to hold its length", grfilename, chunk);
    const uint8_t* source = ReadChunk(chunk, GRFILEPOS(chunk), compressed, false);
    int32_t expanded = ReadLE32s(source);
    CheckExpandedLength(chunk, expanded, compressed - 4, SCREEN_BYTES);
    if (const char* err =
            CAL_HuffExpand(source + 4, dest64000, expanded, grhuffman, compressed - 4))
        Quit("%s: chunk %i is malformed: %s", grfilename, chunk, err);
    // A screen stored shorter than 64000 bytes shows black below its end
    // rather than whatever the block held before.
    std::memset(dest64000 + expanded, 0, static_cast<size_t>(SCREEN_BYTES - expanded));
    FreeChunkBlocks();
    return true;
}

int64_t CA_PlanarExtent(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    // Pixel (x, y) lies at (x mod 4) * plane + y * (width / 4) + x / 4, a
    // plane being width / 4 * height bytes; the last four columns hold the
    // highest index of each plane.
    int64_t highest = 0;
    for (int x = width > 4 ? width - 4 : 0; x < width; x++)
    {
        int64_t i = static_cast<int64_t>(width >> 2) *
                        (height - 1 + static_cast<int64_t>(height) * (x & 3)) +
                    (x >> 2);
        if (i > highest)
            highest = i;
    }
    return highest + 1;
}

bool CA_PictureFits(int width, int height, int32_t size)
{
    return CA_PlanarExtent(width, height) <= size;
}

bool CA_GlyphFits(const uint8_t* font, int32_t size, unsigned char c)
{
    const int width = static_cast<int8_t>(font[FONT_WIDTHS + c]);
    if (width <= 0)
        return true;
    const int height = ReadLE16s(font);
    const int location = ReadLE16s(font + FONT_LOCATIONS + 2 * c);
    return location >= 0 &&
           location + static_cast<int64_t>(width) * (height > 0 ? height : 0) <= size;
}

// Huffman decoding: bits are taken from each byte least significant first;
// from the root a 0 bit follows bit0 and a 1 bit bit1. A value below 256 is
// a decoded byte and decoding restarts at the root; a larger value v goes on
// at node v - 256.
const char* CAL_HuffExpand(const uint8_t* source, uint8_t* dest, int32_t length,
                           const huffnode* hufftable, int32_t sourcelength)
{
    if (length <= 0 || !dest)
        Quit("length or dest is null!");
    if (sourcelength <= 0)
        return "the compressed data ends early";

    const uint8_t* in = source;
    const uint8_t* inend = source + sourcelength;
    uint8_t* out = dest;
    uint8_t* end = dest + length;
    uint8_t val = *in++;
    uint8_t mask = 1;
    bool needbyte = false;
    const huffnode* node = hufftable + HUFFROOT;

    for (;;)
    {
        // The next byte is fetched only when a bit of it is needed: fetched
        // as soon as the last bit of the previous one was used, it would be
        // read one byte past the chunk's end.
        if (needbyte)
        {
            if (in >= inend)
                return "the compressed data ends early";
            val = *in++;
            needbyte = false;
        }
        uint16_t next = (val & mask) ? node->bit1 : node->bit0;
        if (mask == 0x80)
        {
            mask = 1;
            needbyte = true;
        }
        else
            mask = static_cast<uint8_t>(mask << 1);

        if (next < 256)
        {
            *out++ = static_cast<uint8_t>(next);
            if (out == end)
                return nullptr;
            node = hufftable + HUFFROOT;
        }
        else
        {
            next = static_cast<uint16_t>(next - 256);
            if (next > HUFFROOT)
                return "a code leads to a node outside the dictionary";
            node = hufftable + next;
        }
    }
}

void CAL_ResetGrFile()
{
    CAL_ShutdownGrFile();
    std::memset(grsegsize, 0, sizeof(grsegsize));
    std::memset(grhuffman, 0, sizeof(grhuffman));
    std::memset(grstarts, 0, sizeof(grstarts));
    chunkexplen = chunkcomplen = 0;
    grfilesize = 0;
    std::memset(grfilename, 0, sizeof(grfilename));
}
