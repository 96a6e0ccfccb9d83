// Putting the program back as it was loaded: after a level played with its
// sound device, drawing threads and scripted input left running, the reset
// of every module stops what runs, frees what is held and gives back every
// variable, so that the next game (or test) in the process starts as the
// first one did.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "act2/states.h"
#include "agent/agent.h"
#include "agent/pickups.h"
#include "agent/status.h"
#include "audio/asm.h"
#include "audio/sd.h"
#include "ca/ca.h"
#include "draw/draw.h"
#include "draw/draw_local.h"
#include "draw/message.h"
#include "draw/view.h"
#include "floorceiling/floorceiling.h"
#include "game/game.h"
#include "game/playscreen.h"
#include "game/positional_sound.h"
#include "in/in.h"
#include "in/in_events.h"
#include "inter/inter.h"
#include "main/main.h"
#include "main/params.h"
#include "main/records.h"
#include "main/resetall.h"
#include "menu/menu.h"
#include "play/controls.h"
#include "play/play.h"
#include "pm/pm.h"
#include "shade/shade.h"
#include "support/play_dataset.h"
#include "support/play_scene.h"
#include "support/test_support.h"
#include "text/text.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"
#include "winmain/clock.h"
#include "winmain/platform.h"

namespace
{

// The variables compared, by name: the shared records and a few of every
// module's own, pointers included (a pointer left behind is a block left
// behind).
struct Field
{
    const char* name;
    const void* at;
    size_t size;
};
#define FIELD(x)                                                                                   \
    Field                                                                                          \
    {                                                                                              \
#x, &(x), sizeof(x)                                                                        \
    }

std::vector<Field> Fields()
{
    return {
        FIELD(tilemap),
        FIELD(actorat),
        FIELD(spotvis),
        FIELD(areaconnect),
        FIELD(areabyplayer),
        FIELD(doorobjlist),
        FIELD(lastdoorobj),
        FIELD(doornum),
        FIELD(doorposition),
        FIELD(pwallstate),
        FIELD(pwallpos),
        FIELD(pwallx),
        FIELD(pwally),
        FIELD(pwalldir),
        FIELD(pwalltile),
        FIELD(statobjlist),
        FIELD(laststatobj),
        FIELD(objlist),
        FIELD(player),
        FIELD(lastobj),
        FIELD(objfreelist),
        FIELD(newobj),
        FIELD(obj),
        FIELD(objcount),
        FIELD(killerobj),
        FIELD(LastAttacker),
        FIELD(gamestate),
        FIELD(tics),
        FIELD(playstate),
        FIELD(mapon),
        FIELD(mapsegs),
        // data files
        FIELD(grsegs),
        FIELD(grsegsize),
        FIELD(grstarts),
        FIELD(pictable),
        FIELD(chunkexplen),
        FIELD(chunkcomplen),
        FIELD(RLEWtag),
        FIELD(mapheaderseg),
        FIELD(ChunksInFile),
        FIELD(PMSpriteStart),
        FIELD(PMSoundStart),
        FIELD(PMSoundInfoPagePadded),
        FIELD(PMPageData),
        FIELD(PMPageDataSize),
        FIELD(PMPages),
        FIELD(PMPageSizes),
        // video, pictures, text windows, input
        FIELD(screen),
        FIELD(screenBuffer),
        FIELD(curSurface),
        FIELD(screenPitch),
        FIELD(bufferPitch),
        FIELD(curPitch),
        FIELD(scaleFactor),
        FIELD(screenfaded),
        FIELD(curpal),
        FIELD(pixelangle),
        FIELD(wallheight),
        FIELD(px),
        FIELD(py),
        FIELD(fontnumber),
        FIELD(fontcolor),
        FIELD(backcolor),
        FIELD(latchpics),
        FIELD(rndbits_y),
        FIELD(rndmask),
        FIELD(signon),
        FIELD(WindowX),
        FIELD(WindowY),
        FIELD(WindowW),
        FIELD(WindowH),
        FIELD(PrintX),
        FIELD(PrintY),
        FIELD(US_Started),
        FIELD(USL_MeasureString),
        FIELD(USL_DrawString),
        FIELD(rndindex),
        FIELD(Keyboard),
        FIELD(Paused),
        FIELD(LastScan),
        FIELD(LastASCII),
        FIELD(MousePresent),
        FIELD(GrabInput),
        FIELD(WheelPos),
        FIELD(JoyNumButtons),
        FIELD(JoyNumHats),
        FIELD(IN_Started),
        FIELD(KbdDefs),
        FIELD(INL_PollEvent),
        FIELD(INL_GetModState),
        FIELD(INL_GetMouseState),
        // controls and the play loop
        FIELD(buttonstate),
        FIELD(buttonheld),
        FIELD(controlx),
        FIELD(controly),
        FIELD(LastWheelPos),
        FIELD(mouseenabled),
        FIELD(joystickenabled),
        FIELD(mouseadjustment),
        FIELD(dirscan),
        FIELD(buttonscan),
        FIELD(buttonmouse),
        FIELD(buttonjoy),
        FIELD(redshifts),
        FIELD(whiteshifts),
        FIELD(damagecount),
        FIELD(bonuscount),
        FIELD(palshifted),
        FIELD(lastmusicchunk),
        FIELD(DebugOk),
        FIELD(singlestep),
        FIELD(extravbls),
        FIELD(funnyticount),
        // the 3D view
        FIELD(finetangent),
        FIELD(sintable),
        FIELD(focallength),
        FIELD(scale),
        FIELD(heightnumerator),
        FIELD(viewsize),
        FIELD(viewwidth),
        FIELD(viewheight),
        FIELD(centerx),
        FIELD(viewscreenx),
        FIELD(viewscreeny),
        FIELD(screenofs),
        FIELD(shootdelta),
        FIELD(horizwall),
        FIELD(vertwall),
        FIELD(min_wallheight),
        FIELD(vbuf),
        FIELD(vbufPitch),
        FIELD(postcolumn),
        FIELD(postshade),
        FIELD(spritecolumns),
        FIELD(vislist),
        FIELD(visptr),
        FIELD(compass),
        FIELD(frameon),
        FIELD(viewx),
        FIELD(viewy),
        FIELD(viewangle),
        FIELD(lasttimecount),
        FIELD(fizzlein),
        FIELD(fpscounter),
        FIELD(fps_frames),
        FIELD(messagetime),
        FIELD(message2time),
        FIELD(drawthreads),
        FIELD(floorflats),
        FIELD(shadetable),
        FIELD(LSHADE_flag),
        // the player, the game flow, the sound
        FIELD(facetimes),
        FIELD(plux),
        FIELD(pluy),
        FIELD(thrustspeed),
        FIELD(madenoise),
        FIELD(anglefrac),
        FIELD(noclip),
        FIELD(godmode),
        FIELD(facecount),
        FIELD(shotrandstate),
        FIELD(loadedgame),
        FIELD(startgame),
        FIELD(ingame),
        FIELD(lastgamemusicoffset),
        FIELD(bordercol),
        FIELD(leftchannel),
        FIELD(rightchannel),
        FIELD(SoundMode),
        FIELD(MusicMode),
        FIELD(ASM_Audiosegs),
        FIELD(LeftPosition),
        FIELD(RightPosition),
        // the shell, the state table, the high scores
        FIELD(param_difficulty),
        FIELD(param_tedlevel),
        FIELD(fullscreen),
        FIELD(screenWidth),
        FIELD(screenHeight),
        FIELD(screenBits),
        FIELD(param_samplerate),
        FIELD(param_audiobuffer),
        FIELD(nosound),
        FIELD(extension),
        FIELD(graphext),
        FIELD(numEpisodesMissing),
        FIELD(EpisodeSelect),
        FIELD(configname),
        FIELD(SaveName),
        FIELD(stdoutPath),
        FIELD(allowwindow),
        FIELD(statetable),
        FIELD(Scores),
        FIELD(LevelRatios),
        // the menus and the sound settings
        FIELD(MainItems),
        FIELD(MainMenu),
        FIELD(NewItems),
        FIELD(CtlItems),
        FIELD(CtlMenu),
        FIELD(LSItems),
        FIELD(SaveGamesAvail),
        FIELD(StartGame),
        FIELD(pickquick),
        FIELD(lastitem),
        FIELD(redrawitem),
        FIELD(SoundStatus),
        FIELD(soundvol),
        FIELD(musicvol),
        FIELD(reversestereo),
        // the article layout
        FIELD(text),
        FIELD(pagenum),
        FIELD(numpages),
        FIELD(leftmargin),
        FIELD(rightmargin),
        FIELD(rowon),
        FIELD(picx),
        FIELD(picy),
        FIELD(picnum),
        FIELD(picdelay),
        FIELD(layoutdone),
    };
}

std::vector<std::vector<uint8_t>> Snapshot()
{
    std::vector<std::vector<uint8_t>> bytes;
    for (const Field& f : Fields())
    {
        const uint8_t* p = static_cast<const uint8_t*>(f.at);
        bytes.emplace_back(p, p + f.size);
    }
    return bytes;
}

void NoJob(int, int) {}

} // namespace

