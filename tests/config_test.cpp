// The configuration file: every field at its offset in the 739 bytes, read
// into its setting and written back byte for byte; the checks of values out
// of range and of a mouse or joystick no longer there; a missing, short or
// foreign file giving the built-in settings; and a write that fails part of
// the way leaving the old file as it was.
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "audio/sd.h"
#include "draw/draw.h"
#include "in/in.h"
#include "inter/inter.h"
#include "main/config.h"
#include "main/params.h"
#include "menu/menu.h"
#include "play/controls.h"
#include "support/sample_dataset.h"
#include "support/test_support.h"

namespace
{

using Image = std::vector<uint8_t>;

// The layout written out by hand, offset by offset, apart from the game's
// own writer.
void Put(Image& img, size_t offset, size_t size, uint32_t value)
{
    for (size_t i = 0; i < size; i++)
        img[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

constexpr size_t SCORES_AT = 2, SOUNDMODE_AT = 464, MUSICMODE_AT = 468, MOUSE_AT = 472,
                 JOYSTICK_AT = 473, DIRSCAN_AT = 480, BUTTONSCAN_AT = 496, BUTTONMOUSE_AT = 584,
                 BUTTONJOY_AT = 600, VIEWSIZE_AT = 728, MOUSEADJ_AT = 732, SOUNDVOL_AT = 736,
                 MUSICVOL_AT = 737, REVERSE_AT = 738;

// A configuration with a value other than the built-in one in every
// setting a machine without a joystick can keep.
Image SampleImage()
{
    Image img(CONFIG_BYTES, 0);
    Put(img, 0, 2, 0xFEFA);
    for (int i = 0; i < MaxScores; i++)
    {
        size_t at = SCORES_AT + 66 * static_cast<size_t>(i);
        std::string name = "Player " + std::to_string(i);
        std::memcpy(&img[at], name.c_str(), name.size());
        Put(img, at + 58, 4, 90000 - 1000 * static_cast<uint32_t>(i));
        Put(img, at + 62, 2, 20 - i);
        Put(img, at + 64, 2, 0);
    }
    Put(img, SOUNDMODE_AT, 4, 1);
    Put(img, MUSICMODE_AT, 4, 0);
    Put(img, MOUSE_AT, 1, 1);
    Put(img, JOYSTICK_AT, 1, 0);
    const uint32_t dirs[4] = {'w', 'd', 's', 'a'};
    for (size_t i = 0; i < 4; i++)
        Put(img, DIRSCAN_AT + 4 * i, 4, dirs[i]);
    for (size_t i = 0; i < 22; i++)
        Put(img, BUTTONSCAN_AT + 4 * i, 4, i < 12 ? 100 + static_cast<uint32_t>(i) : 0);
    const int32_t mouse[4] = {cb_use, cb_attack, cb_none, cb_strafe};
    for (size_t i = 0; i < 4; i++)
        Put(img, BUTTONMOUSE_AT + 4 * i, 4, static_cast<uint32_t>(mouse[i]));
    for (size_t i = 0; i < 32; i++)
        Put(img, BUTTONJOY_AT + 4 * i, 4, static_cast<uint32_t>(i < 8 ? 7 - i : -1));
    Put(img, VIEWSIZE_AT, 4, 21);
    Put(img, MOUSEADJ_AT, 4, 8);
    Put(img, SOUNDVOL_AT, 1, 80);
    Put(img, MUSICVOL_AT, 1, 30);
    Put(img, REVERSE_AT, 1, 1);
    return img;
}

struct Config : ::testing::Test
{
    TempDir dir;
    ScopedChdir cd{dir.path()};
    Config()
    {
        std::strcpy(configname, "config.kq6");
        MousePresent = true;
        MenuReset();
        ResetHighScores();
    }
    ~Config() override
    {
        // Later tests in the same process start from the built-in tables.
        static const int32_t dirs[4] = {sc_UpArrow, sc_RightArrow, sc_DownArrow, sc_LeftArrow};
        std::memcpy(dirscan, dirs, sizeof dirscan);
        static const int32_t mouse[4] = {cb_attack, cb_strafe, cb_use, cb_none};
        std::memcpy(buttonmouse, mouse, sizeof buttonmouse);
        const int32_t keys[12] = {sc_Control, sc_Alt, sc_LShift, sc_Space, sc_1, sc_2,
                                  sc_3,       sc_4,   sc_5,      sc_6,     sc_7, sc_8};
        std::memset(buttonscan, 0, sizeof buttonscan);
        std::memcpy(buttonscan, keys, sizeof keys);
        SD_SetMusicMode(music_on);
        SD_SetSoundMode(sound_on);
        viewsize = STATUSBAR_VIEW;
        ResetHighScores();
        MenuReset();
    }
    void Write(const Image& img) { WriteFileBytes(dir.file("config.kq6"), img); }
    Image OnDisk() { return ReadFileBytes(dir.file("config.kq6")); }
};

} // namespace

TEST_F(Config, EveryFieldIsReadIntoItsSettingAndWrittenBackByteForByte)
{
    const Image img = SampleImage();
    Write(img);
    ReadConfig();

    EXPECT_STREQ(Scores[0].name, "Player 0");
    EXPECT_EQ(Scores[6].score, 84000);
    EXPECT_EQ(Scores[6].completed, 14);
    EXPECT_EQ(SoundMode, sound_on);
    EXPECT_EQ(MusicMode, music_off);
    EXPECT_TRUE(mouseenabled);
    EXPECT_FALSE(joystickenabled);
    EXPECT_EQ(dirscan[di_north], 'w');
    EXPECT_EQ(dirscan[di_west], 'a');
    EXPECT_EQ(buttonscan[cb_attack], 100);
    EXPECT_EQ(buttonscan[cb_slot8], 111);
    EXPECT_EQ(buttonscan[cb_turnright], 0);
    EXPECT_EQ(buttonmouse[0], cb_use);
    EXPECT_EQ(buttonmouse[3], cb_strafe);
    EXPECT_EQ(buttonjoy[0], 7);
    EXPECT_EQ(buttonjoy[31], cb_none);
    EXPECT_EQ(viewsize, 21);
    EXPECT_EQ(mouseadjustment, 8);
    EXPECT_EQ(soundvol, 80);
    EXPECT_EQ(musicvol, 30);
    EXPECT_TRUE(reversestereo);
    // A player with a configuration has seen the help entry before.
    EXPECT_EQ(MainMenu[mi_readthis].state, is_normal);
    EXPECT_EQ(MainItems.cursor, mi_newgame);

    ASSERT_EQ(WriteConfig(), 0);
    EXPECT_EQ(OnDisk(), img);
    EXPECT_FALSE(FileExists(dir.file("config.kq6.tmp")));
}

TEST_F(Config, ValuesOutOfRangeAreBroughtIntoRange)
{
    const struct
    {
        const char* what;
        size_t offset, size;
        uint32_t stored;
        int32_t* setting;
        int32_t read;
    } cases[] = {
        {"view size 19", VIEWSIZE_AT, 4, 19, &viewsize, 20},
        {"view size 25", VIEWSIZE_AT, 4, 25, &viewsize, 21},
        {"view size -4", VIEWSIZE_AT, 4, static_cast<uint32_t>(-4), &viewsize, 20},
        {"sensitivity -1", MOUSEADJ_AT, 4, static_cast<uint32_t>(-1), &mouseadjustment, 0},
        {"sensitivity 12", MOUSEADJ_AT, 4, 12, &mouseadjustment, 9},
        {"sensitivity 0", MOUSEADJ_AT, 4, 0, &mouseadjustment, 0},
    };
    for (const auto& c : cases)
    {
        Image img = SampleImage();
        Put(img, c.offset, c.size, c.stored);
        Write(img);
        ReadConfig();
        EXPECT_EQ(*c.setting, c.read) << c.what;
    }

    // Volumes above 100 are 100; a switch other than 0 is on.
    Image img = SampleImage();
    Put(img, SOUNDVOL_AT, 1, 101);
    Put(img, MUSICVOL_AT, 1, 255);
    Put(img, MOUSE_AT, 1, 7);
    Write(img);
    ReadConfig();
    EXPECT_EQ(soundvol, 100);
    EXPECT_EQ(musicvol, 100);
    EXPECT_TRUE(mouseenabled);
    ASSERT_EQ(WriteConfig(), 0);
    EXPECT_EQ(OnDisk()[MOUSE_AT], 1);
    EXPECT_EQ(OnDisk()[SOUNDVOL_AT], 100);
}

TEST_F(Config, AMouseOrJoystickNoLongerThereIsSwitchedOffAndStoredSo)
{
    Image img = SampleImage();
    Put(img, JOYSTICK_AT, 1, 1);
    Write(img);
    MousePresent = false;
    ReadConfig();
    EXPECT_FALSE(mouseenabled);
    EXPECT_FALSE(joystickenabled) << "no joystick is open in the tests";
    ASSERT_EQ(WriteConfig(), 0);
    EXPECT_EQ(OnDisk()[MOUSE_AT], 0);
    EXPECT_EQ(OnDisk()[JOYSTICK_AT], 0);
}

TEST_F(Config, AMissingShortOrForeignFileGivesTheBuiltInSettings)
{
    const Image good = SampleImage();
    Image swapped = good;
    std::swap(swapped[0], swapped[1]);
    const struct
    {
        const char* what;
        bool present;
        Image bytes;
    } cases[] = {
        {"missing", false, {}},
        {"empty", true, {}},
        {"another tag", true, swapped},
        {"one byte short", true, Image(good.begin(), good.end() - 1)},
        {"the tag alone", true, Image(good.begin(), good.begin() + 2)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::remove(dir.file("config.kq6").c_str());
        if (c.present)
            Write(c.bytes);
        // Settings left from before must not survive.
        viewsize = FULLSCREEN_VIEW;
        mouseadjustment = 1;
        soundvol = musicvol = 3;
        reversestereo = true;
        mouseenabled = false;
        SD_SetMusicMode(music_off);
        ReadConfig();
        EXPECT_EQ(viewsize, 20);
        EXPECT_EQ(mouseadjustment, 5);
        EXPECT_EQ(soundvol, 100);
        EXPECT_EQ(musicvol, 100);
        EXPECT_FALSE(reversestereo);
        EXPECT_TRUE(mouseenabled) << "the mouse is present";
        EXPECT_EQ(SoundMode, sound_on);
        EXPECT_EQ(MusicMode, music_on);
        // Nothing of a short file is taken: the tables stay built in.
        EXPECT_EQ(std::memcmp(Scores, DefaultScores, sizeof Scores), 0);
        EXPECT_EQ(dirscan[di_north], sc_UpArrow);
        EXPECT_EQ(buttonmouse[0], cb_attack);
        // The help entry stays emphasised under the pointer.
        EXPECT_EQ(MainMenu[mi_readthis].state, is_emphasised);
        EXPECT_EQ(MainItems.cursor, mi_readthis);
    }
}

TEST_F(Config, VolumesReachTheMixerScaledTo128)
{
    const struct
    {
        uint8_t percent, mixer;
    } scale[] = {{100, 128}, {99, 126}, {50, 64}, {1, 1}, {0, 0}};
    for (const auto& s : scale)
        EXPECT_EQ(SD_MixerVolume(s.percent), s.mixer) << int(s.percent);

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0 || !ASM_Open(22050, 8, 16, 1024, 128, 128, false))
        GTEST_SKIP() << "no audio device: " << SDL_GetError();
    Image img = SampleImage();
    Put(img, SOUNDVOL_AT, 1, 100);
    Put(img, MUSICVOL_AT, 1, 50);
    Write(img);
    ReadConfig();
    EXPECT_EQ(ASM_SoundVolume(), 128);
    EXPECT_EQ(ASM_MusicVolume(), 64);
    ASM_Close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST_F(Config, AWriteThatFailsPartWayLeavesTheOldFileAsItWas)
{
    const Image old = SampleImage();
    Write(old);
    viewsize = STATUSBAR_VIEW; // a setting changed since
    soundvol = 12;

    // A folder where the new file would be made.
    ASSERT_EQ(mkdir(dir.file("config.kq6.tmp").c_str(), 0755), 0);
    EXPECT_EQ(WriteConfig(), -1);
    EXPECT_EQ(OnDisk(), old);
    ASSERT_EQ(rmdir(dir.file("config.kq6.tmp").c_str()), 0);

    // A disk that fills up after 300 bytes: the write stops part of the way.
    int result;
    {
        FileSizeLimit full(300);
        result = WriteConfig();
    }
    EXPECT_EQ(result, -1);
    EXPECT_EQ(OnDisk(), old);
    EXPECT_FALSE(FileExists(dir.file("config.kq6.tmp"))) << "the half-written file is gone";

    // With room again the new settings replace the old.
    ASSERT_EQ(WriteConfig(), 0);
    EXPECT_EQ(OnDisk()[VIEWSIZE_AT], 20);
    EXPECT_EQ(OnDisk()[SOUNDVOL_AT], 12);
}
