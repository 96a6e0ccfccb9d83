// Sprite numbers: every sprite the game draws, by name. Sprite s is page
// PMSpriteStart + s of the page file. The actor states, the static objects,
// the weapon in hand and the overlays name their sprites from here, and the
// data kit draws each number for what its name says, so the two agree by
// construction. Nothing else may write a sprite number.
//
// A sprite belongs to the family whose artwork the default data set puts
// there; several families borrow each other's pages (the dancer walks in
// the junker's, the bb in the brood mother's, the masked one's and
// Gorvath's), and their states simply name the owner's sprite. A name for a
// walking block is its first view: the block holds one sprite per view,
// NUMVIEWS of them, and the walking steps follow one block after another.
// Numbers no name reaches are spares no state or object draws.
//
// Header only, like every codes header: nothing but standard headers and
// the other codes headers, so the engine, the data kit and the tests all
// include it.
#pragma once

#include <cstdint>

constexpr int NUMSPRITES = 769; // sprite numbers 0..768
constexpr int NUMVIEWS = 8;     // sprites of a block drawn by the viewer's angle

constexpr int SPR_DEMO = 0;        // the demo-recording marker over the view
constexpr int SPR_NONE = SPR_DEMO; // a state whose shape is 0 is not drawn at all

// Static objects (statinfo) and pickups.
constexpr int SPR_STAT_GASMASK = 2;
constexpr int SPR_STAT_TREE = 3;
constexpr int SPR_STAT_CRATES = 4;
constexpr int SPR_STAT_OILDRUM = 5;
constexpr int SPR_STAT_LAMP = 6;
constexpr int SPR_STAT_AK47 = 7;
constexpr int SPR_STAT_ALCOHOL = 8;
constexpr int SPR_STAT_NUKEGUN = 9;
constexpr int SPR_STAT_CURTAIN = 10;
constexpr int SPR_STAT_OMEGA = 11;
constexpr int SPR_STAT_COBWEB = 12;
constexpr int SPR_STAT_MINE = 13;
constexpr int SPR_STAT_TAPE = 14;
constexpr int SPR_STAT_TABLE = 15;
constexpr int SPR_STAT_TRASH = 16;
constexpr int SPR_STAT_FENCE = 17;
constexpr int SPR_STAT_PW87 = 18;
constexpr int SPR_STAT_CHAINS = 19;
constexpr int SPR_STAT_STREETLAMP = 20;
constexpr int SPR_STAT_ROOTS = 21;
constexpr int SPR_STAT_KEY1 = 22;
constexpr int SPR_STAT_KEY2 = 23;
constexpr int SPR_STAT_DRUM = 24;
constexpr int SPR_STAT_BONES = 25;
constexpr int SPR_STAT_MEAT = 26;
constexpr int SPR_STAT_WATER = 27;
constexpr int SPR_STAT_CLIP = 28;
constexpr int SPR_STAT_CRYOBOW = 29;
constexpr int SPR_STAT_NAILGUN = 30;
constexpr int SPR_STAT_TREASURE100 = 31;
constexpr int SPR_STAT_TREASURE500 = 32;
constexpr int SPR_STAT_TREASURE1000 = 33;
constexpr int SPR_STAT_TREASURE5000 = 34;
constexpr int SPR_STAT_MEDKIT = 35;
constexpr int SPR_STAT_DISC = 36;
constexpr int SPR_STAT_BARS = 37;
constexpr int SPR_STAT_TERMINAL = 38;
constexpr int SPR_STAT_BOOKCASE = 39;
constexpr int SPR_STAT_DIARY = 40;
constexpr int SPR_STAT_STATUE = 41;
constexpr int SPR_STAT_BANNER = 42;
constexpr int SPR_STAT_PLANKS = 43;
constexpr int SPR_STAT_CABLES = 44;
constexpr int SPR_STAT_NAILBELT = 45;
constexpr int SPR_STAT_GLASSPANE = 46;
constexpr int SPR_STAT_HYDRANT = 47;
constexpr int SPR_STAT_CELLS = 48;
constexpr int SPR_BLANK = 49; // draws nothing: the deadly spot, a rescued hostage

