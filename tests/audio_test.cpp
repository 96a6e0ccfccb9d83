// Sound: the mixer's channel pool, effects and music from the sound folder,
// sound and music modes, and where positioned sounds are heard. Most cases
// run the real mixer on SDL's disk audio driver and measure what it wrote.
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "audio/asm.h"
#include "audio/sd.h"
#include "draw/view.h"
#include "game/positional_sound.h"
#include "main/params.h"
#include "support/audio_fixtures.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace
{

// Device, test tones and measurements share this rate, so frame counts convert directly to time.
// The recorded stream takes two bytes per stereo frame: one second is 22050 frames or 44100 bytes,
// which is why file sizes below are halved to get frame numbers.
constexpr int kRate = 22050;
// One tile in 16.16 fixed point. The same value also stands for 1.0 in the view's sine and cosine.
constexpr int32_t kTile = 65536;

int32_t TileCentre(int tile)
{
    // Half a tile is added to reach the middle: tile 10 gives 10 * 65536 + 32768 = 688128.
    return tile * kTile + kTile / 2;
}

// Faces the viewer along one of the four main directions (degrees, 0 east,
// 90 north), standing at the centre of tile (10, 10).
void Face(int angle)
{
    // The position is set along with the direction because AtX and AtY measure from viewx and
    // viewy. Call this before either of them.
    viewx = TileCentre(10);
    viewy = TileCentre(10);
    switch (angle)
    {
        case 0:
            viewcos = kTile, viewsin = 0;
            break;
        case 90:
            viewcos = 0, viewsin = kTile;
            break;
        case 180:
            viewcos = -kTile, viewsin = 0;
            break;
        // Any angle other than 0, 90 and 180 ends up facing south; the tests pass 270 for it.
        default:
            viewcos = 0, viewsin = -kTile;
            break;
    }
}

// A world position given in tiles east (dx) and south (dy) of the viewer.
int32_t AtX(double dx)
{
    // The cast drops fractions of a unit toward zero, but whole and half tiles come out exact:
    // -1.5 tiles is -98304.
    return viewx + static_cast<int32_t>(dx * kTile);
}
int32_t AtY(double dy)
{
    // World y grows to the south, so a place north of the viewer needs a negative dy.
    return viewy + static_cast<int32_t>(dy * kTile);
}

// The mixer volume an attenuation turns into.
double PanVolume(int attenuation)
{
    // Attenuation 0 gives 255 / 255 = 1.0, 7 gives 143 / 255 = 0.56, 8 gives 127 / 255 = 0.50, and
    // 15 still leaves 15 / 255 = 0.06.
    return ((15 - attenuation) * 16 + 15) / 255.0;
}

// Shaped as a predicate on one int so that WaitUntil can poll it with the channel number.
bool ChannelFree(int channel)
{
    return !ASM_ChannelInUse(channel);
}

bool MusicPlaying(int)
{
    // SDL_mixer counts paused music as playing, so tests about pausing ask Mix_PausedMusic as
    // well.
    return Mix_PlayingMusic() != 0;
}

// A WAV file as a modder's tool might write it, with every header field
// given: a format chunk of `fmtBytes` (16 for plain PCM) and `frames` sample
// frames of a quiet pattern. `dataClaim`, when not 0, is written as the data
// chunk's length in place of the true one.
struct WavLayout
{
    uint16_t encoding = 1;
    uint16_t channels = 1;
    uint32_t rate = kRate;
    uint16_t bits = 16;
    uint32_t frames = 2000;
    uint32_t fmtBytes = 16;
    uint32_t dataClaim = 0;
    bool withData = true;
    bool factFirst = false;
};

std::vector<unsigned char> WavBytes(const WavLayout& w)
{
    std::vector<unsigned char> b;
    auto tag = [&](const char* t)
    {
        for (int i = 0; i < 4; i++)
            b.push_back(static_cast<unsigned char>(t[i]));
    };
    auto u16 = [&](uint32_t v)
    {
        b.push_back(static_cast<unsigned char>(v));
        b.push_back(static_cast<unsigned char>(v >> 8));
    };
    auto u32 = [&](uint32_t v)
    {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    uint32_t align = w.channels * w.bits / 8;
    uint32_t dataBytes = w.frames * align;
    tag("RIFF");
    u32(0); // filled in below
    tag("WAVE");
    if (w.factFirst)
    {
        tag("fact");
        u32(4);
        u32(w.frames);
    }
    tag("fmt ");
    u32(w.fmtBytes);
    u16(w.encoding);
    u16(w.channels);
    if (w.fmtBytes >= 8)
        u32(w.rate);
    if (w.fmtBytes >= 16)
    {
        u32(w.rate * align);
        u16(align);
        u16(w.bits);
    }
    for (uint32_t i = 16; i < w.fmtBytes; i++)
        b.push_back(0);
    if (w.withData)
    {
        tag("data");
        u32(w.dataClaim ? w.dataClaim : dataBytes);
        for (uint32_t i = 0; i < dataBytes; i++)
            b.push_back(static_cast<unsigned char>(i * 37));
    }
    uint32_t riff = static_cast<uint32_t>(b.size() - 8);
    std::memcpy(&b[4], &riff, 4);
    return b;
}

class AudioTest : public ::testing::Test
{
protected:
    TempDir dir;
    // Built from dir, so it has to be declared after it: members are initialised in declaration
    // order.
    std::string stream = dir.file("mixed.raw");
    fs::path oldCwd;

    void SetUp() override
    {
        oldCwd = fs::current_path();
        // The sound files are named by relative paths such as snddata/HALTSND.wav, so the working
        // directory decides which folder is read.
        fs::current_path(dir.path());
        fs::create_directory("snddata");
        ResetParameters();
        // Set after ResetParameters so that the reset cannot replace the test's own rate and
        // buffer size.
        param_samplerate = kRate;
        param_audiobuffer = 1024;
        SoundMode = sound_on;
        MusicMode = music_on;
        // A placement left waiting by an earlier test would otherwise be used up by this test's
        // first sound.
        LeftPosition = RightPosition = 0;
        Face(0);
    }

    void TearDown() override
    {
        // Also runs after Finish has already shut the sound down, so SD_Shutdown has to accept a
        // second call. The old working directory comes back here, before dir is destroyed.
        SD_Shutdown();
        StopSdlAudio();
        fs::current_path(oldCwd);
    }

    // The device on the disk driver, writing one 1024-frame buffer (46 ms
    // of sound) every 10 ms: a few times faster than it would play.
    void StartDevice()
    {
        // The driver has to be chosen before SD_Startup opens the device.
        UseDiskAudio(stream, 10);
        SD_Startup();
        ASSERT_TRUE(ASM_IsOpen());
    }

    void Effect(soundnames s, double freq, double seconds)
    {
        // The file takes its name from the table entry of the effect, HALTSND.wav for HALTSND,
        // which is where the loader looks for it.
        WriteToneWav(std::string("snddata/") + ASM_Soundnames[s], freq, seconds, kRate);
    }

    // Waits for the sound on `channel` to end, then for some silence after
    // it, so that the next sound stands apart in the stream.
    void WaitEnd(int channel)
    {
        ASSERT_TRUE(WaitUntil(ChannelFree, channel));
        ASSERT_TRUE(WaitForFileSize(stream, FileSizeNow(stream) + 8192 * DISK_FRAME_BYTES));
    }

    StereoStream Finish()
    {
        // Closing the device first ends the writing, so the file no longer grows while it is read.
        SD_Shutdown();
        return ReadDiskAudio(stream);
    }
};

// A ratio of the two sides does not depend on how loud the tone is. Where the right side is the
// louder one, callers invert it to compare with PanVolume.
double RightOverLeft(const StereoStream& s, const Burst& b)
{
    return Rms(s.right, b.begin, b.end) / Rms(s.left, b.begin, b.end);
}

} // namespace

TEST(SoundLocation, AttenuationComesFromTheTablesByPlaceAroundTheViewer)
{
    struct Case
    {
        const char* what;
        int facing;
        double east, south; // tiles from the viewer
        int left, right;
    } cases[] = {
        {"own position", 0, 0, 0, 0, 0},
        {"20 tiles ahead", 0, 20, 0, 8, 8},
        {"20 tiles behind", 0, -20, 0, 8, 8},
        {"3 ahead", 0, 3, 0, 2, 1},
        {"3 behind sounds like 3 ahead", 0, -3, 0, 2, 1},
        {"3 to the left", 0, 0, -3, 0, 7},
        {"3 to the right", 0, 0, 3, 7, 0},
        {"2 ahead, 2 to the left", 0, 2, -2, 0, 4},
        {"1.5 to the left rounds down to 2", 0, 0, -1.5, 0, 6},
        {"1.5 to the right rounds down to 1", 0, 0, 1.5, 6, 0},
        {"far left is the table's edge", 0, 0, -40, 8, 8},
        {"far right is the table's edge", 0, 0, 40, 8, 8},
        {"far ahead and to the side", 0, 40, 40, 8, 8},
        {"facing north, 3 north is ahead", 90, 0, -3, 2, 1},
        {"facing north, east is right", 90, 3, 0, 7, 0},
        {"facing west, north is right", 180, 0, -3, 7, 0},
        {"facing south, east is left", 270, 3, 0, 0, 7},
    };
    for (const Case& c : cases)
    {
        // Turning comes first, because AtX and AtY read the position it sets and SetSoundLoc reads
        // the direction.
        Face(c.facing);
        SetSoundLoc(AtX(c.east), AtY(c.south));
        EXPECT_EQ(leftchannel, c.left) << c.what;
        EXPECT_EQ(rightchannel, c.right) << c.what;
    }
}

TEST(SoundLocation, PositionsFarOffTheMapStayInsideTheTables)
{
    Face(0);
    // The distance on each axis is 4294967295, which does not fit in 32 signed bits. The result
    // must still be the table's edge and not a wrapped position close by.
    viewx = viewy = INT32_MIN;
    SetSoundLoc(INT32_MAX, INT32_MAX);
    EXPECT_EQ(leftchannel, 8);
    EXPECT_EQ(rightchannel, 8);
}

TEST_F(AudioTest, EveryCallIsHarmlessWhileTheDeviceIsClosed)
{
    Effect(HALTSND, 1000, 0.2);
    SD_Shutdown(); // never started
    ASM_Close();
    EXPECT_FALSE(ASM_IsOpen());
    EXPECT_EQ(ASM_GetFreeChannel(), -1);
    // The file exists and is well formed, so the empty sample comes from the closed device alone.
    sample s = ASM_Cache("snddata/HALTSND.wav", "HALTSND.wav");
    EXPECT_EQ(s.chunk, nullptr);
    EXPECT_EQ(s.name, nullptr);
    EXPECT_EQ(ASM_PlaySound(s, 0, 0, false), -1);
    EXPECT_FALSE(ASM_PlayMusic("snddata/HALTSND.wav"));
    uint8_t volume = ASM_SoundVolume();
    // A closed mixer keeps its old volume, so the value read before must come back unchanged.
    ASM_ChangeVolume(volume / 2, 10);
    EXPECT_EQ(ASM_SoundVolume(), volume);
    ASM_StopChannel(0);
    ASM_SetPanning(0, 1, 2);
    ASM_HaltSound();
    ASM_ReverseStereo(true);

    CA_LoadAllSounds();
    EXPECT_EQ(ASM_Audiosegs[HALTSND].chunk, nullptr);
    // SD_PlaySound returns the channel plus one, so 0 means nothing was played; ASM_PlaySound
    // returns the channel itself and uses -1 for that.
    EXPECT_EQ(SD_PlaySound(HALTSND), 0);
    PlaySoundLocGlobal(HALTSND, 0, 0);
    UpdateSoundLoc();
    SD_StartMusic(1);
    SD_StopSound();
    EXPECT_EQ(SD_MusicOff(), 0);
    SD_MusicOn();
}

TEST_F(AudioTest, OpeningChecksItsCountsAndRefusesASecondOpen)
{
    UseDiskAudio(stream, 10);
    auto deviceHeld = [] { return SDL_GetAudioStatus() != SDL_AUDIO_STOPPED; };

    EXPECT_FALSE(ASM_Open(kRate, 8, 257, 1024, 128, 128, false));
    EXPECT_FALSE(ASM_Open(kRate, 9, 8, 1024, 128, 128, false));
    // Rates and buffers the device cannot run at: a rate of 1 crashed the
    // mixer, -1 left it unable to close, a buffer of 65536 is none in 16 bits.
    for (int rate : {1, -1, 0, 7999, 192001, INT32_MAX})
        EXPECT_FALSE(ASM_Open(rate, 8, 128, 1024, 128, 128, false)) << rate;
    for (int buffer : {0, 127, 32769, 65536})
        EXPECT_FALSE(ASM_Open(kRate, 8, 128, buffer, 128, 128, false)) << buffer;
    EXPECT_EQ(ASM_DeviceRate(), 0);
    // A refused open leaves the device free.
    EXPECT_FALSE(deviceHeld());
    EXPECT_FALSE(ASM_IsOpen());

    ASSERT_TRUE(ASM_Open(kRate, 2, 3, 1024, 100, 200, false));
    EXPECT_TRUE(deviceHeld());
    EXPECT_EQ(ASM_DeviceRate(), kRate);
    EXPECT_EQ(ASM_SoundVolume(), 100);
    EXPECT_EQ(ASM_MusicVolume(), 128);
    EXPECT_EQ(ASM_CurChannels(), 2);
    EXPECT_EQ(Mix_AllocateChannels(-1), 2);

    EXPECT_FALSE(ASM_Open(11025, 16, 128, 512, 10, 10, false));
    EXPECT_TRUE(ASM_IsOpen());
    EXPECT_EQ(ASM_CurChannels(), 2);
    EXPECT_EQ(Mix_AllocateChannels(-1), 2);
    EXPECT_EQ(ASM_SoundVolume(), 100);

    ASM_Close();
    EXPECT_FALSE(ASM_IsOpen());
    EXPECT_FALSE(deviceHeld());
}

TEST_F(AudioTest, EffectsTakeTheLowestFreeChannelAndThePoolGrows)
{
    StartDevice();
    // The device runs about 4.6 times faster than real time, so five seconds of tone keep a
    // channel busy for about 1.1 s. The calls up to SD_StopSound must fit into that.
    Effect(HALTSND, 1000, 5.0);
    CA_LoadAllSounds();
    ASSERT_NE(ASM_Audiosegs[HALTSND].chunk, nullptr);
    EXPECT_STREQ(ASM_Audiosegs[HALTSND].name, "HALTSND.wav");

    for (int i = 0; i < 8; i++)
        EXPECT_EQ(SD_PlaySound(HALTSND), i + 1);
    EXPECT_EQ(ASM_CurChannels(), 8);
    EXPECT_EQ(Mix_AllocateChannels(-1), 8);

    // All eight busy: the ninth grows the mixer to nine channels.
    EXPECT_EQ(SD_PlaySound(HALTSND), 9);
    // After growing, ASM_CurChannels stays one below the mixer's own count: 8 against 9, then 9
    // against 10. It is then the index of the newest channel, so a loop over the channels has to
    // include it.
    EXPECT_EQ(ASM_CurChannels(), 8);
    EXPECT_EQ(Mix_AllocateChannels(-1), 9);
    EXPECT_EQ(SD_PlaySound(HALTSND), 10);
    EXPECT_EQ(ASM_CurChannels(), 9);
    EXPECT_EQ(Mix_AllocateChannels(-1), 10);

    // A channel that finishes is the next one taken.
    ASM_StopChannel(3);
    EXPECT_FALSE(ASM_ChannelInUse(3));
    EXPECT_EQ(SD_PlaySound(HALTSND), 4);

    // Stopping every effect shrinks the pool back to its first size.
    SD_StopSound();
    for (int c = 0; c < 10; c++)
        EXPECT_FALSE(ASM_ChannelInUse(c)) << c;
    EXPECT_EQ(ASM_CurChannels(), 8);
    // The mixer keeps nine channels, one above the count of 8, just as after the first growth.
    EXPECT_EQ(Mix_AllocateChannels(-1), 9);
    EXPECT_EQ(SD_PlaySound(HALTSND), 1);
}

TEST_F(AudioTest, AnEffectFindsNoChannelWhenThePoolIsFull)
{
    UseDiskAudio(stream, 10);
    Effect(HALTSND, 1000, 5.0);
    // Starts with two channels and may grow to three, so channels 0 and 1 come from the first
    // pool, 2 from growth, and the fourth sound gets -1.
    ASSERT_TRUE(ASM_Open(kRate, 2, 3, 1024, 128, 128, false));
    sample s = ASM_Cache("snddata/HALTSND.wav", "HALTSND.wav");
    ASSERT_NE(s.chunk, nullptr);

    EXPECT_EQ(ASM_PlaySound(s, 0, 0, false), 0);
    EXPECT_EQ(ASM_PlaySound(s, 0, 0, false), 1);
    EXPECT_EQ(ASM_PlaySound(s, 0, 0, false), 2);
    EXPECT_EQ(ASM_PlaySound(s, 0, 0, false), -1);
    EXPECT_EQ(ASM_GetFreeChannel(), -1);

    ASM_StopChannel(1);
    EXPECT_EQ(ASM_PlaySound(s, 0, 0, false), 1);

    ASM_Uncache(s);
    EXPECT_EQ(s.chunk, nullptr);
    EXPECT_EQ(s.name, nullptr);
}

TEST_F(AudioTest, MissingAndBrokenFilesAreSilentAndRetriedLater)
{
    StartDevice();
    Effect(HALTSND, 1000, 0.2);
    // Both files begin with a proper signature and then break off, so they fail in the decoder and
    // not for being absent. CLOSEDOORSND has no file at all, which covers the other case.
    WriteFileBytes("snddata/OPENDOORSND.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
    WriteFileBytes("snddata/DUNGEON.mid", {'M', 'T', 'h', 'd', 0, 0});

    CA_LoadAllSounds();
    EXPECT_NE(ASM_Audiosegs[HALTSND].chunk, nullptr);
    EXPECT_EQ(ASM_Audiosegs[OPENDOORSND].chunk, nullptr);
    EXPECT_EQ(ASM_Audiosegs[CLOSEDOORSND].chunk, nullptr);
    EXPECT_EQ(SD_PlaySound(OPENDOORSND), 0);
    EXPECT_EQ(SD_PlaySound(CLOSEDOORSND), 0);
    // NUMSOUNDS is one past the last effect, so this and -1 test both ends of the index check.
    EXPECT_FALSE(CA_CacheAudioChunk(NUMSOUNDS));
    EXPECT_FALSE(CA_CacheAudioChunk(-1));
    EXPECT_EQ(SD_PlaySound(static_cast<soundnames>(NUMSOUNDS)), 0);

    SD_StartMusic(1);  // broken file
    SD_StartMusic(13); // no file
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    // The control panel and every level load what is still missing.
    Effect(CLOSEDOORSND, 500, 0.2);
    CA_LoadAllSounds();
    EXPECT_NE(ASM_Audiosegs[CLOSEDOORSND].chunk, nullptr);
    // The failed plays took no channel, so the first sound that loads gets channel 0, returned as
    // 1.
    EXPECT_EQ(SD_PlaySound(CLOSEDOORSND), 1);
}

TEST_F(AudioTest, WithSoundOffNothingPlaysAndThePlacementWaits)
{
    StartDevice();
    Effect(HALTSND, 1000, 5.0);
    CA_LoadAllSounds();
    int channel = SD_PlaySound(HALTSND) - 1;
    ASSERT_EQ(channel, 0);

    EXPECT_TRUE(SD_SetSoundMode(sound_off));
    EXPECT_FALSE(ASM_ChannelInUse(channel)) << "turning effects off stops them";
    EXPECT_FALSE(SD_SndIsOn());

    SD_PositionSound(3, 4);
    // A play refused because sound is off must not use up the waiting placement, so 3 and 4 are
    // still there afterwards.
    EXPECT_EQ(SD_PlaySound(HALTSND), 0);
    EXPECT_EQ(LeftPosition, 3);
    EXPECT_EQ(RightPosition, 4);
    EXPECT_EQ(SD_PlayDigitized(HALTSND, 0, 0), -1);

    // 5 is no sound mode; it is accepted and stored as sound_on.
    EXPECT_TRUE(SD_SetSoundMode(static_cast<SDMode>(5)));
    EXPECT_EQ(SoundMode, sound_on);
    EXPECT_EQ(SD_PlaySound(HALTSND), 1);
    // The sound that plays takes the placement and clears it, so the next one is centred again.
    // Its channel gets 207 on the left and 191 on the right.
    EXPECT_EQ(LeftPosition, 0);
    EXPECT_EQ(RightPosition, 0);
    uint8_t left, right;
    ASSERT_TRUE(ASM_GetPanning(0, &left, &right));
    EXPECT_EQ(left, (15 - 3) * 16 + 15);
    EXPECT_EQ(right, (15 - 4) * 16 + 15);
}

TEST_F(AudioTest, PanningIgnoresAttenuationsOutsideTheRange)
{
    StartDevice();
    Effect(HALTSND, 1000, 5.0);
    CA_LoadAllSounds();
    ASSERT_EQ(SD_PlaySound(HALTSND), 1);

    struct Case
    {
        int left, right;
        uint8_t wantLeft, wantRight;
    } cases[] = {
        {0, 8, 255, 127}, {15, 0, 15, 255}, {15, 15, 15, 255}, // both silent: ignored
        {-1, 3, 15, 255}, {3, 16, 15, 255},                    // out of range: ignored
        {8, 8, 127, 127},
    };
    // The cases act on one channel in turn, and an ignored pair shows the values of the last
    // accepted one. Reordering the rows changes what is expected.
    for (const Case& c : cases)
    {
        SD_SetPosition(0, c.left, c.right);
        uint8_t left, right;
        ASSERT_TRUE(ASM_GetPanning(0, &left, &right));
        EXPECT_EQ(left, c.wantLeft) << c.left << "," << c.right;
        EXPECT_EQ(right, c.wantRight) << c.left << "," << c.right;
    }
    // Nothing can be read back for these channels; the calls only have to return.
    SD_SetPosition(-1, 0, 0); // no such channel
    SD_SetPosition(200, 0, 0);
}

TEST_F(AudioTest, APositionedSoundIsHeardFromItsSideAndStereoCanBeReversed)
{
    StartDevice();
    Effect(HALTSND, 1000, 0.4);
    CA_LoadAllSounds();

    // 1: plain, both sides alike.
    int c = SD_PlaySound(HALTSND) - 1;
    ASSERT_GE(c, 0);
    WaitEnd(c);

    // 2: three tiles to the left of a viewer facing east: full volume on
    // the left, attenuation 7 on the right.
    PlaySoundLocGlobal(HALTSND, AtX(0), AtY(-3));
    EXPECT_EQ(channelSoundPos[0].valid, 1);
    EXPECT_EQ(channelSoundPos[0].x, AtX(0));
    EXPECT_EQ(channelSoundPos[0].y, AtY(-3));
    WaitEnd(0);
    EXPECT_EQ(channelSoundPos[0].valid, 0) << "the finished channel forgets its place";

    // 3: the same with the output's sides swapped.
    ASM_ReverseStereo(true);
    PlaySoundLocGlobal(HALTSND, AtX(0), AtY(-3));
    WaitEnd(0);
    ASM_ReverseStereo(false);

    // 4: twenty tiles ahead: attenuation 8 on both sides.
    PlaySoundLocGlobal(HALTSND, AtX(20), AtY(0));
    WaitEnd(0);

    StereoStream s = Finish();
    std::vector<Burst> bursts = FindBursts(s, 2, 400);
    // Four sounds, four bursts. The checks below go by index, so the playing order above and the
    // numbers here belong together.
    ASSERT_EQ(bursts.size(), 4u);
    for (const Burst& b : bursts)
        EXPECT_NEAR(b.end - b.begin, 0.4 * kRate, 0.02 * kRate);

    double full = Rms(s.left, bursts[0].begin, bursts[0].end);
    // Keeps the ratios below from being computed on near silence.
    EXPECT_GT(full, 30);
    EXPECT_NEAR(RightOverLeft(s, bursts[0]), 1.0, 0.02);
    EXPECT_NEAR(Rms(s.left, bursts[1].begin, bursts[1].end) / full, 1.0, 0.03);
    EXPECT_NEAR(RightOverLeft(s, bursts[1]), PanVolume(7), 0.03);
    // Reversed output puts full volume on the right, so left over right is now the 0.56 of
    // attenuation 7.
    EXPECT_NEAR(1 / RightOverLeft(s, bursts[2]), PanVolume(7), 0.03);
    EXPECT_NEAR(Rms(s.left, bursts[3].begin, bursts[3].end) / full, PanVolume(8), 0.03);
    EXPECT_NEAR(RightOverLeft(s, bursts[3]), 1.0, 0.03);
}

TEST_F(AudioTest, ADeviceOpenedReversedSwapsTheSidesOfEverySound)
{
    UseDiskAudio(stream, 10);
    // Opened directly and not through StartDevice, because the last argument asks for swapped
    // sides from the start.
    ASSERT_TRUE(ASM_Open(kRate, 8, 128, 1024, 128, 128, true));
    Effect(HALTSND, 1000, 0.4);
    CA_LoadAllSounds();

    // Three tiles to the left of a viewer facing east, heard on the right.
    PlaySoundLocGlobal(HALTSND, AtX(0), AtY(-3));
    WaitEnd(0);

    StereoStream s = Finish();
    std::vector<Burst> bursts = FindBursts(s, 2, 400);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR(1 / RightOverLeft(s, bursts[0]), PanVolume(7), 0.03);
}

TEST_F(AudioTest, EffectVolumeScalesWhatIsHeard)
{
    StartDevice();
    Effect(HALTSND, 1000, 0.4);
    CA_LoadAllSounds();

    // Both volumes are over the maximum and are cut to 128, which makes the first burst the
    // full-volume reference.
    ASM_ChangeVolume(200, 255);
    EXPECT_EQ(ASM_SoundVolume(), 128);
    EXPECT_EQ(ASM_MusicVolume(), 128);
    WaitEnd(SD_PlaySound(HALTSND) - 1);
    // Changed only after the first sound has ended, so each burst has a single volume. 64 of 128
    // should halve the amplitude.
    ASM_ChangeVolume(64, 64);
    EXPECT_EQ(ASM_SoundVolume(), 64);
    WaitEnd(SD_PlaySound(HALTSND) - 1);

    StereoStream s = Finish();
    std::vector<Burst> bursts = FindBursts(s, 2, 400);
    ASSERT_EQ(bursts.size(), 2u);
    double loud = Rms(s.left, bursts[0].begin, bursts[0].end);
    double half = Rms(s.left, bursts[1].begin, bursts[1].end);
    EXPECT_NEAR(half / loud, 0.5, 0.03);
}

TEST_F(AudioTest, PositionedSoundsAreReplacedAsThePlayerTurns)
{
    StartDevice();
    Effect(HALTSND, 1000, 2.0);
    CA_LoadAllSounds();

    // Facing east, the sound three tiles north is on the left...
    PlaySoundLocGlobal(HALTSND, AtX(0), AtY(-3));
    size_t start = FileSizeNow(stream);
    ASSERT_TRUE(WaitForFileSize(stream, start + kRate / 2 * DISK_FRAME_BYTES)); // half a second on
    // ...turned north, it is three tiles ahead.
    Face(90);
    UpdateSoundLoc();
    uint8_t left, right;
    ASSERT_TRUE(ASM_GetPanning(0, &left, &right));
    EXPECT_EQ(left, (15 - 2) * 16 + 15);
    EXPECT_EQ(right, (15 - 1) * 16 + 15);
    WaitEnd(0);

    StereoStream s = Finish();
    std::vector<Burst> bursts = FindBursts(s, 2, 400);
    ASSERT_EQ(bursts.size(), 1u);
    const Burst& b = bursts[0];
    size_t tenth = (b.end - b.begin) / 10;
    Burst first{b.begin, b.begin + tenth}, last{b.end - tenth, b.end};
    EXPECT_NEAR(RightOverLeft(s, first), PanVolume(7), 0.03);
    EXPECT_NEAR(RightOverLeft(s, last), PanVolume(1) / PanVolume(2), 0.03);
}

TEST_F(AudioTest, TheNewestChannelOfAGrownPoolIsReplacedToo)
{
    StartDevice();
    Effect(HALTSND, 1000, 5.0);
    CA_LoadAllSounds();
    for (int i = 0; i < 8; i++)
        SD_PlaySound(HALTSND);
    PlaySoundLocGlobal(HALTSND, AtX(0), AtY(-3));
    ASSERT_EQ(channelSoundPos[8].valid, 1);
    // The positioned sound sits on channel 8 while the count also says 8. An update that stopped
    // below the count would leave this channel with its old panning.
    ASSERT_EQ(ASM_CurChannels(), 8);

    Face(90);
    UpdateSoundLoc();
    uint8_t left, right;
    ASSERT_TRUE(ASM_GetPanning(8, &left, &right));
    EXPECT_EQ(left, (15 - 2) * 16 + 15);
    EXPECT_EQ(right, (15 - 1) * 16 + 15);
    // The plain sounds stay where they were.
    ASSERT_TRUE(ASM_GetPanning(0, &left, &right));
    EXPECT_EQ(left, 255);
    EXPECT_EQ(right, 255);
}

TEST_F(AudioTest, MusicStartsPausesResumesAndIgnoresUnknownPieces)
{
    StartDevice();
    WriteToneMidi("snddata/DUNGEON.mid", 69, 19, 2.0);

    SD_StartMusic(1);
    EXPECT_TRUE(MusicPlaying(0));
    // Numbers outside the list of pieces must leave the current music running, neither stopping
    // nor pausing it.
    SD_StartMusic(37);
    SD_StartMusic(-1);
    EXPECT_TRUE(MusicPlaying(0));
    EXPECT_EQ(Mix_PausedMusic(), 0);

    EXPECT_TRUE(SD_SetMusicMode(music_off));
    EXPECT_FALSE(SD_MusIsOn());
    // Turning music off pauses the piece and keeps it loaded, which lets music_on resume it below.
    EXPECT_EQ(Mix_PausedMusic(), 1);
    SD_StartMusic(1); // music off: nothing starts
    EXPECT_EQ(Mix_PausedMusic(), 1);
    SD_MusicOn(); // music off: stays paused
    EXPECT_EQ(Mix_PausedMusic(), 1);

    EXPECT_TRUE(SD_SetMusicMode(music_on));
    EXPECT_TRUE(SD_MusIsOn());
    EXPECT_EQ(Mix_PausedMusic(), 0);

    // Stopped for a menu, the next piece replaces the paused one.
    EXPECT_EQ(SD_MusicOff(), 0);
    SD_StartMusic(1);
    // The paused state must not carry over to the newly started piece, or it would stay silent.
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_TRUE(MusicPlaying(0));
}

TEST_F(AudioTest, OggMusicPlays)
{
    if (!WriteToneOgg("snddata/CORNER.ogg", 660, 1.0, kRate))
        GTEST_SKIP() << "no Ogg Vorbis encoder to write the test music";
    StartDevice();
    SD_StartMusic(0);
    ASSERT_TRUE(MusicPlaying(0));
    size_t start = FileSizeNow(stream);
    ASSERT_TRUE(WaitForFileSize(stream, start + 3 * kRate * DISK_FRAME_BYTES)); // 3 s of sound

    StereoStream s = Finish();
    size_t from = start / DISK_FRAME_BYTES + kRate, to = s.frames();
    EXPECT_GT(ToneAmplitude(s.left, from, to, 660, kRate), 20);
    EXPECT_GT(ToneAmplitude(s.right, from, to, 660, kRate), 20);
    EXPECT_LT(ToneAmplitude(s.left, from, to, 1000, kRate), 2);
}

TEST_F(AudioTest, WithNoSoundNoFileOfTheSoundFolderIsOpened)
{
    Effect(HALTSND, 1000, 0.2);
    Effect(OPENDOORSND, 1000, 0.2);
    WriteToneMidi("snddata/DUNGEON.mid", 69, 19, 1.0);
    // Non-blocking, so that reading an empty queue returns at once instead of waiting for an
    // event. The watch starts after the files are written, which keeps the test's own opens out of
    // it.
    int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, "snddata", IN_OPEN), 0);
    auto opened = [&]
    {
        alignas(inotify_event) char buf[4096];
        // Reading also removes the events from the queue, so a later call reports newer ones.
        ssize_t n = read(watch, buf, sizeof(buf));
        return n > 0;
    };

    nosound = true;
    UseDiskAudio(stream, 10);
    SD_Startup();
    EXPECT_FALSE(ASM_IsOpen());
    CA_LoadAllSounds();
    SD_StartMusic(1);
    EXPECT_EQ(SD_PlaySound(HALTSND), 0);
    PlaySoundLocGlobal(OPENDOORSND, AtX(1), AtY(1));
    UpdateSoundLoc();
    SD_Shutdown();
    EXPECT_FALSE(opened());

    // The watch does see the folder being read when sound is on.
    nosound = false;
    SD_Startup();
    CA_LoadAllSounds();
    // Without this counterpart, a watch that never reported anything would pass the check above.
    EXPECT_TRUE(opened());
    close(watch);
}

