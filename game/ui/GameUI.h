#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/ui/UiEnums.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class BottomUI;
class HUDTopUI;
class Kes_SafeArea;

// The HUD drawn over the field: the top and bottom bars, the off-screen arrows, the VIP and
// event buttons, the layers that draw above the pop-up layers and the terrace switch.
class GameUI : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/GameUI";

    engine::Ref<engine::GameObject> parent_Top;
    engine::Ref<engine::GameObject> parent_Bottom;
    engine::Ref<engine::GameObject> parent_Order_Middle;
    engine::Ref<engine::GameObject> parent_Order_Front;
    engine::Ref<engine::GameObject> parent_Effect;
    engine::Ref<engine::GameObject> parent_Terrace;
    engine::Ref<HUDTopUI> hudTopUI;
    engine::Ref<BottomUI> bottomUI;
    std::string pfTerrace = "GameUI/Terrace";  // the terrace view's template
    engine::Ref<engine::GameObject> terrace;
    engine::Ref<engine::Button> button_ArrowFocus[2];  // up, down
    engine::Ref<engine::Button> btnVIP_Banner;
    engine::Ref<engine::Button> btnVIP_Icon;
    engine::Ref<engine::GameObject> objVIP_Icon;
    // Widgets of the meta screens; they add their own components.
    engine::Ref<engine::GameObject> eventIcon;
    engine::Ref<engine::GameObject> piggyBankIcon;
    engine::Ref<engine::GameObject> dailyPackIcon;
    engine::Ref<engine::GameObject> eventEffect;
    engine::Ref<Kes_SafeArea> safeArea;
    float targetTopPosY = 0;
    float targetBotPosY = 0;

    // The live HUD of the scene, or null.
    static GameUI* Instance();
    // Moves a bar over the pop-up dims (front or middle order layer), or back into its own
    // container at its anchored place.
    static void MoveToOrder(engine::GameObject* bar, engine::GameObject* home, E_ORDER_UI order);

    void InitUI(int gameType, int stage);
    void RedrawGoods();
    void RedrawVIP();
    void SetVIP_Active(bool on);

    void SetActiveGameUI(bool show, bool ani);
    void SetActiveTopUI(bool show, bool ani);
    void SetActiveBottomUI(bool show, bool ani);
    void SlideBar(engine::GameObject* container, float y, bool show, bool ani);

    // World units of the screen's top and bottom edges that the HUD's bars cover where they are
    // shown (also while they slide), so the field can keep its floors clear of them.
    void CoveredEdges(float& top, float& bottom) const;

    void CheckArrowFocus();
    void OnClick_ArrowFocus(const std::string& str);

    void ChangeTerrace(bool enter);
    bool IsTerrace() const { return static_cast<bool>(terrace); }
    engine::GameObject* GetTerrace() const { return terrace.get(); }
    // The bottom bar menus act on: the terrace's own while the terrace is open.
    BottomUI* GetActiveBottomUI() const;
    engine::GameObject* GetTopRight();

    void OnClick_VIP();
    void OnClick_ABC();
    void OnClick_Roulette();
    void OnClick_Booster();
    // Debug builds only: they do nothing (logged) otherwise, and their buttons are not built.
    void OnClick_Cheat();
    void OnClick_Test();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "GameUI"; }

    static void RegisterTemplate();
    // The top bar with its goods counters under root ("Parent_Top/HUDTopUI"), shared with the terrace.
    static engine::GameObject* BuildTopBar(engine::GameObject* root);
    // The bottom bar's frame and its five menus under root ("Parent_Bottom/BottomUI"), without its
    // behaviour, so a caller can add its own parts first.
    static engine::GameObject* BuildBottomBar(engine::GameObject* root, float y);

private:
    // The shown span of one bar, kept while nothing under it or its place on screen changes.
    struct SpanCache {
        const engine::GameObject* bar = nullptr;
        uint64_t stamp = 0;
        engine::Affine world;
        engine::Rect rect;
        float lo = 0, hi = 0;
    };
    void BarSpan(engine::GameObject* bar, SpanCache& cache, float& lo, float& hi) const;
    mutable SpanCache topSpan_, bottomSpan_;

    engine::Ref<engine::GameObject> parent_TopRight;
    // The terrace's own bar; a menu change may move it out of the view, above the pop-ups.
    engine::Ref<BottomUI> terraceBottomUI_;
};

}  // namespace game
