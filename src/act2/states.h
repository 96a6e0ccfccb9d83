// The one table of every actor state. Saved games store an actor's state as
// its byte offset from s_grdstand (the player's from s_player) in records of
// 17 bytes, so the order of this table and its size are fixed: a new state
// goes nowhere in the middle, and no row is ever removed. The table is
// writable because some spawners lengthen a death step at run time.
//
// Each state has an index (ST_grdstand) and a name that code uses directly
// (s_grdstand, a reference into the table): NewState(ob, &s_grdchase1).
#pragma once

#include <cstdint>

#include "main/records.h"

// Numbers the actor states and gives each number a directly usable name, so that game code, the
// state table and saved games agree on one order. An enumerator is a row number in statetable; the
// matching s_ reference binds to that row, and spawners and thinks pass its address to SpawnNewObj
// and NewState. The conversion functions at the end turn such a row pointer into a byte distance
// from a fixed row, and turn a distance back into a row. The enumerators, the rows and the
// references must stay in step, because the number is all that ties a name to its row.
enum statenum : int32_t
{
    // Counting starts at 0 here and no enumerator sets its own value, so a state's number is
    // simply how many names stand before it. The signed underlying type matters when two numbers
    // are subtracted: ST_rocket - ST_grdstand is 0 - 18 = -18, which times 17 gives the saved
    // offset -306, the lowest an actor can have.
    ST_rocket,
    ST_smoke1,
    ST_smoke2,
    ST_smoke3,
    ST_smoke4,
    ST_boom1,
    ST_boom2,
    ST_boom3,
    ST_puff1,
    ST_puff2,
    ST_puff3,
    ST_puff4,
    // Numbers 12 and 13 are the two corpse rows that lie before the guard. An actor in one of them
    // therefore has a negative saved offset: (12 - 18) * 17 = -102 for this one and -85 for the
    // next. Code that reads offsets must not treat a negative value as an error.
    ST_deadguy1,
    ST_deadguy2,
    ST_rocka,
    ST_rockb,
    ST_bush,
    ST_piss,
    // Number 18, and the zero point of actor offsets, so an insertion shifts different offsets
    // depending on the side it falls on. A row put in after this one adds 17 to the offset of each
    // row behind it. A row put in before it moves the zero point too: placed between ST_smoke4 and
    // ST_boom1 it leaves ST_boom1 at -221 but changes ST_rocket from -306 to -323.
    ST_grdstand,
    // The digit in a name is not a distance. The rows ending in s take numbers of their own, so
    // the six path rows run 19 to 24 and ST_grdpath1 + 2 is ST_grdpath2, not ST_grdpath3. The six
    // chase rows of the soldiers and the dog are laid out the same way.
    ST_grdpath1,
    ST_grdpath1s,
    ST_grdpath2,
    ST_grdpath3,
    ST_grdpath3s,
    ST_grdpath4,
    // Two pain rows stand between the path and the shoot rows in the guard, officer, dude, mutant,
    // SS and bb groups. The dog and the bosses have none, so code that picks a pain row has to
    // choose by class and needs a case for actors without one.
    ST_grdpain,
    ST_grdpain1,
    // Number 27, nine past the guard's stand row. The same distance of nine holds for the officer,
    // dude, mutant, SS and bb, but it is a result of their equal path and pain rows, not a rule to
    // compute with: the dog has no stand row and the bosses are laid out differently.
    ST_grdshoot1,
    ST_grdshoot2,
    ST_grdshoot3,
    ST_grdshoot4,
    ST_grdshoot5,
    ST_grdshoot6,
    ST_grdshoot7,
    // The guard has seven shoot rows where the other five soldier groups have nine, so its chase
    // begins 16 past its stand row (34 - 18) and theirs begins 18 past (the officer: 163 - 145).
    // Use the name; a distance measured in one group lands on the wrong row in another.
    ST_grdchase1,
    ST_grdchase1s,
    ST_grdchase2,
    ST_grdchase3,
    ST_grdchase3s,
    ST_grdchase4,
    ST_grddie1,
    ST_grddie2,
    ST_grddie3,
    // Number 43, saved as (43 - 18) * 17 = 425. A guard corpse placed by the map and a guard that
    // has reached this row share the state, so the saved offset alone does not tell them apart;
    // their object class can, since a placed corpse is cls_inert.
    ST_grddie4,
    ST_blinkychase1,
    ST_blinkychase2,
    ST_inkychase1,
    ST_inkychase2,
    ST_pinkychase1,
    ST_pinkychase2,
    ST_pinkychase3,
    ST_pinkychase4,
    // The two rows of this name are not neighbours: this one is 52, ST_clydechase1 to
    // ST_clydechase4 take 53 to 56, and ST_stripperchase2 is 57. Adding one to this number gives a
    // clyde row. Moving the pair together would tidy the list but change the saved offset of all
    // five rows behind the first.
    ST_stripperchase1,
    ST_clydechase1,
    ST_clydechase2,
    ST_clydechase3,
    ST_clydechase4,
    ST_stripperchase2,
    ST_bouncya1,
    ST_bouncya2,
    ST_bouncya3,
    ST_bouncya4,
    ST_bouncya5,
    ST_bouncya6,
    ST_bouncya7,
    ST_stripperadie1,
    ST_stripperadie2,
    ST_stripperadie3,
    ST_pendulum1,
    ST_pendulum2,
    ST_pendulum3,
    ST_pendulum4,
    ST_pendulum5,
    ST_pendulum6,
    // Spelled differently from the rows that follow it, so a search for the longer name finds
    // numbers 75 to 101 and misses this one, 74. The spelling can be changed freely as long as the
    // reference below changes with it; the position cannot.
    ST_cheshstand,
    ST_cheshyre1,
    ST_cheshyre2,
    ST_cheshyre3,
    ST_cheshyre4,
    ST_cheshyreclaw1,
    ST_cheshyreclaw2,
    ST_cheshyreclaw3,
    ST_cheshyreclaw4,
    ST_cheshyreclaw5,
    ST_cheshyreclaw6,
    ST_cheshyreclaw7,
    ST_cheshyreclaw8,
    ST_cheshyredie1,
    ST_cheshyredie2,
    ST_cheshyredie3,
    ST_cheshyredie4,
    ST_cheshyredie5,
    ST_cheshyredie6,
    ST_cheshyredie7,
    ST_cheshyredie8,
    ST_cheshyredie9,
    ST_cheshyredie10,
    ST_cheshyredie11,
    ST_cheshyredie12,
    ST_cheshyredie13,
    ST_cheshyredie14,
    ST_cheshyredie15,
    ST_junker,
    ST_junkerdie1,
    ST_junkerdie2,
    ST_junkerdie3,
    // Fourteen rows in an unbroken run, 106 to 119. ST_light1 + n is therefore a light row for n
    // from 0 to 13, and n = 14 is already ST_dogpath1. Any arithmetic over the run needs that
    // upper bound, since the table gives no other sign of where one group stops.
    ST_light1,
    ST_light2,
    ST_light3,
    ST_light4,
    ST_light5,
    ST_light6,
    ST_light7,
    ST_light8,
    ST_light9,
    ST_light10,
    ST_light11,
    ST_light12,
    ST_light13,
    ST_light14,
    // The dog's group starts with a path row, as it has no stand row at all. That is why
    // SpawnStand places nothing when asked for a dog, while SpawnPatrol accepts one. Number 120,
    // saved as 102 * 17 = 1734.
    ST_dogpath1,
    ST_dogpath1s,
    ST_dogpath2,
    ST_dogpath3,
    ST_dogpath3s,
    ST_dogpath4,
    // The dog's attack rows carry their own name where the soldiers have shoot rows, and there are
    // five of them, 126 to 130. The chase rows follow at 131, six past the first path row plus
    // these five.
    ST_dogjump1,
    ST_dogjump2,
    ST_dogjump3,
    ST_dogjump4,
    ST_dogjump5,
    ST_dogchase1,
    ST_dogchase1s,
    ST_dogchase2,
    ST_dogchase3,
    ST_dogchase3s,
    ST_dogchase4,
    ST_dogdie1,
    ST_dogdie2,
    ST_dogdie3,
    // There is no fourth dogdie row: the three numbered ones are followed by this unnumbered row
    // and then by ST_dogdead2 to ST_dogdead5. Code that looks for the guard's naming, where the
    // last death row is die4, will not find a counterpart here.
    ST_dogdead,
    ST_dogdead2,
    ST_dogdead3,
    ST_dogdead4,
    ST_dogdead5,
    // Number 145, saved as 127 * 17 = 2159. The dog's 25 rows lie between the guard's relatives
    // and this group, so the soldier groups are neither adjacent nor equally spaced, and one
    // group's row cannot be turned into another's by adding a constant step.
    ST_ofcstand,
    ST_ofcpath1,
    ST_ofcpath1s,
    ST_ofcpath2,
    ST_ofcpath3,
    ST_ofcpath3s,
    ST_ofcpath4,
    ST_ofcpain,
    ST_ofcpain1,
    ST_ofcshoot1,
    ST_ofcshoot2,
    ST_ofcshoot3,
    ST_ofcshoot4,
    ST_ofcshoot5,
    ST_ofcshoot6,
    ST_ofcshoot7,
    ST_ofcshoot8,
    ST_ofcshoot9,
    ST_ofcchase1,
    ST_ofcchase1s,
    ST_ofcchase2,
    ST_ofcchase3,
    ST_ofcchase3s,
    ST_ofcchase4,
    ST_ofcdie1,
    ST_ofcdie2,
    ST_ofcdie3,
    ST_ofcdie4,
    ST_ofcdie5,
    // The groups run dog, officer, dude, mutant, SS, bb from here on the page, an order that
    // belongs to this table alone. The spawners go from an enemy_t to a row through a switch and
    // never by arithmetic, so the two orders may differ; only the table's order is bound to saved
    // games.
    ST_dudestand,
    ST_dudepath1,
    ST_dudepath1s,
    ST_dudepath2,
    ST_dudepath3,
    ST_dudepath3s,
    ST_dudepath4,
    ST_dudepain,
    ST_dudepain1,
    // Named like a gunner's rows but entered as a close strike: T_DogChase selects this row for
    // cls_dude, and ShootState has no case for that class. Keep this in mind before grouping rows
    // by name, for instance to find every actor that needs a clear line of fire.
    ST_dudeshoot1,
    ST_dudeshoot2,
    ST_dudeshoot3,
    ST_dudeshoot4,
    ST_dudeshoot5,
    ST_dudeshoot6,
    ST_dudeshoot7,
    ST_dudeshoot8,
    ST_dudeshoot9,
    ST_dudechase1,
    ST_dudechase1s,
    ST_dudechase2,
    ST_dudechase3,
    ST_dudechase3s,
    ST_dudechase4,
    // Eight death rows, where the guard, SS and bb have four and the officer and mutant five. Code
    // that wants a group's final row has to name it; counting a fixed number of rows on from die1
    // stops short in some groups and runs into the next group in others.
    ST_dudedie1,
    ST_dudedie2,
    ST_dudedie3,
    ST_dudedie4,
    ST_dudedie5,
    ST_dudedie6,
    ST_dudedie7,
    ST_dudedie8,
    ST_mutstand,
    ST_mutpath1,
    ST_mutpath1s,
    ST_mutpath2,
    ST_mutpath3,
    ST_mutpath3s,
    ST_mutpath4,
    ST_mutpain,
    ST_mutpain1,
    ST_mutshoot1,
    ST_mutshoot2,
    ST_mutshoot3,
    ST_mutshoot4,
    ST_mutshoot5,
    ST_mutshoot6,
    ST_mutshoot7,
    ST_mutshoot8,
    ST_mutshoot9,
    ST_mutchase1,
    ST_mutchase1s,
    ST_mutchase2,
    ST_mutchase3,
    ST_mutchase3s,
    ST_mutchase4,
    ST_mutdie1,
    ST_mutdie2,
    ST_mutdie3,
    ST_mutdie4,
    ST_mutdie5,
    // Number 235, saved as 217 * 17 = 3689. ST_bbstand at 263 begins right after this group's last
    // death row, so a step too far from ST_ssdie4 (262) turns a corpse into a standing actor of
    // another family rather than failing visibly.
    ST_ssstand,
    ST_sspath1,
    ST_sspath1s,
    ST_sspath2,
    ST_sspath3,
    ST_sspath3s,
    ST_sspath4,
    ST_sspain,
    ST_sspain1,
    ST_ssshoot1,
    ST_ssshoot2,
    ST_ssshoot3,
    ST_ssshoot4,
    ST_ssshoot5,
    ST_ssshoot6,
    ST_ssshoot7,
    ST_ssshoot8,
    ST_ssshoot9,
    ST_sschase1,
    ST_sschase1s,
    ST_sschase2,
    ST_sschase3,
    ST_sschase3s,
    ST_sschase4,
    ST_ssdie1,
    ST_ssdie2,
    ST_ssdie3,
    // The SS counterpart of the guard's corpse row: SpawnDeadSS starts an object here without
    // passing through the three rows before it. Saved as (262 - 18) * 17 = 4148.
    ST_ssdie4,
    ST_bbstand,
    ST_bbpath1,
    ST_bbpath1s,
    ST_bbpath2,
    ST_bbpath3,
    ST_bbpath3s,
    ST_bbpath4,
    ST_bbpain,
    ST_bbpain1,
    ST_bbshoot1,
    ST_bbshoot2,
    ST_bbshoot3,
    ST_bbshoot4,
    ST_bbshoot5,
    ST_bbshoot6,
    ST_bbshoot7,
    ST_bbshoot8,
    ST_bbshoot9,
    ST_bbchase1,
    ST_bbchase1s,
    ST_bbchase2,
    ST_bbchase3,
    ST_bbchase3s,
    ST_bbchase4,
    ST_bbdie1,
    ST_bbdie2,
    ST_bbdie3,
    ST_bbdie4,
    ST_bloodspl1,
    ST_bloodspl2,
    ST_bloodspl3,
    ST_glass,
    ST_glassdie1,
    ST_glassdie2,
    ST_glassdead,
    ST_brkcolumn,
    ST_meat1,
    ST_meat2,
    ST_meat3,
    ST_meat4,
    ST_meat5,
    ST_meat6,
    ST_meat7,
    ST_meat8,
    ST_meat9,
    ST_meat10,
    ST_meat11,
    ST_meat12,
    ST_synth1,
    ST_synth2,
    ST_synth3,
    ST_synth4,
    ST_synth5,
    ST_synth6,
    ST_synth7,
    ST_well1,
    ST_well2,
    ST_well3,
    ST_shower1,
    ST_shower2,
    ST_shower3,
    ST_shower4,
    ST_shower5,
    ST_shower6,
    ST_shower7,
    // The scenery groups put the intact row first and its broken rows after it: 328 to 331 here,
    // and a second, separate group of the same shape for ST_sodab at 332 to 335. The b is part of
    // the group's name, not a variant row inside this one.
    ST_soda,
    ST_sodadie1,
    ST_sodadie2,
    ST_sodadead,
    ST_sodab,
    ST_sodabdie1,
    ST_sodabdie2,
    ST_sodabdead,
    ST_hdog,
    ST_hdog2,
    ST_hdogdie1,
    ST_hdogdie2,
    ST_lab,
    ST_labsplode1,
    ST_labsplode2,
    ST_labdead,
    // Lies between ST_labdead (343) and ST_labdead1 (345), so the three lab rows whose names begin
    // alike are not a run. Stepping from ST_labdead by one gives this row.
    ST_chair,
    ST_labdead1,
    ST_labdead2,
    ST_crate,
    ST_cratesplode1,
    ST_cratesplode2,
    ST_cratedead,
    ST_car,
    ST_carsplode1,
    ST_carsplode2,
    ST_carsplode3,
    ST_carsplode4,
    ST_carsplode5,
    ST_carglass,
    // The vehicle groups look alike but differ in length: one burn row here against four each for
    // copcar and taxi and eight for the bike, and five splode rows here against seven each for
    // copcar and taxi. A loop or offset written for one vehicle does not carry over to another.
    ST_carburn1,
    ST_copcar1,
    ST_copcar2,
    ST_copcarsplode1,
    ST_copcarsplode2,
    ST_copcarsplode3,
    ST_copcarsplode4,
    ST_copcarsplode5,
    ST_copcarsplode6,
    ST_copcarsplode7,
    ST_copcarglass,
    ST_copcarburn1,
    ST_copcarburn2,
    ST_copcarburn3,
    ST_copcarburn4,
    ST_taxi,
    ST_taxisplode1,
    ST_taxisplode2,
    ST_taxisplode3,
    ST_taxisplode4,
    ST_taxisplode5,
    ST_taxisplode6,
    ST_taxisplode7,
    ST_taxiglass,
    ST_taxiburn1,
    ST_taxiburn2,
    ST_taxiburn3,
    ST_taxiburn4,
    ST_bike1,
    ST_bike2,
    ST_bike3,
    ST_bike4,
    ST_bikeburn1,
    ST_bikeburn2,
    ST_bikeburn3,
    ST_bikeburn4,
    ST_bikeburn5,
    ST_bikeburn6,
    ST_bikeburn7,
    ST_bikeburn8,
    // Separated from its namesakes. ST_bike1 to ST_bike4 are 386 to 389, the eight burn rows take
    // 390 to 397, and this row is 398. ST_bike1 + 4 is thus ST_bikeburn1, a different state
    // entirely.
    ST_bike5,
    ST_arcade1,
    ST_arcade2,
    ST_arcade3,
    ST_arcade4,
    ST_arcadesplode1,
    ST_arcadesplode2,
    ST_arcadesplode3,
    // The glass row interrupts the splode rows: splode3 is 405, this is 406, splode4 is 407.
    // ST_arcadesplode1 + 3 therefore gives the glass row. The arcadeb group repeats the pattern
    // with its glass row at 415.
    ST_arcadeglass,
    ST_arcadesplode4,
    ST_arcadeb1,
    ST_arcadeb2,
    ST_arcadeb3,
    ST_arcadeb4,
    ST_arcadebsplode1,
    ST_arcadebsplode2,
    ST_arcadebsplode3,
    ST_arcadebglass,
    ST_arcadebsplode4,
    ST_ventsmoke1,
    ST_ventsmoke2,
    ST_ventsmoke3,
    ST_ventsmoke4,
    // Five barrel groups of five rows each start at 421, 426, 431, 436 and 441, in the order
    // intact, three splode rows, sploded. Here the spacing is regular. Watch the last name in each
    // group: it differs from the numbered ones by a single letter d.
    ST_barrela,
    ST_barrelasplode1,
    ST_barrelasplode2,
    ST_barrelasplode3,
    ST_barrelasploded,
    ST_barrelb,
    ST_barrelbsplode1,
    ST_barrelbsplode2,
    ST_barrelbsplode3,
    ST_barrelbsploded,
    ST_barrelc,
    ST_barrelcsplode1,
    ST_barrelcsplode2,
    ST_barrelcsplode3,
    ST_barrelcsploded,
    ST_barreld,
    ST_barreldsplode1,
    ST_barreldsplode2,
    ST_barreldsplode3,
    ST_barreldsploded,
    ST_barrele,
    ST_barrelesplode1,
    ST_barrelesplode2,
    ST_barrelesplode3,
    ST_barrelesploded,
    // Boss groups have neither path nor pain rows and place death before shooting, so the first
    // shoot row moves with the length of the death run. It is 11 past the stand row here (457 -
    // 446) but 15 past for gretel (480 - 465), which has eight death rows where this group has
    // four.
    ST_bossstand,
    ST_bosschase1,
    ST_bosschase1s,
    ST_bosschase2,
    ST_bosschase3,
    ST_bosschase3s,
    ST_bosschase4,
    ST_bossdie1,
    ST_bossdie2,
    ST_bossdie3,
    ST_bossdie4,
    ST_bossshoot1,
    ST_bossshoot2,
    ST_bossshoot3,
    ST_bossshoot4,
    ST_bossshoot5,
    ST_bossshoot6,
    ST_bossshoot7,
    ST_bossshoot8,
    ST_gretelstand,
    ST_gretelchase1,
    ST_gretelchase1s,
    ST_gretelchase2,
    ST_gretelchase3,
    ST_gretelchase3s,
    ST_gretelchase4,
    ST_greteldie1,
    ST_greteldie2,
    ST_greteldie3,
    ST_greteldie4,
    ST_greteldie5,
    ST_greteldie6,
    ST_greteldie7,
    ST_greteldie8,
    ST_gretelshoot1,
    ST_gretelshoot2,
    ST_gretelshoot3,
    ST_gretelshoot4,
    ST_gretelshoot5,
    ST_gretelshoot6,
    ST_gretelshoot7,
    ST_gretelshoot8,
    ST_schabbstand,
    ST_schabbchase1,
    ST_schabbchase1s,
    ST_schabbchase2,
    ST_schabbchase3,
    ST_schabbchase3s,
    ST_schabbchase4,
    // One of five deathcam rows; the others belong to final, gift, fat and gorvath. Being in the
    // table, they have ordinary numbers (495 here) and can be saved like any other row. The state
    // for which StateIndex answers -1 is a different one that lives outside the table.
    ST_schabbdeathcam,
    ST_schabbdie1,
    ST_schabbdie2,
    ST_schabbdie3,
    ST_schabbdie4,
    ST_schabbdie5,
    ST_schabbdie6,
    ST_schabbdie7,
    ST_schabbdie8,
    ST_schabbdie9,
    ST_schabbshoot1,
    ST_schabbshoot2,
    ST_schabbshoot3,
    ST_schabbshoot4,
    ST_schabbshoot5,
    ST_schabbshoot6,
    ST_schabbshoot7,
    ST_schabbshoot8,
    ST_schabbshoot9,
    ST_needle1,
    ST_needle2,
    ST_needle3,
    ST_needle4,
    ST_needle5,
    ST_queenstand,
    ST_queenchase1,
    ST_queenchase1s,
    ST_queenchase2,
    ST_queenchase3,
    ST_queenchase3s,
    ST_queenchase4,
    ST_queendie1,
    ST_queendie2,
    ST_queendie3,
    ST_queendie4,
    ST_queendie5,
    ST_queendie6,
    ST_queendie7,
    ST_queendie8,
    ST_queenshoot1,
    ST_queenshoot2,
    ST_queenshoot3,
    ST_queenshoot4,
    ST_queenshoot5,
    ST_queenshoot6,
    ST_queenshoot7,
    ST_mistystand,
    ST_mistychase1,
    ST_mistychase1s,
    ST_mistychase2,
    ST_mistychase3,
    ST_mistychase3s,
    ST_mistychase4,
    ST_mistydie1,
    ST_mistydie2,
    ST_mistydie3,
    ST_mistydie4,
    ST_mistydie5,
    ST_mistydie6,
    ST_mistydie7,
    ST_mistydie8,
    ST_mistydie9,
    ST_mistydie10,
    ST_mistydie11,
    ST_mistydie12,
    ST_mistydie13,
    // Six birth rows, 561 to 566, come after the group's thirteen death rows and before
    // ST_maskstand. The group has no shoot rows, so there is nothing here that ShootState could
    // return for it.
    ST_mistybirth1,
    ST_mistybirth2,
    ST_mistybirth3,
    ST_mistybirth4,
    ST_mistybirth5,
    ST_mistybirth6,
    ST_maskstand,
    ST_maskchase1,
    ST_maskchase1s,
    ST_maskchase2,
    ST_maskchase3,
    ST_maskchase3s,
    ST_maskchase4,
    ST_maskdie1,
    ST_maskdie2,
    ST_maskdie3,
    ST_maskdie4,
    ST_maskshoot1,
    ST_maskshoot2,
    ST_maskshoot3,
    ST_maskshoot4,
    ST_maskshoot5,
    ST_maskshoot6,
    ST_maskshoot7,
    ST_maskshoot8,
    ST_maskshoot9,
    ST_maskshoot10,
    ST_maskshoot11,
    // This group has no stand row and opens directly with its chase, number 589. A spawner or
    // reset that expects a stand row for each boss needs a special case here; the row just before
    // this one is the last of the mask's shoot rows.
    ST_finalchase1,
    ST_finalchase1s,
    ST_finalchase2,
    ST_finalchase3,
    ST_finalchase3s,
    ST_finalchase4,
    ST_finaldeathcam,
    ST_finaldie1,
    ST_finaldie2,
    ST_finaldie3,
    ST_finaldie4,
    ST_finaldie5,
    ST_finaldie6,
    ST_finaldie7,
    ST_finaldie8,
    ST_finaldie9,
    ST_finalshoot1,
    ST_finalshoot2,
    ST_finalshoot3,
    ST_finalshoot4,
    ST_finalshoot5,
    ST_finalshoot6,
    ST_finalshoot7,
    ST_finalshoot8,
    ST_finalshoot9,
    ST_finalshoot10,
    ST_finalshoot11,
    ST_nuke1,
    ST_nuke2,
    ST_blobstand,
    ST_blobchase1,
    ST_blobchase1s,
    ST_blobchase2,
    ST_blobchase3,
    ST_blobchase3s,
    ST_blobchase4,
    ST_blobdie1,
    ST_blobdie2,
    ST_blobdie3,
    ST_blobdie4,
    ST_blobdie5,
    ST_blobdie6,
    ST_blobdie7,
    ST_blobdie8,
    ST_blobdie9,
    ST_blobdie10,
    ST_blobdie11,
    ST_blobdie12,
    ST_blobshoot1,
    ST_blobshoot2,
    ST_blobshoot3,
    ST_blobshoot4,
    ST_giftstand,
    ST_giftchase1,
    ST_giftchase1s,
    ST_giftchase2,
    ST_giftchase3,
    ST_giftchase3s,
    ST_giftchase4,
    ST_giftdeathcam,
    ST_giftdie1,
    ST_giftdie2,
    ST_giftdie3,
    ST_giftdie4,
    ST_giftdie5,
    ST_giftdie6,
    // Two shoot rows only, 655 and 656. ST_giftshoot1 + 2 is already ST_fatstand, while the fat
    // group that follows has six shoot rows, so the length of one attack says nothing about the
    // other.
    ST_giftshoot1,
    ST_giftshoot2,
    ST_fatstand,
    ST_fatchase1,
    ST_fatchase1s,
    ST_fatchase2,
    ST_fatchase3,
    ST_fatchase3s,
    ST_fatchase4,
    ST_fatdeathcam,
    ST_fatdie1,
    ST_fatdie2,
    ST_fatdie3,
    ST_fatdie4,
    ST_fatdie5,
    ST_fatdie6,
    ST_fatshoot1,
    ST_fatshoot2,
    ST_fatshoot3,
    ST_fatshoot4,
    ST_fatshoot5,
    ST_fatshoot6,
    ST_parastand,
    // The chase has two rows and no rows ending in s, unlike the six-row chases of the other
    // bosses. ST_parachase1 + 2 is ST_parabite1 (680), so a row offset borrowed from another chase
    // would start an attack.
    ST_parachase1,
    ST_parachase2,
    ST_parabite1,
    ST_parabite2,
    ST_parabite3,
    ST_paradie1,
    ST_paradie2,
    ST_paradie3,
    ST_paradie4,
    ST_paradie5,
    ST_paradie6,
    ST_rescueA1,
    ST_rescueA2,
    ST_rescueA3,
    ST_rescueB1,
    ST_rescueB2,
    ST_rescueB3,
    ST_rescueC1,
    ST_rescueC2,
    ST_rescueC3,
    // Closes the rescue rows: three groups of three, A, B and C, take 689 to 697 in that order and
    // this single row is 698. The capital letters are part of the names, in both the enumerators
    // and the references.
    ST_rescued,
    ST_fakestand,
    ST_fakechase1,
    ST_fakechase1s,
    ST_fakechase2,
    ST_fakechase3,
    ST_fakechase3s,
    ST_fakechase4,
    ST_fakedie1,
    ST_fakedie2,
    ST_fakedie3,
    ST_fakedie4,
    ST_fakedie5,
    ST_fakeshoot1,
    ST_fakeshoot2,
    ST_fakeshoot3,
    ST_fakeshoot4,
    ST_fakeshoot5,
    ST_fakeshoot6,
    ST_fakeshoot7,
    ST_fakeshoot8,
    // Four rows, 719 to 722, wedged between the last fakeshoot row and ST_mechastand. They are
    // reached by name like the others; neither neighbour's group includes them.
    ST_fire1,
    ST_fire2,
    ST_fire3,
    ST_fire4,
    ST_mechastand,
    ST_mechachase1,
    ST_mechachase1s,
    ST_mechachase2,
    ST_mechachase3,
    ST_mechachase3s,
    ST_mechachase4,
    ST_mechadie1,
    ST_mechadie2,
    ST_mechadie3,
    ST_mechadie4,
    ST_mechashoot1,
    ST_mechashoot2,
    ST_mechashoot3,
    ST_mechashoot4,
    ST_mechashoot5,
    ST_mechashoot6,
    ST_mechashoot7,
    ST_mechashoot8,
    ST_mechashoot9,
    ST_gorvathstand,
    ST_gorvathchase1,
    ST_gorvathchase1s,
    ST_gorvathchase2,
    ST_gorvathchase3,
    ST_gorvathchase3s,
    ST_gorvathchase4,
    ST_gorvathdeathcam,
    ST_gorvathdie1,
    ST_gorvathdie2,
    ST_gorvathdie3,
    ST_gorvathdie4,
    ST_gorvathdie5,
    ST_gorvathdie6,
    ST_gorvathdie7,
    ST_gorvathdie8,
    ST_gorvathdie9,
    ST_gorvathdie10,
    ST_gorvathdie11,
    ST_gorvathshoot1,
    ST_gorvathshoot2,
    ST_gorvathshoot3,
    ST_gorvathshoot4,
    ST_gorvathshoot5,
    ST_gorvathshoot6,
    ST_gorvathshoot7,
    ST_gorvathshoot8,
    ST_gorvathshoot9,
    ST_gorvathshoot10,
    ST_gorvathshoot11,
    ST_gorvathshoot12,
    ST_gorvathshoot13,
    // The last actor group before the player's rows, 775 to 784. It has run and jump rows but no
    // stand, chase or death rows, so code that handles groups by those names has to treat it
    // separately.
    ST_tovirun1,
    ST_tovirun1s,
    ST_tovirun2,
    ST_tovirun3,
    ST_tovirun3s,
    ST_tovirun4,
    ST_tovijump1,
    ST_tovijump2,
    ST_tovijump3,
    ST_tovijump4,
    // Number 785, and the zero point of the player's saved offsets. Measured as an actor's state
    // the same row would be (785 - 18) * 17 = 13039. The player has a base of its own, so a row
    // inserted before this one would change actor offsets yet leave the player's two states at 0
    // and 17.
    ST_player,
    // The last real state, number 786. It gives the upper limits of both kinds of offset: (786 -
    // 18) * 17 = 13056 for an actor and 17 for the player.
    ST_attack,
    // Not a state but the count, 787, which it holds because it comes last and counting starts at
    // 0. It sizes the table and marks the first number past its end, so statetable[NUMSTATES] is
    // not a row. A name added after it would number a row the array does not have.
    NUMSTATES
};

