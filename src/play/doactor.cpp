// The per-frame step of one actor: the state machine that turns the state
// tables into behaviour. The play loop calls it for the player first and then
// for every actor along the active list. It touches only the actor's own
// record and its actorat cell; what thinks and actions do is theirs.
#include "play/doactor.h"

#include "state/state.h"

void DoActor(objstruct* ob)
{
    // An actor nobody has seen or alerted waits while its area is cut off.
    if (ob->activity == act_inarea && !AreaLinked(ob->area))
        return;

    // Off the grid while it runs, so its own cell does not block it.
    if (!(ob->flags & (OBF_YIELDGRID | OBF_NOTINGRID)))
        actorat[ob->tilex][ob->tiley] = nullptr;

    if (ob->tickcount)
    {
        ob->tickcount = static_cast<int16_t>(ob->tickcount - tics);
        // A long frame may run out several states; each one's action runs.
        while (ob->tickcount <= 0)
        {
            if (ob->state->action)
            {
                ob->state->action(ob);
                if (!ob->state)
                {
                    RemoveObj(ob);
                    return;
                }
            }

            ob->state = ob->state->nextstate;
            if (!ob->state)
            {
                RemoveObj(ob);
                return;
            }

            if (!ob->state->duration)
            {
                ob->tickcount = 0;
                break;
            }
            ob->tickcount = static_cast<int16_t>(ob->tickcount + ob->state->duration);
        }
    }

    if (ob->state->think)
    {
        ob->state->think(ob);
        if (!ob->state)
        {
            RemoveObj(ob);
            return;
        }
    }

    if (ob->flags & OBF_NOTINGRID)
        return;
    // A corpse or other passable actor gives way to whatever holds the cell.
    if ((ob->flags & OBF_YIELDGRID) && actorat[ob->tilex][ob->tiley])
        return;
    actorat[ob->tilex][ob->tiley] = ob;
}
