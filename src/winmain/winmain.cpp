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
#include <fcntl.h>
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
int originalStdout = -1; // and its standard output

constexpr size_t SHOWN_BYTES = 16383; // the most of a file the exit step shows

// A redirected stream writes through here into its file, and the text it is
// given is kept as well, as far as the exit step would show it: on a full
// disk the file takes nothing (or only a part), and the player is then
// shown the text kept here instead of an empty or cut file.
struct OutputCopy
{
    int fd;    // the stream's file
    bool lost; // a write to the file failed: it lacks some of the text
    size_t kept;
    char text[SHOWN_BYTES + 1];
};
OutputCopy outcopy{STDOUT_FILENO, false, 0, {}};
OutputCopy errcopy{STDERR_FILENO, false, 0, {}};

ssize_t CopyingWrite(void* cookie, const char* buf, size_t size)
{
    OutputCopy* c = static_cast<OutputCopy*>(cookie);
    size_t room = SHOWN_BYTES - c->kept;
    size_t n = size < room ? size : room;
    std::memcpy(c->text + c->kept, buf, n);
    c->kept += n;
    c->text[c->kept] = 0;
    for (size_t done = 0; done < size;)
    {
        ssize_t w = write(c->fd, buf + done, size - done);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
        {
            c->lost = true;
            break;
        }
        done += static_cast<size_t>(w);
    }
    // Taken whole even when the file refused it, so the stream carries on
    // and its text is still kept.
    return static_cast<ssize_t>(size);
}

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

// Shows a redirected file's text, or deletes the file when it is empty. When
// the file could not take all its text, the kept text is shown instead.
void ShowOrDelete(const char* path, const OutputCopy& copy)
{
    static char text[SHOWN_BYTES + 1];
    long n = ReadHead(path, text, SHOWN_BYTES);
    if (n == 0)
        std::remove(path);
    if (copy.lost)
    {
        if (copy.kept > 0)
            PL_MessageBox(BRENMOOR_TITLE, copy.text);
        return;
    }
    if (n <= 0)
        return;
    text[n] = 0;
    if (text[0]) // a file of zero bytes shows nothing
        PL_MessageBox(BRENMOOR_TITLE, text);
}

// Writes all of text to fd; false when the stream fails.
bool WriteAll(int fd, const char* text, size_t len)
{
    while (len > 0)
    {
        ssize_t n = write(fd, text, len);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        text += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

// Sends a standard stream into the file at path: the file takes the
// stream's descriptor, and the stream writes through a copy kept for the
// exit step. False, with the stream left as it was, when the file cannot be
// made.
bool Redirect(FILE*& stream, OutputCopy& copy, const char* path)
{
    // Opened without waiting, so that a pipe in its place cannot hold the
    // program up.
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    int flags = fcntl(fd, F_GETFL);
    if (flags != -1)
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    cookie_io_functions_t io{nullptr, CopyingWrite, nullptr, nullptr};
    FILE* through = fopencookie(&copy, "w", io);
    if (!through || dup2(fd, copy.fd) < 0)
    {
        if (through)
            std::fclose(through);
        close(fd);
        return false;
    }
    close(fd);
    std::fflush(stream);
    stream = through;
    copy.lost = false;
    copy.kept = 0;
    copy.text[0] = 0;
    return true;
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
    if (originalStdout < 0)
        originalStdout = dup(STDOUT_FILENO);

    stdoutPath[0] = stderrPath[0] = 0;
    if (!dir[0])
        return;
    char out[sizeof(stdoutPath)], err[sizeof(stderrPath)];
    if (std::snprintf(out, sizeof(out), "%s/stdout.txt", dir) >= static_cast<int>(sizeof(out)) ||
        std::snprintf(err, sizeof(err), "%s/stderr.txt", dir) >= static_cast<int>(sizeof(err)))
        return; // the folder's path is too long to name the files

    if (Redirect(stdout, outcopy, out))
    {
        std::strcpy(stdoutPath, out);
        static char outbuf[512];
        std::setvbuf(stdout, outbuf, _IOLBF, sizeof(outbuf));
    }
    if (Redirect(stderr, errcopy, err))
    {
        std::strcpy(stderrPath, err);
        std::setvbuf(stderr, nullptr, _IONBF, 0);
    }
}

void WinL_ResetStreamCopies()
{
    OutputCopy* copies[] = {&outcopy, &errcopy};
    for (OutputCopy* c : copies)
    {
        c->lost = false;
        c->kept = 0;
        c->text[0] = 0;
    }
}

void cleanup_output()
{
    std::fflush(stdout);
    std::fflush(stderr);
    // After a normal quit the game's own output stays in stdout.txt,
    // untouched; only a stop with a message shows it.
    if (stdoutPath[0] && allowwindow)
        ShowOrDelete(stdoutPath, outcopy);
    if (stderrPath[0])
        ShowOrDelete(stderrPath, errcopy);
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
    if (!WriteAll(fd, head, static_cast<size_t>(hn)) || !WriteAll(fd, text, len))
        return;
    if (!endsnl)
        WriteAll(fd, "\n", 1);
}

void PL_PrintResultLine(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
    // Without redirection the game's standard output is the terminal's.
    if (!stdoutPath[0] || originalStdout < 0)
        return;
    if (WriteAll(originalStdout, line, std::strlen(line)))
        WriteAll(originalStdout, "\n", 1);
}
