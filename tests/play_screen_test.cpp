// The play screen: the status-bar picture and its fields, the border and
// the bevelled frame of a view narrower than the screen, the single line
// under a view as wide as the screen, the full-screen view, the decorated
// border's bevel colours, and a frame that reaches past the screen's top.
#include <gtest/gtest.h>

#include "agent/status.h"
#include "draw/draw.h"
#include "game/game.h"
#include "game/playscreen.h"
#include "support/play_scene.h"
#include "support/screen_support.h"
#include "support/status_pictures.h"
#include "vl/vl.h"

namespace
{

constexpr int UNTOUCHED = 7;

void View(int width, int height, int size)
{
    viewwidth = width;
    viewheight = height;
    viewsize = size;
}

struct PlayScreen : ::testing::Test
{
    PlayScreen() { FreshGame(); }
    ~PlayScreen() override { ForgetTestChunks(); }
};

} // namespace

TEST_F(PlayScreen, AViewAsWideAsTheScreenHasOnlyTheLineUnderIt)
{
    LatchStatusPictures(640, 400);
    View(640, 320, STATUSBAR_VIEW);
    FillBuffer(UNTOUCHED);
    DrawPlayBorder();
    EXPECT_EQ(BufferAt(0, 0), 0) << "the view is cleared";
    EXPECT_EQ(BufferAt(639, 319), 0);
    EXPECT_EQ(BufferAt(0, 320), 104);
    EXPECT_EQ(BufferAt(639, 321), 104);
    EXPECT_EQ(BufferAt(0, 322), 0) << "the strips beside the bar are black";
    EXPECT_EQ(BufferAt(15, 399), 0);
    EXPECT_EQ(BufferAt(624, 399), 0);
    EXPECT_EQ(BufferAt(320, 360), UNTOUCHED) << "the bar itself is not drawn here";

    DrawPlayScreen();
    EXPECT_EQ(BufferAt(16, 322), 86) << "the bar's picture";
    EXPECT_EQ(BufferAt(320, 360), 87);
    EXPECT_EQ(BufferAt(0, 322), 0) << "the border comes after the picture";
    EXPECT_EQ(BufferAt(0, 320), 104);
    EXPECT_EQ(StatusPicAt(21, 16), DIGIT0_PIC + 1) << "health 100";
    EXPECT_EQ(StatusPicAt(23, 16), DIGIT0_PIC);
    EXPECT_EQ(StatusPicAt(15, 16), DIGIT0_PIC + 3) << "lives";
    EXPECT_EQ(StatusPicAt(31, 4), 91) << "the knife";
}

TEST_F(PlayScreen, ANarrowerViewGetsTheFullFrame)
{
    // 648 wide: the view is cut to 640 and stands 4 pixels in; it fills
    // the height above the bar, so the frame's top line would lie above
    // the screen.
    LatchStatusPictures(648, 400);
    View(640, 320, STATUSBAR_VIEW);
    FillBuffer(UNTOUCHED);
    DrawPlayBorder();
    EXPECT_EQ(BufferAt(0, 100), 0) << "border colour 0";
    EXPECT_EQ(BufferAt(2, 100), 106) << "left edge";
    EXPECT_EQ(BufferAt(3, 0), 106);
    EXPECT_EQ(BufferAt(4, 0), 0) << "the view";
    EXPECT_EQ(BufferAt(643, 319), 0);
    EXPECT_EQ(BufferAt(644, 0), 104) << "right edge";
    EXPECT_EQ(BufferAt(645, 321), 104);
    EXPECT_EQ(BufferAt(4, 320), 104) << "bottom edge";
    EXPECT_EQ(BufferAt(645, 320), 104);
    EXPECT_EQ(BufferAt(2, 320), 103) << "the corner";
    EXPECT_EQ(BufferAt(3, 321), 103);
    EXPECT_EQ(BufferAt(646, 100), 0);

    // The sides after a message: margins in 106, the last two columns at
    // the right edge left as they were.
    FillBuffer(UNTOUCHED);
    DrawPlayBorderSides();
    EXPECT_EQ(BufferAt(0, 100), 106);
    EXPECT_EQ(BufferAt(1, 319), 106);
    EXPECT_EQ(BufferAt(2, 100), 106) << "the frame";
    EXPECT_EQ(BufferAt(646, 100), UNTOUCHED);
    EXPECT_EQ(BufferAt(647, 100), UNTOUCHED);
    EXPECT_EQ(BufferAt(300, 100), UNTOUCHED) << "the view is left alone";
}

TEST_F(PlayScreen, TheFullScreenViewHasNoBorder)
{
    LatchStatusPictures(640, 400);
    View(640, 400, FULLSCREEN_VIEW);
    FillBuffer(UNTOUCHED);
    DrawPlayBorder();
    EXPECT_EQ(BufferAt(0, 399), 0) << "only the strips beside the bar";
    EXPECT_EQ(BufferAt(16, 399), UNTOUCHED);
    EXPECT_EQ(BufferAt(300, 100), UNTOUCHED);
    FillBuffer(UNTOUCHED);
    DrawPlayBorderSides();
    EXPECT_EQ(BufferAt(0, 0), UNTOUCHED);
    EXPECT_EQ(BufferAt(0, 399), UNTOUCHED);
}

TEST_F(PlayScreen, TheDecoratedBorderBevelsInTheThreeColoursBelowItsFill)
{
    LatchStatusPictures(640, 400);
    FillBuffer(UNTOUCHED);
    DrawStatusBorder(0);
    EXPECT_EQ(BufferAt(0, 0), 0);
    EXPECT_EQ(BufferAt(639, 325), 0);
    EXPECT_EQ(BufferAt(0, 398), 0) << "the bottom edge";
    EXPECT_EQ(BufferAt(18, 394), 255);
    EXPECT_EQ(BufferAt(212, 395), 254);
    EXPECT_EQ(BufferAt(534, 394), 253);
    EXPECT_EQ(BufferAt(622, 330), 254);
    EXPECT_EQ(BufferAt(622, 370), 253);
    EXPECT_EQ(BufferAt(300, 360), UNTOUCHED) << "the bar's own place";

    // With a border colour the play border is the decorated one.
    View(320, 160, STATUSBAR_VIEW);
    bordercol = 3;
    FillBuffer(UNTOUCHED);
    DrawPlayBorder();
    EXPECT_EQ(BufferAt(0, 330), 106);
    EXPECT_EQ(BufferAt(0, 100), 3);
    EXPECT_EQ(BufferAt(18, 394), 105);
}
