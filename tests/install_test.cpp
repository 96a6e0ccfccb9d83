// A whole installation, as a player gets it: `cmake --install` of this build
// into a fresh prefix, then the installed launcher run with HOME pointed at
// an empty folder, in a window on a private X server (Xvfb), the pages
// before the level turned with Escape as a player would. The game must start
// with the default data set and play its music, write its configuration and
// everything else only into the player's game folder, and leave every file
// under the prefix as it was installed. The installed desktop entry and AppStream metainfo must
// pass their validators.
//
// The game test is skipped when Xvfb or xdotool is not installed
// (scripts/install-deps.sh installs both).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/audio_fixtures.h"
#include "support/test_support.h"
#include "support/xserver.h"

// The installation holds the default data set, which the data kit makes.
#ifdef BRENMOOR_DATAKIT

namespace fs = std::filesystem;

namespace
{

// Every path under dir with what would show a change: kind, size, mode,
// modification time and link target.
std::map<std::string, std::string> Snapshot(const fs::path& dir)
{
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
    {
        struct stat st;
        if (lstat(e.path().c_str(), &st) != 0)
            continue;
        std::string what = std::to_string(st.st_mode) + " " + std::to_string(st.st_size) + " " +
                           std::to_string(st.st_mtim.tv_sec) + "." +
                           std::to_string(st.st_mtim.tv_nsec);
        if (e.is_symlink())
            what += " -> " + fs::read_symlink(e.path()).string();
        out[fs::relative(e.path(), dir).string()] = what;
    }
    return out;
}

// The paths that differ between two snapshots, one a line.
std::string Changes(const std::map<std::string, std::string>& before,
                    const std::map<std::string, std::string>& after)
{
    std::string out;
    for (const auto& [path, what] : after)
    {
        auto was = before.find(path);
        if (was == before.end())
            out += "added " + path + "\n";
        else if (was->second != what)
            out += "changed " + path + "\n";
    }
    for (const auto& [path, what] : before)
        if (!after.count(path))
            out += "removed " + path + "\n";
    return out;
}

struct Installed
{
    TempDir root;
    fs::path prefix = fs::path(root.path()) / "prefix";
    fs::path home = fs::path(root.path()) / "home";
    ToolResult install;

    Installed()
    {
        fs::create_directories(home);
        install = RunTool("cmake", {"--install", BRENMOOR_BUILD_DIR, "--prefix", prefix.string()});
    }
    fs::path share(const std::string& rest) const
    {
        return prefix / BRENMOOR_INSTALL_SHAREDIR / rest;
    }
};

} // namespace

