// Sound and music interface. Owns the sound and music modes, the effect
// samples loaded from the sound folder, the attenuation of the next effect
// and the position records of positioned sounds. It talks to the device only
// through the mixer channel manager (asm_sdl.cpp) and leaves the world
// geometry to the positional sound code.
#include "audio/sd.h"

#include <cstdio>

#include "main/params.h"

constexpr SDMode SOUNDMODE_AT_LOAD = sound_on;
constexpr SMMode MUSICMODE_AT_LOAD = music_on;
SDMode SoundMode = SOUNDMODE_AT_LOAD;
SMMode MusicMode = MUSICMODE_AT_LOAD;

constexpr uint8_t VOLUME_AT_LOAD = 100; // percent
uint8_t soundvol = VOLUME_AT_LOAD, musicvol = VOLUME_AT_LOAD;
bool reversestereo;

const char* const sounddir = "snddata/";
const char* const musicdir = "snddata/";

const char* const ASM_Musicnames[NUMMUSICS] = {
    "CORNER.ogg",   "DUNGEON.mid",  "WARMARCH.ogg", "GETTHEM.mid",  "HEADACHE.mid",  "GORVWLTZ.ogg",
    "INTROCW3.ogg", "NAZI_NOR.ogg", "NAZI_OMI.mid", "POW.mid",      "SALUTE.ogg",    "SEARCHN.mid",
    "SUSPENSE.mid", "VICTORS.mid",  "WONDERIN.mid", "FUNKYOU.mid",  "ENDLEVEL.mid",  "GOINGAFT.mid",
    "PREGNANT.mid", "ULTIMATE.mid", "NAZI_RAP.mid", "ZEROHOUR.mid", "TWELFTH.mid",   "ROSTER.ogg",
    "URAHERO.mid",  "VICMARCH.mid", "PACMAN.ogg",   "BOSS1.mid",    "BOSS2.mid",     "BOSS3.ogg",
    "BOSS4.mid",    "BOSS5.ogg",    "SECPLC.mid",   "ZERO.mid",     "FIRESTORM.mid", "RAPSON.mid",
    "NIN.ogg",
};

sample ASM_Audiosegs[NUMSOUNDS];

int32_t LeftPosition, RightPosition;

soundpos channelSoundPos[ASM_MAXCHANNELS];

namespace
{

// Whether the log has had its line about an effect's or a piece's file: the
// effects are loaded again at every level, and the line is said once.
bool soundreported[NUMSOUNDS];
bool musicreported[NUMMUSICS];

bool ValidSound(int sound)
{
    return sound >= 0 && sound < NUMSOUNDS;
}

// One line in the log naming a file that is there but cannot be played; a
// missing file says nothing.
void ReportRefused(bool& reported, const char* path, const soundproblem& problem)
{
    if (reported || !problem.text[0])
        return;
    reported = true;
    std::printf("%s %s; it stays silent.\n", path, problem.text);
    std::fflush(stdout);
}

} // namespace

void SD_Startup()
{
    if (nosound || ASM_IsOpen())
        return;

    if (!ASM_Open(param_samplerate, 8, 128, param_audiobuffer, 128, 128, false))
    {
        std::printf("SD_Startup: Unable to open audio device. Trying defaults.\n");
        if (!ASM_Open(22050, 16, 128, 2048, 128, 128, false))
        {
            // The game plays on without sound, as it does with --nosound,
            // rather than stopping here.
            std::printf("SD_Startup: Unable to open audio device with defaults.\n"
                        "            Try closing any other applications that might\n"
                        "            be using the audio driver and try again, or\n"
                        "            start the program with the '--nosound' switch.\n"
                        "            Continuing without sound.\n");
            std::fflush(stdout);
            return;
        }
    }

    ASM_SetChannelDoneHandler(SD_ChannelDone);
    for (auto& s : ASM_Audiosegs)
        s = sample{nullptr, nullptr};
    for (bool& r : soundreported)
        r = false;
    for (bool& r : musicreported)
        r = false;
    for (auto& p : channelSoundPos)
        p.valid = 0;
}

void SD_Shutdown()
{
    // Samples go before the device, since ASM_Uncache does nothing once it is closed.
    for (auto& s : ASM_Audiosegs)
        ASM_Uncache(s);
    ASM_Close();
}

void SD_ResetState()
{
    SD_Shutdown();
    for (auto& s : ASM_Audiosegs)
        s = sample{nullptr, nullptr};
    SoundMode = SOUNDMODE_AT_LOAD;
    MusicMode = MUSICMODE_AT_LOAD;
    soundvol = musicvol = VOLUME_AT_LOAD;
    reversestereo = false;
    LeftPosition = RightPosition = 0;
    for (auto& p : channelSoundPos)
    {
        p.valid = 0;
        p.x = p.y = 0;
    }
    for (bool& r : soundreported)
        r = false;
    for (bool& r : musicreported)
        r = false;
}

bool SD_SetSoundMode(SDMode mode)
{
    if (mode != SoundMode)
    {
        // A change in either direction cuts off the effects now playing.
        SD_StopSound();
        SoundMode = mode ? sound_on : sound_off;
    }
    return true;
}

