// brenmoor-fuzz-seeds OUTDIR: writes a seed corpus for every fuzz target
// into OUTDIR/<target>/: the files of the default data set, as large as the
// game reads them, and of a tiny set made by the data kit (quick to run,
// and with the odd cases the default set lacks), a few small articles and
// the default set's own, the configuration, sound files, a few small
// demos and a saved game.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "datakit/codec.h"
#include "datakit/dataset.h"
#include "default/default_set.h"
#include "main/config.h"
#include "main/params.h"
#include "datakit/sound/synth.h"
#include "main/savegame.h"
#include "savegame_world.h"

namespace fs = std::filesystem;
using datakit::Bytes;

namespace
{

// Copies the whole file through a string stream, in binary so that no byte is translated. A file
// that can't be opened comes back as an empty buffer.
Bytes Read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string s = ss.str();
    return Bytes(s.begin(), s.end());
}

// Makes the target's folder first, because an output stream creates a file but not the folders
// above it. An existing seed of the same name is replaced.
void Write(const fs::path& p, const Bytes& b)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Low byte first, the order in which the fuzz targets put their 16-bit values together: 8192
// (0x2000) goes out as 00 20. Bits above the sixteenth are dropped.
void Put16(Bytes& b, size_t v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

// Pieces with 16-bit lengths in front, as the file targets cut them.
Bytes Join(const std::vector<Bytes>& parts)
{
    Bytes out;
    for (size_t i = 0; i < parts.size(); i++)
    {
        // The last piece gets no length, because it runs to the end of the input and so may be
        // longer than 65535 bytes. The pieces before it must fit in 16 bits.
        if (i + 1 < parts.size())
            Put16(out, parts[i].size());
        out.insert(out.end(), parts[i].begin(), parts[i].end());
    }
    return out;
}

datakit::DataSet TinySet(const std::string& ext)
{
    datakit::DataSet set;
    set.extension = ext;
    set.pages = {Bytes(33, 7), {}, Bytes(20, 9), Bytes(5, 1), Bytes(6, 2)};
    set.spriteStart = 1;
    set.soundStart = 3;
    set.chunks[STRUCTPIC] = datakit::EncodePicTable({{8, 4}, {320, 200}});
    std::array<datakit::Glyph, 256> glyphs;
    glyphs['A'] = {2, {1, 0, 1, 1}};
    set.chunks[SMALLFONT_CHUNK] = datakit::EncodeFont(2, glyphs);
    std::vector<uint8_t> pic(32);
    for (size_t i = 0; i < pic.size(); i++)
        pic[i] = static_cast<uint8_t>(i);
    set.chunks[STARTPICS] = datakit::EncodePicture(8, 4, pic.data());
    set.chunks[STARTTILE8] = datakit::EncodeTiles({});
    set.chunks[STARTTILE8M] = Bytes{1, 2, 3};
    for (int l : {0, 3})
    {
        datakit::Level level;
        level.name = "Seed";
        for (int p = 0; p < 3; p++)
        {
            auto& plane = level.planes[static_cast<size_t>(p)];
            plane.assign(datakit::kPlaneWords, static_cast<uint16_t>(p));
            for (int i = 0; i < 64; i++)
                plane[static_cast<size_t>(i * 65)] = static_cast<uint16_t>(0xA700 + i + l);
            plane[100] = set.rlewTag;
        }
        set.levels[static_cast<size_t>(l)] = level;
    }
    return set;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "Usage: brenmoor-fuzz-seeds OUTDIR\n");
        return 2;
    }
    const fs::path out(argv[1]);
    const fs::path scratch = out / "sets";
    for (const char* ext : {"kq6", "kq1"})
    {
        datakit::DataSet set = TinySet(ext);
        const fs::path dir = scratch / ext;
        std::string error;
        if (!datakit::WriteDataSet(set, dir.string(), &error))
        {
            std::fprintf(stderr, "brenmoor-fuzz-seeds: %s\n", error.c_str());
            return 1;
        }
        auto file = [&](const char* stem) { return Read(dir / (std::string(stem) + "." + ext)); };
        const std::string tag = std::string("-") + ext;
        Write(out / "pagefile" / ("seed" + tag), file("vswap"));
        Write(out / "mapfile" / ("seed" + tag), Join({file("maphead"), file("gamemaps")}));
        Bytes gr{static_cast<uint8_t>(ext == std::string("kq1") ? 4 : 0)};
        Bytes rest = Join({file("vgadict"), file("vgahead"), file("vgagraph")});
        gr.insert(gr.end(), rest.begin(), rest.end());
        Write(out / "grfile" / ("seed" + tag), gr);

        // The decoders on their own: one plane and one chunk of this set.
        const auto& plane = set.levels[0]->planes[1];
        Bytes coded = datakit::EncodeMapPlane(plane, set.rlewTag);
        Bytes dorrick(coded.begin(), coded.end()); // the expanded length, then the data
        Write(out / "dorrick" / ("seed" + tag), dorrick);
        Bytes rlew;
        Put16(rlew, set.rlewTag);
        Put16(rlew, 8192);
        for (uint16_t w : datakit::RLEWCompress(plane.data(), plane.size(), set.rlewTag))
            Put16(rlew, w);
        Write(out / "rlew" / ("seed" + tag), rlew);

        std::array<uint64_t, 256> counts{};
        for (uint8_t b : *set.chunks[STARTPICS])
            counts[b]++;
        datakit::Huffman h = datakit::BuildHuffman(counts);
        Bytes huff = datakit::HuffmanDictionaryBytes(h);
        Put16(huff, set.chunks[STARTPICS]->size());
        Bytes bits =
            datakit::HuffmanEncode(h, set.chunks[STARTPICS]->data(), set.chunks[STARTPICS]->size());
        huff.insert(huff.end(), bits.begin(), bits.end());
        Write(out / "huff" / ("seed" + tag), huff);
    }

    // Articles: each layout command, a picture at each side and off the
    // page, a page that runs full, a page break and no end.
    const char* articles[] = {
        "^P\n^C0Fwords on a row\n\tand a tab ^> right\n^E\n",
        "^P\n^G 16,16,10\n^G 40,200,11\n^C47text beside them\n^P\n^T 20,20,10,5\n^E",
        "^P\n^B 10,10,50,50\n^L 60,100\nhere ^; a note\n^Xy ^CZ5 ^G 180,290,12\n^E",
        "^P\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n^P\nnext\n^E",
        "^P\nno end, a picture that does not fit ^G 0,0,13\n",
    };
    int n = 0;
    for (const char* a : articles)
    {
        std::string s(a);
        Write(out / "article" / ("seed" + std::to_string(n++)), Bytes(s.begin(), s.end()));
    }

    // Sound files: a short effect as the kit writes it (16-bit mono), a
    // first byte before it choosing the device's rate, at each rate.
    {
        using namespace datakit::synth;
        Bytes wav = EncodeWav(Osc(0.05, Const(440.0), Wave::Sine));
        for (uint8_t rate = 0; rate < 3; rate++)
        {
            Bytes seed{rate};
            seed.insert(seed.end(), wav.begin(), wav.end());
            Write(out / "soundfile" / ("seed" + std::to_string(rate)), seed);
        }
    }

    // The configuration file as the game writes it with its built-in
    // settings.
    fs::create_directories(out / "config");
    const fs::path here = fs::current_path();
    fs::current_path(out / "config");
    std::snprintf(configname, sizeof configname, "seed");
    const bool written = WriteConfig() == 0;
    fs::current_path(here);
    if (!written)
    {
        std::fprintf(stderr, "brenmoor-fuzz-seeds: cannot write the configuration seed\n");
        return 1;
    }

    // A saved game of the saved-game target's own world, in the middle of
    // play: the door open, the push wall moving, the actors awake.
    const fs::path world = scratch / "savegame";
    fs::create_directories(world);
    fs::current_path(world);
    bool saved = WriteSaveFuzzDataSet();
    if (saved)
    {
        StartSaveFuzzGame();
        std::vector<uint8_t> game(SAVEGAME_MAX_BYTES);
        game.resize(SaveTheGame(game.data(), 0, 0));
        saved = !game.empty();
        fs::current_path(here);
        if (saved)
            Write(out / "savegame" / "seed", game);
    }
    fs::current_path(here);
    if (!saved)
    {
        std::fprintf(stderr, "brenmoor-fuzz-seeds: cannot write the saved-game seed\n");
        return 1;
    }

    // Demo files: a still frame; every button with the largest amounts;
    // a short demo over an old tail.
    const Bytes demos[] = {
        {0, 7, 0, 0, 0, 0, 0},
        {3, 13, 0, 0, 0xFF, 100, 0x9C, 0x09, 0xDD, 0x23, 0, 0, 0},
        {1, 7, 0, 0, 0x04, 0, 0xBA, 1, 2, 3},
    };
    n = 0;
    for (const Bytes& d : demos)
        Write(out / "demo" / ("seed" + std::to_string(n++)), d);
    // The default data set's files, and its articles.
    {
        const fs::path dir = scratch / "default";
        std::string error;
        if (!datakit::WriteDefaultDataSet(dir.string(), "kq6", &error))
        {
            std::fprintf(stderr, "brenmoor-fuzz-seeds: the default set: %s\n", error.c_str());
            return 1;
        }
        auto file = [&](const char* name) { return Read(dir / name); };
        Write(out / "pagefile" / "default", file("vswap.kq6"));
        Write(out / "mapfile" / "default", Join({file("maphead.kq6"), file("gamemaps.kq6")}));
        Bytes gr{0};
        Bytes rest = Join({file("vgadict.kq6"), file("vgahead.kq6"), file("vgagraph.kq6")});
        gr.insert(gr.end(), rest.begin(), rest.end());
        Write(out / "grfile" / "default", gr);
        for (const char* article : {"HELPART.kq6", "ENDART1.kq6", "INTART01.kq6", "NPC010.kq6"})
            Write(out / "article" / (std::string("default-") + article), file(article));
    }

    std::error_code ec;
    fs::remove_all(scratch, ec);
    return 0;
}