TEST(Install, TheLauncherStartsTheGameWithMusicInThePlayersFolderAndThePrefixStaysAsInstalled)
{
    if (!OnPath("Xvfb") || !OnPath("xdotool"))
        GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/install-deps.sh installs them)";
    XServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    Installed in;
    ASSERT_EQ(in.install.exitCode, 0) << in.install.output;
    const fs::path bin = in.prefix / BRENMOOR_INSTALL_BINDIR;
    for (const char* program : {"brenmoor", "brenmoor-datakit", "brenmoor-view"})
        EXPECT_EQ(access((bin / program).c_str(), X_OK), 0) << program;
    EXPECT_EQ(access((in.prefix / BRENMOOR_INSTALL_GAMEDIR / "brenmoor").c_str(), X_OK), 0);
    const fs::path data = in.prefix / BRENMOOR_INSTALL_DATADIR;
    for (const char* f : {"vswap.kq6", "maphead.kq6", "gamemaps.kq6", "vgadict.kq6", "vgahead.kq6",
                          "vgagraph.kq6", "HELPART.kq6"})
        EXPECT_TRUE(fs::is_regular_file(data / f)) << f;
    EXPECT_TRUE(fs::is_directory(data / "snddata"));
    for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"})
        EXPECT_TRUE(fs::is_regular_file(
            in.share(std::string("icons/hicolor/") + size + "/apps/brenmoor.png")))
            << size;
    EXPECT_TRUE(fs::is_regular_file(in.prefix / BRENMOOR_INSTALL_MANDIR / "man6/brenmoor.6"));
    EXPECT_TRUE(
        fs::is_regular_file(in.prefix / BRENMOOR_INSTALL_MANDIR / "man1/brenmoor-datakit.1"));
    const auto installed = Snapshot(in.prefix);

    // The player starts the game from some folder of theirs, in a window;
    // SDL's disk driver stands in for the sound card.
    const fs::path elsewhere = fs::path(in.root.path()) / "elsewhere";
    fs::create_directories(elsewhere);
    const std::string audio = (fs::path(in.root.path()) / "audio.raw").string();
    const std::string launcher = (bin / "brenmoor").string();
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        if (chdir(elsewhere.c_str()) != 0)
            _exit(127);
        std::string homeVar = "HOME=" + in.home.string(), audioVar = "SDL_DISKAUDIOFILE=" + audio,
                    displayVar = "DISPLAY=" + server.display();
        // A thread-sanitized build hands on its options: the listed
        // suppressions of the system's audio libraries, which the music uses.
        const char* tsan = std::getenv("TSAN_OPTIONS");
        std::string tsanVar = std::string("TSAN_OPTIONS=") + (tsan ? tsan : "");
        char* env[] = {const_cast<char*>(homeVar.c_str()),
                       const_cast<char*>("PATH=/usr/bin:/bin"),
                       const_cast<char*>(displayVar.c_str()),
                       const_cast<char*>("SDL_AUDIODRIVER=disk"),
                       const_cast<char*>(audioVar.c_str()),
                       const_cast<char*>("SDL_DISKAUDIODELAY=10"),
                       tsan ? const_cast<char*>(tsanVar.c_str()) : nullptr,
                       nullptr};
        char* argv[] = {const_cast<char*>(launcher.c_str()), const_cast<char*>("--windowed"),
                        const_cast<char*>("--tedlevel"), const_cast<char*>("0"), nullptr};
        int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execve(argv[0], argv, env);
        _exit(127);
    }

    // Wait for the music, pressing Escape now and then as a player does to
    // get past the start-up screen and to leave the level's briefing; in the
    // level, its music fills the stream. The presses are far enough apart
    // that the music is heard before one could reach the level, where Escape
    // leaves the game. A sanitized build starts slowly.
    bool heard = false;
    for (int waited = 0; waited < 120000 && !heard; waited += 250)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        if (waited % 4000 == 0)
            RunTool("env", {"DISPLAY=" + server.display(), "xdotool", "search", "--name",
                            "Kestrath 3D", "windowfocus", "key", "Escape"});
        // The last tenth of a second (44100 Hz) above a quiet floor, in the
        // stream's units (a full swing is 128).
        StereoStream s = ReadDiskAudio(audio);
        const size_t tenth = 4410;
        heard = s.frames() > tenth && Rms(s.left, s.frames() - tenth, s.frames()) > 3.0;
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid)
            FAIL() << "the game ended before its music was heard, status " << status;
    }
    kill(pid, SIGTERM); // SDL turns it into a quit request: a normal exit
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(heard) << "no music in " << audio;
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // The player's folder holds the links and what the game wrote.
    const fs::path folder = in.home / ".local/share/brenmoor";
    EXPECT_TRUE(fs::is_symlink(folder / "vswap.kq6"));
    EXPECT_EQ(fs::canonical(folder / "vswap.kq6"), fs::canonical(data / "vswap.kq6"));
    for (const auto& e : fs::directory_iterator(data / "snddata"))
        EXPECT_TRUE(fs::is_symlink(folder / "snddata" / e.path().filename())) << e.path();
    EXPECT_TRUE(fs::exists(folder / "stdout.txt")) << "the game's output goes to its folder";
    EXPECT_TRUE(fs::is_regular_file(folder / "config.kq6")) << "a normal quit writes the settings";
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "the game wrote into the folder it was started from";
    EXPECT_EQ(Changes(installed, Snapshot(in.prefix)), "") << "under the prefix";
}

TEST(Install, TheInstalledDesktopEntryAndMetainfoPassTheirValidators)
{
    if (!OnPath("desktop-file-validate") || !OnPath("appstreamcli"))
        GTEST_SKIP() << "desktop-file-validate or appstreamcli is not installed "
                        "(scripts/install-deps.sh installs them)";
    Installed in;
    ASSERT_EQ(in.install.exitCode, 0) << in.install.output;
    const std::string id = BRENMOOR_APP_ID;
    const fs::path desktop = in.share("applications/" + id + ".desktop");
    const fs::path metainfo = in.share("metainfo/" + id + ".metainfo.xml");
    ASSERT_TRUE(fs::is_regular_file(desktop));
    ASSERT_TRUE(fs::is_regular_file(metainfo));

    ToolResult d = RunTool("desktop-file-validate", {desktop.string()});
    EXPECT_EQ(d.exitCode, 0) << d.output;
    EXPECT_EQ(d.output, "");
    ToolResult a = RunTool("appstreamcli", {"validate", "--no-net", metainfo.string()});
    EXPECT_EQ(a.exitCode, 0) << a.output;

    // The entry starts the launcher and shows the installed icon, and the
    // metainfo names that entry.
    std::string entry = ReadFileText(desktop.string());
    EXPECT_NE(entry.find("\nExec=brenmoor\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=brenmoor\n"), std::string::npos) << entry;
    EXPECT_NE(ReadFileText(metainfo.string())
                  .find("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"),
              std::string::npos);
}

#endif