TEST_F(AudioTest, WithoutASoundDeviceTheGameRunsSilently)
{
    Effect(HALTSND, 1000, 0.2);
    UseNoAudioDevice();
    // Captures start-up alone, so the text compared is exactly what the two failed attempts print:
    // first with the configured settings, then with the defaults.
    testing::internal::CaptureStdout();
    SD_Startup();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "SD_Startup: Unable to open audio device. Trying defaults.\n"
                   "SD_Startup: Unable to open audio device with defaults.\n"
                   "            Try closing any other applications that might\n"
                   "            be using the audio driver and try again, or\n"
                   "            start the program with the '--nosound' switch.\n"
                   "            Continuing without sound.\n");
    EXPECT_FALSE(ASM_IsOpen());
    CA_LoadAllSounds();
    EXPECT_EQ(ASM_Audiosegs[HALTSND].chunk, nullptr);
    EXPECT_EQ(SD_PlaySound(HALTSND), 0);
    SD_StartMusic(1);
    SD_StopSound();
    SD_Shutdown();
}

// The audio module driven the way the game drives it: start-up, loading the
// effects, a level's music, effects during play, shutdown. The stream must
// hold the music on its own first (the only sound then, so any energy is
// the music's) and then the effects, a 2000 Hz tone, over it.
TEST_F(AudioTest, PlayWritesMusicAndEffectsToTheOutput)
{
    UseDiskAudio(stream, 10);
    for (int i = 0; i < NUMSOUNDS; i++)
        WriteToneWav(std::string("snddata/") + ASM_Soundnames[i], 2000, 0.3, kRate);
    WriteToneMidi("snddata/DUNGEON.mid", 69, 19, 4.0);

    SD_Startup();
    ASSERT_TRUE(ASM_IsOpen());
    CA_LoadAllSounds();
    for (int i = 0; i < NUMSOUNDS; i++)
        ASSERT_NE(ASM_Audiosegs[i].chunk, nullptr) << ASM_Soundnames[i];
    SD_StartMusic(1);
    ASSERT_TRUE(MusicPlaying(0));

    size_t musicStart = FileSizeNow(stream) / DISK_FRAME_BYTES;
    ASSERT_TRUE(
        WaitForFileSize(stream, (musicStart + 2 * kRate) * DISK_FRAME_BYTES)); // 2 s of music alone
    size_t effectsFrom = FileSizeNow(stream) / DISK_FRAME_BYTES;
    for (int i = 0; i < 4; i++)
    {
        EXPECT_NE(SD_PlaySound(OPENDOORSND), 0);
        PlaySoundLocGlobal(ATKPISTOLSND, AtX(2), AtY(-1));
        UpdateSoundLoc();
        SleepMs(100);
    }
    ASSERT_TRUE(
        WaitForFileSize(stream, FileSizeNow(stream) + kRate * DISK_FRAME_BYTES)); // one more second
    StereoStream s = Finish();
    ASSERT_GT(s.frames(), effectsFrom + kRate / 2);

    EXPECT_EQ(Rms(s.left, 0, musicStart), 0) << "silence before the music";
    size_t musicFrom = musicStart + kRate / 2; // past the start of the piece
    for (const std::vector<float>* side : {&s.left, &s.right})
    {
        EXPECT_GT(Rms(*side, musicFrom, effectsFrom), 1) << "the music is heard";
        EXPECT_LT(ToneAmplitude(*side, musicFrom, effectsFrom, 2000, kRate), 1) << "no effect yet";
        EXPECT_GT(ToneAmplitude(*side, effectsFrom, effectsFrom + kRate / 2, 2000, kRate), 10)
            << "the effects are heard";
    }
}

