// Actor families: the spawners that level setup calls for the object-plane
// codes, and the think and action routines their states name. The states
// themselves are in act2/states.h.
#pragma once

#include "main/records.h"

// Puts every row of the state table back as the program was loaded (actor
// code may change a state's duration while it plays).
void Act2_ResetState();

// Starting hit points by gamestate.difficulty and enemy kind (enemy_t);
// every family's spawner reads its column here.
extern const int16_t starthitpoints[4][NUMENEMIES];

// Soldiers and dogs. dir is the facing 0..3 = east, north, west, south.
void SpawnStand(enemy_t which, int tilex, int tiley, int dir);
void SpawnPatrol(enemy_t which, int tilex, int tiley, int dir);
void SpawnDeadGuard(int tilex, int tiley);
void SpawnDeadSS(int tilex, int tiley);
void SpawnDeadGuy1(int tilex, int tiley);
void SpawnDeadGuy2(int tilex, int tiley);
// Standing: looks and listens for the player.
void T_Stand(objstruct* ob);
// Patrolling along the arrows of the object plane, looking and listening.
void T_Path(objstruct* ob);
// Chasing: closes in, dodges while in sight and decides to open fire.
void T_Chase(objstruct* ob);
// One hitscan shot at the player (an action of the shooting states).
void T_Shoot(objstruct* ob);
// Running at the player and starting the close attack when near.
void T_DogChase(objstruct* ob);
// One close attack (a bite or a blow).
void T_Bite(objstruct* ob);

// Projectiles and effects (projectiles.cpp). The three throws launch one
// projectile from the actor at the player: a needle, a rocket, a burst of
// fire.
void T_SchabbThrow(objstruct* ob);
void T_GiftThrow(objstruct* ob);
void T_FakeFire(objstruct* ob);
// One step of a projectile's flight, or the end of it at a wall or at the
// player.
void T_Projectile(objstruct* ob);
// True when the projectile's square touches no wall, door that is not fully
// open, or blocking static.
bool ProjectileTryMove(objstruct* ob);
// A puff of smoke where a rocket flies.
void A_Smoke(objstruct* ob);
// The blast of an explosion: it hurts a player within a tile and a bit.
void A_Explode(objstruct* ob);
// Burns a player standing on the actor's tile (a think, every frame).
void T_Burn(objstruct* ob);
// Lays the looping burning effect over the actor's tile.
void A_TaxiMorph(objstruct* ob);
// A bullet puff where a shot of the player's struck a wall; the actor is
// not used.
void T_BulletPuff(int32_t x, int32_t y, objstruct* actor);

// Gunner bosses.
void SpawnBoss(int tilex, int tiley);
void SpawnGretel(int tilex, int tiley);
void SpawnGorvath(int tilex, int tiley);
void SpawnGorvathB(int tilex, int tiley);
void SpawnMask(int tilex, int tiley);
void A_MechaSound(objstruct* ob);
void A_FinalMorph(objstruct* ob);

// Civilians, hostages, the junker and the dancer.
void SpawnLab(int tilex, int tiley);
void SpawnCrate(int tilex, int tiley);
void SpawnHotDog(int tilex, int tiley);
void SpawnHostageA(int tilex, int tiley);
void SpawnHostageB(int tilex, int tiley);
void SpawnHostageC(int tilex, int tiley);
void SpawnJunker(int tilex, int tiley);
// GHOST_FIRE a fire, GHOST_DANCER the dancer, GHOST_LIGHT a flickering light.
void SpawnGhosts(int kind, int tilex, int tiley);
void T_Civilian(objstruct* ob);
void T_Distressed(objstruct* ob);
void T_Rescue(objstruct* ob);
void T_Strip(objstruct* ob);

// Scenery actors.
void SpawnBrkColumn(int tilex, int tiley);
void SpawnShower(int tilex, int tiley);
void SpawnCandles(int tilex, int tiley);
void SpawnRockA(int tilex, int tiley);
void SpawnRockB(int tilex, int tiley);
void SpawnBush(int tilex, int tiley);
void SpawnPiss(int tilex, int tiley);
void SpawnTrap(int tilex, int tiley);
void SpawnTaxi(int tilex, int tiley);
void SpawnBrnTaxi(int tilex, int tiley);
void SpawnMeat(int tilex, int tiley);
void SpawnArcade(int tilex, int tiley);
void SpawnVent(int tilex, int tiley);
void SpawnBrnCar(int tilex, int tiley);
void SpawnCopCar(int tilex, int tiley);
void SpawnChair(int tilex, int tiley);
void SpawnBrnCopCar(int tilex, int tiley);
void SpawnWell(int tilex, int tiley);
void SpawnLabCorpse1(int tilex, int tiley);
void SpawnLabCorpse2(int tilex, int tiley);
void SpawnArcadeB(int tilex, int tiley);
void SpawnGlass(int tilex, int tiley);
void SpawnSoda(int tilex, int tiley);
void SpawnSodaB(int tilex, int tiley);
void SpawnSynth(int tilex, int tiley);
void SpawnBike(int tilex, int tiley);
void SpawnBarrela(int tilex, int tiley);
void SpawnBarrelb(int tilex, int tiley);
void SpawnBarrelc(int tilex, int tiley);
void SpawnBarreld(int tilex, int tiley);
void SpawnBarrele(int tilex, int tiley);
void A_CarMorph(objstruct* ob);

// Throwing bosses.
void SpawnSchabbs(int tilex, int tiley);
void SpawnQueen(int tilex, int tiley);
void SpawnMisty(int tilex, int tiley);
void SpawnGift(int tilex, int tiley);
void SpawnFat(int tilex, int tiley);
void T_Schabb(objstruct* ob);
void T_Queen(objstruct* ob);
void T_Misty(objstruct* ob);
void T_Gift(objstruct* ob);
void T_Fat(objstruct* ob);
void A_Birth(objstruct* ob);
void A_Mecha2Sound(objstruct* ob);

// Close-combat specials.
void SpawnFakeGorvath(int tilex, int tiley);
void SpawnCheshyre(int tilex, int tiley);
void SpawnCar(int tilex, int tiley);
void SpawnParasite(int tilex, int tiley);
void T_Surprise(objstruct* ob);
void A_FakeMorph(objstruct* ob);
void T_Fake(objstruct* ob);
void T_Tentacle(objstruct* ob);
