// Building levels from the level sources of an unpacked data set, and
// writing the built-in sources out for a modder.
#include "level_pack.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "../files.h"
#include "../unpacked.h"
#include "default_levels.h"
#include "level_check.h"
#include "level_source.h"

namespace fs = std::filesystem;

namespace datakit::levels
{
namespace
{

constexpr const char* kLegendName = "legend.txt";
constexpr const char* kThemesName = "themes.txt";

bool ReadText(const fs::path& path, std::string* text, std::string* error)
{
    Bytes bytes;
    if (!ReadWhole(path, &bytes, error))
        return false;
    text->assign(bytes.begin(), bytes.end());
    return true;
}

// The legend or the theme file: the one in the folder when there is one,
// otherwise the built-in one.
bool KitFile(const fs::path& folder, const char* name, SourceFile* out, std::string* error)
{
    fs::path path = folder / name;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(path, ec)))
    {
        out->name = path.string();
        return ReadText(path, &out->text, error);
    }
    const EmbeddedFile* f = FindEmbeddedLevelSource(name);
    if (!f)
    {
        *error = std::string("the data kit was built without ") + name;
        return false;
    }
    out->name = std::string("the built-in ") + name;
    out->text.assign(reinterpret_cast<const char*>(f->data), f->size);
    return true;
}

// "level07.txt" -> 7; -1 for a file that is no level source; -2 for a name
// that looks like one but has not exactly two digits or is past slot 59.
int SlotOfName(const std::string& name)
{
    if (name.size() < 10 || name.compare(0, 5, "level") != 0 ||
        name.compare(name.size() - 4, 4, ".txt") != 0)
        return -1;
    std::string digits = name.substr(5, name.size() - 9);
    if (!std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return -1;
    if (digits.size() != 2)
        return -2;
    int n = (digits[0] - '0') * 10 + (digits[1] - '0');
    return n < kNumMaps ? n : -2;
}

// Where a checker finding points in the source: its own line when it has
// one, the grid row and column of its tile, or the 'level' line for the
// level as a whole and for tiles the grid does not cover.
std::string Locate(const std::string& file, const LevelInfo& info, int x, int y, int line = -1)
{
    std::string s = file + ":";
    if (line > 0)
        s += std::to_string(line);
    else if (x >= 0 && y >= 0 && static_cast<size_t>(y) < info.gridLines.size())
        s += std::to_string(info.gridLines[static_cast<size_t>(y)]) + ":" + std::to_string(x + 1);
    else
        s += std::to_string(info.levelLine > 0 ? info.levelLine : 1);
    return s + ": ";
}

std::string Describe(const Finding& f)
{
    std::string s = f.error ? "error: " : "warning: ";
    if (f.x >= 0)
        s += "tile (" + std::to_string(f.x) + "," + std::to_string(f.y) + ") ";
    return s + "[" + f.rule + "] " + f.message;
}

} // namespace

bool AddLevelSources(const std::string& srcdir, DataSet* set, SourceMessages* messages,
                     std::vector<int>* built)
{
    const fs::path folder = fs::path(srcdir) / kLevelsFolder;
    std::error_code ec;
    if (!fs::exists(folder, ec))
        return true;
    if (!fs::is_directory(folder, ec))
    {
        messages->errors.push_back(folder.string() + " is not a folder");
        return false;
    }

    std::map<int, fs::path> sources;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
    {
        std::string name = e.path().filename().string();
        int slot = SlotOfName(name);
        if (slot == -2)
            messages->errors.push_back(e.path().string() +
                                       ": a level source is named levelNN.txt, NN from 00 to 59");
        else if (slot >= 0)
            sources[slot] = e.path();
    }
    if (ec)
    {
        messages->errors.push_back("cannot list " + folder.string() + ": " + ec.message());
        return false;
    }

    Kit kit;
    SourceFile legend, themes;
    std::string error;
    if (!KitFile(folder, kLegendName, &legend, &error) ||
        !KitFile(folder, kThemesName, &themes, &error) || !ParseKit(legend, themes, &kit, &error))
    {
        messages->errors.push_back(error);
        return false;
    }

    // Every source is built and checked before any slot changes, so that
    // one run lists the faults of all of them.
    std::map<int, Level> levels;
    for (const auto& [slot, path] : sources)
    {
        SourceFile source{path.string(), {}};
        if (!ReadText(path, &source.text, &error))
        {
            messages->errors.push_back(error);
            continue;
        }
        Level level;
        LevelInfo info;
        if (!BuildLevel(kit, source, &level, &info, &error))
        {
            messages->errors.push_back(error);
            continue;
        }
        if (info.levelnum != slot)
        {
            messages->errors.push_back(Locate(source.name, info, -1, -1) +
                                       "the source says level " + std::to_string(info.levelnum) +
                                       " but its file name says " + std::to_string(slot));
            continue;
        }
        Report report;
        CheckLegend(slot, info, &report);
        CheckLevel(slot, level, &report);
        for (const Finding& f : report.findings)
            (f.error ? messages->errors : messages->warnings)
                .push_back(Locate(source.name, info, f.x, f.y, f.line) + Describe(f));
        levels[slot] = std::move(level);
    }
    if (!messages->errors.empty())
        return false;
    for (auto& [slot, level] : levels)
    {
        set->levels[static_cast<size_t>(slot)] = std::move(level);
        if (built)
            built->push_back(slot);
    }
    return true;
}

int WriteBuiltInSources(const std::string& outdir, std::string* error)
{
    const fs::path folder = fs::path(outdir) / kLevelsFolder;
    std::error_code ec;
    fs::create_directories(outdir, ec);
    auto st = fs::symlink_status(folder, ec);
    if (fs::is_symlink(st))
    {
        *error = folder.string() + " is a symbolic link; sources writes only into real folders";
        return -1;
    }
    if (fs::exists(st) && !fs::is_directory(st))
    {
        *error = folder.string() + " is in the way: it is not a folder";
        return -1;
    }
    fs::create_directories(folder, ec);
    if (!fs::is_directory(fs::symlink_status(folder, ec)))
    {
        *error = "cannot make the folder " + folder.string();
        return -1;
    }
    int written = 0;
    for (const EmbeddedFile& f : EmbeddedLevelSources())
    {
        if (!WriteFileAtomic(folder / f.name, f.data, f.size, error))
            return -1;
        written++;
    }
    return written;
}

} // namespace datakit::levels
