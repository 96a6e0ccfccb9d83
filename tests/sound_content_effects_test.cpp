// The default data set's sound effects: all 91 exist under the names the
// game loads, each is a plain PCM WAV the mixer can load, and each family
// sounds like what it is meant to be, measured rather than heard: death
// cries fall in pitch, doors rumble low, gunshots hit at once and crack.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "audio/sd.h"
#include "datakit/sound/effects.h"
#include "support/audio_check.h"

using namespace soundcheck;

namespace
{

// An effect by the stem of its file name, as the game's sound table lists it.
int Index(const std::string& name)
{
    for (int i = 0; i < NUMSOUNDS; ++i)
        if (name + ".wav" == ASM_Soundnames[i])
            return i;
    return -1;
}

std::vector<float> Samples(const std::string& name)
{
    int i = Index(name);
    EXPECT_GE(i, 0) << name;
    WavInfo w = ParseWav(datakit::EffectWav(i));
    EXPECT_TRUE(w.ok) << name << ": " << w.problem;
    return w.samples;
}

constexpr int kRate = 22050;

double Seconds(const std::vector<float>& x)
{
    return static_cast<double>(x.size()) / kRate;
}

size_t PeakAt(const std::vector<float>& x)
{
    size_t at = 0;
    for (size_t i = 0; i < x.size(); ++i)
        if (std::fabs(x[i]) > std::fabs(x[at]))
            at = i;
    return at;
}

TEST(SoundContentEffects, EveryEffectIsAPlainMonoWavUnderItsName)
{
    ASSERT_EQ(datakit::kNumEffects, NUMSOUNDS);
    EXPECT_EQ(datakit::EffectFileName(-1), nullptr);
    EXPECT_EQ(datakit::EffectFileName(91), nullptr);
    for (int i = 0; i < 91; ++i)
    {
        SCOPED_TRACE(ASM_Soundnames[i]);
        EXPECT_STREQ(datakit::EffectFileName(i), ASM_Soundnames[i]);
        WavInfo w = ParseWav(datakit::EffectWav(i));
        ASSERT_TRUE(w.ok) << w.problem;
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.rate, kRate);
        EXPECT_EQ(w.bits, 16);
        double secs = Seconds(w.samples);
        EXPECT_GE(secs, 0.04);
        EXPECT_LE(secs, 3.0);
        float peak = 0.0f;
        for (float s : w.samples)
            peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.3f);
        EXPECT_GT(Rms(w.samples, 0, w.samples.size()), 0.02);
        // no click where the sound starts or stops
        EXPECT_LT(std::fabs(w.samples.front()), 0.02f);
        EXPECT_LT(std::fabs(w.samples.back()), 0.02f);
    }
}

TEST(SoundContentEffects, CriesFallInPitchAndVoicesHaveTheirRegister)
{
    struct Cry
    {
        const char* name;
        double lo, hi; // where the voice's pitch lies
    };
    const Cry cries[] = {
        {"PLAYERDEATHSND", 120, 700}, {"HALTSND", 60, 400},          {"LEBENSND", 120, 700},
        {"DEATHSCREAM1SND", 60, 400}, {"NEINSOVASSND", 60, 400},     {"DOGDEATHSND", 250, 1400},
        {"MEINSND", 40, 400},         {"DEATHSCREAM5SND", 120, 700},
    };
    for (const Cry& c : cries)
    {
        SCOPED_TRACE(c.name);
        std::vector<float> x = Samples(c.name);
        double early = Pitch(x, kRate, x.size() / 4, c.lo, c.hi);
        double late = Pitch(x, kRate, x.size() * 6 / 10, c.lo, c.hi);
        ASSERT_GT(early, 0.0);
        ASSERT_GT(late, 0.0);
        EXPECT_GT(early, late * 1.2) << early << " Hz then " << late << " Hz";
    }
    // A woman's call sits well above a man's.
    std::vector<float> her = Samples("SCHUTZADSND");
    std::vector<float> him = Samples("NAZIHITPLAYERSND");
    double fHer = Pitch(her, kRate, her.size() / 3, 80, 800);
    double fHim = Pitch(him, kRate, him.size() / 3, 80, 800);
    EXPECT_GT(fHer, fHim * 1.5) << fHer << " Hz against " << fHim << " Hz";
}

TEST(SoundContentEffects, DoorsAndWallsRumbleLowAndTakeTheirTime)
{
    for (const char* name : {"OPENDOORSND", "CLOSEDOORSND", "PUSHWALLSND"})
    {
        SCOPED_TRACE(name);
        std::vector<float> x = Samples(name);
        EXPECT_GT(BandShare(x, kRate, 0, 800), 0.8);
        EXPECT_GT(BandShare(x, kRate, 100, 800), 0.3); // heard, not only felt
        EXPECT_GE(Seconds(x), 0.5);
    }
    // A closing door ends in a slam.
    std::vector<float> close = Samples("CLOSEDOORSND");
    EXPECT_GT(PeakAt(close), close.size() / 2);
}

TEST(SoundContentEffects, GunshotsHitAtOnceAndCrack)
{
    for (const char* name :
         {"ATKPISTOLSND", "ATKMACHINEGUNSND", "BOSSFIRESND", "SSFIRESND", "ESCPRESSEDSND"})
    {
        SCOPED_TRACE(name);
        std::vector<float> x = Samples(name);
        EXPECT_LT(PeakAt(x), static_cast<size_t>(kRate * 0.015));
        size_t q = x.size() / 4;
        EXPECT_GT(Rms(x, 0, kRate / 20), 4.0 * Rms(x, 3 * q, x.size()));
        EXPECT_GT(BandShare(x, kRate, 1500, 11025), 0.2);
    }
    // The shotgun is the heaviest of them.
    EXPECT_GT(BandShare(Samples("BOSSFIRESND"), kRate, 0, 300),
              BandShare(Samples("ATKPISTOLSND"), kRate, 0, 300));
}

