// The fixed order in which the modules are reset. Each module's own reset
// knows its variables; this file knows only the order.
#include "main/resetall.h"

#include "act1/act1.h"
#include "act2/act2.h"
#include "agent/agent.h"
#include "audio/asm.h"
#include "audio/sd.h"
#include "ca/ca.h"
#include "debug/debugkeys.h"
#include "dir3dspr/dir3dspr.h"
#include "draw/draw.h"
#include "floorceiling/floorceiling.h"
#include "game/game.h"
#include "in/in.h"
#include "inter/inter.h"
#include "main/main.h"
#include "main/records.h"
#include "menu/menu.h"
#include "play/play.h"
#include "pm/pm.h"
#include "shade/shade.h"
#include "state/state.h"
#include "text/text.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"
#include "winmain/clock.h"
#include "winmain/platform.h"

void ResetAllModules()
{
    // The view: its threads must stop before the tables they draw from go.
    Draw_ResetState();
    Floor_ResetState();
    Dir3D_ResetState();
    Shade_ResetState();

    // Sound: the mixer's thread stops with the device.
    SD_ResetState();
    ASM_ResetState();

    // Menus and screens, the game flow, the player and the actors.
    Menu_ResetState();
    Inter_ResetState();
    Text_ResetState();
    Debug_ResetState();
    Play_ResetState();
    Game_ResetState();
    Agent_ResetState();
    Act2_ResetState();
    Actors_ResetState();
    Act1_ResetState();

    // The engine, in the order the shutdown takes it down.
    US_ResetState();
    IN_ResetState();
    PM_ResetState();
    CA_ResetState();
    VH_ResetState();
    VL_ResetState();

    Records_ResetState();
    Main_ResetState();
    Win_ResetState(); // SDL itself goes down
    Clock_ResetState(); // last: the clock counts from zero again
}