TEST(ModuleReset, APlayedLevelLeavesNothingBehind)
{
    ResetAllModules();
    const auto atLoad = Snapshot();

    // A level played with sound, scripted input and drawing threads, and
    // changed settings, left as it stands: nothing is shut down.
    TempDir dir;
    datakit::DataSet set = PlayDataSet();
    LevelPlan plan;
    plan.Object(10, 10) = OBJ_START_EAST;
    AddLevel(set, 0, plan, "Zero");
    WritePlayDataSet(set, dir.path());
    StartGameIn(dir.path(), true);
    ASSERT_TRUE(ASM_IsOpen());
    FreshGame();
    SetupGameLevel();
    DrawPlayScreen();
    StartPlay();
    PressKey(SDLK_UP);
    PlayFrames(20);
    ThreeDRefresh();
    viewwidth = 1280; // large enough to be shared among the threads
    viewheight = 800;
    drawthreads = 4;
    DrawInParts(NoJob);
    buttonscan[0] = sc_Alt;
    Scores[0].score = 1;
    s_tovijump4.duration = 1;
    SetupGameLevel(); // a level loaded again leaves the same state behind

    ResetAllModules();
    const auto after = Snapshot();
    const auto fields = Fields();
    for (size_t i = 0; i < fields.size(); i++)
        EXPECT_TRUE(after[i] == atLoad[i]) << fields[i].name << " is not as it was at load";

    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u) << "SDL is shut down";
    EXPECT_FALSE(ASM_IsOpen());
    DrawInParts(NoJob); // no worker left to wait for
}