// Soldiers and the dog.
constexpr int SPR_GRD_STAND = 50;
constexpr int SPR_GRD_WALK1 = SPR_GRD_STAND + NUMVIEWS;
constexpr int SPR_GRD_WALK2 = SPR_GRD_WALK1 + NUMVIEWS;
constexpr int SPR_GRD_WALK3 = SPR_GRD_WALK2 + NUMVIEWS;
constexpr int SPR_GRD_WALK4 = SPR_GRD_WALK3 + NUMVIEWS;
constexpr int SPR_GRD_PAIN = 90;
constexpr int SPR_GRD_DIE1 = 91;
constexpr int SPR_GRD_DIE2 = 92;
constexpr int SPR_GRD_DIE3 = 93;
constexpr int SPR_GRD_PAIN2 = 94;
constexpr int SPR_GRD_DEAD = 95;
constexpr int SPR_GRD_AIM = 96;
constexpr int SPR_GRD_FIRE = 97;
constexpr int SPR_GRD_RECOIL = 98;

// The dog has no standing views: its first walking block follows the
// guard's frames, as if it stood at SPR_GRD_DIE1.
constexpr int SPR_DOG_WALK1 = 99;
constexpr int SPR_DOG_WALK2 = SPR_DOG_WALK1 + NUMVIEWS;
constexpr int SPR_DOG_WALK3 = SPR_DOG_WALK2 + NUMVIEWS;
constexpr int SPR_DOG_WALK4 = SPR_DOG_WALK3 + NUMVIEWS;
constexpr int SPR_DOG_DIE1 = 131;
constexpr int SPR_DOG_DIE2 = 132;
constexpr int SPR_DOG_DIE3 = 133;
constexpr int SPR_DOG_DEAD = 134;
constexpr int SPR_DOG_JUMP1 = 135;
constexpr int SPR_DOG_JUMP2 = 136;
constexpr int SPR_DOG_JUMP3 = 137;

constexpr int SPR_SS_STAND = 138;
constexpr int SPR_SS_WALK1 = SPR_SS_STAND + NUMVIEWS;
constexpr int SPR_SS_WALK2 = SPR_SS_WALK1 + NUMVIEWS;
constexpr int SPR_SS_WALK3 = SPR_SS_WALK2 + NUMVIEWS;
constexpr int SPR_SS_WALK4 = SPR_SS_WALK3 + NUMVIEWS;
constexpr int SPR_SS_PAIN = 178;
constexpr int SPR_SS_DIE1 = 179;
constexpr int SPR_SS_DIE2 = 180;
constexpr int SPR_SS_DIE3 = 181;
constexpr int SPR_SS_PAIN2 = 182;
constexpr int SPR_SS_DEAD = 183;
constexpr int SPR_SS_AIM = 184;
constexpr int SPR_SS_FIRE = 185;
constexpr int SPR_SS_RECOIL = 186;

constexpr int SPR_MUT_STAND = 187;
constexpr int SPR_MUT_WALK1 = SPR_MUT_STAND + NUMVIEWS;
constexpr int SPR_MUT_WALK2 = SPR_MUT_WALK1 + NUMVIEWS;
constexpr int SPR_MUT_WALK3 = SPR_MUT_WALK2 + NUMVIEWS;
constexpr int SPR_MUT_WALK4 = SPR_MUT_WALK3 + NUMVIEWS;
constexpr int SPR_MUT_PAIN = 227;
constexpr int SPR_MUT_DIE1 = 228;
constexpr int SPR_MUT_DIE2 = 229;
constexpr int SPR_MUT_DIE3 = 230;
constexpr int SPR_MUT_PAIN2 = 231;
constexpr int SPR_MUT_DIE4 = 232;
constexpr int SPR_MUT_DEAD = 233;
constexpr int SPR_MUT_AIM = 234;
constexpr int SPR_MUT_RECOIL = 235;
constexpr int SPR_MUT_FIRE = 236;
constexpr int SPR_MUT_FIRE2 = 237;

