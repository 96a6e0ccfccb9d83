// Times DrawFloorAndCeiling, the per-frame pass that paints textured floors
// and ceilings over the open rows of the view. Every tile has a floor and a
// ceiling texture (the animated floor on a share of them). The map is either
// rooms of 8 x 8 tiles sharing a few textures, as levels are built, or every
// tile a different pair of the 90 pages, the worst case for the texture
// lookups. Either no wall hides anything, the most the pass can be asked to
// draw, or walls of half the view's height leave only the rows below them
// open. Pages and the map plane are built in memory; no data set is needed.
// Beside it, the once-a-level build of the shade tables.
//
//   brenmoor-floorbench [--benchmark_filter=...]
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

#include "draw/draw.h"
#include "draw/view.h"
#include "floorceiling/floorceiling.h"
#include "main/records.h"
#include "pm/pm.h"
#include "shade/shade.h"
#include "vl/vl.h"

namespace
{

constexpr int NUMPAGES = 100;
constexpr int TEXTURE = 128 * 128;

struct Scene
{
    std::vector<std::vector<uint8_t>> pages;
    std::vector<uint8_t*> pagePointers;
    std::vector<uint32_t> pageSizes;
    std::vector<uint16_t> plane;
    std::vector<int32_t> walls;
    std::vector<uint8_t> buffer;
};

// A view of width x height with the projection of that width, looking a
// little north of east from the middle of the map.
void SetUpScene(Scene& scene, int width, int height, int32_t wall, bool rooms)
{
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245 + 12345, seed >> 16; };

    scene.pages.assign(NUMPAGES, std::vector<uint8_t>(TEXTURE));
    for (auto& page : scene.pages)
        for (uint8_t& texel : page)
            texel = static_cast<uint8_t>(next());
    scene.pagePointers.resize(NUMPAGES + 1);
    scene.pageSizes.resize(NUMPAGES);
    for (int p = 0; p < NUMPAGES; p++)
    {
        scene.pagePointers[p] = scene.pages[p].data();
        scene.pageSizes[p] = TEXTURE;
    }
    PMPages = scene.pagePointers.data();
    PMPageSizes = scene.pageSizes.data();
    ChunksInFile = NUMPAGES;

    // Rooms take their pair from six textures.
    uint16_t roomvalue[8][8];
    for (auto& row : roomvalue)
        for (uint16_t& v : row)
        {
            const int floor = next() % 8 ? 1 + next() % 6 : FLOOR_ANIMATED;
            v = static_cast<uint16_t>((10 + next() % 6) << 8 | floor);
        }
    scene.plane.resize(MAPAREA);
    for (int i = 0; i < MAPAREA; i++)
    {
        const int floor = next() % 8 ? 1 + next() % 90 : FLOOR_ANIMATED;
        const int tx = i % MAP_TILES, ty = i / MAP_TILES;
        scene.plane[i] = rooms ? roomvalue[ty / 8][tx / 8]
                               : static_cast<uint16_t>((1 + next() % 90) << 8 | floor);
    }
    mapsegs[2] = scene.plane.data();

    scene.walls.assign(width, wall);
    wallheight = scene.walls.data();
    scene.buffer.assign(static_cast<size_t>(width) * height, 0);

    viewwidth = width;
    viewheight = height;
    scale = static_cast<int32_t>((width / 2) * 44800.0 / 32768);
    heightnumerator = scale * 1024;
    viewx = 32 * 65536 + 20000;
    viewy = 32 * 65536 + 40000;
    viewcos = 63302; // 15 degrees
    viewsin = 16962;
    frameon = 0;
    GenerateShadeTable(0, 0, 0, gamepal, 30);
}

void BM_FloorAndCeiling(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const int32_t wall = static_cast<int32_t>(state.range(2)) * (height / 2) / 100 * 8;
    Scene scene;
    SetUpScene(scene, width, height, wall, state.range(3) != 0);
    for (auto _ : state)
    {
        DrawFloorAndCeiling(scene.buffer.data(), static_cast<uint32_t>(width), wall);
        frameon = (frameon + 1) % 2520;
        benchmark::DoNotOptimize(scene.buffer.data());
        benchmark::ClobberMemory();
    }
    state.counters["view_pixels"] = benchmark::Counter(
        static_cast<double>(width) * height, benchmark::Counter::kIsIterationInvariantRate);
}

// The 32 colour maps of a level: 8192 nearest-colour searches.
void BM_InitLevelShadeTable(benchmark::State& state)
{
    gamestate.episode = 0;
    mapon = 0;
    for (auto _ : state)
    {
        InitLevelShadeTable();
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_InitLevelShadeTable)->Unit(benchmark::kMillisecond);

// Width, height, wall half-height as a percentage of the half view, rooms
// (1) or a different pair on every tile (0).
BENCHMARK(BM_FloorAndCeiling)
    ->ArgNames({"w", "h", "wall%", "rooms"})
    ->Args({640, 400, 0, 1})
    ->Args({1280, 800, 0, 1})
    ->Args({1920, 1200, 0, 1})
    ->Args({3840, 2400, 0, 1})
    ->Args({3840, 2400, 50, 1})
    ->Args({640, 400, 0, 0})
    ->Args({3840, 2400, 0, 0})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
