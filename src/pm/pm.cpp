// Page file: reads every wall, sprite and sound page into one block at
// start-up and answers page lookups for the renderers. It owns PMPages and
// PMPageData and never decodes page contents. Sprite pages and the last page
// start at even addresses in the block (a zero pad byte goes in front when
// needed) so their 16-bit fields are aligned. A malformed file ends the game
// with a message naming the file and the page; no input may make the loader
// read or write outside its blocks.
#include "pm/pm.h"

#include <cstdio>
#include <cstdlib>

#include "ca/ca.h"
#include "main/bytes.h"
#include "main/openfile.h"
#include "main/quit.h"
#include "main/params.h"

int32_t ChunksInFile;
int32_t PMSpriteStart;
int32_t PMSoundStart;
bool PMSoundInfoPagePadded;
uint8_t* PMPageData;
uint32_t PMPageDataSize;
uint8_t** PMPages;
uint32_t* PMPageSizes;

namespace
{

// Held only while the file is loaded; released here when a malformed file
// stopped the load half-way.
FILE* pagehandle;
uint8_t* pagetables; // the offset and length tables as stored
uint32_t* pageoffs;  // ChunksInFile + 1 offsets

void FreeLoadBlocks()
{
    if (pagehandle)
        std::fclose(pagehandle);
    pagehandle = nullptr;
    std::free(pagetables);
    pagetables = nullptr;
    std::free(pageoffs);
    pageoffs = nullptr;
}

bool ReadAt(long pos, void* dest, long length)
{
    if (std::fseek(pagehandle, pos, SEEK_SET) != 0)
        return false;
    return length == 0 || std::fread(dest, 1, static_cast<size_t>(length), pagehandle) ==
                              static_cast<size_t>(length);
}

// Sprite pages and the last page go to even positions in the block.
bool NeedsEvenStart(int32_t page)
{
    return (page >= PMSpriteStart && page < PMSoundStart) || page == ChunksInFile - 1;
}

} // namespace

void PM_Startup()
{
    PM_Shutdown();

    char name[16];
    std::snprintf(name, sizeof(name), "vswap.%s", extension);
    pagehandle = OpenRegularFile(name);
    if (!pagehandle)
        CA_CannotOpen(name);
    if (std::fseek(pagehandle, 0, SEEK_END) != 0)
        Quit("%s cannot be read", name);
    long filesize = std::ftell(pagehandle);
    if (filesize < 0 || filesize > static_cast<long>(UINT32_MAX))
        Quit("%s cannot be read", name);

    uint8_t header[6];
    if (!ReadAt(0, header, sizeof(header)))
        Quit("%s is too short to hold its header (%li bytes)", name, filesize);
    ChunksInFile = ReadLE16(header);
    PMSpriteStart = ReadLE16(header + 2);
    PMSoundStart = ReadLE16(header + 4);
    if (ChunksInFile == 0)
        Quit("%s holds no pages", name);

    const int32_t n = ChunksInFile;
    const long tablebytes = 6L * n;
    pagetables = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(tablebytes)));
    pageoffs = static_cast<uint32_t*>(std::calloc(static_cast<size_t>(n) + 1, sizeof(uint32_t)));
    PMPageSizes = static_cast<uint32_t*>(std::calloc(static_cast<size_t>(n), sizeof(uint32_t)));
    CHECKMALLOCRESULT(pagetables);
    CHECKMALLOCRESULT(pageoffs);
    CHECKMALLOCRESULT(PMPageSizes);
    if (!ReadAt(6, pagetables, tablebytes))
        Quit("%s is too short for the tables of its %i pages (%li bytes)", name, n, filesize);
    for (int32_t i = 0; i < n; i++)
        pageoffs[i] = ReadLE32(pagetables + 4 * i);
    pageoffs[n] = static_cast<uint32_t>(filesize);

    const uint32_t datastart = pageoffs[0];
    for (int32_t i = 0; i < n; i++)
    {
        if (pageoffs[i] && (pageoffs[i] < datastart || pageoffs[i] >= filesize))
            Quit("Illegal page offset for page %i: %u (filesize: %u)", i, pageoffs[i],
                 static_cast<uint32_t>(filesize));
    }

    // Page lengths: up to the next offset, or the stored length where the
    // next page is absent. Present pages must follow one another in the
    // file without overlapping, so that together they fit the block.
    uint32_t lastend = 0;
    int32_t lastpage = -1;
    for (int32_t i = 0; i < n; i++)
    {
        if (!pageoffs[i])
            continue;
        uint32_t len;
        if (pageoffs[i + 1])
        {
            if (pageoffs[i + 1] < pageoffs[i])
                Quit("%s: page %i at %u comes after page %i at %u (pages out of order)", name, i,
                     pageoffs[i], i + 1, pageoffs[i + 1]);
            len = pageoffs[i + 1] - pageoffs[i];
        }
        else
            len = ReadLE16(pagetables + 4 * n + 2 * i);
        if (len > filesize - pageoffs[i])
            Quit("%s: page %i runs past the end of the file (offset %u, length %u, file size "
                 "%li)",
                 name, i, pageoffs[i], len, filesize);
        if (lastpage >= 0 && pageoffs[i] < lastend)
            Quit("%s: page %i at %u overlaps page %i (pages out of order)", name, i, pageoffs[i],
                 lastpage);
        PMPageSizes[i] = len;
        lastend = pageoffs[i] + len;
        lastpage = i;
    }

    // The block's size comes from the same walk as the fill below, pad
    // bytes included. Counting the pad bytes from the file offsets instead
    // would undercount when pages are not back to back and let the fill run
    // past the block.
    uint64_t size = 0;
    for (int32_t i = 0; i < n; i++)
    {
        if (NeedsEvenStart(i) && (size & 1))
            size++;
        size += PMPageSizes[i];
    }
    PMPageDataSize = static_cast<uint32_t>(size);
    PMPageData = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size) + 1));
    PMPages = static_cast<uint8_t**>(std::calloc(static_cast<size_t>(n) + 1, sizeof(uint8_t*)));
    CHECKMALLOCRESULT(PMPageData);
    CHECKMALLOCRESULT(PMPages);

    uint8_t* p = PMPageData;
    for (int32_t i = 0; i < n; i++)
    {
        if (NeedsEvenStart(i) && ((p - PMPageData) & 1))
        {
            *p++ = 0;
            if (i == n - 1)
                PMSoundInfoPagePadded = true;
        }
        PMPages[i] = p;
        if (!pageoffs[i])
            continue;
        if (!ReadAt(pageoffs[i], p, PMPageSizes[i]))
            Quit("%s: page %i cannot be read", name, i);
        p += PMPageSizes[i];
    }
    PMPages[n] = p;
    FreeLoadBlocks();
}

