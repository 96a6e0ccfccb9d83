// Scenes with one boss or creature, and the record of an attack.
#include "support/boss_scene.h"

#include "agent/agent.h"
#include "draw/draw.h"
#include "play/doactor.h"
#include "state/state.h"
#include "support/actor_scene.h"
#include "support/level_fixture.h"

namespace
{
constexpr uint16_t PLAYER_NORTH = 19;
} // namespace

objstruct* PlaceBoss(TestLevel& level, uint16_t code, int difficulty)
{
    level.WalledRoom();
    level.Object(10, 10) = code;
    level.Object(14, 10) = PLAYER_NORTH;
    level.Wall(12, 10) = 1; // no line between them until the test gives one
    gamestate.difficulty = static_cast<int16_t>(difficulty);
    BuildFromFixedStart(level);
    BuildTables();
    gamestate.health = 100;
    gamestate.score = 0;
    tics = 1;
    return player->next;
}

int CountClass(actorclass cls)
{
    int n = 0;
    for (objstruct* ob = player->next; ob; ob = ob->next)
        n += ob->objclass == cls;
    return n;
}

std::string AttackEvents(objstruct* ob, statestruct* attack, statestruct* after, int frametics,
                         int* length)
{
    struct Kind
    {
        actorclass cls;
        char letter;
    } const kinds[] = {
        {cls_giftrocket, 'R'}, {cls_needle, 'N'}, {cls_fire, 'F'}, {cls_parasite, 'P'}};

    std::string events;
    NewState(ob, attack);
    tics = frametics;
    int elapsed = 0;
    for (int frame = 0; frame < 1000 && ob->state != after; frame++)
    {
        int before[4];
        for (int k = 0; k < 4; k++)
            before[k] = CountClass(kinds[k].cls);
        madenoise = 0;
        DoActor(ob);
        elapsed += frametics;
        if (madenoise)
            events += 'S';
        for (int k = 0; k < 4; k++)
            events.append(static_cast<size_t>(CountClass(kinds[k].cls) - before[k]),
                          kinds[k].letter);
    }
    if (length)
        *length = elapsed;
    tics = 1;
    return events;
}