constexpr int SPR_OFC_STAND = 238;
constexpr int SPR_OFC_WALK1 = SPR_OFC_STAND + NUMVIEWS;
constexpr int SPR_OFC_WALK2 = SPR_OFC_WALK1 + NUMVIEWS;
constexpr int SPR_OFC_WALK3 = SPR_OFC_WALK2 + NUMVIEWS;
constexpr int SPR_OFC_WALK4 = SPR_OFC_WALK3 + NUMVIEWS;
constexpr int SPR_OFC_PAIN = 278;
constexpr int SPR_OFC_DIE1 = 279;
constexpr int SPR_OFC_DIE2 = 280;
constexpr int SPR_OFC_DIE3 = 281;
constexpr int SPR_OFC_PAIN2 = 282;
constexpr int SPR_OFC_DIE4 = 283;
constexpr int SPR_OFC_DEAD = 284;
constexpr int SPR_OFC_AIM = 285;
constexpr int SPR_OFC_RECOIL = 286;
constexpr int SPR_OFC_FIRE = 287;

// The floor fire (ghost kind 13) and the junker, whose pages the dancer
// borrows.
constexpr int SPR_FIRE1 = 288;
constexpr int SPR_FIRE2 = 289;
constexpr int SPR_JUNKER_STAND = 290;
constexpr int SPR_JUNKER_DIE1 = 291;
constexpr int SPR_JUNKER_DIE2 = 292;
constexpr int SPR_JUNKER_DEAD = 293;
constexpr int SPR_FIRE3 = 294;
constexpr int SPR_FIRE4 = 295;

// Bosses.
constexpr int SPR_BOSS_WALK1 = 296;
constexpr int SPR_BOSS_WALK2 = 297;
constexpr int SPR_BOSS_WALK3 = 298;
constexpr int SPR_BOSS_WALK4 = 299;
constexpr int SPR_BOSS_AIM = 300;
constexpr int SPR_BOSS_FIRE = 301;
constexpr int SPR_BOSS_FIRE2 = 302;
constexpr int SPR_BOSS_DEAD = 303;
constexpr int SPR_BOSS_DIE1 = 304;
constexpr int SPR_BOSS_DIE2 = 305;
constexpr int SPR_BOSS_DIE3 = 306;

constexpr int SPR_SCHABB_WALK1 = 307;
constexpr int SPR_SCHABB_WALK2 = 308;
constexpr int SPR_SCHABB_WALK3 = 309;
constexpr int SPR_SCHABB_WALK4 = 310;
constexpr int SPR_SCHABB_AIM = 311;
constexpr int SPR_SCHABB_ATTACK1 = 312;
constexpr int SPR_SCHABB_DIE1 = 313;
constexpr int SPR_SCHABB_DIE2 = 314;
constexpr int SPR_SCHABB_DIE3 = 315;
constexpr int SPR_SCHABB_DEAD = 316;

constexpr int SPR_CANDLES1 = 317;
constexpr int SPR_CANDLES2 = 318;
constexpr int SPR_CANDLES3 = 319;
constexpr int SPR_CANDLES4 = 320;

constexpr int SPR_FAKE_WALK1 = 321;
constexpr int SPR_FAKE_WALK2 = 322;
constexpr int SPR_FAKE_WALK3 = 323;
constexpr int SPR_FAKE_WALK4 = 324;
constexpr int SPR_FAKE_ATTACK1 = 325;
constexpr int SPR_FAKE_ATTACK2 = 326;
constexpr int SPR_FAKE_ATTACK3 = 327;
constexpr int SPR_FAKE_ATTACK4 = 328;
constexpr int SPR_FAKE_SPECIAL = 329;
constexpr int SPR_FAKE_DIE1 = 330;
constexpr int SPR_FAKE_DIE2 = 331;
constexpr int SPR_FAKE_DIE3 = 332;
constexpr int SPR_FAKE_DEAD = 333;

constexpr int SPR_MECHA_WALK1 = 334;
constexpr int SPR_MECHA_WALK2 = 335;
constexpr int SPR_MECHA_WALK3 = 336;
constexpr int SPR_MECHA_WALK4 = 337;
constexpr int SPR_MECHA_ATTACK1 = 338;
constexpr int SPR_MECHA_ATTACK2 = 339;
constexpr int SPR_MECHA_FIRE = 340;
constexpr int SPR_MECHA_FIRE2 = 341;
constexpr int SPR_MECHA_DIE1 = 342;
constexpr int SPR_MECHA_DIE2 = 343;
constexpr int SPR_MECHA_DIE3 = 344;

constexpr int SPR_GRETEL_DIE4 = 349;