// Sound and music files are read whole and looked at before the mixer sees
// them. A file the mixer cannot play safely is silent, with one line in the
// log naming it, said once however often the game tries it again; a missing
// one is silent without a word. Before, a rate of 0 or 1 or no channels
// crashed the mixer's converter when the level started, and a folder in
// place of a music piece made it ask for 2^64 bytes.
TEST_F(AudioTest, SoundFilesTheMixerCannotTakeAreSilentWithOneLine)
{
    StartDevice();
    struct Case
    {
        const char* what;
        soundnames sound;
        std::vector<unsigned char> bytes; // empty: a folder in its place
        const char* line;
    };
    auto waveWith = [](auto change)
    {
        WavLayout w;
        change(w);
        return WavBytes(w);
    };
    const Case cases[] = {
        {"rate 0", HALTSND, waveWith([](WavLayout& w) { w.rate = 0; }),
         "has a sample rate of 0 Hz (4000 to 192000 Hz are played)"},
        {"rate 1", OPENDOORSND, waveWith([](WavLayout& w) { w.rate = 1; }),
         "has a sample rate of 1 Hz (4000 to 192000 Hz are played)"},
        {"rate 2^32 - 1", CLOSEDOORSND, waveWith([](WavLayout& w) { w.rate = 0xFFFFFFFF; }),
         "has a sample rate of 4294967295 Hz"},
        {"no channels", GETKEYSND, waveWith([](WavLayout& w) { w.channels = 0; }),
         "has 0 channels (1 or 2 are played)"},
        {"256 channels, 0 to the mixer", NOITEMSND,
         waveWith([](WavLayout& w) { w.channels = 256; }), "has 256 channels"},
        {"24 bits", WALK1SND, waveWith([](WavLayout& w) { w.bits = 24; }),
         "has 24-bit samples (8 or 16 bits are played)"},
        {"ADPCM", WALK2SND, waveWith([](WavLayout& w) { w.encoding = 2; }),
         "is not plain PCM (format 2)"},
        {"short format chunk", TAKEDAMAGESND, waveWith([](WavLayout& w) { w.fmtBytes = 8; }),
         "has a format chunk of 8 bytes"},
        {"data past the end", GAMEOVERSND, waveWith([](WavLayout& w) { w.dataClaim = 0xFFFFFFF0; }),
         "has a chunk that runs past the end of the file"},
        {"no data chunk", DONOTHINGSND, waveWith([](WavLayout& w) { w.withData = false; }),
         "has no data chunk"},
        {"no samples", ATKKNIFESND, waveWith([](WavLayout& w) { w.frames = 0; }), "holds no sound"},
        {"not a WAV",
         ATKPISTOLSND,
         {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "is not a RIFF WAVE file"},
        {"a folder", HITENEMYSND, {}, "is not a file"},
    };
    for (const Case& c : cases)
    {
        std::string path = std::string("snddata/") + ASM_Soundnames[c.sound];
        if (c.bytes.empty())
            fs::create_directory(path);
        else
            WriteFileBytes(path, c.bytes);
    }
    // A file that is fine apart from an unusual rate and chunk order plays.
    WriteFileBytes(std::string("snddata/") + ASM_Soundnames[SHOOTSND], waveWith(
                                                                           [](WavLayout& w)
                                                                           {
                                                                               w.rate = 4000;
                                                                               w.bits = 8;
                                                                               w.channels = 2;
                                                                               w.factFirst = true;
                                                                           }));

    testing::internal::CaptureStdout();
    CA_LoadAllSounds();
    CA_LoadAllSounds(); // as every level does: no second line
    std::string log = testing::internal::GetCapturedStdout();

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ASM_Audiosegs[c.sound].chunk, nullptr);
        EXPECT_EQ(SD_PlaySound(c.sound), 0);
        std::string start = std::string("snddata/") + ASM_Soundnames[c.sound] + " ";
        size_t at = log.find(start);
        ASSERT_NE(at, std::string::npos) << log;
        std::string line = log.substr(at, log.find('\n', at) - at);
        EXPECT_NE(line.find(c.line), std::string::npos) << line;
        EXPECT_NE(line.find("; it stays silent."), std::string::npos) << line;
        EXPECT_EQ(log.find(start, at + 1), std::string::npos) << "said twice";
    }
    EXPECT_NE(ASM_Audiosegs[SHOOTSND].chunk, nullptr);
    EXPECT_NE(SD_PlaySound(SHOOTSND), 0);
    // The effects with no file at all said nothing.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), static_cast<long>(std::size(cases)));
}

