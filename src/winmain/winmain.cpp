// Platform layer for POSIX systems: where the Windows build would use a
// message box, the module handle and its own command-line splitting, this
// one uses the standard error it started with, /proc/self/exe and the shell's
// arguments. Nothing here knows about the game, nor about the video system
// (winmain_sdl.cpp brings that up).
#include "winmain/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "main/quit.h"

char stdoutPath[260];
char stderrPath[260];
bool allowwindow = true;

namespace
{

char exeDir[4096];
bool exeDirKnown;
int originalStderr = -1; // the terminal's standard error, kept aside

// Reads up to max bytes of a file; returns the count, or -1 when it cannot be
// opened.
long ReadHead(const char* path, char* buf, size_t max)
{
    FILE* f = std::fopen(path, "rb");
    if (!f)
        return -1;
    size_t n = std::fread(buf, 1, max, f);
    std::fclose(f);
    return static_cast<long>(n);
}

// Shows a redirected file's text, or deletes the file when it is empty.
void ShowOrDelete(const char* path)
{
    static char text[16384];
    long n = ReadHead(path, text, sizeof(text) - 1);
    if (n < 0)
        return;
    text[n] = 0;
    if (n == 0)
        std::remove(path);
    else
        PL_MessageBox(BRENMOOR_TITLE, text);
}

bool Redirect(FILE* stream, const char* path)
{
    // Create the file first: freopen closes the stream even when it fails,
    // and a player who cannot see why the game stopped is worse off than
    // one who reads it in the terminal.
    FILE* probe = std::fopen(path, "w");
    if (!probe)
        return false;
    std::fclose(probe);
    return std::freopen(path, "w", stream) != nullptr;
}

} // namespace

int ParseCommandLine(char* line, char** argv)
{
    int argc = 0;
    char* p = line;
    while (*p)
    {
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')
            p++;
        if (!*p)
            break;
        char* start;
        if (*p == '"')
        {
            p++;
            if (!*p)
                break; // an opening quote at the very end yields no argument
            start = p;
            while (*p && *p != '"')
                p++;
        }
        else
        {
            start = p;
            while (*p && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r')
                p++;
        }
        if (argv)
            argv[argc] = start;
        argc++;
        if (*p)
        {
            if (argv)
                *p = 0;
            p++;
        }
    }
    if (argv)
        argv[argc] = nullptr;
    return argc;
}

const char* PL_ExecutableDir()
{
    if (!exeDirKnown)
    {
        exeDirKnown = true;
        ssize_t n = readlink("/proc/self/exe", exeDir, sizeof(exeDir) - 1);
        if (n <= 0)
            n = 0;
        exeDir[n] = 0;
        char* slash = std::strrchr(exeDir, '/');
        if (slash)
            *slash = 0;
        else
            exeDir[0] = 0;
    }
    return exeDir;
}

const char* PL_WorkingDir()
{
    static char cwd[4096];
    if (!getcwd(cwd, sizeof(cwd)))
        cwd[0] = 0;
    return cwd;
}

void PL_RedirectOutput()
{
    PL_RedirectOutputInto(PL_ExecutableDir());
}

void PL_RedirectOutputInto(const char* dir)
{
    if (originalStderr < 0)
        originalStderr = dup(STDERR_FILENO);

    stdoutPath[0] = stderrPath[0] = 0;
    if (!dir[0])
        return;
    char out[sizeof(stdoutPath)], err[sizeof(stderrPath)];
    if (std::snprintf(out, sizeof(out), "%s/stdout.txt", dir) >= static_cast<int>(sizeof(out)) ||
        std::snprintf(err, sizeof(err), "%s/stderr.txt", dir) >= static_cast<int>(sizeof(err)))
        return; // the folder's path is too long to name the files

    if (Redirect(stdout, out))
    {
        std::strcpy(stdoutPath, out);
        static char outbuf[512];
        std::setvbuf(stdout, outbuf, _IOLBF, sizeof(outbuf));
    }
    if (Redirect(stderr, err))
    {
        std::strcpy(stderrPath, err);
        std::setvbuf(stderr, nullptr, _IONBF, 0);
    }
}

void cleanup_output()
{
    std::fflush(stdout);
    std::fflush(stderr);
    // After a normal quit the game's own output stays in stdout.txt,
    // untouched; only a stop with a message shows it.
    if (stdoutPath[0] && allowwindow)
        ShowOrDelete(stdoutPath);
    if (stderrPath[0])
        ShowOrDelete(stderrPath);
}

void PL_MessageBox(const char* title, const char* text)
{
    int fd = originalStderr >= 0 ? originalStderr : STDERR_FILENO;
    size_t len = std::strlen(text);
    bool endsnl = len > 0 && text[len - 1] == '\n';
    const char* firstnl = std::strchr(text, '\n');
    bool oneline = !firstnl || firstnl == text + len - 1;

    char head[64];
    int hn = std::snprintf(head, sizeof(head), oneline ? "%s: " : "%s:\n", title);
    if (write(fd, head, static_cast<size_t>(hn)) < 0)
        return;
    while (len > 0)
    {
        ssize_t n = write(fd, text, len);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text += n;
        len -= static_cast<size_t>(n);
    }
    if (!endsnl && write(fd, "\n", 1) < 0)
        return;
}
