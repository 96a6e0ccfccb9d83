// A private X server (Xvfb) for the tests that show the game in a real
// window, and the check for the programs such a test needs.
#pragma once

#include <string>
#include <sys/types.h>

// Whether an executable of that name is on the PATH.
bool OnPath(const char* program);

// An Xvfb of its own for one test, 1024x768 at 24 bits, on a display number
// the server picks itself; shut down when the object goes. display() is ""
// when the server could not be started.
class XServer
{
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};