TEST_F(AudioTest, MusicFilesTheMixerCannotTakeAreSilentWithOneLine)
{
    StartDevice();
    fs::create_directory("snddata/DUNGEON.mid");                      // piece 1
    WriteFileBytes("snddata/CORNER.ogg", {'R', 'I', 'F', 'F', 0, 0}); // piece 0
    WriteFileBytes("snddata/WARMARCH.ogg", {});                       // piece 2, empty
    WriteToneMidi("snddata/GETTHEM.mid", 69, 19, 2.0);                // piece 3, fine

    testing::internal::CaptureStdout();
    for (int round = 0; round < 2; round++)
    {
        for (int piece : {0, 1, 2, 13})
        {
            SD_StartMusic(piece);
            EXPECT_EQ(Mix_PlayingMusic(), 0) << piece;
        }
    }
    SD_StartMusic(3);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(Mix_PlayingMusic(), 0);
    EXPECT_EQ(log, "snddata/CORNER.ogg is neither an Ogg stream nor a Standard MIDI file; it "
                   "stays silent.\n"
                   "snddata/DUNGEON.mid is not a file; it stays silent.\n"
                   "snddata/WARMARCH.ogg is empty; it stays silent.\n");
}

// The mixer keeps every effect converted for the device; a file whose copy
// would be too large for it is refused before it is made. The copy grows
// with the ratio of the rates, taken up to a power of two.
TEST(SoundFiles, AnEffectsCopyForTheDeviceIsBounded)
{
    WavLayout w;
    w.rate = 4000;
    w.bits = 8;
    w.frames = 1100000; // 275 s
    std::vector<unsigned char> b = WavBytes(w);
    soundproblem problem;
    EXPECT_TRUE(SD_CheckWave(b.data(), b.size(), 44100, &problem)) << problem.text; // x16: 70 MB
    EXPECT_FALSE(SD_CheckWave(b.data(), b.size(), 192000, &problem));               // x64: 281 MB
    EXPECT_STREQ(problem.text, "is too long (1100000 samples at 4000 Hz)");
    // Cut anywhere short of its last byte, the same file is refused.
    for (size_t cut : {size_t{0}, size_t{4}, size_t{11}, size_t{20}, size_t{43}, b.size() - 1})
        EXPECT_FALSE(SD_CheckWave(b.data(), cut, 44100, &problem)) << cut;
}