constexpr int SPR_GIFT_WALK1 = 360;
constexpr int SPR_GIFT_WALK2 = 361;
constexpr int SPR_GIFT_WALK3 = 362;
constexpr int SPR_GIFT_WALK4 = 363;
constexpr int SPR_GIFT_AIM = 364;
constexpr int SPR_GIFT_FIRE = 365;
constexpr int SPR_GIFT_DIE1 = 366;
constexpr int SPR_GIFT_DIE2 = 367;
constexpr int SPR_GIFT_DIE3 = 368;
constexpr int SPR_GIFT_DEAD = 369;

// Projectiles and effects.
constexpr int SPR_ROCKET = 370; // eight views
constexpr int SPR_SMOKE1 = 378;
constexpr int SPR_SMOKE2 = 379;
constexpr int SPR_SMOKE3 = 380;
constexpr int SPR_SMOKE4 = 381;
constexpr int SPR_BOOM1 = 382;
constexpr int SPR_BOOM2 = 383;
constexpr int SPR_BOOM3 = 384;

constexpr int SPR_GRETEL_WALK1 = 385;
constexpr int SPR_GRETEL_WALK2 = 386;
constexpr int SPR_GRETEL_WALK3 = 387;
constexpr int SPR_GRETEL_WALK4 = 388;
constexpr int SPR_GRETEL_AIM = 389;
constexpr int SPR_GRETEL_FIRE = 390;
constexpr int SPR_GRETEL_FIRE2 = 391;
constexpr int SPR_GRETEL_DEAD = 392;
constexpr int SPR_GRETEL_DIE1 = 393;
constexpr int SPR_GRETEL_DIE2 = 394;
constexpr int SPR_GRETEL_DIE3 = 395;

constexpr int SPR_FAT_WALK1 = 396;
constexpr int SPR_FAT_WALK2 = 397;
constexpr int SPR_FAT_WALK3 = 398;
constexpr int SPR_FAT_WALK4 = 399;
constexpr int SPR_FAT_AIM = 400;
constexpr int SPR_FAT_ATTACK1 = 401;
constexpr int SPR_FAT_FIRE = 402;
constexpr int SPR_FAT_FIRE2 = 403;
constexpr int SPR_FAT_DIE1 = 404;
constexpr int SPR_FAT_DIE2 = 405;
constexpr int SPR_FAT_DIE3 = 406;
constexpr int SPR_FAT_DEAD = 407;

// The heroine of the victory run.
constexpr int SPR_TOVI_RUN1 = 408;
constexpr int SPR_TOVI_RUN2 = 409;
constexpr int SPR_TOVI_RUN3 = 410;
constexpr int SPR_TOVI_RUN4 = 411;
constexpr int SPR_TOVI_JUMP1 = 412;
constexpr int SPR_TOVI_JUMP2 = 413;
constexpr int SPR_TOVI_JUMP3 = 414;
constexpr int SPR_TOVI_JUMP4 = 415;

// The weapon in hand: each weapon's frames run from its first sprite to
// the next weapon's (weaponscale, gamestate.weaponstep).
constexpr int SPR_HAND_KNIFE = 416;
constexpr int SPR_HAND_OMEGA = 421;
constexpr int SPR_HAND_DUALOMEGA = 426;
constexpr int SPR_HAND_PW87 = 431;
constexpr int SPR_HAND_CRYOBOW = 440;
constexpr int SPR_HAND_AK47 = 448;
constexpr int SPR_HAND_NAILGUN = 453;
constexpr int SPR_HAND_NUKEGUN = 458;

constexpr int SPR_BLOODSPL1 = 463;
constexpr int SPR_HAND_END = SPR_BLOODSPL1; // one past the Nukegun's last frame
constexpr int SPR_BLOODSPL2 = 464;
constexpr int SPR_BLOODSPL3 = 465;

// People and scenery actors.
constexpr int SPR_GLASS_STAND = 466; // the doctor in a glass booth
constexpr int SPR_GLASS_DIE1 = 467;
constexpr int SPR_GLASS_DIE2 = 468;
constexpr int SPR_GLASS_DEAD = 469;
constexpr int SPR_FAT_RECOIL = 470;
constexpr int SPR_SYNTH1 = 471;
constexpr int SPR_PENDULUM1 = 472;
constexpr int SPR_PENDULUM2 = 473;
constexpr int SPR_SYNTH2 = 474;
constexpr int SPR_PENDULUM3 = 475;
constexpr int SPR_PENDULUM4 = 476;
constexpr int SPR_SYNTH_DEAD = 477;

