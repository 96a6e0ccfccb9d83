// Play as it sounds: a few seconds of a level on a data set with the
// default sounds and music, the mixed output written by SDL's disk audio
// driver. The stream must carry the level's music before the first shot
// and a burst of the shot on top of it when the player fires.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <filesystem>

#include "agent/agent.h"
#include "agent/pickups.h"
#include "audio/sd.h"
#include "draw/draw.h"
#include "game/game.h"
#include "game/playscreen.h"
#include "in/in.h"
#include "in/in_events.h"
#include "main/params.h"
#include "winmain/clock.h"
#include "play/play.h"
#include "support/audio_fixtures.h"
#include "support/default_dataset.h"
#include "support/play_dataset.h"
#include "support/play_scene.h"
#include "support/test_support.h"

namespace
{

// Input on the real clock: events due so many milliseconds after the start.
struct Timed
{
    uint32_t atMs;
    SDL_Event event;
};
std::deque<Timed> script;
uint32_t scriptStart;
std::string streamPath;
size_t shotAt; // bytes of the stream written when the fire button went down

SDL_Event Key(Uint8 type, int sym)
{
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = static_cast<SDLKey>(sym);
    return e;
}

int RealTimePoll(SDL_Event* event)
{
    if (script.empty() || PL_GetTicks() - scriptStart < script.front().atMs)
        return 0;
    *event = script.front().event;
    script.pop_front();
    if (event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_LCTRL)
        shotAt = FileSizeNow(streamPath);
    return 1;
}

SDLMod NoMods()
{
    return KMOD_NONE;
}

Uint8 NoPointer(int* x, int* y)
{
    if (x)
        *x = 0;
    if (y)
        *y = 0;
    return 0;
}

} // namespace

TEST(PlaySound, TheLevelsMusicPlaysAndAShotIsHeardOverIt)
{
    TempDir dir;
    datakit::DataSet set = PlayDataSet();
    LevelPlan plan;
    plan.Object(10, 10) = OBJ_START_EAST; // facing east, into an empty room
    AddLevel(set, 9, plan, "Nine");
    WritePlayDataSet(set, dir.path());
    std::error_code ec;
    std::filesystem::copy(SharedDefaultDataSet() + "/snddata", dir.file("snddata"),
                          std::filesystem::copy_options::recursive, ec);
    ASSERT_FALSE(ec) << "the default sounds: " << ec.message();

    // Unsigned 8-bit stereo at 22050 Hz, one 1024-frame buffer about every
    // 46 ms: the stream keeps pace with the game's clock.
    streamPath = dir.file("mixed.raw");
    param_samplerate = 22050;
    param_audiobuffer = 1024;
    SoundMode = sound_on;
    MusicMode = music_on;
    UseDiskAudio(streamPath, 46);
    StartGameIn(dir.path(), true);
    ASSERT_TRUE(ASM_IsOpen());

    FreshGame();
    gamestate.levelnum = 9; // its piece is an Ogg Vorbis one
    SetupGameLevel();
    GiveWeapon(wpn_omega);
    DrawPlayScreen();
    StartMusic();
    ASSERT_EQ(lastmusicchunk, 7);

    script = {{1500, Key(SDL_KEYDOWN, SDLK_LCTRL)},
              {1600, Key(SDL_KEYUP, SDLK_LCTRL)},
              {2600, SDL_Event{}}};
    script.back().event.type = SDL_QUIT;
    INL_PollEvent = RealTimePoll;
    INL_GetModState = NoMods;
    INL_GetMouseState = NoPointer;
    scriptStart = PL_GetTicks();
    size_t startAt = FileSizeNow(streamPath);
    EXPECT_QUIT(PlayLoop(), "");
    EXPECT_LT(gamestate.ammo, 5) << "the shot was fired";
    StopGame();
    INL_UseSDLSources();
    StereoStream s = ReadDiskAudio(streamPath);
    StopSdlAudio();

    ASSERT_GT(shotAt, startAt);
    // Levels in the stream's units (a full swing is 128), over tenths of a
    // second: the loudest tenth of the music before the shot against the
    // loudest in the 0.6 s after the button went down (the pistol fires
    // twelve tics after the press).
    const size_t tenth = 22050 / 10;
    auto loudest = [&](size_t from, size_t to)
    {
        double peak = 0;
        for (size_t f = from; f + tenth <= to; f += tenth / 2)
            peak = std::max(peak, Rms(s.left, f, f + tenth));
        return peak;
    };
    size_t from = startAt / DISK_FRAME_BYTES + 22050 / 5; // the music under way
    size_t shot = shotAt / DISK_FRAME_BYTES;
    ASSERT_GT(shot, from + 10 * tenth);
    ASSERT_GT(s.frames(), shot + 6 * tenth);

    double music = Rms(s.left, from, shot);
    double musicpeak = loudest(from, shot);
    double shotpeak = loudest(shot, shot + 6 * tenth);
    EXPECT_GT(music, 3.0) << "the level's music before the first shot";
    EXPECT_GT(shotpeak, musicpeak * 1.3) << "the shot stands out of the music";
}