void PM_Shutdown()
{
    FreeLoadBlocks();
    std::free(PMPages);
    PMPages = nullptr;
    std::free(PMPageSizes);
    PMPageSizes = nullptr;
    std::free(PMPageData);
    PMPageData = nullptr;
    PMPageDataSize = 0;
    ChunksInFile = 0; // page lookups now end with the illegal-page message
    PMSpriteStart = PMSoundStart = 0;
    PMSoundInfoPagePadded = false;
}

const char* PM_SpriteProblem(const uint8_t* page, uint32_t size)
{
    if (!page || size < 4)
        return "too short for its column range";
    const unsigned left = ReadLE16(page);
    const unsigned right = ReadLE16(page + 2);
    if (left > right || right > 127)
        return "its column range is not within 0..127";
    if (4 + 2 * (right - left + 1) > size)
        return "too short for its column offsets";
    for (unsigned c = 0; c <= right - left; c++)
    {
        uint32_t pos = ReadLE16(page + 4 + 2 * c);
        for (;;)
        {
            if (pos + 2 > size)
                return "a column's runs lie outside the page";
            const unsigned end2 = ReadLE16(page + pos);
            if (!end2)
                break;
            if (pos + 6 > size)
                return "a column's runs lie outside the page";
            const uint32_t startoff = ReadLE16(page + pos + 2);
            const unsigned startrow = ReadLE16(page + pos + 4) >> 1;
            const unsigned endrow = end2 >> 1;
            if (endrow > 128)
                return "a run ends below the sprite's last row";
            // The texel of row j is the page byte at startoff + j.
            if (startrow < endrow && startoff + endrow > size)
                return "a run's texels lie outside the page";
            pos += 6;
        }
    }
    return nullptr;
}

void PM_ResetState()
{
    // Shutting down already leaves every variable as it was at load.
    PM_Shutdown();
}

void PM_IllegalPage(int page)
{
    Quit("PM_GetPage: Tried to access illegal page: %i", page);
}
