// The unpacked form of a data set: writing it file by file under one folder
// and reading it back, with the manifest as plain text.
#include "datakit/unpacked.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "datakit/files.h"

namespace fs = std::filesystem;

namespace datakit
{

namespace
{

// Turns a DataSet into numbered files under three subfolders plus a text manifest, and rebuilds it
// from them. WriteUnpacked settles the folders first, then goes through levels, pages and chunks,
// and writes the manifest last. ReadUnpacked parses the manifest first, because its page count and
// level list decide which page and map files it opens. Both sides build their paths with the same
// name helpers, so they agree on the layout. Level names pass through EscapeName on the way out
// and UnescapeName on the way in.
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

// Names in the manifest are shown as text: printable characters as they
// are, others (and a backslash, and spaces at either end) as \xNN.
std::string EscapeName(const std::string& name)
{
    std::string out;
    for (size_t i = 0; i < name.size(); i++)
    {
        unsigned char c = static_cast<unsigned char>(name[i]);
        // A space inside a name stays readable; one at either end would be easy to lose or
        // overlook in a text editor. The name made of a space, A and a backslash becomes
        // \x20A\x5c.
        bool edgeSpace = c == ' ' && (i == 0 || i + 1 == name.size());
        if (c < 0x20 || c > 0x7E || c == '\\' || edgeSpace)
        {
            // Holds the four characters of \xNN and the terminator. c is unsigned, so byte 0xE9
            // prints as e9 and not as a sign-extended int.
            char buf[5];
            std::snprintf(buf, sizeof(buf), "\\x%02x", c);
            out += buf;
        }
        else
            out += static_cast<char>(c);
    }
    return out;
}

// Undoes EscapeName, taking hex digits of either case. On false, name holds whatever was decoded
// before the broken escape.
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
        // hex checks its own index against the length, so a text that ends in the middle of an
        // escape, such as \x4, is refused without reading past the end.
        if (i + 1 >= text.size() || text[i + 1] != 'x' || !hex(i + 2) || !hex(i + 3))
            return false;
        *name += static_cast<char>(std::strtol(text.substr(i + 2, 2).c_str(), nullptr, 16));
        // Together with the loop's own step this passes all four characters of the escape.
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
    // Only a 0x prefix selects base 16; a leading zero stays decimal, so 010 is ten. A bare 0x
    // fails further down, since base 10 stops at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    {
        base = 16;
        digits += 2;
    }
    // strtol would skip leading blanks and accept a sign, so " 5" and "-1" are refused here. A
    // letter in a decimal number gets past this test, but strtol then stops on it and the *end
    // test refuses it.
    if (!std::isxdigit(static_cast<unsigned char>(*digits)))
        return false;
    char* end = nullptr;
    // strtol reports overflow through errno and does not clear it on success, so a value left by
    // an earlier call would look like a failure.
    errno = 0;
    long v = std::strtol(digits, &end, base);
    if (errno || *end || v < lo || v > hi)
        return false;
    *value = v;
    return true;
}

