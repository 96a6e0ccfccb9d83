// Start-up: command-line splitting and options, the help text, data-set
// detection and the file names it completes, and how the program reports
// why it stopped.
#include <csignal>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "main/quit.h"
#include "main/params.h"
#include "main/main.h"
#include "winmain/platform.h"
#include "support/test_support.h"

namespace
{

// The usage part of the help text, character for character.
const char* const kUsage =
    "Usage: Brenmoor [options]\n"
    "Options:\n"
    " --help                 This help page\n"
    " --tedlevel <level>     Starts the game in the given level\n"
    " --baby                 Sets the difficulty to baby for tedlevel\n"
    " --easy                 Sets the difficulty to easy for tedlevel\n"
    " --normal               Sets the difficulty to normal for tedlevel\n"
    " --hard                 Sets the difficulty to hard for tedlevel\n"
    " --nowait               Skips intro screens\n"
    " --windowed             Starts the game in a window\n"
    " --nosound\t\t         Turns off sound\n"
    " --res <width> <height> Sets the screen resolution\n"
    "                        (must be multiple of 320x200 or 320x240)\n"
    " --resf <w> <h>         Sets any screen resolution >= 320x200\n"
    "                        (which may result in graphic errors)\n"
    " --bits <b>             Sets the screen color depth\n"
    "                        (use this when you have palette/fading problems\n"
    "                        allowed: 8, 16, 24, 32, default: \"best\" depth)\n"
    " --joystick <index>     Use the index-th joystick if available\n"
    "                        (-1 to disable joystick, default: 0)\n"
    " --joystickhat <index>  Enables movement with the given coolie hat\n"
    " --samplerate <rate>    Sets the sound sample rate (given in Hz, default: 44100)\n"
    " --audiobuffer <size>   Sets the size of the audio buffer (-> sound latency)\n"
    "                        (given in bytes, default: 2048 / (44100 / samplerate))\n"
    " --ignorenumchunks      Ignores the number of chunks in VGAHEAD.*\n"
    "                        (may be useful for some broken mods)\n"
    " --playdemo <file>      Plays a recorded demo at its own pace (a key ends it)\n"
    " --timedemo <file>      Plays a recorded demo as fast as possible and prints\n"
    "                        frames, tics, seconds, fps and its end state's checksum\n";

// Takes the arguments without the program name. They come by value, so the parser gets writable
// strings that are private to this call.
void Parse(std::vector<std::string> args)
{
    // The name must go in before any pointer is taken, because inserting moves the strings.
    args.insert(args.begin(), "brenmoor");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    // argv ends with a null pointer as it does for main, while the count passed on leaves it out.
    argv.push_back(nullptr);
    CheckParameters(static_cast<int>(args.size()), argv.data());
}

// Runs the splitter twice, first without an array to learn the count and then to fill one. Both
// passes get the same buffer, so the counting pass must leave the text fit to be split again.
std::vector<std::string> Split(const char* line)
{
    // A writable copy that includes the terminating zero. It lives until the words have been
    // copied into the returned strings.
    std::vector<char> buf(line, line + std::strlen(line) + 1);
    int n = ParseCommandLine(buf.data(), nullptr);
    // One slot more than there are words, for the closing null pointer.
    std::vector<char*> argv(static_cast<size_t>(n) + 1);
    EXPECT_EQ(ParseCommandLine(buf.data(), argv.data()), n);
    EXPECT_EQ(argv[static_cast<size_t>(n)], nullptr);
    return std::vector<std::string>(argv.begin(), argv.begin() + n);
}

} // namespace

TEST(CommandLine, SplitsOnWhiteSpaceAndQuotes)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(Split("brenmoor --res 640 480"), (V{"brenmoor", "--res", "640", "480"}));
    // Leading blanks, a tab and a double space yield no empty words. The quotes keep the inner
    // space and are dropped, while the backslashes pass through unchanged.
    EXPECT_EQ(Split("  game.exe\t\"C:\\My Games\\data\"  x "),
              (V{"game.exe", "C:\\My Games\\data", "x"}));
    EXPECT_EQ(Split("a \"unterminated quote"), (V{"a", "unterminated quote"}));
    EXPECT_EQ(Split("a \""), (V{"a"})); // an opening quote at the very end yields nothing
    EXPECT_EQ(Split(""), V{});
}

