// brenmoor-datakit pack: builds a data set from its unpacked form, with the
// levels of a levels/ folder built from their sources.
#include <cstdio>
#include <filesystem>
#include <set>

#include "datakit/commands.h"
#include "datakit/dataset.h"
#include "datakit/unpacked.h"
#include "level_check.h"
#include "level_pack.h"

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
    if (!ReadUnpacked(args[0], &set, &error))
    {
        std::fprintf(stderr, "brenmoor-datakit pack: %s\n", error.c_str());
        return 1;
    }
    levels::SourceMessages messages;
    std::vector<int> built;
    bool sourcesOk = levels::AddLevelSources(args[0], &set, &messages, &built);
    for (const std::string& m : messages.errors)
        std::fprintf(stderr, "%s\n", m.c_str());
    for (const std::string& m : messages.warnings)
        std::fprintf(stderr, "%s\n", m.c_str());
    if (!sourcesOk)
    {
        std::fprintf(stderr,
                     "brenmoor-datakit pack: %zu error(s) in the level sources; nothing written\n",
                     messages.errors.size());
        return 1;
    }
    // The set is written into a staging folder in DATADIR, read back there
    // with the game's own readers and checked as validate checks a set:
    // only a set the game plays moves into place.
    levels::Report report;
    auto check = [&](const std::string& folder, std::string* why)
    {
        DataSet staged;
        if (!ReadDataSet(folder, &staged, why))
        {
            // The message names the staging folder; the set's own name is
            // DATADIR.
            if (why->compare(0, folder.size() + 2, folder + ": ") == 0)
                why->erase(0, folder.size() + 2);
            *why = "the set as written does not read back in the game: " + *why;
            return false;
        }
        const std::set<int> checked(built.begin(), built.end());
        report = levels::CheckPlayable(staged, checked);
        if (report.Errors() == 0)
            return true;
        *why = std::to_string(report.Errors()) +
               " error(s): the game would not play the set; nothing written";
        return false;
    };
    const bool written = WriteDataSet(set, args[1], &error, check);
    std::fputs(report.Format(&set).c_str(), stderr);
    if (!written)
    {
        std::fprintf(stderr, "brenmoor-datakit pack: %s\n", error.c_str());
        return 1;
    }
    std::printf("packed %s into the .%s set in %s\n", args[0].c_str(), set.extension.c_str(),
                args[1].c_str());
    if (!built.empty())
        std::printf("%zu level(s) built from %s/%s, %zu warning(s)\n", built.size(),
                    args[0].c_str(), levels::kLevelsFolder, messages.warnings.size());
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

int RunSources(const std::vector<std::string>& args)
{
    if (args.size() != 1)
    {
        std::fputs(kSourcesCommand.usage, stderr);
        return 2;
    }
    std::string error;
    int written = levels::WriteBuiltInSources(args[0], &error);
    // A negative result means failure with the reason in error; otherwise it is the number of
    // files written.
    if (written < 0)
    {
        std::fprintf(stderr, "brenmoor-datakit sources: %s\n", error.c_str());
        return 1;
    }
    std::printf("wrote the %d built-in level source files into %s/%s\n", written, args[0].c_str(),
                levels::kLevelsFolder);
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
    "not written.\n"
    "\n"
    "When SRCDIR has a levels/ folder, each levels/levelNN.txt in it (NN = map\n"
    "slot, 00..59) is a level source: it is built, checked like \"validate\" checks\n"
    "a level, and replaces map slot NN, name included. levels/legend.txt and\n"
    "levels/themes.txt, when present, replace the built-in legend and themes.\n"
    "Errors and warnings name the file and line; on any error nothing is written.\n"
    "\"brenmoor-datakit sources SRCDIR\" writes the campaign's sources there.\n"
    "\n"
    "The set is then read back with the game's readers and checked as \"validate\"\n"
    "checks it, pages and pictures included; a set with an error is not written.\n"
    "A page, chunk or plane file pack would leave out (a page past the manifest's\n"
    "count, a chunk past 172, a level without its level line) is an error. The\n"
    "six files go into DATADIR together, or none of them.\n",
    RunPack,
};

const Command kSourcesCommand = {
    "sources",
    "write the campaign's level sources for editing",
    "Usage: brenmoor-datakit sources OUTDIR\n"
    "\n"
    "Writes the level sources the default campaign is built from into\n"
    "OUTDIR/levels (made when missing): level00.txt ... level24.txt, the shared\n"
    "legend.txt and themes.txt, overwriting files of those names. Run it on a\n"
    "folder written by \"brenmoor-datakit unpack\", edit the sources, and\n"
    "\"brenmoor-datakit pack\" builds the levels from them; unedited, they give\n"
    "the default map file byte for byte.\n",
    RunSources,
};

} // namespace datakit
