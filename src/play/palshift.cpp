// Palette flashes: red while damage is fresh, yellow-white after a pickup or
// a shot. Damage wins over a pickup. The shifted palettes are made once at
// start-up from the game palette; the play loop steps the flashes once a
// frame and puts the game palette back when play stops.
#include "play/palshift.h"

#include "main/records.h"
#include "vl/vl.h"

palcolor redshifts[NUMREDSHIFTS][256];
palcolor whiteshifts[NUMWHITESHIFTS][256];
int32_t damagecount, bonuscount;
bool palshifted;

namespace
{

constexpr int REDSTEPS = 8;
constexpr int WHITESTEPS = 20;
constexpr int WHITETICS = 6;   // bonus tics per white step
constexpr int DAMAGETICS = 10; // damage tics per red step
constexpr int BONUSFLASH = 18;

uint8_t Byte(int v)
{
    return static_cast<uint8_t>(v);
}

} // namespace

void InitRedShifts()
{
    for (int k = 1; k <= NUMREDSHIFTS; k++)
    {
        for (int i = 0; i < 256; i++)
        {
            int r = gamepal[i].r, g = gamepal[i].g, b = gamepal[i].b;
            redshifts[k - 1][i] = {Byte(r + (256 - r) * k / REDSTEPS), Byte(g - g * k / REDSTEPS),
                                   Byte(b - b * k / REDSTEPS), 0};
        }
    }
    for (int k = 1; k <= NUMWHITESHIFTS; k++)
    {
        for (int i = 0; i < 256; i++)
        {
            int r = gamepal[i].r, g = gamepal[i].g, b = gamepal[i].b;
            whiteshifts[k - 1][i] = {Byte(r + (256 - r) * k / WHITESTEPS),
                                     Byte(g + (248 - g) * k / WHITESTEPS),
                                     Byte(b - b * k / WHITESTEPS), 0};
        }
    }
}

void ClearPaletteShifts()
{
    bonuscount = damagecount = 0;
    palshifted = false;
}

void StartBonusFlash()
{
    bonuscount = BONUSFLASH;
}

void StartDamageFlash(int damage)
{
    damagecount += damage;
}

void UpdatePaletteShifts()
{
    int white = 0, red = 0;
    if (bonuscount > 0)
    {
        white = bonuscount / WHITETICS + 1;
        if (white > NUMWHITESHIFTS)
            white = NUMWHITESHIFTS;
        bonuscount -= tics;
        if (bonuscount < 0)
            bonuscount = 0;
    }
    if (damagecount > 0)
    {
        red = damagecount / DAMAGETICS + 1;
        if (red > NUMREDSHIFTS)
            red = NUMREDSHIFTS;
        damagecount -= tics;
        if (damagecount < 0)
            damagecount = 0;
    }

    if (red)
    {
        VL_SetPalette(redshifts[red - 1]);
        palshifted = true;
    }
    else if (white)
    {
        VL_SetPalette(whiteshifts[white - 1]);
        palshifted = true;
    }
    else if (palshifted)
    {
        VL_SetPalette(gamepal);
        palshifted = false;
    }
}

void FinishPaletteShifts()
{
    if (palshifted)
    {
        palshifted = false;
        VL_SetPalette(gamepal);
    }
}