TEST(ModuleReset, SettingsComeBackAsTheProgramStarts)
{
    // Each of these starts with a value of its own rather than zero.
    viewsize = FULLSCREEN_VIEW;
    mouseadjustment = 9;
    dirscan[0] = sc_Control;
    buttonscan[cb_attack] = sc_Space;
    buttonmouse[0] = cb_none;
    buttonjoy[0] = cb_none;
    KbdDefs.key_up = sc_Space;
    Scores[3].score = 5;
    s_tovijump4.duration = 1;
    SoundMode = sound_off;
    MusicMode = music_off;
    scaleFactor = 3;
    param_tedlevel = 4;
    US_SetPrintRoutines(nullptr, nullptr);
    soundvol = 10;
    LSItems.cursor = 7;
    PL_Delay(300); // the real clock has run a while
    const uint32_t ranFor = PL_GetTicks();
    PL_UseFakeClock(true);

    ResetAllModules();
    // The clock counts from zero again, as in a program just started (the
    // game seeds its random index from it).
    EXPECT_LT(PL_GetTicks(), ranFor);
    EXPECT_EQ(viewsize, STATUSBAR_VIEW);
    EXPECT_EQ(mouseadjustment, 5);
    EXPECT_EQ(dirscan[0], sc_UpArrow);
    EXPECT_EQ(buttonscan[cb_attack], sc_Control);
    EXPECT_EQ(buttonmouse[0], cb_attack);
    EXPECT_EQ(buttonjoy[0], cb_attack);
    EXPECT_EQ(KbdDefs.key_up, sc_UpArrow);
    EXPECT_EQ(std::memcmp(Scores, DefaultScores, sizeof(Scores)), 0);
    EXPECT_EQ(s_tovijump4.duration, 300);
    EXPECT_EQ(s_tovijump4.shape, 415);
    EXPECT_EQ(SoundMode, sound_on);
    EXPECT_EQ(MusicMode, music_on);
    EXPECT_EQ(scaleFactor, 1);
    EXPECT_EQ(param_tedlevel, -1);
    EXPECT_TRUE(USL_DrawString == VWB_DrawPropString);
    EXPECT_TRUE(USL_MeasureString == VW_MeasurePropString);
    EXPECT_TRUE(INL_PollEvent == SDL_PollEvent);
    EXPECT_EQ(ASM_SoundVolume(), 128);
    EXPECT_EQ(soundvol, 100);
    EXPECT_EQ(LSItems.cursor, 0);
    uint32_t before = PL_GetTicks();
    PL_AdvanceClock(100000); // the real clock again: the fake one would jump
    EXPECT_LT(PL_GetTicks() - before, 50000u);
}
