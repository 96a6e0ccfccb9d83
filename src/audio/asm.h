// Mixer channel manager: the audio device, a pool of mixing channels that
// grows on demand, the cached effect samples and the one music stream. Every
// call is harmless while the device is closed, so the game runs silently
// without a sound device or with --nosound.
#pragma once

#include <cstdint>

#include "audio/soundfile.h"

struct Mix_Chunk;

// One cached effect: the decoded chunk and a copy of its name. Both are null
// when nothing is loaded.
struct sample
{
    Mix_Chunk* chunk;
    char* name;
};

constexpr int ASM_MAXCHANNELS = 256; // the pool never grows past this

bool ASM_IsOpen();
// Opens the device (16-bit signed stereo in the machine's byte order at
// `frequency`, `chunksize` sample frames per mixing buffer) with
// `origchannels` channels that may grow to `maxchannels`. False when already
// open, the counts or the rate make no sense (MIN_SAMPLERATE..MAX_SAMPLERATE,
// MIN_AUDIOBUFFER..MAX_AUDIOBUFFER) or the device will not open.
bool ASM_Open(int frequency, int origchannels, int maxchannels, int chunksize, uint8_t sndvol,
              uint8_t musvol, bool reverse);
void ASM_Close();
// The rate the open device runs at; 0 while it is closed.
int ASM_DeviceRate();
// Closes the device and puts the channels, volumes and panning back as the
// program was loaded.
void ASM_ResetState();

// Channel pool. The mixer holds ASM_CurChannels() + 1 channels once the pool
// has grown.
void ASM_AdjustChannels(int n);
int ASM_GetFreeChannel(); // channel, or -1 when every channel is busy
void ASM_ChannelDone(int channel);
int ASM_CurChannels();
bool ASM_ChannelInUse(int channel);
// Replaces the handler the mixer calls when a channel finishes or is halted.
// It runs on the mixer's own thread and must only clear flags.
void ASM_SetChannelDoneHandler(void (*handler)(int channel));

void ASM_HaltSound();
// Plays the music file at path, looping, in place of the music before. The
// file is read whole and checked first (SD_CheckMusic); false when the device
// is closed or the file is missing, refused or will not play, and then
// `problem` (when given) says why, or is empty for a missing file.
bool ASM_PlayMusic(const char* path, soundproblem* problem = nullptr);
void ASM_PauseMusic();
void ASM_ResumeMusic();

// Volumes 0..128; anything above is taken as 128.
void ASM_ChangeVolume(uint8_t sndvol, uint8_t musvol);
uint8_t ASM_SoundVolume();
uint8_t ASM_MusicVolume();
// Swaps left and right of the whole mixed output.
void ASM_ReverseStereo(bool reverse);

// Loads the WAV file at path as an effect. The file is read whole and
// checked first (SD_CheckWave, against the device's rate); an empty sample
// when the device is closed or the file is missing, refused or will not
// load, and then `problem` (when given) says why, or is empty for a missing
// file.
sample ASM_Cache(const char* path, const char* name, soundproblem* problem = nullptr);
void ASM_Uncache(sample& s);
int ASM_PlaySound(sample& s, int angle, uint8_t distance, bool loop);
void ASM_StopChannel(int channel);
// Left and right volume of one channel, 0..255 (255 = full).
void ASM_SetPanning(int channel, uint8_t left, uint8_t right);
// The panning last set on a channel since its sound started (255, 255 when
// none); false for a channel outside the pool.
bool ASM_GetPanning(int channel, uint8_t* left, uint8_t* right);

// Holds the mixer thread off while a sound is started and placed, so that
// not even its first buffer is mixed at the wrong position.
void ASM_LockMixer();
void ASM_UnlockMixer();
