#pragma once
#include "game/data/IHudHooks.h"

namespace game {

// The player records' redraws of the scene's HUD; logged while no HUD lives.
class GameUIHudHooks : public IHudHooks {
public:
    void RedrawGoods() override;
    void RedrawVIP() override;
    void RedrawPiggyBank() override;
    void RedrawReddot(int menu, bool isReddot) override;
    void LoadTutorialData() override;
};

}  // namespace game