TEST(CommandLine, DefaultsAtLoad)
{
    // The options are globals shared by every test in the process, so each test starts from a
    // reset instead of relying on the order of the tests.
    ResetParameters();
    EXPECT_EQ(param_difficulty, 1);
    EXPECT_EQ(param_tedlevel, -1);
    EXPECT_TRUE(fullscreen);
    EXPECT_EQ(screenWidth, 640u);
    EXPECT_EQ(screenHeight, 400u);
    EXPECT_EQ(screenBits, 0);
    EXPECT_EQ(param_joystickindex, 0);
    EXPECT_EQ(param_joystickhat, -1);
    EXPECT_EQ(param_samplerate, 44100);
    EXPECT_EQ(param_audiobuffer, 2048);
    EXPECT_FALSE(nosound);
    EXPECT_EQ(param_mission, 1);
}

TEST(CommandLine, AcceptedOptions)
{
    ResetParameters();
    Parse({"--goobers",
           "--hard",
           "--nowait",
           "--tedlevel",
           "23",
           "--windowed",
           "--res",
           "640",
           "480",
           "--bits",
           "32",
           "--joystick",
           "-1",
           "--joystickhat",
           "2",
           "--nosound",
           "--ignorenumchunks",
           "--mission",
           "3",
           "--goodtimes"});
    EXPECT_TRUE(param_debugmode);
    EXPECT_EQ(param_difficulty, 3);
    EXPECT_TRUE(param_nowait);
    EXPECT_EQ(param_tedlevel, 23);
    EXPECT_FALSE(fullscreen);
    EXPECT_EQ(screenWidth, 640u);
    EXPECT_EQ(screenHeight, 480u);
    EXPECT_EQ(screenBits, 32);
    EXPECT_EQ(param_joystickindex, -1);
    EXPECT_EQ(param_joystickhat, 2);
    EXPECT_TRUE(nosound);
    EXPECT_TRUE(param_ignorenumchunks);
    EXPECT_EQ(param_mission, 3);
    EXPECT_TRUE(param_goodtimes);

    ResetParameters();
    Parse({"--resf", "333", "201", "--baby", "--tedlevel", "0"});
    EXPECT_EQ(screenWidth, 333u);
    EXPECT_EQ(screenHeight, 201u);
    EXPECT_EQ(param_difficulty, 0);
    EXPECT_EQ(param_tedlevel, 0);

    // The far ends of every range are taken.
    ResetParameters();
    Parse({"--resf", "16383", "16383", "--tedlevel", "59", "--samplerate", "192000",
           "--audiobuffer", "32768", "--joystickhat", "-1", "--mission", "-7"});
    EXPECT_EQ(screenWidth, 16383u);
    EXPECT_EQ(screenHeight, 16383u);
    EXPECT_EQ(param_tedlevel, 59);
    EXPECT_EQ(param_samplerate, 192000);
    EXPECT_EQ(param_audiobuffer, 32768);
    EXPECT_EQ(param_joystickhat, -1);
    EXPECT_EQ(param_mission, -7);
    ResetParameters();
    Parse({"--samplerate", "8000", "--audiobuffer", "128", "--res", "320", "240"});
    EXPECT_EQ(param_samplerate, 8000);
    EXPECT_EQ(param_audiobuffer, 128);
    EXPECT_EQ(screenHeight, 240u);
    EXPECT_STREQ(param_demofile, "");

    // A demo to play, and whether as a timing run; the last one given wins.
    ResetParameters();
    Parse({"--playdemo", "DEMO3.kq6"});
    EXPECT_STREQ(param_demofile, "DEMO3.kq6");
    EXPECT_FALSE(param_timedemo);
    Parse({"--playdemo", "a b/DEMO3.kq6", "--timedemo", "demos/DEMO4.kq6"});
    EXPECT_STREQ(param_demofile, "demos/DEMO4.kq6");
    EXPECT_TRUE(param_timedemo);
    ResetParameters();
    EXPECT_STREQ(param_demofile, "");
    EXPECT_FALSE(param_timedemo);
}

TEST(CommandLine, AudioBufferFollowsSampleRate)
{
    struct Case
    {
        std::vector<std::string> args;
        int32_t buffer;
    } cases[] = {
        {{"--samplerate", "22050"}, 4096},
        {{"--samplerate", "44100"}, 2048},
        {{"--samplerate", "11025"}, 8192},
        {{"--samplerate", "22050", "--audiobuffer", "1024"}, 1024},
        {{"--audiobuffer", "1024", "--samplerate", "22050"}, 1024},
        {{"--samplerate", "48000"}, 2048}, // beyond the formula: a safe size
        {{"--samplerate", "192000"}, 2048},
        {{"--samplerate", "8000"}, 8192},  // a power of two, not 2048 x 5
        {{"--samplerate", "16000"}, 4096}, // not 2048 x 2.75
    };
    for (const auto& c : cases)
    {
        ResetParameters();
        Parse(c.args);
        EXPECT_EQ(param_audiobuffer, c.buffer) << c.args[0] << " " << c.args[1];
    }
}

