// The unpacked form of a data set: writing it file by file under one folder
// and reading it back, with the manifest as plain text.
#include "datakit/unpacked.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "datakit/files.h"

namespace fs = std::filesystem;

namespace datakit
{

namespace
{

const char* const kSubfolders[] = {"maps", "pages", "chunks"};

std::string PlaneName(int level, int plane)
{
    return "maps/" + std::to_string(level) + ".plane" + std::to_string(plane) + ".bin";
}

std::string PageName(int page)
{
    return "pages/" + std::to_string(page) + ".bin";
}

std::string ChunkName(int chunk)
{
    return "chunks/" + std::to_string(chunk) + ".bin";
}

void RemoveStale(const fs::path& path)
{
    std::error_code ec;
    if (fs::is_regular_file(fs::symlink_status(path, ec)) ||
        fs::is_symlink(fs::symlink_status(path, ec)))
        fs::remove(path, ec); // removes a link itself, never what it points to
}

// Names in the manifest are shown as text: printable characters as they
// are, others (and a backslash, and spaces at either end) as \xNN.
std::string EscapeName(const std::string& name)
{
    std::string out;
    for (size_t i = 0; i < name.size(); i++)
    {
        unsigned char c = static_cast<unsigned char>(name[i]);
        bool edgeSpace = c == ' ' && (i == 0 || i + 1 == name.size());
        if (c < 0x20 || c > 0x7E || c == '\\' || edgeSpace)
        {
            char buf[5];
            std::snprintf(buf, sizeof(buf), "\\x%02x", c);
            out += buf;
        }
        else
            out += static_cast<char>(c);
    }
    return out;
}

bool UnescapeName(const std::string& text, std::string* name)
{
    name->clear();
    for (size_t i = 0; i < text.size(); i++)
    {
        if (text[i] != '\\')
        {
            *name += text[i];
            continue;
        }
        auto hex = [&](size_t k)
        { return k < text.size() && std::isxdigit(static_cast<unsigned char>(text[k])); };
        if (i + 1 >= text.size() || text[i + 1] != 'x' || !hex(i + 2) || !hex(i + 3))
            return false;
        *name += static_cast<char>(std::strtol(text.substr(i + 2, 2).c_str(), nullptr, 16));
        i += 3;
    }
    return true;
}

// A whole decimal (or 0x hexadecimal) number within [lo, hi].
bool ParseNumber(const std::string& text, long lo, long hi, long* value)
{
    if (text.empty())
        return false;
    int base = 10;
    const char* digits = text.c_str();
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    {
        base = 16;
        digits += 2;
    }
    if (!std::isxdigit(static_cast<unsigned char>(*digits)))
        return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(digits, &end, base);
    if (errno || *end || v < lo || v > hi)
        return false;
    *value = v;
    return true;
}

} // namespace

bool ReadWhole(const fs::path& path, Bytes* bytes, std::string* error)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
    {
        *error = path.string() + " is not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    if (!in && !in.eof())
    {
        *error = "cannot read " + path.string();
        return false;
    }
    std::string s = ss.str();
    bytes->assign(s.begin(), s.end());
    return true;
}

bool WriteUnpacked(const DataSet& set, const std::string& outdir, std::string* error)
{
    std::string scratch;
    if (!error)
        error = &scratch;
    const fs::path root(outdir);
    std::error_code ec;
    fs::create_directories(root, ec);
    if (!fs::is_directory(root, ec))
    {
        *error = "cannot make the folder " + outdir;
        return false;
    }
    for (const char* sub : kSubfolders)
    {
        fs::path p = root / sub;
        auto st = fs::symlink_status(p, ec);
        if (fs::is_symlink(st))
        {
            *error = p.string() + " is a symbolic link; unpack writes only into real folders";
            return false;
        }
        if (fs::exists(st) && !fs::is_directory(st))
        {
            *error = p.string() + " is in the way: it is not a folder";
            return false;
        }
        fs::create_directory(p, ec);
        if (!fs::is_directory(fs::symlink_status(p, ec)))
        {
            *error = "cannot make the folder " + p.string();
            return false;
        }
    }

    for (int l = 0; l < kNumMaps; l++)
    {
        const auto& level = set.levels[static_cast<size_t>(l)];
        for (int p = 0; p < 3; p++)
        {
            fs::path path = root / PlaneName(l, p);
            if (!level)
            {
                RemoveStale(path);
                continue;
            }
            const auto& plane = level->planes[static_cast<size_t>(p)];
            Bytes bytes;
            for (uint16_t code : plane)
            {
                bytes.push_back(static_cast<uint8_t>(code));
                bytes.push_back(static_cast<uint8_t>(code >> 8));
            }
            if (!WriteFileAtomic(path, bytes.data(), bytes.size(), error))
                return false;
        }
    }
    for (size_t i = 0; i < set.pages.size(); i++)
    {
        fs::path path = root / PageName(static_cast<int>(i));
        if (set.pages[i].empty())
            RemoveStale(path);
        else if (!WriteFileAtomic(path, set.pages[i].data(), set.pages[i].size(), error))
            return false;
    }
    for (size_t c = 0; c < set.chunks.size(); c++)
    {
        fs::path path = root / ChunkName(static_cast<int>(c));
        if (!set.chunks[c])
            RemoveStale(path);
        else if (!WriteFileAtomic(path, set.chunks[c]->data(), set.chunks[c]->size(), error))
            return false;
    }

    // The manifest goes last: an unpack that stopped half-way leaves none,
    // and pack then refuses the folder.
    std::ostringstream m;
    m << "# A Brenmoor data set, unpacked by brenmoor-datakit. Change the files beside\n"
         "# this one, then build the data set again with\n"
         "#   brenmoor-datakit pack <this folder> <data folder>\n"
         "# Pages of kind wall come first, then sprites, then sound pages; the last page\n"
         "# is the sound-information page. A level line is: level <number> <name>.\n";
    m << "extension " << set.extension << "\n";
    char tag[8];
    std::snprintf(tag, sizeof(tag), "0x%04x", set.rlewTag);
    m << "rlewtag " << tag << "\n";
    m << "pages " << set.pages.size() << "\n";
    m << "spritestart " << set.spriteStart << "\n";
    m << "soundstart " << set.soundStart << "\n";
    for (int l = 0; l < kNumMaps; l++)
        if (set.levels[static_cast<size_t>(l)])
            m << "level " << l << " " << EscapeName(set.levels[static_cast<size_t>(l)]->name)
              << "\n";
    std::string text = m.str();
    return WriteFileAtomic(root / kManifestName, reinterpret_cast<const uint8_t*>(text.data()),
                           text.size(), error);
}

bool ReadUnpacked(const std::string& srcdir, DataSet* set, std::string* error)
{
    std::string scratch;
    if (!error)
        error = &scratch;
    const fs::path root(srcdir);
    const fs::path manifest = root / kManifestName;
    Bytes text;
    if (!ReadWhole(manifest, &text, error))
    {
        *error = manifest.string() + " is missing: not an unpacked data set";
        return false;
    }

    DataSet out;
    long pages = -1, spriteStart = -1, soundStart = -1, tag = -1;
    bool haveExtension = false;
    std::istringstream lines(std::string(text.begin(), text.end()));
    std::string line;
    int lineno = 0;
    while (std::getline(lines, line))
    {
        lineno++;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#')
            continue;
        line = line.substr(start);
        size_t sp = line.find(' ');
        std::string key = line.substr(0, sp);
        std::string value = sp == std::string::npos ? "" : line.substr(sp + 1);
        auto bad = [&](const std::string& what)
        {
            *error = manifest.string() + " line " + std::to_string(lineno) + ": " + what;
            return false;
        };
        if (key == "extension")
        {
            if (value != "kq6" && value != "kq3" && value != "kq1")
                return bad("the extension must be kq6, kq3 or kq1");
            out.extension = value;
            haveExtension = true;
        }
        else if (key == "rlewtag")
        {
            if (!ParseNumber(value, 0, 0xFFFF, &tag))
                return bad("the RLEW tag must be a number from 0 to 0xffff");
        }
        else if (key == "pages")
        {
            if (!ParseNumber(value, 1, 0xFFFF, &pages))
                return bad("the page count must be a number from 1 to 65535");
        }
        else if (key == "spritestart")
        {
            if (!ParseNumber(value, 0, 0xFFFF, &spriteStart))
                return bad("the first sprite page must be a number from 0 to 65535");
        }
        else if (key == "soundstart")
        {
            if (!ParseNumber(value, 0, 0xFFFF, &soundStart))
                return bad("the first sound page must be a number from 0 to 65535");
        }
        else if (key == "level")
        {
            size_t sp2 = value.find(' ');
            long l;
            if (!ParseNumber(value.substr(0, sp2), 0, kNumMaps - 1, &l))
                return bad("a level number must be 0 to 59");
            std::string name;
            if (!UnescapeName(sp2 == std::string::npos ? "" : value.substr(sp2 + 1), &name))
                return bad("a level name has a broken \\x escape");
            if (name.size() > 16)
                return bad("a level name holds at most 16 bytes");
            auto& slot = out.levels[static_cast<size_t>(l)];
            if (slot)
                return bad("level " + std::to_string(l) + " is listed twice");
            slot = Level{};
            slot->name = name;
        }
        else
            return bad("unknown entry \"" + key + "\"");
    }
    if (!haveExtension || pages < 0 || spriteStart < 0 || soundStart < 0 || tag < 0)
    {
        *error =
            manifest.string() + " must give extension, rlewtag, pages, spritestart and soundstart";
        return false;
    }
    out.rlewTag = static_cast<uint16_t>(tag);
    out.spriteStart = static_cast<int>(spriteStart);
    out.soundStart = static_cast<int>(soundStart);

    std::error_code ec;
    out.pages.resize(static_cast<size_t>(pages));
    for (long i = 0; i < pages; i++)
    {
        fs::path path = root / PageName(static_cast<int>(i));
        if (fs::exists(path, ec) && !ReadWhole(path, &out.pages[static_cast<size_t>(i)], error))
            return false;
    }
    for (int c = 0; c < NUMCHUNKS; c++)
    {
        fs::path path = root / ChunkName(c);
        if (!fs::exists(path, ec))
            continue;
        Bytes bytes;
        if (!ReadWhole(path, &bytes, error))
            return false;
        out.chunks[static_cast<size_t>(c)] = std::move(bytes);
    }
    for (int l = 0; l < kNumMaps; l++)
    {
        auto& level = out.levels[static_cast<size_t>(l)];
        if (!level)
            continue;
        for (int p = 0; p < 3; p++)
        {
            fs::path path = root / PlaneName(l, p);
            Bytes bytes;
            if (!fs::exists(path, ec))
            {
                *error = path.string() + " is missing (level " + std::to_string(l) +
                         " is listed in the manifest)";
                return false;
            }
            if (!ReadWhole(path, &bytes, error))
                return false;
            if (bytes.size() != static_cast<size_t>(kPlaneWords) * 2)
            {
                *error =
                    path.string() + " must hold 8192 bytes, not " + std::to_string(bytes.size());
                return false;
            }
            auto& plane = level->planes[static_cast<size_t>(p)];
            plane.resize(static_cast<size_t>(kPlaneWords));
            for (size_t k = 0; k < plane.size(); k++)
                plane[k] = static_cast<uint16_t>(bytes[2 * k] | (bytes[2 * k + 1] << 8));
        }
    }
    *set = std::move(out);
    return true;
}

} // namespace datakit
