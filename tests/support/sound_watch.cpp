// The effects the game started, read back from the mixer's channels.
#include "support/sound_watch.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "audio/asm.h"
#include "audio/sd.h"
#include "main/params.h"
#include "support/audio_fixtures.h"

// The working directory belongs to the whole process, so the old one is kept for the destructor.
// It changes before the links are made because snddata is a relative path.
SoundWatch::SoundWatch()
{
    oldCwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    std::filesystem::create_directory("snddata");
    // One tone, linked under every effect's name: each loads as a chunk of
    // its own, which is how the channels tell them apart.
    const std::string tone = dir_.file("tone.wav");
    WriteToneWav(tone, 440, 2.0, 11025);
    // Hard links give each name the same file without copying the samples; a name occurring twice
    // would throw here.
    for (int i = 0; i < NUMSOUNDS; i++)
        std::filesystem::create_hard_link(tone, std::string("snddata/") + ASM_Soundnames[i]);

    // SDL reads the driver variable when its audio subsystem starts, so audio is shut down first
    // and started again after the change.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    nosound = false;
    param_samplerate = 11025;
    param_audiobuffer = 1024;
    SoundMode = sound_on;
    SD_Startup();
    CA_LoadAllSounds();
}

SoundWatch::~SoundWatch()
{
    // Sound stops first, and dir_ is deleted only after this body, when the process has left the
    // folder.
    SD_Shutdown();
    StopSdlAudio();
    std::filesystem::current_path(oldCwd_);
}

std::vector<HeardSound> SoundWatch::Playing() const
{
    std::vector<HeardSound> heard;
    // An argument of -1 asks for the channel count and changes nothing.
    int channels = Mix_AllocateChannels(-1);
    for (int c = 0; c < channels; c++)
    {
        if (!Mix_Playing(c))
            continue;
        Mix_Chunk* chunk = Mix_GetChunk(c);
        for (int s = 0; s < NUMSOUNDS; s++)
        {
            if (chunk && ASM_Audiosegs[s].chunk == chunk)
            {
                const soundpos& pos = channelSoundPos[c];
                heard.push_back({static_cast<soundnames>(s), pos.valid != 0, pos.x, pos.y});
                break;
            }
        }
    }
    return heard;
}

std::vector<soundnames> SoundWatch::Sounds() const
{
    std::vector<soundnames> sounds;
    for (const HeardSound& h : Playing())
        sounds.push_back(h.sound);
    return sounds;
}

void SoundWatch::Clear()
{
    SD_StopSound();
}
