// Pickups and inventory: the player's health, score, lives, keys, weapons
// and ammunition, what each item does when the player reaches it, and the
// damage the actors deal. Every change redraws its field of the status
// bar; each item has its own line in the message area and its own sound.
#include "agent/pickups.h"

#include <climits>

#include "agent/agent.h"
#include "agent/status.h"
#include "audio/sd.h"
#include "draw/tables.h"
#include "draw/message.h"
#include "play/controls.h"
#include "play/palshift.h"

// Applies pickups and damage to the shared gamestate and redraws what changed. GetBonus switches
// on the item's kind: a case that returns leaves the item in the map, while one that breaks
// reaches the shared end, which flashes the screen and marks the item as gone. The routines it
// calls change the value first and draw second, because the drawing code reads gamestate.
// GiveWeapon supplies its rounds through the ammunition routines, GivePoints hands out lives
// through GiveExtraMan, and a trap item goes through TakeDamage like any other injury.
int32_t godmode;

namespace
{

// Shows the refusal and keeps the item where it is.
bool Refused(bool refuse, const char* message)
{
    if (refuse)
        GetMessage(message);
    // Handing the condition back lets a case chain this with WaitsForUse. It is the caller's
    // return that keeps the item, by skipping the end of GetBonus.
    return refuse;
}

// Items taken only with the use button: the invitation shows every frame
// the player stands on them, and they stay until the button is down.
bool WaitsForUse(const char* invitation)
{
    GetMessage(invitation);
    // True means still waiting. This reads buttonstate and not buttonheld, so a button already
    // down when the player arrives takes the item at once.
    return !buttonstate[cb_use];
}

// A weapon pickup makes the face grin at once.
void Grin()
{
    // UpdateFace counts facetimes down, and holds the face meanwhile, only while demorecord is
    // set.
    facetimes = GRINTICS;
    StatusDrawFace(GRINFACE_PIC);
    // In ordinary play the next glance comes once a random roll falls below facecount, so a count
    // left over from before could wipe out the grin almost at once.
    facecount = 0;
}

void TakeTreasure(int32_t points, const char* message, soundnames sound)
{
    GetMessage(message);
    SD_PlaySound(sound);
    GivePoints(points);
    // Counted apart from the score, so only items that pass through here add to the treasure
    // total.
    gamestate.treasurestaken++;
}

// Changes the counter in place and draws nothing; the caller redraws the matching field.
void AddAmmo(int16_t& field, int amount, int limit)
{
    // The sum is made in int and cut before it is narrowed to 16 bits. With 118 pistol rounds, a
    // clip of 12 makes 130, which is stored as 120.
    int value = field + amount;
    field = static_cast<int16_t>(value > limit ? limit : value);
}

} // namespace

void HealSelf(int points)
{
    int health = gamestate.health + points;
    gamestate.health = static_cast<int16_t>(health > MAXHEALTH ? MAXHEALTH : health);
    DrawHealth();
    // The face picture depends on the health band, so it has to follow each change of health.
    DrawFace();
}

void HealUpTo(int points, int limit)
{
    int room = limit - gamestate.health;
    HealSelf(points < room ? points : room);
}

void GiveExtraMan()
{
    static const int lastextra[3] = {8, 5, 2}; // most lives that still get one more
    // The check comes before the table is indexed, as the table has just three entries. Other
    // difficulties leave here with no life, no redraw and no sound.
    if (gamestate.difficulty < skill_baby || gamestate.difficulty > skill_medium)
        return;
    // With the entry 8, a player on 8 lives goes to 9 and one on 9 stays there, which also fits
    // the single digit that DrawLives has.
    if (gamestate.lives <= lastextra[gamestate.difficulty])
        gamestate.lives++;
    DrawLives();
    // Played at these difficulties even when the count was already at its limit.
    SD_PlaySound(SHOOTSND);
}

void GivePoints(int32_t points)
{
    // The score is raised before the loop compares it, so reaching the mark exactly is enough:
    // 95000 plus 5000 meets a mark of 100000 and earns a life.
    gamestate.score += points;
    while (gamestate.score >= gamestate.nextextralife)
    {
        // A score beyond the last multiple that fits gives no more lives.
        if (gamestate.nextextralife > INT32_MAX - EXTRAPOINTS)
            break;
        // Moving the mark up is what ends the loop. One large award can cross several marks and
        // gives a life for each.
        gamestate.nextextralife += EXTRAPOINTS;
        GiveExtraMan();
    }
    DrawScore();
}