TEST(DataSet, PicksTheFirstPageFileFound)
{
    // The first row offers all three files and expects kq6, so the largest set wins. The missing
    // counts are what is left of six episodes: kq3 lacks 3 and kq1 lacks 5.
    struct Case
    {
        std::vector<const char*> files;
        const char* ext;
        int missing;
        bool episode2, episode6;
    } cases[] = {
        {{"vswap.kq6", "vswap.kq3", "vswap.kq1"}, "kq6", 0, true, true},
        {{"vswap.kq3", "vswap.kq1"}, "kq3", 3, true, false},
        {{"vswap.kq1"}, "kq1", 5, false, false},
    };
    // The working directory belongs to the whole process, so it is remembered here and restored in
    // every round.
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
    for (const auto& c : cases)
    {
        // A new directory for each row, so a page file written for an earlier row cannot be found
        // again.
        TempDir dir;
        for (const char* f : c.files)
            WriteFileBytes(dir.file(f), {0});
        ASSERT_EQ(chdir(dir.path().c_str()), 0);
        ResetParameters();
        CheckForEpisodes();
        // Goes back before the checks, so the process is no longer inside the temporary directory
        // when that goes out of scope.
        ASSERT_EQ(chdir(cwd), 0);

        EXPECT_STREQ(extension, c.ext);
        EXPECT_STREQ(graphext, c.ext);
        EXPECT_EQ(numEpisodesMissing, c.missing);
        // The array counts from 0: index 1 is episode 2 and index 5 is episode 6.
        EXPECT_EQ(EpisodeSelect[1], c.episode2);
        EXPECT_EQ(EpisodeSelect[5], c.episode6);
        std::string e = c.ext;
        // The names are compared whole in every round, so an extension added for one row must not
        // pile up on the next.
        EXPECT_EQ(configname, "config." + e);
        EXPECT_EQ(SaveName, "savegam?." + e);
        EXPECT_EQ(demoname, "DEMO?." + e);
        EXPECT_EQ(helpfilename, "HELPART." + e);
        EXPECT_EQ(endfilename, "ENDART1." + e);
    }
}

TEST(DataSet, NoneFoundQuits)
{
    TempDir dir;
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    ResetParameters();
    EXPECT_QUIT(CheckForEpisodes(), "NO KESTRATH 3-D DATA FILES to be found!");
    // This line is reached because quitting throws in the test build, as the catch of QuitCalled
    // below shows, and does not end the process.
    ASSERT_EQ(chdir(cwd), 0);
}

TEST(Quit, MessageIsFormattedAndCut)
{
    EXPECT_QUIT(Quit("Out of memory at %s:%i", "ca.cpp", 42), "Out of memory at ca.cpp:42");
    // Longer than a message may be: of the 400 characters only the first 255 are expected to
    // survive.
    std::string long_(400, 'x');
    try
    {
        Quit("%s", long_.c_str());
    }
    catch (const QuitCalled& q)
    {
        EXPECT_EQ(q.message, std::string(255, 'x'));
    }
}