constexpr int SPR_STAT_RAILING = 478;
constexpr int SPR_STAT_SANDBAGS = 479;
constexpr int SPR_STAT_ELECFENCE = 480;
constexpr int SPR_STAT_BARRIER = 481;
constexpr int SPR_STAT_SHUTTER = 482;
constexpr int SPR_STAT_AKROUNDS = 483;
constexpr int SPR_STAT_DEADTREE = 484;
constexpr int SPR_STAT_GENERATOR = 485;
constexpr int SPR_STAT_ARMOR = 486;
constexpr int SPR_STAT_DRINK = 487;
constexpr int SPR_STAT_DUMPSTER = 488;

constexpr int SPR_HDOG_STAND = 489;
constexpr int SPR_HDOG_SPECIAL = 490;
constexpr int SPR_HDOG_DIE1 = 491;
constexpr int SPR_HDOG_DEAD = 492;
constexpr int SPR_SYNTH_DIE1 = 493;
constexpr int SPR_SODA_STAND = 494; // the supplies machine
constexpr int SPR_SODA_DIE1 = 495;
constexpr int SPR_SODA_DIE2 = 496;
constexpr int SPR_SODA_DEAD = 497;
constexpr int SPR_SYNTH_DIE2 = 498;
constexpr int SPR_BURNTCAR = 507;
constexpr int SPR_SCHABB_ATTACK2 = 511;

constexpr int SPR_STAT_DESK = 512;
constexpr int SPR_STAT_KIOSK = 513;
constexpr int SPR_STAT_CAGE = 514;

constexpr int SPR_CHESHYRE_WALK1 = 515;
constexpr int SPR_CHESHYRE_WALK2 = 516;
constexpr int SPR_CHESHYRE_WALK3 = 517;
constexpr int SPR_CHESHYRE_WALK4 = 518;
constexpr int SPR_CHESHYRE_ATTACK1 = 519;
constexpr int SPR_CHESHYRE_ATTACK2 = 520;
constexpr int SPR_CHESHYRE_ATTACK3 = 521;
constexpr int SPR_CHESHYRE_STAND = 522;
constexpr int SPR_CHESHYRE_DIE1 = 523;
constexpr int SPR_CHESHYRE_SPECIAL = 524;
constexpr int SPR_CHESHYRE_DIE2 = 525;
constexpr int SPR_CHESHYRE_DIE3 = 526;
constexpr int SPR_CHESHYRE_DIE4 = 527;
constexpr int SPR_CHESHYRE_DIE5 = 528;
constexpr int SPR_CHESHYRE_DIE6 = 529;
constexpr int SPR_CHESHYRE_DIE7 = 530;
constexpr int SPR_CHESHYRE_DIE8 = 531;
constexpr int SPR_CHESHYRE_DIE9 = 532;
constexpr int SPR_CHESHYRE_DEAD = 533;

constexpr int SPR_LABCORPSE1 = 535;
constexpr int SPR_WELL1 = 542;
constexpr int SPR_WELL2 = 543;
constexpr int SPR_WELL_DEAD = 544;
constexpr int SPR_LABCORPSE2 = 546;
constexpr int SPR_VENT1 = 547;
constexpr int SPR_VENT2 = 548;
constexpr int SPR_VENT3 = 549;
constexpr int SPR_VENT4 = 550;
constexpr int SPR_STAT_SHELLS = 551;

constexpr int SPR_BARREL = 552;
constexpr int SPR_BARREL_DIE1 = 553;
constexpr int SPR_BARREL_DIE2 = 554;
constexpr int SPR_BARREL_DIE3 = 555;
constexpr int SPR_BARREL_DEAD = 556;

constexpr int SPR_PUFF1 = 557;
constexpr int SPR_PUFF2 = 558;
constexpr int SPR_PUFF3 = 559;
constexpr int SPR_PUFF4 = 560;
constexpr int SPR_DEADGUY1 = 561;
constexpr int SPR_DEADGUY2 = 562;
constexpr int SPR_LAMP_OFF = 563; // the flickering light's dark frame

constexpr int SPR_SODAB_STAND = 564; // the ammunition machine
constexpr int SPR_SODAB_DIE1 = 565;
constexpr int SPR_SODAB_DIE2 = 566;
constexpr int SPR_SODAB_DEAD = 567;
constexpr int SPR_CHAIR = 568;
constexpr int SPR_COPCAR1 = 569;
constexpr int SPR_COPCAR2 = 570;