void GiveKey(int key)
{
    // Each key is one bit, so key 2 sets the value 4, and taking a key already held changes
    // nothing.
    gamestate.keys = static_cast<int16_t>(gamestate.keys | (1 << key));
    DrawKeys();
}

void GiveAmmo(int amount)
{
    // The knife came out for lack of rounds: the chosen gun comes back.
    if (gamestate.ammo == 0 && gamestate.attackstep == 0)
    {
        // Must run before the rounds are added, since an empty counter is the sign that they had
        // run out. An attack that ends empty changes only weapon, so pickedweapon still holds the
        // choice. The attack step has to be 0 because T_Attack uses it to index the row of the
        // weapon in hand, and a swap midway would continue in another weapon's sequence.
        gamestate.weapon = gamestate.pickedweapon;
        DrawWeapon();
    }
    AddAmmo(gamestate.ammo, amount, MAXAMMO);
    // Comes after the weapon is restored, because DrawAmmo draws nothing unless an Omega is in
    // hand.
    DrawAmmo();
}

void GiveShells(int amount)
{
    AddAmmo(gamestate.shells, amount, MAXSHELLS);
    // The new count is stored whatever the weapon, but DrawShells shows it only with the PW87 or
    // the knife in hand; the other counters below likewise depend on the weapon in hand.
    DrawShells();
}

void GiveBolts(int amount)
{
    AddAmmo(gamestate.bolts, amount, MAXBOLTS);
    DrawBolts();
}

void GiveMissile(int amount)
{
    AddAmmo(gamestate.missile, amount, MAXMISSILE);
    DrawMissile();
}

void GiveNails(int amount)
{
    AddAmmo(gamestate.nails, amount, MAXNAILS);
    DrawNails();
}

void GiveNuclear(int amount)
{
    AddAmmo(gamestate.nuclear, amount, MAXNUCLEAR);
    DrawNuclear();
}

void GiveWeapon(int weapon)
{
    if (gamestate.topweapon < weapon)
    {
        // Done before the rounds are given, so that the counter routines already see the new
        // weapon and draw its count. A weapon numbered no higher than topweapon is owned and
        // loaded below, but the player keeps the one in hand.
        gamestate.topweapon = gamestate.weapon = gamestate.pickedweapon =
            static_cast<weaponkind>(weapon);
    }
    switch (weapon)
    {
        case wpn_omega:
            GiveAmmo(5);
            // Any nonzero value means owned, which is how both Owns and GetBonus test these flags.
            gamestate.hasomega = -1;
            break;
        case wpn_dualomega:
            GiveAmmo(5);
            gamestate.hasdualomega = -1;
            break;
        case wpn_pw87:
            GiveShells(4);
            gamestate.haspw87 = -1;
            break;
        case wpn_cryobow:
            GiveBolts(3);
            gamestate.hascryobow = -1;
            break;
        case wpn_ak47:
            GiveMissile(10);
            gamestate.hasak47 = -1;
            break;
        case wpn_nailgun:
            GiveNails(10);
            gamestate.hasnailgun = -1;
            break;
        case wpn_nukegun:
            GiveNuclear(8);
            gamestate.hasnukegun = -1;
            break;
        default:
            break;
    }
}

void TakeDamage(int points, objstruct* attacker)
{
    // Recorded before the early return, so it is updated even in victory mode or when godmode
    // blocks the damage. It is null when a trap did the harm.
    LastAttacker = attacker;
    if (gamestate.victorymode)
        return;
    if (gamestate.difficulty == skill_baby)
        points >>= 2;

    if (!godmode)
    {
        int health = gamestate.health - points;
        if (health <= 0)
        {
            // Health stops at zero, so the status bar does not show a negative number and DrawFace
            // picks the dead face.
            health = 0;
            playstate = ps_died;
            killerobj = attacker;
        }
        gamestate.health = static_cast<int16_t>(health);
    }
    if (godmode != 2)
        StartDamageFlash(points);

    // Each band asks for its own cry; the sound system picks what is heard.
    int health = gamestate.health;
    // The bands overlap, so health 30 asks for this cry and the next, and health 55 for the second
    // and third. At zero none of them is asked for.
    if (health >= 1 && health <= 39)
        SD_PlaySound(BONUS3SND);
    if (health >= 25 && health <= 64)
        SD_PlaySound(BONUS4SND);
    if (health >= 50 && health <= 89)
        SD_PlaySound(BONUS2SND);
    if (health >= 90)
        SD_PlaySound(TAKEDAMAGESND);

    DrawHealth();
    DrawFace();
}

