// Quit and its shutdown hooks. Owns the exit path every module and tool
// shares; what the game does on its way out (the configuration, the modules
// going down, the pause that lets a message be read) is the start-up's
// registered hook, so this file must not name any module.
#include "main/quit.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

const char* const BRENMOOR_TITLE = "Brenmoor";

void (*QuitHook)(const char* message);

namespace
{

ShutdownHook shutdownHooks[MAX_SHUTDOWN_HOOKS];
int numShutdownHooks;

} // namespace

void RegisterShutdownHook(ShutdownHook hook)
{
    if (!hook)
        return;
    for (int i = 0; i < numShutdownHooks; i++)
        if (shutdownHooks[i] == hook)
            return;
    if (numShutdownHooks == MAX_SHUTDOWN_HOOKS)
        Quit("RegisterShutdownHook: more than %i hooks!", MAX_SHUTDOWN_HOOKS);
    shutdownHooks[numShutdownHooks++] = hook;
}

void ClearShutdownHooks()
{
    numShutdownHooks = 0;
}

void Quit(const char* fmt, ...)
{
    char message[256];
    message[0] = 0;
    if (fmt)
    {
        va_list ap;
        va_start(ap, fmt);
        std::vsnprintf(message, sizeof(message), fmt, ap);
        va_end(ap);
    }

    if (QuitHook)
    {
        QuitHook(message);
        std::abort(); // the hook must not return
    }

    // Each hook leaves the list before it runs, so one that stops again (a
    // module failing on its way down) runs only the hooks older than itself.
    while (numShutdownHooks > 0)
        shutdownHooks[--numShutdownHooks](message);

    if (message[0])
    {
        std::printf("%s\n", message);
        std::fflush(stdout);
        std::exit(1);
    }
    std::exit(0);
}

void ShowError(const char* title, const char* text)
{
    std::fprintf(stderr, "%s: %s\n", title, text);
}

void OutOfMemory()
{
    ShowError("Fatal Error", "Out of memory - aborting");
}
