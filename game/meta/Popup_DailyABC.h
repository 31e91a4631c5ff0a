#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class PackageInfo;

// Seconds to the next local midnight, as the daily pack shows it.
std::string DailyPackTimeLeft();

// The HUD button of the daily packs, with the time to the next reset.
class Button_DailyPack : public engine::Behaviour {
public:
    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Text> lbTime;
    engine::Ref<engine::GameObject> shiny;

    void SetIcon(int stage, bool isEvent);
    void OnClick_DailyPack();
    void Start() override;
    std::string TypeName() const override { return "Button_DailyPack"; }

    static Button_DailyPack* Current();
    static Button_DailyPack* Build(engine::GameObject* button);

private:
    engine::Routine Tick();
};

// One daily pack: claimed once a local day, after a rewarded video. Money prices are never
// shown in this edition, so every row is a video row.
class ShopItem_DailyABC : public engine::Behaviour {
public:
    bool isADFree = false;
    engine::Ref<engine::Image> spADIcon;
    std::vector<engine::Ref<engine::Text>> lbRewardValue;
    engine::Ref<engine::Text> lbPrice;
    engine::Ref<engine::Image> spChangeCookie;
    engine::Ref<engine::Button> btBuy;
    std::function<void()> buyCB;
    const PackageInfo* packInfo = nullptr;
    std::string strProduct;

    void SetPackageData(int packIdx, std::function<void()> cb, bool adFree);
    void setButtonPrice();
    void setBuyButtonCondition();
    void setButtonCoolTime(const std::string& coolTimeString);
    void OnClick_Buy();
    void SetReward();
    std::string TypeName() const override { return "ShopItem_DailyABC"; }
};

// The four daily packs and the buy-all offer, which cannot be bought in this edition.
class Popup_DailyABC : public PopupBase {
public:
    static constexpr const char* kName = "Popup_DailyABC";
    static constexpr int kFirstPack = 13;
    static constexpr int kBuyAllPack = 17;

    engine::Ref<engine::Text> lbTitle;
    engine::Ref<engine::Text> lbRemainTime;
    engine::Ref<engine::Text> lbBuyAllPrice;
    engine::Ref<engine::Text> lbBuyAllTitle;
    std::vector<engine::Ref<ShopItem_DailyABC>> listShopItems;
    engine::Ref<engine::Button> btBuyAll;
    const PackageInfo* packInfo = nullptr;
    std::string allPackProduct;

    void ShowPopup_DailyABC();
    void OnClick_Buy();
    void setButtonCoolTime(const std::string& reaminTimeToString);
    void Start() override;
    std::string TypeName() const override { return "Popup_DailyABC"; }

    static void RegisterTemplate();

private:
    engine::Routine Tick();
};

}  // namespace game