// The number of an entry file named "<number><suffix>", or -1 when the name
// is not of that form (such files are none of pack's business); -2 when it
// is, but the number is written otherwise than unpack writes it (leading
// zeros, or too many digits).
long EntryNumber(const std::string& name, const std::string& suffix)
{
    if (name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return -1;
    const std::string digits = name.substr(0, name.size() - suffix.size());
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return -1;
    if ((digits.size() > 1 && digits[0] == '0') || digits.size() > 6)
        return -2;
    return std::strtol(digits.c_str(), nullptr, 10);
}

// Every numbered file under root/sub must be one pack reads: a number in
// [0, count) (and for the maps a listed level and a plane 0..2), written as
// unpack writes it. A file pack would leave out is an error rather than a
// silent loss.
bool CheckEntryFiles(const fs::path& root, const char* sub, long count, const DataSet& set,
                     std::string* error)
{
    const fs::path folder = root / sub;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(folder, ec)))
        return true;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
    {
        const std::string name = e.path().filename().string();
        const std::string shown = (fs::path(sub) / name).string();
        if (std::string(sub) == "maps")
        {
            const size_t dot = name.find(".plane");
            if (dot == std::string::npos)
                continue;
            const long level = EntryNumber(name.substr(0, dot), "");
            const long plane = EntryNumber(name.substr(dot + 6), ".bin");
            if (level == -1 || plane == -1)
                continue;
            if (level < 0 || plane < 0 || plane > 2 || level >= count)
            {
                *error = shown +
                         " is no plane file of a level: they are named maps/<L>.plane<P>.bin, "
                         "L 0 to 59 and P 0 to 2";
                return false;
            }
            if (!set.levels[static_cast<size_t>(level)])
            {
                *error = shown + ": level " + std::to_string(level) + " has no 'level " +
                         std::to_string(level) + " <name>' line in " + kManifestName +
                         ", so pack would leave it out";
                return false;
            }
            continue;
        }
        const long n = EntryNumber(name, ".bin");
        if (n == -1)
            continue;
        const std::string what = std::string(sub) == "pages" ? "page" : "chunk";
        if (n == -2)
        {
            *error = shown + " is not named as unpack names a " + what + " (" + sub +
                     "/<number>.bin, the number without leading zeros)";
            return false;
        }
        if (n >= count)
        {
            *error = shown + ": " + what + " " + std::to_string(n) + " lies past the set's " +
                     std::to_string(count) + " " + what + "s" +
                     (what == "page" ? " (raise the manifest's pages line to add pages)"
                                     : " (chunks are 0 to " + std::to_string(count - 1) + ")") +
                     ", so pack would leave it out";
            return false;
        }
    }
    if (ec)
    {
        *error = "cannot list " + folder.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// Anything standing under the name counts, a link that leads nowhere too:
// reading it then says why it cannot be read, rather than the entry being
// taken for absent.
bool Present(const fs::path& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

} // namespace

bool ReadWhole(const fs::path& path, Bytes* bytes, std::string* error)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        *error = "cannot read " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        close(fd);
        *error = path.string() + " is not a file";
        return false;
    }
    bytes->clear();
    bytes->reserve(static_cast<size_t>(st.st_size));
    uint8_t buf[65536];
    for (;;)
    {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            const int err = errno;
            close(fd);
            *error = "cannot read " + path.string() + ": " + std::strerror(err);
            return false;
        }
        if (n == 0)
            break;
        bytes->insert(bytes->end(), buf, buf + n);
    }
    close(fd);
    return true;
}

bool WriteUnpacked(const DataSet& set, const std::string& outdir, std::string* error)
{
    std::string scratch;
    if (!error)
        error = &scratch;
    // Everything is written into a staging folder inside outdir and moved
    // into place at the end, so that a failed unpack (a full disk, say)
    // leaves outdir as it was.
    StagingFolder stage;
    if (!stage.Make(outdir, true, error))
        return false;
    const fs::path out(outdir);
    std::error_code ec;
    for (const char* sub : kSubfolders)
    {
        auto st = fs::symlink_status(out / sub, ec);
        if (fs::is_symlink(st))
        {
            *error = (out / sub).string() + " is a symbolic link; unpack writes only into real "
                                            "folders";
            return false;
        }
        if (fs::exists(st) && !fs::is_directory(st))
        {
            *error = (out / sub).string() + " is in the way: it is not a folder";
            return false;
        }
    }
    if (fs::is_directory(fs::symlink_status(out / kManifestName, ec)))
    {
        *error = (out / kManifestName).string() + " is in the way: it is a folder";
        return false;
    }
    const fs::path root = stage.path();
    for (const char* sub : kSubfolders)
    {
        if (mkdir((root / sub).c_str(), 0777) != 0)
        {
            *error =
                "cannot make the folder " + (root / sub).string() + ": " + std::strerror(errno);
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
                continue;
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
        if (!set.pages[i].empty() &&
            !WriteFileAtomic(path, set.pages[i].data(), set.pages[i].size(), error))
            return false;
    }
    for (size_t c = 0; c < set.chunks.size(); c++)
    {
        fs::path path = root / ChunkName(static_cast<int>(c));
        if (set.chunks[c] &&
            !WriteFileAtomic(path, set.chunks[c]->data(), set.chunks[c]->size(), error))
            return false;
    }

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
    if (!WriteFileAtomic(root / kManifestName, reinterpret_cast<const uint8_t*>(text.data()),
                         text.size(), error))
        return false;
    // The folders replace the old ones whole (files of entries absent now go
    // with them), and the manifest goes in last.
    return stage.Commit({kSubfolders[0], kSubfolders[1], kSubfolders[2], kManifestName}, error);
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

    if (!CheckEntryFiles(root, "pages", pages, out, error) ||
        !CheckEntryFiles(root, "chunks", NUMCHUNKS, out, error) ||
        !CheckEntryFiles(root, "maps", kNumMaps, out, error))
        return false;

    out.pages.resize(static_cast<size_t>(pages));
    for (long i = 0; i < pages; i++)
    {
        fs::path path = root / PageName(static_cast<int>(i));
        if (Present(path) && !ReadWhole(path, &out.pages[static_cast<size_t>(i)], error))
            return false;
    }
    for (int c = 0; c < NUMCHUNKS; c++)
    {
        fs::path path = root / ChunkName(c);
        if (!Present(path))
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
            if (!Present(path))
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
