// Writing a data set in the game's six file formats, and reading one back
// through the game's own readers (page file, map file, graphics file), so
// that what the kit accepts is exactly what the game accepts.
#include "datakit/dataset.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

#include "ca/ca.h"
#include "datakit/codec.h"
#include "datakit/files.h"
#include "main/params.h"
#include "main/quit.h"
#include "main/records.h"
#include "pm/pm.h"

namespace fs = std::filesystem;

namespace datakit
{

namespace
{

// 156 pictures with a width word and a height word each: 156 * 4 = 624.
constexpr size_t kPicTableBytes = 624;
// 72 tiles of 8 x 8 bytes: 72 * 64 = 4608.
constexpr size_t kTileBytes = 4608;

// Words go out low byte first, whatever the host's byte order: 0x1234 becomes 34 12.
void Put16(Bytes& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// The top byte of v is dropped, so callers must keep v within 0xFFFFFF.
void Put24(Bytes& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v >> 16));
}

void Put32(Bytes& out, uint32_t v)
{
    Put16(out, static_cast<uint16_t>(v));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

// Overwrites four bytes that must already exist; it fills in table entries whose values are known
// only after later data has been appended.
void Set32(Bytes& out, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// Page file: header, offset table, length table, then the pages in order.
bool BuildPageFile(const DataSet& set, Bytes* file, std::string* error)
{
    const size_t n = set.pages.size();
    // The page count is stored in a 16-bit word.
    if (n == 0 || n > 0xFFFF)
    {
        *error = "a page file holds 1 to 65535 pages, not " + std::to_string(n);
        return false;
    }
    // Equal starts are allowed and mean an empty range. The first two tests prove soundStart is
    // not negative, which the cast in the third relies on.
    if (set.spriteStart < 0 || set.soundStart < set.spriteStart ||
        static_cast<size_t>(set.soundStart) > n)
    {
        *error = "the first sprite page (" + std::to_string(set.spriteStart) +
                 ") and the first sound page (" + std::to_string(set.soundStart) +
                 ") must be in order and within the " + std::to_string(n) + " pages";
        return false;
    }
    Bytes& out = *file;
    out.clear();
    Put16(out, static_cast<uint16_t>(n));
    Put16(out, static_cast<uint16_t>(set.spriteStart));
    Put16(out, static_cast<uint16_t>(set.soundStart));
    // The table starts at byte 6, after three words, and is reserved as zeros because page
    // positions are not known yet. The length table follows it, so with 100 pages the first stored
    // page lands at 6 + 400 + 200 = 606.
    const size_t offsets = out.size();
    out.resize(offsets + 4 * n, 0);
    for (size_t i = 0; i < n; i++)
    {
        size_t len = set.pages[i].size();
        bool nextAbsent = i + 1 < n && set.pages[i + 1].empty();
        // The stored length is read only where the next page is absent.
        if (len > 0xFFFF && nextAbsent)
        {
            *error = "page " + std::to_string(i) +
                     " is longer than 65535 bytes and followed by an absent page";
            return false;
        }
        // A length that does not fit in 16 bits is stored as 0.
        Put16(out, static_cast<uint16_t>(len <= 0xFFFF ? len : 0));
    }
    for (size_t i = 0; i < n; i++)
    {
        // An absent page keeps offset 0 from the resize and length 0 from the loop above, and
        // takes no room in the file.
        if (set.pages[i].empty())
            continue;
        if (out.size() > 0xFFFFFFFFu - set.pages[i].size())
        {
            *error = "the page file grew past 4 GB";
            return false;
        }
        // The offset must be taken before the append, while the buffer's size is still the page's
        // start.
        Set32(out, offsets + 4 * i, static_cast<uint32_t>(out.size()));
        out.insert(out.end(), set.pages[i].begin(), set.pages[i].end());
    }
    return true;
}

// The head file gets the tag word and one 32-bit entry per level. The map file gets, for each
// present level, its three coded planes and then a 38-byte level header: 12 bytes of plane starts,
// 6 of lengths, 4 of dimensions and 16 of name.
bool BuildMapFiles(const DataSet& set, Bytes* head, Bytes* maps, std::string* error)
{
    head->clear();
    maps->clear();
    Put16(*head, set.rlewTag);
    for (int l = 0; l < kNumMaps; l++)
    {
        const auto& level = set.levels[static_cast<size_t>(l)];
        if (!level)
        {
            // All ones marks a level that is absent; it still takes its entry, so entry l always
            // belongs to level l.
            Put32(*head, 0xFFFFFFFFu);
            continue;
        }
        // A name of exactly 16 bytes fills the field and has no end mark.
        if (level->name.size() > 16)
        {
            *error = "level " + std::to_string(l) + "'s name is longer than 16 bytes";
            return false;
        }
        // Kept aside because the level header that lists them is written after the planes.
        uint32_t starts[3];
        uint16_t lengths[3];
        for (int p = 0; p < 3; p++)
        {
            if (level->planes[static_cast<size_t>(p)].size() != static_cast<size_t>(kPlaneWords))
            {
                *error = "plane " + std::to_string(p) + " of level " + std::to_string(l) +
                         " must hold 4096 codes";
                return false;
            }
            Bytes coded = EncodeMapPlane(level->planes[static_cast<size_t>(p)], set.rlewTag);
            starts[p] = static_cast<uint32_t>(maps->size());
            lengths[p] = static_cast<uint16_t>(coded.size());
            maps->insert(maps->end(), coded.begin(), coded.end());
        }
        // Leaves room for the 38 header bytes still to come.
        if (maps->size() > 0x7FFFFFFF - 38)
        {
            *error = "the map file grew past 2 GB";
            return false;
        }
        // The entry points at the level header, not at the first plane, so it is taken after the
        // planes and before the header is appended.
        Put32(*head, static_cast<uint32_t>(maps->size()));
        for (uint32_t s : starts)
            Put32(*maps, s);
        for (uint16_t len : lengths)
            Put16(*maps, len);
        Put16(*maps, 64);
        Put16(*maps, 64);
        // Zero-filled, so a shorter name is padded with end marks.
        char name[16] = {};
        std::memcpy(name, level->name.data(), level->name.size());
        maps->insert(maps->end(), name, name + 16);
    }
    return true;
}

bool BuildGraphicsFiles(const DataSet& set, Bytes* dict, Bytes* head, Bytes* graph,
                        std::string* error)
{
    const int offsets = HeaderOffsetsFor(set.extension);
    if (set.chunks.size() != static_cast<size_t>(NUMCHUNKS))
    {
        *error = "a data set has 173 graphics chunks, not " + std::to_string(set.chunks.size());
        return false;
    }
    std::array<uint64_t, 256> counts{};
    for (int c = 0; c < NUMCHUNKS; c++)
    {
        const auto& chunk = set.chunks[static_cast<size_t>(c)];
        if (!chunk)
            continue;
        std::string which = "chunk " + std::to_string(c);
        if (c >= offsets - 1)
        {
            *error = which + " cannot be stored: a ." + set.extension + " set holds chunks 0 to " +
                     std::to_string(offsets - 2);
            return false;
        }
        if (chunk->empty())
        {
            *error = which + " is empty (leave it absent instead)";
            return false;
        }
        if (c == STRUCTPIC && chunk->size() != kPicTableBytes)
        {
            *error = "chunk 0, the picture table, must hold 624 bytes, not " +
                     std::to_string(chunk->size());
            return false;
        }
        if (c == STARTTILE8 && chunk->size() != kTileBytes)
        {
            *error =
                "chunk 159, the tiles, must hold 4608 bytes, not " + std::to_string(chunk->size());
            return false;
        }
        if (chunk->size() > 0x7FFFFFFF)
        {
            *error = which + " is too long";
            return false;
        }
        for (uint8_t b : *chunk)
            counts[b]++;
    }
    if (!set.chunks[STRUCTPIC])
    {
        *error = "chunk 0, the picture table, is missing";
        return false;
    }

    Huffman h = BuildHuffman(counts);
    *dict = HuffmanDictionaryBytes(h);
    head->clear();
    graph->clear();
    for (int c = 0; c < offsets - 1; c++)
    {
        const auto& chunk = set.chunks[static_cast<size_t>(c)];
        if (!chunk)
        {
            Put24(*head, 0xFFFFFF);
            continue;
        }
        Put24(*head, static_cast<uint32_t>(graph->size()));
        if (c != STARTTILE8)
            Put32(*graph, static_cast<uint32_t>(chunk->size()));
        Bytes coded = HuffmanEncode(h, chunk->data(), chunk->size());
        graph->insert(graph->end(), coded.begin(), coded.end());
        if (graph->size() >= 0xFFFFFF)
        {
            *error = "the graphics file grew past the 16 MB its header can address";
            return false;
        }
    }
    Put24(*head, static_cast<uint32_t>(graph->size()));
    return true;
}

// Carries a Quit message out of the game's code. It does not derive from std::exception, so a
// handler for that type does not catch it.
struct KitQuit
{
    std::string message;
};

// Installed as QuitHook during a read. Throwing leaves the reader at once and unwinds to
// ReadDataSet, and the message is copied into the exception.
void ThrowKitQuit(const char* message)
{
    throw KitQuit{message};
}

// Quit messages may span lines; the kit reports them on one.
std::string OneLine(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        if (c == '\n' || c == '\r')
        {
            // Joins a run of line breaks into one space and drops leading ones: "No map\r\nfile\n"
            // becomes "No map file" once the trailing space is removed below.
            if (!out.empty() && out.back() != ' ')
                out += ' ';
        }
        else
            out += c;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

} // namespace

// Any other extension also gets 174, so WriteDataSet checks the name before the builders rely on
// this.
int HeaderOffsetsFor(const std::string& extension)
{
    if (extension == "kq3")
        return 171;
    if (extension == "kq1")
        return 169;
    return 174;
}

bool WriteDataSet(const DataSet& set, const std::string& dir, std::string* error,
                  const StagedSetCheck& check)
{
    std::string scratch;
    if (!error)
        error = &scratch;
    if (set.extension != "kq6" && set.extension != "kq3" && set.extension != "kq1")
    {
        *error = "unknown data-set extension \"" + set.extension + "\" (kq6, kq3 or kq1)";
        return false;
    }
    Bytes vswap, maphead, gamemaps, vgadict, vgahead, vgagraph;
    try
    {
        if (!BuildPageFile(set, &vswap, error) || !BuildMapFiles(set, &maphead, &gamemaps, error) ||
            !BuildGraphicsFiles(set, &vgadict, &vgahead, &vgagraph, error))
            return false;
    }
    catch (const std::exception& e)
    {
        *error = e.what();
        return false;
    }

    // The six files go in together, so a failed write (or a refused set)
    // never leaves half a set, or a mix of two, where the game looks.
    StagingFolder stage;
    if (!stage.Make(dir, false, error))
        return false;
    const std::string ext = "." + set.extension;
    const std::pair<const char*, const Bytes*> files[] = {
        {"vswap", &vswap},     {"maphead", &maphead}, {"gamemaps", &gamemaps},
        {"vgadict", &vgadict}, {"vgahead", &vgahead}, {"vgagraph", &vgagraph}};
    std::vector<std::string> names;
    for (const auto& [stem, bytes] : files)
    {
        names.push_back(stem + ext);
        if (!WriteFileAtomic(stage.path() / names.back(), *bytes, error))
            return false;
    }
    if (check && !check(stage.path().string(), error))
        return false;
    return stage.Commit(names, error);
}

bool ReadDataSet(const std::string& dir, DataSet* set, std::string* error)
{
    std::string scratch;
    if (!error)
        error = &scratch;
    // The set is found as the game finds it, with the game's own message
    // when there is none.
    char cwd[4096];
    if (!getcwd(cwd, sizeof(cwd)))
    {
        *error = std::string("cannot tell the working folder: ") + std::strerror(errno);
        return false;
    }
    if (chdir(dir.c_str()) != 0)
    {
        *error = "cannot enter " + dir + ": " + std::strerror(errno);
        return false;
    }

    // The game's readers name their files relative to the working folder,
    // use the game's data-set names and end through Quit; all of these are
    // borrowed for the read and given back however it ends.
    struct Borrowed
    {
        std::string cwd;
        char extension[sizeof(::extension)];
        char graphext[sizeof(::graphext)];
        int32_t missing, mapon;
        void (*hook)(const char*);
        bool back = false;
        void GiveBack()
        {
            if (back)
                return;
            back = true;
            PM_Shutdown();
            CA_Shutdown();
            QuitHook = hook;
            std::memcpy(::extension, extension, sizeof(extension));
            std::memcpy(::graphext, graphext, sizeof(graphext));
            numEpisodesMissing = missing;
            ::mapon = mapon;
        }
        ~Borrowed()
        {
            GiveBack();
            if (chdir(cwd.c_str()) != 0)
                std::perror(cwd.c_str());
        }
    } borrowed;
    borrowed.cwd = cwd;
    std::memcpy(borrowed.extension, extension, sizeof(extension));
    std::memcpy(borrowed.graphext, graphext, sizeof(graphext));
    borrowed.missing = numEpisodesMissing;
    borrowed.mapon = mapon;
    borrowed.hook = QuitHook;
    QuitHook = ThrowKitQuit;

    DataSet out;
    try
    {
        CheckForEpisodes();
        out.extension = extension;

        PM_Startup();
        out.pages.resize(static_cast<size_t>(ChunksInFile));
        out.spriteStart = PMSpriteStart;
        out.soundStart = PMSoundStart;
        for (int i = 0; i < ChunksInFile; i++)
        {
            const uint8_t* p = PM_GetPage(i);
            out.pages[static_cast<size_t>(i)].assign(p, p + PM_GetPageSize(i));
        }
        PM_Shutdown();

        CA_Startup();
        for (int c = 0; c < NUMCHUNKS; c++)
        {
            CA_CacheGrChunk(c);
            if (grsegs[c])
                out.chunks[static_cast<size_t>(c)] = Bytes(grsegs[c], grsegs[c] + grsegsize[c]);
            CA_UnCacheGrChunk(c);
        }
        out.rlewTag = RLEWtag;
        for (int l = 0; l < NUMMAPS; l++)
        {
            if (!mapheaderseg[l])
                continue;
            CA_CacheMap(l);
            Level level;
            const char* name = mapheaderseg[l]->name;
            level.name.assign(name, strnlen(name, sizeof(mapheaderseg[l]->name)));
            for (int p = 0; p < MAPPLANES; p++)
                level.planes[static_cast<size_t>(p)].assign(mapsegs[p], mapsegs[p] + kPlaneWords);
            out.levels[static_cast<size_t>(l)] = std::move(level);
        }
    }
    catch (const KitQuit& q)
    {
        *error = dir + ": " + OneLine(q.message);
        return false;
    }
    borrowed.GiveBack();
    *set = std::move(out);
    return true;
}

} // namespace datakit
