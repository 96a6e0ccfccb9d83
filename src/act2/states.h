// The one table of every actor state, written once as a list of rows in
// act2/states.def, in saved-game order. From the list come the index of
// each state (ST_grdstand), the name code uses directly (s_grdstand, a
// reference into the table: NewState(ob, &s_grdchase1)) and the table
// itself. The table is writable because some spawners lengthen a death step
// at run time.
#pragma once

#include <cstdint>

#include "main/codes_sprites.h"
#include "main/records.h"

enum statenum : int32_t
{
#define STATE(name, ...) ST_##name,
#include "act2/states.def"
#undef STATE
    // Not a state but the count, 787, which it holds because it comes last and counting starts at
    // 0. It sizes the table and marks the first number past its end, so statetable[NUMSTATES] is
    // not a row. A name added after it would number a row the array does not have.
    NUMSTATES
};

// The two next states a row may name besides a real one: "same" stays in
// the state, "end" removes the actor.
constexpr statenum ST_same = static_cast<statenum>(-1);
constexpr statenum ST_end = static_cast<statenum>(-2);

extern statestruct statetable[NUMSTATES];

#define STATE(name, ...) inline statestruct& s_##name = statetable[ST_##name];
#include "act2/states.def"
#undef STATE

// Size of one state record in a saved game.
constexpr int32_t STATE_RECORD_SIZE = 17;

// Index of a state in the table, or -1 for a state that is not in it (the
// death camera's state, a null pointer).
int32_t StateIndex(const statestruct* state);

// Saved-game offsets. An actor's state is counted from s_grdstand (states
// before it give negative offsets), the player's from s_player. Turning a
// state into an offset fails for a state outside the table. Turning an offset
// back fails when it is not a whole number of records or lands outside the
// table: offsets come from saved games, which are outside input.
bool ActorStateToOffset(const statestruct* state, int32_t* offset);
// Reverses ActorStateToOffset. Offset 0 gives s_grdstand, 17 gives s_grdpath1 and -306 gives
// s_rocket; the largest that fits is 13056, s_attack. 20 is refused as no whole number of records,
// -323 and 13073 as one record outside the table. Test the result before using the pointer.
// Success shows only that the row exists, not that it suits the actor's class.
bool ActorStateFromOffset(int32_t offset, statestruct** state);
// Counts from s_player, so s_player gives 0 and s_attack 17. Rows before the player give negative
// values: s_grdstand would be (18 - 785) * 17 = -13039. The offset has to be read back with
// PlayerStateFromOffset; the actor version would turn the 17 of an attacking player into a guard's
// path row.
bool PlayerStateToOffset(const statestruct* state, int32_t* offset);
// The table's limits, seen from s_player, are -13345 (s_rocket, 785 rows back) and 17 (s_attack).
// The checks concern the table and not the player, so an offset such as -13039 is within range and
// yields s_grdstand; a caller that wants one of the player's own two states has to compare for
// them itself.
bool PlayerStateFromOffset(int32_t offset, statestruct** state);
