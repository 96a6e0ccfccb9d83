// Mixer channel manager. Owns the audio device, the mixing channels and
// their in-use flags, the effect and music volumes and the one music stream.
// It is the only place that talks to the mixer library; it knows nothing of
// sound names, the sound folder or the world.
//
// The mixer calls the channel-done handler on its own thread. The in-use
// flags are the only state the two threads share: the game sets them when it
// takes a channel, the mixer clears them when the channel finishes. No lock
// is taken (the flags are atomic, so each side sees the other's writes); a
// flag cleared a little late only delays the reuse of a channel.
#include "audio/asm.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "main/params.h"
#include "main/quit.h"

namespace
{

bool deviceopen;
int32_t origchannels, maxchannels;
int32_t lastchan;
std::atomic<bool> chanused[ASM_MAXCHANNELS];
constexpr uint8_t VOLUME_AT_LOAD = 128;
uint8_t sndvol = VOLUME_AT_LOAD, musvol = VOLUME_AT_LOAD;
bool reversemode;
Mix_Music* music;
// The music file's bytes and the stream the mixer reads them through, kept
// while the piece plays.
uint8_t* musicbytes;
SDL_RWops* musicrw;
int devicerate;

// Panning last set on each channel, so it can be read back.
uint8_t chanpanleft[ASM_MAXCHANNELS], chanpanright[ASM_MAXCHANNELS];

void ClearChannels()
{
    for (int i = 0; i < ASM_MAXCHANNELS; i++)
    {
        chanused[i] = false;
        chanpanleft[i] = 255;
        chanpanright[i] = 255;
    }
}

// MIDI music is played by the mixer's built-in synthesiser, which needs a
// set of instrument patches. Its own search takes the first timidity.cfg it
// finds, which on many systems is written for another synthesiser and gives
// silence. When the player has not chosen a configuration, use the free
// patch set's, which the built-in synthesiser reads. (A General MIDI sound
// font, where one is installed, is used before either.)
void ChooseMidiPatches()
{
    static const char* const freepats = "/etc/timidity/freepats.cfg";
    if (!std::getenv("TIMIDITY_CFG") && access(freepats, R_OK) == 0)
        setenv("TIMIDITY_CFG", freepats, 0);
}

void FreeMusic()
{
    if (music)
    {
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        music = nullptr;
    }
    if (musicrw)
        SDL_RWclose(musicrw);
    musicrw = nullptr;
    std::free(musicbytes);
    musicbytes = nullptr;
}

// Fills in why the mixer would not take a file, when the caller asked.
void MixerRefused(soundproblem* problem, const char* what)
{
    if (problem)
        std::snprintf(problem->text, sizeof(problem->text), "%s (%s)", what, Mix_GetError());
}

bool ValidChannel(int channel)
{
    return channel >= 0 && channel < ASM_MAXCHANNELS && channel < Mix_AllocateChannels(-1);
}

} // namespace

bool ASM_IsOpen()
{
    return deviceopen;
}

bool ASM_Open(int frequency, int origchans, int maxchans, int chunksize, uint8_t snd, uint8_t mus,
              bool reverse)
{
    if (deviceopen)
        return false;
    // The counts are checked before the device is opened, so that a refused
    // open never leaves the device held with nobody to close it.
    if (maxchans > ASM_MAXCHANNELS || origchans > maxchans || origchans < 0)
        return false;
    // Outside these the device misbehaves: at a rate of 1 the mixer crashes,
    // at -1 closing it never returns.
    if (frequency < MIN_SAMPLERATE || frequency > MAX_SAMPLERATE || chunksize < MIN_AUDIOBUFFER ||
        chunksize > MAX_AUDIOBUFFER)
        return false;

    ChooseMidiPatches();
    // 16-bit samples, as the sound and music files have them: at 8 bits a
    // quiet effect or music at its usual level sits near the noise floor,
    // heard as hiss.
    if (Mix_OpenAudio(frequency, AUDIO_S16SYS, 2, chunksize) < 0)
        return false;
    // The rate the device really runs at is what effects are converted to;
    // the checks of the sound files count on it being in range.
    int obtained = 0, outchannels = 0;
    Uint16 outformat = 0;
    if (!Mix_QuerySpec(&obtained, &outformat, &outchannels) || obtained < MIN_SAMPLERATE ||
        obtained > MAX_SAMPLERATE)
    {
        Mix_CloseAudio();
        return false;
    }
    devicerate = obtained;

    Mix_AllocateChannels(origchans);
    ClearChannels();
    origchannels = origchans;
    lastchan = origchans;
    maxchannels = maxchans;
    if (reverse)
        reversemode = true;
    deviceopen = true;

    ASM_ChangeVolume(snd, mus);
    Mix_ChannelFinished(ASM_ChannelDone);
    return true;
}

