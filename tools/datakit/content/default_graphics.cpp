// Assembling the default graphics: draw each catalogue entry, map it to
// the game palette and encode it in the layout of its page or chunk.
// Dark faces of walls are the same texture at lower brightness.
#include "default_graphics.h"

#include <cstdio>
#include <cstdlib>

#include "datakit/catalogue.h"
#include "fonts.h"
#include "pictures.h"
#include "sprites.h"
#include "walls.h"

namespace datakit
{

namespace
{

// Brightness factor for the second page of each wall and door pair.
constexpr float kDarkFace = 0.72f;

// Aborts instead of returning an error: a wrong size comes from a generator in the program, not
// from user input. The callers must check first because the encoders take a bare pointer and
// cannot see the size.
[[noreturn]] void Broken(const char* what, int n)
{
    std::fprintf(stderr, "default graphics: %s %d was drawn at the wrong size\n", what, n);
    std::abort();
}

// The page number serves only the error message; brightness is applied while the colours are
// mapped to the palette.
Bytes Wall(const art::Canvas& c, float brightness, int page)
{
    if (c.w != 128 || c.h != 128)
        Broken("page", page);
    std::vector<uint8_t> idx = art::Quantize(c, brightness);
    return EncodeWall(idx.data());
}

Bytes Sprite(const SpriteEntry& e)
{
    art::Canvas c = art::DrawSprite(e);
    if (c.w != 128 || c.h != 128)
        Broken("sprite", e.number);
    std::vector<uint8_t> idx = art::Quantize(c);
    // The transparent index must be one the sprite does not use, so a first mapping shows which
    // indices are taken, and the second mapping then uses the chosen index for the transparent
    // pixels.
    uint8_t transparent = art::UnusedIndex(idx, c);
    idx = art::Quantize(c, 1.0f, transparent);
    return EncodeSprite(idx.data(), transparent);
}

Bytes SoundInfoPage()
{
    // No digitised sounds live in the page file (the game plays its sound
    // files); the information page lists none: one empty entry.
    return Bytes(4, 0);
}

} // namespace

Bytes DefaultGraphicsPage(int page)
{
    if (page < 0 || page >= kPageCount)
        return {};
    if (page < NUMWALLPAGES)
    {
        int code = page / 2 + 1;
        if (page >= FLOOR_ANIMATED && page < FLOOR_ANIMATED + FLOOR_ANIMFRAMES)
            return Wall(art::DrawSludge(page - FLOOR_ANIMATED), 1.0f, page);
        return Wall(art::DrawWallTexture(code), page % 2 ? kDarkFace : 1.0f, page);
    }
    if (page < kDoorPageFirst)
        return Wall(art::DrawFloorTexture(page - kFloorPageFirst), 1.0f, page);
    if (page < kSpriteStart)
    {
        int i = page - kDoorPageFirst;
        return Wall(art::DrawDoorTexture(i), i % 2 ? kDarkFace : 1.0f, page);
    }
    if (page < kSoundStart)
        return Sprite(SpriteCatalogue()[page - kSpriteStart]);
    return SoundInfoPage();
}

std::optional<Bytes> DefaultGraphicsChunk(int chunk)
{
    const std::vector<ChunkEntry>& cat = ChunkCatalogue();
    if (chunk < 0 || chunk >= static_cast<int>(cat.size()))
        return std::nullopt;
    const ChunkEntry& e = cat[chunk];
    switch (e.kind)
    {
        case ChunkKind::PicTable:
        {
            std::vector<PicSize> sizes;
            for (int c = STARTPICS; c < STARTPICS + NUMPICS; c++)
                sizes.push_back(
                    {static_cast<int16_t>(cat[c].width), static_cast<int16_t>(cat[c].height)});
            return EncodePicTable(sizes);
        }
        case ChunkKind::Font:
        {
            const art::FontGlyphs& f = art::GameFont(chunk - STARTFONT);
            return EncodeFont(f.height, f.glyphs);
        }
        case ChunkKind::Picture:
        case ChunkKind::FullScreen:
        {
            art::Canvas c = art::DrawPicture(e);
            if (c.w != e.width || c.h != e.height)
                Broken("chunk", chunk);
            std::vector<uint8_t> idx = art::Quantize(c);
            return EncodePicture(e.width, e.height, idx.data());
        }
        case ChunkKind::Tiles:
        {
            std::vector<std::array<uint8_t, 64>> tiles;
            for (const art::Canvas& t : art::DrawTiles())
            {
                std::vector<uint8_t> idx = art::Quantize(t);
                std::array<uint8_t, 64> a{};
                for (int i = 0; i < 64; i++)
                    a[i] = idx[i];
                tiles.push_back(a);
            }
            return EncodeTiles(tiles);
        }
        case ChunkKind::Absent:
            return std::nullopt;
    }
    return std::nullopt;
}

void AddDefaultGraphics(DataSet& set)
{
    set.pages.assign(kPageCount, Bytes{});
    for (int p = 0; p < kPageCount; p++)
        set.pages[p] = DefaultGraphicsPage(p);
    set.spriteStart = kSpriteStart;
    set.soundStart = kSoundStart;
    set.chunks.assign(NUMCHUNKS, std::nullopt);
    for (int c = 0; c < NUMCHUNKS; c++)
        set.chunks[c] = DefaultGraphicsChunk(c);
}

} // namespace datakit
