// brenmoor-datakit unpack, pack, sources and validate, run as a modder runs
// them: the unpacked layout, a round trip to the same bytes, an edit that
// survives packing, levels built from their text sources, sets the game
// would stop on refused, refusals and failures that leave every folder as
// it was, and messages that name the system's reason and never send a raw
// control byte to the terminal.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "datakit/catalogue.h"
#include "datakit/dataset.h"
#include "datakit/unpacked.h"
#include "main/bytes.h"
#include "main/codes_graphics.h"
#include "main/codes_pages.h"
#include "main/codes_sprites.h"
#include "support/default_levels_dataset.h"
#include "support/sample_dataset.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using datakit::Bytes;

namespace
{

// Exit code and printed text come back together. The tests below expect 0 for success, 1 for input
// that is refused and 2 for a wrong command line.
ToolResult Kit(const std::vector<std::string>& args)
{
    return RunTool(BRENMOOR_DATAKIT, args);
}

// The stems keep their dot, so a caller appends only the extension, as in "vswap." + "kq6".
// Comparing these six files covers the whole packed set.
const char* const kFiles[] = {"vswap.",   "maphead.", "gamemaps.",
                              "vgadict.", "vgahead.", "vgagraph."};

// Counts newline characters, so text after the last newline is not a line of its own: "a\nb" gives
// 1. A result of 1 therefore means one message that was properly ended.
int Lines(const std::string& s)
{
    return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

void WriteText(const std::string& path, const std::string& text)
{
    // Binary mode keeps each \n as a single byte on every platform. The temporary stream closes at
    // the end of the statement, so the text is on disk before the tool runs.
    std::ofstream(path, std::ios::binary) << text;
}

// The first line (counted from 1) of text that holds needle, or 0.
// A map character that neither the shared legend nor the level source's
// legend and grid use.
char UnusedCharacter(const std::string& text, const std::string& sharedLegend)
{
    std::string used = ";";
    std::istringstream shared(sharedLegend);
    for (std::string line; std::getline(shared, line);)
        if (!line.empty())
            used += line[0];
    std::istringstream in(text);
    std::string line, section;
    while (std::getline(in, line))
    {
        if (line == "legend" || line == "map" || line == "end")
            section = line;
        else if (section == "legend" && !line.empty())
            used += line[0];
        else if (section == "map")
            used += line;
    }
    for (char c = '!'; c <= '~'; c++)
        if (used.find(c) == std::string::npos)
            return c;
    ADD_FAILURE() << "the level source uses every character the test could pick";
    return 'Z';
}

// The first line (counted from 1) of text that holds needle, or 0.
int LineOf(const std::string& text, const std::string& needle)
{
    size_t at = text.find(needle);
    if (at == std::string::npos)
        return 0;
    // Counts the newlines before the match. A needle that begins with '\n' matches at the end of
    // the preceding line, so "\nmap\n" gives the line before 'map' and callers add 1 to reach
    // 'map' itself.
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// Packs the unpacked folder out into packed after change has edited it, and
// puts the folder back as it was afterwards.
ToolResult PackChanged(const std::string& out, const std::string& packed,
                       const std::function<void()>& change)
{
    TempDir copy;
    // The copy lives in its own temporary folder, outside out, so neither the edit nor the pack
    // can touch it.
    const std::string saved = copy.file("saved");
    fs::copy(out, saved, fs::copy_options::recursive);
    change();
    ToolResult r = Kit({"pack", out, packed});
    // The folder is emptied first because fs::copy without an overwrite option fails on files that
    // already exist, and because files the edit added would otherwise stay for the next case.
    fs::remove_all(out);
    fs::copy(saved, out, fs::copy_options::recursive);
    return r;
}

// A set the game plays: the play data set with the campaign's levels,
// written by the same writer and with the same RLEW tag as "brenmoor-datakit
// default", so its map files are the default ones.
void WritePlayableSet(const std::string& dir, const std::string& extension = "kq6")
{
    std::string error;
    ASSERT_TRUE(datakit::WriteDataSet(DefaultLevelsPlayDataSet(extension), dir, &error)) << error;
}

// The value of a manifest line such as "spritestart 212".
long ManifestNumber(const std::string& out, const std::string& key)
{
    const std::string manifest = ReadFileText(out + "/manifest.txt");
    const size_t at = manifest.find("\n" + key + " ");
    return at == std::string::npos ? -1 : std::stol(manifest.substr(at + key.size() + 2));
}

// Every name in a folder and under it, with the bytes of each file, so that
// a test can tell the folder is as it was.
std::map<std::string, Bytes> Snapshot(const std::string& dir)
{
    std::map<std::string, Bytes> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        files[fs::relative(e.path(), dir).string()] =
            e.is_regular_file() ? ReadFileBytes(e.path().string()) : Bytes{};
    return files;
}

// The default campaign written, unpacked into work/out and its level
// sources written there: the folder pack and validate read. Returns it.
std::string UnpackedCampaignSources(const TempDir& work)
{
    const std::string data = work.file("data"), out = work.file("out");
    WritePlayableSet(data);
    EXPECT_EQ(Kit({"unpack", data, out}).exitCode, 0);
    EXPECT_EQ(Kit({"sources", out}).exitCode, 0);
    return out;
}

} // namespace

TEST(DataKitTool, HelpForTheToolAndEachCommand)
{
    ToolResult r = Kit({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.output.find("Usage: brenmoor-datakit <command>"), std::string::npos);
    EXPECT_NE(r.output.find("unpack"), std::string::npos);
    EXPECT_NE(r.output.find("pack"), std::string::npos);
    for (const char* cmd : {"unpack", "pack", "sources"})
    {
        r = Kit({cmd, "--help"});
        EXPECT_EQ(r.exitCode, 0) << cmd;
        EXPECT_NE(r.output.find(std::string("Usage: brenmoor-datakit ") + cmd), std::string::npos);
        // Three arguments are more than any of the commands takes. That is a usage error, told
        // apart from refused data by exit code 2 instead of 1.
        r = Kit({cmd, "one", "two", "three"});
        EXPECT_EQ(r.exitCode, 2) << cmd;
    }
    EXPECT_EQ(Kit({}).exitCode, 2);
    r = Kit({"frobnicate"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("unknown command \"frobnicate\""), std::string::npos);
}

TEST(DataKitTool, UnpackWritesTheLayout)
{
    TempDir work;
    const std::string data = work.file("data"), out = work.file("out");
    WriteSampleDataSet(data);
    datakit::DataSet set = SampleDataSet();

    ToolResult r = Kit({"unpack", data, out});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    std::string manifest = ReadFileText(out + "/manifest.txt");
    for (const char* line :
         {"\nextension kq6\n", "\nrlewtag 0xabcd\n", "\npages 10\n", "\nspritestart 4\n",
          "\nsoundstart 7\n", "\nlevel 0 Gate House\n", "\nlevel 5 Deep Vault\n"})
        EXPECT_NE(manifest.find(line), std::string::npos) << line;
    EXPECT_EQ(manifest.find("level 2"), std::string::npos);

    Bytes plane = ReadFileBytes(out + "/maps/1.plane1.bin");
    ASSERT_EQ(plane.size(), 8192u);
    for (int i : {0, 5, 64 * 3 + 6, 4095})
        EXPECT_EQ(ReadLE16(plane.data() + 2 * i), set.levels[1]->planes[1][static_cast<size_t>(i)]);
    EXPECT_FALSE(FileExists(out + "/maps/2.plane0.bin"));
    EXPECT_EQ(ReadFileBytes(out + "/pages/4.bin"), set.pages[4]);
    EXPECT_FALSE(FileExists(out + "/pages/5.bin")); // an absent sprite
    EXPECT_EQ(ReadFileBytes(out + "/chunks/159.bin").size(), 4608u);
    EXPECT_EQ(ReadFileBytes(out + "/chunks/0.bin"), *set.chunks[0]);
    EXPECT_FALSE(FileExists(out + "/chunks/5.bin"));
    // Nothing but the layout: the staging folder is gone.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(out))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"chunks", "manifest.txt", "maps", "pages"}));
}

TEST(DataKitTool, PackGivesBackTheSameBytes)
{
    TempDir work;
    const std::string data = work.file("data"), out = work.file("out"), again = work.file("again");
    WritePlayableSet(data);
    ASSERT_EQ(Kit({"unpack", data, out}).exitCode, 0);
    ToolResult r = Kit({"pack", out, again});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const char* stem : kFiles)
        EXPECT_EQ(ReadFileBytes(again + "/" + stem + "kq6"),
                  ReadFileBytes(data + "/" + stem + "kq6"))
            << stem;
    EXPECT_EQ(std::distance(fs::directory_iterator(again), fs::directory_iterator()), 6);
}

TEST(DataKitTool, AnEditedSetPacksWithTheEdit)
{
    TempDir work;
    const std::string data = work.file("data"), out = work.file("out"), packed = work.file("p");
    WritePlayableSet(data, "kq3");
    ASSERT_EQ(Kit({"unpack", data, out}).exitCode, 0);

    // A new level with an odd name, a changed code, a new chunk, a page no
    // one draws taken out.
    Bytes walls = ReadFileBytes(out + "/maps/0.plane0.bin");
    Bytes objects = ReadFileBytes(out + "/maps/0.plane1.bin");
    int tile = -1;
    for (int i = 0; i < 4096 && tile < 0; i++)
        if (IsAreaCode(ReadLE16(walls.data() + 2 * i)) && ReadLE16(objects.data() + 2 * i) == 0)
            tile = i;
    ASSERT_GE(tile, 0);
    WriteLE16(objects.data() + 2 * tile, 0xA7A8); // places nothing: a warning only
    WriteFileBytes(out + "/maps/0.plane1.bin", objects);
    for (int p = 0; p < 3; p++)
        fs::copy_file(out + "/maps/0.plane" + std::to_string(p) + ".bin",
                      out + "/maps/30.plane" + std::to_string(p) + ".bin");
    std::ofstream(out + "/manifest.txt", std::ios::app) << "level 30 \\x20Back\\x5cDoor\\x01\r\n";
    WriteFileBytes(out + "/chunks/165.bin", {1, 2, 3});
    int spare = -1;
    for (const datakit::SpriteEntry& e : datakit::SpriteCatalogue())
        if (!e.referenced && spare < 0)
            spare = e.number;
    ASSERT_GE(spare, 0);
    const long spritePage = ManifestNumber(out, "spritestart") + spare;
    fs::remove(out + "/pages/" + std::to_string(spritePage) + ".bin");

    ToolResult r = Kit({"pack", out, packed});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("[object-code]"), std::string::npos) << r.output;
    datakit::DataSet set;
    std::string error;
    ASSERT_TRUE(datakit::ReadDataSet(packed, &set, &error)) << error;
    EXPECT_EQ(set.extension, "kq3");
    EXPECT_EQ(set.levels[0]->planes[1][static_cast<size_t>(tile)], 0xA7A8);
    ASSERT_TRUE(set.levels[30].has_value());
    EXPECT_EQ(set.levels[30]->name, " Back\\Door\x01");
    EXPECT_EQ(set.chunks[165], Bytes({1, 2, 3}));
    EXPECT_TRUE(set.pages[static_cast<size_t>(spritePage)].empty());

    // Unpacked again, the name reads the same, and files of entries that
    // are now absent do not linger.
    WriteFileBytes(out + "/pages/" + std::to_string(spritePage) + ".bin", {5});
    ASSERT_EQ(Kit({"unpack", packed, out}).exitCode, 0);
    EXPECT_NE(ReadFileText(out + "/manifest.txt").find("level 30 \\x20Back\\x5cDoor\\x01\n"),
              std::string::npos);
    EXPECT_FALSE(FileExists(out + "/pages/" + std::to_string(spritePage) + ".bin"));
}

TEST(DataKitTool, UnpackOfABrokenSetWritesNothing)
{
    TempDir work;
    const std::string data = work.file("data"), out = work.file("out");
    WriteSampleDataSet(data);
    Bytes graph = ReadFileBytes(data + "/vgagraph.kq6");
    graph.resize(graph.size() / 2);
    WriteFileBytes(data + "/vgagraph.kq6", graph);

    ToolResult r = Kit({"unpack", data, out});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_LT(r.exitCode, 128) << "the tool must not crash";
    EXPECT_EQ(Lines(r.output), 1) << r.output;
    EXPECT_NE(r.output.find("runs past the end of the file"), std::string::npos) << r.output;
    EXPECT_FALSE(FileExists(out));

    // No set: the game's own message; no folder: the system's reason.
    fs::create_directories(work.file("empty"));
    r = Kit({"unpack", work.file("empty"), out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find(work.file("empty") + ": NO KESTRATH 3-D DATA FILES to be found!"),
              std::string::npos)
        << r.output;
    r = Kit({"unpack", work.file("nowhere"), out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("cannot enter " + work.file("nowhere") + ": No such file or directory"),
              std::string::npos)
        << r.output;
    EXPECT_FALSE(FileExists(out));
}

TEST(DataKitTool, UnpackWritesOnlyIntoRealFoldersUnderOutdir)
{
    TempDir work;
    const std::string data = work.file("data"), out = work.file("out");
    WriteSampleDataSet(data);
    fs::create_directories(work.file("elsewhere"));

    // OUTDIR itself, or a folder of the layout in it, as a link.
    fs::create_directory_symlink(work.file("elsewhere"), out);
    ToolResult r = Kit({"unpack", data, out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find(out + " is a symbolic link"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::is_empty(work.file("elsewhere")));

    fs::remove(out);
    fs::create_directories(out);
    fs::create_directory_symlink(work.file("elsewhere"), out + "/maps");
    r = Kit({"unpack", data, out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find(out + "/maps is a symbolic link"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::is_empty(work.file("elsewhere")));
    EXPECT_EQ(Snapshot(out).size(), 1u) << "only the link the test made";

    // A link planted at a file's name goes with the old folder it stands
    // in; what it points to is never written.
    fs::remove(out + "/maps");
    fs::create_directories(out + "/chunks");
    WriteText(work.file("precious"), "keep");
    fs::create_symlink(work.file("precious"), out + "/chunks/0.bin");
    r = Kit({"unpack", data, out});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(ReadFileText(work.file("precious")), "keep");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(out + "/chunks/0.bin")));

    // A link at the manifest's name is refused, and nothing changes.
    fs::remove(out + "/manifest.txt");
    fs::create_symlink(work.file("precious"), out + "/manifest.txt");
    const auto linked = Snapshot(out);
    r = Kit({"unpack", data, out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("manifest.txt is a symbolic link"), std::string::npos) << r.output;
    EXPECT_EQ(ReadFileText(work.file("precious")), "keep");
    EXPECT_EQ(Snapshot(out), linked);
}

TEST(DataKitTool, AnUnpackThatFailsLeavesTheFolderAsItWas)
{
    TempDir work;
    const std::string data = work.file("data"), out = work.file("out");
    WriteSampleDataSet(data);
    // The start-up screen's 64000 bytes go past the limit, as on a full
    // disk after the pages and the smaller chunks are written.
    {
        FileSizeLimit limit(20000);
        ToolResult r = Kit({"unpack", data, out});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(Lines(r.output), 1) << r.output;
        EXPECT_NE(r.output.find("cannot write " + out + "/"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(": File too large"), std::string::npos) << r.output;
    }
    EXPECT_FALSE(FileExists(out)) << "a folder that was not there is not left behind";

    // Over an earlier unpack with the level sources beside it: all of it
    // stays as it was.
    ASSERT_EQ(Kit({"unpack", data, out}).exitCode, 0);
    ASSERT_EQ(Kit({"sources", out}).exitCode, 0);
    WriteText(out + "/notes.txt", "mine");
    WriteFileBytes(out + "/pages/4.bin", {1, 2, 3});
    const auto before = Snapshot(out);
    {
        FileSizeLimit limit(20000);
        ToolResult r = Kit({"unpack", data, out});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.output.find(": File too large"), std::string::npos) << r.output;
    }
    EXPECT_EQ(Snapshot(out), before);

    // Whole again, it replaces the layout and keeps the rest.
    ASSERT_EQ(Kit({"unpack", data, out}).exitCode, 0);
    EXPECT_EQ(ReadFileBytes(out + "/pages/4.bin"), SampleDataSet().pages[4]);
    EXPECT_EQ(ReadFileText(out + "/notes.txt"), "mine");
    EXPECT_TRUE(FileExists(out + "/levels/level03.txt"));
}

TEST(DataKitTool, PackRefusesBrokenUnpackedSets)
{
    TempDir work;
    const std::string data = work.file("data"), out = work.file("out");
    WriteSampleDataSet(data);
    ASSERT_EQ(Kit({"unpack", data, out}).exitCode, 0);
    const std::string manifest = ReadFileText(out + "/manifest.txt");

    struct Case
    {
        const char* what;
        std::function<void()> change;
        std::string message;
    } cases[] = {
        {"no manifest", [&] { fs::remove(out + "/manifest.txt"); }, "manifest.txt is missing"},
        {"unknown entry", [&] { WriteText(out + "/manifest.txt", manifest + "colour red\n"); },
         "unknown entry \"colour\""},
        {"bad level number", [&] { WriteText(out + "/manifest.txt", manifest + "level 60 X\n"); },
         "a level number must be 0 to 59"},
        {"level twice", [&] { WriteText(out + "/manifest.txt", manifest + "level 0 X\n"); },
         "level 0 is listed twice"},
        {"broken escape", [&] { WriteText(out + "/manifest.txt", manifest + "level 3 a\\x4\n"); },
         "broken \\x escape"},
        {"plane missing", [&] { fs::remove(out + "/maps/5.plane2.bin"); },
         "5.plane2.bin is missing"},
        {"plane short",
         [&] {
             WriteFileBytes(out + "/maps/1.plane0.bin", {1, 2, 3});
         },
         "must hold 8192 bytes, not 3"},
        {"picture table changed size", [&] { WriteFileBytes(out + "/chunks/0.bin", {1}); },
         "must hold 624 bytes, not 1"},
        // Files pack would otherwise leave out without a word.
        {"a page past the set's pages", [&] { WriteFileBytes(out + "/pages/10.bin", {1}); },
         "pages/10.bin: page 10 lies past the set's 10 pages"},
        {"a chunk past the last", [&] { WriteFileBytes(out + "/chunks/173.bin", {1}); },
         "chunks/173.bin: chunk 173 lies past the set's 173 chunks"},
        {"a page named with a leading zero", [&] { WriteFileBytes(out + "/pages/04.bin", {1}); },
         "pages/04.bin is not named as unpack names a page"},
        {"planes of a level the manifest does not list",
         [&] { fs::copy_file(out + "/maps/0.plane0.bin", out + "/maps/9.plane0.bin"); },
         "maps/9.plane0.bin: level 9 has no 'level 9 <name>' line in manifest.txt"},
        {"a plane past the third",
         [&] { fs::copy_file(out + "/maps/0.plane0.bin", out + "/maps/0.plane3.bin"); },
         "maps/0.plane3.bin is no plane file of a level"},
        // A file that cannot be read names the system's reason.
        {"a page that cannot be read",
         [&]
         {
             fs::remove(out + "/pages/4.bin");
             fs::create_symlink(work.file("gone"), out + "/pages/4.bin");
         },
         "cannot read " + out + "/pages/4.bin: No such file or directory"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ToolResult r = PackChanged(out, work.file("packed"), c.change);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(Lines(r.output), 1) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        EXPECT_FALSE(FileExists(work.file("packed")));
    }
}

TEST(DataKitTool, TheCampaignSourcesPackToTheDefaultMapsAndAnEditChangesOnlyItsLevel)
{
    TempDir work;
    const std::string data = work.file("data"), out = work.file("out");
    WritePlayableSet(data);
    ASSERT_EQ(Kit({"unpack", data, out}).exitCode, 0);
    ToolResult r = Kit({"sources", out});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const char* name : {"legend.txt", "themes.txt", "level00.txt", "level24.txt"})
        EXPECT_TRUE(FileExists(out + "/levels/" + name)) << name;

    // Unedited, the sources give the very same files.
    r = Kit({"pack", out, work.file("same")});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("25 level(s) built"), std::string::npos) << r.output;
    for (const char* stem : kFiles)
        EXPECT_EQ(ReadFileBytes(work.file("same") + "/" + stem + "kq6"),
                  ReadFileBytes(data + "/" + stem + "kq6"))
            << stem;

    // Move the player start of level 3 one tile east and drop a code that
    // places nothing: the checker's warning is shown with its line, and
    // pack still succeeds.
    const std::string path = out + "/levels/level03.txt";
    std::string text = ReadFileText(path);
    const char z = UnusedCharacter(text, ReadFileText(out + "/levels/legend.txt"));
    size_t legend = text.find("\nlegend\n");
    ASSERT_NE(legend, std::string::npos);
    text.insert(legend + 8, std::string(1, z) + " floor obj=1000\n");
    const size_t start = text.find(".@.");
    ASSERT_NE(start, std::string::npos);
    text.replace(start, 3, "..@");
    const size_t rowStart = text.rfind('\n', start) + 1, rowEnd = text.find('\n', start);
    text[rowEnd - 3] = z; // a floor tile near the east end of the row
    WriteText(path, text);
    const int row = 1 + static_cast<int>(std::count(text.begin(),
                                                    text.begin() + static_cast<long>(start), '\n'));
    const int y = row - (LineOf(text, "\nmap\n") + 2);         // the first grid row follows 'map'
    const int startX = static_cast<int>(start - rowStart) + 1; // where the start was
    const int zX = static_cast<int>(rowEnd - 3 - rowStart);

    r = Kit({"pack", out, work.file("edited")});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(path + ":" + std::to_string(row) + ":" + std::to_string(zX + 1) +
                            ": warning: tile (" + std::to_string(zX) + ","),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("[object-code]"), std::string::npos) << r.output;

    datakit::DataSet before, after;
    std::string error;
    ASSERT_TRUE(datakit::ReadDataSet(data, &before, &error)) << error;
    ASSERT_TRUE(datakit::ReadDataSet(work.file("edited"), &after, &error)) << error;
    for (int l = 0; l < datakit::kNumMaps; l++)
    {
        if (l == 3)
            continue;
        ASSERT_EQ(before.levels[l].has_value(), after.levels[l].has_value()) << l;
        if (before.levels[l])
        {
            EXPECT_EQ(before.levels[l]->planes, after.levels[l]->planes) << "level " << l;
        }
    }
    const datakit::Level& was = *before.levels[3];
    const datakit::Level& now = *after.levels[3];
    EXPECT_EQ(was.name, now.name);
    EXPECT_EQ(was.planes[0], now.planes[0]);
    EXPECT_EQ(was.planes[2], now.planes[2]);
    std::vector<int> changed;
    for (int i = 0; i < 64 * 64; i++)
        if (was.planes[1][static_cast<size_t>(i)] != now.planes[1][static_cast<size_t>(i)])
            changed.push_back(i);
    EXPECT_EQ(changed, (std::vector<int>{y * 64 + startX, y * 64 + startX + 1, y * 64 + zX}));
    EXPECT_EQ(now.planes[1][static_cast<size_t>(y * 64 + startX + 1)],
              was.planes[1][static_cast<size_t>(y * 64 + startX)]);
    EXPECT_EQ(now.planes[1][static_cast<size_t>(y * 64 + zX)], 1000);
}

// validate on an unpacked set checks its level sources as pack would: the
// campaign's pass clean, and level 22 as it was when its legend made K a
// wall is caught twice - the blue-locked door with no blue key on the
// level, and the legend line that redefined the shared K - by file and line.
TEST(DataKitTool, ValidateChecksTheLevelSourcesOfAnUnpackedSet)
{
    TempDir work;
    const std::string out = UnpackedCampaignSources(work);
    ToolResult r = Kit({"validate", out});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("25 levels checked: 0 errors, 0 warnings"), std::string::npos)
        << r.output;

    const std::string level22 = out + "/levels/level22.txt";
    WriteText(level22, ReadFileText(std::string(BRENMOOR_SOURCE_DIR) +
                                    "/tests/fixtures/level22_key_never_placed.txt"));
    r = Kit({"validate", out});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find(level22 + ":"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("error: tile (31,9) [door-key]"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("warning: [legend-override] 'K' means \"floor key2\""),
              std::string::npos)
        << r.output;
}

TEST(DataKitTool, PackRefusesBrokenLevelSourcesAndNamesTheLine)
{
    TempDir work;
    const std::string out = UnpackedCampaignSources(work);
    const std::string level3 = out + "/levels/level03.txt", legend = out + "/levels/legend.txt";
    const std::string text = ReadFileText(level3), legendText = ReadFileText(legend);
    const int startRow = LineOf(text, ".@.");
    const int startCol = static_cast<int>(text.find(".@.") - text.rfind('\n', text.find(".@.")));
    const int lines = Lines(text);
    const std::string unknown(1, UnusedCharacter(text, legendText));

    auto replaced = [](std::string s, const std::string& from, const std::string& to)
    { return s.replace(s.find(from), from.size(), to); };
    struct Case
    {
        const char* what;
        std::function<void()> change;
        std::string where, message;
    } cases[] = {
        {"unknown map character",
         [&] { WriteText(level3, replaced(text, ".@.", "." + unknown + ".")); },
         level3 + ":" + std::to_string(startRow) + ":" + std::to_string(startCol + 1) + ": ",
         "unknown map character '" + unknown + "'"},
        {"no end line", [&] { WriteText(level3, replaced(text, "\nend\n", "\n")); },
         level3 + ":" + std::to_string(lines - 1) + ": ", "the map has no 'end' line"},
        {"a second start, found by the checker",
         [&] { WriteText(level3, replaced(text, ".@.", "@@.")); },
         level3 + ":" + std::to_string(startRow) + ":" + std::to_string(startCol) +
             ": error: tile (" + std::to_string(startCol - 1) + ",",
         "[start] one of 2 player starts"},
        {"no start at all", [&] { WriteText(level3, replaced(text, ".@.", "...")); },
         level3 + ":" + std::to_string(LineOf(text, "\nlevel 3\n") + 1) + ": error: ",
         "[start] the level has no player start"},
        {"file name and level line disagree", [&] { WriteText(out + "/levels/level30.txt", text); },
         out + "/levels/level30.txt:" + std::to_string(LineOf(text, "\nlevel 3\n") + 1) + ": ",
         "the source says level 3 but its file name says 30"},
        {"not two digits", [&] { WriteText(out + "/levels/level3.txt", text); },
         out + "/levels/level3.txt: ", "a level source is named levelNN.txt"},
        {"broken shared legend", [&] { WriteText(legend, legendText + "ZZ floor\n"); },
         legend + ":" + std::to_string(Lines(legendText) + 1) + ":1: ",
         "a legend line is one character, a space and its meaning"},
        {"a texture rectangle off the map",
         [&] {
             WriteText(level3,
                       replaced(text, "\nlegend\n", "\ntexrect 60 10 64 12 0x0101\nlegend\n"));
         },
         level3 + ":" + std::to_string(LineOf(text, "\nlegend\n") + 1) + ": ",
         "texrect X0 Y0 X1 Y1 takes two corners on the map"},
        {"a texture rectangle upside down",
         [&] {
             WriteText(level3,
                       replaced(text, "\nlegend\n", "\ntexrect 10 12 20 11 0x0101\nlegend\n"));
         },
         level3 + ":" + std::to_string(LineOf(text, "\nlegend\n") + 1) + ": ",
         "0 <= Y0 <= Y1 <= 63"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ToolResult r = PackChanged(out, work.file("packed"), c.change);
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(c.where), std::string::npos) << c.where << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.message << "\n" << r.output;
        EXPECT_NE(r.output.find("nothing written"), std::string::npos) << r.output;
        EXPECT_FALSE(FileExists(work.file("packed")));
    }
}

// A set whose files the game reads but which it would stop on when a level
// starts or a screen draws: validate calls each an error, and pack writes
// nothing.
TEST(DataKitTool, ValidateAndPackRefuseSetsTheGameWouldStopOn)
{
    TempDir work;
    const std::string data = work.file("data"), out = work.file("out");
    WritePlayableSet(data);
    ASSERT_EQ(Kit({"unpack", data, out}).exitCode, 0);
    ToolResult r = Kit({"validate", data});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const long spriteStart = ManifestNumber(out, "spritestart");
    ASSERT_GT(spriteStart, 0);
    auto page = [&](long n) { return out + "/pages/" + std::to_string(n) + ".bin"; };
    auto chunk = [&](int c) { return out + "/chunks/" + std::to_string(c) + ".bin"; };
    const std::string manifest = ReadFileText(out + "/manifest.txt");

    struct Case
    {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> expected;
    } cases[] = {
        {"a floor plane of 0xFFFF",
         [&] { WriteFileBytes(out + "/maps/0.plane2.bin", Bytes(8192, 0xFF)); },
         {"level 0 \"", "[floor-page]", "page 255"}},
        {"a malformed sprite",
         [&] {
             WriteFileBytes(page(spriteStart + SPR_GRD_WALK1), {10, 0, 5, 0, 0, 0});
         },
         {"[sprite] sprite " + std::to_string(SPR_GRD_WALK1), "is malformed"}},
        {"a sprite start of 0",
         [&]
         {
             std::string m = manifest;
             m.replace(m.find("\nspritestart "),
                       m.find('\n', m.find("\nspritestart ") + 1) - m.find("\nspritestart "),
                       "\nspritestart 0");
             WriteText(out + "/manifest.txt", m);
         },
         {"[door-page]", "lies before the page file's first page", "[sprite]"}},
        {"a picture table of 32767x32767 pictures",
         [&]
         {
             Bytes table;
             for (int i = 0; i < NUMPICS; i++)
                 table.insert(table.end(), {0xFF, 0x7F, 0xFF, 0x7F});
             WriteFileBytes(chunk(STRUCTPIC), table);
         },
         {"[picture] picture " + std::to_string(ARTFRAME_TOP_PIC), "32767x32767"}},
        {"100-byte wall pages",
         [&]
         {
             for (int p = 0; p < NUMWALLPAGES; p++)
                 WriteFileBytes(page(p), Bytes(100, 7));
         },
         {"[wall-page]", "holds 100 bytes, too few for a 128x128 texture"}},
        {"a font too short for its tables",
         [&] {
             WriteFileBytes(chunk(MENUFONT_CHUNK), {1, 2});
         },
         {"[font] font 1", "too few for its tables"}},
        {"no tiles", [&] { fs::remove(chunk(STARTTILE8)); }, {"[tiles]"}},
        {"a face missing",
         [&] { fs::remove(chunk(FACE0_PIC)); },
         {"[picture] picture " + std::to_string(FACE0_PIC), "is missing"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string packed = work.file("packed"), bad = work.file("bad");
        r = PackChanged(out, packed,
                        [&]
                        {
                            c.change();
                            // The same set written without the kit's check,
                            // for validate to read.
                            datakit::DataSet set;
                            std::string error;
                            ASSERT_TRUE(datakit::ReadUnpacked(out, &set, &error)) << error;
                            ASSERT_TRUE(datakit::WriteDataSet(set, bad, &error)) << error;
                        });
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find("the game would not play the set; nothing written"),
                  std::string::npos)
            << r.output;
        EXPECT_FALSE(FileExists(packed));
        ToolResult v = Kit({"validate", bad});
        EXPECT_EQ(v.exitCode, 1) << v.output;
        for (const std::string& e : c.expected)
        {
            EXPECT_NE(r.output.find(e), std::string::npos) << e << "\n" << r.output;
            EXPECT_NE(v.output.find(e), std::string::npos) << e << "\n" << v.output;
        }
        fs::remove_all(bad);
    }
}

// Bytes of the input that reach a message - a manifest line, a map
// character, a level's name - are shown escaped, never sent raw to the
// terminal.
TEST(DataKitTool, MessagesShowTheInputsControlBytesEscaped)
{
    TempDir work;
    const std::string data = work.file("data"), out = work.file("out");
    WriteSampleDataSet(data);
    ASSERT_EQ(Kit({"unpack", data, out}).exitCode, 0);
    WriteText(out + "/manifest.txt", ReadFileText(out + "/manifest.txt") + "\x1b[2Jwipe 1\n");
    ToolResult r = Kit({"pack", out, work.file("packed")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output.find('\x1b'), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("unknown entry \"\\x1b[2Jwipe\""), std::string::npos) << r.output;

    // A level name with a bell and a C1 control in it, in validate's
    // findings; text in UTF-8 stays as it is.
    datakit::DataSet set = SampleDataSet();
    set.levels[0]->name = "Caf\xc3\xa9 \x07\xc2\x9b";
    std::string error;
    ASSERT_TRUE(datakit::WriteDataSet(set, work.file("named"), &error)) << error;
    r = Kit({"validate", work.file("named")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("level 0 \"Caf\xc3\xa9 \\x07\\xc2\\x9b\""), std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find('\x07'), std::string::npos);
}
