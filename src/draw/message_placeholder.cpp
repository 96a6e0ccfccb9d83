// Placeholder for messages and banners until they land: the texts are kept in
// the game state but nothing draws them yet.
#include "draw/message.h"

#include <cstdio>

#include "main/records.h"

int32_t messagetime, message2time;
int32_t message3time, message4time;
int32_t message5time, message6time;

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
void DrawMessage() {}
void DrawMessage2() {}
void DrawLvlMessage() {}
void DrawLvlMessage2() {}
void DrawHltMessage() {}
