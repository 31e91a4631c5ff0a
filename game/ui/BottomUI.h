#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Signal.h"
#include "game/ui/UiEnums.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The bottom menu bar: five menus, their locks and red dots, the booster count-down and the max
// level-up toggle. The HUD has one; the terrace view has its own.
class BottomUI : public engine::Behaviour {
public:
    enum class E_BOTTOM_MENU { BOOSTER = 0, STORE = 1, HOME = 2, CARD = 3, OPTION = 4, NONE = 5 };
    static constexpr int kMenuCount = 5;

    engine::Ref<engine::Image> spBottomBG;
    engine::Ref<engine::GameObject> trBottomMenu;
    engine::Ref<engine::Image> spBoost;
    engine::Ref<engine::GameObject> objBoostTimer;
    engine::Ref<engine::Text> lbBoostTimer;
    engine::Ref<engine::Button> btnMaxUp;
    engine::Ref<engine::GameObject> objMaxUp;
    engine::Ref<engine::GameObject> objAdBox;
    engine::Ref<engine::Image> spCardIcon_Eff;
    engine::Ref<engine::GameObject> objReddot[kMenuCount];
    engine::Ref<engine::Button> btnMenu[kMenuCount];
    std::vector<engine::Ref<engine::Image>> spButtonIcon;
    E_BOTTOM_MENU selectMenu = E_BOTTOM_MENU::HOME;
    bool isEvent = false;
    bool isTerrace = false;
    bool isMaxUp = false;

    void Init(bool terrace);
    void SetActiveBottomUI(bool on);
    void SetMenuLock(E_BOTTOM_MENU menu, bool isLock);
    bool IsMenuLocked(E_BOTTOM_MENU menu) const;

    void OnClick_Menu(int menuIdx);
    void ChangeMenu(E_BOTTOM_MENU menu);
    E_BOTTOM_MENU GetSelectMenu() const { return selectMenu; }

    void RedrawReddot(E_BOTTOM_MENU menu, bool on);
    bool IsReddot(E_BOTTOM_MENU menu) const;
    void RedrawShopReddot();
    void RedrawHomeReddot();
    void RedrawAdBoost();

    engine::Image* GetButtonIcon(E_BOTTOM_MENU menu) const;
    void ActiveCardIcon(bool active, bool ani);

    bool IsMaxUp() const { return isMaxUp; }
    void OnClick_MaxUp();
    void SetMaxUpSettings(bool on);
    // Returns the id RemoveMaxUpListener takes (callbacks cannot be compared).
    int AddMaxUpListener(std::function<void()> cb);
    void RemoveMaxUpListener(int id);
    void RedrawMaxUpListener();
    void RemoveAllMaxUpListener();
    int MaxUpListenerCount() const { return maxListener.ListenerCount(); }
    void ChangeMaxUpPos(bool isPack2);
    // The toggle's caption and knob; a language change redraws it.
    void RedrawMaxUpgradeButton();

    void RedrawBottomMenuText();
    void ChangeOrder(E_ORDER_UI order);

    void Awake() override;
    std::string TypeName() const override { return "BottomUI"; }

private:
    void SetMenuButtonState(engine::Button* btn, bool select, bool ani);
    engine::Button* MenuButton(E_BOTTOM_MENU menu) const;

    engine::Signal<> maxListener;
    engine::Ref<engine::GameObject> container_;  // where the bar rests in normal order
};

}  // namespace game
