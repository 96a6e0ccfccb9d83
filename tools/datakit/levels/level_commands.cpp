// validate and mapimage: read a data set and report on or draw its levels.
#include "level_commands.h"

#include <cstdio>
#include <filesystem>

#include "../dataset.h"
#include "../png/png_writer.h"
#include "level_check.h"
#include "level_image.h"

namespace datakit::levels
{

int ValidateCommand(const std::vector<std::string>& args)
{
    if (args.size() != 1)
    {
        std::fprintf(stderr, "usage: brenmoor-datakit validate DATADIR\n");
        return 2;
    }
    datakit::DataSet set;
    std::string error;
    if (!datakit::ReadDataSet(args[0], &set, &error))
    {
        std::fprintf(stderr, "validate: %s\n", error.c_str());
        return 1;
    }
    Report report = CheckPlayable(set);
    std::fputs(report.Format(&set).c_str(), stdout);
    int levels = 0;
    for (const auto& l : set.levels)
        levels += l.has_value();
    std::printf("%d levels checked: %d errors, %d warnings\n", levels, report.Errors(),
                report.Warnings());
    return report.Errors() == 0 ? 0 : 1;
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
