// Saved games: the game data of a slot file (after the slot's 32-byte name)
// written from the world and read back into it, its checksum, the disk
// animation shown meanwhile, and the slot files themselves. A saved game is
// outside input: a file is read and checked whole before anything of the
// world is touched, and a file that is short, damaged beyond its checksum
// or hostile is refused with a message saying why. A slot file is replaced
// whole or not at all.
#pragma once

#include <cstddef>
#include <cstdint>

#include "main/records.h"
#include "main/records_io.h"

// A slot file: the slot's name, zero-terminated, in the first 32 bytes (at
// most 31 characters; the bytes after the terminator mean nothing), then
// the game data.
constexpr size_t SAVEHEADER_BYTES = 32;
constexpr size_t SAVENAME_CHARS = SAVEHEADER_BYTES - 1;

// The game data: the game state, the level statistics, the wall and
// blocking grids, the area links, every actor (the player first, then an
// end record), the statics, the doors, the push wall, the checksum and the
// music position.
constexpr size_t LEVELRATIOS_BYTES = 24 * 4 * 4; // 24 levels of four int32
constexpr size_t PWALL_BYTES = 2 + 1 + 2 + 2 + 1 + 2;
constexpr size_t SAVEGAME_FIXED_BYTES = GAMESTATE_BYTES + LEVELRATIOS_BYTES + MAPAREA +
                                        2 * MAPAREA + AREA_LIMIT * AREA_LIMIT + AREA_LIMIT + 2 +
                                        STATIC_LIMIT * STATSTRUCT_BYTES + 2 * DOOR_LIMIT +
                                        DOOR_LIMIT * DOORRECORD_BYTES + PWALL_BYTES + 4 + 4;
// The player, every other actor the pool holds, and the end record.
constexpr size_t SAVEGAME_MAX_BYTES = SAVEGAME_FIXED_BYTES + (ACTOR_LIMIT + 1) * OBJSTRUCT_BYTES;
constexpr size_t SAVEFILE_MAX_BYTES = SAVEHEADER_BYTES + SAVEGAME_MAX_BYTES;

// Where the disk of the working box turns while a slot is written or read
// from the load and save screens.
constexpr int DISKANIM_X = 104;
constexpr int DISKANIM_Y = 85;

// The message of a saved game whose checksum is wrong; it still loads.
extern const char* const CORRUPT_SAVE_TEXT;

// What loading a file whose checksum is wrong does before the penalty: by
// default the corruption message, kept on the screen until a key is
// pressed. A program without a screen (the fuzz target) puts its own here.
extern void (*TellDamagedSave)();
void ShowDamagedSave();

// For i = 0 .. length - 2, the sum of byte[i] XOR byte[i + 1], added to
// `sum`; a one-byte item adds nothing.
int32_t DoChecksum(const uint8_t* bytes, size_t length, int32_t sum);

// Unless x and y are both 0: the next frame of the turning disk at (x, y),
// shown at once.
void DiskFlopAnim(int x, int y);

// Whether the game can be recorded now: a level being played, the player
// alive, no ending running (the death camera's view and the victory run
// leave nothing that a saved game could take up again).
bool GameCanBeSaved();

// Writes the game data of the world into `out` (SAVEGAME_MAX_BYTES at
// least) and returns its length; 0 when the world holds what no saved game
// can store (an actor state outside the state table), with the reason in
// SavedGameError().
size_t SaveTheGame(uint8_t* out, int x, int y);

// Reads game data back into the world: the level rebuilt from the map file,
// then overwritten with the saved world. The caller sets `loadedgame`
// first. False when the data is refused; the world is then untouched and
// SavedGameError() tells why. A checksum that does not match is no refusal:
// the corruption message is shown and the player loses score, lives and
// weapons, and the game goes on.
bool LoadTheGame(const uint8_t* data, size_t length, int x, int y);

// The slot files. Writing builds the whole file (the name, then the game
// data) and replaces the slot's file only once all of it is on the disk;
// the old file is kept when anything fails. Reading takes the whole file
// and loads the game data after the name. Both return false with the reason
// in SavedGameError().
bool WriteSavedGame(const char* filename, const char* slotname, int x, int y);
bool ReadSavedGame(const char* filename, int x, int y);

// Why the last write or read was refused, in lines short enough for a
// message box.
const char* SavedGameError();

// The module's part of Main_ResetState: the disk's frame and the last
// error forgotten, the buffers cleared, the damaged-file message the
// default one.
void MainL_ResetSavedGames();