// The program as a player starts it: messages reach the terminal at exit
// through the redirected stdout.txt.
TEST(GameBinary, HelpAndOptionErrors)
{
    TempDir work;
    struct Case
    {
        std::vector<std::string> args;
        std::string before; // what must precede the help header
    } cases[] = {
        {{"--help"}, ""},
        {{"--res", "640", "450"}, "Screen size must be a multiple of 320x200 or 320x240!\n\n"},
        {{"--res", "640"}, "The res option needs the width and/or the height argument!\n\n"},
        {{"--resf", "300", "100"},
         "Screen width must be at least 320!\nScreen height must be at least 200!\n\n"},
        {{"--bits", "12"}, "Screen color depth must be 8, 16, 24, or 32!\n\n"},
        {{"--tedlevel"}, "The tedlevel option is missing the level argument!\n\n"},
        {{"--playdemo"}, "The playdemo option is missing the file argument!\n\n"},
        {{"--timedemo"}, "The timedemo option is missing the file argument!\n\n"},
        {{"--timedemo", std::string(5000, 'x')}, "The demo file name is too long!\n\n"},
        {{"--unknown"}, "\n"},
        // Every number is read in full and must lie in its range: sample
        // rates of 1, -1 or 2^31 - 1 used to crash, hang or abort the game,
        // large screens to corrupt its memory, levels to be cut to 16 bits.
        {{"--samplerate", "1"}, "The sample rate must be between 8000 and 192000 Hz!\n\n"},
        {{"--samplerate", "-1"}, "The sample rate must be between 8000 and 192000 Hz!\n\n"},
        {{"--samplerate", "2147483647"}, "The sample rate must be between 8000 and 192000 Hz!\n\n"},
        {{"--samplerate", "99999999999"},
         "The sample rate must be between 8000 and 192000 Hz!\n\n"},
        {{"--samplerate", "44100Hz"}, "The sample rate must be between 8000 and 192000 Hz!\n\n"},
        {{"--samplerate", " 44100"}, "The sample rate must be between 8000 and 192000 Hz!\n\n"},
        {{"--audiobuffer", "1000"},
         "The audio buffer size must be a power of two from 128 to 32768!\n\n"},
        {{"--audiobuffer", "65536"},
         "The audio buffer size must be a power of two from 128 to 32768!\n\n"},
        {{"--audiobuffer", "0"},
         "The audio buffer size must be a power of two from 128 to 32768!\n\n"},
        {{"--tedlevel", "60"}, "The level must be between 0 and 59!\n\n"},
        {{"--tedlevel", "65536"}, "The level must be between 0 and 59!\n\n"},
        {{"--tedlevel", "2147483647"}, "The level must be between 0 and 59!\n\n"},
        {{"--tedlevel", "-1"}, "The level must be between 0 and 59!\n\n"},
        {{"--tedlevel", "3rd"}, "The level must be between 0 and 59!\n\n"},
        {{"--res", "16640", "10400"}, "Screen width must be at most 16383!\n\n"},
        {{"--resf", "100000", "200"}, "Screen width must be at most 16383!\n\n"},
        {{"--resf", "320", "2147483647"}, "Screen height must be at most 16383!\n\n"},
        {{"--resf", "640x", "400"}, "Screen width must be at least 320!\n\n"},
        {{"--bits", "16bit"}, "Screen color depth must be 8, 16, 24, or 32!\n\n"},
        {{"--joystick", "first"}, "The joystick index must be a whole number of at least -1!\n\n"},
        {{"--joystickhat", "-2"},
         "The joystickhat index must be a whole number of at least -1!\n\n"},
        {{"--mission", "two"}, "The mission must be a whole number!\n\n"},
    };
    for (const auto& c : cases)
    {
        RunResult r = RunGame(c.args, work.path());
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        EXPECT_EQ(r.exitCode, 1);
        ASSERT_TRUE(r.stdoutTxtExists);
        ASSERT_EQ(r.stdoutTxt.rfind(c.before + "Brenmoor v1.6 r232\n", 0), 0u) << r.stdoutTxt;
        EXPECT_NE(r.stdoutTxt.find(std::string("\n\n") + kUsage), std::string::npos);
        EXPECT_EQ(r.stdoutTxt.size() - r.stdoutTxt.find(kUsage), std::strlen(kUsage));
        // The exit step shows the text on the terminal, titled.
        EXPECT_EQ(r.terminal, "Brenmoor:\n" + r.stdoutTxt);
        EXPECT_FALSE(r.stderrTxtExists); // empty, so deleted
    }
}

TEST(GameBinary, NoDataSet)
{
    TempDir work;
    // --nosound is a valid option, so the run gets past the command line and stops at the search
    // for data files.
    RunResult r = RunGame({"--nosound"}, work.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.stdoutTxt, "NO KESTRATH 3-D DATA FILES to be found!\n");
    // A one-line message follows the title on the same line, whereas the help text starts on the
    // line below it.
    EXPECT_EQ(r.terminal, "Brenmoor: NO KESTRATH 3-D DATA FILES to be found!\n");
}

