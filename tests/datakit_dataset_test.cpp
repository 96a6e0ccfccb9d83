// Writing data sets and reading them back through the game's readers: the
// same set comes back for every extension, sets the game would refuse are
// not written, and broken sets are reported without harm.
#include <cstring>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "datakit/dataset.h"
#include "main/quit.h"
#include "main/params.h"
#include "support/sample_dataset.h"
#include "support/test_support.h"

using datakit::Bytes;
using datakit::DataSet;

namespace
{

// Builds sample sets in memory, writes them into temporary folders with WriteDataSet and loads
// them again with ReadDataSet, so that writer and reader check each other. ExpectSameSet compares
// the result part by part, which lets a failure name the chunk or level that differs. The refusal
// tests damage one thing at a time and look for a fragment of the error text, while the last test
// puts two sets in one folder to see which is read.
void ExpectSameSet(const DataSet& a, const DataSet& b)
{
    EXPECT_EQ(a.extension, b.extension);
    EXPECT_EQ(a.spriteStart, b.spriteStart);
    EXPECT_EQ(a.soundStart, b.soundStart);
    EXPECT_EQ(a.pages, b.pages);
    ASSERT_EQ(a.chunks.size(), b.chunks.size());
    // Chunks are optional, so this comparison fails both when only one side has the chunk and when
    // the contents differ.
    for (size_t c = 0; c < a.chunks.size(); c++)
        EXPECT_EQ(a.chunks[c], b.chunks[c]) << "chunk " << c;
    EXPECT_EQ(a.rlewTag, b.rlewTag);
    for (size_t l = 0; l < a.levels.size(); l++)
    {
        // Presence has to match before either level is dereferenced. A mismatch leaves the
        // function here, and a level absent on both sides is skipped below.
        ASSERT_EQ(a.levels[l].has_value(), b.levels[l].has_value()) << "level " << l;
        if (!a.levels[l])
            continue;
        EXPECT_EQ(a.levels[l]->name, b.levels[l]->name);
        EXPECT_EQ(a.levels[l]->planes, b.levels[l]->planes) << "level " << l;
    }
}

} // namespace

TEST(DataSetFiles, HeaderOffsetsPerExtension)
{
    // The count is one more than the number of chunks a set can hold: 171 offsets for kq3 go with
    // chunks 0 to 169, as the refusal message further down says.
    EXPECT_EQ(datakit::HeaderOffsetsFor("kq6"), 174);
    EXPECT_EQ(datakit::HeaderOffsetsFor("kq3"), 171);
    EXPECT_EQ(datakit::HeaderOffsetsFor("kq1"), 169);
}

TEST(DataSetFiles, WrittenSetsReadBackUnchanged)
{
    for (const char* ext : {"kq6", "kq3", "kq1"})
    {
        SCOPED_TRACE(ext);
        TempDir dir;
        DataSet set = SampleDataSet(ext);
        // Set by hand so that the comparison covers a tag chosen here, which the reader can only
        // know from the files.
        set.rlewTag = 0x1234;
        std::string error;
        ASSERT_TRUE(datakit::WriteDataSet(set, dir.path(), &error)) << error;
        for (const char* stem :
             {"vswap.", "maphead.", "gamemaps.", "vgadict.", "vgahead.", "vgagraph."})
            EXPECT_TRUE(FileExists(dir.file(stem + std::string(ext)))) << stem;

        // Taken just before the read so that the check after it notices a working folder that was
        // not restored.
        const std::string before = std::filesystem::current_path().string();
        DataSet back;
        ASSERT_TRUE(datakit::ReadDataSet(dir.path(), &back, &error)) << error;
        ExpectSameSet(set, back);
        // The read borrows the working folder and the game's names, and
        // gives them back.
        EXPECT_EQ(std::filesystem::current_path().string(), before);
        EXPECT_STREQ(extension, "");
    }
}

