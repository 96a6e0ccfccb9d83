// Something other than a file where the data set should have one: every
// reader opens regular files only and names anything else for what it is.
// Opened as files, a folder gave false messages ("file size
// 9223372036854775807", "-1431655766 instead of 174"), and a pipe would have
// held the game up waiting for a writer.
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "ca/ca.h"
#include "main/openfile.h"
#include "main/params.h"
#include "pm/pm.h"
#include "support/sample_dataset.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

TEST(DataFiles, AnythingButAFileInPlaceOfADataFileIsNamed)
{
    struct Case
    {
        const char* file;
        bool pipe; // a pipe, else a folder
        void (*reader)();
    } cases[] = {
        {"vswap.kq6", false, PM_Startup},   {"vswap.kq6", true, PM_Startup},
        {"maphead.kq6", false, CA_Startup}, {"gamemaps.kq6", false, CA_Startup},
        {"vgadict.kq6", false, CA_Startup}, {"vgahead.kq6", false, CA_Startup},
        {"vgagraph.kq6", true, CA_Startup},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.file) + (c.pipe ? " as a pipe" : " as a folder"));
        TempDir dir;
        WriteSampleDataSet(dir.path());
        ScopedChdir inside(dir.path());
        std::strcpy(extension, "kq6");
        std::strcpy(graphext, "kq6");
        numEpisodesMissing = 0;
        fs::remove(c.file);
        if (c.pipe)
            ASSERT_EQ(mkfifo(c.file, 0644), 0);
        else
            fs::create_directory(c.file);
        EXPECT_QUIT(c.reader(), std::string(c.file) + " is not a file!");
        PM_Shutdown();
        CA_Shutdown();
    }
}

TEST(DataFiles, WholeFilesAreReadOnlyFromFiles)
{
    TempDir dir;
    ScopedChdir inside(dir.path());
    fs::create_directory("HELPART.kq6");
    ASSERT_EQ(mkfifo("ENDART1.kq6", 0644), 0);
    WriteFileBytes("INTART01.kq6", {'^', 'P'});
    void* block;
    int32_t length;
    EXPECT_FALSE(CA_LoadFile("HELPART.kq6", &block, &length));
    EXPECT_EQ(block, nullptr);
    EXPECT_FALSE(CA_LoadFile("ENDART1.kq6", &block, &length));
    EXPECT_QUIT(CA_CannotOpen("HELPART.kq6"), "HELPART.kq6 is not a file!");
    EXPECT_QUIT(CA_CannotOpen("NPC010.kq6"), "Can't open NPC010.kq6!");
    ASSERT_TRUE(CA_LoadFile("INTART01.kq6", &block, &length));
    EXPECT_EQ(length, 2);
    std::free(block);

    bool notafile = false;
    EXPECT_EQ(OpenRegularFile("ENDART1.kq6", &notafile), nullptr);
    EXPECT_TRUE(notafile);
    EXPECT_EQ(OpenRegularFile("missing.kq6", &notafile), nullptr);
    EXPECT_FALSE(notafile);
    // A link to a file is followed: the installed game's folder is links.
    fs::create_symlink("INTART01.kq6", "link.kq6");
    FILE* f = OpenRegularFile("link.kq6", &notafile);
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}
