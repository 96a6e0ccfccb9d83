// The launcher of the installed game, run in a small installation of its
// own: a fake game that notes where it ran and with which arguments, and a
// data set of a few files. It must make the player's game folder, link
// only what is missing, never overwrite or delete the player's files, hand
// the arguments over untouched, and stop with one line when the folder
// cannot be made or written.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace
{

const char* const kDataFiles[] = {"vswap.kq6", "gamemaps.kq6", "snddata/a.wav", "snddata/b.ogg"};

void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A prefix with the launcher, a fake game and a data set, and an empty home.
struct Installation
{
    TempDir root;
    fs::path prefix = fs::path(root.path()) / "prefix";
    fs::path home = fs::path(root.path()) / "home";
    fs::path data = prefix / BRENMOOR_INSTALL_DATADIR;
    fs::path folder = home / ".local/share/brenmoor";

    Installation()
    {
        fs::path bin = prefix / BRENMOOR_INSTALL_BINDIR;
        fs::create_directories(bin);
        fs::copy_file(BRENMOOR_LAUNCHER, bin / "brenmoor");
        fs::path game = prefix / BRENMOOR_INSTALL_GAMEDIR / "brenmoor";
        // The fake game notes its folder and arguments where the real one
        // writes its files: in its working directory.
        WriteText(game, "#!/bin/sh\n"
                        "pwd -P > ran.txt\n"
                        "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> ran.txt; done\n"
                        "exit 7\n");
        fs::permissions(game, fs::perms::owner_all, fs::perm_options::add);
        for (const char* f : kDataFiles)
            WriteText(data / f, std::string("installed ") + f);
        fs::create_directories(home);
    }

    fs::path launcher() const { return prefix / BRENMOOR_INSTALL_BINDIR / "brenmoor"; }

    // Runs the launcher with a clean environment: HOME, PATH and extra.
    ToolResult Run(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                   const std::string& program = "") const
    {
        std::vector<std::string> all = {"-i", "HOME=" + home.string(), "PATH=/usr/bin:/bin"};
        all.insert(all.end(), env.begin(), env.end());
        all.push_back(program.empty() ? launcher().string() : program);
        all.insert(all.end(), args.begin(), args.end());
        return RunTool("env", all, root.path());
    }

    fs::path Installed(const std::string& name) const { return fs::canonical(data / name); }
};

bool IsLinkTo(const fs::path& link, const fs::path& target)
{
    return fs::is_symlink(link) && fs::read_symlink(link) == target;
}

std::string Listing(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        names.push_back(fs::relative(e.path(), dir).string() + (e.is_symlink() ? "@" : ""));
    std::sort(names.begin(), names.end());
    std::string out;
    for (const std::string& n : names)
        out += n + "\n";
    return out;
}

} // namespace

