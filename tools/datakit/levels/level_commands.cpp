// validate and mapimage: read a data set and report on or draw its levels.
#include "level_commands.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "../dataset.h"
#include "../png/png_writer.h"
#include "../unpacked.h"
#include "level_check.h"
#include "level_image.h"
#include "level_pack.h"

namespace datakit::levels
{

int ValidateCommand(const std::vector<std::string>& args)
{
    if (args.size() != 1)
    {
        std::fprintf(stderr, "usage: brenmoor-datakit validate DATADIR|SRCDIR\n");
        return 2;
    }
    // A data set, or an unpacked one (the folder pack reads), whose levels/
    // sources are then built and checked the way pack checks them, with
    // what only a source shows (a redefined legend character) besides.
    datakit::DataSet set;
    std::string error;
    std::error_code ec;
    const bool unpacked =
        std::filesystem::exists(std::filesystem::path(args[0]) / datakit::kManifestName, ec);
    if (!(unpacked ? datakit::ReadUnpacked(args[0], &set, &error)
                   : datakit::ReadDataSet(args[0], &set, &error)))
    {
        std::fprintf(stderr, "validate: %s\n", error.c_str());
        return 1;
    }
    SourceMessages messages;
    std::vector<int> built;
    bool sourcesOk = !unpacked || AddLevelSources(args[0], &set, &messages, &built);
    for (const std::string& m : messages.errors)
        std::printf("%s\n", m.c_str());
    for (const std::string& m : messages.warnings)
        std::printf("%s\n", m.c_str());
    Report report;
    if (sourcesOk)
    {
        // The levels built from sources were checked with their lines above;
        // the set as a whole (missing levels, the sequence, the pages and
        // pictures the game would use) is checked here.
        report = CheckPlayable(set, std::set<int>(built.begin(), built.end()));
        std::fputs(report.Format(&set).c_str(), stdout);
    }
    int levels = 0;
    for (const auto& l : set.levels)
        levels += l.has_value();
    int errors = report.Errors() + static_cast<int>(messages.errors.size());
    int warnings = report.Warnings() + static_cast<int>(messages.warnings.size());
    std::printf("%d levels checked: %d errors, %d warnings\n", levels, errors, warnings);
    return errors == 0 ? 0 : 1;
}

int MapImageCommand(const std::vector<std::string>& args)
{
    if (args.size() != 2)
    {
        std::fprintf(stderr, "usage: brenmoor-datakit mapimage DATADIR OUTDIR\n");
        return 2;
    }
    datakit::DataSet set;
    std::string error;
    if (!datakit::ReadDataSet(args[0], &set, &error))
    {
        std::fprintf(stderr, "mapimage: %s\n", error.c_str());
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(args[1], ec);
    int written = 0;
    for (int n = 0; n < datakit::kNumMaps; n++)
    {
        if (!set.levels[n])
            continue;
        char name[32];
        std::snprintf(name, sizeof name, "level%02d.png", n);
        std::string path = (std::filesystem::path(args[1]) / name).string();
        const int size = 64 * kImageTile;
        if (!datakit::WriteRgbPng(path, size, size, RenderLevel(*set.levels[n]), &error))
        {
            std::fprintf(stderr, "mapimage: %s\n", error.c_str());
            return 1;
        }
        written++;
    }
    std::printf("%d map images written to %s\n", written, args[1].c_str());
    return 0;
}

} // namespace datakit::levels
