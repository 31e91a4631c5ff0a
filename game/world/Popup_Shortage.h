#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace game {

class CardInfo;
class Shortage_Item;
class SpriteCardProgress;

// Opened when a card level cannot be bought: what is missing (copies, cookies), its gem price
// and the purchase of all of it.
class Popup_Shortage : public PopupBase {
public:
    static constexpr const char* kName = "Popup_Shortage";

    engine::Ref<engine::Button> btnPurchase;
    engine::Ref<engine::Text> lbPurchase;
    std::string pfShortageItem;
    engine::Ref<engine::GameObject> rectContent;
    engine::Ref<engine::SkeletonGraphic> figure_Card;
    engine::Ref<SpriteCardProgress> spriteCardProgress;
    engine::Ref<engine::GameObject> objPackage;
    int shortageCardCnt = 0;
    int shortageCookieCnt = 0;
    // 64 bits, saturated: a gem price never wraps.
    int64_t purchaseGem = 0;
    int ReqCardCnt = 0;
    int ReqCookieCnt = 0;
    int CardCnt = 0;
    // Held cookies, kept whole: compared as big integers.
    engine::BigInteger CookieCnt;
    engine::Ref<Shortage_Item> shortage_Card;
    engine::Ref<Shortage_Item> shortage_Cookie;
    int packType = 0;
    bool isPackBuy = false;
    const CardInfo* cardInfo = nullptr;
    std::function<void()> _cb;

    void ShowPopup_Shortage(int cardIdx, std::function<void()> cb);
    void RedrawShortage();
    void ReCheckShortage();
    void OnClick_Purchase();
    void OnClick_Pack() {}
    void hidePopup() override;

    // count x price, saturated at the int64 range.
    static int64_t SaturatedMul(int64_t count, int64_t price);
    static int64_t SaturatedAdd(int64_t a, int64_t b);

    std::string TypeName() const override { return "Popup_Shortage"; }
    static void RegisterTemplate();

private:
    Shortage_Item* Line(engine::Ref<Shortage_Item>& line, const char* objName);
    // The ad manager's cookie kind for a card (its enum comes with the advertising feature).
    static constexpr int kAdCookieCard = 1;
    bool lifted_ = false;
    bool adCookieShown_ = false;
};

}  // namespace game