void ASM_Close()
{
    if (!deviceopen)
        return;
    FreeMusic();
    Mix_CloseAudio();
    ClearChannels();
    deviceopen = false;
    reversemode = false;
    origchannels = maxchannels = lastchan = 0;
    devicerate = 0;
}

int ASM_DeviceRate()
{
    return deviceopen ? devicerate : 0;
}

void ASM_ResetState()
{
    ASM_Close();
    for (int i = 0; i < ASM_MAXCHANNELS; i++)
    {
        chanused[i] = false;
        chanpanleft[i] = chanpanright[i] = 0;
    }
    sndvol = musvol = VOLUME_AT_LOAD;
}

void ASM_AdjustChannels(int n)
{
    if (!deviceopen || n > maxchannels)
        return;
    int c = std::max(origchannels, n);
    Mix_AllocateChannels(c + 1);
    lastchan = c;
}

int ASM_GetFreeChannel()
{
    if (!deviceopen)
        return -1;
    for (int i = 0; i < maxchannels; i++)
    {
        if (!chanused[i])
        {
            chanused[i] = true;
            if (i >= lastchan)
                ASM_AdjustChannels(i);
            return i;
        }
    }
    return -1;
}

void ASM_ChannelDone(int channel)
{
    // The pool does not shrink here: the mixer's thread must not reallocate.
    if (channel >= 0 && channel < ASM_MAXCHANNELS)
        chanused[channel] = false;
}

int ASM_CurChannels()
{
    return lastchan;
}

bool ASM_ChannelInUse(int channel)
{
    return channel >= 0 && channel < ASM_MAXCHANNELS && chanused[channel];
}

void ASM_SetChannelDoneHandler(void (*handler)(int channel))
{
    if (deviceopen)
        Mix_ChannelFinished(handler);
}

void ASM_HaltSound()
{
    if (!deviceopen)
        return;
    Mix_HaltChannel(-1);
    for (auto& used : chanused)
        used = false;
    ASM_AdjustChannels(0);
}

bool ASM_PlayMusic(const char* path, soundproblem* problem)
{
    soundproblem local;
    if (!problem)
        problem = &local;
    problem->text[0] = 0;
    if (!deviceopen)
        return false;
    FreeMusic();
    // The mixer sees only the bytes read and checked here, never the path:
    // opened by name, a folder would be sized as 2^63 bytes.
    size_t size;
    musicbytes = SD_ReadSoundFile(path, &size, problem);
    if (!musicbytes)
        return false;
    musickind kind = SD_CheckMusic(musicbytes, size, problem);
    if (kind == music_refused)
    {
        FreeMusic();
        return false;
    }
    musicrw = SDL_RWFromConstMem(musicbytes, static_cast<int>(size));
    if (musicrw)
        music = Mix_LoadMUSType_RW(musicrw, kind == music_ogg ? MUS_OGG : MUS_MID, 0);
    if (!music)
    {
        MixerRefused(problem, "will not play");
        FreeMusic();
        return false;
    }
    Mix_VolumeMusic(musvol);
    return Mix_PlayMusic(music, -1) == 0;
}

void ASM_PauseMusic()
{
    if (deviceopen)
        Mix_PauseMusic();
}

void ASM_ResumeMusic()
{
    if (deviceopen)
        Mix_ResumeMusic();
}

