// The default data set's articles and texts laid out by the game itself, in
// the default fonts with the default pictures: every article of the
// campaign pages through to its end with no page running full (so no text
// is lost) and every picture it names exists; the quotation page and the
// built-in high-score names fit where the game prints them.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ca/ca.h"
#include "datakit/articles/default_articles.h"
#include "default_graphics.h"
#include "in/in.h"
#include "inter/inter.h"
#include "menu/menu.h"
#include "main/bytes.h"
#include "support/fake_input.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "text/text.h"
#include "us_1/us.h"
#include "vh/vh.h"

namespace
{

class DefaultTexts : public ::testing::Test
{
protected:
    std::vector<pictabletype> sizes;

    void SetUp() override
    {
        OpenTestScreen(320, 200);
        for (int c = 0; c <= NUMCHUNKS; c++)
            grstarts[c] = -1;
        std::optional<datakit::Bytes> table = datakit::DefaultGraphicsChunk(0);
        ASSERT_TRUE(table);
        ASSERT_EQ(table->size(), static_cast<size_t>(PICTABLE_BYTES));
        for (int i = 0; i < NUMPICS; i++)
            sizes.push_back({static_cast<int16_t>(ReadLE16s(&(*table)[4 * i])),
                             static_cast<int16_t>(ReadLE16s(&(*table)[4 * i + 2]))});
        pictable = sizes.data();
        for (int c = 1; c < STARTPICS + NUMPICS; c++)
            if (std::optional<datakit::Bytes> chunk = datakit::DefaultGraphicsChunk(c))
                CacheCopy(c, *chunk);
        FakeInputStart();
    }
    void TearDown() override
    {
        FakeInputStop();
        ResetArticleLayout();
        US_SetPrintRoutines(VW_MeasurePropString, VWB_DrawPropString);
        for (int c = 0; c < NUMCHUNKS; c++)
            if (grsegs[c])
                CA_UnCacheGrChunk(c);
        ForgetTestChunks();
    }
};

// Where the print routines were asked to draw, and how wide it came out.
struct Printed
{
    std::string text;
    int x, y, width;
};
std::vector<Printed> printed;
void RecordPrint(const char* s)
{
    uint16_t w, h;
    VW_MeasurePropString(s, &w, &h);
    printed.push_back({s, px, py, w});
    VWB_DrawPropString(s);
}

} // namespace

TEST_F(DefaultTexts, EveryArticleLaysOutToItsEndWithNothingLost)
{
    int articles = 0;
    for (const auto& [stem, body] : datakit::DefaultArticles())
    {
        SCOPED_TRACE(stem);
        std::vector<char> bytes(body.begin(), body.end());
        SetArticle(bytes.data(), static_cast<int32_t>(bytes.size()));
        CacheLayoutGraphics(); // refuses a picture the set does not have
        ASSERT_GE(numpages, 1);
        while (pagenum < numpages)
        {
            PageLayout(true);
            EXPECT_LT(rowon, ARTICLE_ROWS) << "page " << pagenum << " ran full and lost text";
        }
        ASSERT_LT(text + 1, bytes.data() + bytes.size());
        EXPECT_EQ(std::string(text, 2), "^E") << "every page reached";
        articles++;
    }
    EXPECT_GT(articles, 150);
}

TEST_F(DefaultTexts, TheQuotationAndTheBuiltInNamesFitWhereTheyArePrinted)
{
    printed.clear();
    US_SetPrintRoutines(VW_MeasurePropString, RecordPrint);
    FakeKeyPress(3000, SDLK_SPACE, 20); // after the fades
    NonShareware();
    ASSERT_GE(printed.size(), 8u) << "four lines, twice";
    for (const Printed& p : printed)
        EXPECT_LE(p.x + p.width, 320) << p.text;

    // The backdrop is let go as soon as it is drawn; the cache has no file
    // to load it from again here.
    CacheCopy(BACKDROP_PIC, *datakit::DefaultGraphicsChunk(BACKDROP_PIC));
    printed.clear();
    DrawHighScores();
    for (const Printed& p : printed)
    {
        if (p.x != 32)
            continue;
        // A built-in name ends before the level column (its digits end 4
        // pixels left of 176, after two spaces).
        EXPECT_LE(p.x + p.width, 140) << p.text;
    }
}
