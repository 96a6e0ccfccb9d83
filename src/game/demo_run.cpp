// Demos in the game flow. Owns the recording buffer, the demo file's header
// and the recorder's two prompts, the reading and checking of demo files, the
// playback run and the checksum of the world a demo ends in. The entry of
// each frame and the pacing of four tics a frame belong to the control
// polling, which reads and writes the buffer this module hands it; nothing
// here moves the world except by starting a level as the game loop does.
#include "game/demo_run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "act2/states.h"
#include "agent/agent.h"
#include "audio/sd.h"
#include "ca/ca.h"
#include "draw/draw.h"
#include "game/game.h"
#include "game/playscreen.h"
#include "in/in.h"
#include "main/bytes.h"
#include "main/params.h"
#include "main/quit.h"
#include "main/records.h"
#include "main/records_io.h"
#include "play/controls.h"
#include "play/play.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"

static_assert(DEMO_MAX_LENGTH == 8185, "2727 frames fit before the buffer's margin");
static_assert(DEMO_MAX_LENGTH <= DEMO_BUFFER_BYTES, "a recording fits its buffer");

namespace
{

constexpr int LINE_CHARS = 128;   // the line editor's text, terminator included
constexpr int DEMO_NUMBER_AT = 4; // the '?' of "DEMO?."

void FadeOut()
{
    VL_FadeOut(0, 255, 0, 0, 0, 30);
}

void FadeIn()
{
    VL_FadeIn(0, 255, gamepal, 30);
}

// A prompt in a window of `cells` x 3 cells centred in the view.
void DrawPrompt(uint16_t cells, const char* text)
{
    CenterWindow(cells, 3);
    PrintY += 6;
    CA_CacheGrChunk(STARTFONT);
    fontnumber = 0;
    fontcolor = 0;
    backcolor = 15;
    US_Print(text);
    VH_UpdateScreen();
}

// The entry, read at the pen where the prompt ends; Escape cancels.
bool ReadEntry(char* entry, int maxchars)
{
    return US_LineInput(PrintX, PrintY, entry, nullptr, true, maxchars, 0);
}

bool MapInDataSet(int map)
{
    return map >= 0 && map < NUMMAPS && mapheaderseg[map];
}

// A new game at the hardest difficulty on map `map`. The campaign is one
// run of levels counted from the first, as the level-test start plays it:
// the level number is the map number and the episode stays 0. (Split into
// tens, a map from 10 up would be played as a level of another episode,
// with another level's rules for its secret exit and its end.)
void StartDemoGame(int map)
{
    NewGame(skill_hard, 0);
    gamestate.levelnum = static_cast<int16_t>(map);
}

// The level, from its set-up to its first frame, as the recorder plays it.
void StartDemoLevel(bool fades)
{
    DrawPlayScreen();
    if (fades)
        FadeIn();
    startgame = false;
    SetupGameLevel();
    if (fades)
    {
        StartMusic();
        fizzlein = true;
    }
}

// The checksum NoteRecordedFrame took at the end of the last recorded
// frame.
uint32_t recordedchecksum;

int16_t StateIndex(const objstruct* ob)
{
    return ob->state ? static_cast<int16_t>(ob->state - statetable) : -1;
}

} // namespace

void StartDemoRecord(int mapnumber)
{
    demobuffer = static_cast<uint8_t*>(std::malloc(DEMO_BUFFER_BYTES));
    CHECKMALLOCRESULT(demobuffer);
    demoptr = demobuffer;
    lastdemoptr = demobuffer + DEMO_BUFFER_BYTES;
    demoptr[0] = static_cast<uint8_t>(mapnumber);
    // The length and the zero byte are filled in at the end.
    demoptr[1] = demoptr[2] = demoptr[3] = 0;
    demoptr += DEMO_HEADER_BYTES;
    recordedchecksum = 0;
    demorecord = true;
}

void NoteRecordedFrame()
{
    const int32_t was = playstate;
    if (playstate == ps_playing)
        playstate = ps_completed;
    recordedchecksum = EndStateChecksum();
    playstate = was;
}

