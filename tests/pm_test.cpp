// The page file: loading every page of a kit data set, the memory layout of
// absent and padded pages, page lookups, and broken files refused.
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "datakit/dataset.h"
#include "main/bytes.h"
#include "main/params.h"
#include "pm/pm.h"
#include "support/sample_dataset.h"
#include "support/test_support.h"

using datakit::Bytes;

namespace
{

// A page file by hand: header, offsets, lengths, pages back to back.
Bytes BuildVswap(const std::vector<Bytes>& pages, int spriteStart, int soundStart)
{
    const size_t n = pages.size();
    Bytes f(6 + 6 * n, 0);
    WriteLE16(f.data(), static_cast<uint16_t>(n));
    WriteLE16(f.data() + 2, static_cast<uint16_t>(spriteStart));
    WriteLE16(f.data() + 4, static_cast<uint16_t>(soundStart));
    for (size_t i = 0; i < n; i++)
    {
        WriteLE16(f.data() + 6 + 4 * n + 2 * i, static_cast<uint16_t>(pages[i].size()));
        if (pages[i].empty())
            continue;
        WriteLE32(f.data() + 6 + 4 * i, static_cast<uint32_t>(f.size()));
        f.insert(f.end(), pages[i].begin(), pages[i].end());
    }
    return f;
}

void StartPages(const TempDir& dir, const Bytes& vswap)
{
    WriteFileBytes(dir.file("vswap.kq6"), vswap);
    std::strcpy(extension, "kq6");
    ScopedChdir cd(dir.path());
    PM_Startup();
}

Bytes Page(int page)
{
    return Bytes(PM_GetPage(page), PM_GetPage(page) + PM_GetPageSize(page));
}

Bytes Filled(size_t n, uint8_t first)
{
    Bytes b(n);
    for (size_t i = 0; i < n; i++)
        b[i] = static_cast<uint8_t>(first + i);
    return b;
}

} // namespace

TEST(PageFile, LoadsEveryPageOfAKitDataSet)
{
    TempDir dir;
    WriteSampleDataSet(dir.path());
    datakit::DataSet set = SampleDataSet();
    std::strcpy(extension, "kq6");
    {
        ScopedChdir cd(dir.path());
        PM_Startup();
    }
    ASSERT_EQ(ChunksInFile, static_cast<int32_t>(set.pages.size()));
    EXPECT_EQ(PMSpriteStart, set.spriteStart);
    EXPECT_EQ(PMSoundStart, set.soundStart);
    for (int i = 0; i < ChunksInFile; i++)
        EXPECT_EQ(Page(i), set.pages[static_cast<size_t>(i)]) << "page " << i;
    EXPECT_EQ(PM_GetTexture(2), PM_GetPage(2));
    EXPECT_EQ(PM_GetSprite(2), PM_GetPage(set.spriteStart + 2));
    // The last page is the sound-information page; one past it is illegal.
    EXPECT_EQ(Page(ChunksInFile - 1), set.pages.back());
    EXPECT_QUIT(PM_GetPage(ChunksInFile), "PM_GetPage: Tried to access illegal page: 10");
    EXPECT_QUIT(PM_GetPage(-1), "PM_GetPage: Tried to access illegal page: -1");
    PM_Shutdown();
    EXPECT_EQ(PMPages, nullptr);
    EXPECT_QUIT(PM_GetPage(0), "illegal page: 0");
}

TEST(PageFile, AbsentPagesAndPadding)
{
    // Walls: 5 bytes (odd), then an absent wall; sprites: 4 bytes, absent,
    // 3 bytes; a sound page of 4 bytes; the information page.
    std::vector<Bytes> pages{Filled(5, 10), {},           Filled(4, 20), {}, Filled(3, 30),
                             Filled(4, 40), Filled(2, 50)};
    TempDir dir;
    StartPages(dir, BuildVswap(pages, 2, 5));

    // An absent page takes no bytes: its address is the next page's.
    EXPECT_EQ(PM_GetPageSize(1), 0u);
    EXPECT_EQ(PM_GetPageSize(3), 0u);
    // The odd wall pushes the first sprite up by one zero byte.
    EXPECT_EQ(PMPages[0], PMPageData);
    EXPECT_EQ(PMPageData[5], 0);
    EXPECT_EQ(PMPages[2], PMPageData + 6);
    EXPECT_EQ(PMPages[4], PMPageData + 10);
    // The sound page ends at an odd place: the last page gets a pad byte.
    EXPECT_EQ(PMPages[5], PMPageData + 13);
    EXPECT_EQ(PMPages[6], PMPageData + 18);
    EXPECT_TRUE(PMSoundInfoPagePadded);
    EXPECT_EQ(PMPages[7], PMPageData + 20);
    EXPECT_EQ(PMPageDataSize, 20u);
    for (size_t i = 0; i < pages.size(); i++)
        EXPECT_EQ(Page(static_cast<int>(i)), pages[i]) << "page " << i;
    PM_Shutdown();
}

