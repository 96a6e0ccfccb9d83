// brenmoor-datakit unpack: takes a data set apart into its unpacked form.
#include <cstdio>

#include "datakit/commands.h"
#include "datakit/dataset.h"
#include "datakit/unpacked.h"

namespace datakit
{

namespace
{

int RunUnpack(const std::vector<std::string>& args)
{
    if (args.size() != 2)
    {
        std::fputs(kUnpackCommand.usage, stderr);
        return 2;
    }
    DataSet set;
    std::string error;
    if (!ReadDataSet(args[0], &set, &error) || !WriteUnpacked(set, args[1], &error))
    {
        std::fprintf(stderr, "brenmoor-datakit unpack: %s\n", error.c_str());
        return 1;
    }
    int chunks = 0, levels = 0;
    for (const auto& c : set.chunks)
        chunks += c ? 1 : 0;
    for (const auto& l : set.levels)
        levels += l ? 1 : 0;
    std::printf("unpacked the .%s set of %s: %zu pages, %i chunks, %i levels into %s\n",
                set.extension.c_str(), args[0].c_str(), set.pages.size(), chunks, levels,
                args[1].c_str());
    return 0;
}

} // namespace

const Command kUnpackCommand = {
    "unpack",
    "take a data set apart into plain files for editing",
    "Usage: brenmoor-datakit unpack DATADIR OUTDIR\n"
    "\n"
    "Reads the data set in DATADIR, found as the game finds it (vswap.kq6, then\n"
    "vswap.kq3, then vswap.kq1), with the game's own readers, and writes it under\n"
    "OUTDIR (made when missing):\n"
    "\n"
    "  manifest.txt           extension, RLEW tag, page count and kinds, level names\n"
    "  maps/<L>.plane<P>.bin  the 8192 bytes of plane P of level L: 4096 codes,\n"
    "                         little-endian, in the order y*64+x\n"
    "  pages/<I>.bin          the stored bytes of page I\n"
    "  chunks/<C>.bin         the expanded bytes of graphics chunk C (chunk 159: the\n"
    "                         4608 tile bytes; others: the bytes after the length)\n"
    "\n"
    "Absent levels, pages and chunks have no file. A malformed data set is\n"
    "reported in one line and nothing is written. \"brenmoor-datakit pack\" builds\n"
    "a data set from OUTDIR again.\n"
    "\n"
    "The manifest and the three folders are written into a temporary folder in\n"
    "OUTDIR and then moved into place together, replacing those of an earlier\n"
    "unpack whole; a failure (a full disk, say) leaves OUTDIR as it was. OUTDIR,\n"
    "or a manifest or folder of these names in it, that is a symbolic link is\n"
    "refused.\n",
    RunUnpack,
};

} // namespace datakit