bool SD_SetMusicMode(SMMode mode)
{
    if (mode == MusicMode)
        return true;
    if (mode)
    {
        // Set before the call, because SD_MusicOn resumes nothing while the mode still reads off.
        MusicMode = music_on;
        SD_MusicOn();
    }
    else
    {
        MusicMode = music_off;
        SD_MusicOff();
    }
    return true;
}

bool SD_SndIsOn()
{
    return SoundMode != sound_off;
}

bool SD_MusIsOn()
{
    return MusicMode != music_off;
}

bool CA_CacheAudioChunk(int sound)
{
    if (!ValidSound(sound))
        return false;
    // An effect already loaded stays as it is: loading it again would lose
    // the first copy.
    if (ASM_Audiosegs[sound].chunk)
        return true;
    char path[64];
    std::snprintf(path, sizeof(path), "%s%s", sounddir, ASM_Soundnames[sound]);
    soundproblem problem;
    ASM_Audiosegs[sound] = ASM_Cache(path, ASM_Soundnames[sound], &problem);
    if (!ASM_Audiosegs[sound].chunk)
        ReportRefused(soundreported[sound], path, problem);
    return true;
}

void CA_LoadAllSounds()
{
    for (int i = 0; i < NUMSOUNDS; i++)
    {
        if (!ASM_Audiosegs[i].chunk)
            CA_CacheAudioChunk(i);
    }
}

void SD_PositionSound(int left, int right)
{
    LeftPosition = left;
    RightPosition = right;
}

int SD_PlaySound(soundnames sound)
{
    if (SoundMode == sound_off)
        return 0;
    int left = LeftPosition, right = RightPosition;
    // Cleared before the checks below, so an effect that is not loaded cannot pass its attenuation
    // on to the next one.
    LeftPosition = RightPosition = 0;
    if (!ValidSound(sound) || !ASM_Audiosegs[sound].chunk)
        return 0;
    int channel = SD_PlayDigitized(sound, left, right);
    // Shifted by one so that channel 0 comes back as 1 and 0 can mean that nothing started.
    return channel < 0 ? 0 : channel + 1;
}

int SD_PlayDigitized(int sound, int left, int right)
{
    if (SoundMode == sound_off || !ValidSound(sound))
        return -1;
    // Started and placed in one go, so its first buffer is already panned.
    ASM_LockMixer();
    // Begins centred at full volume; ASM_PlaySound also resets the recorded panning to 255, so the
    // real placing has to come after it.
    int channel = ASM_PlaySound(ASM_Audiosegs[sound], 0, 0, false);
    if (channel >= 0)
        SD_SetPosition(channel, left, right);
    ASM_UnlockMixer();
    return channel;
}

void SD_SetPosition(int channel, int left, int right)
{
    // Values out of range, and 15 on both sides, leave the channel's panning as it was.
    if (left < 0 || left > 15 || right < 0 || right > 15 || (left == 15 && right == 15))
        return;
    // Turns attenuation into volume in steps of 16: 0 gives 255, 8 gives 127 and 15 gives 15, so
    // the quieter side never drops to zero.
    ASM_SetPanning(channel, static_cast<uint8_t>((15 - left) * 16 + 15),
                   static_cast<uint8_t>((15 - right) * 16 + 15));
}

void SD_StopSound()
{
    if (ASM_IsOpen())
        ASM_HaltSound();
}

uint8_t SD_MixerVolume(uint8_t percent)
{
    return static_cast<uint8_t>(static_cast<int>(percent * 1.28));
}

void SD_ApplyVolumes()
{
    ASM_ChangeVolume(SD_MixerVolume(soundvol), SD_MixerVolume(musicvol));
}

void SD_StartMusic(int music)
{
    if (!ASM_IsOpen() || MusicMode == music_off || music < 0 || music >= NUMMUSICS)
        return;
    char path[64];
    std::snprintf(path, sizeof(path), "%s%s", musicdir, ASM_Musicnames[music]);
    soundproblem problem;
    if (!ASM_PlayMusic(path, &problem))
        ReportRefused(musicreported[music], path, problem);
}

void SD_MusicOn()
{
    if (MusicMode != music_off)
        ASM_ResumeMusic();
}

int SD_MusicOff()
{
    // Only pauses, keeping the piece loaded so that SD_MusicOn can pick it up where it stopped.
    ASM_PauseMusic();
    return 0;
}

void SD_ChannelDone(int channel)
{
    // The mixer holds a single handler, so the pool's own must be called from here; otherwise
    // channels would stay marked in use and ASM_GetFreeChannel would run out.
    ASM_ChannelDone(channel);
    if (channel >= 0 && channel < ASM_MAXCHANNELS)
        channelSoundPos[channel].valid = 0;
}

// Expects the plain channel number, as SD_PlayDigitized returns it, not the channel + 1 of
// SD_PlaySound.
void SD_SetChannelSoundPos(int channel, int32_t x, int32_t y)
{
    if (channel < 0 || channel >= ASM_MAXCHANNELS)
        return;
    soundpos& pos = channelSoundPos[channel];
    // Coordinates are written first and the flag last, so a newly set flag never announces a
    // half-written position.
    pos.x = x;
    pos.y = y;
    pos.valid = 1;
    // A very short effect may have ended on the mixer's thread before the
    // record was written; then nobody else would clear it.
    if (!ASM_ChannelInUse(channel))
        pos.valid = 0;
}
