// brenmoor-datakit pack: builds a data set from its unpacked form.
#include <cstdio>
#include <filesystem>

#include "datakit/commands.h"
#include "datakit/dataset.h"
#include "datakit/unpacked.h"

namespace datakit
{

namespace
{

int RunPack(const std::vector<std::string>& args)
{
    if (args.size() != 2)
    {
        std::fputs(kPackCommand.usage, stderr);
        return 2;
    }
    DataSet set;
    std::string error;
    if (!ReadUnpacked(args[0], &set, &error) || !WriteDataSet(set, args[1], &error))
    {
        std::fprintf(stderr, "brenmoor-datakit pack: %s\n", error.c_str());
        return 1;
    }
    std::printf("packed %s into the .%s set in %s\n", args[0].c_str(), set.extension.c_str(),
                args[1].c_str());
    // The game takes the first of kq6, kq3, kq1 that it finds.
    for (const char* k : {"kq6", "kq3", "kq1"})
    {
        if (set.extension == k)
            break;
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::path(args[1]) / (std::string("vswap.") + k),
                                    ec))
            std::fprintf(stderr, "note: %s also holds vswap.%s, which the game picks first\n",
                         args[1].c_str(), k);
    }
    return 0;
}

} // namespace

const Command kPackCommand = {
    "pack",
    "build a data set from its unpacked files",
    "Usage: brenmoor-datakit pack SRCDIR DATADIR\n"
    "\n"
    "Reads an unpacked data set from SRCDIR (the layout \"brenmoor-datakit unpack\"\n"
    "writes: manifest.txt, maps/, pages/, chunks/) and writes the game's six data\n"
    "files into DATADIR (made when missing): vswap, maphead, gamemaps, vgadict,\n"
    "vgahead and vgagraph, each ending in the manifest's extension.\n"
    "\n"
    "The manifest lists the extension (kq6, kq3 or kq1), the RLEW tag, the number\n"
    "of pages, the first sprite and first sound page, and one \"level <L> <name>\"\n"
    "line per level; a level's three plane files must each hold 8192 bytes. Pages\n"
    "and chunks without a file are absent. A set the game would refuse (chunk 0\n"
    "not 624 bytes, chunk 159 not 4608 bytes, an empty chunk, ...) is reported and\n"
    "not written.\n",
    RunPack,
};

} // namespace datakit
