// Placeholder for messages and banners until the 3D view lands: the texts are
// kept in the game state but nothing draws them yet.
#include "draw/message.h"

#include <cstdio>

#include "main/records.h"

void GetMessage(const char* text)
{
    std::snprintf(gamestate.message, sizeof(gamestate.message), "%s", text);
}
void GetMessage2(const char* text)
{
    std::snprintf(gamestate.banner, sizeof(gamestate.banner), "%s", text);
}
void GetMessage3(const char* text)
{
    std::snprintf(gamestate.bannertitle, sizeof(gamestate.bannertitle), "%s", text);
}
