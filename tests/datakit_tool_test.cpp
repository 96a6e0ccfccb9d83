// brenmoor-datakit unpack, pack and sources, run as a modder runs them: the
// unpacked layout, a round trip to the same bytes, an edit that survives
// packing, levels built from their text sources, and refusals that write
// nothing where they should not.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "datakit/dataset.h"
#include "default_levels.h"
#include "main/bytes.h"
#include "support/sample_dataset.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using datakit::Bytes;

namespace
{

ToolResult Kit(const std::vector<std::string>& args)
{
    return RunTool(BRENMOOR_DATAKIT, args);
}

const char* const kFiles[] = {"vswap.",   "maphead.", "gamemaps.",
                              "vgadict.", "vgahead.", "vgagraph."};

int Lines(const std::string& s)
{
    return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

void WriteText(const std::string& path, const std::string& text)
{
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

int LineOf(const std::string& text, const std::string& needle)
{
    size_t at = text.find(needle);
    if (at == std::string::npos)
        return 0;
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// Packs the unpacked folder out into packed after change has edited it, and
// puts the folder back as it was afterwards.
ToolResult PackChanged(const std::string& out, const std::string& packed,
                       const std::function<void()>& change)
{
    TempDir copy;
    const std::string saved = copy.file("saved");
    fs::copy(out, saved, fs::copy_options::recursive);
    change();
    ToolResult r = Kit({"pack", out, packed});
    fs::remove_all(out);
    fs::copy(saved, out, fs::copy_options::recursive);
    return r;
}

// A data set with the campaign's levels, written by the same writer and
// with the same RLEW tag as "brenmoor-datakit default", so its map files are
// the default ones; the small sample's pages and chunks keep it quick.
void WriteCampaignDataSet(const std::string& dir)
{
    datakit::DataSet set = SampleDataSet();
    set.levels = {};
    set.rlewTag = datakit::DataSet{}.rlewTag;
    std::string error;
    ASSERT_TRUE(datakit::AddDefaultLevels(set, &error)) << error;
    ASSERT_TRUE(datakit::WriteDataSet(set, dir, &error)) << error;
}

// The default campaign written, unpacked into work/out and its level
// sources written there: the folder pack and validate read. Returns it.
std::string UnpackedCampaignSources(const TempDir& work)
{
    const std::string data = work.file("data"), out = work.file("out");
    WriteCampaignDataSet(data);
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
        r = Kit({cmd, "one", "two", "three"});
        EXPECT_EQ(r.exitCode, 2) << cmd;
    }
    EXPECT_EQ(Kit({}).exitCode, 2);
    r = Kit({"frobnicate"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("unknown command \"frobnicate\""), std::string::npos);
}

TEST(DataKitTool, UnpackWritesTheLayoutAndPackGivesTheSameBytes)
{
    TempDir work;
    const std::string data = work.file("data"), out = work.file("out"), again = work.file("again");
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

    r = Kit({"pack", out, again});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const char* stem : kFiles)
        EXPECT_EQ(ReadFileBytes(again + "/" + stem + "kq6"),
                  ReadFileBytes(data + "/" + stem + "kq6"))
            << stem;
}

TEST(DataKitTool, AnEditedSetPacksWithTheEdit)
{
    TempDir work;
    const std::string data = work.file("data"), out = work.file("out"), packed = work.file("p");
    WriteSampleDataSet(data, "kq3");
    ASSERT_EQ(Kit({"unpack", data, out}).exitCode, 0);

    // A new level with an odd name, a changed code, a new chunk, a page
    // taken out.
    Bytes plane = ReadFileBytes(out + "/maps/0.plane0.bin");
    WriteLE16(plane.data() + 2 * (10 * 64 + 20), 0xA7A8);
    WriteFileBytes(out + "/maps/0.plane0.bin", plane);
    for (int p = 0; p < 3; p++)
        WriteFileBytes(out + "/maps/9.plane" + std::to_string(p) + ".bin", plane);
    std::ofstream(out + "/manifest.txt", std::ios::app) << "level 9 \\x20Back\\x5cDoor\\x01\r\n";
    WriteFileBytes(out + "/chunks/12.bin", {1, 2, 3});
    fs::remove(out + "/pages/2.bin");

    ToolResult r = Kit({"pack", out, packed});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    datakit::DataSet set;
    std::string error;
    ASSERT_TRUE(datakit::ReadDataSet(packed, &set, &error)) << error;
    EXPECT_EQ(set.extension, "kq3");
    EXPECT_EQ(set.levels[0]->planes[0][10 * 64 + 20], 0xA7A8);
    ASSERT_TRUE(set.levels[9].has_value());
    EXPECT_EQ(set.levels[9]->name, " Back\\Door\x01");
    EXPECT_EQ(set.chunks[12], Bytes({1, 2, 3}));
    EXPECT_TRUE(set.pages[2].empty());

    // Unpacked again, the name reads the same, and files of entries that
    // are now absent do not linger.
    WriteFileBytes(out + "/pages/2.bin", {5});
    ASSERT_EQ(Kit({"unpack", packed, out}).exitCode, 0);
    EXPECT_NE(ReadFileText(out + "/manifest.txt").find("level 9 \\x20Back\\x5cDoor\\x01\n"),
              std::string::npos);
    EXPECT_FALSE(FileExists(out + "/pages/2.bin"));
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

    r = Kit({"unpack", work.file("nowhere"), out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("no data set here"), std::string::npos);
}

TEST(DataKitTool, UnpackWritesOnlyIntoRealFoldersUnderOutdir)
{
    TempDir work;
    const std::string data = work.file("data"), out = work.file("out");
    WriteSampleDataSet(data);
    fs::create_directories(out);
    fs::create_directories(work.file("elsewhere"));
    fs::create_directory_symlink(work.file("elsewhere"), out + "/maps");

    ToolResult r = Kit({"unpack", data, out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("is a symbolic link"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::is_empty(work.file("elsewhere")));

    // A link planted at a file name is refused, never followed.
    fs::remove(out + "/maps");
    fs::create_directories(out + "/chunks");
    WriteText(work.file("precious"), "keep");
    fs::create_symlink(work.file("precious"), out + "/chunks/0.bin");
    r = Kit({"unpack", data, out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(ReadFileText(work.file("precious")), "keep");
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
        const char* message;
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
    WriteCampaignDataSet(data);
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
