// The configuration file. Owns its 739-byte layout, the built-in settings
// used without a good file, the checks of the values read, and the safe
// replacement of the file on writing. The settings themselves live with the
// modules that use them (sound, control polling, the view, the high-score
// table); the menus change them in memory only.
#include "main/config.h"

#include <cstdio>

#include "audio/sd.h"
#include "draw/draw.h"
#include "in/in.h"
#include "inter/inter.h"
#include "main/bytes.h"
#include "main/openfile.h"
#include "main/params.h"
#include "main/records_io.h"
#include "main/replacefile.h"
#include "menu/menu.h"
#include "play/controls.h"

static_assert(2 + MaxScores * SCORERECORD_BYTES + 4 + 4 + 1 + 1 + 1 + 1 + 4 + 4 * NUMDIRSCAN +
                      4 * NUMBUTTONS + 4 * NUMBUTTONMOUSE + 4 * NUMBUTTONJOY + 4 + 4 + 1 + 1 + 1 ==
                  CONFIG_BYTES,
              "the configuration file's fields add up to its size");

namespace
{

constexpr int32_t MAXMOUSEADJUSTMENT = 9;
constexpr uint8_t MAXVOLUME = 100;

void ReadTable(ByteReader& r, int32_t* t, int n)
{
    for (int i = 0; i < n; i++)
        t[i] = r.s32();
}

void WriteTable(ByteWriter& w, const int32_t* t, int n)
{
    for (int i = 0; i < n; i++)
        w.u32(static_cast<uint32_t>(t[i]));
}

// The whole file, or false when it cannot be opened or holds fewer bytes
// than the layout: a short file is no configuration, and nothing past its
// end is taken for a setting.
bool LoadImage(uint8_t image[CONFIG_BYTES])
{
    FILE* f = OpenRegularFile(configname);
    if (!f)
        return false;
    size_t got = std::fread(image, 1, CONFIG_BYTES, f);
    std::fclose(f);
    return got == CONFIG_BYTES;
}

void UseImage(const uint8_t image[CONFIG_BYTES], SDMode* sd, SMMode* sm)
{
    ByteReader r{image + 2};
    for (scorerecord& s : Scores)
    {
        UnpackScore(r.p, s);
        r.p += SCORERECORD_BYTES;
    }
    // The modes are taken as read; setting them treats any non-zero value
    // as on.
    *sd = static_cast<SDMode>(r.s32());
    *sm = static_cast<SMMode>(r.s32());
    mouseenabled = r.u8() != 0;
    joystickenabled = r.u8() != 0;
    r.u8(); // reserved
    r.u8();
    r.u32();
    ReadTable(r, dirscan, NUMDIRSCAN);
    ReadTable(r, buttonscan, NUMBUTTONS);
    ReadTable(r, buttonmouse, NUMBUTTONMOUSE);
    ReadTable(r, buttonjoy, NUMBUTTONJOY);
    viewsize = r.s32();
    mouseadjustment = r.s32();
    soundvol = r.u8();
    musicvol = r.u8();
    reversestereo = r.u8() != 0;

    // A device that is not there is not used, whatever the file says.
    if (!MousePresent)
        mouseenabled = false;
    if (!IN_JoyPresent())
        joystickenabled = false;
    if (mouseadjustment < 0)
        mouseadjustment = 0;
    else if (mouseadjustment > MAXMOUSEADJUSTMENT)
        mouseadjustment = MAXMOUSEADJUSTMENT;
    if (viewsize < STATUSBAR_VIEW)
        viewsize = STATUSBAR_VIEW;
    else if (viewsize > FULLSCREEN_VIEW)
        viewsize = FULLSCREEN_VIEW;
    if (soundvol > MAXVOLUME)
        soundvol = MAXVOLUME;
    if (musicvol > MAXVOLUME)
        musicvol = MAXVOLUME;

    // A player who has a configuration has seen the help entry before.
    MainMenu[mi_readthis].state = is_normal;
    MainItems.cursor = mi_newgame;
}

void UseBuiltInSettings(SDMode* sd, SMMode* sm)
{
    *sd = sound_on;
    *sm = music_on;
    mouseenabled = MousePresent;
    joystickenabled = IN_JoyPresent();
    viewsize = STATUSBAR_VIEW;
    mouseadjustment = 5;
    soundvol = MAXVOLUME;
    musicvol = MAXVOLUME;
    reversestereo = false;
}

void MakeImage(uint8_t image[CONFIG_BYTES])
{
    ByteWriter w{image};
    w.u16(CONFIG_TAG);
    for (const scorerecord& s : Scores)
    {
        PackScore(s, w.p);
        w.p += SCORERECORD_BYTES;
    }
    w.u32(static_cast<uint32_t>(SoundMode));
    w.u32(static_cast<uint32_t>(MusicMode));
    w.u8(mouseenabled ? 1 : 0);
    w.u8(joystickenabled ? 1 : 0);
    w.u8(0); // reserved
    w.u8(0);
    w.u32(0);
    WriteTable(w, dirscan, NUMDIRSCAN);
    WriteTable(w, buttonscan, NUMBUTTONS);
    WriteTable(w, buttonmouse, NUMBUTTONMOUSE);
    WriteTable(w, buttonjoy, NUMBUTTONJOY);
    w.u32(static_cast<uint32_t>(viewsize));
    w.u32(static_cast<uint32_t>(mouseadjustment));
    w.u8(soundvol);
    w.u8(musicvol);
    w.u8(reversestereo ? 1 : 0);
}

} // namespace

void ReadConfig()
{
    uint8_t image[CONFIG_BYTES];
    SDMode sd;
    SMMode sm;
    if (LoadImage(image) && ReadLE16(image) == CONFIG_TAG)
        UseImage(image, &sd, &sm);
    else
        UseBuiltInSettings(&sd, &sm);

    SD_SetMusicMode(sm);
    SD_SetSoundMode(sd);
    SD_ApplyVolumes();
    ASM_ReverseStereo(reversestereo);
}

int WriteConfig()
{
    uint8_t image[CONFIG_BYTES];
    MakeImage(image);

    // The new settings replace the old file only once they are all on the
    // disk: a program stopped while writing, or a full disk, leaves the old
    // settings as they were.
    return ReplaceFile(configname, image, CONFIG_BYTES) == 0 ? 0 : -1;
}