void FinishDemoRecord()
{
    demorecord = false;
    const int length = static_cast<int>(demoptr - demobuffer);
    WriteLE16(demobuffer + 1, static_cast<uint16_t>(length));
    demobuffer[3] = 0;

    // The world the last recorded frame left, for comparing a playback
    // with.
    const uint32_t checksum = recordedchecksum;
    FadeIn();
    DrawPrompt(24, " Demo number (0-9): ");
    char entry[LINE_CHARS] = "";
    // Only a digit names a demo: an empty entry or a letter (which the
    // number would read as 0) must not write over DEMO0.
    if (ReadEntry(entry, 1) && entry[0] >= '0' && entry[0] <= '9')
    {
        demoname[DEMO_NUMBER_AT] = entry[0];
        // A file that cannot be written is not reported to the player; the
        // game's log says what was written.
        if (CA_WriteFile(demoname, demobuffer, length))
            std::printf("Recorded %s: map %d, %d frames, checksum %08X\n", demoname, demobuffer[0],
                        (length - DEMO_HEADER_BYTES) / DEMO_FRAME_BYTES, checksum);
    }

    std::free(demobuffer);
    demobuffer = demoptr = lastdemoptr = nullptr;
}

void RecordDemo()
{
    DrawPrompt(26, "  Demo which level(1-60): ");
    FadeIn();
    char entry[LINE_CHARS] = "";
    if (!ReadEntry(entry, 2))
        return;
    const int level = std::atoi(entry) - 1;
    // A map the data set does not have is refused like one outside 1-60,
    // rather than ending the program when its level is set up.
    if (level < 0 || level >= NUMMAPS || !MapInDataSet(level))
        return;

    FadeOut();
    StartDemoGame(level);
    StartDemoRecord(level);
    StartDemoLevel(true);

    PlayLoop();

    StopMusic();
    FadeOut();
    SD_StopSound();
    FinishDemoRecord();
}

bool CheckDemo(const uint8_t* data, size_t size, demoinfo* info, const char** reason)
{
    static char text[160];
    *reason = text;
    if (size < DEMO_HEADER_BYTES)
    {
        std::snprintf(text, sizeof text, "it is shorter than a demo's header (%zu of %d bytes)",
                      size, DEMO_HEADER_BYTES);
        return false;
    }
    const int map = data[0];
    const int length = ReadLE16(data + 1);
    if (data[3] != 0)
    {
        std::snprintf(text, sizeof text, "byte 3 of its header is %d, not 0", data[3]);
        return false;
    }
    if (map >= NUMMAPS)
    {
        std::snprintf(text, sizeof text, "its map number %d is not one of 0-%d", map, NUMMAPS - 1);
        return false;
    }
    if (static_cast<size_t>(length) > size)
    {
        std::snprintf(text, sizeof text,
                      "its length of %d bytes runs past the end of the file (%zu bytes)", length,
                      size);
        return false;
    }
    if (length < DEMO_HEADER_BYTES + DEMO_FRAME_BYTES)
    {
        std::snprintf(text, sizeof text, "its length of %d bytes leaves no room for a frame",
                      length);
        return false;
    }
    if (length > DEMO_MAX_LENGTH)
    {
        std::snprintf(text, sizeof text,
                      "its length of %d bytes is more than a recording holds (%d bytes)", length,
                      DEMO_MAX_LENGTH);
        return false;
    }
    if ((length - DEMO_HEADER_BYTES) % DEMO_FRAME_BYTES)
    {
        std::snprintf(text, sizeof text, "its length of %d bytes ends inside a frame", length);
        return false;
    }
    const int frames = (length - DEMO_HEADER_BYTES) / DEMO_FRAME_BYTES;
    for (int f = 0; f < frames; f++)
    {
        const uint8_t* entry = data + DEMO_HEADER_BYTES + f * DEMO_FRAME_BYTES;
        for (int i = 1; i < DEMO_FRAME_BYTES; i++)
        {
            const int amount = static_cast<int8_t>(entry[i]);
            if (amount < -MAXCONTROLPERTIC || amount > MAXCONTROLPERTIC)
            {
                std::snprintf(text, sizeof text,
                              "frame %d %s by %d a tic, more than the %d a frame can hold", f + 1,
                              i == 1 ? "turns" : "walks", amount, MAXCONTROLPERTIC);
                return false;
            }
        }
    }
    info->map = map;
    info->length = length;
    info->frames = frames;
    *reason = nullptr;
    return true;
}

