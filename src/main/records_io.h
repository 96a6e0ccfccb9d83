// File layouts of the game records: the packed little-endian byte images
// that saved games store. Each record is written and read field by field;
// pointer fields are passed in and out as the 32-bit values the file holds,
// so the caller decides how a pointer is encoded (a state offset, an objlist
// index, a spotvis index).
#pragma once

#include <cstddef>
#include <cstdint>

#include "main/records.h"

constexpr size_t OBJSTRUCT_BYTES = 73;
constexpr size_t STATESTRUCT_BYTES = 17;
constexpr size_t STATSTRUCT_BYTES = 13;
constexpr size_t DOORRECORD_BYTES = 10;
constexpr size_t GAMESTATE_BYTES = 313;
constexpr size_t SCORERECORD_BYTES = 66;

// Byte offsets of the pointer-valued fields of the actor record.
constexpr size_t OBJ_STATE_OFFSET = 10;
constexpr size_t OBJ_NEXT_OFFSET = 65;
constexpr size_t OBJ_PREV_OFFSET = 69;

// The 32-bit values that stand in a record's pointer fields in a file.
struct objlinks
{
    int32_t state;
    uint32_t next;
    uint32_t prev;
};

void PackObj(const objstruct& o, const objlinks& links, uint8_t out[OBJSTRUCT_BYTES]);
// Fills every field but state, next and prev, which come back in links.
void UnpackObj(const uint8_t in[OBJSTRUCT_BYTES], objstruct& o, objlinks& links);

void PackState(const statestruct& s, uint32_t think, uint32_t action, uint32_t next,
               uint8_t out[STATESTRUCT_BYTES]);

void PackStatic(const statstruct& s, uint32_t spot, uint8_t out[STATSTRUCT_BYTES]);
// Fills every field but spot, whose stored value comes back.
uint32_t UnpackStatic(const uint8_t in[STATSTRUCT_BYTES], statstruct& s);

void PackDoor(const doorrecord& d, uint8_t out[DOORRECORD_BYTES]);
void UnpackDoor(const uint8_t in[DOORRECORD_BYTES], doorrecord& d);

void PackGameState(const gamestruct& g, uint8_t out[GAMESTATE_BYTES]);
// The three texts are always left zero-terminated, whatever the file holds.
void UnpackGameState(const uint8_t in[GAMESTATE_BYTES], gamestruct& g);

void PackScore(const scorerecord& s, uint8_t out[SCORERECORD_BYTES]);
// The name is always left zero-terminated, whatever the file holds.
void UnpackScore(const uint8_t in[SCORERECORD_BYTES], scorerecord& s);
