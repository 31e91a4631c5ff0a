#pragma once
#include <memory>

namespace game {

// What the player records ask of the HUD and of the UI toolkit's tutorial progress: the
// redraws after a change of the wallet, the VIP flag, the piggy bank or a new card, and the
// load of the tutorial progress after the records. The HUD installs its implementation; until
// then every call is logged and does nothing.
class IHudHooks {
public:
    // The bottom bar's menus, as `BottomUI.E_BOTTOM_MENU` numbers them.
    static constexpr int kMenuBooster = 0;
    static constexpr int kMenuStore = 1;
    static constexpr int kMenuHome = 2;
    static constexpr int kMenuCard = 3;
    static constexpr int kMenuOption = 4;

    virtual ~IHudHooks() = default;

    // GameUI.RedrawGoods: the top bar's goods counters.
    virtual void RedrawGoods() = 0;
    // GameUI.RedrawVIP.
    virtual void RedrawVIP() = 0;
    // Button_PiggyBank.RedrawInfo: the HUD's piggy-bank button.
    virtual void RedrawPiggyBank() = 0;
    // BottomUI.RedrawReddot on the HUD's bottom bar.
    virtual void RedrawReddot(int menu, bool isReddot) = 0;
    // TutorialManager.LoadData, run by GameManager.LoadDataAll after the player records.
    virtual void LoadTutorialData() = 0;

    static IHudHooks& Get();
    static void Set(std::shared_ptr<IHudHooks> hooks);
};

}  // namespace game