constexpr int SPR_PARA_WALK1 = 571;
constexpr int SPR_PARA_WALK2 = 572;
constexpr int SPR_PARA_ATTACK1 = 573;
constexpr int SPR_PARA_ATTACK2 = 574;
constexpr int SPR_PARA_DEAD = 575;
constexpr int SPR_PARA_DIE1 = 576;
constexpr int SPR_PARA_DIE2 = 577;

constexpr int SPR_COPCARBURN1 = 578;
constexpr int SPR_COPCARBURN2 = 579;
constexpr int SPR_COPCARBURN3 = 580;
constexpr int SPR_COPCARBURN4 = 581;
constexpr int SPR_TAXI1 = 582;
constexpr int SPR_TAXI2 = 583;
constexpr int SPR_TAXI3 = 584;
constexpr int SPR_TAXI4 = 585;
constexpr int SPR_TAXI5 = 586;
constexpr int SPR_TAXI6 = 587;
constexpr int SPR_TAXI7 = 588;
constexpr int SPR_NEEDLE = 589;
constexpr int SPR_FLAMES1 = 590;
constexpr int SPR_FLAMES2 = 591;
constexpr int SPR_FLAMES3 = 592;
constexpr int SPR_FLAMES4 = 593;
constexpr int SPR_CAR = 594; // the parked car, a static as well as a scenery actor

constexpr int SPR_BLOB_WALK1 = 595;
constexpr int SPR_BLOB_WALK2 = 596;
constexpr int SPR_BLOB_WALK3 = 597;
constexpr int SPR_BLOB_WALK4 = 598;
constexpr int SPR_BLOB_STAND = 599;
constexpr int SPR_BLOB_ATTACK1 = 600;
constexpr int SPR_BLOB_ATTACK2 = 601;
constexpr int SPR_BLOB_DIE1 = 602;
constexpr int SPR_ARCADE1 = 603;
constexpr int SPR_ARCADE2 = 604;
constexpr int SPR_ARCADE3 = 605;
constexpr int SPR_ARCADE4 = 606;
constexpr int SPR_TAXI8 = 607;
constexpr int SPR_BLOB_DIE2 = 608;
constexpr int SPR_BLOB_DIE3 = 609;
constexpr int SPR_BLOB_DEAD = 610;

constexpr int SPR_MISTY_WALK1 = 611;
constexpr int SPR_MISTY_WALK2 = 612;
constexpr int SPR_MISTY_WALK3 = 613;
constexpr int SPR_MISTY_WALK4 = 614;
constexpr int SPR_MISTY_ATTACK1 = 615;
constexpr int SPR_MISTY_SPECIAL1 = 616;
constexpr int SPR_MISTY_SPECIAL2 = 617;
constexpr int SPR_MISTY_ATTACK2 = 618;
constexpr int SPR_MISTY_ATTACK3 = 619;
constexpr int SPR_MISTY_DEAD = 620;
constexpr int SPR_MISTY_DIE1 = 621;
constexpr int SPR_MISTY_DIE2 = 622;
constexpr int SPR_MISTY_DIE3 = 623;
constexpr int SPR_MISTY_DIE4 = 624;
constexpr int SPR_MISTY_DIE5 = 625;
constexpr int SPR_MISTY_DIE6 = 626;
constexpr int SPR_MISTY_DIE7 = 627;

constexpr int SPR_MASK_WALK1 = 628;
constexpr int SPR_MASK_WALK2 = 629;
constexpr int SPR_MASK_WALK3 = 630;
constexpr int SPR_MASK_WALK4 = 631;
constexpr int SPR_MASK_AIM = 632;
constexpr int SPR_MASK_FIRE = 633;
constexpr int SPR_MASK_FIRE2 = 634;
constexpr int SPR_MASK_DEAD = 635;
constexpr int SPR_MASK_DIE1 = 636;
constexpr int SPR_MASK_DIE2 = 637;
constexpr int SPR_MASK_DIE3 = 638;