TEST(GameBinary, KeepsTheTerminalWhenOutputFilesCannotBeMade)
{
    // When stdout.txt cannot be created beside the executable (here a folder
    // stands in its way), the messages stay on the terminal's streams instead
    // of being lost.
    TempDir bin, work;
    // The output files are made beside the executable, so a private copy lets the test block
    // stdout.txt without touching the real binary's folder.
    std::string exe = bin.file("brenmoor");
    ASSERT_EQ(std::system(("cp '" + std::string(BRENMOOR_BINARY) + "' '" + exe + "'").c_str()), 0);
    ASSERT_EQ(mkdir(bin.file("stdout.txt").c_str(), 0755), 0);
    ToolResult r = RunTool(exe, {"--bits", "7"}, work.path());
    EXPECT_EQ(r.exitCode, 1);
    // Searched for instead of compared whole, so other text around the message does not matter.
    EXPECT_NE(r.output.find("Screen color depth must be 8, 16, 24, or 32!\n\nBrenmoor v1.6 r232"),
              std::string::npos)
        << r.output;
}

// A disk that is full: stdout.txt (or stderr.txt) can be made but takes
// nothing. The exit step used to find the file empty, delete it and show
// nothing at all, not even the help text for a wrong option; it now shows
// the text the file could not take.
TEST(GameBinary, MessagesReachTheTerminalWhenTheOutputFileIsFull)
{
    for (bool errorsFull : {false, true})
    {
        SCOPED_TRACE(errorsFull ? "both files full" : "stdout.txt full");
        TempDir bin, work;
        std::string exe = bin.file("brenmoor");
        ASSERT_EQ(std::system(("cp '" + std::string(BRENMOOR_BINARY) + "' '" + exe + "'").c_str()),
                  0);
        ASSERT_EQ(symlink("/dev/full", bin.file("stdout.txt").c_str()), 0);
        if (errorsFull)
        {
            ASSERT_EQ(symlink("/dev/full", bin.file("stderr.txt").c_str()), 0);
        }
        ToolResult r = RunTool(exe, {"--bits", "7"}, work.path());
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.output.rfind("Brenmoor:\nScreen color depth must be 8, 16, 24, or 32!\n\n"
                                 "Brenmoor v1.6 r232\n",
                                 0),
                  0u)
            << r.output;
        EXPECT_NE(r.output.find(kUsage), std::string::npos) << r.output;

        r = RunTool(exe, {"--nosound"}, work.path());
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.output, "Brenmoor: NO KESTRATH 3-D DATA FILES to be found!\n");
    }
}

// SDL is brought up without its crash handler, for the devices as for the
// base: the handler shut SDL down inside the crash, and closing a sound
// device that had stopped answering then waited for ever.
TEST(Platform, TheDevicesComeUpWithoutACrashHandler)
{
    const int signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGQUIT, SIGPIPE};
    struct sigaction before[5], after[5];
    for (int i = 0; i < 5; i++)
        ASSERT_EQ(sigaction(signals[i], nullptr, &before[i]), 0);
    PL_StartDevices(false);
    for (int i = 0; i < 5; i++)
    {
        ASSERT_EQ(sigaction(signals[i], nullptr, &after[i]), 0);
        EXPECT_EQ(after[i].sa_handler, before[i].sa_handler) << "signal " << signals[i];
    }
}

TEST(ExitCleanUp, ShowsDeletesOrLeavesTheOutputFiles)
{
    // What the exit step does with the two files: after a stop with a
    // message an empty file is deleted; after a normal quit stdout.txt is
    // left as it is, empty or not, while an empty stderr.txt still goes.
    struct Case
    {
        bool allow;
        std::string out, err;
        bool outKept, errKept;
    } cases[] = {
        {true, "", "", false, false},         {true, "shown\n", "", true, false},
        {false, "", "", true, false},         {false, "kept\n", "", true, false},
        {false, "", "problem\n", true, true},
    };
    for (const auto& c : cases)
    {
        TempDir dir;
        WriteFileBytes(dir.file("stdout.txt"), {c.out.begin(), c.out.end()});
        WriteFileBytes(dir.file("stderr.txt"), {c.err.begin(), c.err.end()});
        std::snprintf(stdoutPath, sizeof(stdoutPath), "%s", dir.file("stdout.txt").c_str());
        std::snprintf(stderrPath, sizeof(stderrPath), "%s", dir.file("stderr.txt").c_str());
        allowwindow = c.allow;
        cleanup_output();
        EXPECT_EQ(FileExists(dir.file("stdout.txt")), c.outKept) << c.allow << " '" << c.out << "'";
        EXPECT_EQ(FileExists(dir.file("stderr.txt")), c.errKept) << c.allow << " '" << c.err << "'";
    }
    stdoutPath[0] = stderrPath[0] = 0;
}