void ASM_ChangeVolume(uint8_t snd, uint8_t mus)
{
    if (!deviceopen)
        return;
    sndvol = std::min<uint8_t>(snd, MIX_MAX_VOLUME);
    musvol = std::min<uint8_t>(mus, MIX_MAX_VOLUME);
    Mix_Volume(-1, sndvol);
    Mix_VolumeMusic(musvol);
}

uint8_t ASM_SoundVolume()
{
    return sndvol;
}

uint8_t ASM_MusicVolume()
{
    return musvol;
}

void ASM_ReverseStereo(bool reverse)
{
    if (deviceopen)
        Mix_SetReverseStereo(MIX_CHANNEL_POST, reverse ? 1 : 0);
}

sample ASM_Cache(const char* path, const char* name, soundproblem* problem)
{
    soundproblem local;
    if (!problem)
        problem = &local;
    problem->text[0] = 0;
    sample s{nullptr, nullptr};
    if (!deviceopen)
        return s;
    // The mixer's own reader trusts the header: it is given only bytes that
    // passed the check, and never the path.
    size_t size;
    uint8_t* bytes = SD_ReadSoundFile(path, &size, problem);
    if (!bytes)
        return s;
    if (SD_CheckWave(bytes, size, static_cast<uint32_t>(devicerate), problem))
    {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
        if (rw)
            s.chunk = Mix_LoadWAV_RW(rw, 1);
        if (!s.chunk)
            MixerRefused(problem, "will not load");
    }
    std::free(bytes);
    if (!s.chunk)
        return s;
    size_t len = std::strlen(name) + 1;
    s.name = static_cast<char*>(std::malloc(len));
    CHECKMALLOCRESULT(s.name);
    std::memcpy(s.name, name, len);
    return s;
}

void ASM_Uncache(sample& s)
{
    if (!deviceopen || !s.chunk)
        return;
    Mix_FreeChunk(s.chunk);
    std::free(s.name);
    s.chunk = nullptr;
    s.name = nullptr;
}

int ASM_PlaySound(sample& s, int angle, uint8_t distance, bool loop)
{
    if (!deviceopen || !s.chunk)
        return -1;
    int channel = ASM_GetFreeChannel();
    if (channel < 0)
        return -1;
    Mix_Volume(channel, sndvol);
    if (Mix_PlayChannel(channel, s.chunk, loop ? -1 : 0) < 0)
    {
        chanused[channel] = false;
        return -1;
    }
    chanpanleft[channel] = 255;
    chanpanright[channel] = 255;
    Mix_SetPosition(channel, static_cast<Sint16>(angle), distance);
    Mix_SetReverseStereo(channel, reversemode ? 1 : 0);
    return channel;
}

void ASM_StopChannel(int channel)
{
    if (deviceopen && ValidChannel(channel))
        Mix_HaltChannel(channel);
}

void ASM_SetPanning(int channel, uint8_t left, uint8_t right)
{
    if (!deviceopen || !ValidChannel(channel))
        return;
    // The channel's own swap runs before its panning in the mixer, so on a
    // sound that is alike on both sides it would change nothing; a channel
    // of a reversed device is panned to the other side as well.
    if (reversemode)
        Mix_SetPanning(channel, right, left);
    else
        Mix_SetPanning(channel, left, right);
    chanpanleft[channel] = left;
    chanpanright[channel] = right;
}

bool ASM_GetPanning(int channel, uint8_t* left, uint8_t* right)
{
    if (channel < 0 || channel >= ASM_MAXCHANNELS)
        return false;
    *left = chanpanleft[channel];
    *right = chanpanright[channel];
    return true;
}

void ASM_LockMixer()
{
    if (deviceopen)
        SDL_LockAudio();
}

void ASM_UnlockMixer()
{
    if (deviceopen)
        SDL_UnlockAudio();
}

// Read only by the leak checker of sanitizer builds: the mixer library keeps
// a few bytes of every MIDI piece it loads (its sound-font lookup) and never
// frees them, and Xlib keeps a few strings of the display it opened for a
// real window for the life of the process. They are the libraries', not
// ours; nothing else is excused.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libSDL_mixer-1.2.so\n"
           "leak:libX11.so\n";
}