constexpr int SPR_GORVATH_WALK1 = 639;
constexpr int SPR_GORVATH_WALK2 = 640;
constexpr int SPR_GORVATH_WALK3 = 641;
constexpr int SPR_GORVATH_WALK4 = 642;
constexpr int SPR_GORVATH_AIM = 643;
constexpr int SPR_GORVATH_FIRE = 644;
constexpr int SPR_GORVATH_FIRE2 = 645;
constexpr int SPR_GORVATH_DEAD = 646;
constexpr int SPR_GORVATH_DIE1 = 647;
constexpr int SPR_GORVATH_DIE2 = 648;
constexpr int SPR_GORVATH_DIE3 = 649;
constexpr int SPR_GORVATH_DIE4 = 650;
constexpr int SPR_GORVATH_DIE5 = 651;
constexpr int SPR_GORVATH_DIE6 = 652;
constexpr int SPR_GORVATH_DIE7 = 653;

// The bb's own frames; the rest of its sprites are other families'
// (below).
constexpr int SPR_BB_DIE3 = 654;
constexpr int SPR_BB_PAIN2 = 655;
constexpr int SPR_BB_DEAD = 656;
constexpr int SPR_BB_AIM = 657;

constexpr int SPR_NUKE1 = 658; // the fire burst
constexpr int SPR_NUKE2 = 659;
constexpr int SPR_BRKCOLUMN = 660;
constexpr int SPR_STAT_RUBBLE = 661;
constexpr int SPR_MEAT1 = 662; // the flickering hologram
constexpr int SPR_MEAT2 = 663;
constexpr int SPR_MEAT3 = 664;
constexpr int SPR_SHOWER1 = 667;
constexpr int SPR_SHOWER2 = 668;
constexpr int SPR_SHOWER3 = 669;
constexpr int SPR_SHOWER4 = 670;
constexpr int SPR_SHOWER5 = 671;
constexpr int SPR_SHOWER6 = 672;
constexpr int SPR_SHOWER7 = 673;

constexpr int SPR_LAB_STAND = 674;
constexpr int SPR_LAB_SPECIAL = 675;
constexpr int SPR_LAB_DIE1 = 676;
constexpr int SPR_LAB_DEAD = 677;
constexpr int SPR_MECHA_DEAD = 678;
constexpr int SPR_MECHA_AIM = 679;
constexpr int SPR_BLOB_DIE4 = 680;
constexpr int SPR_CRATE_STAND = 681;
constexpr int SPR_CRATE_SPECIAL = 682;
constexpr int SPR_CRATE_DIE1 = 683;
constexpr int SPR_CRATE_DEAD = 684;
constexpr int SPR_BARREL_SPECIAL = 685;

constexpr int SPR_DUDE_STAND = 686;
constexpr int SPR_DUDE_WALK1 = SPR_DUDE_STAND + NUMVIEWS;
constexpr int SPR_DUDE_WALK2 = SPR_DUDE_WALK1 + NUMVIEWS;
constexpr int SPR_DUDE_WALK3 = SPR_DUDE_WALK2 + NUMVIEWS;
constexpr int SPR_DUDE_WALK4 = SPR_DUDE_WALK3 + NUMVIEWS;
constexpr int SPR_DUDE_PAIN = 726;
constexpr int SPR_DUDE_DIE1 = 727;
constexpr int SPR_DUDE_DIE2 = 728;
constexpr int SPR_DUDE_DIE3 = 729;
constexpr int SPR_DUDE_ATTACK1 = 730;
constexpr int SPR_DUDE_DIE4 = 731;
constexpr int SPR_DUDE_DEAD = 732;
constexpr int SPR_DUDE_ATTACK2 = 733;
constexpr int SPR_DUDE_ATTACK3 = 734;
constexpr int SPR_DUDE_ATTACK4 = 735;

constexpr int SPR_BIKE1 = 736;
constexpr int SPR_BIKE2 = 737;
constexpr int SPR_BIKE3 = 738;
constexpr int SPR_FLOORRING = 739; // the exit item, a wreck's and the hologram's base
constexpr int SPR_BIKEBURN1 = 740;
constexpr int SPR_BIKEBURN2 = 741;
constexpr int SPR_BIKEBURN3 = 742;
constexpr int SPR_BIKEBURN4 = 743;
constexpr int SPR_ROCKA = 744;
constexpr int SPR_ROCKB = 745;
constexpr int SPR_BUSH = 746;
constexpr int SPR_PISS = 747;