TEST(DataSetFiles, SetsTheGameWouldRefuseAreNotWritten)
{
    // Each case makes one change to a fresh sample and names a fragment that the error must
    // contain. A fragment is enough, so the rest of the wording may change.
    struct Case
    {
        const char* what;
        std::function<void(DataSet&)> change;
        const char* message;
    } cases[] = {
        {"unknown extension", [](DataSet& s) { s.extension = "kq2"; },
         "unknown data-set extension"},
        {"no pages", [](DataSet& s) { s.pages.clear(); }, "1 to 65535 pages"},
        {"page kinds out of order", [](DataSet& s) { s.spriteStart = s.soundStart + 1; },
         "must be in order"},
        {"sound pages past the end", [](DataSet& s) { s.soundStart = 11; }, "must be in order"},
        {"long page before an absent page",
         [](DataSet& s)
         {
             // 70000 does not fit in a sixteen-bit length, whose largest value is 65535. The case
             // needs both changes, the long page and the emptied one after it.
             s.pages[3] = Bytes(70000, 1);
             s.pages[4] = {};
         },
         "page 3 is longer than 65535 bytes"},
        {"picture table missing", [](DataSet& s) { s.chunks[0].reset(); },
         "chunk 0, the picture table, is missing"},
        {"picture table of the wrong size", [](DataSet& s) { s.chunks[0]->push_back(0); },
         "must hold 624 bytes, not 625"},
        {"tiles of the wrong size", [](DataSet& s) { s.chunks[159]->pop_back(); },
         "must hold 4608 bytes, not 4607"},
        {"empty chunk", [](DataSet& s) { s.chunks[7] = Bytes{}; }, "chunk 7 is empty"},
        {"chunk beyond a kq3 header",
         [](DataSet& s)
         {
             // Chunk 170 is the first one past the kq3 limit of 169, so this tests the exact
             // boundary.
             s.extension = "kq3";
             s.chunks[170] = Bytes{1};
         },
         "chunk 170 cannot be stored: a .kq3 set holds chunks 0 to 169"},
        {"plane of the wrong size", [](DataSet& s) { s.levels[1]->planes[2].pop_back(); },
         "plane 2 of level 1 must hold 4096 codes"},
        {"name too long", [](DataSet& s) { s.levels[0]->name = std::string(17, 'x'); },
         "level 0's name is longer than 16 bytes"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Built anew for every case, so that one case's damage cannot trigger the message another
        // case expects.
        DataSet set = SampleDataSet();
        c.change(set);
        TempDir dir;
        std::string error;
        // The target is a path inside the temporary folder that does not exist yet, so the check
        // below shows that a refused set leaves no file there.
        EXPECT_FALSE(datakit::WriteDataSet(set, dir.file("out"), &error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_FALSE(FileExists(dir.file("out")));
    }
}

TEST(DataSetFiles, BrokenSetsAreReportedInOneLine)
{
    TempDir dir;
    WriteSampleDataSet(dir.path());
    DataSet set;
    std::string error;

    // The graphics header's wrong-count message spans lines in the game.
    WriteFileBytes(dir.file("vgahead.kq6"), std::vector<unsigned char>(30));
    EXPECT_FALSE(datakit::ReadDataSet(dir.path(), &set, &error));
    EXPECT_NE(error.find(dir.path() + ": Brenmoor was not compiled for these data files: "
                                      "vgahead.kq6 contains a wrong number of offsets (10 "
                                      "instead of 174)!"),
              std::string::npos)
        << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);

    WriteFileBytes(dir.file("vswap.kq6"), {3, 0});
    EXPECT_FALSE(datakit::ReadDataSet(dir.path(), &set, &error));
    EXPECT_NE(error.find("vswap.kq6 is too short to hold its header"), std::string::npos) << error;

    // With no set, the game's own words, after the folder's name; a folder
    // that is not there names the system's reason.
    TempDir empty;
    EXPECT_FALSE(datakit::ReadDataSet(empty.path(), &set, &error));
    EXPECT_EQ(error, empty.path() + ": NO KESTRATH 3-D DATA FILES to be found!");
    EXPECT_FALSE(datakit::ReadDataSet(empty.file("nowhere"), &set, &error));
    EXPECT_EQ(error, "cannot enter " + empty.file("nowhere") + ": No such file or directory");

    // The caller's own Quit seam is back in place afterwards.
    EXPECT_QUIT(Quit("still caught"), "still caught");
}

TEST(DataSetFiles, ReadsTheSetTheGameWouldPick)
{
    TempDir dir;
    // Both sets can share the folder because their file names differ in the extension.
    WriteSampleDataSet(dir.path(), "kq1");
    DataSet kq3 = SampleDataSet("kq3");
    // The changed name shows that the level data, and not just the reported extension, came from
    // the kq3 files.
    kq3.levels[0]->name = "Third";
    std::string error;
    ASSERT_TRUE(datakit::WriteDataSet(kq3, dir.path(), &error)) << error;
    DataSet back;
    ASSERT_TRUE(datakit::ReadDataSet(dir.path(), &back, &error)) << error;
    // With kq1 and kq3 side by side, kq3 wins, even though kq1 was written first.
    EXPECT_EQ(back.extension, "kq3");
    EXPECT_EQ(back.levels[0]->name, "Third");
}
