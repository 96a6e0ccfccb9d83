// A 3D view for drawing tests: a headless screen with the projection tables
// and a view size, page-file pages built in memory with the data kit's
// encoders (walls of known texels, door pages, sprites), identity shading,
// and the player placed by hand.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "main/codes_pages.h"
#include "main/codes_view.h"
#include "main/records.h"

// The page layout of the test pages: wall pages 0..177 (wall codes 1..89),
// the eight door and door-frame pages 178..185, sprites from 186.
constexpr int TEST_SPRITESTART = NUMWALLPAGES + NUMDOORPAGES;
constexpr int TEST_NUMSPRITES = 780;

class TestPages
{
public:
    // Every wall page p filled with colour WallColor(p), every door page
    // with its own colour; no sprites.
    TestPages();
    ~TestPages();
    TestPages(const TestPages&) = delete;
    TestPages& operator=(const TestPages&) = delete;

    static uint8_t WallColor(int page) { return static_cast<uint8_t>(1 + page % 200); }

    // A wall page whose texel at column u, row v is texel(u, v).
    void SetWall(int page, const std::function<uint8_t(int u, int v)>& texel);
    // A sprite given row by row (128 x 128); texels equal to `transparent`
    // are left out.
    void SetSprite(int shapenum, const std::function<uint8_t(int x, int y)>& texel,
                   uint8_t transparent = 255);
    // A sprite page as raw bytes (for malformed pages).
    void SetSpriteBytes(int shapenum, const std::vector<uint8_t>& bytes);
    // Makes the page file point at these pages (again after a change).
    void Install();

private:
    std::vector<std::vector<uint8_t>> pages_;
    std::vector<uint8_t*> pointers_;
    std::vector<uint32_t> sizes_;
};

// Opens a width x height screen, builds the tables and sets the view size;
// every shade row is the identity and the buffer is cleared to colour 0.
void OpenTestView(unsigned width, unsigned height, int32_t size = STATUSBAR_VIEW);
// Fills every shade row with the identity.
void IdentityShading();

// Puts the player at (x, y) (16.16) facing angle degrees.
void PlaceTestPlayer(int32_t x, int32_t y, int angle);

// A small font as font 0 and 1 (every printable character a bar), for the
// texts drawn over the view; ForgetTestChunks lets go of it.
void UseTestFont();

// Stops the level banner and any message (their text needs a font).
void QuietMessages();

// One frame drawn into the buffer (no presenting), with drawthreads set to
// `threads` and no messages.
void RenderTestFrame(int threads = 1);

// The view's pixel at (x, y) of the view.
uint8_t ViewAt(int x, int y);
// A copy of the whole view.
std::vector<uint8_t> ViewPixels();
