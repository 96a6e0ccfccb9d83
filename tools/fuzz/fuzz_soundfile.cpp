// Fuzz target: a sound effect's file, from the folder to the mixer. The
// input is written as an effect's .wav in snddata/ and loaded with the
// game's own CA_CacheAudioChunk: read whole, checked, and, when the check
// takes it, decoded and converted by the real mixer (SDL_mixer on SDL's
// dummy audio driver), started on a channel and stopped. The first byte
// picks the device's rate among the lowest, the usual and the highest, so
// that conversions both ways are reached. The same bytes go to the music
// check. A file the check passes must never crash the mixer or make it ask
// for more memory than the fuzzer allows.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "audio/asm.h"
#include "audio/sd.h"
#include "audio/soundfile.h"
#include "fuzz_common.h"
#include "main/params.h"

namespace
{

int openrate;

void OpenAt(int rate)
{
    if (rate == openrate)
        return;
    SD_Shutdown();
    param_samplerate = rate;
    param_audiobuffer = MIN_AUDIOBUFFER; // a short wait when the device closes
    SD_Startup();
    if (!ASM_IsOpen())
        std::abort();
    openrate = rate;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFileArguments(argc, argv, 0);
    FuzzSetUp(true);
    // The log's line for every refused file is not wanted here (libFuzzer
    // reports on standard error).
    if (!std::freopen("/dev/null", "w", stdout))
        std::abort();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_NOPARACHUTE) < 0)
        std::abort();
    std::filesystem::create_directory("snddata");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > SOUNDFILE_MAXBYTES)
        return 0;
    static const int rates[] = {MIN_SAMPLERATE, DEFAULT_SAMPLERATE, MAX_SAMPLERATE};
    OpenAt(rates[data[0] % 3]);
    data++;
    size--;

    soundproblem problem;
    SD_CheckMusic(data, size, &problem);

    FuzzWriteFile("snddata/HALTSND.wav", data, size);
    CA_CacheAudioChunk(HALTSND);
    sample& s = ASM_Audiosegs[HALTSND];
    if (s.chunk)
    {
        int channel = ASM_PlaySound(s, 0, 0, false);
        if (channel >= 0)
            ASM_StopChannel(channel);
        ASM_Uncache(s);
    }
    return 0;
}