TEST(PageFile, APageBeforeAnAbsentPageTakesTheStoredLength)
{
    // Page 0's bytes are followed by 7 bytes that belong to no page; only
    // the length table says where page 0 ends.
    std::vector<Bytes> pages{Filled(6, 1), {}, Filled(4, 9)};
    Bytes f = BuildVswap(pages, 3, 3);
    Bytes junk(7, 0xEE);
    const uint32_t page0 = ReadLE32(f.data() + 6);
    f.insert(f.begin() + page0 + 6, junk.begin(), junk.end());
    WriteLE32(f.data() + 6 + 8, ReadLE32(f.data() + 6 + 8) + 7);
    TempDir dir;
    StartPages(dir, f);
    EXPECT_EQ(Page(0), pages[0]);
    EXPECT_EQ(Page(2), pages[2]);
    EXPECT_EQ(PMSoundInfoPagePadded, false);
    PM_Shutdown();
}

TEST(PageFile, MalformedFilesAreRefusedWithTheirProblem)
{
    const std::vector<Bytes> pages{Filled(8, 1), Filled(6, 2), Filled(5, 3), {}, Filled(4, 4)};
    const Bytes good = BuildVswap(pages, 1, 3);
    const size_t offsets = 6, lengths = 6 + 4 * pages.size();
    struct Case
    {
        const char* what;
        std::function<void(Bytes&)> corrupt;
        const char* message;
    } cases[] = {
        {"header cut short", [](Bytes& f) { f.resize(5); },
         "vswap.kq6 is too short to hold its header"},
        {"tables cut short", [](Bytes& f) { f.resize(20); },
         "vswap.kq6 is too short for the tables of its 5 pages"},
        {"no pages", [](Bytes& f) { WriteLE16(f.data(), 0); }, "vswap.kq6 holds no pages"},
        {"offset past the end",
         [&](Bytes& f) { WriteLE32(f.data() + offsets + 4, static_cast<uint32_t>(f.size())); },
         "Illegal page offset for page 1: 59 (filesize: 59)"},
        {"offset before the data",
         [&](Bytes& f) { WriteLE32(f.data() + offsets + 4, ReadLE32(f.data() + offsets) - 1); },
         "Illegal page offset for page 1: 35 (filesize: 59)"},
        {"pages out of order",
         [&](Bytes& f)
         {
             WriteLE32(f.data() + offsets + 4, 50);
             WriteLE32(f.data() + offsets + 8, 44);
         },
         "vswap.kq6: page 1 at 50 comes after page 2 at 44 (pages out of order)"},
        {"stored length past the end", [&](Bytes& f) { WriteLE16(f.data() + lengths + 4, 1000); },
         "vswap.kq6: page 2 runs past the end of the file"},
        {"stored length overlapping the next page",
         [&](Bytes& f) { WriteLE16(f.data() + lengths + 4, 6); },
         "vswap.kq6: page 4 at 55 overlaps page 2 (pages out of order)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Bytes f = good;
        c.corrupt(f);
        TempDir dir;
        EXPECT_QUIT(StartPages(dir, f), c.message);
        PM_Shutdown();
    }

    TempDir empty;
    ScopedChdir cd(empty.path());
    EXPECT_QUIT(PM_Startup(), "Can't open vswap.kq6!\n");
}

TEST(PageFile, ShutdownIsSafeWhenNeverStarted)
{
    PM_Shutdown();
    PM_Shutdown();
    EXPECT_EQ(PMPageData, nullptr);
}
