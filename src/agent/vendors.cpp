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
#include "menu/menu.h"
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

// Shows the offer in a box over the play view and waits for any key or
// button; play is frozen meanwhile, and the next frame paints over the box.
void ShowOffer(const char* text)
{
    buttonheld[cb_use] = true;
    SD_StopSound();
    CA_CacheGrChunk(MENUFONT_CHUNK);
    ClearSplitVWB();
    Message(text);
    CA_UnCacheGrChunk(MENUFONT_CHUNK);
    IN_ClearKeysDown();
    IN_Ack();
}

// Whether the answer is this letter: held when the wait ended, or the key
// that ended it. A quick tap can be pressed and let go between two looks
// at the keyboard; reading the held keys alone took it for a refusal.
bool Answered(ScanCode letter)
{
    return Keyboard[letter] || LastScan == letter;
}

// The answer, looked at in the order A, B, C; 0 for anything else.
char Answer()
{
    if (Answered(sc_A))
        return 'a';
    if (Answered(sc_B))
        return 'b';
    if (Answered(sc_C))
        return 'c';
    return 0;
}

// The first refusal that holds, with its line: the goods are of no use, or
// the score does not hold the price.
bool Refused(bool nouse, const char* nousemessage, int32_t price)
{
    if (nouse)
    {
        GetMessage(nousemessage);
        return true;
    }
    if (gamestate.score < price)
    {
        GetMessage(CANTAFFORD);
        return true;
    }
    return false;
}

void Pay(int32_t price)
{
    GivePoints(-price);
}

void Doctor()
{
    ShowOffer("Get medical treatment\n   for 500 points?");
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
    Pay(TREATMENT);
    GetMessage("``Much better... Thanks, doc.''");
}

void SuppliesVendor()
{
    ShowOffer("See anything you like?\n\n(A) Gas Mask = 100 points\n(B) Alcohol = 200 points\n(C) "
              "Meat = 300 points");
    switch (Answer())
    {
        case 'a':
            if (Refused(gamestate.health >= MAXHEALTH, PROTECTED, 100))
                return;
            GetMessage(OBLIGED);
            SD_PlaySound(BONUS1SND);
            HealSelf(5);
            Pay(100);
            break;
        case 'b':
            if (Refused(gamestate.health > 104, "``Not in the mood...''", 200))
                return;
            GetMessage(OBLIGED);
            SD_PlaySound(BONUS1SND);
            HealUpTo(10, 105);
            Pay(200);
            break;
        case 'c':
            if (Refused(gamestate.health > 99, "``Not hungry''", 300))
                return;
            GetMessage(OBLIGED);
            SD_PlaySound(BONUS1SND);
            HealUpTo(25, 100);
            Pay(300);
            break;
        default:
            GetMessage(NOTHING);
            break;
    }
}

void AmmoVendor()
{
    ShowOffer("See anything you like?\n\n(A) 7.62mm Ammo = 200 points\n(B) Shells = 400 "
              "points\n(C) .50 Cal Ammo = 300 points");
    switch (Answer())
    {
        case 'a':
            if (Refused(gamestate.missile >= MAXMISSILE, FULLYLOADED, 200))
                return;
            GetMessage(OBLIGED);
            SD_PlaySound(BONUS1SND);
            GiveMissile(10);
            Pay(200);
            break;
        case 'b':
            if (Refused(gamestate.shells >= MAXSHELLS, FULLYLOADED, 400))
                return;
            GetMessage(OBLIGED);
            SD_PlaySound(BONUS1SND);
            GiveShells(6);
            Pay(400);
            gamestate.weapon = gamestate.pickedweapon;
            break;
        case 'c':
            if (Refused(gamestate.ammo >= MAXAMMO, FULLYLOADED, 300))
                return;
            GetMessage(OBLIGED);
            SD_PlaySound(BONUS1SND);
            GiveAmmo(15);
            Pay(300);
            gamestate.weapon = gamestate.pickedweapon;
            break;
        default:
            GetMessage(NOTHING);
            break;
    }
}

void Junker()
{
    ShowOffer("Good salvage lies in the wastes...\n\n(A) Body Armor = 500 points\n(B) AK-47/full "
              "ammo = 2000 points\n(C) Nailgun/25 ammo = 1500 points");
    switch (Answer())
    {
        case 'a':
            if (Refused(gamestate.health >= MAXHEALTH, PROTECTED, 500))
                return;
            GetMessage(JUNKERTHANKS);
            SD_PlaySound(BONUS1SND);
            HealSelf(45);
            Pay(500);
            break;
        case 'b':
            if (Refused(gamestate.hasak47 && gamestate.missile >= MAXMISSILE, JUNKERFULL, 2000))
                return;
            GetMessage(JUNKERTHANKS);
            SD_PlaySound(BONUS1SND);
            GiveWeapon(wpn_ak47);
            GiveMissile(MAXMISSILE); // fills the belt
            Pay(2000);
            break;
        case 'c':
            if (Refused(gamestate.hasnailgun && gamestate.nails >= MAXNAILS, JUNKERFULL, 1500))
                return;
            GetMessage(JUNKERTHANKS);
            SD_PlaySound(BONUS1SND);
            GiveWeapon(wpn_nailgun); // with its own 10 nails
            GiveNails(40);
            Pay(1500);
            break;
        default:
            GetMessage("``Keep your wares, junker...''");
            break;
    }
}

} // namespace

void UseVendor(objstruct* person)
{
    switch (person->objclass)
    {
        case cls_glass:
            Doctor();
            break;
        case cls_soda:
            SuppliesVendor();
            break;
        case cls_sodab:
            AmmoVendor();
            break;
        case cls_junker:
            Junker();
            break;
        default:
            buttonheld[cb_use] = true;
            break;
    }
}