TEST(Launcher, MakesThePlayersFolderLinksTheDataSetAndStartsTheGameThere)
{
    Installation in;
    const std::string before = Listing(in.prefix);
    // Arguments a shell would take apart, expand or run must arrive as they
    // were given.
    const std::vector<std::string> args = {"--tedlevel",    "3", "two words", "$(touch pwned)",
                                           "; touch pwned", "*", "",          "'\"\\"};
    ToolResult r = in.Run(args);
    EXPECT_EQ(r.exitCode, 7) << r.output; // the game's own exit code
    EXPECT_EQ(r.output, "");

    ASSERT_TRUE(fs::is_directory(in.folder));
    struct stat st;
    ASSERT_EQ(stat(in.folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "the game folder is the player's alone";
    for (const char* f : kDataFiles)
        EXPECT_TRUE(IsLinkTo(in.folder / f, in.Installed(f))) << f;
    EXPECT_TRUE(fs::is_directory(in.folder / "snddata") && !fs::is_symlink(in.folder / "snddata"));

    std::string ran = ReadFileText((in.folder / "ran.txt").string());
    std::string expected = fs::canonical(in.folder).string() + "\n";
    for (const std::string& a : args)
        expected += "[" + a + "]\n";
    EXPECT_EQ(ran, expected);
    EXPECT_FALSE(fs::exists(fs::path(in.root.path()) / "pwned"));
    EXPECT_FALSE(fs::exists(in.folder / "pwned"));

    // A second start finds everything in place and changes nothing.
    const std::string made = Listing(in.folder);
    r = in.Run({});
    EXPECT_EQ(r.exitCode, 7) << r.output;
    EXPECT_EQ(Listing(in.folder), made);
    EXPECT_EQ(ReadFileText((in.folder / "ran.txt").string()),
              fs::canonical(in.folder).string() + "\n");
    EXPECT_EQ(Listing(in.prefix), before) << "the installation was written";
}

TEST(Launcher, UsesAnAbsoluteXdgDataHomeAndWorksThroughALinkToIt)
{
    Installation in;
    fs::path xdg = fs::path(in.root.path()) / "xdg data";
    fs::path link = fs::path(in.root.path()) / "elsewhere/brenmoor";
    fs::create_directories(link.parent_path());
    fs::create_symlink(in.launcher(), link);

    ToolResult r = in.Run({}, {"XDG_DATA_HOME=" + xdg.string()}, link.string());
    EXPECT_EQ(r.exitCode, 7) << r.output;
    EXPECT_TRUE(IsLinkTo(xdg / "brenmoor/vswap.kq6", in.Installed("vswap.kq6")));
    EXPECT_FALSE(fs::exists(in.folder));

    // A relative XDG_DATA_HOME does not count: the folder goes under HOME.
    r = in.Run({}, {"XDG_DATA_HOME=relative/data"});
    EXPECT_EQ(r.exitCode, 7) << r.output;
    EXPECT_TRUE(IsLinkTo(in.folder / "vswap.kq6", in.Installed("vswap.kq6")));
    EXPECT_FALSE(fs::exists(fs::path(in.root.path()) / "relative"));
}

TEST(Launcher, LeavesThePlayersOwnFilesAndLinksAloneAndLinksTheRest)
{
    Installation in;
    WriteText(in.folder / "gamemaps.kq6", "my own levels");
    WriteText(in.folder / "snddata/a.wav", "my own sound");
    fs::create_symlink("/somewhere/of/mine/b.ogg", in.folder / "snddata/b.ogg"); // dangling
    WriteText(in.folder / "savegam0.kq6", "a saved game");

    ToolResult r = in.Run({});
    EXPECT_EQ(r.exitCode, 7) << r.output;
    EXPECT_EQ(ReadFileText((in.folder / "gamemaps.kq6").string()), "my own levels");
    EXPECT_FALSE(fs::is_symlink(in.folder / "gamemaps.kq6"));
    EXPECT_EQ(ReadFileText((in.folder / "snddata/a.wav").string()), "my own sound");
    EXPECT_TRUE(IsLinkTo(in.folder / "snddata/b.ogg", "/somewhere/of/mine/b.ogg"));
    EXPECT_EQ(ReadFileText((in.folder / "savegam0.kq6").string()), "a saved game");
    EXPECT_TRUE(IsLinkTo(in.folder / "vswap.kq6", in.Installed("vswap.kq6")));
}

TEST(Launcher, WritesNothingThroughAPlayersLinkOrFileInPlaceOfADataFolder)
{
    for (bool asLink : {true, false})
    {
        SCOPED_TRACE(asLink ? "a link to a folder" : "a file");
        Installation in;
        fs::path mine = fs::path(in.root.path()) / "my sounds";
        fs::create_directories(mine);
        fs::create_directories(in.folder);
        if (asLink)
            fs::create_symlink(mine, in.folder / "snddata");
        else
            WriteText(in.folder / "snddata", "not a folder");

        ToolResult r = in.Run({});
        EXPECT_EQ(r.exitCode, 7) << r.output;
        EXPECT_TRUE(fs::is_empty(mine));
        EXPECT_EQ(asLink, fs::is_symlink(in.folder / "snddata"));
        EXPECT_TRUE(IsLinkTo(in.folder / "vswap.kq6", in.Installed("vswap.kq6")));
    }
}

TEST(Launcher, PointsItsOwnBrokenLinksHereAgainAndKeepsThoseThatWork)
{
    Installation in;
    fs::create_directories(in.folder);
    // Left by an installation that is gone: refreshed.
    fs::create_symlink("/gone/share/brenmoor/data/vswap.kq6", in.folder / "vswap.kq6");
    // Into another installation that still works: kept.
    fs::path other = fs::path(in.root.path()) / "other/share/brenmoor/data/gamemaps.kq6";
    WriteText(other, "other levels");
    fs::create_symlink(other, in.folder / "gamemaps.kq6");
    // Broken, but the player's (it does not lead into a data folder): kept.
    fs::create_directories(in.folder / "snddata");
    fs::create_symlink("/media/stick/a.wav", in.folder / "snddata/a.wav");

    ToolResult r = in.Run({});
    EXPECT_EQ(r.exitCode, 7) << r.output;
    EXPECT_TRUE(IsLinkTo(in.folder / "vswap.kq6", in.Installed("vswap.kq6")));
    EXPECT_TRUE(IsLinkTo(in.folder / "gamemaps.kq6", other));
    EXPECT_TRUE(IsLinkTo(in.folder / "snddata/a.wav", "/media/stick/a.wav"));
    EXPECT_TRUE(IsLinkTo(in.folder / "snddata/b.ogg", in.Installed("snddata/b.ogg")));
}

TEST(Launcher, APlayersOwnDataSetIsPlayedAsItIs)
{
    struct Case
    {
        const char* pageFile;
        bool kq6LinkGoes; // the launcher's vswap.kq6 would be picked before it
    };
    for (Case c : {Case{"vswap.kq1", true}, Case{"vswap.kq3", true}, Case{"vswap.kq6", false}})
    {
        SCOPED_TRACE(c.pageFile);
        Installation in;
        fs::create_directories(in.folder);
        WriteText(in.folder / c.pageFile, "my own page file");
        if (c.kq6LinkGoes)
            fs::create_symlink(in.Installed("vswap.kq6"), in.folder / "vswap.kq6");

        ToolResult r = in.Run({});
        EXPECT_EQ(r.exitCode, 7) << r.output;
        EXPECT_EQ(ReadFileText((in.folder / c.pageFile).string()), "my own page file");
        EXPECT_FALSE(fs::exists(in.folder / "gamemaps.kq6")) << "nothing is linked";
        EXPECT_FALSE(fs::exists(in.folder / "snddata"));
        if (c.kq6LinkGoes)
        {
            EXPECT_FALSE(fs::exists(in.folder / "vswap.kq6") ||
                         fs::is_symlink(in.folder / "vswap.kq6"));
        }
        EXPECT_TRUE(fs::exists(in.folder / "ran.txt"));
    }
}

TEST(Launcher, AGameFolderThatCannotBeMadeOrWrittenIsOneLineAndExitCode1)
{
    struct Case
    {
        const char* what;
        void (*prepare)(const Installation&, std::vector<std::string>* env);
        const char* says;
    };
    const Case cases[] = {
        {"a file where the folder should be",
         [](const Installation& in, std::vector<std::string>*) { WriteText(in.folder, "x"); },
         "cannot make the game folder"},
        {"a file where a parent folder should be",
         [](const Installation& in, std::vector<std::string>*)
         { WriteText(in.home / ".local", "x"); },
         "cannot make the game folder"},
        {"a broken link where the folder should be",
         [](const Installation& in, std::vector<std::string>*)
         {
             fs::create_directories(in.folder.parent_path());
             fs::create_symlink("/nowhere/at/all", in.folder);
         },
         "cannot make the game folder"},
        {"neither HOME nor XDG_DATA_HOME",
         [](const Installation&, std::vector<std::string>* env) { env->push_back("HOME="); },
         "cannot find the game folder"},
        {"a folder that cannot be written",
         [](const Installation& in, std::vector<std::string>*)
         {
             fs::create_directories(in.folder);
             fs::permissions(in.folder, fs::perms::owner_read | fs::perms::owner_exec);
         },
         "cannot write in the game folder"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) == "a folder that cannot be written" && geteuid() == 0)
            continue; // the superuser writes anywhere
        Installation in;
        std::vector<std::string> env;
        c.prepare(in, &env);
        const std::string before = Listing(in.home);
        ToolResult r = in.Run({}, env);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.output.rfind(std::string("brenmoor: ") + c.says, 0), 0u) << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_EQ(Listing(in.home), before);
        std::error_code ec; // so that the folder can be removed
        fs::permissions(in.folder, fs::perms::owner_all, fs::perm_options::add, ec);
    }
}

TEST(Launcher, ABrokenInstallationIsOneLineAndExitCode1)
{
    Installation in;
    fs::remove(in.prefix / BRENMOOR_INSTALL_GAMEDIR / "brenmoor");
    ToolResult r = in.Run({});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output.rfind("brenmoor: the game is missing from the installation", 0), 0u)
        << r.output;
    EXPECT_FALSE(fs::exists(in.folder));
}
