// brenmoor-datakit icon: the game's desktop icon, drawn from its own art -
// the heroine's status-bar face looking ahead, at full health, in the
// colours the game shows it - as PNG files at the sizes desktops look for.
// The face is 32 x 32 pixel art, so the sizes that are whole multiples of it
// keep every pixel sharp; the others average the pixels they cover.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "agent/status.h"
#include "art_canvas.h"
#include "datakit/catalogue.h"
#include "datakit/commands.h"
#include "datakit/png/png_writer.h"
#include "pictures.h"

namespace datakit
{

namespace
{

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// Box filter from src to a w x h canvas: each new pixel is the average of
// the source area it covers, weighted by overlap, in whole numbers (the
// same bytes on every compiler). Scaling up by a whole factor repeats
// pixels exactly.
art::Canvas BoxResample(const art::Canvas& src, int w, int h)
{
    art::Canvas out = art::MakeCanvas(w, h);
    // In units of 1 / (w * src.w) horizontally: new pixel x spans
    // [x * src.w, (x + 1) * src.w), source pixel i spans [i * w, (i + 1) * w).
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
            long sum[3] = {0, 0, 0}, total = 0;
            for (int j = y * src.h / h; j < src.h && j * h < (y + 1) * src.h; j++)
            {
                long oy =
                    std::min<long>((j + 1) * h, (y + 1) * src.h) - std::max<long>(j * h, y * src.h);
                for (int i = x * src.w / w; i < src.w && i * w < (x + 1) * src.w; i++)
                {
                    long ox = std::min<long>((i + 1) * w, (x + 1) * src.w) -
                              std::max<long>(i * w, x * src.w);
                    art::Rgb c = art::ColourOf(art::At(src, i, j));
                    long wgt = ox * oy;
                    sum[0] += c.r * wgt;
                    sum[1] += c.g * wgt;
                    sum[2] += c.b * wgt;
                    total += wgt;
                }
            }
            art::Put(out, x, y,
                     {static_cast<int>((sum[0] + total / 2) / total),
                      static_cast<int>((sum[1] + total / 2) / total),
                      static_cast<int>((sum[2] + total / 2) / total)});
        }
    return out;
}

int RunIcon(const std::vector<std::string>& args)
{
    if (args.size() != 1)
    {
        std::fputs(kIconCommand.usage, stderr);
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(args[0], ec);
    if (ec)
    {
        std::fprintf(stderr, "brenmoor-datakit icon: cannot make %s: %s\n", args[0].c_str(),
                     ec.message().c_str());
        return 1;
    }
    // Health band 0, looking ahead, in the palette colours of the picture
    // the data set holds.
    const art::Canvas drawn = art::DrawPicture(ChunkCatalogue()[FACE0_PIC + 1]);
    const std::vector<uint8_t> indices = art::Quantize(drawn);
    art::Canvas face = art::MakeCanvas(drawn.w, drawn.h);
    for (int y = 0; y < face.h; y++)
        for (int x = 0; x < face.w; x++)
            art::PutIndex(face, x, y, indices[static_cast<size_t>(y) * face.w + x]);
    for (int size : kIconSizes)
    {
        art::Canvas icon = BoxResample(face, size, size);
        std::vector<uint8_t> rgb;
        rgb.reserve(static_cast<size_t>(size) * size * 3);
        for (const art::Px& p : icon.px)
            rgb.insert(rgb.end(), {p.r, p.g, p.b});
        std::filesystem::path path =
            std::filesystem::path(args[0]) / ("brenmoor-" + std::to_string(size) + ".png");
        std::string error;
        if (!WriteRgbPng(path, size, size, rgb, &error))
        {
            std::fprintf(stderr, "brenmoor-datakit icon: %s\n", error.c_str());
            return 1;
        }
        std::printf("%s\n", path.string().c_str());
    }
    return 0;
}

} // namespace

const Command kIconCommand = {
    "icon",
    "draw the game's desktop icon as PNG files",
    "Usage: brenmoor-datakit icon OUTDIR\n"
    "\n"
    "Draws the game's icon - the heroine's status-bar face, looking ahead at\n"
    "full health - and writes it into OUTDIR (made when missing) as\n"
    "brenmoor-16.png, brenmoor-32.png, brenmoor-48.png, brenmoor-64.png,\n"
    "brenmoor-128.png and brenmoor-256.png, square PNG files of that many\n"
    "pixels. The output is the same, byte for byte, every time.\n",
    RunIcon,
};

} // namespace datakit
