// Trading: the doctor's treatment and the offers of the supplies vendor,
// the ammunition vendor and the junker, paid out of the score. An offer is
// a box over the frozen play view answered with A, B or C (Y for the
// doctor); any other key or button turns it down and changes nothing. A
// sale is made only when the score holds the price and the goods are of
// use, so the score never goes below zero and nothing is given unpaid.
#include "agent/agent.h"
#include "agent/pickups.h"
#include "audio/sd.h"
#include "ca/ca.h"
#include "draw/message.h"
#include "in/in.h"
#include "inter/inter.h"
#include "menu/framework.h"
#include "play/controls.h"

namespace
{

constexpr int32_t TREATMENT = 500;

const char* const CANTAFFORD = "``Sorry, can't afford it...''";
const char* const OBLIGED = "``Much obliged.''";
const char* const FULLYLOADED = "``I'm already fully loaded...''";
const char* const PROTECTED = "``I've got enough protection...''";
const char* const NOTHING = "``No, nothing. Thanks anyway.''";
const char* const JUNKERTHANKS = "``Hehe... Thanks for the Koins!''";
const char* const JUNKERFULL = "``Already fully loaded...''";

// One of the three things a trader offers: when it is of no use (and what
// the player says then), its price, and what it gives.
struct Goods
{
    bool (*nouse)();
    const char* nousemessage;
    int32_t price;
    void (*give)();
};

struct Trader
{
    const char* offer;
    Goods goods[3]; // (A), (B), (C)
    const char* thanks;
    const char* refusal; // any other answer
};

// Bought rounds put the chosen gun back in the hand.
void TakeChosenWeapon()
{
    gamestate.weapon = gamestate.pickedweapon;
}

const Trader supplies = {
    "See anything you like?\n\n(A) Gas Mask = 100 points\n(B) Alcohol = 200 points\n(C) Meat = "
    "300 points",
    {
        {[] { return gamestate.health >= MAXHEALTH; }, PROTECTED, 100, [] { HealSelf(5); }},
        {[] { return gamestate.health > 104; }, "``Not in the mood...''", 200,
         [] { HealUpTo(10, 105); }},
        {[] { return gamestate.health > 99; }, "``Not hungry''", 300, [] { HealUpTo(25, 100); }},
    },
    OBLIGED,
    NOTHING,
};

const Trader ammunition = {
    "See anything you like?\n\n(A) 7.62mm Ammo = 200 points\n(B) Shells = 400 points\n(C) .50 "
    "Cal Ammo = 300 points",
    {
        {[] { return gamestate.missile >= MAXMISSILE; }, FULLYLOADED, 200, [] { GiveMissile(10); }},
        {[] { return gamestate.shells >= MAXSHELLS; }, FULLYLOADED, 400,
         []
         {
             GiveShells(6);
             TakeChosenWeapon();
         }},
        {[] { return gamestate.ammo >= MAXAMMO; }, FULLYLOADED, 300,
         []
         {
             GiveAmmo(15);
             TakeChosenWeapon();
         }},
    },
    OBLIGED,
    NOTHING,
};

const Trader junker = {
    "Good salvage lies in the wastes...\n\n(A) Body Armor = 500 points\n(B) AK-47/full ammo = "
    "2000 points\n(C) Nailgun/25 ammo = 1500 points",
    {
        {[] { return gamestate.health >= MAXHEALTH; }, PROTECTED, 500, [] { HealSelf(45); }},
        {[] { return gamestate.hasak47 && gamestate.missile >= MAXMISSILE; }, JUNKERFULL, 2000,
         []
         {
             GiveWeapon(wpn_ak47);
             GiveMissile(MAXMISSILE); // fills the belt
         }},
        {[] { return gamestate.hasnailgun && gamestate.nails >= MAXNAILS; }, JUNKERFULL, 1500,
         []
         {
             // Kept: the offer says 25 nails; the gun's own 10 and 40 more
             // make 50.
             GiveWeapon(wpn_nailgun);
             GiveNails(40);
         }},
    },
    JUNKERTHANKS,
    "``Keep your wares, junker...''",
};

// Whether the answer is this letter: held when the wait ended, or the key
// that ended it. A quick tap can be pressed and let go between two looks
// at the keyboard; reading the held keys alone took it for a refusal.
bool Answered(ScanCode letter)
{
    return Keyboard[letter] || LastScan == letter;
}

// The goods chosen, looked at in the order A, B, C; -1 for any other answer.
int Choice()
{
    const ScanCode letters[3] = {sc_A, sc_B, sc_C};
    for (int i = 0; i < 3; i++)
    {
        if (Answered(letters[i]))
            return i;
    }
    return -1;
}

// The offer opens; acting takes the press of the use button.
void Open(const char* offer)
{
    buttonheld[cb_use] = true;
    ShowPlayMessage(offer);
}

void Trade(const Trader& trader)
{
    Open(trader.offer);
    int choice = Choice();
    if (choice < 0)
    {
        GetMessage(trader.refusal);
        return;
    }
    const Goods& goods = trader.goods[choice];
    if (goods.nouse())
    {
        GetMessage(goods.nousemessage);
        return;
    }
    if (gamestate.score < goods.price)
    {
        GetMessage(CANTAFFORD);
        return;
    }
    GetMessage(trader.thanks);
    SD_PlaySound(BONUS1SND);
    goods.give();
    GivePoints(-goods.price);
}

void Doctor()
{
    Open("Get medical treatment\n   for 500 points?");
    if (!Answered(sc_Y))
    {
        GetMessage("``No thanks, I'll manage.''");
        return;
    }
    // Money before health: a poor patient hears about the money.
    if (gamestate.score < TREATMENT)
    {
        GetMessage("``Shit! Can't afford your meds...''");
        return;
    }
    if (gamestate.health > 99)
    {
        GetMessage("``No thanks, I'm fine.''");
        return;
    }
    SD_PlaySound(HEALTH2SND);
    HealUpTo(50, 100);
    GivePoints(-TREATMENT);
    GetMessage("``Much better... Thanks, doc.''");
}

} // namespace

void ShowPlayMessage(const char* text)
{
    SD_StopSound();
    CA_CacheGrChunk(MENUFONT_CHUNK);
    ClearSplitVWB();
    Message(text);
    CA_UnCacheGrChunk(MENUFONT_CHUNK);
    IN_ClearKeysDown();
    IN_Ack();
}

void UseVendor(objstruct* person)
{
    switch (person->objclass)
    {
        case cls_glass:
            Doctor();
            break;
        case cls_soda:
            Trade(supplies);
            break;
        case cls_sodab:
            Trade(ammunition);
            break;
        case cls_junker:
            Trade(junker);
            break;
        default:
            buttonheld[cb_use] = true;
            break;
    }
}
