#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"
#include "game/world/IFortuneBoard.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class FortuneCookie_Item;

// The fortune board: numbers its cookies, shows the tickets and the refresh count-down, refills
// the board when it runs out or every cookie is open, and holds closing while a cookie opens.
class Popup_Fortune : public PopupBase, public IFortuneBoard {
public:
    static constexpr const char* kName = "Popup_Fortune";
    static constexpr int kCookieCount = 9;

    std::string pfInfoItem;
    engine::Ref<engine::Text> lbTicket;
    engine::Ref<engine::Text> lbRefreshTime;
    engine::Ref<engine::GameObject> parentItem;
    engine::Ref<engine::GameObject> objProbability;
    engine::Ref<engine::ScrollRect> scroll_Prob;
    engine::Ref<engine::GameObject> objEff;
    std::vector<engine::Ref<FortuneCookie_Item>> listItem;
    float timer = 0;
    bool isAni = false;
    bool isDisable = false;

    void ShowPopup_Fortune();
    void SetListItem();
    void DrawTimer();
    void Refresh_Fortune();
    void CreateProbItem();

    // IFortuneBoard
    bool IsAni() const override { return isAni; }
    bool IsAniState() const { return isAni; }
    void SetAniState(bool state) override;
    void RedrawTicket() override;
    void ShowTicketEffect(FortuneCookie_Item& item) override;
    void CheckAllOpenCookie() override;

    void OnClick_ProbInfo();
    void OnClick_ProbDim();
    void OnClick_MoveShop();
    void hidePopup() override;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "Popup_Fortune"; }
    static void RegisterTemplate();

private:
    bool probBuilt_ = false;
};

}  // namespace game
