// Sound and music interface: effects played plainly or at a world position,
// music pieces, sound and music modes.
#pragma once

#include <atomic>
#include <cstdint>

#include "audio/asm.h"
#include "audio/sounds.h"

enum SDMode : int32_t
{
    sound_off = 0,
    sound_on = 1,
};

enum SMMode : int32_t
{
    music_off = 0,
    music_on = 1,
};

constexpr int NUMMUSICS = 37;

extern SDMode SoundMode;
extern SMMode MusicMode;

// The player's volumes in percent (0..100) and whether left and right are
// swapped; the audio settings screen and the configuration file keep them.
extern uint8_t soundvol, musicvol;
extern bool reversestereo;

// The sound folder beside the working directory; music lives there too.
extern const char* const sounddir;
extern const char* const musicdir;
extern const char* const ASM_Musicnames[NUMMUSICS];
extern sample ASM_Audiosegs[NUMSOUNDS];

// Attenuation of the next effect on each side, 0 (full) .. 15; every
// SD_PlaySound takes them and resets them to 0.
extern int32_t LeftPosition, RightPosition;

// Where the positioned sound playing on a channel sits (16.16), so it can be
// re-panned as the player moves. The mixer's thread clears `valid` when the
// channel finishes.
struct soundpos
{
    std::atomic<int32_t> valid;
    int32_t x, y;
};
extern soundpos channelSoundPos[ASM_MAXCHANNELS];

void SD_Startup();
void SD_Shutdown();
// Frees the samples, closes the device and puts the modes and positions
// back as the program was loaded.
void SD_ResetState();

bool SD_SetSoundMode(SDMode mode);
bool SD_SetMusicMode(SMMode mode);
bool SD_SndIsOn();
bool SD_MusIsOn();

// Loads one effect (false for a number past the last effect); a missing,
// unreadable or malformed file leaves that effect silent. A file that is
// there but cannot be played gets one line in the log, once a run; a
// missing one none. The same holds for music (SD_StartMusic).
bool CA_CacheAudioChunk(int sound);
// Loads every effect not loaded yet, retrying those that failed before.
void CA_LoadAllSounds();

void SD_PositionSound(int left, int right);
// Plays an effect at full volume; channel + 1, or 0 when nothing started.
int SD_PlaySound(soundnames sound);
int SD_PlayDigitized(int sound, int left, int right);
void SD_SetPosition(int channel, int left, int right);
void SD_StopSound();

// Hands the two volumes to the mixer, whose scale is 0..128: each
// percentage times 1.28, cut to a whole number (100 gives 128, 99 gives 126).
void SD_ApplyVolumes();
uint8_t SD_MixerVolume(uint8_t percent);

void SD_StartMusic(int music);
void SD_MusicOn();
int SD_MusicOff();

// Called by the mixer (on its own thread) when a channel finishes.
void SD_ChannelDone(int channel);
// Remembers the world position of the sound just started on `channel`.
void SD_SetChannelSoundPos(int channel, int32_t x, int32_t y);

// Positional sound; lives with the world code (game/positional_sound.cpp).
// Plays an effect placed left and right by its 16.16 world position.
void PlaySoundLocGlobal(soundnames sound, int32_t gx, int32_t gy);