// The device mixes in 16 bits, as the files are: an effect at a sixtieth of
// an 8-bit step's loudness still comes out whole, its steps finer than 8
// bits could hold. At 8 bits it sat on the noise floor, heard as hiss.
TEST_F(AudioTest, AQuietEffectKeepsItsLowBits)
{
    StartDevice();
    const double amplitude = 0.004; // about 131 of 32767, half an 8-bit step
    WriteToneWav(std::string("snddata/") + ASM_Soundnames[HALTSND], 1000, 0.4, kRate, amplitude);
    CA_LoadAllSounds();
    WaitEnd(SD_PlaySound(HALTSND) - 1);

    StereoStream s = Finish();
    std::vector<Burst> bursts = FindBursts(s, 0.1f, 400);
    ASSERT_EQ(bursts.size(), 1u);
    const Burst& b = bursts[0];
    EXPECT_NEAR(b.end - b.begin, 0.4 * kRate, 0.02 * kRate);
    size_t between = 0;
    for (size_t i = b.begin; i < b.end; i++)
        between += s.left[i] != std::floor(s.left[i]);
    EXPECT_GT(between, (b.end - b.begin) / 2) << "values between the 8-bit steps";
    for (const std::vector<float>* side : {&s.left, &s.right})
        EXPECT_NEAR(ToneAmplitude(*side, b.begin, b.end, 1000, kRate), amplitude * 128,
                    amplitude * 128 * 0.05);
}
