/*
 * Passes redraw requests on to whichever HUD lives at that moment, looked up anew on each call, so
 * no pointer to a destroyed HUD is kept. Without a HUD the request is logged and dropped, while a
 * missing piggy bank button is skipped silently.
 */
#include "game/ui/GameUIHudHooks.h"

#include <string>

#include "engine/core/Log.h"
#include "game/meta/Button_PiggyBank.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GameUI.h"
#include "game/ui/IUiScene.h"
#include "game/ui/IUiTutorial.h"

namespace game {
namespace {
GameUI* Hud(const char* call) {
    GameUI* ui = GameUI::Instance();
    if (!ui) engine::Log::Info(std::string(call) + " : no HUD in the scene");
    return ui;
}
}  // namespace

void GameUIHudHooks::RedrawGoods() {
    if (auto* ui = Hud("GameUI.RedrawGoods")) ui->RedrawGoods();
}

void GameUIHudHooks::RedrawVIP() {
    if (auto* ui = Hud("GameUI.RedrawVIP")) ui->RedrawVIP();
}

void GameUIHudHooks::RedrawPiggyBank() {
    if (Button_PiggyBank* piggy = Button_PiggyBank::Current()) piggy->RedrawInfo();
}

void GameUIHudHooks::RedrawReddot(int menu, bool isReddot) {
    // A HUD without a bottom bar drops the request with no log line.
    if (auto* ui = Hud("BottomUI.RedrawReddot"); ui && ui->bottomUI)
        ui->bottomUI->RedrawReddot(static_cast<BottomUI::E_BOTTOM_MENU>(menu), isReddot);
}

void GameUIHudHooks::LoadTutorialData() { IUiTutorial::Get().LoadData(); }

}  // namespace game
