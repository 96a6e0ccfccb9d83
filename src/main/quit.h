// The single way out of the program: Quit, the shutdown hooks the start-up
// registers for it, and the out-of-memory check. Part of the core: it calls
// nothing above itself, so every module and tool may stop through it.
#pragma once

// The program's name, the title of the exit message box.
extern const char* const BRENMOOR_TITLE;

// The only orderly way out; never returns. A null or empty message is a
// normal exit.
[[noreturn]] void Quit(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Test seam: when set, Quit formats its message and hands it to this hook
// instead of shutting down. The hook must not return (a test throws from it,
// a fuzz target jumps back to its loop).
extern void (*QuitHook)(const char* message);

// What Quit does on the way out, registered by the start-up so that Quit
// itself knows no module: each hook is given the formatted message (empty
// for a normal quit) and they run newest first; the game's own hook writes
// the configuration, shuts the modules down and ends the process. With no
// hook that ended it - a tool, or a program that never started the game -
// Quit prints a message and exits with code 1, or exits with 0 on a normal
// quit. Registering a hook twice keeps it once; at most MAX_SHUTDOWN_HOOKS.
constexpr int MAX_SHUTDOWN_HOOKS = 8;
using ShutdownHook = void (*)(const char* message);
void RegisterShutdownHook(ShutdownHook hook);
void ClearShutdownHooks();

// Writes "title: text" to standard error.
void ShowError(const char* title, const char* text);
void OutOfMemory();

// Stops the program when an allocation failed, naming the source place.
#define CHECKMALLOCRESULT(x)                                                                       \
    do                                                                                             \
    {                                                                                              \
        if (!(x))                                                                                  \
            Quit("Out of memory at %s:%i", __FILE__, __LINE__);                                    \
    } while (0)