TEST(SoundContentEffects, ExplosionsAreDeepChimesBrightGlassBrighter)
{
    for (const char* name : {"ROSESND", "MISSILEHITSND", "GAMEOVERSND"})
    {
        SCOPED_TRACE(name);
        std::vector<float> x = Samples(name);
        EXPECT_GE(Seconds(x), 0.8);
        EXPECT_GT(BandShare(x, kRate, 0, 600), 0.6);
    }
    for (const char* name :
         {"BONUS1SND", "ENDBONUS2SND", "MEINGOTTSND", "WALK2SND", "GETKEYSND", "DEATHSCREAM8SND"})
    {
        SCOPED_TRACE(name);
        EXPECT_GT(Centroid(Samples(name), kRate), 1500.0);
    }
    EXPECT_GT(Centroid(Samples("SHATTERSND"), kRate), 4000.0);
}

// The mix, measured on the files the game loads. No effect clips (nothing
// reaches full scale: the mixer still has to add several at once) and none
// sits off zero; each is as loud (the RMS of its loudest 50 ms) as its
// family should be, and the player's guns carry over every common sound of
// a fight, doors and the locked-door buzz included. Only explosions may be
// as loud as the guns.
TEST(SoundContentEffects, TheMixKeepsEveryEffectInItsBandAndClearOfClipping)
{
    struct Band
    {
        const char* family;
        double lo, hi;
        std::vector<std::string> names; // empty: every effect not named elsewhere
    };
    const Band bands[] = {
        {"the player's guns",
         0.33,
         0.45,
         {"ATKPISTOLSND", "ATKMACHINEGUNSND", "BOSSFIRESND", "ATKGATLINGSND", "SELECTWPNSND",
          "SELECTITEMSND"}},
        {"explosions",
         0.33,
         0.45,
         {"ROSESND", "MISSILEHITSND", "TOT_HUNDSND", "GORVATHHASND", "MECHSTEPSND", "GAMEOVERSND",
          "DONNERSND"}},
        {"enemy shots", 0.25, 0.33, {"ESCPRESSEDSND", "SSFIRESND", "MISSILEFIRESND"}},
        {"doors and push walls", 0.15, 0.25, {"OPENDOORSND", "CLOSEDOORSND", "PUSHWALLSND"}},
        {"the locked-door buzz", 0.15, 0.23, {"NOWAYSND"}},
        {"footsteps and ticks", 0.08, 0.16, {"WALK1SND", "DONOTHINGSND", "ENDBONUS1SND"}},
        {"everything else heard in play", 0.15, 0.31, {}},
    };
    std::map<std::string, const Band*> bandOf;
    for (const Band& b : bands)
        for (const std::string& n : b.names)
            bandOf[n] = &b;
    double quietestGun = 1.0, loudestOther = 0.0;
    std::string quietestGunName, loudestOtherName;
    for (int i = 0; i < NUMSOUNDS; ++i)
    {
        std::string name = ASM_Soundnames[i];
        name.resize(name.size() - 4);
        SCOPED_TRACE(name);
        std::vector<float> x = Samples(name);
        ASSERT_FALSE(x.empty());
        const Band& band = bandOf.count(name) ? *bandOf.at(name) : bands[std::size(bands) - 1];
        double peak = 0.0, sum = 0.0, offset = 0.0;
        for (float v : x)
        {
            peak = std::max(peak, static_cast<double>(std::fabs(v)));
            sum += v;
        }
        const size_t tenth = kRate / 10;
        for (size_t at = 0; at + tenth <= x.size(); at += tenth / 2)
        {
            double m = 0.0;
            for (size_t k = at; k < at + tenth; ++k)
                m += x[k];
            offset = std::max(offset, std::fabs(m / static_cast<double>(tenth)));
        }
        double loud = 0.0;
        const size_t win = kRate / 20;
        for (size_t at = 0; at + win <= x.size(); at += win / 10)
            loud = std::max(loud, Rms(x, at, at + win));
        if (x.size() < win)
            loud = Rms(x, 0, x.size());
        EXPECT_LT(peak, 0.95) << "clips";
        EXPECT_LT(std::fabs(sum / static_cast<double>(x.size())), 0.002) << "off zero";
        EXPECT_LT(offset, 0.03) << "drifts off zero for a tenth of a second";
        EXPECT_GE(loud, band.lo) << band.family;
        EXPECT_LE(loud, band.hi) << band.family;
        if (&band == &bands[0] && loud < quietestGun)
        {
            quietestGun = loud;
            quietestGunName = name;
        }
        if (&band != &bands[0] && &band != &bands[1] && loud > loudestOther)
        {
            loudestOther = loud;
            loudestOtherName = name;
        }
    }
    EXPECT_GT(quietestGun, loudestOther * 1.05)
        << quietestGunName << " is not louder than " << loudestOtherName;
}

TEST(SoundContentEffects, TheDogBarksTwice)
{
    std::vector<float> x = Samples("DOGBARKSND");
    size_t win = kRate / 50;
    std::vector<double> env;
    for (size_t i = 0; i + win <= x.size(); i += win)
        env.push_back(Rms(x, i, i + win));
    // loud, then a gap, then loud again
    int bursts = 0;
    bool loud = false;
    double top = *std::max_element(env.begin(), env.end());
    for (double e : env)
    {
        if (!loud && e > 0.5 * top)
        {
            loud = true;
            ++bursts;
        }
        else if (loud && e < 0.15 * top)
            loud = false;
    }
    EXPECT_EQ(bursts, 2);
}

} // namespace