// The row at each number must be the one the enumerator names; the compiler checks the array's
// size against NUMSTATES but cannot notice two rows swapped. Rows are shared by all actors in that
// state, so a write at run time, such as a lengthened death step, reaches each actor that uses the
// row, those already placed included, and lasts until something writes it back.
extern statestruct statetable[NUMSTATES];

// Each of these names is the table row itself, not a copy, and inline makes it one and the same
// object wherever the header is included. Binding to a fixed element needs no code at start-up, so
// &s_rocket is a valid address even while other globals are being set up. A reference cannot be
// pointed elsewhere later: s_rocket = s_smoke1 would overwrite the rocket's row with the smoke's
// contents.
inline statestruct& s_rocket = statetable[ST_rocket];
inline statestruct& s_smoke1 = statetable[ST_smoke1];
inline statestruct& s_smoke2 = statetable[ST_smoke2];
inline statestruct& s_smoke3 = statetable[ST_smoke3];
inline statestruct& s_smoke4 = statetable[ST_smoke4];
inline statestruct& s_boom1 = statetable[ST_boom1];
inline statestruct& s_boom2 = statetable[ST_boom2];
inline statestruct& s_boom3 = statetable[ST_boom3];
inline statestruct& s_puff1 = statetable[ST_puff1];
inline statestruct& s_puff2 = statetable[ST_puff2];
inline statestruct& s_puff3 = statetable[ST_puff3];
inline statestruct& s_puff4 = statetable[ST_puff4];
// SpawnDeadGuy1 places an object directly in this row through PlaceCorpse, which gives it
// cls_inert. PlaceCorpse sets neither hit points nor OBF_SHOOTABLE and does not raise
// enemiesonlevel, so a corpse does not count towards the level's enemies. Outside demo recording
// it is also marked OBF_YIELDGRID.
inline statestruct& s_deadguy1 = statetable[ST_deadguy1];
inline statestruct& s_deadguy2 = statetable[ST_deadguy2];
inline statestruct& s_rocka = statetable[ST_rocka];
inline statestruct& s_rockb = statetable[ST_rockb];
inline statestruct& s_bush = statetable[ST_bush];
inline statestruct& s_piss = statetable[ST_piss];
// Where SpawnStand starts a guard. On an ambush tile the spawner first replaces the map code with
// a neighbour's area code and then derives the guard's area from it; in the opposite order the
// area would be computed from the ambush code itself. The enemy count is raised only when no saved
// game is being loaded.
inline statestruct& s_grdstand = statetable[ST_grdstand];
// Where SpawnPatrol starts a guard, already registered one tile ahead. Placed on tile (10, 20)
// with dir 1, it is entered at (10, 19) and taken out of (10, 20), with a full tile left in
// distance. T_Path then walks that distance off before it picks the next direction. Facing off the
// map, it keeps its own tile.
inline statestruct& s_grdpath1 = statetable[ST_grdpath1];
inline statestruct& s_grdpath1s = statetable[ST_grdpath1s];
inline statestruct& s_grdpath2 = statetable[ST_grdpath2];
inline statestruct& s_grdpath3 = statetable[ST_grdpath3];
inline statestruct& s_grdpath3s = statetable[ST_grdpath3s];
inline statestruct& s_grdpath4 = statetable[ST_grdpath4];
inline statestruct& s_grdpain = statetable[ST_grdpain];
inline statestruct& s_grdpain1 = statetable[ST_grdpain1];
// T_Chase switches a guard here when its line to the player is clear and a random roll falls below
// AttackChance. At 8 tiles with 4 tics the chance is 64 / 8 = 8 in 256; at 17 tiles with 1 tic it
// is 16 / 17 = 0, so no attack starts in that frame. On the player's own tile it is 300, more than
// any roll.
inline statestruct& s_grdshoot1 = statetable[ST_grdshoot1];
inline statestruct& s_grdshoot2 = statetable[ST_grdshoot2];
inline statestruct& s_grdshoot3 = statetable[ST_grdshoot3];
inline statestruct& s_grdshoot4 = statetable[ST_grdshoot4];
inline statestruct& s_grdshoot5 = statetable[ST_grdshoot5];
inline statestruct& s_grdshoot6 = statetable[ST_grdshoot6];
inline statestruct& s_grdshoot7 = statetable[ST_grdshoot7];
inline statestruct& s_grdchase1 = statetable[ST_grdchase1];
inline statestruct& s_grdchase1s = statetable[ST_grdchase1s];
inline statestruct& s_grdchase2 = statetable[ST_grdchase2];
inline statestruct& s_grdchase3 = statetable[ST_grdchase3];
inline statestruct& s_grdchase3s = statetable[ST_grdchase3s];
inline statestruct& s_grdchase4 = statetable[ST_grdchase4];
inline statestruct& s_grddie1 = statetable[ST_grddie1];
inline statestruct& s_grddie2 = statetable[ST_grddie2];
inline statestruct& s_grddie3 = statetable[ST_grddie3];
// SpawnDeadGuard uses this row as well as the guard's own death, so a change to its picture or
// timing shows on corpses that the map places. Keep it a state an object can be created in
// directly, with no reliance on the earlier death rows having run.
inline statestruct& s_grddie4 = statetable[ST_grddie4];
inline statestruct& s_blinkychase1 = statetable[ST_blinkychase1];
inline statestruct& s_blinkychase2 = statetable[ST_blinkychase2];
inline statestruct& s_inkychase1 = statetable[ST_inkychase1];
inline statestruct& s_inkychase2 = statetable[ST_inkychase2];
inline statestruct& s_pinkychase1 = statetable[ST_pinkychase1];
inline statestruct& s_pinkychase2 = statetable[ST_pinkychase2];
inline statestruct& s_pinkychase3 = statetable[ST_pinkychase3];
inline statestruct& s_pinkychase4 = statetable[ST_pinkychase4];
inline statestruct& s_stripperchase1 = statetable[ST_stripperchase1];
inline statestruct& s_clydechase1 = statetable[ST_clydechase1];
inline statestruct& s_clydechase2 = statetable[ST_clydechase2];
inline statestruct& s_clydechase3 = statetable[ST_clydechase3];
inline statestruct& s_clydechase4 = statetable[ST_clydechase4];
inline statestruct& s_stripperchase2 = statetable[ST_stripperchase2];
inline statestruct& s_bouncya1 = statetable[ST_bouncya1];
inline statestruct& s_bouncya2 = statetable[ST_bouncya2];
inline statestruct& s_bouncya3 = statetable[ST_bouncya3];
inline statestruct& s_bouncya4 = statetable[ST_bouncya4];
inline statestruct& s_bouncya5 = statetable[ST_bouncya5];
inline statestruct& s_bouncya6 = statetable[ST_bouncya6];
inline statestruct& s_bouncya7 = statetable[ST_bouncya7];
inline statestruct& s_stripperadie1 = statetable[ST_stripperadie1];
inline statestruct& s_stripperadie2 = statetable[ST_stripperadie2];
inline statestruct& s_stripperadie3 = statetable[ST_stripperadie3];
inline statestruct& s_pendulum1 = statetable[ST_pendulum1];
inline statestruct& s_pendulum2 = statetable[ST_pendulum2];
inline statestruct& s_pendulum3 = statetable[ST_pendulum3];
inline statestruct& s_pendulum4 = statetable[ST_pendulum4];
inline statestruct& s_pendulum5 = statetable[ST_pendulum5];
inline statestruct& s_pendulum6 = statetable[ST_pendulum6];
inline statestruct& s_cheshstand = statetable[ST_cheshstand];
inline statestruct& s_cheshyre1 = statetable[ST_cheshyre1];
inline statestruct& s_cheshyre2 = statetable[ST_cheshyre2];
inline statestruct& s_cheshyre3 = statetable[ST_cheshyre3];
inline statestruct& s_cheshyre4 = statetable[ST_cheshyre4];
inline statestruct& s_cheshyreclaw1 = statetable[ST_cheshyreclaw1];
inline statestruct& s_cheshyreclaw2 = statetable[ST_cheshyreclaw2];
inline statestruct& s_cheshyreclaw3 = statetable[ST_cheshyreclaw3];
inline statestruct& s_cheshyreclaw4 = statetable[ST_cheshyreclaw4];
inline statestruct& s_cheshyreclaw5 = statetable[ST_cheshyreclaw5];
inline statestruct& s_cheshyreclaw6 = statetable[ST_cheshyreclaw6];
inline statestruct& s_cheshyreclaw7 = statetable[ST_cheshyreclaw7];
inline statestruct& s_cheshyreclaw8 = statetable[ST_cheshyreclaw8];
inline statestruct& s_cheshyredie1 = statetable[ST_cheshyredie1];
inline statestruct& s_cheshyredie2 = statetable[ST_cheshyredie2];
inline statestruct& s_cheshyredie3 = statetable[ST_cheshyredie3];
inline statestruct& s_cheshyredie4 = statetable[ST_cheshyredie4];
inline statestruct& s_cheshyredie5 = statetable[ST_cheshyredie5];
inline statestruct& s_cheshyredie6 = statetable[ST_cheshyredie6];
inline statestruct& s_cheshyredie7 = statetable[ST_cheshyredie7];
inline statestruct& s_cheshyredie8 = statetable[ST_cheshyredie8];
inline statestruct& s_cheshyredie9 = statetable[ST_cheshyredie9];
inline statestruct& s_cheshyredie10 = statetable[ST_cheshyredie10];
inline statestruct& s_cheshyredie11 = statetable[ST_cheshyredie11];
inline statestruct& s_cheshyredie12 = statetable[ST_cheshyredie12];
inline statestruct& s_cheshyredie13 = statetable[ST_cheshyredie13];
inline statestruct& s_cheshyredie14 = statetable[ST_cheshyredie14];
inline statestruct& s_cheshyredie15 = statetable[ST_cheshyredie15];
inline statestruct& s_junker = statetable[ST_junker];
inline statestruct& s_junkerdie1 = statetable[ST_junkerdie1];
inline statestruct& s_junkerdie2 = statetable[ST_junkerdie2];
inline statestruct& s_junkerdie3 = statetable[ST_junkerdie3];
inline statestruct& s_light1 = statetable[ST_light1];
inline statestruct& s_light2 = statetable[ST_light2];
inline statestruct& s_light3 = statetable[ST_light3];
inline statestruct& s_light4 = statetable[ST_light4];
inline statestruct& s_light5 = statetable[ST_light5];
inline statestruct& s_light6 = statetable[ST_light6];
inline statestruct& s_light7 = statetable[ST_light7];
inline statestruct& s_light8 = statetable[ST_light8];
inline statestruct& s_light9 = statetable[ST_light9];
inline statestruct& s_light10 = statetable[ST_light10];
inline statestruct& s_light11 = statetable[ST_light11];
inline statestruct& s_light12 = statetable[ST_light12];
inline statestruct& s_light13 = statetable[ST_light13];
inline statestruct& s_light14 = statetable[ST_light14];
// A patrolling dog starts here with speed 1500 instead of the soldiers' 512, so in a frame of 4
// tics it has 6000 units to walk against 2048. T_Path spends that amount tile by tile: what is
// left after reaching a tile's centre is carried on in the next direction chosen.
inline statestruct& s_dogpath1 = statetable[ST_dogpath1];
inline statestruct& s_dogpath1s = statetable[ST_dogpath1s];
inline statestruct& s_dogpath2 = statetable[ST_dogpath2];
inline statestruct& s_dogpath3 = statetable[ST_dogpath3];
inline statestruct& s_dogpath3s = statetable[ST_dogpath3s];
inline statestruct& s_dogpath4 = statetable[ST_dogpath4];
// T_DogChase enters this row for cls_dog once the player is near on both axes. The reach is 0x8400
// (33792) plus the frame's own move: at speed 1500 and 2 tics that is 33792 + 3000 = 36792. The
// test comes before the door wait and the step, so the dog attacks instead of walking on into the
// player.
inline statestruct& s_dogjump1 = statetable[ST_dogjump1];
inline statestruct& s_dogjump2 = statetable[ST_dogjump2];
inline statestruct& s_dogjump3 = statetable[ST_dogjump3];
inline statestruct& s_dogjump4 = statetable[ST_dogjump4];
inline statestruct& s_dogjump5 = statetable[ST_dogjump5];
inline statestruct& s_dogchase1 = statetable[ST_dogchase1];
inline statestruct& s_dogchase1s = statetable[ST_dogchase1s];
inline statestruct& s_dogchase2 = statetable[ST_dogchase2];
inline statestruct& s_dogchase3 = statetable[ST_dogchase3];
inline statestruct& s_dogchase3s = statetable[ST_dogchase3s];
inline statestruct& s_dogchase4 = statetable[ST_dogchase4];
inline statestruct& s_dogdie1 = statetable[ST_dogdie1];
inline statestruct& s_dogdie2 = statetable[ST_dogdie2];
inline statestruct& s_dogdie3 = statetable[ST_dogdie3];
inline statestruct& s_dogdead = statetable[ST_dogdead];
inline statestruct& s_dogdead2 = statetable[ST_dogdead2];
inline statestruct& s_dogdead3 = statetable[ST_dogdead3];
inline statestruct& s_dogdead4 = statetable[ST_dogdead4];
inline statestruct& s_dogdead5 = statetable[ST_dogdead5];
inline statestruct& s_ofcstand = statetable[ST_ofcstand];
inline statestruct& s_ofcpath1 = statetable[ST_ofcpath1];
inline statestruct& s_ofcpath1s = statetable[ST_ofcpath1s];
inline statestruct& s_ofcpath2 = statetable[ST_ofcpath2];
inline statestruct& s_ofcpath3 = statetable[ST_ofcpath3];
inline statestruct& s_ofcpath3s = statetable[ST_ofcpath3s];
inline statestruct& s_ofcpath4 = statetable[ST_ofcpath4];
inline statestruct& s_ofcpain = statetable[ST_ofcpain];
inline statestruct& s_ofcpain1 = statetable[ST_ofcpain1];
// The officer's entry from T_Chase. When T_Shoot runs for this class it uses the full tile
// distance: 6 tiles away and on screen, the hit chance is 256 - 6 * 16 = 160, or 160 - 96 = 64
// against a running player. Off screen the loss is 8 a tile, giving 208 and 112.
inline statestruct& s_ofcshoot1 = statetable[ST_ofcshoot1];
inline statestruct& s_ofcshoot2 = statetable[ST_ofcshoot2];
inline statestruct& s_ofcshoot3 = statetable[ST_ofcshoot3];
inline statestruct& s_ofcshoot4 = statetable[ST_ofcshoot4];
inline statestruct& s_ofcshoot5 = statetable[ST_ofcshoot5];
inline statestruct& s_ofcshoot6 = statetable[ST_ofcshoot6];
inline statestruct& s_ofcshoot7 = statetable[ST_ofcshoot7];
inline statestruct& s_ofcshoot8 = statetable[ST_ofcshoot8];
inline statestruct& s_ofcshoot9 = statetable[ST_ofcshoot9];
inline statestruct& s_ofcchase1 = statetable[ST_ofcchase1];
inline statestruct& s_ofcchase1s = statetable[ST_ofcchase1s];
inline statestruct& s_ofcchase2 = statetable[ST_ofcchase2];
inline statestruct& s_ofcchase3 = statetable[ST_ofcchase3];
inline statestruct& s_ofcchase3s = statetable[ST_ofcchase3s];
inline statestruct& s_ofcchase4 = statetable[ST_ofcchase4];
inline statestruct& s_ofcdie1 = statetable[ST_ofcdie1];
inline statestruct& s_ofcdie2 = statetable[ST_ofcdie2];
inline statestruct& s_ofcdie3 = statetable[ST_ofcdie3];
inline statestruct& s_ofcdie4 = statetable[ST_ofcdie4];
inline statestruct& s_ofcdie5 = statetable[ST_ofcdie5];
// SpawnStand gives the dude the same speed and flags as the gunners, so what sets it apart comes
// later, from its class: T_DogChase has a strike for cls_dude, and ShootState has nothing for it.
inline statestruct& s_dudestand = statetable[ST_dudestand];
inline statestruct& s_dudepath1 = statetable[ST_dudepath1];
inline statestruct& s_dudepath1s = statetable[ST_dudepath1s];
inline statestruct& s_dudepath2 = statetable[ST_dudepath2];
inline statestruct& s_dudepath3 = statetable[ST_dudepath3];
inline statestruct& s_dudepath3s = statetable[ST_dudepath3s];
inline statestruct& s_dudepath4 = statetable[ST_dudepath4];
inline statestruct& s_dudepain = statetable[ST_dudepain];
inline statestruct& s_dudepain1 = statetable[ST_dudepain1];
// Entered from T_DogChase when the dude is within reach: at its spawn speed of 512 and 2 tics, up
// to 33792 + 1024 = 34816 units on each axis. T_Bite, not T_Shoot, has the sound for this class.
// Its strike tests a longer reach, then hits on a roll under 180 for 0 to 15 damage, so a player
// who steps back a little can still be hit.
inline statestruct& s_dudeshoot1 = statetable[ST_dudeshoot1];
inline statestruct& s_dudeshoot2 = statetable[ST_dudeshoot2];
inline statestruct& s_dudeshoot3 = statetable[ST_dudeshoot3];
inline statestruct& s_dudeshoot4 = statetable[ST_dudeshoot4];
inline statestruct& s_dudeshoot5 = statetable[ST_dudeshoot5];
inline statestruct& s_dudeshoot6 = statetable[ST_dudeshoot6];
inline statestruct& s_dudeshoot7 = statetable[ST_dudeshoot7];
inline statestruct& s_dudeshoot8 = statetable[ST_dudeshoot8];
inline statestruct& s_dudeshoot9 = statetable[ST_dudeshoot9];
// A dude that runs T_Chase can win the attack roll but gets no shooting state, so it spends that
// frame standing still. Its attack has to come from T_DogChase, which tests the distance on each
// pass of its movement loop and needs neither a clear line nor a roll to begin.
inline statestruct& s_dudechase1 = statetable[ST_dudechase1];
inline statestruct& s_dudechase1s = statetable[ST_dudechase1s];
inline statestruct& s_dudechase2 = statetable[ST_dudechase2];
inline statestruct& s_dudechase3 = statetable[ST_dudechase3];
inline statestruct& s_dudechase3s = statetable[ST_dudechase3s];
inline statestruct& s_dudechase4 = statetable[ST_dudechase4];
inline statestruct& s_dudedie1 = statetable[ST_dudedie1];
inline statestruct& s_dudedie2 = statetable[ST_dudedie2];
inline statestruct& s_dudedie3 = statetable[ST_dudedie3];
inline statestruct& s_dudedie4 = statetable[ST_dudedie4];
inline statestruct& s_dudedie5 = statetable[ST_dudedie5];
inline statestruct& s_dudedie6 = statetable[ST_dudedie6];
inline statestruct& s_dudedie7 = statetable[ST_dudedie7];
inline statestruct& s_dudedie8 = statetable[ST_dudedie8];
// SpawnStand computes the class as which + 3, so the mutant placed here becomes cls_mut only while
// enemy_t and actorclass list their members in step, three apart. Later choices depend on that
// class and not on the row the actor is in, so a slip in either enum would give it another
// family's attack.
inline statestruct& s_mutstand = statetable[ST_mutstand];
inline statestruct& s_mutpath1 = statetable[ST_mutpath1];
inline statestruct& s_mutpath1s = statetable[ST_mutpath1s];
inline statestruct& s_mutpath2 = statetable[ST_mutpath2];
inline statestruct& s_mutpath3 = statetable[ST_mutpath3];
inline statestruct& s_mutpath3s = statetable[ST_mutpath3s];
inline statestruct& s_mutpath4 = statetable[ST_mutpath4];
inline statestruct& s_mutpain = statetable[ST_mutpain];
inline statestruct& s_mutpain1 = statetable[ST_mutpain1];
// The mutant's entry from T_Chase. T_Shoot gives this class its own sound but no help with aim, so
// its distance counts in full. The sound and the noise flag come whether or not the shot hits;
// they are skipped when the shooter's area is not linked to the player's.
inline statestruct& s_mutshoot1 = statetable[ST_mutshoot1];
inline statestruct& s_mutshoot2 = statetable[ST_mutshoot2];
inline statestruct& s_mutshoot3 = statetable[ST_mutshoot3];
inline statestruct& s_mutshoot4 = statetable[ST_mutshoot4];
inline statestruct& s_mutshoot5 = statetable[ST_mutshoot5];
inline statestruct& s_mutshoot6 = statetable[ST_mutshoot6];
inline statestruct& s_mutshoot7 = statetable[ST_mutshoot7];
inline statestruct& s_mutshoot8 = statetable[ST_mutshoot8];
inline statestruct& s_mutshoot9 = statetable[ST_mutshoot9];
inline statestruct& s_mutchase1 = statetable[ST_mutchase1];
inline statestruct& s_mutchase1s = statetable[ST_mutchase1s];
inline statestruct& s_mutchase2 = statetable[ST_mutchase2];
inline statestruct& s_mutchase3 = statetable[ST_mutchase3];
inline statestruct& s_mutchase3s = statetable[ST_mutchase3s];
inline statestruct& s_mutchase4 = statetable[ST_mutchase4];
inline statestruct& s_mutdie1 = statetable[ST_mutdie1];
inline statestruct& s_mutdie2 = statetable[ST_mutdie2];
inline statestruct& s_mutdie3 = statetable[ST_mutdie3];
inline statestruct& s_mutdie4 = statetable[ST_mutdie4];
inline statestruct& s_mutdie5 = statetable[ST_mutdie5];
inline statestruct& s_ssstand = statetable[ST_ssstand];
// Patrol start of the SS. SpawnPatrol sets act_always, so it keeps walking where standing actors
// might rest. A door on the way stops it in T_Path: while the distance is negative DoorWaitDone
// holds the actor, and the rest of that frame's move is dropped, not saved up for when the door
// opens.
inline statestruct& s_sspath1 = statetable[ST_sspath1];
inline statestruct& s_sspath1s = statetable[ST_sspath1s];
inline statestruct& s_sspath2 = statetable[ST_sspath2];
inline statestruct& s_sspath3 = statetable[ST_sspath3];
inline statestruct& s_sspath3s = statetable[ST_sspath3s];
inline statestruct& s_sspath4 = statetable[ST_sspath4];
inline statestruct& s_sspain = statetable[ST_sspain];
inline statestruct& s_sspain1 = statetable[ST_sspain1];
// The SS shoots with its distance cut to two thirds, which helps twice. At 5 tiles it counts as 10
// / 3 = 3, so on screen its hit chance is 256 - 48 = 208 where a guard has 176, and the damage is
// drawn from 0 to 31 where a guard at that range gets 0 to 15.
inline statestruct& s_ssshoot1 = statetable[ST_ssshoot1];
inline statestruct& s_ssshoot2 = statetable[ST_ssshoot2];
inline statestruct& s_ssshoot3 = statetable[ST_ssshoot3];
inline statestruct& s_ssshoot4 = statetable[ST_ssshoot4];
inline statestruct& s_ssshoot5 = statetable[ST_ssshoot5];
inline statestruct& s_ssshoot6 = statetable[ST_ssshoot6];
inline statestruct& s_ssshoot7 = statetable[ST_ssshoot7];
inline statestruct& s_ssshoot8 = statetable[ST_ssshoot8];
inline statestruct& s_ssshoot9 = statetable[ST_ssshoot9];
inline statestruct& s_sschase1 = statetable[ST_sschase1];
inline statestruct& s_sschase1s = statetable[ST_sschase1s];
inline statestruct& s_sschase2 = statetable[ST_sschase2];
inline statestruct& s_sschase3 = statetable[ST_sschase3];
inline statestruct& s_sschase3s = statetable[ST_sschase3s];
inline statestruct& s_sschase4 = statetable[ST_sschase4];
inline statestruct& s_ssdie1 = statetable[ST_ssdie1];
inline statestruct& s_ssdie2 = statetable[ST_ssdie2];
inline statestruct& s_ssdie3 = statetable[ST_ssdie3];
// The row SpawnDeadSS creates its corpse in. The object is cls_inert, not cls_ss, so code that
// looks for the SS by class passes it over although it shares the row with a fallen one.
inline statestruct& s_ssdie4 = statetable[ST_ssdie4];
// SpawnStand stores the facing as dir * 2, since the map gives four facings and direction has
// eight steps: 0, 1, 2, 3 become 0, 2, 4, 6. A bb placed here with dir 3 therefore gets direction
// 6. Passing a value that is already doubled would turn it the wrong way.
inline statestruct& s_bbstand = statetable[ST_bbstand];
inline statestruct& s_bbpath1 = statetable[ST_bbpath1];
inline statestruct& s_bbpath1s = statetable[ST_bbpath1s];
inline statestruct& s_bbpath2 = statetable[ST_bbpath2];
inline statestruct& s_bbpath3 = statetable[ST_bbpath3];
inline statestruct& s_bbpath3s = statetable[ST_bbpath3s];
inline statestruct& s_bbpath4 = statetable[ST_bbpath4];
inline statestruct& s_bbpain = statetable[ST_bbpain];
inline statestruct& s_bbpain1 = statetable[ST_bbpain1];
// The bb also counts two thirds of its distance in T_Shoot. At 2 tiles that is 4 / 3 = 1, which
// falls in the nearest damage band, 0 to 63; a class without the cut stays in the middle band
// there, 0 to 31. It shares its firing sound with cls_mecha.
inline statestruct& s_bbshoot1 = statetable[ST_bbshoot1];
inline statestruct& s_bbshoot2 = statetable[ST_bbshoot2];
inline statestruct& s_bbshoot3 = statetable[ST_bbshoot3];
inline statestruct& s_bbshoot4 = statetable[ST_bbshoot4];
inline statestruct& s_bbshoot5 = statetable[ST_bbshoot5];
inline statestruct& s_bbshoot6 = statetable[ST_bbshoot6];
inline statestruct& s_bbshoot7 = statetable[ST_bbshoot7];
inline statestruct& s_bbshoot8 = statetable[ST_bbshoot8];
inline statestruct& s_bbshoot9 = statetable[ST_bbshoot9];
inline statestruct& s_bbchase1 = statetable[ST_bbchase1];
inline statestruct& s_bbchase1s = statetable[ST_bbchase1s];
inline statestruct& s_bbchase2 = statetable[ST_bbchase2];
inline statestruct& s_bbchase3 = statetable[ST_bbchase3];
inline statestruct& s_bbchase3s = statetable[ST_bbchase3s];
inline statestruct& s_bbchase4 = statetable[ST_bbchase4];
inline statestruct& s_bbdie1 = statetable[ST_bbdie1];
inline statestruct& s_bbdie2 = statetable[ST_bbdie2];
inline statestruct& s_bbdie3 = statetable[ST_bbdie3];
inline statestruct& s_bbdie4 = statetable[ST_bbdie4];
inline statestruct& s_bloodspl1 = statetable[ST_bloodspl1];
inline statestruct& s_bloodspl2 = statetable[ST_bloodspl2];
inline statestruct& s_bloodspl3 = statetable[ST_bloodspl3];
inline statestruct& s_glass = statetable[ST_glass];
inline statestruct& s_glassdie1 = statetable[ST_glassdie1];
inline statestruct& s_glassdie2 = statetable[ST_glassdie2];
inline statestruct& s_glassdead = statetable[ST_glassdead];
inline statestruct& s_brkcolumn = statetable[ST_brkcolumn];
inline statestruct& s_meat1 = statetable[ST_meat1];
inline statestruct& s_meat2 = statetable[ST_meat2];
inline statestruct& s_meat3 = statetable[ST_meat3];
inline statestruct& s_meat4 = statetable[ST_meat4];
inline statestruct& s_meat5 = statetable[ST_meat5];
inline statestruct& s_meat6 = statetable[ST_meat6];
inline statestruct& s_meat7 = statetable[ST_meat7];
inline statestruct& s_meat8 = statetable[ST_meat8];
inline statestruct& s_meat9 = statetable[ST_meat9];
inline statestruct& s_meat10 = statetable[ST_meat10];
inline statestruct& s_meat11 = statetable[ST_meat11];
inline statestruct& s_meat12 = statetable[ST_meat12];
inline statestruct& s_synth1 = statetable[ST_synth1];
inline statestruct& s_synth2 = statetable[ST_synth2];
inline statestruct& s_synth3 = statetable[ST_synth3];
inline statestruct& s_synth4 = statetable[ST_synth4];
inline statestruct& s_synth5 = statetable[ST_synth5];
inline statestruct& s_synth6 = statetable[ST_synth6];
inline statestruct& s_synth7 = statetable[ST_synth7];
inline statestruct& s_well1 = statetable[ST_well1];
inline statestruct& s_well2 = statetable[ST_well2];
inline statestruct& s_well3 = statetable[ST_well3];
inline statestruct& s_shower1 = statetable[ST_shower1];
inline statestruct& s_shower2 = statetable[ST_shower2];
inline statestruct& s_shower3 = statetable[ST_shower3];
inline statestruct& s_shower4 = statetable[ST_shower4];
inline statestruct& s_shower5 = statetable[ST_shower5];
inline statestruct& s_shower6 = statetable[ST_shower6];
inline statestruct& s_shower7 = statetable[ST_shower7];
inline statestruct& s_soda = statetable[ST_soda];
inline statestruct& s_sodadie1 = statetable[ST_sodadie1];
inline statestruct& s_sodadie2 = statetable[ST_sodadie2];
inline statestruct& s_sodadead = statetable[ST_sodadead];
inline statestruct& s_sodab = statetable[ST_sodab];
inline statestruct& s_sodabdie1 = statetable[ST_sodabdie1];
inline statestruct& s_sodabdie2 = statetable[ST_sodabdie2];
inline statestruct& s_sodabdead = statetable[ST_sodabdead];
inline statestruct& s_hdog = statetable[ST_hdog];
inline statestruct& s_hdog2 = statetable[ST_hdog2];
inline statestruct& s_hdogdie1 = statetable[ST_hdogdie1];
inline statestruct& s_hdogdie2 = statetable[ST_hdogdie2];
inline statestruct& s_lab = statetable[ST_lab];
inline statestruct& s_labsplode1 = statetable[ST_labsplode1];
inline statestruct& s_labsplode2 = statetable[ST_labsplode2];
inline statestruct& s_labdead = statetable[ST_labdead];
inline statestruct& s_chair = statetable[ST_chair];
inline statestruct& s_labdead1 = statetable[ST_labdead1];
inline statestruct& s_labdead2 = statetable[ST_labdead2];
inline statestruct& s_crate = statetable[ST_crate];
inline statestruct& s_cratesplode1 = statetable[ST_cratesplode1];
inline statestruct& s_cratesplode2 = statetable[ST_cratesplode2];
inline statestruct& s_cratedead = statetable[ST_cratedead];
inline statestruct& s_car = statetable[ST_car];
inline statestruct& s_carsplode1 = statetable[ST_carsplode1];
inline statestruct& s_carsplode2 = statetable[ST_carsplode2];
inline statestruct& s_carsplode3 = statetable[ST_carsplode3];
inline statestruct& s_carsplode4 = statetable[ST_carsplode4];
inline statestruct& s_carsplode5 = statetable[ST_carsplode5];
inline statestruct& s_carglass = statetable[ST_carglass];
inline statestruct& s_carburn1 = statetable[ST_carburn1];
inline statestruct& s_copcar1 = statetable[ST_copcar1];
inline statestruct& s_copcar2 = statetable[ST_copcar2];
inline statestruct& s_copcarsplode1 = statetable[ST_copcarsplode1];
inline statestruct& s_copcarsplode2 = statetable[ST_copcarsplode2];
inline statestruct& s_copcarsplode3 = statetable[ST_copcarsplode3];
inline statestruct& s_copcarsplode4 = statetable[ST_copcarsplode4];
inline statestruct& s_copcarsplode5 = statetable[ST_copcarsplode5];
inline statestruct& s_copcarsplode6 = statetable[ST_copcarsplode6];
inline statestruct& s_copcarsplode7 = statetable[ST_copcarsplode7];
inline statestruct& s_copcarglass = statetable[ST_copcarglass];
inline statestruct& s_copcarburn1 = statetable[ST_copcarburn1];
inline statestruct& s_copcarburn2 = statetable[ST_copcarburn2];
inline statestruct& s_copcarburn3 = statetable[ST_copcarburn3];
inline statestruct& s_copcarburn4 = statetable[ST_copcarburn4];
inline statestruct& s_taxi = statetable[ST_taxi];
inline statestruct& s_taxisplode1 = statetable[ST_taxisplode1];
inline statestruct& s_taxisplode2 = statetable[ST_taxisplode2];
inline statestruct& s_taxisplode3 = statetable[ST_taxisplode3];
inline statestruct& s_taxisplode4 = statetable[ST_taxisplode4];
inline statestruct& s_taxisplode5 = statetable[ST_taxisplode5];
inline statestruct& s_taxisplode6 = statetable[ST_taxisplode6];
inline statestruct& s_taxisplode7 = statetable[ST_taxisplode7];
inline statestruct& s_taxiglass = statetable[ST_taxiglass];
inline statestruct& s_taxiburn1 = statetable[ST_taxiburn1];
inline statestruct& s_taxiburn2 = statetable[ST_taxiburn2];
inline statestruct& s_taxiburn3 = statetable[ST_taxiburn3];
inline statestruct& s_taxiburn4 = statetable[ST_taxiburn4];
inline statestruct& s_bike1 = statetable[ST_bike1];
inline statestruct& s_bike2 = statetable[ST_bike2];
inline statestruct& s_bike3 = statetable[ST_bike3];
inline statestruct& s_bike4 = statetable[ST_bike4];
inline statestruct& s_bikeburn1 = statetable[ST_bikeburn1];
inline statestruct& s_bikeburn2 = statetable[ST_bikeburn2];
inline statestruct& s_bikeburn3 = statetable[ST_bikeburn3];
inline statestruct& s_bikeburn4 = statetable[ST_bikeburn4];
inline statestruct& s_bikeburn5 = statetable[ST_bikeburn5];
inline statestruct& s_bikeburn6 = statetable[ST_bikeburn6];
inline statestruct& s_bikeburn7 = statetable[ST_bikeburn7];
inline statestruct& s_bikeburn8 = statetable[ST_bikeburn8];
inline statestruct& s_bike5 = statetable[ST_bike5];
inline statestruct& s_arcade1 = statetable[ST_arcade1];
inline statestruct& s_arcade2 = statetable[ST_arcade2];
inline statestruct& s_arcade3 = statetable[ST_arcade3];
inline statestruct& s_arcade4 = statetable[ST_arcade4];
inline statestruct& s_arcadesplode1 = statetable[ST_arcadesplode1];
inline statestruct& s_arcadesplode2 = statetable[ST_arcadesplode2];
inline statestruct& s_arcadesplode3 = statetable[ST_arcadesplode3];
inline statestruct& s_arcadeglass = statetable[ST_arcadeglass];
inline statestruct& s_arcadesplode4 = statetable[ST_arcadesplode4];
inline statestruct& s_arcadeb1 = statetable[ST_arcadeb1];
inline statestruct& s_arcadeb2 = statetable[ST_arcadeb2];
inline statestruct& s_arcadeb3 = statetable[ST_arcadeb3];
inline statestruct& s_arcadeb4 = statetable[ST_arcadeb4];
inline statestruct& s_arcadebsplode1 = statetable[ST_arcadebsplode1];
inline statestruct& s_arcadebsplode2 = statetable[ST_arcadebsplode2];
inline statestruct& s_arcadebsplode3 = statetable[ST_arcadebsplode3];
inline statestruct& s_arcadebglass = statetable[ST_arcadebglass];
inline statestruct& s_arcadebsplode4 = statetable[ST_arcadebsplode4];
inline statestruct& s_ventsmoke1 = statetable[ST_ventsmoke1];
inline statestruct& s_ventsmoke2 = statetable[ST_ventsmoke2];
inline statestruct& s_ventsmoke3 = statetable[ST_ventsmoke3];
inline statestruct& s_ventsmoke4 = statetable[ST_ventsmoke4];
inline statestruct& s_barrela = statetable[ST_barrela];
inline statestruct& s_barrelasplode1 = statetable[ST_barrelasplode1];
inline statestruct& s_barrelasplode2 = statetable[ST_barrelasplode2];
inline statestruct& s_barrelasplode3 = statetable[ST_barrelasplode3];
inline statestruct& s_barrelasploded = statetable[ST_barrelasploded];
inline statestruct& s_barrelb = statetable[ST_barrelb];
inline statestruct& s_barrelbsplode1 = statetable[ST_barrelbsplode1];
inline statestruct& s_barrelbsplode2 = statetable[ST_barrelbsplode2];
inline statestruct& s_barrelbsplode3 = statetable[ST_barrelbsplode3];
inline statestruct& s_barrelbsploded = statetable[ST_barrelbsploded];
inline statestruct& s_barrelc = statetable[ST_barrelc];
inline statestruct& s_barrelcsplode1 = statetable[ST_barrelcsplode1];
inline statestruct& s_barrelcsplode2 = statetable[ST_barrelcsplode2];
inline statestruct& s_barrelcsplode3 = statetable[ST_barrelcsplode3];
inline statestruct& s_barrelcsploded = statetable[ST_barrelcsploded];
inline statestruct& s_barreld = statetable[ST_barreld];
inline statestruct& s_barreldsplode1 = statetable[ST_barreldsplode1];
inline statestruct& s_barreldsplode2 = statetable[ST_barreldsplode2];
inline statestruct& s_barreldsplode3 = statetable[ST_barreldsplode3];
inline statestruct& s_barreldsploded = statetable[ST_barreldsploded];
inline statestruct& s_barrele = statetable[ST_barrele];
inline statestruct& s_barrelesplode1 = statetable[ST_barrelesplode1];
inline statestruct& s_barrelesplode2 = statetable[ST_barrelesplode2];
inline statestruct& s_barrelesplode3 = statetable[ST_barrelesplode3];
inline statestruct& s_barrelesploded = statetable[ST_barrelesploded];
inline statestruct& s_bossstand = statetable[ST_bossstand];
inline statestruct& s_bosschase1 = statetable[ST_bosschase1];
inline statestruct& s_bosschase1s = statetable[ST_bosschase1s];
inline statestruct& s_bosschase2 = statetable[ST_bosschase2];
inline statestruct& s_bosschase3 = statetable[ST_bosschase3];
inline statestruct& s_bosschase3s = statetable[ST_bosschase3s];
inline statestruct& s_bosschase4 = statetable[ST_bosschase4];
inline statestruct& s_bossdie1 = statetable[ST_bossdie1];
inline statestruct& s_bossdie2 = statetable[ST_bossdie2];
inline statestruct& s_bossdie3 = statetable[ST_bossdie3];
inline statestruct& s_bossdie4 = statetable[ST_bossdie4];
// The third class whose distance T_Shoot cuts to two thirds. For it the strongest damage band
// reaches out to 2 tiles (counted as 1) and the middle band to 5 (counted as 3); at 6 tiles,
// counted as 4, damage falls to 0 to 15.
inline statestruct& s_bossshoot1 = statetable[ST_bossshoot1];
inline statestruct& s_bossshoot2 = statetable[ST_bossshoot2];
inline statestruct& s_bossshoot3 = statetable[ST_bossshoot3];
inline statestruct& s_bossshoot4 = statetable[ST_bossshoot4];
inline statestruct& s_bossshoot5 = statetable[ST_bossshoot5];
inline statestruct& s_bossshoot6 = statetable[ST_bossshoot6];
inline statestruct& s_bossshoot7 = statetable[ST_bossshoot7];
inline statestruct& s_bossshoot8 = statetable[ST_bossshoot8];
inline statestruct& s_gretelstand = statetable[ST_gretelstand];
inline statestruct& s_gretelchase1 = statetable[ST_gretelchase1];
inline statestruct& s_gretelchase1s = statetable[ST_gretelchase1s];
inline statestruct& s_gretelchase2 = statetable[ST_gretelchase2];
inline statestruct& s_gretelchase3 = statetable[ST_gretelchase3];
inline statestruct& s_gretelchase3s = statetable[ST_gretelchase3s];
inline statestruct& s_gretelchase4 = statetable[ST_gretelchase4];
inline statestruct& s_greteldie1 = statetable[ST_greteldie1];
inline statestruct& s_greteldie2 = statetable[ST_greteldie2];
inline statestruct& s_greteldie3 = statetable[ST_greteldie3];
inline statestruct& s_greteldie4 = statetable[ST_greteldie4];
inline statestruct& s_greteldie5 = statetable[ST_greteldie5];
inline statestruct& s_greteldie6 = statetable[ST_greteldie6];
inline statestruct& s_greteldie7 = statetable[ST_greteldie7];
inline statestruct& s_greteldie8 = statetable[ST_greteldie8];
// Reached from T_Chase like the gunners' rows. When T_Shoot runs for cls_gretel it also puts a
// message on the screen, after the hit roll and regardless of its result, so the text appears on a
// miss too. If the areas are not linked, T_Shoot returns first and neither sound nor message
// follows.
inline statestruct& s_gretelshoot1 = statetable[ST_gretelshoot1];
inline statestruct& s_gretelshoot2 = statetable[ST_gretelshoot2];
inline statestruct& s_gretelshoot3 = statetable[ST_gretelshoot3];
inline statestruct& s_gretelshoot4 = statetable[ST_gretelshoot4];
inline statestruct& s_gretelshoot5 = statetable[ST_gretelshoot5];
inline statestruct& s_gretelshoot6 = statetable[ST_gretelshoot6];
inline statestruct& s_gretelshoot7 = statetable[ST_gretelshoot7];
inline statestruct& s_gretelshoot8 = statetable[ST_gretelshoot8];
inline statestruct& s_schabbstand = statetable[ST_schabbstand];
inline statestruct& s_schabbchase1 = statetable[ST_schabbchase1];
inline statestruct& s_schabbchase1s = statetable[ST_schabbchase1s];
inline statestruct& s_schabbchase2 = statetable[ST_schabbchase2];
inline statestruct& s_schabbchase3 = statetable[ST_schabbchase3];
inline statestruct& s_schabbchase3s = statetable[ST_schabbchase3s];
inline statestruct& s_schabbchase4 = statetable[ST_schabbchase4];
inline statestruct& s_schabbdeathcam = statetable[ST_schabbdeathcam];
inline statestruct& s_schabbdie1 = statetable[ST_schabbdie1];
inline statestruct& s_schabbdie2 = statetable[ST_schabbdie2];
inline statestruct& s_schabbdie3 = statetable[ST_schabbdie3];
inline statestruct& s_schabbdie4 = statetable[ST_schabbdie4];
inline statestruct& s_schabbdie5 = statetable[ST_schabbdie5];
inline statestruct& s_schabbdie6 = statetable[ST_schabbdie6];
inline statestruct& s_schabbdie7 = statetable[ST_schabbdie7];
inline statestruct& s_schabbdie8 = statetable[ST_schabbdie8];
inline statestruct& s_schabbdie9 = statetable[ST_schabbdie9];
inline statestruct& s_schabbshoot1 = statetable[ST_schabbshoot1];
inline statestruct& s_schabbshoot2 = statetable[ST_schabbshoot2];
inline statestruct& s_schabbshoot3 = statetable[ST_schabbshoot3];
inline statestruct& s_schabbshoot4 = statetable[ST_schabbshoot4];
inline statestruct& s_schabbshoot5 = statetable[ST_schabbshoot5];
inline statestruct& s_schabbshoot6 = statetable[ST_schabbshoot6];
inline statestruct& s_schabbshoot7 = statetable[ST_schabbshoot7];
inline statestruct& s_schabbshoot8 = statetable[ST_schabbshoot8];
inline statestruct& s_schabbshoot9 = statetable[ST_schabbshoot9];
inline statestruct& s_needle1 = statetable[ST_needle1];
inline statestruct& s_needle2 = statetable[ST_needle2];
inline statestruct& s_needle3 = statetable[ST_needle3];
inline statestruct& s_needle4 = statetable[ST_needle4];
inline statestruct& s_needle5 = statetable[ST_needle5];
inline statestruct& s_queenstand = statetable[ST_queenstand];
inline statestruct& s_queenchase1 = statetable[ST_queenchase1];
inline statestruct& s_queenchase1s = statetable[ST_queenchase1s];
inline statestruct& s_queenchase2 = statetable[ST_queenchase2];
inline statestruct& s_queenchase3 = statetable[ST_queenchase3];
inline statestruct& s_queenchase3s = statetable[ST_queenchase3s];
inline statestruct& s_queenchase4 = statetable[ST_queenchase4];
inline statestruct& s_queendie1 = statetable[ST_queendie1];
inline statestruct& s_queendie2 = statetable[ST_queendie2];
inline statestruct& s_queendie3 = statetable[ST_queendie3];
inline statestruct& s_queendie4 = statetable[ST_queendie4];
inline statestruct& s_queendie5 = statetable[ST_queendie5];
inline statestruct& s_queendie6 = statetable[ST_queendie6];
inline statestruct& s_queendie7 = statetable[ST_queendie7];
inline statestruct& s_queendie8 = statetable[ST_queendie8];
inline statestruct& s_queenshoot1 = statetable[ST_queenshoot1];
inline statestruct& s_queenshoot2 = statetable[ST_queenshoot2];
inline statestruct& s_queenshoot3 = statetable[ST_queenshoot3];
inline statestruct& s_queenshoot4 = statetable[ST_queenshoot4];
inline statestruct& s_queenshoot5 = statetable[ST_queenshoot5];
inline statestruct& s_queenshoot6 = statetable[ST_queenshoot6];
inline statestruct& s_queenshoot7 = statetable[ST_queenshoot7];
inline statestruct& s_mistystand = statetable[ST_mistystand];
inline statestruct& s_mistychase1 = statetable[ST_mistychase1];
inline statestruct& s_mistychase1s = statetable[ST_mistychase1s];
inline statestruct& s_mistychase2 = statetable[ST_mistychase2];
inline statestruct& s_mistychase3 = statetable[ST_mistychase3];
inline statestruct& s_mistychase3s = statetable[ST_mistychase3s];
inline statestruct& s_mistychase4 = statetable[ST_mistychase4];
inline statestruct& s_mistydie1 = statetable[ST_mistydie1];
inline statestruct& s_mistydie2 = statetable[ST_mistydie2];
inline statestruct& s_mistydie3 = statetable[ST_mistydie3];
inline statestruct& s_mistydie4 = statetable[ST_mistydie4];
inline statestruct& s_mistydie5 = statetable[ST_mistydie5];
inline statestruct& s_mistydie6 = statetable[ST_mistydie6];
inline statestruct& s_mistydie7 = statetable[ST_mistydie7];
inline statestruct& s_mistydie8 = statetable[ST_mistydie8];
inline statestruct& s_mistydie9 = statetable[ST_mistydie9];
inline statestruct& s_mistydie10 = statetable[ST_mistydie10];
inline statestruct& s_mistydie11 = statetable[ST_mistydie11];
inline statestruct& s_mistydie12 = statetable[ST_mistydie12];
inline statestruct& s_mistydie13 = statetable[ST_mistydie13];
inline statestruct& s_mistybirth1 = statetable[ST_mistybirth1];
inline statestruct& s_mistybirth2 = statetable[ST_mistybirth2];
inline statestruct& s_mistybirth3 = statetable[ST_mistybirth3];
inline statestruct& s_mistybirth4 = statetable[ST_mistybirth4];
inline statestruct& s_mistybirth5 = statetable[ST_mistybirth5];
inline statestruct& s_mistybirth6 = statetable[ST_mistybirth6];
inline statestruct& s_maskstand = statetable[ST_maskstand];
inline statestruct& s_maskchase1 = statetable[ST_maskchase1];
inline statestruct& s_maskchase1s = statetable[ST_maskchase1s];
inline statestruct& s_maskchase2 = statetable[ST_maskchase2];
inline statestruct& s_maskchase3 = statetable[ST_maskchase3];
inline statestruct& s_maskchase3s = statetable[ST_maskchase3s];
inline statestruct& s_maskchase4 = statetable[ST_maskchase4];
inline statestruct& s_maskdie1 = statetable[ST_maskdie1];
inline statestruct& s_maskdie2 = statetable[ST_maskdie2];
inline statestruct& s_maskdie3 = statetable[ST_maskdie3];
inline statestruct& s_maskdie4 = statetable[ST_maskdie4];
// ShootState returns this row for cls_mask. T_Shoot has no sound case for the class, so when it
// runs for one it makes no sound of its own, yet it still rolls for a hit and sets madenoise.
inline statestruct& s_maskshoot1 = statetable[ST_maskshoot1];
inline statestruct& s_maskshoot2 = statetable[ST_maskshoot2];
inline statestruct& s_maskshoot3 = statetable[ST_maskshoot3];
inline statestruct& s_maskshoot4 = statetable[ST_maskshoot4];
inline statestruct& s_maskshoot5 = statetable[ST_maskshoot5];
inline statestruct& s_maskshoot6 = statetable[ST_maskshoot6];
inline statestruct& s_maskshoot7 = statetable[ST_maskshoot7];
inline statestruct& s_maskshoot8 = statetable[ST_maskshoot8];
inline statestruct& s_maskshoot9 = statetable[ST_maskshoot9];
inline statestruct& s_maskshoot10 = statetable[ST_maskshoot10];
inline statestruct& s_maskshoot11 = statetable[ST_maskshoot11];
inline statestruct& s_finalchase1 = statetable[ST_finalchase1];
inline statestruct& s_finalchase1s = statetable[ST_finalchase1s];
inline statestruct& s_finalchase2 = statetable[ST_finalchase2];
inline statestruct& s_finalchase3 = statetable[ST_finalchase3];
inline statestruct& s_finalchase3s = statetable[ST_finalchase3s];
inline statestruct& s_finalchase4 = statetable[ST_finalchase4];
inline statestruct& s_finaldeathcam = statetable[ST_finaldeathcam];
inline statestruct& s_finaldie1 = statetable[ST_finaldie1];
inline statestruct& s_finaldie2 = statetable[ST_finaldie2];
inline statestruct& s_finaldie3 = statetable[ST_finaldie3];
inline statestruct& s_finaldie4 = statetable[ST_finaldie4];
inline statestruct& s_finaldie5 = statetable[ST_finaldie5];
inline statestruct& s_finaldie6 = statetable[ST_finaldie6];
inline statestruct& s_finaldie7 = statetable[ST_finaldie7];
inline statestruct& s_finaldie8 = statetable[ST_finaldie8];
inline statestruct& s_finaldie9 = statetable[ST_finaldie9];
// ShootState's answer for cls_final. The class gets no distance cut in T_Shoot, so on screen its
// hit chance drops to 0 at 16 tiles against a slow player (256 - 256) and at 10 tiles against a
// running one (160 - 160). Beyond that it is negative, which no roll can be below.
inline statestruct& s_finalshoot1 = statetable[ST_finalshoot1];
inline statestruct& s_finalshoot2 = statetable[ST_finalshoot2];
inline statestruct& s_finalshoot3 = statetable[ST_finalshoot3];
inline statestruct& s_finalshoot4 = statetable[ST_finalshoot4];
inline statestruct& s_finalshoot5 = statetable[ST_finalshoot5];
inline statestruct& s_finalshoot6 = statetable[ST_finalshoot6];
inline statestruct& s_finalshoot7 = statetable[ST_finalshoot7];
inline statestruct& s_finalshoot8 = statetable[ST_finalshoot8];
inline statestruct& s_finalshoot9 = statetable[ST_finalshoot9];
inline statestruct& s_finalshoot10 = statetable[ST_finalshoot10];
inline statestruct& s_finalshoot11 = statetable[ST_finalshoot11];
inline statestruct& s_nuke1 = statetable[ST_nuke1];
inline statestruct& s_nuke2 = statetable[ST_nuke2];
inline statestruct& s_blobstand = statetable[ST_blobstand];
inline statestruct& s_blobchase1 = statetable[ST_blobchase1];
inline statestruct& s_blobchase1s = statetable[ST_blobchase1s];
inline statestruct& s_blobchase2 = statetable[ST_blobchase2];
inline statestruct& s_blobchase3 = statetable[ST_blobchase3];
inline statestruct& s_blobchase3s = statetable[ST_blobchase3s];
inline statestruct& s_blobchase4 = statetable[ST_blobchase4];
inline statestruct& s_blobdie1 = statetable[ST_blobdie1];
inline statestruct& s_blobdie2 = statetable[ST_blobdie2];
inline statestruct& s_blobdie3 = statetable[ST_blobdie3];
inline statestruct& s_blobdie4 = statetable[ST_blobdie4];
inline statestruct& s_blobdie5 = statetable[ST_blobdie5];
inline statestruct& s_blobdie6 = statetable[ST_blobdie6];
inline statestruct& s_blobdie7 = statetable[ST_blobdie7];
inline statestruct& s_blobdie8 = statetable[ST_blobdie8];
inline statestruct& s_blobdie9 = statetable[ST_blobdie9];
inline statestruct& s_blobdie10 = statetable[ST_blobdie10];
inline statestruct& s_blobdie11 = statetable[ST_blobdie11];
inline statestruct& s_blobdie12 = statetable[ST_blobdie12];
inline statestruct& s_blobshoot1 = statetable[ST_blobshoot1];
inline statestruct& s_blobshoot2 = statetable[ST_blobshoot2];
inline statestruct& s_blobshoot3 = statetable[ST_blobshoot3];
inline statestruct& s_blobshoot4 = statetable[ST_blobshoot4];
inline statestruct& s_giftstand = statetable[ST_giftstand];
inline statestruct& s_giftchase1 = statetable[ST_giftchase1];
inline statestruct& s_giftchase1s = statetable[ST_giftchase1s];
inline statestruct& s_giftchase2 = statetable[ST_giftchase2];
inline statestruct& s_giftchase3 = statetable[ST_giftchase3];
inline statestruct& s_giftchase3s = statetable[ST_giftchase3s];
inline statestruct& s_giftchase4 = statetable[ST_giftchase4];
inline statestruct& s_giftdeathcam = statetable[ST_giftdeathcam];
inline statestruct& s_giftdie1 = statetable[ST_giftdie1];
inline statestruct& s_giftdie2 = statetable[ST_giftdie2];
inline statestruct& s_giftdie3 = statetable[ST_giftdie3];
inline statestruct& s_giftdie4 = statetable[ST_giftdie4];
inline statestruct& s_giftdie5 = statetable[ST_giftdie5];
inline statestruct& s_giftdie6 = statetable[ST_giftdie6];
inline statestruct& s_giftshoot1 = statetable[ST_giftshoot1];
inline statestruct& s_giftshoot2 = statetable[ST_giftshoot2];
inline statestruct& s_fatstand = statetable[ST_fatstand];
inline statestruct& s_fatchase1 = statetable[ST_fatchase1];
inline statestruct& s_fatchase1s = statetable[ST_fatchase1s];
inline statestruct& s_fatchase2 = statetable[ST_fatchase2];
inline statestruct& s_fatchase3 = statetable[ST_fatchase3];
inline statestruct& s_fatchase3s = statetable[ST_fatchase3s];
inline statestruct& s_fatchase4 = statetable[ST_fatchase4];
inline statestruct& s_fatdeathcam = statetable[ST_fatdeathcam];
inline statestruct& s_fatdie1 = statetable[ST_fatdie1];
inline statestruct& s_fatdie2 = statetable[ST_fatdie2];
inline statestruct& s_fatdie3 = statetable[ST_fatdie3];
inline statestruct& s_fatdie4 = statetable[ST_fatdie4];
inline statestruct& s_fatdie5 = statetable[ST_fatdie5];
inline statestruct& s_fatdie6 = statetable[ST_fatdie6];
// T_Chase cannot lead here, because ShootState has no case for cls_fat and returns null. T_Shoot
// does know the class and has a sound for it. Adding the class to ShootState would make T_Chase
// start this row by its own attack roll.
inline statestruct& s_fatshoot1 = statetable[ST_fatshoot1];
inline statestruct& s_fatshoot2 = statetable[ST_fatshoot2];
inline statestruct& s_fatshoot3 = statetable[ST_fatshoot3];
inline statestruct& s_fatshoot4 = statetable[ST_fatshoot4];
inline statestruct& s_fatshoot5 = statetable[ST_fatshoot5];
inline statestruct& s_fatshoot6 = statetable[ST_fatshoot6];
inline statestruct& s_parastand = statetable[ST_parastand];
inline statestruct& s_parachase1 = statetable[ST_parachase1];
inline statestruct& s_parachase2 = statetable[ST_parachase2];
// The third close attack of T_DogChase, for cls_parasite, next to the dog's and the dude's. T_Bite
// treats the class like the dog, with the same sound, hit roll and damage. A class without a case
// in T_DogChase's switch would stop within reach and do nothing, so a new striker needs a case in
// both functions.
inline statestruct& s_parabite1 = statetable[ST_parabite1];
inline statestruct& s_parabite2 = statetable[ST_parabite2];
inline statestruct& s_parabite3 = statetable[ST_parabite3];
inline statestruct& s_paradie1 = statetable[ST_paradie1];
inline statestruct& s_paradie2 = statetable[ST_paradie2];
inline statestruct& s_paradie3 = statetable[ST_paradie3];
inline statestruct& s_paradie4 = statetable[ST_paradie4];
inline statestruct& s_paradie5 = statetable[ST_paradie5];
inline statestruct& s_paradie6 = statetable[ST_paradie6];
inline statestruct& s_rescueA1 = statetable[ST_rescueA1];
inline statestruct& s_rescueA2 = statetable[ST_rescueA2];
inline statestruct& s_rescueA3 = statetable[ST_rescueA3];
inline statestruct& s_rescueB1 = statetable[ST_rescueB1];
inline statestruct& s_rescueB2 = statetable[ST_rescueB2];
inline statestruct& s_rescueB3 = statetable[ST_rescueB3];
inline statestruct& s_rescueC1 = statetable[ST_rescueC1];
inline statestruct& s_rescueC2 = statetable[ST_rescueC2];
inline statestruct& s_rescueC3 = statetable[ST_rescueC3];
inline statestruct& s_rescued = statetable[ST_rescued];
inline statestruct& s_fakestand = statetable[ST_fakestand];
inline statestruct& s_fakechase1 = statetable[ST_fakechase1];
inline statestruct& s_fakechase1s = statetable[ST_fakechase1s];
inline statestruct& s_fakechase2 = statetable[ST_fakechase2];
inline statestruct& s_fakechase3 = statetable[ST_fakechase3];
inline statestruct& s_fakechase3s = statetable[ST_fakechase3s];
inline statestruct& s_fakechase4 = statetable[ST_fakechase4];
inline statestruct& s_fakedie1 = statetable[ST_fakedie1];
inline statestruct& s_fakedie2 = statetable[ST_fakedie2];
inline statestruct& s_fakedie3 = statetable[ST_fakedie3];
inline statestruct& s_fakedie4 = statetable[ST_fakedie4];
inline statestruct& s_fakedie5 = statetable[ST_fakedie5];
inline statestruct& s_fakeshoot1 = statetable[ST_fakeshoot1];
inline statestruct& s_fakeshoot2 = statetable[ST_fakeshoot2];
inline statestruct& s_fakeshoot3 = statetable[ST_fakeshoot3];
inline statestruct& s_fakeshoot4 = statetable[ST_fakeshoot4];
inline statestruct& s_fakeshoot5 = statetable[ST_fakeshoot5];
inline statestruct& s_fakeshoot6 = statetable[ST_fakeshoot6];
inline statestruct& s_fakeshoot7 = statetable[ST_fakeshoot7];
inline statestruct& s_fakeshoot8 = statetable[ST_fakeshoot8];
inline statestruct& s_fire1 = statetable[ST_fire1];
inline statestruct& s_fire2 = statetable[ST_fire2];
inline statestruct& s_fire3 = statetable[ST_fire3];
inline statestruct& s_fire4 = statetable[ST_fire4];
inline statestruct& s_mechastand = statetable[ST_mechastand];
inline statestruct& s_mechachase1 = statetable[ST_mechachase1];
inline statestruct& s_mechachase1s = statetable[ST_mechachase1s];
inline statestruct& s_mechachase2 = statetable[ST_mechachase2];
inline statestruct& s_mechachase3 = statetable[ST_mechachase3];
inline statestruct& s_mechachase3s = statetable[ST_mechachase3s];
inline statestruct& s_mechachase4 = statetable[ST_mechachase4];
inline statestruct& s_mechadie1 = statetable[ST_mechadie1];
inline statestruct& s_mechadie2 = statetable[ST_mechadie2];
inline statestruct& s_mechadie3 = statetable[ST_mechadie3];
inline statestruct& s_mechadie4 = statetable[ST_mechadie4];
// ShootState's row for cls_mecha. It fires with the bb's sound but is not among the classes whose
// distance is cut, so at 5 tiles on screen its hit chance is 256 - 80 = 176 where the bb has 208.
// Sound and marksmanship are chosen in separate places in T_Shoot and have to be edited
// separately.
inline statestruct& s_mechashoot1 = statetable[ST_mechashoot1];
inline statestruct& s_mechashoot2 = statetable[ST_mechashoot2];
inline statestruct& s_mechashoot3 = statetable[ST_mechashoot3];
inline statestruct& s_mechashoot4 = statetable[ST_mechashoot4];
inline statestruct& s_mechashoot5 = statetable[ST_mechashoot5];
inline statestruct& s_mechashoot6 = statetable[ST_mechashoot6];
inline statestruct& s_mechashoot7 = statetable[ST_mechashoot7];
inline statestruct& s_mechashoot8 = statetable[ST_mechashoot8];
inline statestruct& s_mechashoot9 = statetable[ST_mechashoot9];
inline statestruct& s_gorvathstand = statetable[ST_gorvathstand];
inline statestruct& s_gorvathchase1 = statetable[ST_gorvathchase1];
inline statestruct& s_gorvathchase1s = statetable[ST_gorvathchase1s];
inline statestruct& s_gorvathchase2 = statetable[ST_gorvathchase2];
inline statestruct& s_gorvathchase3 = statetable[ST_gorvathchase3];
inline statestruct& s_gorvathchase3s = statetable[ST_gorvathchase3s];
inline statestruct& s_gorvathchase4 = statetable[ST_gorvathchase4];
inline statestruct& s_gorvathdeathcam = statetable[ST_gorvathdeathcam];
inline statestruct& s_gorvathdie1 = statetable[ST_gorvathdie1];
inline statestruct& s_gorvathdie2 = statetable[ST_gorvathdie2];
inline statestruct& s_gorvathdie3 = statetable[ST_gorvathdie3];
inline statestruct& s_gorvathdie4 = statetable[ST_gorvathdie4];
inline statestruct& s_gorvathdie5 = statetable[ST_gorvathdie5];
inline statestruct& s_gorvathdie6 = statetable[ST_gorvathdie6];
inline statestruct& s_gorvathdie7 = statetable[ST_gorvathdie7];
inline statestruct& s_gorvathdie8 = statetable[ST_gorvathdie8];
inline statestruct& s_gorvathdie9 = statetable[ST_gorvathdie9];
inline statestruct& s_gorvathdie10 = statetable[ST_gorvathdie10];
inline statestruct& s_gorvathdie11 = statetable[ST_gorvathdie11];
// The longest attack ShootState can start, with thirteen rows from here. Like cls_mask and
// cls_final, cls_gorvath has no sound case in T_Shoot. Leaving the class out of ShootState would
// not stop it from chasing: it would pause in each frame it won the attack roll.
inline statestruct& s_gorvathshoot1 = statetable[ST_gorvathshoot1];
inline statestruct& s_gorvathshoot2 = statetable[ST_gorvathshoot2];
inline statestruct& s_gorvathshoot3 = statetable[ST_gorvathshoot3];
inline statestruct& s_gorvathshoot4 = statetable[ST_gorvathshoot4];
inline statestruct& s_gorvathshoot5 = statetable[ST_gorvathshoot5];
inline statestruct& s_gorvathshoot6 = statetable[ST_gorvathshoot6];
inline statestruct& s_gorvathshoot7 = statetable[ST_gorvathshoot7];
inline statestruct& s_gorvathshoot8 = statetable[ST_gorvathshoot8];
inline statestruct& s_gorvathshoot9 = statetable[ST_gorvathshoot9];
inline statestruct& s_gorvathshoot10 = statetable[ST_gorvathshoot10];
inline statestruct& s_gorvathshoot11 = statetable[ST_gorvathshoot11];
inline statestruct& s_gorvathshoot12 = statetable[ST_gorvathshoot12];
inline statestruct& s_gorvathshoot13 = statetable[ST_gorvathshoot13];
inline statestruct& s_tovirun1 = statetable[ST_tovirun1];
inline statestruct& s_tovirun1s = statetable[ST_tovirun1s];
inline statestruct& s_tovirun2 = statetable[ST_tovirun2];
inline statestruct& s_tovirun3 = statetable[ST_tovirun3];
inline statestruct& s_tovirun3s = statetable[ST_tovirun3s];
inline statestruct& s_tovirun4 = statetable[ST_tovirun4];
inline statestruct& s_tovijump1 = statetable[ST_tovijump1];
inline statestruct& s_tovijump2 = statetable[ST_tovijump2];
inline statestruct& s_tovijump3 = statetable[ST_tovijump3];
inline statestruct& s_tovijump4 = statetable[ST_tovijump4];
// Base of the player's saved offsets. Keep it apart from s_grdstand, the actors' base: the same
// saved number names different rows under the two, and 17 means s_attack here but s_grdpath1
// there.
inline statestruct& s_player = statetable[ST_player];
// The last reference, bound to the last row. A state appended to the enum needs three additions to
// be usable: its enumerator ahead of NUMSTATES, its row at the matching place in the table, and a
// reference like these.
inline statestruct& s_attack = statetable[ST_attack];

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
