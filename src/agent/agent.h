// The player: placing it at the level start, its think routines, movement
// and collision, weapons and attacks, the use button, what its movement
// tells the rest of the game (where it stands in fine units, how fast it
// runs, whether it made noise), and the inventory routines actors call when
// they hurt the player or are killed.
#pragma once

#include <cstdint>

#include "main/records.h"

// ---------------------------------------------------------------------------
// Movement and collision (agent.cpp)

constexpr int32_t PLAYERSIZE = 0x5800;   // half-width of the player's square box
constexpr int32_t MINACTORDIST = 0x8400; // clearance to a solid actor's centre, per axis
constexpr int32_t MAXTHRUST = 0xAFFF;    // the most one Thrust may move
constexpr int ANGLESCALE = 20;           // control units per degree of turning

// Places the player on its start tile; dir 0..3 faces north, east, south,
// west.
void SpawnPlayer(int tilex, int tiley, int dir);
void T_Player(objstruct* ob);
// Turning, side-stepping and walking from this frame's controls.
void ControlMovement(objstruct* ob);
// One clipped move of the player along angle (degrees) by speed, and the
// bookkeeping that goes with every move: the weapon bob, the tile, the
// area and the exit trigger.
void Thrust(int angle, int32_t speed);
// Moves by (xmove, ymove), sliding along what blocks the whole move.
void ClipMove(objstruct* ob, int32_t xmove, int32_t ymove);
// Whether the actor's present position is one the player may stand on.
bool TryMove(objstruct* ob);
// The exit trigger of the last level: the victory run starts.
void VictoryTile();
// The sign-magnitude product a recorded demo moves by: truncates toward
// zero, and takes +-1.0 as just under one.
int32_t FixedByFracOrig(int32_t a, int32_t b);

// The player's position in 1/256 tile (x >> 8, y >> 8), refreshed after
// every move; the line-of-sight test works in these units.
extern uint16_t plux, pluy;
// Sum of the speeds the player asked for this tic; 8000 or more is running,
// which spoils an enemy's aim.
extern int32_t thrustspeed;
// Set by anything loud during a frame (shots, bites, barks, explosions);
// the play loop clears it at the start of every frame.
extern uint8_t madenoise;
// Turning input not yet worth a whole degree; cleared when play starts.
extern int16_t anglefrac;
// Debug: the player walks through walls (never out of the map).
extern bool noclip;

// Puts the player's module back as the program was loaded: no face timer,
// noise, thrust or turn left over, the cheats off, the shot generator at 0.
void Agent_ResetState();

// ---------------------------------------------------------------------------
// Weapons and attacks (weapons.cpp)

// The generator for the size of a shot's spread (0..32767), apart from the
// game's random table; seeded when a level is set up.
extern uint32_t shotrandstate;
void SeedShotRand(uint32_t seed);
int ShotRand();

// One step of an attack: how long it lasts, what it does, the weapon frame
// shown meanwhile.
enum attackcode : int8_t
{
    atk_end = -1,
    atk_none = 0,
    atk_fire = 1,
    atk_knife = 2,
    atk_repeat = 3,     // back two steps while the fire button is held
    atk_repeatfire = 4, // the same, then fire
};
struct atkinf
{
    int8_t tics;
    int8_t attack; // attackcode
    int8_t frame;
};
constexpr int ATTACKSTEPS = 14;
extern const atkinf attackinfo[NUMWEAPONS][ATTACKSTEPS];

constexpr int32_t KNIFEREACH = 0x18000; // depth the knife (and the use button) reach
constexpr int32_t SHOTSTEP = 2048;      // a ray's step, 1/32 tile
constexpr int32_t SHOTREACH = 0x4000;   // a ray hits an actor this close on both axes

// The number keys, the status bar's weapon and counter, and the knife when
// the gun in hand runs dry.
void CheckWeaponChange();
void Cmd_Fire();
void T_Attack(objstruct* ob);
void KnifeAttack(objstruct* ob);
void GunAttack(objstruct* ob);
// The ammunition counter the weapon uses; null for the knife (and for no
// weapon at all).
int16_t* AmmoOf(int weapon);

// ---------------------------------------------------------------------------
// The use button (use.cpp)

// Every tic while the use button is down: log discs, push walls, the exit
// switch, the people in front of the player, doors.
void Cmd_Use();
// The tile in front of the player (by its angle) and the push direction
// (0 north, 1 east, 2 south, 3 west) that goes with it.
void FacingTile(int* tilex, int* tiley, int* dir);
// The nearest shootable actor drawn in the middle of the last frame (null
// when none); the knife and the use button act on it.
objstruct* TargetInView();
// The doctor and the three vendors (vendors.cpp): the offer, the answer
// and the sale.
void UseVendor(objstruct* person);
// A box of text over the frozen play view, in the menu font, left when any
// key or button is pressed (the traders' offers, the secret key
// combinations); the next frame paints over it.
void ShowPlayMessage(const char* text);

// ---------------------------------------------------------------------------
// Inventory routines the actors call (pickups.cpp)

// The player loses health; `attacker` (null for traps) is remembered as the
// last one to hurt the player, and as the killer when health runs out.
void TakeDamage(int points, objstruct* attacker);
// Adds to the score (negative for penalties and purchases).
void GivePoints(int32_t points);

// ---------------------------------------------------------------------------
// The victory run and the death camera (victory.cpp)

// The player's state while the death camera watches: it does nothing.
extern statestruct s_deathcam;

// Creates the runner of the victory run at the player's position (or,
// with no record free for it, wins the game at once).
void SpawnToviVictory();
// Every tic of the victory run in place of the player's own behaviour: the
// view turns south and backs away north.
void VictorySpin();
// The runner's states: running along, leaping, the yell, and the end.
void T_ToviRun(objstruct* ob);
void T_ToviJump(objstruct* ob);
void T_ToviYell(objstruct* ob);
void T_ToviDone(objstruct* ob);
// The last death state of a final boss: the first time the death camera,
// the second time victory.
void A_GameOver(objstruct* ob);
// The end of the gift's death: the level is completed.
void A_StartDeathCam(objstruct* ob);
// True when the square of the player's size round the actor touches no
// wall, door that is not fully open, or blocking static.
bool CheckPosition(objstruct* ob);