demoinfo LoadDemo(const char* filename)
{
    FreeDemo();
    void* data;
    int32_t size;
    if (!CA_LoadFile(filename, &data, &size))
        Quit("Cannot play the demo %s: the file cannot be read or is empty", filename);

    demoinfo info;
    const char* reason;
    if (!CheckDemo(static_cast<const uint8_t*>(data), static_cast<size_t>(size), &info, &reason))
    {
        std::free(data);
        Quit("Cannot play the demo %s: %s", filename, reason);
    }
    if (!MapInDataSet(info.map))
    {
        std::free(data);
        Quit("Cannot play the demo %s: it is of map %d, which this data set does not have",
             filename, info.map);
    }
    demobuffer = static_cast<uint8_t*>(data);
    demoptr = demobuffer + DEMO_HEADER_BYTES;
    lastdemoptr = demobuffer + info.length;
    return info;
}

void FreeDemo()
{
    GameL_ResetDemos();
}

demoresult PlayDemo(const char* filename, bool timed)
{
    const demoinfo info = LoadDemo(filename);
    if (!timed)
        FadeOut();
    StartDemoGame(info.map);
    demoplayback = true;
    demotimed = timed;
    StartDemoLevel(!timed);
    if (timed)
    {
        // No fade: the first frame is shown in the game's colours at once.
        VL_SetPalette(gamepal);
        screenfaded = false;
    }
    // A key pressed from here on ends the playback.
    IN_StartAck();

    const auto start = std::chrono::steady_clock::now();
    PlayLoop();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    demoresult r;
    r.frames = static_cast<int32_t>((demoptr - demobuffer - DEMO_HEADER_BYTES) / DEMO_FRAME_BYTES);
    r.tics = gamestate.leveltics;
    r.seconds = took.count();
    r.checksum = EndStateChecksum();

    if (!timed)
    {
        StopMusic();
        FadeOut();
    }
    SD_StopSound();
    FreeDemo();
    return r;
}

void FormatDemoResult(const char* filename, const demoresult& r, char* line, size_t size)
{
    const double fps = r.seconds > 0 ? r.frames / r.seconds : 0;
    std::snprintf(line, size, "%s: %d frames, %d tics, %.3f s, %.1f fps, checksum %08X", filename,
                  r.frames, r.tics, r.seconds, fps, r.checksum);
}

uint32_t EndStateChecksum()
{
    Fnv1a h;
    h.u16(static_cast<uint32_t>(mapon + 10 * gamestate.episode));
    h.u16(static_cast<uint32_t>(playstate));
    uint8_t game[GAMESTATE_BYTES];
    PackGameState(gamestate, game);
    h.bytes(game, sizeof game);
    h.u8(static_cast<uint32_t>(rndindex));
    h.u32(shotrandstate);

    for (const objstruct* ob = player; ob; ob = ob->next)
    {
        h.u16(static_cast<uint32_t>(ob - objlist));
        h.u16(static_cast<uint32_t>(ob->objclass));
        h.u16(static_cast<uint16_t>(StateIndex(ob)));
        h.u32(static_cast<uint32_t>(ob->x));
        h.u32(static_cast<uint32_t>(ob->y));
        h.u16(ob->tilex);
        h.u16(ob->tiley);
        h.u16(static_cast<uint16_t>(ob->angle));
        h.u16(static_cast<uint32_t>(ob->dir));
        h.u16(static_cast<uint16_t>(ob->hitpoints));
        h.u16(static_cast<uint16_t>(ob->tickcount));
        // Whether the actor was drawn in the last frame is the view's.
        h.u32(ob->flags & ~OBF_VISIBLE);
        h.u32(static_cast<uint32_t>(ob->distance));
    }

    for (const statstruct* st = statobjlist; st < laststatobj; st++)
    {
        h.u8(st->tilex);
        h.u8(st->tiley);
        h.u16(static_cast<uint16_t>(st->shape));
        h.u32(st->flags);
        // Only a bonus is given its kind; other records keep what they held.
        if (st->flags & OBF_BONUS)
            h.u8(st->itemkind);
    }

    for (int d = 0; d < doornum; d++)
    {
        const doorrecord& door = doorobjlist[d];
        h.u8(door.tilex);
        h.u8(door.tiley);
        h.u8(static_cast<uint32_t>(door.action));
        h.u16(doorposition[d]);
        // The time a door has stood open counts only while it is open.
        if (door.action == door_open)
            h.u16(static_cast<uint16_t>(door.tickcount));
    }

    h.u16(pwallstate);
    h.u16(pwallpos);
    // Where the wall moved from and which way, once one has moved on this
    // level; before that the fields hold what an earlier level left.
    if (pwallstate || pwallpos)
    {
        h.u16(pwallx);
        h.u16(pwally);
        h.u8(pwalldir);
    }
    for (const auto& column : tilemap)
        h.bytes(column, MAP_TILES);
    return h.value;
}
