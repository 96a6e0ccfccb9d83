// Storage of the actor state table, made from the rows of act2/states.def,
// and the saved-game offsets of its states. Rows that only hold a place are
// never entered by any actor: they keep the offsets of the rows after them.
#include "act2/states.h"

#include "act2/act2.h"
#include "agent/agent.h"
#include "state/state.h"

namespace
{

constexpr statestruct* NextState(statenum next, statenum self)
{
    if (next == ST_end)
        return nullptr;
    return &statetable[next == ST_same ? self : next];
}

} // namespace

constinit statestruct statetable[NUMSTATES] = {
#define STATE(name, rotation, shape, tics, think, action, next)                                    \
    {rotation, shape, tics, think, action, NextState(ST_##next, ST_##name)},
#include "act2/states.def"
#undef STATE
};

static_assert(sizeof(statetable) / sizeof(statetable[0]) == NUMSTATES);

int32_t StateIndex(const statestruct* state)
{
    for (int32_t i = 0; i < NUMSTATES; i++)
    {
        if (state == &statetable[i])
            return i;
    }
    return -1;
}

static bool StateToOffset(const statestruct* state, int32_t base, int32_t* offset)
{
    int32_t index = StateIndex(state);
    if (index < 0)
        return false;
    *offset = (index - base) * STATE_RECORD_SIZE;
    return true;
}

static bool StateFromOffset(int32_t offset, int32_t base, statestruct** state)
{
    if (offset % STATE_RECORD_SIZE != 0)
        return false;
    int64_t index = static_cast<int64_t>(base) + offset / STATE_RECORD_SIZE;
    if (index < 0 || index >= NUMSTATES)
        return false;
    *state = &statetable[index];
    return true;
}

bool ActorStateToOffset(const statestruct* state, int32_t* offset)
{
    return StateToOffset(state, ST_grdstand, offset);
}

bool ActorStateFromOffset(int32_t offset, statestruct** state)
{
    return StateFromOffset(offset, ST_grdstand, state);
}

bool PlayerStateToOffset(const statestruct* state, int32_t* offset)
{
    return StateToOffset(state, ST_player, offset);
}

bool PlayerStateFromOffset(int32_t offset, statestruct** state)
{
    return StateFromOffset(offset, ST_player, state);
}