constexpr int SPR_QUEEN_WALK1 = 748;
constexpr int SPR_QUEEN_WALK2 = 749;
constexpr int SPR_QUEEN_WALK3 = 750;
constexpr int SPR_QUEEN_WALK4 = 751;
constexpr int SPR_QUEEN_AIM = 752;
constexpr int SPR_QUEEN_ATTACK1 = 753;
constexpr int SPR_QUEEN_ATTACK2 = 754;
constexpr int SPR_QUEEN_DEAD = 755;
constexpr int SPR_QUEEN_DIE1 = 756;
constexpr int SPR_QUEEN_DIE2 = 757;
constexpr int SPR_QUEEN_DIE3 = 758;
constexpr int SPR_QUEEN_DIE4 = 759;
constexpr int SPR_QUEEN_DIE5 = 760;

// The compass over the view, by the heading it shows.
constexpr int SPR_COMPASS_N = 761;
constexpr int SPR_COMPASS_NE = 762;
constexpr int SPR_COMPASS_E = 763;
constexpr int SPR_COMPASS_SE = 764;
constexpr int SPR_COMPASS_S = 765;
constexpr int SPR_COMPASS_SW = 766;
constexpr int SPR_COMPASS_W = 767;
constexpr int SPR_COMPASS_NW = 768;

// The bb walks, hurts, shoots and dies in pages other families own.
constexpr int SPR_BB_STAND = SPR_MISTY_WALK1;
constexpr int SPR_BB_WALK1 = SPR_BB_STAND + NUMVIEWS;
constexpr int SPR_BB_WALK2 = SPR_BB_WALK1 + NUMVIEWS;
constexpr int SPR_BB_WALK3 = SPR_BB_WALK2 + NUMVIEWS;
constexpr int SPR_BB_WALK4 = SPR_BB_WALK3 + NUMVIEWS;
constexpr int SPR_BB_PAIN = SPR_GORVATH_DIE5;
constexpr int SPR_BB_DIE1 = SPR_GORVATH_DIE6;
constexpr int SPR_BB_DIE2 = SPR_GORVATH_DIE7;
constexpr int SPR_BB_FIRE = SPR_NUKE1;
constexpr int SPR_BB_RECOIL = SPR_NUKE2;

static_assert(SPR_GRD_WALK4 + NUMVIEWS == SPR_GRD_PAIN);
static_assert(SPR_DOG_WALK4 + NUMVIEWS == SPR_DOG_DIE1);
static_assert(SPR_SS_WALK4 + NUMVIEWS == SPR_SS_PAIN);
static_assert(SPR_MUT_WALK4 + NUMVIEWS == SPR_MUT_PAIN);
static_assert(SPR_OFC_WALK4 + NUMVIEWS == SPR_OFC_PAIN);
static_assert(SPR_DUDE_WALK4 + NUMVIEWS == SPR_DUDE_PAIN);
static_assert(SPR_ROCKET + NUMVIEWS == SPR_SMOKE1);
static_assert(SPR_COMPASS_NW + 1 == NUMSPRITES);

// Shapes the renderer draws without distance shading: an actor whose
// current sprite is one of these is drawn fully lit (muzzle flashes, fire,
// explosions, the lamp).
inline constexpr int16_t fullbrightshapes[] = {
    SPR_STAT_LAMP,     SPR_GRD_FIRE,      SPR_SS_FIRE,    SPR_BOSS_FIRE,    SPR_BOSS_FIRE2,
    SPR_MECHA_ATTACK1, SPR_MECHA_ATTACK2, SPR_MECHA_FIRE, SPR_MECHA_FIRE2,  SPR_MECHA_DIE1,
    SPR_MECHA_DIE2,    SPR_FAT_WALK2,     SPR_FAT_WALK3,  SPR_FAT_ATTACK1,  SPR_FAT_FIRE,
    SPR_FAT_FIRE2,     SPR_FAT_DIE1,      SPR_FAT_DIE2,   SPR_FAT_RECOIL,   SPR_BARREL_DIE1,
    SPR_BARREL_DIE2,   SPR_MASK_FIRE,     SPR_MASK_FIRE2, SPR_GORVATH_FIRE, SPR_GORVATH_FIRE2,
};

constexpr bool IsFullBrightShape(int shape)
{
    for (int16_t s : fullbrightshapes)
    {
        if (s == shape)
            return true;
    }
    return false;
}
