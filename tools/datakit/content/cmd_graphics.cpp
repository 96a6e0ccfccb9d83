// brenmoor-datakit graphics: writes a data set that holds only the default
// graphics (no levels), to look at or to test with.
#include <cstdio>

#include "datakit/commands.h"
#include "datakit/dataset.h"
#include "default_graphics.h"

namespace datakit
{

namespace
{

// Returns the exit status: 2 for a wrong argument count, 1 when the set cannot be written, 0 on
// success. The whole set is generated in memory before WriteDataSet touches OUTDIR.
int RunGraphics(const std::vector<std::string>& args)
{
    if (args.size() != 1)
    {
        std::fputs(kGraphicsCommand.usage, stderr);
        return 2;
    }
    DataSet set;
    AddDefaultGraphics(set);
    std::string error;
    if (!WriteDataSet(set, args[0], &error))
    {
        std::fprintf(stderr, "brenmoor-datakit graphics: %s\n", error.c_str());
        return 1;
    }
    // Sprite pages fill the range from spriteStart up to soundStart, so the difference is the
    // sprite count; the page total also counts walls, floors, doors and the sound page.
    std::printf("wrote the default graphics (%zu pages, %d sprites) into %s\n", set.pages.size(),
                set.soundStart - set.spriteStart, args[0].c_str());
    return 0;
}

} // namespace

// RunGraphics reads the usage text from this object above its definition, so it depends on the
// extern declaration in an included header.
const Command kGraphicsCommand = {
    "graphics",
    "write a data set holding only the default graphics",
    "Usage: brenmoor-datakit graphics OUTDIR\n"
    "\n"
    "Generates the default data set's graphics - walls, floors and ceilings,\n"
    "doors, sprites, pictures, fonts and tiles - and writes them as a .kq6 data\n"
    "set into OUTDIR (made when missing), with no levels. Look at it with\n"
    "\"brenmoor-datakit sheet OUTDIR SHEETDIR\". The output is the same, byte for\n"
    "byte, every time.\n",
    RunGraphics,
};

} // namespace datakit
