// The control panel test scene.
#include "support/menu_scene.h"

#include "game/game.h"
#include "in/in.h"
#include "main/codes_map.h"
#include "main/params.h"
#include "main/records.h"
#include "menu/menu.h"
#include "play/controls.h"
#include "support/fake_input.h"
#include "support/play_dataset.h"
#include "support/screen_support.h"
#include "vl/vl.h"

MenuScene::MenuScene(bool sound)
{
    datakit::DataSet set = PlayDataSet();
    LevelPlan plan;
    plan.Object(10, 10) = OBJ_START_EAST; // the player, facing east
    AddLevel(set, 0, plan, "Menus");
    WritePlayDataSet(set, dir.path());
    StartGameIn(dir.path(), sound);
    MenuReset();
    ingame = false;
    mouseenabled = true;
    joystickenabled = false;
    FakeInputStart();
    FakeClockRunsWhenIdle(true);
    SetupControlPanel();
    VL_FadeIn(0, 255, gamepal, 1);
}

MenuScene::~MenuScene()
{
    GrabInput = false;
    ingame = startgame = false;
    StopGame();
    FakeInputStop();
    MenuReset();
}

void MenuScene::UseMouse()
{
    mouseenabled = true;
    GrabInput = true;
    FakeSetMousePosition(static_cast<int>(screenWidth / 2), static_cast<int>(screenHeight / 2));
}

PixelRun FirstRunOf(uint8_t c)
{
    for (int y = 0; y < static_cast<int>(screenHeight); y++)
        for (int x = 0; x < static_cast<int>(screenWidth); x++)
            if (BufferAt(x, y) == c)
            {
                int end = x;
                while (end < static_cast<int>(screenWidth) && BufferAt(end, y) == c)
                    end++;
                return {y / scaleFactor, x / scaleFactor, (end - x) / scaleFactor};
            }
    return {-1, -1, 0};
}
