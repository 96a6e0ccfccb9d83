// The default data set's sounds, music and articles come out byte for byte
// the same from two runs.
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "audio/asm.h"
#include "audio/sd.h"
#include "datakit/articles/default_articles.h"
#include "datakit/sound/default_sounds.h"
#include "support/audio_check.h"
#include "support/default_dataset.h"

using namespace soundcheck;
#include "support/test_support.h"

namespace
{

// Writes the default data into temporary folders and checks it by comparing two runs, by loading
// it through the game's mixer, and by making the writer fail. Files reads a whole folder tree into
// a map from relative path to contents, so two trees under different roots can be compared name by
// name.
std::map<std::string, std::vector<uint8_t>> Files(const std::string& dir)
{
    std::map<std::string, std::vector<uint8_t>> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            out[std::filesystem::relative(e.path(), dir).string()] =
                ReadFileBytes(e.path().string());
    return out;
}

TEST(SoundContentDeterminism, TwoGenerationsAreByteIdentical)
{
    TempDir a, b;
    std::string error;
    ASSERT_TRUE(datakit::WriteDefaultSounds(a.path(), &error)) << error;
    ASSERT_TRUE(datakit::WriteDefaultArticles(a.path(), "kq6", &error)) << error;
    ASSERT_TRUE(datakit::WriteDefaultSounds(b.path(), &error)) << error;
    ASSERT_TRUE(datakit::WriteDefaultArticles(b.path(), "kq6", &error)) << error;
    auto fa = Files(a.path()), fb = Files(b.path());
    // The 157 articles are one HELPART, six ENDART and, for each of 25 levels, one INTART and five
    // NPC files: 1 + 6 + 25 * 6.
    EXPECT_EQ(fa.size(), 91u + 37u + 157u);
    ASSERT_EQ(fa.size(), fb.size());
    for (const auto& [name, bytes] : fa)
    {
        // Stops the test on a missing name, because at() on the next line would throw.
        ASSERT_TRUE(fb.count(name)) << name;
        EXPECT_TRUE(bytes == fb.at(name)) << name << " differs";
    }
    EXPECT_TRUE(fa.count("snddata/OPENDOORSND.wav"));
    EXPECT_TRUE(fa.count("snddata/NAZI_NOR.ogg"));
    EXPECT_TRUE(fa.count("HELPART.kq6"));
}

TEST(SoundContentDeterminism, TheGamesMixerLoadsEveryEffectAndOggPiece)
{
    const std::string snddata = SharedDefaultDataSet() + "/snddata/";
    ASSERT_TRUE(ASM_Open(22050, 8, 128, 2048, 128, 128, false));
    for (int i = 0; i < NUMSOUNDS; ++i)
    {
        std::string path = snddata + ASM_Soundnames[i];
        sample s = ASM_Cache(path.c_str(), ASM_Soundnames[i]);
        EXPECT_NE(s.chunk, nullptr) << ASM_Soundnames[i];
        ASM_Uncache(s);
    }
    for (int i = 0; i < NUMMUSICS; ++i)
    {
        std::string name = ASM_Musicnames[i];
        if (name.substr(name.size() - 4) != ".ogg")
            continue; // MIDI needs instrument patches; its files are checked by parsing
        EXPECT_TRUE(ASM_PlayMusic((snddata + name).c_str())) << name;
    }
    ASM_Close();
}

TEST(SoundContentDeterminism, AnUnwritableFolderIsReported)
{
    TempDir a;
    // With a plain file holding the name, the folder cannot be created, and the error text must
    // name it.
    WriteFileBytes(a.file("snddata"), {1, 2, 3}); // a file where the folder should be
    std::string error;
    EXPECT_FALSE(datakit::WriteDefaultSounds(a.path(), &error));
    EXPECT_NE(error.find("snddata"), std::string::npos) << error;
}

} // namespace