void GetBonus(statstruct* check)
{
    // Taken before any case changes it; the refusal tests use this copy, while the healing
    // routines read the live value.
    const int16_t health = gamestate.health;
    switch (check->itemkind)
    {
        case it_water:
            // The refusal is tested first and the || stops there, so a player who cannot use the
            // item never sees the invitation. It also keeps health of 100 or more away from
            // HealUpTo.
            if (Refused(health > 99, "``My throat's plenty wet already...''") ||
                WaitsForUse("Press USE/OPEN to drink water."))
                return;
            GetMessage("``Mmmmm... Fresh...''");
            SD_PlaySound(HEALTH1SND);
            HealUpTo(30, 100);
            break;

        case it_gasmask:
            if (Refused(health >= MAXHEALTH, "``I've got enough protection...''") ||
                WaitsForUse("Press USE/OPEN to strap on the gas mask."))
                return;
            GetMessage("``Should at least protect my pretty little face...''");
            SD_PlaySound(SLURPIESND);
            // Unlike food and drink this may go past 100, and HealSelf cuts it at MAXHEALTH: 198
            // becomes 200.
            HealSelf(5);
            break;

        case it_meat:
            if (Refused(health > 99, "``Ugh, I feel bloated...''"))
                return;
            GetMessage("``Mmmm... Tender meat...''");
            SD_PlaySound(SHOOTDOORSND);
            HealUpTo(25, 100);
            break;

        case it_key1:
        case it_key2:
        case it_key3:
        case it_key4:
            GetMessage("Got a key.");
            SD_PlaySound(GETKEYSND);
            // Turns the item kind into a key number from 0, which relies on the four key kinds
            // being consecutive.
            GiveKey(check->itemkind - it_key1);
            break;

        case it_treasure100:
            TakeTreasure(100, "``Payday...''", DEATHSCREAM8SND);
            break;
        case it_treasure500:
            TakeTreasure(500, "``Still has some juice...''", ENDBONUS2SND);
            break;
        case it_treasure1000:
            TakeTreasure(1000, "``These could come in handy for someone...''", MEINGOTTSND);
            break;
        case it_treasure5000:
            TakeTreasure(5000, "``Has about a gallon of gas inside...''", WALK2SND);
            break;

        case it_pistolclip:
        case it_pistolclipused:
            if (Refused(gamestate.ammo >= MAXAMMO, "`'Already got enough pistol clips!''"))
                return;
            if (check->itemkind == it_pistolclip)
                GetMessage("``Sweet... Fully loaded...''");
            else
                GetMessage("``Still has some ammo...''");
            SD_PlaySound(GETAMMOSND);
            // A used clip holds half as many rounds. Any that do not fit are lost, since the item
            // goes even when only one was needed.
            GiveAmmo(check->itemkind == it_pistolclip ? 12 : 6);
            break;

        case it_cryobow:
            if (WaitsForUse("Press USE/OPEN to pickup the CryoBow."))
                return;
            SD_PlaySound(EINESND);
            // Ownership is tested before GiveWeapon, which sets the flag itself. Weapon items have
            // no refusal, so a duplicate is taken even with its ammunition full.
            if (!gamestate.hascryobow)
            {
                GetMessage("``Silent but dangerous...''");
                GiveWeapon(wpn_cryobow);
            }
            else
            {
                GetMessage("``I can use these bolts...''");
                GiveBolts(3);
            }
            Grin();
            break;

        case it_nailgun:
            if (WaitsForUse("Press USE/OPEN to pickup the Nailgun."))
                return;
            SD_PlaySound(GETGATLINGSND);
            if (!gamestate.hasnailgun)
            {
                GetMessage("``Time to crucify...''");
                GiveWeapon(wpn_nailgun);
            }
            else
            {
                GetMessage("``Nail belt's been used a bit...''");
                GiveNails(10);
            }
            Grin();
            break;

        case it_alcohol:
            if (Refused(health > 109, "``My throat's plenty wet already...''"))
                return;
            GetMessage("``Should help numb the pains of life...''");
            SD_PlaySound(HEALTH1SND);
            HealUpTo(15, 110);
            break;

        case it_medkit:
            if (WaitsForUse("Press USE/OPEN to use medkit."))
                return;
            GetMessage("That's much better...");
            SD_PlaySound(HEALTH2SND);
            // Adding the whole maximum reaches 200 from any living health, because HealSelf cuts
            // the excess.
            HealSelf(MAXHEALTH);
            GiveExtraMan();
            break;

        case it_nailbelt:
            if (Refused(gamestate.nails >= MAXNAILS, "`'The nail belt's fully loaded already!''"))
                return;
            GetMessage("``Mmmmmm... Nailin' time...''");
            SD_PlaySound(GETAMMOSND);
            GiveNails(25);
            break;

        case it_shells:
            if (Refused(gamestate.shells >= MAXSHELLS, "``Can't carry more shells!''"))
                return;
            GetMessage("``Sweet...''");
            SD_PlaySound(FLAMETHROWERSND);
            GiveShells(4);
            break;

        case it_exit:
            // Only sets the play state; the code after the switch still runs for this item.
            playstate = ps_completed;
            break;

        case it_omega:
            if (WaitsForUse("Press USE/OPEN to pickup the Omega 50."))
                return;
            SD_PlaySound(GETMACHINESND);
            if (!gamestate.hasomega)
            {
                GetMessage("``I'll take that...''");
                GiveWeapon(wpn_omega);
            }
            else if (!gamestate.hasdualomega)
            {
                GetMessage("``Every girl should prefer two...''");
                GiveWeapon(wpn_dualomega);
            }
            else
            {
                GetMessage("``Still has some rounds...''");
                GiveAmmo(5);
            }
            Grin();
            break;

        case it_death:
            // Sets the state directly without going through TakeDamage, so godmode has no say and
            // health and killerobj stay as they were.
            playstate = ps_died;
            break;

        case it_akrounds:
            if (Refused(gamestate.missile >= MAXMISSILE, "`'Got AK rounds surplus as it is!''"))
                return;
            GetMessage("``Assault rifle rounds... Nice.''");
            SD_PlaySound(GETAMMOSND);
            GiveMissile(10);
            break;

        case it_pw87:
            if (WaitsForUse("Press USE/OPEN to pickup the PW87."))
                return;
            SD_PlaySound(FLAMETHROWERSND);
            if (!gamestate.haspw87)
            {
                GetMessage("``Time to tear shit up...''");
                GiveWeapon(wpn_pw87);
            }
            else
            {
                GetMessage("``Loaded and cocked...''");
                GiveShells(4);
            }
            Grin();
            break;

        case it_armor:
            if (Refused(health >= MAXHEALTH, "``Already got all the protection I need...''") ||
                WaitsForUse("Press USE/OPEN to strap on the body armor."))
                return;
            GetMessage("``Ooooooh... Nice and tight...''");
            SD_PlaySound(SLURPIESND);
            HealSelf(45);
            break;

        case it_drink:
            if (Refused(health > 99, "``My throat's plenty wet already...''"))
                return;
            GetMessage("``Mmmmmmm... Refreshing...''");
            SD_PlaySound(HEALTH1SND);
            HealUpTo(10, 100);
            break;

        case it_nukegun:
            if (WaitsForUse("Press USE/OPEN to pickup the Nukegun."))
                return;
            SD_PlaySound(ERLAUBENSND);
            if (!gamestate.hasnukegun)
            {
                GetMessage("``Tech at it's sexiest...''");
                GiveWeapon(wpn_nukegun);
            }
            else
            {
                GetMessage("``Power cell still looks good...''");
                GiveNuclear(8);
            }
            Grin();
            break;

        case it_bolts:
            if (Refused(gamestate.bolts >= MAXBOLTS, "`'Got nowhere to put these bolts!''"))
                return;
            GetMessage("`'Maximum penetration...''");
            SD_PlaySound(GETAMMOSND);
            GiveBolts(3);
            break;

        case it_ak47:
            if (WaitsForUse("Press USE/OPEN to pickup the AK-47."))
                return;
            SD_PlaySound(GETMACHINESND);
            if (!gamestate.hasak47)
            {
                GetMessage("``From the past with piercing power...''");
                GiveWeapon(wpn_ak47);
            }
            else
            {
                GetMessage("``Clip still has some bullets...''");
                // A duplicate gives 6 rounds, where the first AK-47 brings 10 through GiveWeapon.
                GiveMissile(6);
            }
            Grin();
            break;

        case it_trap:
            SD_PlaySound(SHOOTSND);
            // No actor is behind the damage, hence the null attacker. The trap then goes like any
            // other item, so it strikes once.
            TakeDamage(15, nullptr);
            break;

        case it_cells:
            if (Refused(gamestate.nuclear >= MAXNUCLEAR, "``Anymore and I'll be irradiated!''"))
                return;
            GetMessage("``Rad...''");
            SD_PlaySound(EINESND);
            GiveNuclear(10);
            break;

        default:
            // Scenery and blocks are never flagged for pickup; one that is
            // simply goes.
            break;
    }

    StartBonusFlash();
    // A shape of -1 marks the static as gone; the search for log discs, for one, skips such
    // entries.
    check->shape = -1;
}
